#pragma once
// Printing a sheet: the blank form is copied into the temp folder under a new
// name, the FDF file naming that copy is written beside it, and the desktop fills
// the copy and opens it. A failure at any step is reported and nothing is opened.

#include "core/program.h"
#include "sheet.h"

namespace tavro::output {

// True when the filled sheet was handed to the desktop. `fdfPath` receives the
// FDF file's path when it was written.
bool issueSheet(Program &program, const Sheet &sheet, std::string *fdfPath = nullptr);

} // namespace tavro::output
