// Tells the start script whether the program could open its windows here, before the
// program is started: the toolkit, finding no display that answers, ends a program with
// a message that speaks of reinstalling it, and on a display that takes the connection
// but never answers (a stopped or hung X server or compositor) it waits for ever.
//
// The toolkit is started exactly as the program starts it, from the same environment
// (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM and the rest). It ends with 0 when a
// platform started; otherwise with 1, printing, a line each, the platforms that were
// found but could not start, which is what a platform whose display does not answer
// does, and the platform it was still waiting for when its time ran out. A platform
// that is not installed at all is not printed.

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// A display answers the toolkit's first requests within milliseconds, a remote one over a
// slow link within a second or two; one that has not answered by then never will.
constexpr unsigned waitSeconds = 5;

// The platform the toolkit is starting, written before each attempt and read by the
// alarm's handler, which may only write out what is already there.
char trying[256];
volatile std::sig_atomic_t tryingLength = 0;

void onMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    static const QRegularExpression attempting(
        QStringLiteral("^Attempting to load Qt platform plugin \"([^\"]+)\""));
    static const QRegularExpression notStarted(
        QStringLiteral("Could not load the Qt platform plugin \"([^\"]+)\" in .* even though it was found"));
    if (const QRegularExpressionMatch match = attempting.match(text); match.hasMatch()) {
        tryingLength = 0;
        const QByteArray name = match.captured(1).toLocal8Bit();
        if (name.size() < static_cast<qsizetype>(sizeof trying)) {
            std::memcpy(trying, name.constData(), name.size());
            trying[name.size()] = '\n';
            tryingLength = static_cast<std::sig_atomic_t>(name.size() + 1);
        }
    }
    if (const QRegularExpressionMatch match = notStarted.match(text); match.hasMatch()) {
        tryingLength = 0;
        std::printf("%s\n", qPrintable(match.captured(1)));
        std::fflush(stdout);
    }
    if (type == QtFatalMsg)
        std::_Exit(1);
}

// The time is up while the toolkit still waits on a display: that display is named as
// one that could not start.
void onAlarm(int)
{
    if (tryingLength > 0) {
        [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, trying, static_cast<size_t>(tryingLength));
    }
    _exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(onMessage);
    // The toolkit says which platform it tries in a debug message: turned on here, and
    // over any rules the environment gives for the toolkit's messages, which change
    // nothing else.
    qunsetenv("QT_LOGGING_RULES");
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.plugin.debug=true"));
    std::signal(SIGALRM, onAlarm);
    alarm(waitSeconds);
    QGuiApplication app(argc, argv);
    return 0;
}
