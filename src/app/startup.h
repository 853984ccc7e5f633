#pragma once

#include <string>

#include "pages/skeleton/wizard.h"

namespace tavro {

// The program's start: the splash for two seconds, an empty temp folder, then the
// first window by the command line: the opening screen (nothing), the profile
// editor (a path that contains ".tvp"), or the first page of a work file.
void start(Wizard &wizard, const std::string &commandLine);

} // namespace tavro
