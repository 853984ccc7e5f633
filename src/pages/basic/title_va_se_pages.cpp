/*
 * Builds the title pages of Forms VA and SE on the shared TitlePage. The VA page stacks title,
 * other titles, nature of the work and contribution frame; the SE page puts title and other titles
 * above a frame of four issue boxes made from a table. The boxes are bound to fields of work, so
 * the constructors add no load or store steps. The SE page also filters the events of one label to
 * show an example on a click, and that label's name ties the constructor to eventFilter().
 */
#include "title_va_se_pages.h"

#include <QMouseEvent>

namespace tavro {

namespace {

// The order is that of ContributionHelp's members: collective work, volume, number, issue date,
// pages. Nothing but this order ties a text to its box.
const ContributionHelp vaContributionHelp{
    {"Title of Collective Work",
     "If the work being registered is a contribution to a periodical, serial or collection, give "
     "the title of the contribution in the 'Title of Work' space. Then, in the line headed 'Title "
     "of Collective Work', give information about the work in which the contribution appeared.\r\n\r\n"
     "If the work was published in a periodical or serial, fill in the 'Volume', 'Number', 'Issue "
     "Date', and 'On Pages' fields.",
     "Catalog of post-modern art in the 20th century."},
    {"Volume", "Provide the Volume number of the Periodical or Serial to which the work in contributed.", "IV"},
    {"Number", "Provide the Issue Number of the Periodical or Serial to which the work is contributed.", "5"},
    {"Issue Date",
     "Provide the Issue Month, Day, & Year (as applicable) of the Periodical or Serial in which the "
     "work contribution will appear.",
     "May 1, 1998; Fall 2000"},
    {"On Pages", "Provide the page on which the contribution will appear in the Periodical or Serial.", "2-25"},
};

// Used by the help of the SE box and by the click on its label, so both give the same instruction,
// each with its own example.
const QString sePreviousInstruction =
    "Complete this space if there are any additional titles for the work under which someone "
    "searching for the registration might be likely to look or under which a document pertaining "
    "to the work might be recorded.";

} // namespace

frmTitleVa::frmTitleVa(Wizard &wizard) : TitlePage(wizard, Page::frmTitleVa)
{
    // titleHelp() has no place for the rule on architectural works, the date of construction or
    // 'not yet constructed' after the title, so the help is given in full here.
    auto title = textBox("title", work.title, 159)
                     .at(4560, 705, 4815, 285)
                     .help({"Title",
                            "Every work submitted for copyright registration must be given a title to "
                            "identify that particular work. Indexing of the registration and future "
                            "identification of the work will depend on the information you give here.  "
                            "For an architectural work that has been constructed, add the date of "
                            "construction after the title; if not constructed at this time add 'not yet "
                            "constructed'.If the title is longer than the field provided, type in as much "
                            "of the title as will fit and press the 'Continue Title of Work' button to "
                            "enter additional title text.",
                            "Room and View of the Sea"});
    label("lblTitle", "Title of Work", title).at(2760, 750, 1215, 255).bold();
    continueTitleButton(2760, 990);
    // The title pages of the five forms share the prev_title field but set their own limits: 174
    // here, 250 on Form SE, 130 on Form TX.
    auto previous = textBox("prev_title", work.prev_title, 174)
                        .at(4560, 1425, 4815, 285)
                        .help({"Previous or Alternative Titles",
                               "Complete this space if there are any additional titles for this work under "
                               "which someone searching for the registration or under which a document "
                               "pertaining to this work might be recorded.",
                               "View of the Sea"});
    label("Label1", "Previous or Alternative Titles", previous).at(2760, 1380, 1700, 420).bold();
    auto nature = textBox("work_nature", work.work_nature, 96)
                      .at(4560, 1905, 4815, 285)
                      .help({"Nature of This Work",
                             "Briefly describe the general nature or character of the pictorial, graphic or "
                             "sculptural work being registered for copyright.",
                             "Oil painting, charcoal drawing, etching, Scale model"});
    label("Label13", "Nature of this Work", nature).at(2760, 1950, 1700, 255).bold();
    contributionFrame({.help = vaContributionHelp, .collectiveLimit = 140, .onPagesLimit = 14});
}

frmTitleSe::frmTitleSe(Wizard &wizard) : TitlePage(wizard, Page::frmTitleSe)
{
    auto title = textBox("title", work.title, 250)
                     .at(4560, 705, 4815, 285)
                     .help({"Title",
                            "Every work submitted for copyright registration must be given a title to "
                            "identify that particular work. If the copies or phonorecords of the work bear "
                            "a title or an identifying phrase that could serve as a title, type in that "
                            "wording completely and exactly on the application. Indexing of the "
                            "registration and future identification of the work will depend on the "
                            "information you give here.\r\n\r\n"
                            "If the title is longer than the field provided, type in as much of the title "
                            "as will fit and press the 'Continue Title of Work' button to enter additional "
                            "title text.",
                            "The Harbor Gazette, Valley Morning Star, The Evening Ledger, County Courier"});
    label("lblTitle", "Title of this Serial", title).at(2760, 750, 1700, 255).bold();
    continueTitleButton(2760, 990, "continserialbtn", "Continue the Title of this Serial");
    auto previous = textBox("prev_title", work.prev_title, 250)
                        .at(4560, 1665, 4815, 285)
                        .help({"Previous or Alternative Titles", sePreviousInstruction,
                               "The Gazette, Morning Star"});
    QLabel *previousLabel =
        label("Label1", "Previous or Alternative Titles", previous).at(2760, 1620, 1700, 420).bold();
    // A click on the label shows a worked example.
    previousLabel->installEventFilter(this);
    // A label does not look clickable, so the hand cursor is the only sign that this one responds.
    previousLabel->setCursor(Qt::PointingHandCursor);

    // Controls placed in this frame are positioned from its corner: a left of 120 lies at 2640 +
    // 120 = 2760 twips on the page, in line with the labels above.
    QFrame *issue = frame("Frame1", 2640, 2400, 7095, 1500);
    // One box of the frame. The field is held as a pointer so that the box made from it is bound
    // to the member of work and not to a copy.
    struct Box {
        const char *name, *caption;
        std::string *field;
        int limit, left, width;
        Help help;
    };
    // Each left edge is the previous box's left plus its width plus a gap of 225: 120 + 1215 + 225
    // = 1560, then 3000, then 4920. The last box ends at 6975, which is 120 short of the frame's
    // width of 7095 and so equals the left margin.
    const Box boxes[] = {
        {"ser_volume", "Volume", &work.ser_volume, 17, 120, 1215,
         {"Volume", "Enter the volume number of the periodical issue for which you are seeking registration.", "XXV"}},
        {"ser_number", "Number", &work.ser_number, 15, 1560, 1215,
         {"Issue Number", "Enter the issue number of the periodical for registration.", "5"}},
        {"se_copies_date", "Date on Copies", &work.se_copies_date, 31, 3000, 1695,
         {"Date on Copies",
          "Enter the date appearing on the actual copies/display. Indexing of the registration and future "
          "identificatin of this work will depend on the information you enter here.",
          "August 1999"}},
        {"se_freq_pub", "Frequency of Publication", &work.se_freq_pub, 50, 4920, 2055,
         {"Frequency", "How often each issue is distributed.", "Daily, Weekly"}},
    };
    // Runs parallel to boxes, so a further box needs an entry in both arrays and a higher loop
    // bound.
    const char *labels[] = {"Label6", "Label7", "Label8", "Label9"};
    for (int i = 0; i < 4; ++i) {
        const Box &b = boxes[i];
        auto box = textBox(b.name, *b.field, b.limit, issue).at(b.left, 840, b.width, 285).help(b.help);
        // Index 1 is the Number box. Reordering the table would move this restriction to another
        // field.
        if (i == 1)
            box.digitsOnly();
        // The caption sits 360 twips above its box, with the same left edge and width.
        label(labels[i], b.caption, box, issue).at(b.left, 480, b.width, 255).bold();
    }
}

// Qt passes the label's events through here before the label gets them, because the constructor
// installed the page as its filter. The name test limits the example to Label1, so renaming that
// label means changing the test as well.
bool frmTitleSe::eventFilter(QObject *watched, QEvent *event)
{
    // The release of any mouse button counts, since the button itself is not looked at.
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == "Label1")
        populate_instruct_examples(sePreviousInstruction, "Previous or Alternative Titles",
                                   "Title of Work:\r\nMoby Dick\r\n\r\nPrevious Title:\r\nThe Whale");
    // Showing the example does not consume the click. The base class decides, and a true result
    // from it would keep the event from reaching the label.
    return TitlePage::eventFilter(watched, event);
}

} // namespace tavro
