#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// "Choose Copyright Form": one option for each of the nineteen forms.
class frmChooseForm : public WizardPage {
    Q_OBJECT
public:
    explicit frmChooseForm(Wizard &wizard);
    OptionGroup &forms() { return forms_; }

protected:
    QString caption() const override { return "Choose Copyright Form - Tavrolune Copyright"; }
    Page backTarget() override { return Page::frmWorkType; }
    Page nextTarget() override;
    void loaded() override;

private:
    OptionGroup forms_;
};

} // namespace tavro
