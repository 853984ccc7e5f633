/*
 * Judges a text blank by trimming it and testing what is left.
 */
#include "continuation_page.h"

#include "core/forms.h"

namespace tavro {

bool isBlankText(const std::string &text) { return trimBlanks(text).empty(); }

} // namespace tavro
