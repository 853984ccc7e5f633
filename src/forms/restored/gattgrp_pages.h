#pragma once

#include "gatt_description.h"
#include "gatt_route.h"
#include "pages/skeleton/list_step_page.h"

namespace tavro {

// One title of a Form GATT/GRP group per visit (also the titles space of Form
// GATT/CON). Next and Back step through the title list on this page.
class GattGrpTitlePage : public ListStepPage {
    Q_OBJECT
public:
    explicit GattGrpTitlePage(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override;
    Page beforeList() override { return Page::frmGattGrpNum; }
    Page afterList() override;
};

// What kinds of works a Form GATT/GRP group holds, and their first publication.
class GattGrpDescriptionPage : public DescriptionPage {
    Q_OBJECT
public:
    explicit GattGrpDescriptionPage(Wizard &wizard);

protected:
    Strip strip() const override { return gatt::formStrip("3", 2); }
    Page backTarget() override;
    Page nextTarget() override { return Page::frmGattAuthors; }

private:
    CheckBox *published_ = nullptr;
    TextBox *year_ = nullptr, *nation_ = nullptr;
};

} // namespace tavro
