#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// Space 2 of a Form VA group of published photographs: the one author of every
// photograph in the group, kept in the record's first fixed author block.
class frmGVaAuthorInfo : public WizardPage {
    Q_OBJECT
public:
    explicit frmGVaAuthorInfo(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "2", .current = 2, .boxes = 11}; }
    Page backTarget() override { return Page::frmTitleGVa; }
    Page nextTarget() override { return Page::frmGVaPublication; }

private:
    bool anonymous_ = false, pseudonymous_ = false;
    OptionGroup *forHire_;
    CheckBox *anonymous_box_, *pseudo_box_;
    TextBox *name_, *birth_, *died_, *employer_, *pseudonym_, *citizen_, *domicile_;
};

} // namespace tavro
