#include "startup.h"

#include <QCoreApplication>
#include <exception>

#include "core/forms.h"

namespace tavro {

namespace {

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
            splash->repaint();
        QCoreApplication::processEvents();
        program.desktop.wait(2000);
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
