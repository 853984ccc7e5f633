/*
 * Switches off the standard page parts that interview questions replace, and sets the Circulars
 * menu item each time a page opens.
 */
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
    o.captionNamesFile = false;
    o.circulars = false;
    return o;
}

} // namespace

InterviewPage::InterviewPage(Wizard &wizard_, Page page, QString caption, bool circularsEnabled)
    : WizardPage(wizard_, page, questionOptions()), caption_(std::move(caption)),
      circularsEnabled_(circularsEnabled)
{
}

void InterviewPage::opened()
{
    WizardPage::opened();
    // Looked up by object name and used at once, so the menu bar must already hold an action
    // called mnuCirc.
    menuBar()->findChild<QAction *>("mnuCirc")->setEnabled(circularsEnabled_);
}

} // namespace tavro
