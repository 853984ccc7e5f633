#pragma once

#include "closing_page.h"

namespace tavro {

// The person the Copyright Office should consult about the application; Next
// leads on to the certification page of the form being filled in.
class frmTx12 : public ClosingPage {
    Q_OBJECT
  public:
    explicit frmTx12(Wizard &wizard);

  protected:
    Page backTarget() override { return Page::frmTx11; }
    Page nextTarget() override;

  private:
    std::string faxAreaCode_;
};

} // namespace tavro
