#pragma once

#include "pages/skeleton/wizard.h"

namespace tavro {

// Makes the window of a name; null for a window that is not available yet.
Window *makeWindow(Wizard &wizard, Page page);

} // namespace tavro
