#include "lists.h"

namespace tavro {

using W = WorkRecord;

const PackedList &contributionList()
{
    static const PackedList list(&W::contribution_list, &W::contribution_rec_num,
                                 {&W::grcp_contribution_title, &W::grcp_periodical_title,
                                  &W::grcp_publication_date_mo, &W::grcp_publication_date_day,
                                  &W::grcp_publication_date_year, &W::grcp_volume, &W::grcp_number,
                                  &W::grcp_issue_date, &W::grcp_pages, &W::grcp_country});
    return list;
}

const PackedList &photoList()
{
    static const PackedList list(&W::photo_list, &W::photo_rec_num,
                                 {&W::photo_title, &W::photo_month, &W::photo_day, &W::photo_year,
                                  &W::photo_nation, &W::photo_description});
    return list;
}

const PackedList &reclaimantList()
{
    static const PackedList list(&W::reclaimant_list, &W::reclaimant_rec_num,
                                 {&W::reclaimant_name, &W::reclaimant_addr_street1,
                                  &W::reclaimant_addr_street2, &W::reclaimant_addr_apt,
                                  &W::reclaimant_addr_city, &W::reclaimant_addr_state,
                                  &W::reclaimant_addr_zip, &W::reclaimant_addr_country,
                                  &W::reclaimant_author_name, &W::reclaimant_claiming_as,
                                  &W::reclaimant_claiming, &W::reclaimant_year_28});
    return list;
}

const PackedList &groupRenewalList()
{
    static const PackedList list(&W::group_renewal_list, &W::group_renewal_rec_num,
                                 {&W::re_contribution_title, &W::re_periodical_title,
                                  &W::re_publication_date_mo, &W::re_publication_date_day,
                                  &W::re_publication_date_year, &W::re_volume, &W::re_number,
                                  &W::re_issue_date, &W::re_registration_number});
    return list;
}

const PackedList &gattAuthorList()
{
    static const PackedList list(&W::gatt_author_list, &W::gatt_author_rec_num,
                                 {&W::gatt_author_name, &W::gatt_dead_date_year,
                                  &W::gatt_author_nationality, &W::gatt_author_domicile});
    return list;
}

const PackedList &gattTitleList()
{
    static const PackedList list(&W::gatt_title_list, &W::gatt_title_rec_num,
                                 {&W::gattgrptitle_title, &W::gattgrptitle_translation});
    return list;
}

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

const PackedList &serialList()
{
    static const PackedList list(&W::serial_list, &W::serial_rec_num,
                                 {&W::seg_volume, &W::seg_number, &W::seg_issue_date, &W::seg_pub_month,
                                  &W::seg_pub_day, &W::seg_pub_year});
    return list;
}

} // namespace tavro
