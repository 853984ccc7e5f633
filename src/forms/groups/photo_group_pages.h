#pragma once

#include "pages/skeleton/list_step_page.h"

namespace tavro {

// Form GR/PPh/CON, space A: the author and the copyright claimant of the group.
class frmGrPph1 : public WizardPage {
    Q_OBJECT
public:
    explicit frmGrPph1(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "A", .current = 1, .boxes = 4}; }
    Page backTarget() override { return entryOrOpeningScreen(work.grpph_entry_page); }
    Page nextTarget() override { return Page::frmGroupPhoto; }
};

// Form GR/PPh/CON: how many photographs the group holds.
class frmGroupPhoto : public CountedPage {
    Q_OBJECT
public:
    explicit frmGroupPhoto(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "B", .current = 2, .boxes = 4}; }
    Page backTarget() override { return Page::frmGrPph1; }
    Page nextTarget() override;
};

// One photograph of a group per visit: its title, date and nation of first
// publication and a description. Serves Form GR/PPh/CON and the group of published
// photographs of Form VA.
class frmGrPphInfo : public ListStepPage {
    Q_OBJECT
public:
    explicit frmGrPphInfo(Wizard &wizard);

protected:
    Strip strip() const override;
    Page beforeList() override;
    Page afterList() override;
};

} // namespace tavro
