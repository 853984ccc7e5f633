#pragma once

#include "mask_work.h"
#include "pages/skeleton/list_step_page.h"

namespace tavro {

// How many owners the mask work has; starts the owner pages at the first owner.
// Serves Form MW and Form MW/CON.
class frmMwOwnerNum : public CountedPage {
    Q_OBJECT
public:
    explicit frmMwOwnerNum(Wizard &wizard);

protected:
    Strip strip() const override { return maskwork::ownerStrip(work, "3"); }
    Page backTarget() override;
    Page nextTarget() override;
    void recordForPrint() override;
};

// One of the two pages of every owner. Opening the page steps the owner list (the
// first page moves on to the next owner unless it is re-entered by Back; the
// second never moves) and loads the owner; leaving it stores the owner.
class OwnerPage : public WizardPage {
    Q_OBJECT
public:
    OwnerPage(Wizard &wizard, Page page, Options options, bool advances);

protected:
    int owner() const { return work.cur_mw_owner_num; }
    // Ends the page's declarations: the owner is stored after every box.
    void storesOwner();
};

// The owner's organization, name and postal address.
class frmMwOwnerInfo : public OwnerPage {
    Q_OBJECT
public:
    explicit frmMwOwnerInfo(Wizard &wizard);

protected:
    Strip strip() const override { return maskwork::ownerStrip(work, "3"); }
    Page backTarget() override;
    Page nextTarget() override { return Page::frmMwOwnerInfo2; }
};

// Whether the owner created the mask work, the owner's citizenship or domicile,
// and how an owner who is not the creator came by the rights.
class frmMwOwnerInfo2 : public OwnerPage {
    Q_OBJECT
public:
    explicit frmMwOwnerInfo2(Wizard &wizard);

protected:
    Strip strip() const override { return maskwork::ownerStrip(work, "4"); }
    Page backTarget() override;
    Page nextTarget() override;

private:
    void creatorChosen(int index);
    void derivationChosen(int index);
    TextBox *citizen_, *domicile_;
    OptionGroup *creator_, *derivation_;
    QLabel *derivationLabel_;
};

} // namespace tavro
