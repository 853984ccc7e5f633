/*
 * Describes the two renewal lists and their cursors as pointers to WorkRecord members, so no
 * record is bound here and the same descriptions fit whichever record they are applied to. Each
 * object is a function-local static, built on the first call and returned by reference afterwards.
 */
#include "renewal_lists.h"

namespace tavro {

// The packed text and the record count come first, then the fields that make up one claimant's
// record.
const PackedList &reclaimantList()
{
    static const PackedList list(
        &WorkRecord::reclaimant_list, &WorkRecord::reclaimant_rec_num,
        {&WorkRecord::reclaimant_name, &WorkRecord::reclaimant_addr_street1,
         &WorkRecord::reclaimant_addr_street2, &WorkRecord::reclaimant_addr_apt,
         &WorkRecord::reclaimant_addr_city, &WorkRecord::reclaimant_addr_state,
         &WorkRecord::reclaimant_addr_zip, &WorkRecord::reclaimant_addr_country,
         &WorkRecord::reclaimant_author_name, &WorkRecord::reclaimant_claiming_as,
         &WorkRecord::reclaimant_claiming, &WorkRecord::reclaimant_year_28});
    return list;
}

const PackedList &groupRenewalList()
{
    static const PackedList list(
        &WorkRecord::group_renewal_list, &WorkRecord::group_renewal_rec_num,
        {&WorkRecord::re_contribution_title, &WorkRecord::re_periodical_title,
         &WorkRecord::re_publication_date_mo, &WorkRecord::re_publication_date_day,
         &WorkRecord::re_publication_date_year, &WorkRecord::re_volume, &WorkRecord::re_number,
         &WorkRecord::re_issue_date, &WorkRecord::re_registration_number});
    return list;
}

// The cursor is built through reclaimantList(), so the list exists first even when this function
// is called before it.
const ListCursor &reclaimantCursor()
{
    static const ListCursor cursor{reclaimantList(), &WorkRecord::cur_reclaimant_num,
                                   &WorkRecord::reclaimant_back, &WorkRecord::num_renewal_claimants};
    return cursor;
}

const ListCursor &groupRenewalCursor()
{
    static const ListCursor cursor{groupRenewalList(), &WorkRecord::cur_group_renewal_num,
                                   &WorkRecord::group_renewal_back, &WorkRecord::num_group_renewals};
    return cursor;
}

} // namespace tavro
