// Fuzzes the program's start by its command line, through the real wizard on the
// offscreen screen. The input is the command line up to its first NUL byte; what
// follows the NUL, when there is one, is written as the file the command line
// names, if that is a plain name in the working folder. Whatever the command line
// holds, the program must end up with a window other than the splash.

#include <QApplication>
#include <cstdint>
#include <filesystem>

#include "app/startup.h"
#include "app/window_table.h"
#include "fuzz_support.h"
#include "toolkit/look.h"
#include "toolkit/pictures.h"

using namespace tavro;
namespace fs = std::filesystem;

namespace {

struct Started {
    fuzz::ProgramUnderTest under;
    Pictures pictures{under.program.resources};
    Wizard wizard{under.program, pictures, makeWindow};

    Started()
    {
        fs::create_directory_symlink(TAVROLUNE_RESOURCES, under.folder / "resources");
        fs::create_directory(under.folder / "savedwork");
        fs::create_directory(under.folder / "work");
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    void closeAll()
    {
        for (Window *w : wizard.windows())
            delete w;
        settle();
        fs::remove_all(under.folder / "work");
        fs::create_directory(under.folder / "work");
    }
};

bool plainName(const std::string &name)
{
    return !name.empty() && name.size() < 200 && name != "." && name != ".." &&
           name.find('/') == std::string::npos;
}

} // namespace

// The application is made as the program's own start makes it, with the program's
// look: its style draws every control with the one program palette, where plain
// Fusion keys the pictures it keeps on each control's own palette, so that every
// window opened would add pictures never used again and each input would keep
// memory that the leak check after it cannot tell from a leak.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The offscreen platform cannot raise windows and says so at every window, which
    // would bury libFuzzer's own lines.
    static QtMessageHandler qtDefault = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains("does not support raise()"))
            qtDefault(type, context, text);
    });
    static QApplication app(*argc, *argv);
    QApplication::setApplicationName("Tavrolune Copyright");
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Started started;
    started.under.reset();
    std::string input(reinterpret_cast<const char *>(data), size);
    std::size_t nul = input.find('\0');
    std::string commandLine = input.substr(0, nul);
    if (nul != std::string::npos && plainName(commandLine))
        test::writeBytes(started.under.folder / "work/" + commandLine, input.substr(nul + 1));

    // A relative path names a file in the working folder, where the file was written.
    fuzz::inFolder(started.under.folder / "work", [&] { start(started.wizard, commandLine); });
    Started::settle();
    bool shown = false;
    for (Window *w : started.wizard.windows())
        shown = shown || (w->isVisible() && w->page() != Page::frmSplash);
    if (!shown)
        fuzz::broken("the program is left with a window", commandLine);
    if (started.under.desktop.messages.size() > 1)
        fuzz::broken("a command line gets at most one message", commandLine);
    started.closeAll();
    return 0;
}
