/*
 * Builds the title page for a group of published photographs and decides where Back and Next lead.
 * The boxes for title and nature of the work are bound to the shared work record, while the
 * previous title shown is a fixed text held by the page. Storing the page writes that fixed title
 * into the record, and Back takes it out again.
 */
#include "va_group_title_page.h"

namespace tavro {

namespace {

// The strings of a Help go by position: heading, explanation, then example.
const Help groupTitleHelp{
    "Title for Group",
    "A title must be given for the whole group of photographs. It identifies the group in the "
    "registration and in the indexes of the Copyright Office.",
    "1999 Harbour Regatta Photos"};
const Help natureHelp{
    "Nature of this Work",
    "Briefly describe the general nature or character of the pictorial, graphic or sculptural "
    "work being registered.",
    "Photographs; Drawings; Sculpture"};
const Help collectiveHelp{
    "Title of Collective Work",
    "If the photographs were published as contributions to a collective work, give the overall "
    "title of the collective work in which they appeared.",
    "Coastal Photography Annual 1999"};
const Help volumeHelp{"Volume", "Give the volume number of the periodical issue, if any.", "12"};
const Help numberHelp{"Issue Number", "Give the issue number of the periodical issue, if any.", "4"};
const Help issueDateHelp{"Issue Date", "Give the issue date of the periodical issue, if any.", "June 5, 1999"};
const Help pagesHelp{
    "Pages",
    "Give the page or pages of the periodical issue on which the contribution is printed; give an "
    "inclusive range when there are several.",
    "pp. 22-27"};
const QString kContributionNote =
    "If this work was published as a contribution to a periodical, serial, or collection, give "
    "information abou the collective work in which the contribution appeared.";

} // namespace

frmTitleGVa::frmTitleGVa(Wizard &wizard) : TitlePage(wizard, Page::frmTitleGVa)
{
    auto title = textBox("title", work.title, 159).at(4560, 705, 4815, 285).help(groupTitleHelp);
    label("Label1", "Title for the Group of Photographs", title).at(2760, 660, 1755, 435).bold();

    // Shown, never loaded or read: the previous title is written as a constant.
    auto previous = textBox("prev_title", shownPreviousTitle_, 130).at(4560, 1245, 4815, 285);
    previous->setEnabled(false);
    label("Label14", "Previous or Alternative Titles", previous).at(2760, 1200, 1755, 435).bold()->setEnabled(false);

    auto nature = textBox("work_nature", work.work_nature, 96).at(4560, 1785, 4815, 285).help(natureHelp);
    label("Label13", "Nature of this Work", nature).at(2760, 1830, 1755, 255).bold();

    // The help texts are matched to the frame's boxes by position, so their order must stay
    // collective title, volume, number, issue date, pages.
    contributionFrame({.help = {collectiveHelp, volumeHelp, numberHelp, issueDateHelp, pagesHelp},
                       .onPagesLimit = 14,
                       .note = kContributionNote});

    // Every exit but Back records the group's previous title; Back withdraws it, so a
    // user who turns the group off finds an empty previous-title box.
    onStore([this] { work.prev_title = kGroupPhotosPreviousTitle; });
}

Page frmTitleGVa::backTarget()
{
    // The store callback sets this same field, so the clearing has to come after the store; the
    // other way round the group title would survive Back.
    work.prev_title.clear();
    return Page::frmVaGroupPhoto;
}

Page frmTitleGVa::nextTarget()
{
    // Printing straight from this page does not pass through here, so recordForPrint() writes the
    // same name. Keep the two strings alike.
    work.title_page_name = "frmTitleGVa";
    return Page::frmGVaAuthorInfo;
}

} // namespace tavro
