#pragma once

#include "continuation_page.h"

namespace tavro {

// The first page of Form CON: which form the continuation sheet continues.
class frmCon1 : public ContinuationPage {
    Q_OBJECT
public:
    explicit frmCon1(Wizard &wizard);

protected:
    Strip strip() const override { return {.boxes = 0}; } // the printer icon alone
    Page backTarget() override;
    Page nextTarget() override;
    void recordForPrint() override { work.con2_caller_form.clear(); }

private:
    OptionGroup *forms_;
};

} // namespace tavro
