#pragma once

#include "pages/skeleton/wizard.h"

namespace tavro {

// Makes the window of a name; null for a name that is no window of its own.
Window *makeWindow(Wizard &wizard, Page page);

} // namespace tavro
