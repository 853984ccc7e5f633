#pragma once
// The two lists of the restored-work forms: the authors of Forms GATT, GATT/GRP and
// GATT/CON, and the titles of a Form GATT/GRP group.

#include "list_cursor.h"
#include "packed_list.h"

namespace tavro {

// One record per author: name, year of death, citizenship, domicile.
const PackedList &gattAuthorList();
// One record per title of the group: title, English translation.
const PackedList &gattTitleList();

// Where the author page and the title page stand in their lists.
const ListCursor &gattAuthors();
const ListCursor &gattTitles();

} // namespace tavro
