// One test program: GoogleTest cases over the core, and journeys over real windows
// on Qt's offscreen platform.

#include <QApplication>
#include <gtest/gtest.h>

#include "toolkit/look.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tavro::applyLook(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
