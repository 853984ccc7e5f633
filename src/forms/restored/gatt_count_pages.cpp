/*
 * Asks how many authors or titles there are and then opens the matching list page. One class
 * serves both questions: the constructor looks up a table row by page, keeps a reference to it,
 * and the strip, the routes and the print reminder all read that row. The count on record at load
 * is remembered, so that recordForPrint can tell whether it was raised.
 */
#include "gatt_count_pages.h"

#include "core/forms.h"
#include "core/restored_lists.h"

namespace tavro {

// What sets one count page apart from the other. The rows are filled by position, so a field added
// or moved here must be matched in each row. The member pointers hold no data of their own; they
// pick a field once applied to `work`.
struct GattCountPage::Kind {
    Page page;
    gatt::Space space; // the Form GATT/CON space the page begins
    std::int16_t WorkRecord::*count;
    const char *box;
    int digits;
    QString prompt;
    Help help;
    QString noneGiven, zero;
    bool WorkRecord::*reminder;
    // Called when Next needs it. Its `current` and `cameBack` are in turn member pointers, applied
    // to `work`.
    const ListCursor &(*cursor)();
    Page listPage;
    Strip formStrip; // in Form GATT/GRP
};

namespace {

// The table lives as long as the program, which keeps each page's kind_ reference valid.
const GattCountPage::Kind kinds[] = {
    {Page::frmGattAuthors, gatt::Space::Authors, &WorkRecord::g_number_of_authors, "g_number_of_authors", 4,
     "Please Enter the Number of Authors",
     {"Number of Authors",
      "List the number of authors for this work; individual fields will be provided for the total number listed.",
      "3"},
     "You must enter at least 1 Author.", "There must be at least 1 Author.", &WorkRecord::remind_gatt_authors,
     &gattAuthors, Page::frmGattA1, gatt::formStrip("2", 3)},
    {Page::frmGattGrpNum, gatt::Space::Titles, &WorkRecord::gattgrp_number_of_titles, "gattgrp_number_of_titles", 3,
     "Please Enter the Number of Titles",
     {"Number of Titles",
      "Provide the total number of titles to be registered on the application; individual fields will be "
      "provided for the total number listed.",
      "4"},
     "You must enter at least 1 Title.", "There must be at least 1 Title.", &WorkRecord::remind_gatt_titles,
     &gattTitles, Page::frmGattGrpTitle, gatt::formStrip("1", 1)},
};

const GattCountPage::Kind &kindOf(Page page)
{
    for (const auto &kind : kinds)
        if (kind.page == page)
            return kind;
    // A page without a row of its own is treated as the authors count.
    return kinds[0];
}

} // namespace

GattCountPage::GattCountPage(Wizard &wizard, Page page) : WizardPage(wizard, page), kind_(kindOf(page))
{
    // A count not yet given (0) shows as 1.
    auto box = numberBox(kind_.box, work.*kind_.count, kind_.digits, nullptr, [] { return QString("1"); })
                   .at(7200, 1080, 735, 285)
                   .help(kind_.help);
    label("Label2", kind_.prompt, box).at(2760, 1110, 4300, 255).bold();
    // Keeps the stored value, not the shown one. A count never given is 0 here though the box
    // shows 1, so storing that 1 counts as a raise.
    onLoad([this] { opened_ = work.*kind_.count; });

    check([box] { return !isBlank(box); }, box, kind_.noneGiven);
    // A typed 0 is not blank, so it passes the check above and needs its own message.
    check([box] { return numberIn(box) != 0; }, box, kind_.zero);
}

Strip GattCountPage::strip() const
{
    if (work.work_type != WorkType::GATTCON)
        return kind_.formStrip;
    int box = kind_.space == gatt::Space::Titles ? gatt::titlesBox(work) : gatt::spaceBox(work, kind_.space);
    return gatt::conStrip(work, "B", box);
}

Page GattCountPage::nextTarget()
{
    // The list page opens on its first record.
    work.*kind_.cursor().current = 0;
    // A flag left from an earlier Back would otherwise still be set when the list opens.
    work.*kind_.cursor().cameBack = false;
    return kind_.listPage;
}

void GattCountPage::recordForPrint()
{
    // A raised count leaves records to fill that the shortcut skips.
    work.*kind_.reminder = work.*kind_.count > opened_;
}

Page GattCountPage::backTarget()
{
    if (work.work_type == WorkType::GATTCON)
        return gatt::backBefore(work, kind_.space);
    // In Form GATT/GRP the authors count follows frmGattGrp1, while the titles count is the form's
    // first page, so its Back depends on how the form was entered.
    if (kind_.page == Page::frmGattAuthors)
        return Page::frmGattGrp1;
    return gatt::entryBack(work.gattgrp_entry_page, {Page::frmChooseForm});
}

} // namespace tavro
