// A new window steps aside from the windows it would lie on, as far as the screen
// allows, and stays wholly on the part of the screen windows may take.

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
        nearest = std::min(nearest, std::max(std::abs(other.x() - at.x()), std::abs(other.y() - at.y())));
    return nearest;
}

TEST(Placing, ANewWindowStepsAsideAsFarAsTheScreenAllows)
{
    const int step = 30;
    const QSize size(521, 459); // a profile window with its title bar
    auto centredIn = [&](QRect area) { return QRect(area.center() - QPoint(260, 229), size); };
    struct Case {
        const char *what;
        QRect area;
        std::vector<QPoint> others; // corners of windows of the same size
        int apart;                  // how far at least the new corner lies from the others
    };
    const QRect roomy(0, 0, 1600, 1200), short720(0, 0, 853, 480), panelled(0, 0, 910, 485);
    const QRect panelAbove(0, 40, 910, 470), narrow(0, 0, 530, 700), tight(0, 0, 536, 469);
    const Case cases[] = {
        {"roomy", roomy, {centredIn(roomy).topLeft()}, step},
        {"roomy, two there", roomy, {centredIn(roomy).topLeft(), centredIn(roomy).topLeft() + QPoint(30, 30)}, step},
        {"1280x720 at 150%", short720, {centredIn(short720).topLeft()}, step},
        {"1280x720 at 150%, two there", short720,
         {centredIn(short720).topLeft(), centredIn(short720).topLeft() + QPoint(30, 10)}, step},
        {"1366x768 at 150%, a panel below", panelled, {centredIn(panelled).topLeft()}, step},
        {"a panel above", panelAbove, {centredIn(panelAbove).topLeft()}, step},
        {"hardly wider than the window", narrow, {centredIn(narrow).topLeft()}, step},
        {"hardly larger than the window", tight, {centredIn(tight).topLeft()}, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QRect> others;
        for (QPoint corner : c.others)
            others.emplace_back(corner, size);
        QPoint at = placeClear(centredIn(c.area), others, c.area, step);
        EXPECT_GE(apartFrom(at, others), c.apart) << at.x() << "," << at.y();
        EXPECT_TRUE(c.area.contains(QRect(at, size))) << at.x() << "," << at.y();
    }
}

TEST(Placing, AWindowThatLiesOnNoOtherStaysWhereItOpens)
{
    const QRect area(0, 0, 853, 480);
    const QRect wanted(166, 10, 521, 459);
    EXPECT_EQ(placeClear(wanted, {}, area, 30), wanted.topLeft());
    EXPECT_EQ(placeClear(wanted, {QRect(196, 10, 521, 459)}, area, 30), wanted.topLeft());
    // A window as large as the area has nowhere to go.
    EXPECT_EQ(placeClear(QRect(area.topLeft(), area.size()), {QRect(area)}, area, 30), area.topLeft());
}

// A window larger than the screen (a small screen at a large scale) opens at the area's
// top left corner; when another window already lies there, it steps down and right past
// the area's far edges rather than hide the other, and only in the ways it is larger.
TEST(Placing, AWindowLargerThanTheScreenStillLiesOnNoOther)
{
    const QRect area(0, 0, 400, 300);
    const struct Case {
        const char *what;
        QSize size;
    } cases[] = {
        {"larger both ways", QSize(521, 459)},
        {"only taller", QSize(300, 459)},
        {"only wider", QSize(521, 200)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect other(area.topLeft(), c.size);
        const QPoint at = placeClear(QRect(QPoint(-60, -80), c.size), {other}, area, 30);
        EXPECT_GE(apartFrom(at, {other}), 30) << at.x() << "," << at.y();
        EXPECT_GE(at.x(), area.left());
        EXPECT_GE(at.y(), area.top());
        // The way it fits, it stays wholly on the area.
        if (c.size.width() <= area.width()) {
            EXPECT_LE(at.x() + c.size.width(), area.right() + 1);
        }
        if (c.size.height() <= area.height()) {
            EXPECT_LE(at.y() + c.size.height(), area.bottom() + 1);
        }
    }
}

} // namespace
} // namespace tavro
