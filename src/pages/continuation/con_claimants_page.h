#pragma once

#include "continuation_page.h"

namespace tavro {

struct WorkRecord;

// Section A of the Form CON sheet, the claimants: in Form CON one claimant of the continued form
// and any further ones; in the basic forms the fourth and later claimants.
class frmCon3 : public ContinuationPage {
    Q_OBJECT
public:
    explicit frmCon3(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override;
    void recordForPrint() override;
    void loaded() override;

private:
    std::string referenceShown_;
    std::string referenceBefore_;
    TextArea *reference_;
    TextArea *further_;
};

// Claimant 1's name and address on one line, as a basic form's continuation sheet
// refers to its claimant.
std::string claimantReference(const WorkRecord &work);

} // namespace tavro
