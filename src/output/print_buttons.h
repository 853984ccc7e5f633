#pragma once
// What a print button prints: its slot text read into a writer and the offsets
// the sheet starts from.

#include <optional>

#include "plan.h"
#include "sheet.h"

namespace tavro::output {

// A message the user reads before the sheet is opened.
enum class Notice { None, SrSelection, Addendum };

struct SlotSheet {
    Sheet sheet;
    Notice notice = Notice::None;
};

// The sheet of print button k (1 to 10); nothing for an empty or unreadable slot.
std::optional<SlotSheet> sheetForSlot(const WorkRecord &work, const Plan &plan,
                                      const std::array<int, 3> &kinds, int k);

// The notices' texts.
std::string srSelectionNotice(int srTitleChoice);
std::string addendumNotice();
std::string formSrNotice();

} // namespace tavro::output
