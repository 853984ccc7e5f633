#include "placing.h"

#include <algorithm>
#include <cstdlib>

namespace tavro {

QPoint placeClear(const QRect &wanted, const std::vector<QRect> &others, const QRect &area, int step)
{
    // How near the corner at `at` comes to the nearest other window's corner.
    auto nearness = [&](QPoint at) {
        int nearest = step;
        for (const QRect &other : others)
            nearest = std::min(nearest, std::max(std::abs(other.x() - at.x()), std::abs(other.y() - at.y())));
        return nearest;
    };
    // The corners that keep the whole frame on the area (its top left one when the frame
    // is larger than the area).
    const int rightmost = std::max(area.left(), area.right() + 1 - wanted.width());
    const int lowest = std::max(area.top(), area.bottom() + 1 - wanted.height());
    auto within = [&](QPoint at) {
        return QPoint(std::clamp(at.x(), area.left(), rightmost), std::clamp(at.y(), area.top(), lowest));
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
    const int farthestRight = wanted.width() > area.width() ? area.left() + kMostSteps * step : rightmost;
    const int farthestDown = wanted.height() > area.height() ? area.top() + kMostSteps * step : lowest;
    auto steppedTo = [&](QPoint at) {
        return QPoint(std::clamp(at.x(), area.left(), farthestRight), std::clamp(at.y(), area.top(), farthestDown));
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
