#pragma once
// The two lists of the renewal forms: the renewal claimants, and the contributions
// to periodicals of a group renewal. Both are uses of the one packed-list type.

#include "list_cursor.h"
#include "packed_list.h"

namespace tavro {

// One record per renewal claimant: name, address, the author the claim derives
// from, the statement and basis of the claim, and whether the renewal is made in
// the 28th year.
const PackedList &reclaimantList();
// One record per contribution of a group renewal.
const PackedList &groupRenewalList();

// Where the claimant pages and the contribution page stand in their lists.
const ListCursor &reclaimantCursor();
const ListCursor &groupRenewalCursor();

} // namespace tavro
