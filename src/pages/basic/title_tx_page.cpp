#include "title_tx_page.h"

namespace tavro {

namespace {

const Help previousTitleHelp{
    "Previous or Alternative Titles",
    "Complete this space if there are any additional titles for the work under which someone "
    "searching for the registration might be likely to look or under which a document pertaining "
    "to the work might be recorded.",
    "Title of Work:\r\nMoby Dick\r\n\r\nPrevious Title:\r\nThe Whale"};

const Help collectiveHelp{
    "Publication As A Contribution",
    "If the work being registered is a contribution to a periodical, serial, or collection, give "
    "the title of the contribution in the 'Title of Work' space. Then, in the line headed 'Title "
    "of Collective Work', give information about the collective work in which the contribution "
    "appeared.\r\n\r\n"
    "If the work was published in a periodical or serial, fill in the 'Volume' 'Number' 'Issue "
    "Date' and 'On Pages' fields.",
    "Guide To Literary Classics"};

const Help volumeHelp{
    "Volume",
    "Provide the Volume number of the Periodical or Serial to which the work in contributed.",
    "Volume 5, vol. 10, v.III"};

const Help numberHelp{
    "Issue Number",
    "Provide the Issue Number of the Periodical or Serial to which the work is contributed.",
    "5, 1, 2"};

const Help issueDateHelp{
    "Issue Date",
    "Provide the Issue Month, Day, & Year (as applicable) of the Periodical or Serial in which the "
    "work contribution will appear.",
    "May 1, 1998; April 1995; Fall 2000; Sept/Oct 1997"};

const Help onPagesHelp{
    "On Pages",
    "Provide the page on which the contribution will appear in the Periodical or Serial.",
    "p. 20-25,  Page 10,  p.100-102 and 155"};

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

    QFrame *publication = frame("Frame1", 2640, 2400, 7095, 3015);
    label("Label2", "Publication As a Contribution", nullptr, publication).at(120, 240, 3000, 255).bold();
    label("Label3",
          "If this work was published as a contribution to a periodical, serial, or collection, give "
          "information about the collective work in which the contribution appeared.",
          nullptr, publication)
        .at(120, 480, 5775, 375)
        .small();
    auto collective = textArea("collective_title", work.collective_title, 170, publication)
                          .at(2520, 1080, 3495, 495)
                          .help(collectiveHelp);
    label("Label4", "Title of Collective Work", collective, publication).at(120, 1200, 2300, 255).bold();
    label("Label5", "If published in a periodical or serial give:", nullptr, publication)
        .at(120, 1920, 4000, 255)
        .small();

    auto volume = textBox("ser_volume", work.ser_volume, 29, publication).at(120, 2520, 1215, 285).help(volumeHelp);
    auto number = textBox("ser_number", work.ser_number, 16, publication)
                      .at(1680, 2520, 1215, 285)
                      .digitsOnly()
                      .help(numberHelp);
    auto issueDate = textBox("ser_issue_date", work.ser_issue_date, 25, publication)
                         .at(3240, 2520, 2415, 285)
                         .help(issueDateHelp);
    auto onPages = textBox("ser_on_pages", work.ser_on_pages, 17, publication).at(6000, 2520, 975, 285).help(onPagesHelp);
    label("Label6", "Volume", volume, publication).at(120, 2160, 1215, 255).bold();
    label("Label7", "Number", number, publication).at(1680, 2160, 1215, 255).bold();
    label("Label8", "Issue Date", issueDate, publication).at(3240, 2160, 2415, 255).bold();
    label("Label9", "On Pages", onPages, publication).at(6000, 2160, 975, 255).bold();
}

Page Form1::backTarget()
{
    return work.con2_caller_form.empty() ? Page::frmGrCpQ : Page::frmCon2;
}

} // namespace tavro
