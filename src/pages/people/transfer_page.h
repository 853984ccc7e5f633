#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// The close of space 4: how the claimants obtained ownership of the copyright.
class frmTx10 : public WizardPage {
    Q_OBJECT
  public:
    explicit frmTx10(Wizard &wizard);

  protected:
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override { return Page::frmTx11; }
};

} // namespace tavro
