#include "placing.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tavro {

namespace {

// The corners, across or down, at which a frame lies wholly on the area.
struct Span {
    int first, last; // `last` comes before `first` where the frame is larger than the area
};

// The span along one axis: the area starts at `start` and is `length` long, the window
// without its frame is `window` long, its frame adds `before` and `after`, all in the
// program's pixels; `origin` is where the screen starts. Each of those figures stands
// for any count of screen pixels that rounds to it, so the area is taken at the least
// it may be and the frame at the most; the window's own length and its corner turn
// into screen pixels as the toolkit turns them, rounded to the nearest.
Span cornersOnArea(int start, int length, int window, int before, int after, int origin,
                   double scale)
{
    auto least = [scale](int figure) {
        return std::max(0, int(std::ceil((figure - 0.5) * scale)));
    };
    auto most = [scale](int figure) {
        return std::max(0, int(std::ceil((figure + 0.5) * scale)) - 1);
    };
    auto onScreen = [&](int corner) { return origin + qRound((corner - origin) * scale); };
    const int areaFirst = origin + most(start - origin);
    const int areaEnd = origin + least(start - origin) + least(length);
    const int frameEnd = areaEnd - (most(before) + qRound(window * scale) + most(after));
    // The screen corner grows with the program's corner, by about `scale` a pixel:
    // start a little short of each bound and walk onto it.
    int first = origin + int(std::floor((areaFirst - origin) / scale)) - 1;
    while (onScreen(first) < areaFirst)
        ++first;
    int last = origin + int(std::ceil((frameEnd - origin) / scale)) + 1;
    while (onScreen(last) > frameEnd)
        --last;
    return {first, last};
}

} // namespace

QPoint placeClear(const QRect &wanted, const std::vector<QRect> &others, const QRect &area,
                  int step, const Framing &framing)
{
    // How near the corner at `at` comes to the nearest other window's corner.
    auto nearness = [&](QPoint at) {
        int nearest = step;
        for (const QRect &other : others)
            nearest = std::min(
                nearest, std::max(std::abs(other.x() - at.x()), std::abs(other.y() - at.y())));
        return nearest;
    };
    const QMargins &frame = framing.frame;
    const double scale = framing.scale > 0 && std::isfinite(framing.scale) ? framing.scale : 1;
    const QSize window = wanted.size().shrunkBy(frame);
    const Span across = cornersOnArea(area.x(), area.width(), window.width(), frame.left(),
                                      frame.right(), framing.origin.x(), scale);
    const Span down = cornersOnArea(area.y(), area.height(), window.height(), frame.top(),
                                    frame.bottom(), framing.origin.y(), scale);
    // The corners that keep the whole frame on the area (its top left one when the frame
    // is larger than the area).
    const int leftmost = across.first, topmost = down.first;
    const int rightmost = std::max(leftmost, across.last);
    const int lowest = std::max(topmost, down.last);
    auto within = [&](QPoint at) {
        return QPoint(std::clamp(at.x(), leftmost, rightmost), std::clamp(at.y(), topmost, lowest));
    };
    const QPoint start = within(wanted.topLeft());
    QPoint best = start;
    int bestNearness = nearness(best);
    if (bestNearness >= step)
        return start;
    // A frame larger than the area is partly off it wherever it goes; rather than lie
    // exactly on another window there, it may step further down or right, past the
    // area's far edge, which keeps its caption on the screen.
    constexpr int kMostSteps = 20;
    const int farthestRight = across.last < across.first ? leftmost + kMostSteps * step : rightmost;
    const int farthestDown = down.last < down.first ? topmost + kMostSteps * step : lowest;
    auto steppedTo = [&](QPoint at) {
        return QPoint(std::clamp(at.x(), leftmost, farthestRight),
                      std::clamp(at.y(), topmost, farthestDown));
    };
    const QPoint ways[] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int k = 1; k <= kMostSteps; ++k) {
        for (QPoint way : ways) {
            QPoint at = steppedTo(start + k * step * way);
            int n = nearness(at);
            if (n >= step)
                return at;
            if (n > bestNearness) {
                best = at;
                bestNearness = n;
            }
        }
    }
    return best;
}

} // namespace tavro
