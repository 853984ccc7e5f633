#include "startup.h"

#include <QEvent>
#include <QGuiApplication>
#include <exception>

#include "core/forms.h"

namespace tavro {

namespace {

// How long the splash stays on screen, and how long its window may take to get there.
constexpr int kSplashMs = 2000;

// Sees a window's first paint: the paint that puts its face on screen comes only once
// the window system has shown (exposed) the window.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *window) : window_(window) { window->installEventFilter(this); }
    ~FirstPaint() override
    {
        if (window_)
            window_->removeEventFilter(this);
    }
    bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen_ = true;
        return QObject::eventFilter(target, event);
    }

private:
    QPointer<QWidget> window_;
    bool seen_ = false;
};

// Shows the splash's picture for its two seconds. A window manager maps a new window
// a moment after it is shown, and a paint asked for before then is lost; the wait
// itself handles no events. So the events are handled until the window has been shown
// and painted, and the picture reaches the window system, before the wait begins. A
// desktop that never shows the window gives up those two seconds to it, and the start
// goes on without waiting again.
void showSplash(Program &program, Window *splash)
{
    FirstPaint painted(splash);
    if (!program.desktop.waitUntil([&] { return painted.seen(); }, kSplashMs))
        return;
    QGuiApplication::sync();
    program.desktop.wait(kSplashMs);
}

void openFirstWindow(Wizard &wizard, const std::string &commandLine)
{
    Program &program = wizard.program;
    if (commandLine.empty()) {
        wizard.open(Page::frmTavroluneOpen);
    } else if (commandLine.find(".tvp") != std::string::npos) {
        if (program.profiles.openProfile(commandLine))
            wizard.open(Page::frmNewProfile);
    } else if (program.openWorkFile(commandLine)) {
        if (auto first = firstPage(program.work.work_type))
            wizard.open(*first);
    }
}

} // namespace

void start(Wizard &wizard, const std::string &commandLine)
{
    Program &program = wizard.program;
    Window *splash = nullptr;
    try {
        splash = wizard.open(Page::frmSplash);
        if (splash)
            showSplash(program, splash);
        program.resources.clearTempFolder();
        openFirstWindow(wizard, commandLine);
    } catch (const std::exception &failure) {
        program.logError("Main()", 1, failure.what());
    }
    // Whatever happened, a window other than the splash is left on screen.
    bool shown = false;
    for (Window *window : wizard.windows())
        shown = shown || (window != splash && window->isVisible());
    if (!shown)
        wizard.open(Page::frmTavroluneOpen);
    if (splash)
        splash->leave();
}

} // namespace tavro
