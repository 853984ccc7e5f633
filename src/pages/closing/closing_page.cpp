#include "closing_page.h"

#include "core/forms.h"

namespace tavro {

using enum WorkType;

namespace {

// One cell of the table: the boxes shown (1 to `boxes`), the highlighted box and
// the space mark; no boxes for a page that form never shows.
struct Cell {
    int boxes = 0, current = 0;
    const char *space = "";
};

// The strip of each closing page, in the order deposit account, correspondence,
// certification, name of signer, certificate address.
struct Row {
    Cell deposit, correspondence, certification, signer, address;
};

const Row fallback{{12, 8, "7"}, {12, 9, "7"}, {12, 10, "8"}, {9, 7, "11"}, {12, 11, "9"}};

Row rowFor(const WorkRecord &w)
{
    switch (w.work_type) {
    case TX:
    case PA:
    case VA:
        if (w.grcp_attached || (w.work_type == VA && w.va_group_photo))
            return {{11, 6, "7"}, {11, 7, "7"}, {11, 8, "8"}, {}, {11, 9, "9"}};
        return fallback;
    case GRPPHCON: return {{}, {}, {}, {}, {4, 3, "C"}};
    case RE:
        if (w.re_orig_reg == 1)
            return {{15, 6, "6"}, {15, 7, "6"}, {}, {}, {15, 9, "8"}};
        return {{10, 6, "6"}, {10, 7, "6"}, {}, {}, {10, 9, "8"}};
    case GATT:
    case GATTGRP: return {{10, 6, "7"}, {10, 7, "7"}, {}, {}, {10, 9, "9"}};
    case MW: return {{9, 5, "10"}, {9, 6, "9"}, {}, {9, 7, "11"}, {9, 8, "12"}};
    case CON: return {{}, {}, {}, {}, {6, 5, "D"}};
    case CA: return {{9, 5, "E"}, {9, 6, "E"}, {}, {}, {9, 8, "G"}};
    case SEG:
    case GDN: return {{8, 4, ""}, {8, 5, ""}, {}, {8, 6, ""}, {8, 7, ""}};
    case RECON:
        if (w.num_group_renewals >= 1 && w.num_renewal_claimants >= 1)
            return {{}, {}, {}, {}, {6, 5, "D"}};
        return {{}, {}, {}, {}, {5, 4, "D"}};
    default: return fallback;
    }
}

} // namespace

Strip closingStrip(Page page, const WorkRecord &work)
{
    Row row = rowFor(work);
    Cell Row::*cell = &Row::address;
    switch (page) {
    case Page::frmTx11: cell = &Row::deposit; break;
    case Page::frmTx12: cell = &Row::correspondence; break;
    case Page::frmTx13: cell = &Row::certification; break;
    case Page::frmCertification1: cell = &Row::signer; break;
    default: break;
    }
    Cell c = row.*cell;
    // A form that never shows this page gets the page's designed strip.
    if (c.boxes == 0)
        c = fallback.*cell;
    return {.space = c.space, .current = c.current, .boxes = c.boxes};
}

} // namespace tavro
