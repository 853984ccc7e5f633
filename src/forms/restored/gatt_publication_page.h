#pragma once

#include "gatt_route.h"

namespace tavro {

// Space 3 of Form GATT: whether and where the work was published; and the number
// of authors, which the author page then steps through.
class GattPublicationPage : public WizardPage {
    Q_OBJECT
public:
    explicit GattPublicationPage(Wizard &wizard);

protected:
    Strip strip() const override { return gatt::formStrip("3", 2); }
    Page backTarget() override { return Page::frmTitleGatt; }
    Page nextTarget() override;
    void recordForPrint() override;
    void loaded() override;

private:
    CheckBox *published_ = nullptr;
    TextBox *year_ = nullptr, *nation_ = nullptr, *count_ = nullptr;
    std::int16_t loadedCount_ = 0;
    std::int16_t keptYear_ = 0;
    std::string keptNation_;
};

} // namespace tavro
