#pragma once

#include "continuation_page.h"

namespace tavro {

// Section C of the Form CON sheet, the derivative work or compilation: a page of Form CON, and
// the derivation page's side page for the text its boxes cannot hold.
class frmCon4 : public ContinuationPage {
    Q_OBJECT
public:
    explicit frmCon4(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override;
    void recordForPrint() override;

private:
    bool sidePage() const { return !work.con4_caller_form.empty(); }
};

} // namespace tavro
