/*
 * Records a group of photographs: the author and claimant they share, how many there are, and then
 * the details of each one. On the route with a count page, leaving that page starts the list
 * through photoCursor(), the same cursor the entry page gives its base class. The entry page is
 * shared with Form VA, so it looks at work_type for its strip and for the pages on both sides of
 * the list. The pages hand data to one another through the work record.
 */
#include "photo_group_pages.h"

#include "core/forms.h"
#include "core/group_lists.h"

namespace tavro {

using enum WorkType;

namespace {

const Help authorHelp{
    "Author Name",
    "Give the name of the author of all of the photographs in the group: the photographer, or, "
    "for photographs made for hire, the employer.",
    "Anna Lindqvist"};
const Help claimantHelp{
    "Copyright Claimant",
    "Give the name of the copyright claimant of all of the photographs in the group: the author, "
    "or the person or organization to whom the copyright has been transferred.",
    "Harbour Press Inc."};
const Help countHelp{
    "Number of Photographs",
    "Enter the number of photographs in the group. You will enter the title, date and nation of "
    "publication of each photograph on the pages that follow.",
    "18"};
const Help titleHelp{"Title of Photograph", "Give the title or an identifying phrase of this photograph.",
                     "Boats at Dawn"};
const Help dateHelp{
    "Date of Publication",
    "Enter the Month, Day and Year in which this photograph was first published.\r\n\r\n- Please "
    "enter a four digit Year.",
    "3/7/2001"};
const Help nationHelp{"Nation of First Publication", "Give the nation where this photograph was first published.",
                      "U.S.A."};
const Help descriptionHelp{
    "Description",
    "Briefly describe the photograph, or give the title of the collective work or the periodical "
    "in which it was first published.",
    "Harbour at sunrise, colour"};

const ProfileCopy authorFromProfile[] = {{"grpph_author_name", fullName}};

} // namespace

frmGrPph1::frmGrPph1(Wizard &wizard)
    : WizardPage(wizard, Page::frmGrPph1, loadingProfiles(authorFromProfile))
{
    auto author = textBox("grpph_author_name", work.grpph_author_name, 98).help(authorHelp);
    auto claimant = textBox("grpph_claimant_name", work.grpph_claimant_name, 98).help(claimantHelp);
    lines({{"Name of Author", {author}}, {"Name of Copyright Claimant", {claimant}}}, twips(2640, 900, 7095, 2000));
    // The lambdas capture by value because they run after the constructor has returned, when its
    // locals no longer exist.
    check([author] { return !isBlank(author); }, author, "Please enter the Author's Name.");
    check([claimant] { return !isBlank(claimant); }, claimant, "Please enter the Claimant's Name.");
}

frmGroupPhoto::frmGroupPhoto(Wizard &wizard) : CountedPage(wizard, Page::frmGroupPhoto, Options())
{
    TextBox *count = countBox("number_of_photographs", work.number_of_photographs, "Photograph",
                              &WorkRecord::remind_photos);
    setHelp(count, countHelp);
    lines({{"How many Photographs are you registering?", {count}}}, twips(2640, 1200, 7095, 800));
}

Page frmGroupPhoto::nextTarget()
{
    // Starts the list before the first entry page opens. A different cursor here and in
    // frmGrPphInfo would leave the photographs' own list where it last stood.
    startList(photoCursor());
    return Page::frmGrPphInfo;
}

frmGrPphInfo::frmGrPphInfo(Wizard &wizard) : ListStepPage(wizard, Page::frmGrPphInfo, Options(), photoCursor())
{
    QLabel *position = positionLabel("Photograph");
    position->setGeometry(twips(2640, 560, 7095, 300));
    DateBoxes date;
    auto title = textBox("photo_title", work.photo_title, 80).listText().help(titleHelp);
    date.month = numberBox("photo_month", work.photo_month, 2).help(dateHelp);
    date.day = numberBox("photo_day", work.photo_day, 2).help(dateHelp);
    date.year = numberBox("photo_year", work.photo_year, 4).help(dateHelp);
    auto nation = textBox("photo_nation", work.photo_nation, 38).listText().help(nationHelp);
    auto description = textBox("photo_description", work.photo_description, 80).listText().help(descriptionHelp);
    lines({{"Title of Photograph", {title}},
           {"Date of First Publication",
            {withHint(date.month, "mm"), withHint(date.day, "dd"), withHint(date.year, "yyyy")}},
           {"Nation of First Publication", {nation}},
           {"Description", {description}}},
          twips(2640, 1000, 7095, 3600));
    storesRecord();

    check([title] { return !isBlank(title); }, title, "You must enter the Title of the Photograph.");
    // Copying the struct copies pointers to the boxes, so the check sees what they hold when it
    // runs. It follows the title check, in the order of the page; nation and description have no
    // check here and may stay blank.
    check([this, date] { return checkDate(date, kPublishedDate, currentYear()); });
}

Strip frmGrPphInfo::strip() const
{
    // Form VA shows the photographs as box 10 of 11. Otherwise they share box 2 of 4 with the
    // count page, so the strip does not move from the count to the last photograph.
    if (work.work_type == VA)
        return {.space = "B", .current = 10, .boxes = 11};
    return {.space = "B", .current = 2, .boxes = 4};
}

// Form VA reaches the photographs after its certificate address; Form GR/PPh/CON
// after its count, and goes on to the certificate address.
Page frmGrPphInfo::beforeList() { return work.work_type == VA ? Page::frmTx14 : Page::frmGroupPhoto; }
// Has to change together with beforeList(), since frmTx14 lies on opposite sides of the list in
// the two routes. Swapping the pages in just one of the methods would put frmTx14 at both ends of
// one route and drop it from the other.
Page frmGrPphInfo::afterList() { return work.work_type == VA ? Page::frmPrint : Page::frmTx14; }

} // namespace tavro
