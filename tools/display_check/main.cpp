// Tells the start script whether the program could open its windows here, before the
// program is started: the toolkit, finding no display that answers, ends a program with
// a message that speaks of reinstalling it.
//
// The toolkit is started exactly as the program starts it, from the same environment
// (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM and the rest). It ends with 0 when a
// platform started; otherwise with 1, printing, a line each, the platforms that were
// found but could not start, which is what a platform whose display does not answer
// does. A platform that is not installed at all is not printed.

#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

void onMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    static const QRegularExpression notStarted(
        QStringLiteral("Could not load the Qt platform plugin \"([^\"]+)\" in .* even though it was found"));
    const QRegularExpressionMatch match = notStarted.match(text);
    if (match.hasMatch())
        std::printf("%s\n", qPrintable(match.captured(1)));
    if (type == QtFatalMsg) {
        std::fflush(stdout);
        std::_Exit(1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(onMessage);
    QGuiApplication app(argc, argv);
    return 0;
}
