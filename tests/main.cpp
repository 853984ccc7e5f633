// One test program: GoogleTest cases over the core, and journeys over real windows
// on Qt's offscreen platform.

#include <QApplication>
#include <gtest/gtest.h>

#include "toolkit/look.h"

namespace {
// The offscreen platform cannot raise windows and says so each time; that is noise here.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith("This plugin does not support") || message.startsWith("QStandardPaths"))
        return;
    qt_message_output(type, context, message);
}
} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietHandler);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tavro::applyLook(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
