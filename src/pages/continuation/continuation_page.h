#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// What the continuation-sheet pages share. They serve both as the pages of Form
// CON itself and as side pages of the forms they continue; in either role their
// caption names Form CON, and their labels and boxes stand centred over the area
// right of the instruction panel.
class ContinuationPage : public WizardPage {
    Q_OBJECT
public:
    using WizardPage::WizardPage;

protected:
    QString caption() const override { return "Form CON - Tavrolune Copyright"; }
    bool inFormCon() const { return work.work_type == WorkType::CON; }

    // The left edge, in twips, that centres a control of this width right of the
    // instruction panel.
    static int centred(int width) { return (9975 + 2415 - width) / 2; }
};

// A text that holds nothing but blanks counts as not given. Line breaks and tabs are text.
bool isBlankText(const std::string &text);

} // namespace tavro
