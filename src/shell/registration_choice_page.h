#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// "Begin Copyright Registration": the user knows the form, or is led to it by the
// interview.
class frmWorkType : public WizardPage {
    Q_OBJECT
public:
    explicit frmWorkType(Wizard &wizard);

protected:
    QString caption() const override { return "Begin Copyright Registration - Tavrolune Copyright"; }
    Page backTarget() override { return Page::frmTavroluneOpen; }
    Page nextTarget() override { return Page::frmChooseForm; }
    void loaded() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showInstruction(const QString &text);
    ImageButton *know_;
    ImageButton *dontKnow_;
};

} // namespace tavro
