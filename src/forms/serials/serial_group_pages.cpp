/*
 * Builds the pages of two routes through the wizard that both end at frmTx11: Form SE/Group goes
 * from title to issues to author, Form G/DN from title to author to dates. The constructors bind
 * boxes to fields of the shared work record, lay them out and register checks as lambdas. Pages
 * pass nothing to one another directly; what one leaves for another goes through that record or
 * the issue list. That list must be started by the title page before the issue page steps through
 * it.
 */
#include "serial_group_pages.h"

#include "core/group_lists.h"
#include "core/profile.h"

namespace tavro {

namespace {


// A Help holds a heading, an instruction and an example, in that order; the example is an empty
// string where none is given. This text, like issnHelp, identicalHelp and addressHelp, serves both
// Form SE/Group and Form G/DN, so its wording has to suit both.
const Help titleHelp{
    "Title of Serial",
    "Give the title of the serial exactly as it appears on the issues, with the ISSN when the "
    "serial has one.",
    "Harbour Quarterly"};
const Help issnHelp{"ISSN", "Give the International Standard Serial Number of the serial, if it has one.",
                    "1234-5678"};
const Help identicalHelp{
    "Previous Registration",
    "Tick this box if no earlier registration has been made for this serial under the identical "
    "title.",
    ""};
const Help seCountHelp{
    "Number of Issues",
    "Enter the number of issues in the group. You will enter each issue on the pages that follow.",
    "15"};
const Help volumeHelp{"Volume", "Give the volume of this issue, if any.", "9"};
const Help numberHelp{"Issue Number", "Give the number of this issue, if any.", "3"};
const Help issueDateHelp{"Issue Date", "Give the issue date exactly as it appears on the copies.",
                         "Spring 2004"};
const Help dateHelp{
    "Date of Publication",
    "Enter the Month, Day and Year in which this issue was first published.\r\n\r\n- Please enter a "
    "four digit Year.",
    "4/2/2004"};
const Help addressHelp{
    "Author and Claimant",
    "Give the name and address of the author and copyright claimant of every issue in the group.",
    "Harbour Press Inc., 400 Main Street, San Diego, CA 50900"};
const Help citizenHelp{"Citizen of:", "Give the nation of citizenship of the author and claimant.", "U.S.A."};
const Help domicileHelp{"Domiciled In:", "Give the nation where the author and claimant legally resides.",
                        "U.S.A."};
const Help nationHelp{"Nation of Publication", "Give the nation where the issues were published.", "U.S.A."};
const Help gdnTypeHelp{"Newspaper or Newsletter",
                       "Choose whether the group is of issues of a daily newspaper or of a daily newsletter.", ""};
const Help placeHelp{"City and State", "Give the city and state where the issues were published.", "San Diego, CA"};
const Help gdnDateHelp{"Month and Year", "Give the month and year shown on the copies of the issues.",
                       "March 2026"};
const Help gdnCountHelp{"Number of Issues", "Enter the number of issues in the group.", "26"};
const Help editionHelp{"Edition", "Give the edition of the issues, if the newspaper has several.",
                       "Late City Edition"};
const Help contributionHelp{
    "Nature of Contribution",
    "Tick each kind of authorship that the author and claimant contributed to the issues.",
    "Editing; Compilation; Text"};
const Help firstDateHelp{"First Issue", "Enter the Month, Day and Year of the first issue in the group.",
                         "3/1/2026"};
const Help lastDateHelp{"Last Issue", "Enter the Month, Day and Year of the last issue in the group.",
                        "3/31/2026"};


// Fills DateMessages by position, so the order must stay: month missing, month out of range, day
// missing, day out of range, year missing, year too late, year too early. With "First" the opening
// text reads "You must enter a First Issue Date Month." The sixth text ends in "of " so that a
// year can follow it.
DateMessages issueDate(const QString &which)
{
    return {QString("You must enter a %1 Issue Date Month.").arg(which),
            QString("%1 Issue Date Month must be between months 1 and 12.").arg(which),
            QString("You must enter a %1 Issue Date Day.").arg(which),
            QString("%1 Issue Date Day must be between days 1 and 31.").arg(which),
            QString("You must enter a %1 Issue Date Year.").arg(which),
            QString("%1 Issue Date Year must not be greater than the current year of ").arg(which),
            QString("%1 Issue Date Year must not be less than the year 1800.").arg(which)};
}

// The name and address of a profile, as one text for a name-and-address box, where
// the authors collect.
std::string nameAndAddress(const Profile &p)
{
    // The second street line and the apartment are left out together with their separators when
    // empty. Street "1 Elm St", no second line, apartment "4", city "Salem", state "OR" and zip
    // "97301" give the full name followed by ", 1 Elm St apt 4, Salem, OR 97301".
    std::string text = fullName(p) + ", " + p.prof_street1;
    if (!p.prof_street2.empty())
        text += ", " + p.prof_street2;
    if (!p.prof_apt.empty())
        text += " apt " + p.prof_apt;
    return text + ", " + p.prof_city + ", " + p.prof_state + " " + p.prof_zip;
}
// Rows pair a box name with the profile value that goes into it, so the names must match those
// given to textArea and textBox in frmSeGroup1. The address row carries "; " as separator because
// several authors may collect in that box; the nationality row has none.
const ProfileCopy serialAuthorFromProfile[] = {
    {"seg_author_address", nameAndAddress, "; "},
    {"author_nationality1", &Profile::prof_country},
};
// Form G/DN takes just the address from a profile, since frmGdnAuthorInfo has no citizenship box
// to fill.
const ProfileCopy newsletterAuthorFromProfile[] = {{"gdn_author_address", nameAndAddress, "; "}};

// Trims first, so a box holding nothing but spaces counts as blank.
bool blank(const QLineEdit *box) { return box->text().trimmed().isEmpty(); }

} // namespace

frmTitleSeGroup::frmTitleSeGroup(Wizard &wizard) : CountedPage(wizard, Page::frmTitleSeGroup, Options())
{
    auto title = textBox("title", work.title, 200).help(titleHelp);
    auto issn = textBox("issn", work.issn, 9).help(issnHelp);
    // The tick has a negative sense: a set identical_prev_reg means that no earlier registration
    // exists under this title. frmTitleGdn binds the same field, and the same title and issn, so
    // the meaning has to stay equal on both pages.
    auto identical = checkBox("identical_prev_reg", work.identical_prev_reg,
                              "No previous registration under identical title")
                         .help(identicalHelp);
    // countBox hands back a plain TextBox pointer, so the help is attached with setHelp instead of
    // being chained as for the other boxes.
    TextBox *count = countBox("seg_num", work.seg_num, "Issue", &WorkRecord::remind_serials);
    setHelp(count, seCountHelp);
    lines({{"Title of Serial", {title}},
           {"ISSN", {issn}},
           {"", {identical}},
           {"How many Issues are you registering?", {count}}},
          twips(2640, 900, 7095, 3000));
}

Page frmTitleSeGroup::nextTarget()
{
    // Starts the list on the same cursor that frmSeGroupInfo is built with. It has to happen here,
    // on the way forward, because the issue page steps through that list and does not start it
    // itself.
    startList(serialCursor());
    return Page::frmSeGroupInfo;
}

// The page is one set of boxes reused for all issues. The serialCursor passed to ListStepPage ties
// its steps to the issue list, and the seg_ fields of the work record serve whichever issue is on
// screen.
frmSeGroupInfo::frmSeGroupInfo(Wizard &wizard)
    : ListStepPage(wizard, Page::frmSeGroupInfo, Options(), serialCursor())
{
    positionLabel("Issue")->setGeometry(twips(2640, 560, 7095, 300));
    DateBoxes date;
    auto volume = textBox("seg_volume", work.seg_volume, 10).listText().help(volumeHelp);
    auto number = textBox("seg_number", work.seg_number, 10).listText().help(numberHelp);
    auto issue = textBox("seg_issue_date", work.seg_issue_date, 25).listText().help(issueDateHelp);
    // The three date boxes share one help text and are gathered in a DateBoxes, so that checkDate
    // can judge month, day and year as one date.
    date.month = numberBox("seg_pub_month", work.seg_pub_month, 2).help(dateHelp);
    date.day = numberBox("seg_pub_day", work.seg_pub_day, 2).help(dateHelp);
    date.year = numberBox("seg_pub_year", work.seg_pub_year, 4).help(dateHelp);
    lines({{"Volume", {volume}},
           {"Number", {number}},
           {"Issue Date", {issue}},
           {"Date of Publication", {withHint(date.month, "mm"), withHint(date.day, "dd"), withHint(date.year, "yyyy")}}},
          twips(2640, 1000, 7095, 3000));
    storesRecord();
    // The lambda copies date, because that local is gone once the constructor returns while the
    // check runs later. This constructor adds no check for volume, number or issue date, in line
    // with their help, which calls the first two optional.
    check([this, date] { return checkDate(date, kPublishedDate, currentYear()); });
}

// serialAuthorFromProfile is handed to the base through the options, so the box names used below
// are also the keys of that table. Renaming a box here means renaming it there.
frmSeGroup1::frmSeGroup1(Wizard &wizard)
    : WizardPage(wizard, Page::frmSeGroup1, loadingProfiles(serialAuthorFromProfile))
{
    auto address = textArea("seg_author_address", work.seg_author_address, 600).help(addressHelp);
    address->setFixedHeight(px(1100));
    auto citizen = textBox("author_nationality1", work.author_nationality1, 32).help(citizenHelp);
    auto domicile = textBox("author_domicile1", work.author_domicile1, 32).help(domicileHelp);
    auto nation = textBox("published_nation", work.published_nation, 38).help(nationHelp);
    lines({{"Name and Address of Author and Claimant", {address}},
           {"Citizen Of", {citizen}, "OR"},
           {"Domiciled In", {domicile}},
           {"Nation of Publication", {nation}}},
          twips(2640, 700, 7095, 4600));
    // The country boxes start with the word "Country", which counts as no country.
    onLoad([citizen, domicile, nation] {
        // Only empty boxes receive the placeholder, so a country already stored in the work stays
        // as it is. Code that reads these three fields must be ready to meet the placeholder in
        // place of a nation.
        for (TextBox *box : {citizen, domicile, nation})
            if (box->text().isEmpty())
                box->setText(kCountryPlaceholder);
    });

    // An address made of spaces or line breaks fails as well, because the text is trimmed before
    // the test.
    check([address] { return !address->value().empty() && !QString::fromStdString(address->value()).trimmed().isEmpty(); },
          address, "Please enter the Author's Name and Address.");
    // Citizenship and domicile are judged together, since the form offers them as alternatives
    // joined by "OR".
    check([citizen, domicile] { return checkCountries(citizen, domicile, kAuthorCountries); });
}

Page frmSeGroup1::backTarget()
{
    // The flag is set in the work record before the issue page is named, so it is already in place
    // when that page opens from this side. Going forward, frmTitleSeGroup starts the list instead.
    work.serial_back = true;
    return Page::frmSeGroupInfo;
}

frmTitleGdn::frmTitleGdn(Wizard &wizard) : WizardPage(wizard, Page::frmTitleGdn)
{
    // The order of the two captions fixes their indexes: 0 is the newspaper and 1 the newsletter.
    // The layout below picks the buttons by those same indexes.
    OptionGroup *type = options("gdn_type", work.gdn_type, {"Daily Newspaper", "Daily Newsletter"}).help(gdnTypeHelp);
    auto title = textBox("title", work.title, 200).help(titleHelp);
    auto city = textBox("gdn_city", work.gdn_city, 30).help(placeHelp);
    auto state = textBox("gdn_state", work.gdn_state, 20).help(placeHelp);
    auto identical = checkBox("identical_prev_reg", work.identical_prev_reg,
                              "No previous registration under identical title")
                         .help(identicalHelp);
    auto date = textBox("gdn_date", work.gdn_date, 20).help(gdnDateHelp);
    auto count = numberBox("gdn_number_issues", work.gdn_number_issues, 4).help(gdnCountHelp);
    auto issn = textBox("issn", work.issn, 9).help(issnHelp);
    auto edition = textBox("gdn_edition", work.gdn_edition, 30).help(editionHelp);
    lines({{"Type of Serial", {type->buttons()[0], type->buttons()[1]}},
           {"Title", {title}},
           {"City of Publication", {city}},
           {"State", {state}},
           {"", {identical}},
           {"Month and Year on Copies", {date}},
           {"Number of Issues in Group", {count}},
           {"ISSN", {issn}},
           {"Edition", {edition}}},
          twips(2640, 500, 7095, 5200));

    // selected() is negative while neither button is chosen, which makes 0 a valid answer here.
    check([type] { return type->selected() >= 0; }, type->buttons()[0], "Please choose Newspaper or Newsletter.");
    // Two checks split the bad counts so that each gets its own message: an empty box fails this
    // one, and a typed 0 passes it but fails the next.
    check([count] { return !blank(count); }, count, "You must enter at least 1 Issue.");
    check([count] { return numberIn(count) != 0; }, count, "There must be at least 1 Issue.");
}

frmGdnAuthorInfo::frmGdnAuthorInfo(Wizard &wizard)
    : WizardPage(wizard, Page::frmGdnAuthorInfo, loadingProfiles(newsletterAuthorFromProfile))
{
    auto address = textArea("gdn_author_address", work.gdn_author_address, 600).help(addressHelp);
    address->setFixedHeight(px(1100));
    auto editing = checkBox("gdn_author_editing", work.gdn_author_editing, "Editing").help(contributionHelp);
    auto compilation =
        checkBox("gdn_author_compilation", work.gdn_author_compilation, "Compilation").help(contributionHelp);
    auto text = checkBox("gdn_author_text", work.gdn_author_text, "Text").help(contributionHelp);
    auto other = checkBox("gdn_author_other", work.gdn_author_other, "Other").help(contributionHelp);
    auto description = textBox("gdn_author_other_desc", work.gdn_author_other_desc, 60).help(contributionHelp);
    lines({{"Name and Address of Author and Claimant", {address}},
           {"Nature of Contribution", {editing, compilation, text}},
           {"", {other, description}}},
          twips(2640, 700, 7095, 4600));
    // The description can be edited only while Other is ticked, and is emptied along with being
    // disabled, so no text for an unticked Other stays behind.
    enableWhile([other] { return other->isChecked(); }, {description}).on(other).emptying({description});

    check([address] { return !QString::fromStdString(address->value()).trimmed().isEmpty(); }, address,
          "Please enter the Author's Name and Address.");
    // One tick among the four is enough. The lambda captures the box handles by value because the
    // constructor's locals do not outlive it.
    check([=] { return editing->isChecked() || compilation->isChecked() || text->isChecked() || other->isChecked(); },
          editing, "You must check at least one description.");
    // Applies only when Other is ticked; with Other clear the first half is true and the empty
    // description is accepted.
    check([=] { return !other->isChecked() || !blank(description); }, description,
          "You must describe the Other contribution.");
}

frmGdn2::frmGdn2(Wizard &wizard) : WizardPage(wizard, Page::frmGdn2)
{
    // Two separate sets of boxes, bound to the gdn_first_ and gdn_last_ fields, let one checkDate
    // routine serve both dates.
    DateBoxes first, last;
    first.month = numberBox("gdn_first_month", work.gdn_first_month, 2).help(firstDateHelp);
    first.day = numberBox("gdn_first_day", work.gdn_first_day, 2).help(firstDateHelp);
    first.year = numberBox("gdn_first_year", work.gdn_first_year, 4).help(firstDateHelp);
    last.month = numberBox("gdn_last_month", work.gdn_last_month, 2).help(lastDateHelp);
    last.day = numberBox("gdn_last_day", work.gdn_last_day, 2).help(lastDateHelp);
    last.year = numberBox("gdn_last_year", work.gdn_last_year, 4).help(lastDateHelp);
    lines({{"Date of First Issue", {withHint(first.month, "mm"), withHint(first.day, "dd"), withHint(first.year, "yyyy")}},
           {"Date of Last Issue", {withHint(last.month, "mm"), withHint(last.day, "dd"), withHint(last.year, "yyyy")}}},
          twips(2640, 1200, 7095, 2000));
    // The word passed to issueDate goes into the messages, so the user can tell which of the two
    // dates is meant. Both checks take the current year as the upper limit.
    check([this, first] { return checkDate(first, issueDate("First"), currentYear()); });
    check([this, last] { return checkDate(last, issueDate("Last"), currentYear()); });
}

} // namespace tavro
