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

// The frame "Publication As a Contribution" as one page shows it. The defaults are the
// title pages' own; places are in twips, within the frame except for the frame itself.
struct ContributionFrame {
    ContributionHelp help;
    int collectiveLimit = 170;
    int onPagesLimit = 17; // 0: the page has no On Pages box
    int volumeLimit = 29;
    int numberLimit = 16;
    QString note = "If this work was published as a contribution to a periodical, serial, or collection, give "
                   "information about the collective work in which the contribution appeared.";
    int top = 2400, height = 3015;
    int noteWidth = 5775, noteHeight = 375;
    int collectiveWidth = 3495;
    int serialTop = 1920; // "If published in a periodical or serial give:"
    int volumeWidth = 1215;
    int numberLeft = 1680, numberWidth = 1215;
    int issueDateLeft = 3240;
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
    void contributionFrame(const ContributionFrame &frame);
    // Stores the page, records it as the continued title's caller and opens that page.
    void continueTitle();
    Page nextTarget() override;
    void recordForPrint() override { work.title_page_name = pageName(page()); }
};

} // namespace tavro
