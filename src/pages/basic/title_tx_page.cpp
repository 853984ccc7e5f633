/*
 * Builds the Form TX title page from a single-line title, a line for other titles and the shared
 * contribution frame, and picks the target of Back. The help texts are constants of the file, and
 * pageOptions() hands the base constructor a changed Load caption before the page makes its
 * controls.
 */
#include "title_tx_page.h"

namespace tavro {

namespace {

const Help previousTitleHelp{
    "Previous or Alternative Titles",
    "Complete this space if there are any additional titles for the work under which someone "
    "searching for the registration might be likely to look or under which a document pertaining "
    "to the work might be recorded.",
    "Title of Work:\r\nMoby Dick\r\n\r\nPrevious Title:\r\nThe Whale"};

// Entries are matched by position to collective, volume, number, issueDate and onPages. All five
// have the same type, so swapped entries would still compile and show under the wrong box.
const ContributionHelp contributionHelp{
    {"Publication As A Contribution",
     "If the work being registered is a contribution to a periodical, serial, or collection, give "
     "the title of the contribution in the 'Title of Work' space. Then, in the line headed 'Title "
     "of Collective Work', give information about the collective work in which the contribution "
     "appeared.\r\n\r\n"
     "If the work was published in a periodical or serial, fill in the 'Volume' 'Number' 'Issue "
     "Date' and 'On Pages' fields.",
     "Guide To Literary Classics"},
    {"Volume", "Provide the Volume number of the Periodical or Serial to which the work in contributed.",
     "Volume 5, vol. 10, v.III"},
    {"Issue Number", "Provide the Issue Number of the Periodical or Serial to which the work is contributed.",
     "5, 1, 2"},
    {"Issue Date",
     "Provide the Issue Month, Day, & Year (as applicable) of the Periodical or Serial in which the "
     "work contribution will appear.",
     "May 1, 1998; April 1995; Fall 2000; Sept/Oct 1997"},
    {"On Pages", "Provide the page on which the contribution will appear in the Periodical or Serial.",
     "p. 20-25,  Page 10,  p.100-102 and 155"},
};

// Called from the constructor's initializer list, so it is a free function that needs no page
// object.
WizardPage::Options pageOptions()
{
    WizardPage::Options o;
    o.profiles.loadCaption = "&Load ";
    return o;
}

} // namespace

Form1::Form1(Wizard &wizard) : TitlePage(wizard, Page::Form1, pageOptions())
{
    auto title = textBox("title", work.title, 200)
                     .at(4560, 705, 4815, 285)
                     .help(titleHelp("Title of Work", "Moby Dick"));
    label("lblTitle", "Title of Work", title).at(2760, 750, 1215, 255).bold();
    continueTitleButton(2760, 990);

    auto previous = textBox("prev_title", work.prev_title, 130).at(4560, 1665, 4815, 285).help(previousTitleHelp);
    label("Label1", "Previous or Alternative Titles", previous).at(2760, 1620, 1455, 375).bold();

    contributionFrame({.help = contributionHelp});
}

// continueTitle() sets con2_caller_form when it opens the continuation page. While that is set,
// Back returns there; with it empty, Back goes to frmGrCpQ.
Page Form1::backTarget()
{
    return work.con2_caller_form.empty() ? Page::frmGrCpQ : Page::frmCon2;
}

} // namespace tavro
