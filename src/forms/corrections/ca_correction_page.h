#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// Space B of Form CA: the correction of an error in the basic registration.
class frmCa2 : public WizardPage {
    Q_OBJECT
public:
    explicit frmCa2(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "B", .current = 2, .boxes = 9}; }
    Page backTarget() override { return Page::frmCa1; }
    Page nextTarget() override { return Page::frmCa3; }
};

} // namespace tavro
