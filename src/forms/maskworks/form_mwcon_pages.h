#pragma once

#include "mask_work.h"

namespace tavro {

// The first page of Form MW/CON: the title of the Form MW application it
// continues and at least one current owner.
class frmMwCon1 : public WizardPage {
    Q_OBJECT
public:
    explicit frmMwCon1(Wizard &wizard);

protected:
    Strip strip() const override { return {.current = 1, .boxes = 5}; }
    Page backTarget() override;
    Page nextTarget() override { return Page::frmMwCon2; }
};

// Form MW/CON: which spaces of Form MW the sheet continues.
class frmMwCon2 : public WizardPage {
    Q_OBJECT
public:
    explicit frmMwCon2(Wizard &wizard);

protected:
    Strip strip() const override { return {.current = 2, .boxes = 5}; }
    Page backTarget() override { return Page::frmMwCon1; }
    Page nextTarget() override { return Page::frmMwCon3; }
    void recordForPrint() override;

private:
    CheckBox *deposit_, *contribution_;
    bool loadedDeposit_ = false, loadedContribution_ = false;
};

// The continued nature of deposit and nature of contribution: the third page of
// Form MW/CON, and on Form MW a side trip that returns to the page it came from.
class frmMwCon3 : public WizardPage {
    Q_OBJECT
public:
    explicit frmMwCon3(Wizard &wizard);

protected:
    QString caption() const override { return "Form MW/CON - Tavrolune Copyright"; }
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override;
    void loaded() override;

private:
    bool sideTrip() const;
    // The page a Form MW side trip returns to: the one whose mark opened it.
    Page tripOrigin() const { return depositTrip_ ? Page::frmTitleMw : Page::frmMwOwner2; }
    void storeTexts();
    TextArea *deposit_, *contribution_;
    QLabel *depositLabel_, *contributionLabel_;
    bool depositTrip_ = false;
};

} // namespace tavro
