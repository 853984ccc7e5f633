#pragma once
// A desktop for tests: it records every message, answers questions and file
// dialogs from a script, keeps a fixed clock and never sleeps.

#include <QCoreApplication>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/desktop.h"

namespace tavro::test {

class ScriptedDesktop : public Desktop {
public:
    std::vector<std::string> messages;       // message window and system box, in order
    std::vector<std::string> questions;      // save questions asked
    std::deque<Answer> answers;              // answers to give, in order
    std::deque<std::optional<std::string>> files; // file dialog choices; nothing = cancel
    std::vector<std::string> dialogFolders;  // the folders the dialogs started in
    std::vector<std::string> opened;         // files handed to the desktop
    std::vector<int> waits;
    LocalTime clock{2026, 12, 29, 9, 5, 7};

    // When set, the next message also waits in this desktop's message window, as on a
    // screen, in a loop of its own inside the handler that raised it.
    Desktop *nextMessageWaitsIn = nullptr;
    void showMessage(const std::string &text) override
    {
        messages.push_back(text);
        if (Desktop *waiting = std::exchange(nextMessageWaitsIn, nullptr))
            waiting->showMessage(text);
    }
    void systemMessage(const std::string &text) override { messages.push_back(text); }
    // When set, runs while a question is up, as the event loop of a real one would.
    std::function<void()> whileAsking;
    Answer ask(const std::string &question) override
    {
        questions.push_back(question);
        if (whileAsking)
            whileAsking();
        if (answers.empty())
            return Answer::Cancel;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<bool> confirmations; // OK (true) or Cancel, in order; Cancel when none is left
    bool confirm(const std::string &text) override
    {
        questions.push_back(text);
        if (confirmations.empty())
            return false;
        bool ok = confirmations.front();
        confirmations.pop_front();
        return ok;
    }
    std::optional<std::string> chooseFileToSave(const FileFilter &, const std::string &folder) override
    {
        return nextFile(folder);
    }
    std::optional<std::string> chooseFileToOpen(const FileFilter &, const std::string &folder) override
    {
        return nextFile(folder);
    }
    // When set, files handed to the desktop go on to these too: a test of the real
    // open action and viewer sets them to the platform's own.
    std::function<void(const std::string &)> openAction;
    std::function<Result<void, std::string>(FileSystem &, const std::string &)> fillAction;

    void openWithShell(const std::string &path) override
    {
        opened.push_back(path);
        if (openAction)
            openAction(path);
    }
    std::vector<std::string> filled; // FDF files handed over to be filled and shown
    Result<void, std::string> showFilledForm(FileSystem &files, const std::string &fdfPath) override
    {
        filled.push_back(fdfPath);
        return fillAction ? fillAction(files, fdfPath) : Result<void, std::string>();
    }
    void showHelp(const std::string &file, const std::string &) override { opened.push_back(file); }
    LocalTime now() override { return clock; }
    std::optional<ScreenArea> area; // a screen of that usable area; nothing: the platform's
    std::optional<ScreenArea> usableArea() override { return area; }
    // When set, runs at every wait, to look at the windows as they stand then.
    std::function<void()> whileWaiting;
    void wait(int milliseconds) override
    {
        waits.push_back(milliseconds);
        if (whileWaiting)
            whileWaiting();
    }

    // Handles what is pending, turn after turn, as the event loop would while the time
    // passes; a `done` that never comes to hold takes the whole time, never slept.
    bool waitUntil(const std::function<bool()> &done, int milliseconds) override
    {
        for (int turn = 0; turn < 50 && !done(); ++turn)
            QCoreApplication::processEvents();
        if (done())
            return true;
        waits.push_back(milliseconds);
        return false;
    }

    std::string lastMessage() const { return messages.empty() ? std::string() : messages.back(); }

private:
    std::optional<std::string> nextFile(const std::string &folder)
    {
        dialogFolders.push_back(folder);
        if (files.empty())
            return std::nullopt;
        auto f = files.front();
        files.pop_front();
        return f;
    }
};

} // namespace tavro::test
