// The wait for the window system: it handles events as they come and ends as soon as
// what it waits for holds, or when its time is up, whether or not anything comes.

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace tavro {
namespace {

TEST(HandleEventsUntil, EndsWhenDoneHoldsOrWhenTheTimeIsUp)
{
    const struct {
        int holdsAfterMs; // when an event makes `done` hold; -1: never
        int boundMs;
        bool held;
        int atLeastMs, belowMs;
    } cases[] = {
        {20, 5000, true, 20, 1000},  // ends with the event, well before the bound
        {-1, 150, false, 150, 1000}, // nothing comes: the time up ends it all the same
        {-1, 0, false, 0, 1000},     // no time at all
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.holdsAfterMs);
        bool holds = false;
        QTimer event;
        event.setSingleShot(true);
        QObject::connect(&event, &QTimer::timeout, [&] { holds = true; });
        if (c.holdsAfterMs >= 0 && c.boundMs > 0)
            event.start(c.holdsAfterMs);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(platform::handleEventsUntil([&] { return holds; }, c.boundMs), c.held);
        EXPECT_GE(clock.elapsed(), c.atLeastMs);
        EXPECT_LT(clock.elapsed(), c.belowMs);
    }
}

} // namespace
} // namespace tavro
