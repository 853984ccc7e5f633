#pragma once

#include "closing_page.h"

namespace tavro {

// Where the Copyright Office mails the registration certificate: the last data
// page of most forms, after which come the print page, the Addendum, or the lists
// of contributions and photographs.
class frmTx14 : public ClosingPage {
    Q_OBJECT
  public:
    explicit frmTx14(Wizard &wizard);

  protected:
    Page backTarget() override;
    Page nextTarget() override;
    void recordForPrint() override { startListAfterThisPage(); }

  private:
    // Sets the list that follows this page to start at its first record; the list
    // page it names, or the print page when none follows.
    Page startListAfterThisPage();
};

} // namespace tavro
