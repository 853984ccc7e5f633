#pragma once

#include "pages/skeleton/wizard.h"
#include "toolkit/controls.h"

namespace tavro {

// "Library of Congress Information Circulars": pick a circular and view it.
class frmCirculars : public Window {
    Q_OBJECT
public:
    explicit frmCirculars(Wizard &wizard);
    void closeRequested() override { backToOpeningScreen(); }
    void view();
    void backToOpeningScreen();
    OptionGroup &circulars() { return circulars_; }

private:
    OptionGroup circulars_;
};

// The circulars that concern one form, each as a link.
class CircularsWindow : public Window {
    Q_OBJECT
public:
    CircularsWindow(Wizard &wizard, Page page);
};

} // namespace tavro
