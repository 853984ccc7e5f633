#pragma once
// The packed lists of the work record besides the authors, each naming the current-record fields its
// records carry, in order.

#include "core/packed_list.h"
#include "core/restored_lists.h"

namespace tavro {

const PackedList &contributionList();
const PackedList &photoList();
const PackedList &reclaimantList();
const PackedList &groupRenewalList();
const PackedList &mwOwnerList();
const PackedList &serialList();

} // namespace tavro
