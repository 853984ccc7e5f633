/*
 * Builds the header strip for Form RE pages, hiding boxes 11 to 15 without the Addendum.
 */
#include "renewal_pages.h"

namespace tavro {

Strip formReStrip(const std::string &space, int current, bool addendumShown)
{
    Strip s{.space = space, .current = current, .boxes = 15};
    if (!addendumShown)
        s.hidden = {11, 12, 13, 14, 15};
    return s;
}

} // namespace tavro
