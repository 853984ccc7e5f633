#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// The header strip of a closing page: these pages serve many forms, whose roads
// differ in length and whose spaces are numbered differently, so the strip comes
// from the form and its flags.
Strip closingStrip(Page page, const WorkRecord &work);

// A page that closes an application (deposit account, correspondence,
// certification, certificate address): its strip follows the form being filled in.
class ClosingPage : public WizardPage {
    Q_OBJECT
  public:
    using WizardPage::WizardPage;

  protected:
    Strip strip() const override { return closingStrip(page(), work); }
    // A bold caption that stands beside its box on the same line.
    QLabel *beside(const char *name, const QString &caption, TextBox *box)
    {
        return label(name, caption, box).bold().get();
    }
};

} // namespace tavro
