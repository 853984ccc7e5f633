#pragma once
// What the Form MW and Form MW/CON pages share: the owner list's cursor and the
// header strip of the owner pages.

#include <QLayout>

#include "core/list_cursor.h"
#include "pages/skeleton/wizard_page.h"

namespace tavro::maskwork {

// Owners 1 to num_mw_owners, two pages each; the count page starts the loop.
ListCursor ownerCursor();

// The strip of the pages both forms share: Form MW shows nine boxes with the
// second highlighted beside its space; Form MW/CON five with the fourth, no space.
Strip ownerStrip(const WorkRecord &work, const std::string &space);

} // namespace tavro::maskwork
