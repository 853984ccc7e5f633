/*
 * Scales a window's frame and the allowed area from the program's pixels to the screen's, then
 * compares them edge by edge and joins the overruns into one text.
 */
#include "on_screen.h"

#include <QScreen>
#include <QtMath>

namespace tavro::monkey {

std::string offArea(const QWidget *window, const QRect &area)
{
    const double scale = window->devicePixelRatioF();
    const QPoint origin = window->screen() ? window->screen()->geometry().topLeft() : QPoint();
    // Only the distance from the screen's origin is scaled: with origin x 1920 and scale 1.5, x
    // 2020 becomes 1920 + 150 = 2070.
    auto corner = [&](QPoint at) {
        return origin +
               QPoint(qRound((at.x() - origin.x()) * scale), qRound((at.y() - origin.y()) * scale));
    };
    auto length = [&](int pixels) { return qRound(pixels * scale); };
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    // Borders and content are rounded separately and then added, which can differ from rounding
    // the whole: at scale 1.25, borders of 1 and a content width of 101 give 1 + 126 + 1 = 128,
    // while 103 at once gives 129.
    const QRect frame(corner(outer.topLeft()),
                      QSize(length(inner.left() - outer.left()) + length(inner.width()) +
                                length(outer.right() - inner.right()),
                            length(inner.top() - outer.top()) + length(inner.height()) +
                                length(outer.bottom() - inner.bottom())));
    const QRect screen(corner(area.topLeft()), QSize(length(area.width()), length(area.height())));
    std::string off;
    auto edge = [&](const char *name, int by) {
        if (by > 0)
            off += std::string(off.empty() ? "" : ", ") + name + " edge " + std::to_string(by) +
                   " past the area";
    };
    edge("left", screen.x() - frame.x());
    edge("top", screen.y() - frame.y());
    // Without this condition a window wider than the area would be reported even when it starts at
    // the left edge.
    if (frame.width() <= screen.width())
        edge("right", frame.x() + frame.width() - (screen.x() + screen.width()));
    if (frame.height() <= screen.height())
        edge("bottom", frame.y() + frame.height() - (screen.y() + screen.height()));
    return off;
}

} // namespace tavro::monkey
