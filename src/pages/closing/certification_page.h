#pragma once

#include "closing_page.h"

namespace tavro {

class OptionGroup;

// Space 8 of the basic forms: in which capacity the signer certifies, for whom an
// agent acts, the typed name of the signer and the date of signing.
class frmTx13 : public ClosingPage {
    Q_OBJECT
  public:
    explicit frmTx13(Wizard &wizard);

  protected:
    Page backTarget() override { return Page::frmTx12; }
    Page nextTarget() override { return Page::frmTx14; }

  private:
    OptionGroup *cert_ = nullptr;
    std::string principal_;
};

// The certification of the forms that ask only for the signer's name.
class frmCertification1 : public ClosingPage {
    Q_OBJECT
  public:
    explicit frmCertification1(Wizard &wizard);

  protected:
    Page backTarget() override { return Page::frmTx12; }
    Page nextTarget() override { return Page::frmTx14; }
};

} // namespace tavro
