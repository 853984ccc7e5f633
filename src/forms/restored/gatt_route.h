#pragma once
// The route of the restored-work forms. Form GATT/CON continues only the spaces
// chosen on its spaces page, always in the order owners, limitation, authors,
// titles; every page of that route finds its Next and Back here, and its header
// strip numbers the chosen spaces in the same order.

#include "core/work_record.h"
#include "pages/skeleton/wizard_page.h"

namespace tavro::gatt {

enum class Space { Owners, Limitation, Authors, Titles };

// Whether a space of Form GATT/CON is chosen.
bool chosen(const WorkRecord &work, Space space);
int chosenCount(const WorkRecord &work);

// Next from the pages of a space: the first page of the next chosen space, or the
// print page after the last one.
Page nextAfter(const WorkRecord &work, Space space);
// The page that opens a space's first page: the spaces page.
inline Page nextFromSpaces(const WorkRecord &work) { return nextAfter(work, Space(-1)); }
// Back from the first page of a space: the last page of the chosen space before it
// (a list page is re-entered at its current record), or the spaces page.
Page backBefore(WorkRecord &work, Space space);

// The header strip of a Form GATT/CON page: three boxes more than the chosen
// spaces (four when none is chosen), boxes 8 to 10 never; `current` highlighted.
Strip conStrip(const WorkRecord &work, std::string space, int current);
// The box of a chosen space in that strip: 3 for the first chosen space, and so on.
int spaceBox(const WorkRecord &work, Space space);
// The box the title-count and title pages highlight.
int titlesBox(const WorkRecord &work);

// The full strip of Forms GATT and GATT/GRP: ten boxes.
inline Strip formStrip(std::string space, int current) { return {.space = space, .current = current, .boxes = 10}; }

// The two continued pages serve as side trips of Forms GATT and GATT/GRP.
inline bool isSideTrip(WorkType workType)
{
    return workType == WorkType::GATT || workType == WorkType::GATTGRP;
}

} // namespace tavro::gatt

namespace tavro::gatt {
// Back from a first page: the entry page when it is one of the pages that enter the
// form, else (empty, or a name only an altered work file brings) the opening screen.
Page entryBack(const std::string &entryPage, std::initializer_list<Page> known);
} // namespace tavro::gatt
