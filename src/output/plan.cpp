/*
 * Turns a work record into slot texts, one for each sheet to print. planSheets wraps the record in
 * a Planner, puts the main sheet in slot 1 by work type, and lets the helpers add the sheets for
 * whatever that form can't hold. fillSlots writes from slot 2 on without looking, while
 * putInFreeSlot takes the first gap, so fillSlots has to run first. Sheets beyond the last slot go
 * to plan.unplaced. conKinds runs apart from the planner, but its author limits must stay in step
 * with those used for the CON sheets.
 */
#include "plan.h"

#include "core/forms.h"

namespace tavro::output {

using enum WorkType;

namespace {

// A count divided and rounded up; 0 when the count is not positive.
int sheetsFor(int entries, int perSheet) { return entries > 0 ? (entries + perSheet - 1) / perSheet : 0; }

// Holds the record by reference, so it must not outlive the record; planSheets keeps it for a
// single call.
class Planner {
public:
    explicit Planner(const WorkRecord &work) : w(work) {}

    const WorkRecord &w;
    Plan plan;
    // Slots count from 1, the array from 0. The index is not checked, so callers must stay within
    // 1 to kSlots.
    std::string &slot(int k) { return plan.sheets[k - 1]; }

    // Here count means sheets after slot 1: a count of 2 fills slots 2 and 3. Zero or a negative
    // count writes nothing, so callers may pass a total less one without a test.
    void fillSlots(int count, const std::string &sheet)
    {
        for (int k = 2; k <= count + 1; ++k) {
            if (k <= kSlots)
                slot(k) = sheet;
            else
                plan.unplaced.push_back(sheet);
        }
    }
    // The offset is how many list entries earlier sheets hold; sheetForSlot reads it back from
    // behind the bar.
    void putInFreeSlot(const std::string &sheet, int offset)
    {
        for (int k = 2; k <= kSlots; ++k)
            if (slot(k).empty()) {
                slot(k) = sheet + "|" + std::to_string(offset);
                return;
            }
        plan.unplaced.push_back(sheet);
    }

    int authorsOnMainForm() const { return std::min<int>(w.num_authors, w.work_type == VA ? 2 : 3); }
    int conFlagCount() const { return int(w.claimant_con) + int(w.title_con) + int(w.derivative_con); }
    // One sheet takes one flagged text and three authors together, so the larger count wins, not
    // the sum. With 8 authors, 3 of them on the main form, and one flag set: max(1, 2) = 2 sheets.
    int conSheetCount(int authorsPrinted) const
    {
        return std::max(conFlagCount(), sheetsFor(w.num_authors - authorsPrinted, 3));
    }
    void conSheets(int authorLimit, bool titleText)
    {
        if (titleText || w.title_con || w.claimant_con || w.derivative_con || w.num_authors > authorLimit)
            fillSlots(conSheetCount(authorsOnMainForm()), "formcon.pdf");
    }
    void grCpSheets()
    {
        if (!w.grcp_attached || w.number_of_periodicals <= 0)
            return;
        int count = std::max(1, sheetsFor(w.number_of_periodicals, 19));
        // With 40 periodicals there are three sheets, at offsets 0, 19 and 38.
        for (int i = 1; i <= count; ++i)
            putInFreeSlot("formgrcp.pdf", 19 * (i - 1));
    }
    // When the main sheet is itself a GR/PPh/CON sheet it already holds the first 17 photographs,
    // so one sheet fewer is added and offsets start at 17. For 40 photographs that gives 17 and
    // 34; behind Form VA it gives 0, 17 and 34.
    void grPphConSheets(bool afterMainSheet)
    {
        int count = std::max(1, sheetsFor(w.number_of_photographs, 17));
        if (afterMainSheet)
            --count;
        for (int i = 1; i <= count; ++i)
            putInFreeSlot("formgr_pph_con.pdf", 17 * (afterMainSheet ? i : i - 1));
    }

    // GATT/CON parts: 1 authors, 2 owners, 3 limitation, 4 group titles.
    bool ownerTexts() const
    {
        return !w.gattcon_owner_names.empty() || !w.gattcon_owner_addresses.empty() ||
               !w.gattcon_owner_means.empty();
    }
    // The parts that are printed, in order. In own-form mode a part needs its space
    // chosen and its content there: a chosen space left empty takes no place from
    // a filled one, and text kept in a space no longer chosen is not printed.
    std::vector<int> gattParts(bool mainForm) const
    {
        std::vector<int> parts;
        // Behind a main form, a part is continued only past what that form holds: from the third
        // author or the eleventh title.
        if (mainForm) {
            if (w.g_number_of_authors > 2) parts.push_back(1);
            if (ownerTexts()) parts.push_back(2);
            if (!w.gattcon_limitation.empty()) parts.push_back(3);
            if (w.gattgrp_number_of_titles > 10) parts.push_back(4);
        } else {
            if (w.gattcon_type_authors && w.g_number_of_authors > 0) parts.push_back(1);
            if (w.gattcon_type_owners && ownerTexts()) parts.push_back(2);
            if (w.gattcon_type_limitation && !w.gattcon_limitation.empty()) parts.push_back(3);
            if (w.gattcon_type_titles && w.gattgrp_number_of_titles > 0) parts.push_back(4);
        }
        return parts;
    }
    // The first part follows a bar and the second a star, so parts 2 and 4 become
    // "formgatc.pdf|2*4". gattCon reads one digit at each place.
    void placeGattPart(std::string &s, int part)
    {
        s += (s.empty() ? "formgatc.pdf|" : "*") + std::to_string(part);
    }
    // The count must be the size of gattParts for the same mode. Each sheet has a front and a
    // back, so up to two parts share the first sheet and the rest go on the second. Parts 1, 3 and
    // 4 give "|1*3" and then "|4".
    void gattConSlots(int count, bool mainForm)
    {
        std::string &f = slot(mainForm ? 2 : 1);
        std::string &g = slot(mainForm ? 3 : 2);
        std::vector<int> taken = gattParts(mainForm);
        if (count == 1) {
            if (!taken.empty())
                f = "formgatc.pdf|" + std::to_string(taken.front());
        } else if (count == 2) {
            for (int p : taken)
                placeGattPart(f, p);
        } else if (count == 3) {
            int inF = 0;
            for (int p : taken) {
                if (inF < 2) {
                    placeGattPart(f, p);
                    ++inF;
                } else {
                    g = "formgatc.pdf|" + std::to_string(p);
                }
            }
        } else if (count == 4) {
            f = "formgatc.pdf|1*2";
            g = "formgatc.pdf|3*4";
        }
    }

    // The nature texts an MW/CON sheet continues. Form MW/CON continues a text only
    // while its space is ticked: the spaces page keeps the text of a space unticked
    // there, in case it is ticked again, but the user withdrew it. Form MW's trips to
    // those pages untick their spaces as they end, and its texts count alone.
    bool continuesDeposit() const
    {
        return !w.mwcon_deposit.empty() && (w.work_type != MWCON || w.mwcon_type_deposit);
    }
    bool continuesContribution() const
    {
        return !w.mwcon_contribution.empty() && (w.work_type != MWCON || w.mwcon_type_contribution);
    }
    int mwConSheetCount(int ownerOffset) const
    {
        int texts = int(continuesDeposit()) + int(continuesContribution());
        // Each sheet has room for one nature text and two owners, so again the larger need
        // decides.
        return std::max(texts, sheetsFor(w.num_mw_owners - ownerOffset, 2));
    }
    // Slot texts are built in two passes: nature texts add "|1" or "|2", then owners add "*offset"
    // to the same sheet where they can. For Form MW with a deposit text and 4 owners, slot 2
    // becomes "formmwc.pdf|1*1" and slot 3 "formmwc.pdf*3".
    void mwConSlots(int count, int ownerOffset)
    {
        // Taken before any slot is written; it decides whether continuation sheets start at slot 2
        // or slot 1.
        const bool afterMw = slot(1) == "formmw.pdf";
        for (int i = 1; i <= count; ++i, ownerOffset += 2) {
            if (i == 1) {
                if (continuesDeposit()) {
                    std::string &s = slot(1).empty() ? slot(1) : slot(2);
                    if (s.empty())
                        s = "formmwc.pdf|1";
                }
                if (continuesContribution()) {
                    std::string &s = slot(1).empty() ? slot(1) : slot(2).empty() ? slot(2) : slot(3);
                    s = "formmwc.pdf|2";
                }
            }
            // The owners have run out, but a sheet may still be there for its nature text alone.
            if (ownerOffset >= w.num_mw_owners)
                continue;
            const std::string owners = "*" + std::to_string(ownerOffset);
            // Starts a sheet in an empty slot, or adds owners to one that so far has only a nature
            // text. A slot that already has a star is left as it is.
            auto place = [&](std::string &s) {
                if (s.empty())
                    s = "formmwc.pdf" + owners;
                else if (s.find('*') == std::string::npos)
                    s += owners;
            };
            if (i == 1)
                place(afterMw ? slot(2) : slot(1));
            else if (i == 2)
                place(afterMw ? slot(3) : slot(2));
            else {
                bool placed = false;
                // The search starts at 3 because the first two owner sheets have fixed places;
                // behind Form MW slot 3 is already taken, so the third lands in slot 4.
                for (int k = 3; k <= kSlots && !placed; ++k)
                    if (slot(k).empty()) {
                        slot(k) = "formmwc.pdf" + owners;
                        placed = true;
                    }
                if (!placed)
                    plan.unplaced.push_back("formmwc.pdf");
            }
        }
    }

    // The arguments say how many claimants and works the sheet in slot 1 holds. Each further sheet
    // takes 6 claimants and 12 works: Form RE with 10 claimants and 30 works leaves 7 and 26, so
    // max(2, 3) = 3 sheets.
    void renewalSheets(int claimantsBefore, int worksBefore)
    {
        int count = std::max(sheetsFor(w.num_renewal_claimants - claimantsBefore, 6),
                             sheetsFor(w.num_group_renewals - worksBefore, 12));
        fillSlots(count, "formrec.pdf");
        // The Addendum follows the last RE/CON sheet, at slot count + 2. The work type test keeps
        // it off a stand-alone RE/CON, which also comes through here.
        if (w.work_type == RE && w.re_orig_reg == 1) {
            if (count + 2 <= kSlots)
                slot(count + 2) = "formrea.pdf";
            else
                plan.unplaced.push_back("formrea.pdf");
        }
    }
};

} // namespace

Plan planSheets(const WorkRecord &w)
{
    Planner p(w);
    switch (w.work_type) {
    case TX:
    case PA:
        p.slot(1) = w.work_type == TX ? "formtx.pdf" : "formpa.pdf";
        p.conSheets(3, !w.con_title.empty());
        p.grCpSheets();
        break;
    case SR:
    case SE:
        p.slot(1) = w.work_type == SR ? "formsr.pdf" : "formse.pdf";
        p.conSheets(3, !w.con_title.empty());
        break;
    case VA:
        p.slot(1) = "formva.pdf";
        p.conSheets(2, !w.con_title.empty());
        // Photograph and GR/CP sheets must come after the CON sheets, since they look for the
        // slots those left empty.
        if (w.va_group_photo)
            p.grPphConSheets(false);
        p.grCpSheets();
        break;
    case GRPPHCON:
        p.slot(1) = "formgr_pph_con.pdf";
        p.grPphConSheets(true);
        break;
    case RE:
        p.slot(1) = "formre.pdf";
        if (w.num_renewal_claimants > 3 || w.num_group_renewals > 4)
            p.renewalSheets(3, 4);
        else if (w.re_orig_reg == 1)
            p.slot(2) = "formrea.pdf";
        break;
    case GATT:
        p.slot(1) = "formgatt.pdf";
        if (!p.gattParts(true).empty())
            p.gattConSlots(int(p.gattParts(true).size()), true);
        break;
    case MW:
        p.slot(1) = "formmw.pdf";
        if (p.continuesDeposit() || p.continuesContribution() || w.num_mw_owners > 1)
            p.mwConSlots(p.mwConSheetCount(1), 1);
        break;
    case CON:
        p.slot(1) = "formcon.pdf";
        // No author is printed elsewhere, so all count, and slot 1 is the first of the sheets: 7
        // authors need 3, of which 2 are added.
        if (!w.con_title.empty() || w.claimant_con || w.derivative_con || w.num_authors > 0)
            p.fillSlots(p.conSheetCount(0) - 1, "formcon.pdf");
        break;
    case REA: p.slot(1) = "formrea.pdf"; break;
    case CA:
        p.slot(1) = "formca.pdf";
        p.conSheets(3, !w.con_title2.empty());
        break;
    case SEG:
        p.slot(1) = "formseg.pdf";
        // The sheet in slot 1 is counted too: 30 issues need 3 sheets, so 2 are added.
        p.fillSlots(std::max(1, sheetsFor(w.seg_num, 14)) - 1, "formseg.pdf");
        break;
    case GDN: p.slot(1) = "formgdn.pdf"; break;
    case RECON:
        p.slot(1) = "formrec.pdf";
        // Slot 1 is already a full RE/CON sheet here, hence 6 and 12 rather than Form RE's 3 and
        // 4.
        p.renewalSheets(6, 12);
        break;
    case GATTGRP:
        p.slot(1) = "formgatg.pdf";
        p.gattConSlots(int(p.gattParts(true).size()), true);
        break;
    case GATTCON: {
        // With nothing to continue, the sheet carries only the title.
        const int parts = int(p.gattParts(false).size());
        if (parts > 0)
            p.gattConSlots(parts, false);
        else
            p.slot(1) = "formgatc.pdf";
        break;
    }
    case MWCON:
        if (p.continuesDeposit() || p.continuesContribution() || w.num_mw_owners > 1)
            p.mwConSlots(p.mwConSheetCount(0), 0);
        else {
            // Naming the sheet first makes sure one prints even with no owner. A single owner then
            // turns the text into "formmwc.pdf*0".
            p.slot(1) = "formmwc.pdf";
            p.mwConSlots(1, 0);
        }
        break;
    case GRCP:
        p.slot(1) = "formgrcp.pdf";
        if (w.number_of_periodicals > 19)
            p.fillSlots(sheetsFor(w.number_of_periodicals, 19) - 1, "formgrcp.pdf");
        break;
    default: break;
    }
    // A member is not moved implicitly on return, so without std::move the plan would be copied.
    return std::move(p.plan);
}

// Kinds are packed to the front in the order title, claimants, derivation, authors. Claimants and
// extra authors alone give {2, 4, 0}.
std::array<int, 3> conKinds(const WorkRecord &w)
{
    std::array<int, 3> kinds{0, 0, 0};
    auto putFree = [&](int kind) {
        for (int i = 0; i < 3; ++i)
            if (kinds[i] <= 0) {
                kinds[i] = kind;
                return;
            }
    };
    if (w.title_con)
        kinds[0] = 1;
    if (w.claimant_con)
        (kinds[0] <= 0 ? kinds[0] : kinds[1]) = 2;
    if (w.derivative_con)
        putFree(3);
    bool moreAuthors = w.work_type == VA ? w.num_authors > 2
                       : w.work_type == CON ? w.num_authors > 0
                                            : w.num_authors > 3;
    // With all three places taken, putFree drops the 4; conKindOf falls back to 4 for later sheets
    // anyway.
    if (moreAuthors)
        putFree(4);
    return kinds;
}

} // namespace tavro::output
