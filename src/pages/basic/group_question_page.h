#pragma once

#include "pages/skeleton/cascade.h"
#include "pages/skeleton/wizard_page.h"

namespace tavro {

// The first page of Forms TX, PA and VA: is this a single registration for a group
// of contributions to periodicals (Form GR/CP attached)? Four Yes/No questions, one
// after another, then the number of contributions and the year of the last.
class frmGrCpQ : public WizardPage {
    Q_OBJECT
public:
    explicit frmGrCpQ(Wizard &wizard);

protected:
    Strip strip() const override { return {.boxes = 0}; }
    Page backTarget() override;
    Page nextTarget() override;
    void recordForPrint() override;

private:
    bool allYes() const { return cascade_->allYes(); }
    void showNumbers(bool shown);
    YesNoCascade *cascade_;
    std::vector<QWidget *> numbers_;
    TextBox *count_;
    TextBox *year_;
    bool attachedAtOpening_;
    std::int16_t countAtOpening_;
};

} // namespace tavro
