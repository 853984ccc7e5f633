#pragma once
// The packed lists of the work record besides the authors, each naming the current-record fields its
// records carry, in order.

#include "core/packed_list.h"
#include "core/group_lists.h"
#include "core/renewal_lists.h"
#include "core/restored_lists.h"

namespace tavro {

const PackedList &mwOwnerList();

// Every packed list of the work record, the authors included.
const std::vector<const PackedList *> &everyList();

} // namespace tavro
