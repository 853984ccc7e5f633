#pragma once
// The windows of the program and how they reach each other. Windows name each
// other by Page and never include each other's headers: the table in the app
// makes a window from its name.

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/pages.h"
#include "core/program.h"

class QMenuBar;

namespace tavro {

class Pictures;
class Wizard;

// A top-level window of the program.
class Window : public QWidget {
    Q_OBJECT
public:
    Window(Wizard &wizard, Page page);
    Page page() const { return page_; }

    // The window's start-up, run after it is made and before it shows: it fills
    // itself from the work record here.
    virtual void opened() {}
    // The window's close button. Each window decides: a page asks as File > Exit
    // does; a window without File > Exit does what its Cancel, Back or OK does.
    virtual void closeRequested() { leave(); }
    // Rebuilds the window's lists of profiles (after a profile was saved from it).
    virtual void refreshProfileLists() {}
    // Windows that block the one that opened them until they close.
    virtual bool isModalWindow() const { return false; }
    // Asked before the window is opened again over itself, which fills it afresh: a
    // window holding typed entries asks whether to save them first. False when the
    // caller goes no further for now: the entries are to stay, or their save goes on
    // in another window (a new profile waits for its name), which runs `goOn`, the
    // caller's road again, once the save is done.
    virtual bool mayBeRefilled(const std::function<void()> &/*goOn*/) { return true; }
    // Asked before the program ends, in the same way: a window holding typed entries
    // that nothing else keeps asks whether to save them. False keeps the program
    // running; `goOn` asks for the end again once a save still under way is done.
    virtual bool mayEnd(const std::function<void()> &/*goOn*/) { return true; }
    // A window that opens beside those on screen rather than in place of one (the
    // profile windows over a page): the others of its kind come up right behind it.
    virtual bool opensBeside() const { return false; }
    // Brings the window to the user: restored when minimised, in front, with the focus.
    void comeForward();

    // Hides and destroys the window.
    void leave();
    bool isLeaving() const { return leaving_; }

    // The area below the menu bar, where the design's twips positions apply.
    QWidget *body() const { return body_; }
    QMenuBar *menuBar();
    // Fixes the size of the area below the menu bar, in twips.
    void setBodySize(int widthTwips, int heightTwips);

protected:
    void closeEvent(QCloseEvent *event) override;

    Wizard &wizard;
    Program &program;
    WorkRecord &work;

private:
    Page page_;
    bool leaving_ = false;
    QWidget *body_;
    QMenuBar *menuBar_ = nullptr;
};

class Wizard : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<Window *(Wizard &, Page)>;

    Wizard(Program &program, const Pictures &pictures, Factory factory);
    ~Wizard() override;

    Program &program;
    const Pictures &pictures;

    // Opens a window: makes it, fills it and shows it. A window that keeps one
    // instance is only shown again when it exists; any other is made afresh.
    // Null when that window is not available. `replacing` is the window the new one
    // takes the place of, which closes once it is shown: the new window may lie on it.
    Window *open(Page page, Window *replacing = nullptr);
    Window *find(Page page) const;
    // Whether the window of that name, when it is open, may be filled afresh (it asks
    // what to do with what is typed in it). `goOn` runs the caller's road again when
    // the answer was to save and that save finishes later (see Window::mayBeRefilled).
    bool mayRefill(Page page, const std::function<void()> &goOn) const;
    // Whether the program may end now: every window holding typed entries that would
    // be lost has asked about them. `goOn` asks for the end again once a save the user
    // still has to finish is done.
    bool mayEnd(const std::function<void()> &goOn) const;
    std::vector<Window *> windows() const;

    // Ends the program: every window is hidden and closed, without a question (the
    // roads that end it ask mayEnd first).
    void quit();
    bool quitting() const { return quitting_; }

    enum class OpenResult { Cancelled, Failed, Opened };
    // Open Registration: asks for a work file and, when it is a readable work
    // file, closes `caller` and shows the first page of the opened work's form.
    OpenResult openRegistration(Window *caller);

    // Rebuilds the profile lists of the window of that name, when it is open.
    void refreshProfiles(const std::string &pageName);

    // Called when a window has gone; keeps the program from running without one.
    void windowLeft();

signals:
    void finished();

private:
    void ensureAWindow();
    void place(Window *window, const Window *replacing);
    Factory factory_;
    std::vector<QPointer<Window>> windows_;
    QMargins frame_; // the window system's frame around a window, its widest on each edge
    bool quitting_ = false;
};

// The page that a first page's Back opens: the entry page it was entered from (one
// of `known`, when given), or the opening screen when that is empty or names no
// such page.
Page entryOrOpeningScreen(const std::string &entryPage, std::initializer_list<Page> known = {});

} // namespace tavro
