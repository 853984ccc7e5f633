#pragma once
// The packed lists the sheets read, each naming the current-record fields its
// records carry, in order.

#include "core/packed_list.h"

namespace tavro::output {

const PackedList &contributionList();
const PackedList &photoList();
const PackedList &reclaimantList();
const PackedList &groupRenewalList();
const PackedList &gattAuthorList();
const PackedList &gattTitleList();
const PackedList &mwOwnerList();
const PackedList &serialList();

} // namespace tavro::output
