/*
 * Shows four picture buttons that lead straight to the next page, with an instruction panel that
 * follows the mouse. The constructor builds the buttons from a small table and keeps their
 * descriptions in descriptions_, which the event filter searches to find the text for the widget
 * under the pointer. Entering a button shows its text; moving over bare background restores the
 * overview.
 */
#include "interview_start_page.h"

#include <QMouseEvent>

namespace tavro {

namespace {

// This text and the three after it must stay above overviewText, which joins them: constants in
// one file are initialised from top to bottom.
const QString newText = "Work has never been registered.";
const QString renewText =
    "For works originally registered between Jan. 1, 1964 through Dec. 31, 1977.";
const QString continuationText = "Continuation forms may be used only in conjunction with forms CA, PA, SE, "
                                 "SR, TX & VA; not with short forms.";
const QString correctText =
    "To use this form, a basic registration must already be completed. The basic registration "
    "information will remain unchanged. To correct the basic registration, the supplemental info. "
    "will augment and cross reference with the basic registration.";

// The overview: one paragraph per button, an empty line between them.
const QString overviewText = "1. New Registration - " + newText + "\r\n\r\n" +
                             "2. Renewal Registration - " + renewText + "\r\n\r\n" +
                             "3. Continuation Forms - " + continuationText + "\r\n\r\n" +
                             "4. Correct a Registration - " + correctText;

} // namespace

frmQuestion1::frmQuestion1(Wizard &wizard)
    : InterviewPage(wizard, Page::frmQuestion1, "Interview Question Start - Tavrolune Copyright", false)
{
    struct Choice {
        const char *name, *pictures, *words;
        int top;
        const QString &description;
        std::function<void()> action;
    };
    const Choice choices[] = {
        {"newbutton", "qnewregbtn", "This is a New Registration", 1200, newText,
         [this] { goTo(Page::frmQuestion2); }},
        {"renew", "reregbtn", "I am Renewing a Registration", 2040, renewText,
         [this] { goTo(Page::frmReSummary); }},
        {"continuation", "contbtn", "I need a Continuation Form", 2880, continuationText,
         [this] {
             // The one button that records itself before its target opens.
             work.interview_return_page = "frmQuestion1";
             // Must come after the line that records this page, because the target may be open by
             // the time goTo returns.
             goTo(Page::frmQuestionCon);
         }},
        {"cmdca", "correctbtn", "I need to Correct a Registered Copyright", 3720, correctText,
         [this] { goTo(Page::frmCaSummary); }},
    };
    const int width = 3765;
    for (const Choice &c : choices) {
        ImageButton *button = imageButton(c.name, c.pictures, c.words, c.action);
        // Centres the button in the space right of the instruction column: (9975 + 2415 - 3765) /
        // 2 gives a left edge of 4312, by integer division.
        button->setGeometry(twips((9975 + 2415 - width) / 2, c.top, width, 555));
        descriptions_.emplace_back(button, c.description);
    }
    for (auto &[watched, text] : descriptions_) {
        // Without mouse tracking Qt sends move events only while a mouse button is held down. The
        // body needs it too, for the way back to the overview.
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
    body()->setMouseTracking(true);
    body()->installEventFilter(this);
}

void frmQuestion1::loaded() { showInstruction(overviewText); }

void frmQuestion1::showInstruction(const QString &text)
{
    // The panel hands its text back with plain line feeds, so the line ends are made equal before
    // comparing. The test keeps a stream of move events from refilling the panel with the text it
    // already shows.
    if (txtInstruct->toPlainText() == QString(text).replace("\r\n", "\n"))
        return;
    populate_instruct_examples(text, QString(), QString());
}

bool frmQuestion1::eventFilter(QObject *watched, QEvent *event)
{
    bool moved = event->type() == QEvent::MouseMove;
    if (moved || event->type() == QEvent::Enter) {
        for (auto &[button, description] : descriptions_)
            if (watched == button)
                showInstruction(description);
        // A move over a button reaches the window's background too; only a move
        // over the bare background brings the overview back.
        if (watched == body() && moved) {
            QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            // childAt gives null over bare background, which matches no button, so overButton
            // stays false. Over a button it gives that button, and the description stays.
            QWidget *under = body()->childAt(at);
            bool overButton = false;
            for (auto &[button, description] : descriptions_)
                overButton = overButton || under == button;
            if (!overButton)
                showInstruction(overviewText);
        }
    }
    // The event is passed on, not swallowed, so the buttons still react to it as usual.
    return InterviewPage::eventFilter(watched, event);
}

} // namespace tavro
