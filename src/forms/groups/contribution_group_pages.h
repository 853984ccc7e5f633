#pragma once

#include "pages/skeleton/list_step_page.h"

namespace tavro {

// Form GR/CP on its own: the form it accompanies, the author and the claimant of the
// contributions, and how many contributions there are.
class frmGrCp1 : public CountedPage {
    Q_OBJECT
public:
    explicit frmGrCp1(Wizard &wizard);

protected:
    Strip strip() const override { return {.current = 1, .boxes = 3}; }
    Page backTarget() override { return entryOrOpeningScreen(work.grcp_entry_page); }
    Page nextTarget() override;
};

// One contribution to a periodical per visit. Serves Form GR/CP on its own and the
// Form GR/CP attached to Form TX, PA or VA.
class frmGrCpInfo : public ListStepPage {
    Q_OBJECT
public:
    explicit frmGrCpInfo(Wizard &wizard);

protected:
    Strip strip() const override;
    Page beforeList() override;
    Page afterList() override { return Page::frmPrint; }
};

} // namespace tavro
