#include "interview_page.h"

#include <QMenuBar>

namespace tavro {

namespace {

WizardPage::Options questionOptions()
{
    WizardPage::Options o;
    o.headerStrip = false;
    o.nextButton = false; // the question pages build their own Next
    o.saveButton = false;
    o.keepsWork = false;
    o.circulars = false;
    return o;
}

} // namespace

InterviewPage::InterviewPage(Wizard &wizard_, Page page, QString caption, bool circularsEnabled)
    : WizardPage(wizard_, page, questionOptions()), caption_(std::move(caption)),
      circularsEnabled_(circularsEnabled)
{
    // New starts a new registration without asking whether to save: answers given
    // in the interview are not yet worth a question.
    QAction *newItem = menuBar()->findChild<QAction *>("mnuNew");
    newItem->setEnabled(true);
    connect(newItem, &QAction::triggered, this, [this] {
        program.clearWorkRecord();
        goTo(Page::frmWorkType);
    });
}

void InterviewPage::opened()
{
    WizardPage::opened();
    // The designed caption, without the work file's name.
    setWindowTitle(caption_);
    menuBar()->findChild<QAction *>("mnuCirc")->setEnabled(circularsEnabled_);
}

} // namespace tavro
