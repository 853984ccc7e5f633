#pragma once

#include "gatt_route.h"

namespace tavro {

// The first page of Form GATT/CON: the title on the basic application.
class GattConTitlePage : public WizardPage {
    Q_OBJECT
public:
    explicit GattConTitlePage(Wizard &wizard);

protected:
    QString caption() const override { return "Form GATT/CON - Tavrolune Copyright"; }
    Strip strip() const override { return gatt::conStrip(work, "A", 1); }
    Page backTarget() override;
    Page nextTarget() override { return Page::frmGattCon2; }
};

// The spaces of the basic application that Form GATT/CON continues.
class GattConSpacesPage : public WizardPage {
    Q_OBJECT
public:
    explicit GattConSpacesPage(Wizard &wizard);

protected:
    QString caption() const override { return "Form GATT/CON - Tavrolune Copyright"; }
    Strip strip() const override { return gatt::conStrip(work, "", 2); }
    Page backTarget() override { return Page::frmGattCon; }
    Page nextTarget() override { return gatt::nextFromSpaces(work); }
    void recordForPrint() override;
    void loaded() override;

private:
    std::vector<CheckBox *> spaces_;
    bool opened_[4] = {};
};

// The continued owners and the continued limitation: spaces of Form GATT/CON, and
// side trips of Forms GATT and GATT/GRP that return to the page they came from.
class GattContinuedPage : public WizardPage {
    Q_OBJECT
public:
    GattContinuedPage(Wizard &wizard, Page page);

protected:
    QString caption() const override { return "Form GATT/CON - Tavrolune Copyright"; }
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override;
    void loaded() override;

private:
    gatt::Space space() const;
    TextArea *names_ = nullptr, *addresses_ = nullptr;
};

} // namespace tavro
