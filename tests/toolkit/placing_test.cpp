// A new window steps aside from the windows it would lie on, as far as the screen
// allows, and its frame stays wholly on the part of the screen windows may take, to
// the screen's last pixel, also where the screen is drawn at a scale.

#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "toolkit/placing.h"

namespace tavro {
namespace {

int apartFrom(QPoint at, const std::vector<QRect> &others)
{
    int nearest = 1 << 20;
    for (const QRect &other : others)
        nearest =
            std::min(nearest, std::max(std::abs(other.x() - at.x()), std::abs(other.y() - at.y())));
    return nearest;
}

// A screen as the window system sees it, in its own pixels, and what the toolkit
// reports of it to the program: every figure divided by the scale and rounded to the
// nearest, a corner counted from the screen's origin; a corner the program asks for
// lands on the screen pixel nearest to it times the scale.
struct Screen {
    QRect area;     // the usable area, in screen pixels
    QMargins frame; // the window system's frame around a window, in screen pixels
    double scale = 1;
    QPoint origin; // the screen's top left corner

    int reported(int pixels) const { return qRound(pixels / scale); }
    QPoint reportedCorner(QPoint at) const
    {
        return origin + QPoint(reported(at.x() - origin.x()), reported(at.y() - origin.y()));
    }
    QRect reportedArea() const
    {
        return QRect(reportedCorner(area.topLeft()),
                     QSize(reported(area.width()), reported(area.height())));
    }
    QMargins reportedFrame() const
    {
        return QMargins(reported(frame.left()), reported(frame.top()), reported(frame.right()),
                        reported(frame.bottom()));
    }
    Framing framing() const { return {reportedFrame(), scale, origin}; }

    // The screen pixels the frame takes of a window of `size` whose frame's corner the
    // program puts at `at`.
    QRect frameOnScreen(QPoint at, QSize size) const
    {
        QPoint corner = origin + QPoint(qRound((at.x() - origin.x()) * scale),
                                        qRound((at.y() - origin.y()) * scale));
        return QRect(
            corner,
            QSize(qRound(size.width() * scale), qRound(size.height() * scale)).grownBy(frame));
    }
};

// Each edge of the frame against the area's, so that a failure says which one left it.
void expectOnArea(const QRect &frame, const QRect &area, bool wide = true, bool tall = true)
{
    EXPECT_GE(frame.x(), area.x()) << "the left edge leaves the area";
    EXPECT_GE(frame.y(), area.y()) << "the top edge leaves the area";
    if (wide) {
        EXPECT_LE(frame.x() + frame.width(), area.x() + area.width())
            << "the right edge leaves the area";
    }
    if (tall) {
        EXPECT_LE(frame.y() + frame.height(), area.y() + area.height())
            << "the bottom edge leaves the area";
    }
}

TEST(Placing, ANewWindowStepsAsideAsFarAsTheScreenAllows)
{
    const int step = 30;
    const QSize profile(521, 445); // a profile window, in the program's pixels
    struct Case {
        const char *what;
        Screen screen;
        QSize size;                 // the window without its frame
        std::vector<QPoint> others; // how far from the centred corner windows of the same size lie
        int apart;                  // how far at least the new corner lies from the others
    };
    // The frames a window system draws at each scale, in screen pixels.
    const QMargins none, at125(2, 17, 2, 2), at150(1, 20, 1, 1), at175(1, 24, 1, 1),
        at250(2, 33, 2, 2);
    const QSize titled(521, 459); // a profile window with its title bar, where there is no frame
    const Case cases[] = {
        {"roomy", {QRect(0, 0, 1600, 1200), none}, titled, {{0, 0}}, step},
        {"roomy, two there", {QRect(0, 0, 1600, 1200), none}, titled, {{0, 0}, {30, 30}}, step},
        {"853x480", {QRect(0, 0, 853, 480), none}, titled, {{0, 0}}, step},
        {"853x480, two there", {QRect(0, 0, 853, 480), none}, titled, {{0, 0}, {30, 10}}, step},
        {"910x485, a panel below", {QRect(0, 0, 910, 485), none}, titled, {{0, 0}}, step},
        {"a panel above", {QRect(0, 40, 910, 470), none}, titled, {{0, 0}}, step},
        {"hardly wider than the window", {QRect(0, 0, 530, 700), none}, titled, {{0, 0}}, step},
        {"hardly larger than the window", {QRect(0, 0, 536, 469), none}, titled, {{0, 0}}, 7},
        // Screens drawn at a scale, whose pixels the toolkit's figures stand for.
        {"1280x720 at 150%", {QRect(0, 0, 1280, 720), at150, 1.5}, profile, {{0, 0}}, step},
        {"1280x720 at 150%, two there",
         {QRect(0, 0, 1280, 720), at150, 1.5},
         profile,
         {{0, 0}, {30, 10}},
         step},
        {"1366x768 at 150%, a panel below",
         {QRect(0, 0, 1366, 728), at150, 1.5},
         profile,
         {{0, 0}},
         step},
        {"1366x768 at 150%, a panel on the left",
         {QRect(37, 0, 1329, 768), at150, 1.5},
         profile,
         {{0, 0}, {-30, -30}, {30, -30}},
         step},
        {"1366x768 at 125%, a panel above",
         {QRect(0, 41, 1366, 727), at125, 1.25},
         profile,
         {{0, 0}},
         step},
        {"hardly wider at 150%, borders of two pixels",
         {QRect(0, 0, 800, 800), QMargins(2, 20, 2, 2), 1.5},
         profile,
         {{0, 0}},
         step},
        {"hardly wider at 175%, a panel on the left",
         {QRect(41, 0, 548, 800), at175, 1.75},
         QSize(301, 301),
         {{0, 0}, {30, 30}},
         step},
        {"2560x1440 at 250%, a panel above",
         {QRect(0, 41, 2560, 1399), at250, 2.5},
         QSize(505, 505),
         {{0, 0}, {30, 30}},
         step},
        {"a second screen at 150%",
         {QRect(1281, 3, 1280, 717), at150, 1.5, QPoint(1280, 0)},
         profile,
         {{0, 0}, {30, 30}, {-30, -30}},
         step},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect area = c.screen.reportedArea();
        const QSize framed = c.size.grownBy(c.screen.reportedFrame());
        const QPoint centred = area.center() - QPoint(framed.width() / 2, framed.height() / 2);
        std::vector<QRect> others;
        for (QPoint off : c.others)
            others.emplace_back(centred + off, framed);
        QPoint at = placeClear(QRect(centred, framed), others, area, step, c.screen.framing());
        EXPECT_GE(apartFrom(at, others), c.apart) << at.x() << "," << at.y();
        expectOnArea(c.screen.frameOnScreen(at, c.size), c.screen.area);
    }
}

TEST(Placing, AWindowThatLiesOnNoOtherStaysWhereItOpens)
{
    const QRect area(0, 0, 853, 480);
    const QRect wanted(166, 10, 521, 459);
    EXPECT_EQ(placeClear(wanted, {}, area, 30), wanted.topLeft());
    EXPECT_EQ(placeClear(wanted, {QRect(196, 10, 521, 459)}, area, 30), wanted.topLeft());
    // A window as large as the area has nowhere to go.
    EXPECT_EQ(placeClear(QRect(area.topLeft(), area.size()), {QRect(area)}, area, 30),
              area.topLeft());
}

// A window larger than the screen (a small screen at a large scale) opens at the area's
// top left corner; when another window already lies there, it steps down and right past
// the area's far edges rather than hide the other, and only in the ways it is larger.
TEST(Placing, AWindowLargerThanTheScreenStillLiesOnNoOther)
{
    const struct Case {
        const char *what;
        Screen screen;
        QSize size;
    } cases[] = {
        {"larger both ways", {QRect(0, 0, 400, 300)}, QSize(521, 459)},
        {"only taller", {QRect(0, 0, 400, 300)}, QSize(300, 459)},
        {"only wider", {QRect(0, 0, 400, 300)}, QSize(521, 200)},
        {"only taller, 1280x720 at 175%",
         {QRect(0, 0, 1280, 720), QMargins(1, 24, 1, 1), 1.75},
         QSize(521, 445)},
        {"only wider, at 150% with a panel above",
         {QRect(0, 41, 700, 727), QMargins(1, 20, 1, 1), 1.5},
         QSize(521, 301)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect area = c.screen.reportedArea();
        const QSize framed = c.size.grownBy(c.screen.reportedFrame());
        const QRect other(area.topLeft(), framed);
        const QPoint at = placeClear(QRect(area.topLeft() - QPoint(60, 80), framed), {other}, area,
                                     30, c.screen.framing());
        EXPECT_GE(apartFrom(at, {other}), 30) << at.x() << "," << at.y();
        // The way it fits, it stays wholly on the area.
        const QRect onScreen = c.screen.frameOnScreen(at, c.size);
        expectOnArea(onScreen, c.screen.area, onScreen.width() <= c.screen.area.width(),
                     onScreen.height() <= c.screen.area.height());
    }
}

} // namespace
} // namespace tavro
