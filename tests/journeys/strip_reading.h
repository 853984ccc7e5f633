#pragma once
// Reads a page's header strip as a line: the boxes shown, the highlighted one in
// brackets, then the space mark ("1 2 [3]4 sp9.gif"; "-" for no mark).

#include <QLabel>
#include <string>

#include "pages/skeleton/wizard.h"
#include "toolkit/controls.h"

namespace tavro::test {

inline std::string stripOf(Window *page)
{
    std::string s;
    for (int n = 1; n <= 15; ++n) {
        auto *box = dynamic_cast<Picture *>(page->findChild<QLabel *>(QString("nav%1").arg(n)));
        if (box && box->isVisible())
            s += box->pictureName().find("hl") != std::string::npos ? "[" + std::to_string(n) + "]"
                                                                    : std::to_string(n) + " ";
    }
    auto *space = dynamic_cast<Picture *>(page->findChild<QLabel *>("space"));
    auto *words = page->findChild<QLabel *>("Image22");
    bool marked = space && space->isVisible() && words && words->isVisible();
    return s + (marked ? space->pictureName() : "-");
}

} // namespace tavro::test
