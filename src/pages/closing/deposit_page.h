#pragma once

#include "closing_page.h"

namespace tavro {

// The deposit account the registration fee is charged to; the first closing page
// of most forms, whose Back retraces each form's road.
class frmTx11 : public ClosingPage {
    Q_OBJECT
  public:
    explicit frmTx11(Wizard &wizard);

  protected:
    Page backTarget() override;
    Page nextTarget() override { return Page::frmTx12; }
};

} // namespace tavro
