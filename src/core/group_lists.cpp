/*
 * Describes three packed lists by the work record fields they fill, and pairs each with the
 * counters its pages step by. The lists hold no record text themselves, so one shared instance
 * serves every WorkRecord passed in. Through a cursor, enter() unpacks a record into these fields
 * and store() packs them back.
 */
#include "group_lists.h"

namespace tavro {

const PackedList &photoList()
{
    // Column order is the stored field order, right after the record's number, so reordering would
    // misread lists already saved.
    static const PackedList list(&WorkRecord::photo_list, &WorkRecord::photo_rec_num,
                                 {&WorkRecord::photo_title, &WorkRecord::photo_month, &WorkRecord::photo_day,
                                  &WorkRecord::photo_year, &WorkRecord::photo_nation,
                                  &WorkRecord::photo_description});
    return list;
}

const PackedList &contributionList()
{
    // Ten columns plus the number make the eleven fields damage() expects in each record.
    static const PackedList list(
        &WorkRecord::contribution_list, &WorkRecord::contribution_rec_num,
        {&WorkRecord::grcp_contribution_title, &WorkRecord::grcp_periodical_title,
         &WorkRecord::grcp_publication_date_mo, &WorkRecord::grcp_publication_date_day,
         &WorkRecord::grcp_publication_date_year, &WorkRecord::grcp_volume, &WorkRecord::grcp_number,
         &WorkRecord::grcp_issue_date, &WorkRecord::grcp_pages, &WorkRecord::grcp_country});
    return list;
}

const PackedList &serialList()
{
    static const PackedList list(&WorkRecord::serial_list, &WorkRecord::serial_rec_num,
                                 {&WorkRecord::seg_volume, &WorkRecord::seg_number, &WorkRecord::seg_issue_date,
                                  &WorkRecord::seg_pub_month, &WorkRecord::seg_pub_day,
                                  &WorkRecord::seg_pub_year});
    return list;
}

ListCursor photoCursor()
{
    // From 0, a plain enter() steps to record 1; with photo_back set, 0 becomes the photograph
    // count, or 1.
    return {photoList(), &WorkRecord::cur_photo_num, &WorkRecord::photo_back, &WorkRecord::number_of_photographs};
}

ListCursor contributionCursor()
{
    return {contributionList(), &WorkRecord::cur_contribution_num, &WorkRecord::contribution_back,
            &WorkRecord::number_of_periodicals};
}

ListCursor serialCursor()
{
    return {serialList(), &WorkRecord::cur_serial_num, &WorkRecord::serial_back, &WorkRecord::seg_num};
}

} // namespace tavro
