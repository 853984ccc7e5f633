/*
 * Records a group of contributions to periodicals in two stages: first the facts they share and
 * their number, then the details of each one. Both pages use the same work record, and
 * contributionCursor() ties them together: leaving the first page starts the list that the second
 * steps through. The second page also serves another route, so it reads work_type to choose its
 * progress strip and the page that lies before the list.
 */
#include "contribution_group_pages.h"

#include "core/forms.h"
#include "core/group_lists.h"

namespace tavro {

namespace {

const Help formHelp{
    "Basic Application",
    "Form GR/CP is an adjunct application: choose the basic form (TX, PA or VA) that it "
    "accompanies.",
    "Form TX"};
const Help authorHelp{
    "Author Name",
    "Give the name of the one individual author of all of the contributions in the group.",
    "Anna Lindqvist"};
const Help claimantHelp{
    "Copyright Claimant",
    "Give the name of the copyright claimant of all of the contributions; it must be the same for "
    "every contribution.",
    "Anna Lindqvist"};
const Help countHelp{
    "Number of Contributions",
    "Enter the number of contributions to periodicals in the group. You will enter each "
    "contribution on the pages that follow.",
    "12"};
const Help contributionHelp{"Title of Contribution", "Give the title of this contribution.",
                            "Tides of the North Sea"};
const Help periodicalHelp{"Title of Periodical", "Give the title of the periodical in which the contribution appeared.",
                          "Sea Weekly"};
const Help dateHelp{
    "Date of Publication",
    "Enter the Month, Day and Year in which the issue with this contribution was first "
    "published.\r\n\r\n- Please enter a four digit Year.",
    "5/1/1999"};
const Help volumeHelp{"Volume", "Give the volume of the periodical, if any.", "4"};
const Help numberHelp{"Issue Number", "Give the number of the issue, if any.", "12"};
const Help issueDateHelp{"Issue Date", "Give the issue date shown on the periodical.", "May 1, 1999"};
const Help pagesHelp{"Pages", "Give the pages on which the contribution appeared.", "20-25"};
const Help nationHelp{"Nation of First Publication", "Give the nation where the issue was first published.",
                      "U.S.A."};

// No separator is given, since the box holds the name of one individual and not a list.
const ProfileCopy authorFromProfile[] = {{"grcp_author_name", fullName}};

} // namespace

frmGrCp1::frmGrCp1(Wizard &wizard)
    : CountedPage(wizard, Page::frmGrCp1, loadingProfiles(authorFromProfile))
{
    // The choices count from 0 in the order given here, so Form PA is 1. A negative selected()
    // means that nothing is chosen, which the first check refuses.
    OptionGroup *form = options("grcp_type", work.grcp_type, {"Form TX", "Form PA", "Form VA"}).help(formHelp);
    auto author = textBox("grcp_author_name", work.grcp_author_name, 98).help(authorHelp);
    auto claimant = textBox("grcp_claimant_name", work.grcp_claimant_name, 98).help(claimantHelp);
    // The checks run in the page's order: the form, the names, then the count.
    check([form] { return form->selected() >= 0; }, form->buttons()[0],
          "Please choose the form that this Form GR/CP accompanies.");
    check([author] { return !isBlank(author); }, author, "Please enter the Author's Name.");
    check([claimant] { return !isBlank(claimant); }, claimant, "Please enter the Claimant's Name.");
    // Created after the checks above so that the count's own checks come last; moving this call up
    // would change which message comes first. The pointer to member names the reminder that
    // belongs to contributions, as the photograph count passes remind_photos.
    TextBox *count = countBox("number_of_periodicals", work.number_of_periodicals, "Contribution",
                              &WorkRecord::remind_contributions);
    // countBox returns the plain box, so the help is attached by a separate call instead of a
    // chained help().
    setHelp(count, countHelp);
    lines({{"This Form GR/CP accompanies", {form->buttons()[0], form->buttons()[1], form->buttons()[2]}},
           {"Name of Author", {author}},
           {"Name of Copyright Claimant", {claimant}},
           {"How many Contributions are you registering?", {count}}},
          twips(2640, 800, 7095, 3000));
}

Page frmGrCp1::nextTarget()
{
    // The list has to be started before the entry page opens. This must be the same cursor that
    // frmGrCpInfo hands to its base class, or one list would be started and another stepped
    // through.
    startList(contributionCursor());
    return Page::frmGrCpInfo;
}

frmGrCpInfo::frmGrCpInfo(Wizard &wizard)
    : ListStepPage(wizard, Page::frmGrCpInfo, Options(), contributionCursor())
{
    QLabel *position = positionLabel("Contribution");
    position->setGeometry(twips(2640, 520, 7095, 300));
    DateBoxes date;
    auto contribution = textBox("grcp_contribution_title", work.grcp_contribution_title, 80)
                            .listText()
                            .help(contributionHelp);
    auto periodical =
        textBox("grcp_periodical_title", work.grcp_periodical_title, 80).listText().help(periodicalHelp);
    date.month = numberBox("grcp_publication_date_mo", work.grcp_publication_date_mo, 2).help(dateHelp);
    date.day = numberBox("grcp_publication_date_day", work.grcp_publication_date_day, 2).help(dateHelp);
    date.year = numberBox("grcp_publication_date_year", work.grcp_publication_date_year, 4).help(dateHelp);
    auto volume = textBox("grcp_volume", work.grcp_volume, 10).listText().help(volumeHelp);
    auto number = textBox("grcp_number", work.grcp_number, 10).listText().help(numberHelp);
    auto issueDate = textBox("grcp_issue_date", work.grcp_issue_date, 25).listText().help(issueDateHelp);
    auto pages = textBox("grcp_pages", work.grcp_pages, 14).listText().help(pagesHelp);
    auto nation = textBox("grcp_country", work.grcp_country, 38).listText().help(nationHelp);
    lines({{"Title of Contribution", {contribution}},
           {"Title of Periodical", {periodical}},
           {"Date of First Publication",
            {withHint(date.month, "mm"), withHint(date.day, "dd"), withHint(date.year, "yyyy")}},
           {"Volume", {volume}},
           {"Number", {number}},
           {"Issue Date", {issueDate}},
           {"Pages", {pages}},
           {"Nation of First Publication", {nation}}},
          twips(2640, 900, 7095, 4800));
    storesRecord();

    check([contribution] { return !isBlank(contribution); }, contribution,
          "You must enter the Title of the Contribution.");
    check([periodical] { return !isBlank(periodical); }, periodical, "You must enter the Title of the Periodical.");
    // The three date boxes are copied into the lambda as pointers, because the local struct is
    // gone once the constructor returns. The current year is asked for when the check runs.
    // Volume, number, issue date, pages and nation have no check here and may stay blank.
    check([this, date] { return checkDate(date, kPublishedDate, currentYear()); });
}

Strip frmGrCpInfo::strip() const
{
    // The strip depends on the kind of work and not on the position in the list, so it stands
    // still from the first contribution to the last: box 2 of 3 for GRCP, box 10 of 11 for other
    // kinds.
    if (work.work_type == WorkType::GRCP)
        return {.current = 2, .boxes = 3};
    return {.current = 10, .boxes = 11};
}

// Form GR/CP on its own starts its list from its first page; attached to a basic
// form, the list follows the certificate address.
Page frmGrCpInfo::beforeList()
{
    // The test is the same as in strip(). The two must agree, or the strip would show one route
    // while Back followed the other.
    return work.work_type == WorkType::GRCP ? Page::frmGrCp1 : Page::frmTx14;
}

} // namespace tavro
