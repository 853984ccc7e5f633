/*
 * Answers what a form is called and which pages belong to it from one table, and holds the small
 * text rules that pages share. The table lookups go through form(), which turns a work type into a
 * row or null, so NoForm and stray numbers end in each caller's own fallback. entryPageField()
 * covers the same types with a switch instead, so a new form has to be added in both places.
 */
#include "forms.h"

#include "work_record.h"

namespace tavro {

namespace {

struct FormInfo {
    const char *name;
    Page first;
    std::optional<Page> circulars;
};

// Row order must follow the WorkType numbers: MW is 9 and reads forms[8]. Swapped rows still
// compile but give one form another's name and pages.
const FormInfo forms[19] = {
    {"Form TX", Page::frmGrCpQ, Page::frmCircTx},
    {"Form PA", Page::frmGrCpQ, Page::frmCircPa},
    {"Form SR", Page::frmTitleSr, Page::frmCircSr},
    {"Form VA", Page::frmGrCpQ, Page::frmCircVa},
    {"Form GR/PPH/CON", Page::frmGrPph1, std::nullopt},
    {"Form SE", Page::frmTitleSe, Page::frmCircSe},
    {"Form RE", Page::frmAuthorNum, Page::frmCircRe},
    {"Form GATT", Page::frmTitleGatt, Page::frmCircGatt},
    {"Form MW", Page::frmTitleMw, Page::frmCircMw},
    {"Form CON", Page::frmCon1, std::nullopt},
    {"Form RE Addendum", Page::frmReA1, std::nullopt},
    {"Form CA", Page::frmCa1, std::nullopt},
    {"Form SE/GROUP", Page::frmTitleSeGroup, Page::frmCircSeg},
    {"Form G/DN", Page::frmTitleGdn, Page::frmCircGdn},
    {"Form RE/CON", Page::frmReCon, std::nullopt},
    {"Form GATT/GRP", Page::frmGattGrpNum, std::nullopt},
    {"Form GATT/CON", Page::frmGattCon, std::nullopt},
    {"Form MW/CON", Page::frmMwCon1, std::nullopt},
    {"Form GR/CP", Page::frmGrCp1, Page::frmCircGrcp},
};

const FormInfo *form(WorkType workType)
{
    // The range test comes first because NoForm, number 0, would otherwise index forms[-1].
    return isForm(workType) ? &forms[workTypeNumber(workType) - 1] : nullptr;
}

} // namespace

std::string workTypeName(WorkType workType)
{
    const FormInfo *f = form(workType);
    return f ? f->name : "";
}

std::optional<Page> firstPage(WorkType workType)
{
    const FormInfo *f = form(workType);
    return f ? std::optional<Page>(f->first) : std::nullopt;
}

std::optional<Page> circularsWindow(WorkType workType)
{
    const FormInfo *f = form(workType);
    return f ? f->circulars : std::nullopt;
}

bool hasCirculars(WorkType workType)
{
    const FormInfo *f = form(workType);
    // True without a row does not promise a window: circularsWindow() still returns nothing for
    // NoForm.
    return !f || f->circulars.has_value();
}

// The pointer leads into w itself, so it must not outlive that record; it is null for NoForm or a
// stray number.
std::string *entryPageField(WorkRecord &w, WorkType workType)
{
    using enum WorkType;
    switch (workType) {
    case TX: return &w.tx_entry_page;
    case PA: return &w.pa_entry_page;
    case SR: return &w.sr_entry_page;
    case VA: return &w.va_entry_page;
    case GRPPHCON: return &w.grpph_entry_page;
    case SE: return &w.se_entry_page;
    case RE: return &w.re_entry_page;
    case GATT: return &w.gatt_entry_page;
    case MW: return &w.mw_entry_page;
    case CON: return &w.con_entry_page;
    case REA: return &w.rea_entry_page;
    case CA: return &w.ca_entry_page;
    case SEG: return &w.seg_entry_page;
    case GDN: return &w.gdn_entry_page;
    case RECON: return &w.recon_entry_page;
    case GATTGRP: return &w.gattgrp_entry_page;
    case GATTCON: return &w.gattcon_entry_page;
    case MWCON: return &w.mwcon_entry_page;
    case GRCP: return &w.grcp_entry_page;
    default: return nullptr;
    }
}

bool isDigitKey(int code) { return (code >= '0' && code <= '9') || code == 8; }

bool isBadNameChar(int code)
{
    bool allowed = code == ' ' || code == 8 || (code >= '0' && code <= '9') ||
                   (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    return !allowed;
}

bool isValidProfileName(const std::string &name)
{
    // Only this trimmed copy is judged: " Ann " passes, yet the caller's string keeps its blanks.
    std::string trimmed = trimBlanks(name);
    if (trimmed.empty())
        return false;
    for (unsigned char c : trimmed)
        if (c == 8 || isBadNameChar(c))
            return false;
    return true;
}

std::string formatDate(int month, int day, int year)
{
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string trimBlanks(const std::string &text)
{
    auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    auto end = text.find_last_not_of(' ');
    // For "  ab ", begin is 2 and end is 3, giving length 2. Tabs are not trimmed.
    return text.substr(begin, end - begin + 1);
}

} // namespace tavro
