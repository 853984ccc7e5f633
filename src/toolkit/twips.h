#pragma once
// Window designs are given in twips, fifteen to a logical pixel.

#include <QRect>

namespace tavro {

constexpr int px(int twips) { return (twips + 7) / 15; }
inline QRect twips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace tavro
