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

// The largest difference of one colour channel between a pixel of either picture and
// the pixel nearest to it in colour within `reach` pixels of the same place in the
// other (the pictures are of one size). A stroke moved by up to `reach` pixels costs
// little; a stroke lost, or thinned to less than it should be, shows.
inline int largestDifferenceWithin(const QImage &a, const QImage &b, int reach)
{
    const QImage pictures[] = {a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32)};
    auto channels = [](QRgb p, QRgb q) {
        return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                         std::abs(qBlue(p) - qBlue(q))});
    };
    int largest = 0;
    for (int from = 0; from < 2; ++from) {
        const QImage &one = pictures[from], &other = pictures[1 - from];
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                int nearest = 255;
                for (int v = std::max(0, y - reach); v <= std::min(other.height() - 1, y + reach); ++v)
                    for (int u = std::max(0, x - reach); u <= std::min(other.width() - 1, x + reach); ++u)
                        nearest = std::min(nearest, channels(one.pixel(x, y), other.pixel(u, v)));
                largest = std::max(largest, nearest);
            }
    }
    return largest;
}

} // namespace tavro::test
