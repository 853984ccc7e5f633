#pragma once

#include <span>

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// A box of an address page (correspondence, certificate address): its name, limit,
// field, help and the profile text it takes.
struct AddressBox {
    const char *name;
    int limit;
    std::string WorkRecord::*field; // null: a text the page binds itself
    const char *heading, *example;
    ProfileText fromProfile;
};

// The options of an address page: Profiles > Load fills every box from the profile.
WizardPage::Options addressOptions(std::span<const AddressBox> boxes);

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
    // Declares the address boxes in order, each with the page's instruction; a box
    // without a field is bound to `unbound`.
    std::vector<TextBox *> addressBoxes(std::span<const AddressBox> boxes, const QString &instruction,
                                        std::string *unbound = nullptr);
    // A bold caption that stands beside its box on the same line.
    QLabel *beside(const char *name, const QString &caption, TextBox *box)
    {
        return label(name, caption, box).bold().get();
    }
};

} // namespace tavro
