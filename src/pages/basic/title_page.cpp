/*
 * Gives the title pages their common title help and their two ways forward, Next and the Continue
 * Title button. Both first write the page's own name into work, because the pages they lead to are
 * reached from several forms.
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

void TitlePage::continueTitleButton(int left, int top)
{
    imageButton("cmdConTitle", "continttlbtn", "Continue Title of Work", [this] { continueTitle(); })
        ->setGeometry(twips(left, top, 2070, 345));
}

void TitlePage::continueTitle()
{
    // A failed check returns before store(), with no caller recorded.
    if (!runChecks())
        return;
    store();
    // Form1 and frmTitleVa test this field too: once it is set, their Back leads to frmCon2.
    work.con2_caller_form = pageName(page());
    goTo(Page::frmCon2);
}

Page TitlePage::nextTarget()
{
    work.title_page_name = pageName(page());
    return Page::Form2;
}

} // namespace tavro
