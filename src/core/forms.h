#pragma once
// The nineteen forms: their names, their first pages, their circulars windows, and
// the small rules every page shares (key filters, the date text of a sheet).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "pages.h"

namespace tavro {

struct WorkRecord;

// The form of the work, by the number the work file stores for it. A file may hold a
// number no form has; it is kept as read, names no form, and such a file does not open.
enum class WorkType : std::int16_t {
    NoForm = 0, TX, PA, SR, VA, GRPPHCON, SE, RE, GATT, MW, CON, REA, CA, SEG, GDN, RECON,
    GATTGRP, GATTCON, MWCON, GRCP
};

// The number the work file and the error log carry for a work type.
constexpr std::int16_t workTypeNumber(WorkType type) { return static_cast<std::int16_t>(type); }
// The work type a stored number stands for, whatever the number.
constexpr WorkType workTypeOf(std::int16_t number) { return static_cast<WorkType>(number); }
// Whether a work type is one of the nineteen forms (not NoForm, nor a stray number).
constexpr bool isForm(WorkType type) { return type >= WorkType::TX && type <= WorkType::GRCP; }

// The nineteen forms in the chooser's order, Form TX first.
constexpr std::array<WorkType, 19> kForms = [] {
    std::array<WorkType, 19> forms{};
    for (std::size_t i = 0; i < forms.size(); ++i)
        forms[i] = workTypeOf(static_cast<std::int16_t>(i + 1));
    return forms;
}();

// "Form TX" ... "Form GR/CP"; empty for NoForm or a stray number.
std::string workTypeName(WorkType workType);
// The page that opens a form; nothing for NoForm or a stray number.
std::optional<Page> firstPage(WorkType workType);
// The circulars window of a form, when it has one.
std::optional<Page> circularsWindow(WorkType workType);
// Whether Help > Circulars is offered; true for NoForm as well.
bool hasCirculars(WorkType workType);
// The entry-page field that records where a form's first page was entered from.
std::string *entryPageField(WorkRecord &work, WorkType workType);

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
