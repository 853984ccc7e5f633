#pragma once
// What the Form MW and Form MW/CON pages share: the owner list's cursor, the
// header strip of the owner pages, and the rule for the two country boxes
// (citizenship OR domicile, with "Country" as the placeholder of an unused box).

#include <QLayout>

#include "core/list_cursor.h"
#include "pages/skeleton/wizard_page.h"

namespace tavro::maskwork {

inline const QString kCountry = "Country";

// Owners 1 to num_mw_owners, two pages each; the count page starts the loop.
ListCursor ownerCursor();

// The strip of the pages both forms share: Form MW shows nine boxes with the
// second highlighted beside its space; Form MW/CON five with the fourth, no space.
Strip ownerStrip(const WorkRecord &work, const std::string &space);

// Fills the two country boxes from stored values: a value counts when it is
// neither empty nor the placeholder. With neither, both boxes show the
// placeholder; otherwise each shows its value or stays empty.
void showCountries(QLineEdit *citizen, QLineEdit *domicile, const std::string &citizenship,
                   const std::string &domicile_);

// The messages of the country check, in the words of each page.
struct CountryMessages {
    QString onlyOne;   // both boxes hold a country
    QString enterOne;  // only placeholders, or a placeholder and an empty box
    QString chooseOne; // both boxes empty
};
// The first failing country rule, with the focus in the citizenship box. Blank
// means empty after trimming; the placeholder must stand exactly as written.
CheckFailure checkCountries(QLineEdit *citizen, QLineEdit *domicile, const CountryMessages &messages);

} // namespace tavro::maskwork
