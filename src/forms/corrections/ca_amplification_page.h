#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// Space C of Form CA: information added to the basic registration.
class frmCa3 : public WizardPage {
    Q_OBJECT
public:
    explicit frmCa3(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "C", .current = 3, .boxes = 9}; }
    Page backTarget() override { return Page::frmCa2; }
    Page nextTarget() override { return Page::frmCa4; }
};

} // namespace tavro
