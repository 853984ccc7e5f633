#pragma once

#include "core/forms.h"
#include "pages/skeleton/list_step_page.h"

namespace tavro {

// One author of the work, once per author: space 2 of the basic forms and part B of
// Form CON. The page steps through the author list in one window.
class frmAuthorInfo : public ListStepPage {
    Q_OBJECT
public:
    explicit frmAuthorInfo(Wizard &wizard);

protected:
    Strip strip() const override;
    Page beforeList() override;
    Page afterList() override
    {
        return work.work_type == WorkType::CON ? Page::frmTx14 : Page::frmTx9;
    }
    Page backTarget() override;

private:
    bool groupAttached() const;
    TextBox *name_, *employer_, *birth_, *death_, *nationality_, *domicile_, *pseudonym_;
    OptionGroup *hire_;
    CheckBox *anonymous_, *pseudo_;
};

} // namespace tavro
