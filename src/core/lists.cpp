/*
 * Defines one more packed list and gathers it with the others, so that code can walk them all.
 */
#include "lists.h"

namespace tavro {

using W = WorkRecord;

const PackedList &mwOwnerList()
{
    static const PackedList list(&W::mw_owner_list, &W::mw_owner_rec_num,
                                 {&W::mw_ownerorg, &W::mw_owner_name, &W::mw_owner_addr_street1,
                                  &W::mw_owner_addr_street2, &W::mw_owner_addr_apt,
                                  &W::mw_owner_addr_city, &W::mw_owner_addr_state,
                                  &W::mw_owner_addr_zip, &W::mw_owner_nationality,
                                  &W::mw_owner_domicile, &W::mw_creator, &W::mw_derivation});
    return list;
}

const std::vector<const PackedList *> &everyList()
{
    // A list left out here goes unnoticed by the compiler. The order differs from
    // WorkRecord::list_places, so an index into one does not fit the other.
    static const std::vector<const PackedList *> lists = {
        &authorList(),     &photoList(),       &contributionList(), &serialList(),    &mwOwnerList(),
        &reclaimantList(), &groupRenewalList(), &gattAuthorList(),  &gattTitleList()};
    return lists;
}

} // namespace tavro
