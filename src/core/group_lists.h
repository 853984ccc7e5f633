#pragma once
// The lists of the group registrations: the photographs of a group of published
// photographs, the contributions to periodicals of Form GR/CP, and the issues of a
// group of serials. Each only names the current-record fields its records carry.

#include "list_cursor.h"

namespace tavro {

// Per record: title, date of publication (month, day, year), nation, description.
const PackedList &photoList();
// Per record: title of the contribution, title of the periodical, date of
// publication (month, day, year), volume, number, issue date, pages, nation.
const PackedList &contributionList();
// Per record: volume, number, issue date, date of publication (month, day, year).
const PackedList &serialList();

// Where the photograph, contribution and issue pages stand in their lists.
ListCursor photoCursor();
ListCursor contributionCursor();
ListCursor serialCursor();

} // namespace tavro
