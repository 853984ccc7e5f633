#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// The copyright claimants of space 4: one page design serving claimants 1, 2 and 3,
// each a member of the table in the source file. Claimants beyond the third go on
// the continuation sheet.
class ClaimantPage : public WizardPage {
    Q_OBJECT
  public:
    struct Member;
    ClaimantPage(Wizard &wizard, Page page);

  protected:
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override;

  private:
    const Member &member_;
};

} // namespace tavro
