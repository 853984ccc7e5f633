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

// One of the two pages of every owner, which step through the owner list together.
class OwnerPage : public ListStepPage {
    Q_OBJECT
public:
    OwnerPage(Wizard &wizard, Page page, Options options);

protected:
    Page beforeList() override { return Page::frmMwOwnerNum; }
    Page afterList() override;
};

// The owner's organization, name and postal address.
class frmMwOwnerInfo : public OwnerPage {
    Q_OBJECT
public:
    explicit frmMwOwnerInfo(Wizard &wizard);

protected:
    Strip strip() const override { return maskwork::ownerStrip(work, "3"); }
    Page backTarget() override;
};

// Whether the owner created the mask work, the owner's citizenship or domicile,
// and how an owner who is not the creator came by the rights.
class frmMwOwnerInfo2 : public OwnerPage {
    Q_OBJECT
public:
    explicit frmMwOwnerInfo2(Wizard &wizard);

protected:
    Strip strip() const override { return maskwork::ownerStrip(work, "4"); }

private:
    TextBox *citizen_, *domicile_;
    OptionGroup *creator_, *derivation_;
};

} // namespace tavro
