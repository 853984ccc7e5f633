#include "restored_lists.h"

namespace tavro {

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
