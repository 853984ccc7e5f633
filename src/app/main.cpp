/*
 * Builds the file system, desktop, program, pictures and wizard in the order they need one
 * another, then makes the start and runs the event loop until the wizard finishes.
 */
#include <QApplication>
#include <QIcon>

#include "app/startup.h"
#include "app/window_table.h"
#include "core/program.h"
#include "platform/platform.h"
#include "toolkit/look.h"
#include "toolkit/pictures.h"
#include "toolkit/screen_desktop.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tavrolune Copyright");
    // Otherwise Qt would end the program whenever its last visible window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    tavro::applyLook(app);

    auto fs = tavro::makeSystemFileSystem();
    tavro::ScreenDesktop desktop;
    tavro::Program program(tavro::platform::programFolder(), *fs, desktop);
    tavro::Pictures pictures(program.resources);
    desktop.setPictures(&pictures);
    QIcon icon(QString::fromStdString(program.resources.artworkPath("icon.png")));
    icon.addFile(QString::fromStdString(program.resources.artworkPath("icon@2x.png")));
    app.setWindowIcon(icon);
    tavro::Wizard wizard(program, pictures, tavro::makeWindow);
    // Queued, since quit() before exec() does nothing: a finish signalled during start() waits for
    // the loop.
    QObject::connect(&wizard, &tavro::Wizard::finished, &app, &QApplication::quit, Qt::QueuedConnection);

    // The command line is the first argument, taken as it stands.
    std::string commandLine = argc > 1 ? argv[1] : "";
    tavro::start(wizard, commandLine);
    return app.exec();
}
