#pragma once
// What the title pages of the basic forms share: the title help, the Continue Title
// of Work button and the page name Next records for the creation-and-publication page.

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// The instruction every basic form gives for its title box, under that box's heading.
Help titleHelp(const QString &heading, const QString &example);

// The help texts of the boxes of "Publication As a Contribution".
struct ContributionHelp {
    Help collective, volume, number, issueDate, onPages;
};

class TitlePage : public WizardPage {
    Q_OBJECT
public:
    TitlePage(Wizard &wizard, Page page, Options options = {}) : WizardPage(wizard, page, std::move(options)) {}

protected:
    // The Continue Title of Work button, at its place in twips.
    void continueTitleButton(int left, int top, const char *pictures = "continttlbtn",
                             const QString &words = "Continue Title of Work");
    // The frame "Publication As a Contribution": the collective work's title and the
    // periodical's volume, number, issue date and pages.
    void contributionFrame(const ContributionHelp &help, int collectiveLimit, int onPagesLimit);
    // Stores the page, records it as the continued title's caller and opens that page.
    void continueTitle();
    Page nextTarget() override;
    void recordForPrint() override { work.title_page_name = pageName(page()); }
};

} // namespace tavro
