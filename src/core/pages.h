#pragma once
// Every window of the program is named by a Page. The name is also what the work
// file stores where a page must remember where Back returns.

#include <optional>
#include <string>

namespace tavro {

enum class Page {
#define PAGE(name) name,
#include "pages.def"
#undef PAGE
};

const char *pageName(Page page);
// The page of a stored name; nothing for an empty or unknown name.
std::optional<Page> pageNamed(const std::string &name);

} // namespace tavro
