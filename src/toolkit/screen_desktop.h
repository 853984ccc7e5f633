#pragma once
// The desktop of a real screen: the message window, the system's boxes, the file
// dialogs, the desktop's "open" action, the clock and blocking waits.

#include <QPointer>
#include <QWidget>

#include "core/desktop.h"

namespace tavro {

class Pictures;

// While one lives, the desktop's messages, questions and dialogs open over `window`
// rather than over the active window: a question about a window comes with it, where
// the window system activates the window brought forward only later.
class DialogsOver {
public:
    explicit DialogsOver(QWidget *window);
    ~DialogsOver();
    DialogsOver(const DialogsOver &) = delete;
    DialogsOver &operator=(const DialogsOver &) = delete;
    // The window the desktop's dialogs open over now.
    static QWidget *parent();

private:
    QPointer<QWidget> before_;
};

class ScreenDesktop : public Desktop {
public:
    void setPictures(const Pictures *pictures) { pictures_ = pictures; }

    void showMessage(const std::string &text) override;
    void systemMessage(const std::string &text) override;
    Answer ask(const std::string &question) override;
    bool confirm(const std::string &text) override;
    std::optional<std::string> chooseFileToSave(const FileFilter &filter,
                                                const std::string &folder) override;
    std::optional<std::string> chooseFileToOpen(const FileFilter &filter,
                                                const std::string &folder) override;
    void openWithShell(const std::string &path) override;
    Result<void, std::string> showFilledForm(FileSystem &files, const std::string &fdfPath) override;
    void showHelp(const std::string &helpFile, const std::string &topic) override;
    LocalTime now() override;
    void wait(int milliseconds) override;
    bool waitUntil(const std::function<bool()> &done, int milliseconds) override;

private:
    const Pictures *pictures_ = nullptr;
};

} // namespace tavro
