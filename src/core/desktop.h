#pragma once
// How the core reaches the person at the screen: messages, questions, file dialogs,
// the desktop's "open" action, help, the clock and waits. The window layer
// implements it; tests script it.

#include <functional>
#include <optional>
#include <string>

#include "result.h"

namespace tavro {

class FileSystem;

enum class Answer { Yes, No, Cancel };

struct LocalTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// A part of the screen, in the program's pixels.
struct ScreenArea {
    int left = 0, top = 0, width = 0, height = 0;
};

// One file type offered by a file dialog, such as "Tavrolune Copyright (*.tvc)|*.tvc".
struct FileFilter {
    std::string description;
    std::string pattern;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // The program's own modal message window; returns when the user has closed it.
    // Texts of more than 574 characters go to the system message box instead.
    virtual void showMessage(const std::string &text) = 0;
    // The system message box with an OK button, captioned "Tavrolune Copyright".
    virtual void systemMessage(const std::string &text) = 0;
    // A question with Yes, No and Cancel, captioned "Tavrolune Copyright".
    virtual Answer ask(const std::string &question) = 0;
    // The system message box with OK and Cancel; true for OK.
    virtual bool confirm(const std::string &text) = 0;

    // File dialogs: the chosen path as typed (no extension added), or nothing when
    // the user cancelled. The Save dialog asks before replacing a file.
    virtual std::optional<std::string> chooseFileToSave(const FileFilter &filter,
                                                        const std::string &folder) = 0;
    virtual std::optional<std::string> chooseFileToOpen(const FileFilter &filter,
                                                        const std::string &folder) = 0;

    // Hands a file to the desktop's "open" action; the outcome is not reported.
    virtual void openWithShell(const std::string &path) = 0;
    // Fills the blank form that an FDF file names with the file's answers, writes it
    // through `files`, and hands the filled form to the desktop's viewer. The reason
    // when the form could not be filled or written; a viewer that cannot show the
    // filled form is the desktop's to tell, with the filled form's path.
    virtual Result<void, std::string> showFilledForm(FileSystem &files, const std::string &fdfPath) = 0;
    // Shows a topic of the help file; a failure is ignored.
    virtual void showHelp(const std::string &helpFile, const std::string &topic) = 0;

    // The part of the screen the program's windows may take, the panels left out;
    // nothing leaves it to what the window system reports.
    virtual std::optional<ScreenArea> usableArea() { return std::nullopt; }

    virtual LocalTime now() = 0;
    // Blocks for a while: the splash and the pause before re-saving a named work.
    virtual void wait(int milliseconds) = 0;
    // Handles the window system's events until `done` holds, but for no longer than
    // that: whether it came to hold. The splash waits so to be on screen.
    virtual bool waitUntil(const std::function<bool()> &done, int milliseconds) = 0;
};

} // namespace tavro
