#pragma once
// The sheet plan: which sheets an application needs, in the order the print page
// offers them. Slot 1 holds the form itself (or its first sheet), sheets 2 to 10
// the continuation sheets and the Addendum. A slot text names the blank form and,
// for a sheet that carries a later part of a list, where that part begins.

#include <array>
#include <string>
#include <vector>

#include "core/work_record.h"

namespace tavro::output {

inline constexpr int kSlots = 10;

struct Plan {
    std::array<std::string, kSlots> sheets; // sheets[0] is slot 1
    // Sheets the application needs that found no slot, by blank form name.
    std::vector<std::string> unplaced;
};

Plan planSheets(const WorkRecord &work);

// The kinds of the first three Form CON sheets: 1 title, 2 claimants,
// 3 derivation, 4 further authors; 0 for none.
std::array<int, 3> conKinds(const WorkRecord &work);

} // namespace tavro::output
