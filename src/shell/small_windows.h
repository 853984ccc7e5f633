#pragma once

#include "pages/skeleton/wizard.h"

namespace tavro {

// The splash shown while the program starts.
class frmSplash : public Window {
    Q_OBJECT
public:
    explicit frmSplash(Wizard &wizard);
    void closeRequested() override {}
};

// About Tavrolune Copyright.
class frmAbout : public Window {
    Q_OBJECT
public:
    explicit frmAbout(Wizard &wizard);
    bool isModalWindow() const override { return true; }
};

} // namespace tavro
