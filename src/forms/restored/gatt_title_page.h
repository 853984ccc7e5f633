#pragma once

#include "gatt_description.h"
#include "gatt_route.h"

namespace tavro {

// Space 1 of Form GATT: the title of the restored work, its English translation and
// the description of the work. The first page of Form GATT.
class GattTitlePage : public DescriptionPage {
    Q_OBJECT
public:
    explicit GattTitlePage(Wizard &wizard);

protected:
    Strip strip() const override { return gatt::formStrip("1", 1); }
    Page backTarget() override;
    Page nextTarget() override { return Page::frmGatt1; }
};

} // namespace tavro
