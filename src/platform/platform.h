#pragma once
// The desktop services the program needs, in Qt terms: file dialogs that behave the
// same on every desktop, the desktop's "open" action, the clock, a blocking wait
// and the system message boxes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/desktop.h"
#include "form_filling.h"

class QWidget;

namespace tavro::platform {

// Qt's own file dialog widget (never the desktop's native one), with one filter and
// a starting folder; Save asks before replacing. No extension is added.
std::optional<std::string> chooseFile(QWidget *parent, bool save, const FileFilter &filter,
                                      const std::string &folder);

// Hands a file to the desktop ("xdg-open" here); the outcome is not used.
void openWithShell(const std::string &path);

// What the person is told when the viewer could not show a filled form: why, and the
// filled form's path, so that they can open it in a viewer of their own.
using ViewerProblem = std::function<void(const std::string &message)>;

// Hands a filled form to the desktop's viewer ("xdg-open" here) without waiting for it.
// When it cannot be started, `problem` is told at once; when it starts and later
// reports that it failed, `problem` is told then, from the event loop.
void showInViewer(const std::string &pdfPath, const ViewerProblem &problem);

// Fills the blank form an FDF file names and opens the filled form with the desktop's
// viewer: the filled form, or the reason it could not be filled. What went wrong with
// the viewer goes to `problem`, as `showInViewer` tells it.
Result<FilledForm, std::string> showFilledForm(FileSystem &files, const std::string &fdfPath,
                                               const ViewerProblem &problem);

// The folder of the running program, the program folder: its name as the system
// gives it, byte for byte, which need not be UTF-8 text.
std::string programFolder();

LocalTime now();
// Blocks the thread; no events are handled meanwhile.
void sleepFor(int milliseconds);
// Handles events as they come until `done` holds or the time has passed; whether
// `done` came to hold.
bool handleEventsUntil(const std::function<bool()> &done, int milliseconds);

void systemMessage(QWidget *parent, const std::string &text);
Answer askYesNoCancel(QWidget *parent, const std::string &question);
bool confirm(QWidget *parent, const std::string &text);

} // namespace tavro::platform
