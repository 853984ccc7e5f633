#pragma once

#include "gatt_route.h"

namespace tavro {

// Space 4 of Form GATT (and GATT/GRP): the owners of the U.S. copyright, their
// addresses and how ownership was transferred, with a side trip to continue them.
class GattOwnersPage : public WizardPage {
    Q_OBJECT
public:
    explicit GattOwnersPage(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override { return Page::frmGatt3; }
};

// Form GATT's limitation of copyright and previous registration.
class GattLimitationPage : public WizardPage {
    Q_OBJECT
public:
    explicit GattLimitationPage(Wizard &wizard);

protected:
    Strip strip() const override { return gatt::formStrip("5", 5); }
    Page backTarget() override { return Page::frmGatt2; }
    Page nextTarget() override { return Page::frmTx11; }

private:
    void continueLimitation();
    OptionGroup *previous_ = nullptr;
    TextBox *title_ = nullptr, *number_ = nullptr, *year_ = nullptr;
    struct {
        std::string gatt_prev_reg_title, prev_reg_number;
        std::int16_t prev_reg_year = 0;
    } kept_;
};

// The certification of Forms GATT and GATT/GRP.
class GattCertificationPage : public WizardPage {
    Q_OBJECT
public:
    explicit GattCertificationPage(Wizard &wizard);

protected:
    Strip strip() const override { return gatt::formStrip("8", 8); }
    Page backTarget() override { return Page::frmTx12; }
    Page nextTarget() override { return Page::frmTx14; }

private:
    OptionGroup *as_ = nullptr;
    TextBox *agent_ = nullptr, *name_ = nullptr, *date_ = nullptr;
    std::string keptPrincipal_; // the stored principal, kept unless the agent option is chosen
};

} // namespace tavro
