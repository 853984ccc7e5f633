#pragma once
// Comparing the pictures the artwork maker draws, pixel by pixel.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cstdlib>

namespace tavro::test {

// The largest difference of one colour channel between `area` of `a` and the area
// of the same size at `inB` in `b`.
inline int largestDifference(const QImage &a, const QRect &area, const QImage &b, QPoint inB)
{
    const QPoint shift = inB - area.topLeft();
    int largest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x + shift.x(), y + shift.y());
            largest = std::max({largest, std::abs(p.red() - q.red()),
                                std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    return largest;
}

inline int largestDifference(const QImage &a, const QImage &b, const QRect &area)
{
    return largestDifference(a, area, b, area.topLeft());
}

} // namespace tavro::test
