#pragma once

#include "gatt_route.h"

namespace tavro {

// The two count pages of the restored-work forms: how many authors (Form GATT/GRP
// and the authors space of Form GATT/CON) and how many titles (the first page of
// Form GATT/GRP and the titles space of Form GATT/CON). Next starts the list page
// at its first record.
class GattCountPage : public WizardPage {
    Q_OBJECT
public:
    struct Kind;
    GattCountPage(Wizard &wizard, Page page);

protected:
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override;
    void recordForPrint() override;

private:
    const Kind &kind_;
    std::int16_t opened_ = 0; // the count as it stood when the page opened
};

} // namespace tavro
