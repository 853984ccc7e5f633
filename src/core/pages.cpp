/*
 * Converts a Page to its text and back by expanding pages.def into a table whose index equals the
 * enumerator's value.
 */
#include "pages.h"

#include <iterator>

namespace tavro {

namespace {
const char *const names[] = {
#define PAGE(name) #name,
#include "pages.def"
#undef PAGE
};
} // namespace

const char *pageName(Page page) { return names[static_cast<int>(page)]; }

std::optional<Page> pageNamed(const std::string &name)
{
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (name == names[i])
            return static_cast<Page>(i);
    return std::nullopt;
}

} // namespace tavro
