#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// Space F of Form CA: in what capacity the signer certifies, the signer's name and
// the date of signing.
class frmCaCertification : public WizardPage {
    Q_OBJECT
public:
    explicit frmCaCertification(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "F", .current = 7, .boxes = 9}; }
    Page backTarget() override { return Page::frmTx12; }
    Page nextTarget() override { return Page::frmTx14; }

private:
    OptionGroup *capacity_;
    std::string agentShown_;
    TextBox *agent_;
    TextBox *signer_ = nullptr;
};

} // namespace tavro
