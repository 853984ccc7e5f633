#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// Space 5 of Forms TX, PA, SR, VA and SE: whether the work was registered before,
// why it is registered again, and the earlier registration's number and year.
class Form3 : public WizardPage {
    Q_OBJECT
public:
    explicit Form3(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override { return Page::frmTx4; }

private:
    bool groupAttached() const;
    OptionGroup *registered_;
    OptionGroup *reason_;
    QFrame *details_;
    TextBox *number_;
    TextBox *year_;
};

} // namespace tavro
