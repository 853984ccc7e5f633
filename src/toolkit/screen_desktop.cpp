/*
 * Carries out the program's desktop requests, mostly by handing them to the platform functions; a
 * message that fits is shown in the program's own window instead. Boxes and file dialogs take
 * their parent from one file-wide pointer, which DialogsOver objects set and restore, and fall
 * back to the active window when it is null.
 */
#include "screen_desktop.h"

#include <QApplication>
#include <QFileInfo>

#include "message_window.h"
#include "platform/form_filling.h"
#include "platform/platform.h"

namespace tavro {

namespace {
// Becomes null by itself when the window is destroyed, so a dialog never gets a dangling parent.
QPointer<QWidget> dialogsOver;
}

// Nested objects must end in reverse order: with A then B alive, ending B brings back A, and
// ending A brings back what was there before.
DialogsOver::DialogsOver(QWidget *window) : before_(dialogsOver) { dialogsOver = window; }
DialogsOver::~DialogsOver() { dialogsOver = before_; }

QWidget *DialogsOver::parent() { return dialogsOver ? dialogsOver.data() : QApplication::activeWindow(); }

void ScreenDesktop::showMessage(const std::string &text)
{
    QString message = QString::fromStdString(text);
    // The length counts UTF-16 units, not the bytes of `text`: 574 still fits the window's last
    // layout row, 575 goes to the system box. The window also needs the pictures for its OK
    // button.
    if (message.length() > MessageWindow::kLongest || !pictures_) {
        systemMessage(text);
        return;
    }
    MessageWindow window(DialogsOver::parent(), *pictures_, message);
    window.exec();
}

void ScreenDesktop::systemMessage(const std::string &text)
{
    platform::systemMessage(DialogsOver::parent(), text);
}

Answer ScreenDesktop::ask(const std::string &question)
{
    return platform::askYesNoCancel(DialogsOver::parent(), question);
}

bool ScreenDesktop::confirm(const std::string &text)
{
    return platform::confirm(DialogsOver::parent(), text);
}

std::optional<std::string> ScreenDesktop::chooseFileToSave(const FileFilter &filter,
                                                           const std::string &folder)
{
    return platform::chooseFile(DialogsOver::parent(), true, filter, folder);
}

std::optional<std::string> ScreenDesktop::chooseFileToOpen(const FileFilter &filter,
                                                           const std::string &folder)
{
    return platform::chooseFile(DialogsOver::parent(), false, filter, folder);
}

void ScreenDesktop::openWithShell(const std::string &path) { platform::openWithShell(path); }

Result<void, std::string> ScreenDesktop::showFilledForm(FileSystem &files, const std::string &fdfPath)
{
    // A viewer that cannot show the filled form is said at once or, when it reports
    // later, then; the form is filled either way.
    auto shown = platform::showFilledForm(files, fdfPath, [this](const std::string &text) { showMessage(text); });
    if (!shown)
        return Failure{shown.error()};
    // Values left without a place are only reported; the call still succeeds.
    if (!shown.value().unplaced.empty())
        showMessage(platform::unplacedNotice(shown.value().unplaced));
    return {};
}

void ScreenDesktop::showHelp(const std::string &helpFile, const std::string &)
{
    // The desktop opens the help file itself; when it cannot, nothing happens.
    if (QFileInfo::exists(QString::fromStdString(helpFile)))
        platform::openWithShell(helpFile);
}

LocalTime ScreenDesktop::now() { return platform::now(); }

void ScreenDesktop::wait(int milliseconds) { platform::sleepFor(milliseconds); }

bool ScreenDesktop::waitUntil(const std::function<bool()> &done, int milliseconds)
{
    return platform::handleEventsUntil(done, milliseconds);
}

} // namespace tavro
