#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// Space D of Form CA: the continuation of space B or C.
class frmCa4 : public WizardPage {
    Q_OBJECT
public:
    explicit frmCa4(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "D", .current = 4, .boxes = 9}; }
    Page backTarget() override { return Page::frmCa3; }
    Page nextTarget() override { return Page::frmTx11; }
};

} // namespace tavro
