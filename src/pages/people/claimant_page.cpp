/*
 * Serves the first three claimants with one class, told apart by a row of a small table. The
 * constructor finds the row for the page it is given, and the row's number then selects the record
 * fields behind the boxes, the strip and the Back target. Next compares the claimant count with
 * the row's limit, and either ends the run at frmTx10 or goes on to the next claimant, after the
 * third to the continuation sheet. The pages share no state but the work record.
 */
#include "claimant_page.h"

#include <QMenuBar>

#include "core/claimants.h"
#include "core/forms.h"
#include "core/profile.h"

namespace tavro {

using enum WorkType;

namespace {

const Help orgHelp{
    "Copyright Claimant Organization",
    "If applicable, give the copyright claimant(s) Organization (even if the same as the "
    "author) OR the name of the Organization to whom the copyright ownership has been "
    "transferred.",
    "Harbour Lights Media, Quarry Lane Press, Northgate Publishing"};
const Help nameHelp{
    "Copyright Claimant Name",
    "Give the Name(s) of the copyright claimant(s) (even if the same as the author) OR "
    "the Name of the person to whom the copyright ownership has been transferred.",
    "Ann Lee, Tom Bradford"};
const Help street1Help{
    "Street Address",
    "Give the Street Address of the copyright claimant(s) (even if the same as the author) OR "
    "the Street Address of the person to whom the copyright ownership has been transferred.",
    "Rittenhouse Square"};
const Help street2Help{"Second Line of Address",
                       "Enter the Second Line of Address of the copyright claimant(s) (even if the "
                       "same as the author) OR "
                       "the Second Line of Address of the person to whom the copyright ownership "
                       "has been transferred.",
                       "1500 S. Broad Street"};
const Help aptHelp{
    "Apartment/Suite",
    "Give the Apartment/Suite of the copyright claimant(s) (even if the same as the author) OR "
    "the Apartment/Suite of the person to whom the copyright ownership has been transferred.",
    "Apt. K29; Suite 990"};
const Help cityHelp{
    "Copyright Claimant City",
    "Enter the City of the copyright claimant(s) (even if the same as the author) OR "
    "the City of the person to whom the copyright ownership has been transferred.",
    "Philadelphia"};
const Help stateHelp{
    "State/Province",
    "Give the State/Province of the copyright claimant(s) (even if the same as the author) OR "
    "the State/Province of the person to whom the copyright ownership has been transferred.",
    "PA"};
const Help zipHelp{
    "Postal/Zip Code",
    "Give the Postal Code of the copyright claimant(s) (even if the same as the author) OR "
    "the Postal Code of the person to whom the copyright ownership has been transferred.",
    "19107"};
const Help countryHelp{
    "Country",
    "Enter the Country of the copyright claimant(s) (even if the same as the author) OR "
    "the Country of the person to whom the copyright ownership has been transferred.",
    "United States"};

} // namespace

// How the three claimant pages differ.
struct ClaimantPage::Member {
    // The key memberFor() searches by; each page may stand in the table once, as the first match
    // wins.
    Page page;
    // Runs from 1 to 3 and is handed to claimantFields(), so it decides which claimant's fields
    // the boxes edit as well as the heading.
    int number;
    // Next goes to the transfer page while the claimant count is at most this.
    int limit;
    Page further; // Next otherwise
    const char *openCaption;
};

namespace {

// With two claimants, page 1 finds 2 <= 1 false and goes on to frmClaimant2, where 2 <= 2 leads to
// frmTx10. With four, page 3 finds 4 <= 3 false and goes on to frmCon3.
const ClaimantPage::Member members[] = {
    {Page::frmTx9, 1, 1, Page::frmClaimant2, "&Open..."},
    {Page::frmClaimant2, 2, 2, Page::frmClaimant3, "&Open..."},
    {Page::frmClaimant3, 3, 3, Page::frmCon3, "&Open"},
};

// Returns a reference into the static table, which is what lets a page keep it as member_ for its
// whole life; a copy made here would dangle.
const ClaimantPage::Member &memberFor(Page page)
{
    for (const auto &m : members)
        if (m.page == page)
            return m;
    // A page that is not in the table is treated as the first claimant's.
    return members[0];
}

using P = Profile;
// The keys repeat the names given to the boxes in the constructor, so a renamed box needs its
// entry changed too.
const ProfileCopy fromProfile[] = {
    {"claimant_name", fullName},
    {"claimantorg", &P::prof_org},
};

// The address of one claimant: the boxes are the same on the three pages.
AddressDesign addressOf(const ClaimantFields &f)
{
    // Box names, lengths and help are the same for every claimant; the fields taken from f make
    // the difference.
    return {{"claimant_addr_street1", f.street1, 40, street1Help},
            {"claimant_addr_street2", f.street2, 30, street2Help},
            {"claimant_addr_apt", f.apt, 5, aptHelp},
            {"claimant_addr_city", f.city, 28, cityHelp},
            {"claimant_addr_state", f.state, 28, stateHelp},
            {"claimant_addr_zip", f.zip, 10, zipHelp},
            {"claimant_addr_country", f.country, 32, countryHelp}};
}

} // namespace

// The same page value goes to the base class and to the table search, so the window and its row
// cannot disagree.
ClaimantPage::ClaimantPage(Wizard &wizard, Page page)
    : WizardPage(wizard, page, loadingProfiles(fromProfile)), member_(memberFor(page))
{
    // The entries of f are pointers to members of the record; work.*f.org is the organization of
    // this claimant.
    const ClaimantFields &f = claimantFields(member_.number);
    auto org = textBox("claimantorg", work.*f.org, 40).help(orgHelp);
    auto name = textBox("claimant_name", work.*f.name, 25).help(nameHelp);
    AddressBoxes a = addressBoxes(addressOf(f));

    auto heading = label("lblClaimant", QString("Claimant: %1").arg(member_.number)).bold(9.75);
    // The heading goes in as a line without a caption, so that it is laid out along with the rest.
    // The address lines must be appended before lines() is called.
    std::vector<Line> all{{"", {heading}}, {"Claimant Organization", {org}}, {"Claimant Name", {name}}};
    for (Line &line : addressLines(a))
        all.push_back(std::move(line));
    lines(all);
    // The first claimant's page takes the postal code last of all.
    if (member_.number == 1)
        setTabOrder(a.country, a.zip);

    // The menu item is looked up by object name, and a page without it simply keeps its menu as it
    // is.
    if (QAction *open = menuBar()->findChild<QAction *>("mnuOpen"))
        open->setText(member_.openCaption);
}

Strip ClaimantPage::strip() const
{
    // A photo group changes the strip for all three claimants, an attached group for the first
    // alone: claimant 2 of a text work with a group shows box 6 again.
    bool photoGroup = work.work_type == VA && work.va_group_photo;
    bool contributions = member_.number == 1 &&
                         (work.work_type == TX || work.work_type == PA || work.work_type == VA) &&
                         work.grcp_attached;
    if (photoGroup || contributions)
        return {.space = "4", .current = 4, .hidden = {12}};
    return {.space = "4", .current = 6};
}

Page ClaimantPage::backTarget()
{
    switch (member_.number) {
    case 1:
        // For a photo group the count page leads straight here, so Back returns there and not to
        // authors who were not asked for.
        if (work.work_type == VA && work.va_group_photo)
            return Page::frmAuthorNum;
        // Marks the author list as entered from behind; the count page clears the same flag when
        // it leads in from the front.
        work.author_back = true;
        return Page::frmAuthorInfo;
    case 2: return Page::frmTx9;
    default: return Page::frmClaimant2;
    }
}

Page ClaimantPage::nextTarget()
{
    if (work.num_claimants <= member_.limit)
        return Page::frmTx10;
    // The sheet can be reached from several places, so its caller is noted by name before leaving.
    // The steps between claimant pages need no such note.
    if (member_.further == Page::frmCon3)
        work.con3_caller_form = pageName(member_.page);
    return member_.further;
}

} // namespace tavro
