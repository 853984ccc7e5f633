/*
 * Collects the title, number, year, authors and claimants of an earlier registration in boxes
 * bound to the shared work record. The constructor places the boxes and registers the checks; the
 * two target methods give the base page its neighbours. The way on is fixed, but the way back
 * depends on the name held in ca_entry_page. Continuing the title is a side trip: the page is
 * stored and leaves its own name in the record before it gives way to frmCon2.
 */
#include "ca_registration_page.h"

#include <array>

namespace tavro {

namespace {

const Help titleHelp{
    "Title",
    "Every work submitted for copyright registration must be given a title to identify that particular work. "
    "If the copies or phonorecords of the work bear a title or an identifying phrase that could serve as a "
    "title, type in that wording completely and exactly.",
    "The Wizard of Oz"};

const Help numberHelp{
    "Registration Number of Basic Initial Registration",
    "Give the registration number (the series of numbers preceded by one or more letters) that appears in the "
    "upper right-hand corner of the certificate of registration.  Give only (1) basic registration number "
    "since only (1) CA form may correct or amend (1) basic registration.",
    "RE-778-537, PA-14-759"};

const Help yearHelp{"Year", "Give the year the basic registration was completed.", "1978"};

// The example parts the names with a semicolon, as fromProfile does: "Ellen Marsh" followed by
// "Peter Quill" gives "Ellen Marsh; Peter Quill".
const Help authorsHelp{"Author Names", "Give all the names as they appear on the basic regitstration.",
                       "Ellen Marsh; Peter Quill; Dana Orwell"};

const Help claimantsHelp{"Claimant Names", "Give all the names as they appear on the basic regitstration.",
                         "Ellen Marsh, Peter Quill, Bluewater Studios"};

// The pages that open Form CA, by the name they leave in the entry-page field.
constexpr std::array<Page, 2> entryPages{Page::frmChooseForm, Page::frmCaSummary};

// The names collect in both boxes.
const ProfileCopy fromProfile[] = {
    {"ca_author_names", fullName, "; "},
    {"ca_claimant_names", fullName, "; "},
};

} // namespace

frmCa1::frmCa1(Wizard &wizard) : WizardPage(wizard, Page::frmCa1, loadingProfiles(fromProfile))
{
    auto title = textBox("title", work.title, 100).at(4320, 705, 5295, 285).help(titleHelp);
    label("lblTitle", "Title of Work", title).at(2760, 735, 1455, 255).bold();
    imageButton("cmdConTitle", "continttlbtn", "Continue Title of Work", [this] { continueTitle(); })
        ->setGeometry(twips(2760, 1080, 2070, 345));

    // Widgets that get this frame as parent are placed from its top left corner, not the page's:
    // the number box at 4440, 180 stands at 7080, 1800 on the page.
    QFrame *registration = frame("Frame1", 2640, 1620, 7095, 1215);
    auto number = textBox("ca_reg_number", work.ca_reg_number, 25, registration)
                      .at(4440, 180, 2535, 285)
                      .help(numberHelp);
    label("Label1", "Registration Number of the Basic Registration", number, registration)
        .at(120, 210, 4215, 255)
        .bold();
    auto year = numberBox("ca_reg_year", work.ca_reg_year, 4, registration,
                          [this] { return QString::number(currentYear()); })
                    .at(4440, 720, 735, 285)
                    .help(yearHelp);
    label("Label2", "Year of Basic Registration", year, registration).at(120, 750, 4215, 255).bold();
    label("Label5", "yyyy", nullptr, registration).at(5280, 750, 615, 255).small();

    auto authors = textArea("ca_author_names", work.ca_author_names, 129).at(2760, 3300, 6855, 735).help(authorsHelp);
    label("Label3", "Name(s) of Author(s)", authors).at(2760, 3045, 4000, 255).bold();
    auto claimants = textArea("ca_claimant_names", work.ca_claimant_names, 129)
                         .at(2760, 4560, 6855, 735)
                         .help(claimantsHelp);
    label("Label4", "Name(s) of Copyright Claimant(s)", claimants).at(2760, 4305, 4000, 255).bold();

    // Boxes are found here by the name they were created with, so renaming one above means
    // renaming it in these checks too. The year's checks are registered ahead of the number's,
    // although the number stands higher on the page.
    check([this] { return !isBlank(field<TextBox>("ca_reg_year")); }, field<TextBox>("ca_reg_year"),
          "You must enter a Registration Year.");
    auto *regYear = field<TextBox>("ca_reg_year");
    checkNotAfterThisYear(regYear, "Registration Year cannot be greater than the current year of ");
    checkNotBeforeYear(regYear, 1800, "Registration Year must not be less than the year 1800.");
    check([this] { return !isBlank(field<TextBox>("ca_reg_number")); }, field<TextBox>("ca_reg_number"),
          "You must enter a Registration Number.");
}

Page frmCa1::backTarget()
{
    // With the name of frmCaSummary stored, the first comparison fails and the second returns that
    // page. A new page that opens Form CA has to be added to entryPages, or Back from here leads
    // to the opening screen.
    for (Page entry : entryPages)
        if (work.ca_entry_page == pageName(entry))
            return entry;
    // Empty, or a name no page of the program writes there; the work is kept.
    return Page::frmTavroluneOpen;
}

void frmCa1::continueTitle()
{
    // Storing comes first, because what was typed is still only in the boxes and the next page
    // works from the record.
    store();
    work.con2_caller_form = "frmCa1";
    goTo(Page::frmCon2);
}

} // namespace tavro
