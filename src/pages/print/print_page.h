#pragma once

#include <array>

#include "output/plan.h"
#include "pages/skeleton/wizard_page.h"

namespace tavro {

// The last page of every form: the sheets the application needs, one print
// button each. A button writes its sheet and hands it to the desktop to fill and
// show; the user prints and signs from there.
class frmPrint : public WizardPage {
    Q_OBJECT
public:
    explicit frmPrint(Wizard &wizard);

protected:
    QString caption() const override { return "Tavrolune Copyright Print - Tavrolune Copyright"; }
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override { return Page::frmPrint; }
    void loaded() override;

private:
    void setCurrentRecords();
    void remind();
    void printSlot(int k);
    void finish();

    output::Plan plan_;
    std::array<int, 3> kinds_{0, 0, 0};
    std::vector<ImageButton *> icons_, names_;
};

} // namespace tavro
