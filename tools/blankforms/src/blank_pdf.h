#pragma once
// Lays out a form description on letter-size pages and writes it as a fillable PDF.

#include <string>
#include <vector>

#include "description.h"

namespace blankforms {

// False, with the problems, when a label does not fit or the file cannot be written.
bool writeBlankForm(const Description &form, const std::string &pdfPath,
                    std::vector<std::string> &problems);

} // namespace blankforms
