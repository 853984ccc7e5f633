/*
 * Describes two packed lists by pointers to members of the work record, and pairs each list with a
 * cursor over the same record. All four objects are function-local statics, built at their first
 * call, and a cursor obtains its list by calling the list's function.
 */
#include "restored_lists.h"

namespace tavro {

const PackedList &gattAuthorList()
{
    // The pointers name members, not one record's data, so this single object serves every
    // WorkRecord.
    static const PackedList list(&WorkRecord::gatt_author_list, &WorkRecord::gatt_author_rec_num,
                                 {&WorkRecord::gatt_author_name, &WorkRecord::gatt_dead_date_year,
                                  &WorkRecord::gatt_author_nationality, &WorkRecord::gatt_author_domicile});
    return list;
}

const PackedList &gattTitleList()
{
    static const PackedList list(&WorkRecord::gatt_title_list, &WorkRecord::gatt_title_rec_num,
                                 {&WorkRecord::gattgrptitle_title, &WorkRecord::gattgrptitle_translation});
    return list;
}

const ListCursor &gattAuthors()
{
    static const ListCursor cursor{gattAuthorList(), &WorkRecord::cur_gatt_author_num,
                                   &WorkRecord::gatt_author_back, &WorkRecord::g_number_of_authors};
    return cursor;
}

const ListCursor &gattTitles()
{
    static const ListCursor cursor{gattTitleList(), &WorkRecord::cur_gatt_title_num, &WorkRecord::gatt_title_back,
                                   &WorkRecord::gattgrp_number_of_titles};
    return cursor;
}

} // namespace tavro
