#pragma once

#include "mask_work.h"

namespace tavro {

// The first page of Form MW: the title of the mask work and the nature of the
// deposit, with a side trip to continue the deposit on Form MW/CON.
class frmTitleMw : public WizardPage {
    Q_OBJECT
public:
    explicit frmTitleMw(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "1", .current = 1, .boxes = 9}; }
    Page backTarget() override;
    Page nextTarget() override { return Page::frmMwOwnerNum; }
};

// Form MW: whether the mask work has been commercially exploited, and when, where
// and with what citizenship or domicile of the owner it first was.
class frmMwOwner1 : public WizardPage {
    Q_OBJECT
public:
    explicit frmMwOwner1(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "6", .current = 3, .boxes = 9}; }
    Page backTarget() override;
    Page nextTarget() override { return Page::frmMwOwner2; }

private:
    bool exploited() const { return exploit_->selected() == 0; }
    OptionGroup *exploit_;
    DateBoxes date_;
    TextBox *nation_, *citizen_, *domicile_;
    QWidget *exploitation_;
};

// Form MW: the nature of the contribution on which the claim rests, with a side
// trip to continue it on Form MW/CON.
class frmMwOwner2 : public WizardPage {
    Q_OBJECT
public:
    explicit frmMwOwner2(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "8", .current = 4, .boxes = 9}; }
    Page backTarget() override { return Page::frmMwOwner1; }
    Page nextTarget() override { return Page::frmTx11; }
};

} // namespace tavro
