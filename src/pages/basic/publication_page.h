#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// Space 3 of Forms TX, PA, SR, VA and SE: when the work was completed and when and
// where it was first published.
class Form2 : public WizardPage {
    Q_OBJECT
public:
    explicit Form2(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "3", .current = 2}; }
    Page backTarget() override;
    Page nextTarget() override { return Page::Form3; }

private:
    CheckBox *published_;
    DateBoxes date_;
    TextBox *nation_;
    QWidget *publication_;
};

} // namespace tavro
