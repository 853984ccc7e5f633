/*
 * Shows one author of a restored work at a time and decides which pages lie before and after the
 * author list. The constructor builds the boxes from the record, then adds load hooks that fill in
 * placeholders, then the checks that compare against those placeholders. The remaining methods
 * route by work_type, because one page serves Form GATT, Form GATT/GRP and the authors space of
 * Form GATT/CON, and each reaches and leaves the list differently.
 */
#include "gatt_author_page.h"

#include "core/forms.h"
#include "core/profile.h"
#include "core/restored_lists.h"

namespace tavro {

using enum WorkType;

namespace {

const QString residence =
    "Include the nationality and place of residence of the author at the time the work was created.";

// A profile replaces the name, the year of death and both countries.
const ProfileCopy fromProfile[] = {
    {"author_name", fullName},
    {"dead_date_year", &Profile::prof_dead_year},
    {"author_nationality", &Profile::prof_country},
    {"author_domicile", &Profile::prof_country},
};

} // namespace

GattAuthorPage::GattAuthorPage(Wizard &wizard)
    : ListStepPage(wizard, Page::frmGattA1, loadingProfiles(fromProfile), gattAuthors())
{
    QLabel *number = label("Label5", "").at(3600, 720, 900, 255).bold();
    // current() is read as the page loads and not while it is built, so the number follows the
    // position in the author list.
    onLoad([this, number] { number->setText(QString::number(current())); });
    label("Label3", "Author:").at(2760, 720, 800, 255).bold();

    name_ = textBox("author_name", work.gatt_author_name, 138)
                .at(2760, 1380, 6855, 285)
                .listText()
                .help({"Author Name",
                       "Provide the name of the author as determined by the applicable law of the source country.",
                       "Maria Elena Castellanos"});
    label("Label2", "Author Name", name_).at(2760, 1140, 3000, 255).bold();
    year_ = textBox("dead_date_year", work.gatt_dead_date_year, 4)
                .at(2760, 2100, 735, 285)
                .digitsOnly()
                .listText()
                .help({"Year Deceased",
                       "If the author is deceased, the statute requires that the Year of Death be included in "
                       "the application.",
                       "1960"});
    label("Label4", "Year Deceased", year_).at(2760, 1860, 1800, 255).bold();
    label("Label1", "(if applicable)").at(3600, 2130, 1800, 255).small();

    QFrame *countries = frame("Frame1", 2640, 2700, 7095, 1620);
    label("Label6", "Author's Nationality and Domicile", nullptr, countries).at(120, 120, 3600, 255).bold();
    label("Label9", "Give name of country", nullptr, countries).at(3840, 120, 3000, 255).small();
    citizen_ = textBox("author_nationality", work.gatt_author_nationality, 32, countries)
                   .at(120, 840, 3000, 285)
                   .listText()
                   .help({"Citizen of", residence, "Great Britain"});
    label("Label10", "Citizen Of", citizen_, countries).at(120, 600, 2000, 255).bold();
    label("Label11", "AND", nullptr, countries).at(3240, 870, 600, 255).bold();
    domicile_ = textBox("author_domicile", work.gatt_author_domicile, 32, countries)
                    .at(3840, 840, 3000, 285)
                    .listText()
                    .help({"Domiciled In", residence, "England"});
    label("Label12", "Domiciled In", domicile_, countries).at(3840, 600, 2000, 255).bold();

    // A country that is empty or only spaces becomes the placeholder, so an untouched pair loads
    // as two placeholders and is refused by the first check below.
    onLoad([this] {
        for (TextBox *box : {citizen_, domicile_})
            if (box->text().trimmed().isEmpty())
                box->setText(kCountryPlaceholder);
    });
    storesRecord();

    // "Country" is the placeholder only exactly so; any other spelling is a country.
    check([this] { return !(citizen_->text() == kCountryPlaceholder && domicile_->text() == kCountryPlaceholder); }, citizen_,
          "You must enter both the Author's Nationality AND the Author's Domicile.");
    // Catches one country given without the other. A country beside a placeholder makes the two
    // comparisons differ and fails here; two placeholders compare equal and are left to the check
    // above.
    check([this] { return (citizen_->text() == kCountryPlaceholder) == (domicile_->text() == kCountryPlaceholder); }, citizen_,
          "Please enter Author's Nationality AND Domicile.");
    // A box cleared by hand holds neither a country nor the placeholder. Two cleared boxes pass
    // both tests above, so blanks need this test of their own.
    check([this] { return !isBlank(citizen_) && !isBlank(domicile_); }, citizen_,
          "You must enter both the Author's Nationality AND the Author's Domicile.");
    // The year of death is optional: a blank box means none was given, and both range checks are
    // skipped for it.
    auto yearGiven = [this] { return !isBlank(year_); };
    checkNotAfterThisYear(year_, "Year Deceased must not be greater than the current year of ").onlyWhen(yearGiven);
    checkNotBeforeYear(year_, 1870, "Year Deceased must not be less than the year 1870.").onlyWhen(yearGiven);
}

Strip GattAuthorPage::strip() const
{
    if (work.work_type == GATTCON)
        return gatt::conStrip(work, "B", gatt::spaceBox(work, gatt::Space::Authors));
    return gatt::formStrip("2", 3);
}

Page GattAuthorPage::backTarget()
{
    // Leaving the list by Back keeps the came-back flag: the page returns to author 1.
    work.gatt_author_back = true;
    return ListStepPage::backTarget();
}

Page GattAuthorPage::beforeList()
{
    // Back from the first author returns to the page that took the number of authors. Forms
    // GATT/GRP and GATT/CON have a count page for it; Form GATT asks for it on its publication
    // page.
    return work.work_type == GATTGRP || work.work_type == GATTCON ? Page::frmGattAuthors : Page::frmGatt1;
}

Page GattAuthorPage::afterList()
{
    // In Form GATT/CON the next page depends on the record, so the route is worked out there. The
    // other forms go on to the owners page.
    if (work.work_type == GATTCON)
        return gatt::nextAfter(work, gatt::Space::Authors);
    return Page::frmGatt2;
}

} // namespace tavro
