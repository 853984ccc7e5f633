#pragma once
// The two lists of the restored-work forms: the authors of Forms GATT, GATT/GRP and
// GATT/CON, and the titles of a Form GATT/GRP group.

#include "list_cursor.h"
#include "lists.h"
#include "packed_list.h"

namespace tavro {

// The lists themselves (authors: name, year of death, citizenship, domicile;
// titles: title, English translation) are declared with the others.

// Where the author page and the title page stand in their lists.
const ListCursor &gattAuthors();
const ListCursor &gattTitles();

} // namespace tavro
