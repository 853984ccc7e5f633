/*
 * Offers two picture buttons, one leading to the page of forms and the other to the interview's
 * first question. An event filter on both buttons and on the page body swaps the instruction text
 * as the mouse moves over them. Loading the page records it as the last form and shows the general
 * text.
 */
#include "registration_choice_page.h"

#include <QEvent>

namespace tavro {

namespace {

const QString knowText =
    "A list of the available forms will be provided and you can begin the application process "
    "immediately.";
const QString dontKnowText =
    "The easy interview process will step you through and help you select the appropriate form.";
// Joined from the two texts above, which must stay defined before it: constants in one file are
// initialised in order.
const QString generalText =
    "1. If you know which form you need to register your copyright, select the 'I know which form "
    "I need' button. " + knowText + "\r\n\r\n"
    "2. If you are not sure which form you need, select the 'I don't know which form I need' "
    "button. " + dontKnowText;

WizardPage::Options pageOptions()
{
    WizardPage::Options o;
    o.headerStrip = false;
    o.nextButton = false;
    o.saveButton = false;
    o.keepsWork = false;
    o.offersNew = false;
    o.circulars = false;
    return o;
}

} // namespace

frmWorkType::frmWorkType(Wizard &wizard) : WizardPage(wizard, Page::frmWorkType, pageOptions())
{
    // Centres both buttons: (9975 + 2415 - 3765) / 2 = 4312 twips, the half dropped.
    const int width = 3765, left = (9975 + 2415 - width) / 2;
    know_ = imageButton("cmdFormType", "knowbtn", "I know which form I need", [this] {
        work.choose_entry_page = "frmWorkType";
        goTo(Page::frmChooseForm);
    });
    know_->setGeometry(twips(left, 1680, width, 555));
    dontKnow_ = imageButton("Command1", "dnobtn", "I don't know which form I need",
                            [this] { goTo(Page::frmQuestion1); });
    dontKnow_->setGeometry(twips(left, 3000, width, 555));

    for (QWidget *watched : {static_cast<QWidget *>(know_), static_cast<QWidget *>(dontKnow_), body()}) {
        // Without tracking, moves arrive only while a mouse button is held.
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
}

void frmWorkType::loaded()
{
    work.last_form = "frmWorkType";
    showInstruction(generalText);
}

void frmWorkType::showInstruction(const QString &text)
{
    // The box reports line breaks as "\n" while generalText holds "\r\n"; unconverted, it would
    // never match and each mouse move would refill the box.
    if (txtInstruct->toPlainText() == QString(text).replace("\r\n", "\n"))
        return;
    populate_instruct_examples(text, QString(), QString());
    txtInstruct->moveCursor(QTextCursor::End);
}

bool frmWorkType::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == know_)
            showInstruction(knowText);
        else if (watched == dontKnow_)
            showInstruction(dontKnowText);
        else
            showInstruction(generalText);
    }
    return WizardPage::eventFilter(watched, event);
}

} // namespace tavro
