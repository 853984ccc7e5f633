#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// Space 6 of Forms TX, PA, SR, VA and SE: the preexisting material of a derivative
// work or compilation and the material added; PA, VA and SE also ask which it is.
class frmTx4 : public WizardPage {
    Q_OBJECT
public:
    explicit frmTx4(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override { return Page::Form3; }
    Page nextTarget() override;
    void recordForPrint() override;

private:
    bool asksKind() const;
    bool groupAttached() const;
    OptionGroup *kind_;
    TextArea *preexisting_;
};

} // namespace tavro
