#pragma once
// The nineteen forms: their names, their first pages, their circulars windows, and
// the small rules every page shares (key filters, the date text of a sheet).

#include <cstdint>
#include <optional>
#include <string>

#include "pages.h"

namespace tavro {

struct WorkRecord;

enum WorkType : std::int16_t {
    NoForm = 0, TX, PA, SR, VA, GRPPHCON, SE, RE, GATT, MW, CON, REA, CA, SEG, GDN, RECON,
    GATTGRP, GATTCON, MWCON, GRCP
};

// "Form TX" ... "Form GR/CP"; empty for 0 or any other value.
std::string workTypeName(int workType);
// The page that opens a form; nothing for 0 or any other value.
std::optional<Page> firstPage(int workType);
// The circulars window of a form, when it has one.
std::optional<Page> circularsWindow(int workType);
// Whether Help > Circulars is offered; true for 0 as well.
bool hasCirculars(int workType);
// The entry-page field that records where a form's first page was entered from.
std::string *entryPageField(WorkRecord &work, int workType);

// Whether a typed character may go into a numeric box (digits and Backspace).
bool isDigitKey(int code);
// Whether a typed character is refused in a profile name (all but A-Z, a-z, 0-9,
// blank and Backspace).
bool isBadNameChar(int code);
// A profile name that may become a file name: trimmed, only A-Z, a-z, 0-9 and blanks.
bool isValidProfileName(const std::string &name);
// "3/7/2004": month, day and year without leading zeros.
std::string formatDate(int month, int day, int year);

std::string trimBlanks(const std::string &text);

} // namespace tavro
