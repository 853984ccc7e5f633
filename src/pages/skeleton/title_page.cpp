/*
 * Supplies what title pages have in common: help text, the frame for contributions to a collective
 * work, and the ways forward. The frame's boxes are bound to fields of the work record, and both
 * ways forward note this page's name there, each in its own field, before another page opens.
 */
#include "title_page.h"

namespace tavro {

Help titleHelp(const QString &heading, const QString &example)
{
    return {heading,
            "Every work submitted for copyright registration must be given a title to identify "
            "that particular work. If the copies or phonorecords of the work bear a title or an "
            "identifying phrase that could serve as a title, transcribe that wording completely "
            "and exactly on the application. Indexing of the registration and future "
            "identification of the work will depend on the information you give here.\r\n\r\n"
            "If the title is longer than the field provided, type in as much of the title as will "
            "fit and press the 'Continue Title of Work' button to enter additional title text.",
            example};
}

void TitlePage::continueTitleButton(int left, int top, const char *pictures, const QString &words)
{
    ImageButton *button = imageButton("cmdConTitle", pictures, words, [this] { continueTitle(); });
    // Only the position comes from the caller, in twips; the size is the button's own hint,
    // already in pixels.
    button->setGeometry(QRect(px(left), px(top), button->sizeHint().width(), button->sizeHint().height()));
}

void TitlePage::contributionFrame(const ContributionFrame &f)
{
    // The places below are relative to this frame. Boxes are made before their captions, because a
    // caption is handed the box it belongs to.
    QFrame *publication = frame("Frame1", 2640, f.top, 7095, f.height);
    label("Label2", "Publication As a Contribution", nullptr, publication).at(120, 240, 3000, 255).bold();
    label("Label3", f.note, nullptr, publication).at(120, 480, f.noteWidth, f.noteHeight).small();
    auto collective = textArea("collective_title", work.collective_title, f.collectiveLimit, publication)
                          .at(2520, 1080, f.collectiveWidth, 495)
                          .help(f.help.collective);
    label("Label4", "Title of Collective Work", collective, publication).at(120, 1200, 2300, 255).bold();
    label("Label5", "If published in a periodical or serial give:", nullptr, publication)
        .at(120, f.serialTop, 4000, 255)
        .small();

    auto volume = textBox("ser_volume", work.ser_volume, f.volumeLimit, publication)
                      .at(120, 2520, f.volumeWidth, 285)
                      .help(f.help.volume);
    // numberLeft and numberWidth also place the caption further down, so box and caption move
    // together when a page changes them.
    auto number = textBox("ser_number", work.ser_number, f.numberLimit, publication)
                      .at(f.numberLeft, 2520, f.numberWidth, 285)
                      .digitsOnly()
                      .help(f.help.number);
    auto issueDate = textBox("ser_issue_date", work.ser_issue_date, 25, publication)
                         .at(f.issueDateLeft, 2520, 2415, 285)
                         .help(f.help.issueDate);
    // Stays null when the limit is 0, and the caption is then left out too.
    TextBox *onPages = nullptr;
    if (f.onPagesLimit > 0)
        onPages = textBox("ser_on_pages", work.ser_on_pages, f.onPagesLimit, publication)
                      .at(6000, 2520, 975, 285)
                      .help(f.help.onPages);
    label("Label6", "Volume", volume, publication).at(120, 2160, f.volumeWidth, 255).bold();
    label("Label7", "Number", number, publication).at(f.numberLeft, 2160, f.numberWidth, 255).bold();
    label("Label8", "Issue Date", issueDate, publication).at(f.issueDateLeft, 2160, 2415, 255).bold();
    if (onPages)
        label("Label9", "On Pages", onPages, publication).at(6000, 2160, 975, 255).bold();
}

void TitlePage::continueTitle()
{
    // A failed check ends the step before this method stores anything. The caller's name is set
    // ahead of goTo, so the work record holds it when the continuation page is opened.
    if (!runChecks())
        return;
    store();
    work.con2_caller_form = pageName(page());
    goTo(Page::frmCon2);
}

Page TitlePage::nextTarget()
{
    // Asking for the target changes the work record, so call this for an actual Next and not as a
    // mere query. recordForPrint writes the same field for printing.
    work.title_page_name = pageName(page());
    return Page::Form2;
}

} // namespace tavro
