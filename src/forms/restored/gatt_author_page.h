#pragma once

#include "gatt_route.h"
#include "pages/skeleton/list_step_page.h"

namespace tavro {

// One author of a restored work per visit: Forms GATT and GATT/GRP, and the
// authors space of Form GATT/CON. Next and Back step through the author list on
// this page and leave it after the last author or before the first.
class GattAuthorPage : public ListStepPage {
    Q_OBJECT
public:
    explicit GattAuthorPage(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override;
    Page beforeList() override;
    Page afterList() override;

private:
    TextBox *name_ = nullptr, *year_ = nullptr, *citizen_ = nullptr, *domicile_ = nullptr;
};

} // namespace tavro
