#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// Space A of Form CA: the basic registration that is corrected or amplified.
class frmCa1 : public WizardPage {
    Q_OBJECT
public:
    explicit frmCa1(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "A", .current = 1, .boxes = 9}; }
    Page backTarget() override;
    Page nextTarget() override { return Page::frmCa2; }

private:
    void continueTitle();
};

} // namespace tavro
