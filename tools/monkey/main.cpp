// Takes random user steps across the real windows of every form: clicks on any
// visible, enabled control, typing of any text (Windows-1252 and beyond), chords,
// Tab and the arrow keys, menu items, Back and Next, the close button, and dialogs
// answered at random; now and then, while a message waits, a button or a menu item is
// pressed through the accessibility interface, and must be refused. After each step at
// least one window must be on screen; a chord that is no shortcut must leave its box
// as it was, Ctrl+Alt with a key that
// makes no character must do what the key does with Ctrl alone, a click on the chosen
// option must change nothing, Tab must stop at a set's chosen option and an arrow
// key must choose another. A crash, an exception or (in the sanitized build) a
// memory or undefined-behaviour report ends the run with the seed, the step and
// the steps that led there, so that it can be replayed.
//
//   monkey STEPS SEED
//
// The program folder is a fresh temporary folder, removed at the end, also when the
// run fails or is stopped by SIGINT, SIGTERM or SIGHUP: nothing is written anywhere
// else, and no viewer or help program is ever started. Progress lines and failures
// name the seed, so that runs side by side can be told apart.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextCursor>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TAVROLUNE_HAS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVROLUNE_HAS_SANITIZER 1
#endif
#endif
#ifdef TAVROLUNE_HAS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

#include "app/startup.h"
#include "app/window_table.h"
#include "core/cp1252.h"
#include "core/file_system.h"
#include "core/forms.h"
#include "core/program.h"
#include "pages/skeleton/wizard.h"
#include "platform/form_filling.h"
#include "toolkit/controls.h"
#include "toolkit/message_window.h"
#include "toolkit/pictures.h"
#include "toolkit/screen_desktop.h"

#include "accessible_press.h"
#include "answers.h"
#include "on_screen.h"
#include "window_state.h"
#include "tool_folder.h"

using namespace tavro;
using tavro::monkey::differences;
using tavro::monkey::offArea;
using tavro::monkey::shortText;
using tavro::monkey::stateOf;
namespace fs = std::filesystem;

namespace {

using Random = std::mt19937_64;

int below(Random &random, int n) { return n <= 1 ? 0 : int(random() % std::uint64_t(n)); }
bool chance(Random &random, int percent) { return below(random, 100) < percent; }
template <class T> const T &pick(Random &random, const std::vector<T> &from)
{
    return from[std::size_t(below(random, int(from.size())))];
}

// ---- What happened, for the summary and for replaying a failure ----

struct Trail {
    std::uint64_t seed = 0;
    long step = 0;
    std::deque<std::string> last; // the last 30 steps
    bool echo = false; // TAVROLUNE_MONKEY_TRACE=1: every step to standard error as well
    void add(std::string what)
    {
        if (echo)
            std::fprintf(stderr, "step %ld: %s\n", step, what.c_str());
        last.push_back("step " + std::to_string(step) + ": " + std::move(what));
        if (last.size() > 30)
            last.pop_front();
    }
    void print(const std::string &why) const
    {
        std::fprintf(stderr, "\nmonkey FAILED: %s\n  seed %llu, step %ld; replay: monkey %ld %llu\n"
                             "  the last %zu steps:\n",
                     why.c_str(), (unsigned long long)seed, step, step, (unsigned long long)seed,
                     last.size());
        for (const auto &line : last)
            std::fprintf(stderr, "    %s\n", line.c_str());
        std::fflush(stderr);
    }
};
// The trail and the folder's name are never destroyed: the sanitizer's report callback,
// the signal handlers and the thread that takes stopping signals read them until the
// process is gone, the leak check that runs after every static object's end included.
Trail &trail = *new Trail;

// The program folder of this run, removed however the run ends short of a crash.
std::string &programFolder = *new std::string;

void removeProgramFolder()
{
    if (programFolder.empty())
        return;
    std::error_code ignored;
    // A step may still be writing into the folder while it goes: try again.
    for (int attempt = 0; attempt < 5 && fs::exists(programFolder, ignored); ++attempt)
        fs::remove_all(programFolder, ignored);
}

// Set once a stopping signal has been taken: the folder is going, and the run with it.
std::atomic<bool> stopping{false};

[[noreturn]] void fail(const std::string &why)
{
    // A step that finds its files gone while a signal removes the folder is no fault of
    // the program: wait for the signal to end the run as it was asked to.
    while (stopping)
        pause();
    trail.print(why);
    removeProgramFolder();
    std::_Exit(1);
}

// Ctrl-C, kill and a closed terminal stop the run. These signals are blocked in every
// thread and taken here, in a thread of their own, where removing the folder is safe
// whatever the steps are doing; then the run ends with 128 and the signal's number, the
// status a shell gives a program the signal ended. It ends with that status rather than
// by the signal, as a crashed run does: xargs, running seeds side by side, stops waiting
// for the others when one dies by a signal, and they would go on without it.
// A signal the run was started with ignored (a background job of a script) stays
// ignored.
const int stoppingSignals[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t blockStoppingSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : stoppingSignals) {
        struct sigaction now {};
        if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_IGN)
            sigaddset(&set, signal);
    }
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    return set;
}

void cleanUpOnStoppingSignals(sigset_t set)
{
    std::thread([set] {
        int signal = 0;
        if (sigwait(&set, &signal) != 0)
            return;
        std::fprintf(stderr, "\nmonkey seed %llu: stopped by signal %d at step %ld\n",
                     (unsigned long long)trail.seed, signal, trail.step);
        stopping = true;
        removeProgramFolder();
        std::fflush(stderr);
        std::_Exit(128 + signal);
    }).detach();
}

#ifdef TAVROLUNE_HAS_SANITIZER
void onDeath() { trail.print("a crash or a sanitizer report (above)"); }
#endif
void onSignal(int signal)
{
    if (signal == SIGALRM) {
        trail.print("a step has not finished in 60 seconds: the program hangs");
        removeProgramFolder();
        std::_Exit(1);
    }
    // Not safe in a signal handler in general; good enough for a test tool that is
    // about to die anyway. It ends with a status rather than by the signal: xargs, which
    // runs seeds side by side, stops waiting for the others when one dies by a signal.
    trail.print("signal " + std::to_string(signal));
    std::_Exit(128 + signal);
}

// ---- A desktop that answers every dialog at random ----

class RandomDesktop final : public Desktop {
public:
    RandomDesktop(Random &random, std::string root) : random_(random), root_(std::move(root)) {}

    long messages = 0, questions = 0, fileDialogs = 0, cancelledDialogs = 0, filled = 0;
    long partlyRead = 0;                // messages that a work file was read only in part
    std::set<std::string> chosenToSave; // every path a Save dialog was given
    std::map<std::string, long> sheets; // fillings of each blank, by the blank's name
    std::optional<std::string> nextFile; // set by the driver itself, taken first

    // Now and then a message waits in the program's own message window, as on a screen,
    // and the driver presses beneath it meanwhile (see Monkey::pressWhileAMessageWaits).
    std::function<void(const std::string &)> waitingMessage;
    void showMessage(const std::string &text) override
    {
        note("message", text);
        if (waitingMessage && chance(random_, 5))
            waitingMessage(text);
    }
    void systemMessage(const std::string &text) override { note("message", text); }
    Answer ask(const std::string &question) override
    {
        ++questions;
        Answer answer = std::array{Answer::Yes, Answer::No, Answer::Cancel}[std::size_t(below(random_, 3))];
        trail.add("  question " + clip(question) + " -> " +
                  (answer == Answer::Yes ? "Yes" : answer == Answer::No ? "No" : "Cancel"));
        return answer;
    }
    bool confirm(const std::string &text) override
    {
        ++questions;
        bool ok = chance(random_, 50);
        trail.add("  confirm " + clip(text) + (ok ? " -> OK" : " -> Cancel"));
        return ok;
    }
    std::optional<std::string> chooseFileToSave(const FileFilter &, const std::string &) override
    {
        return choose("save");
    }
    std::optional<std::string> chooseFileToOpen(const FileFilter &, const std::string &) override
    {
        return choose("open");
    }
    void openWithShell(const std::string &path) override { trail.add("  opened " + path); }
    Result<void, std::string> showFilledForm(FileSystem &files, const std::string &fdfPath) override
    {
        // The form is filled for real, into the temp folder; no viewer is started.
        auto form = platform::fillForm(files, fdfPath);
        if (form) {
            ++filled;
            ++sheets[fs::path(fdfPath).stem().string()];
        }
        trail.add("  filled form " + (form ? form.value().path : "failed: " + form.error()));
        // The blank comes from the program's own resources and the FDF file from its
        // writers, into a folder of the driver's own: a sheet that cannot be filled is a fault.
        if (!form)
            fail("a print button's sheet could not be filled: " + form.error());
        return {};
    }
    void showHelp(const std::string &file, const std::string &topic) override
    {
        trail.add("  help " + file + " " + topic);
    }
    LocalTime now() override { return {2026, 12, 29, 9, 5, 7}; }
    // The program waits only while its splash shows: the driver looks then.
    void wait(int) override
    {
        if (waiting)
            waiting();
    }
    std::function<void()> waiting;
    // The windows' events are handled turn after turn, never slept.
    bool waitUntil(const std::function<bool()> &done, int) override
    {
        for (int turn = 0; turn < 50 && !done(); ++turn)
            QCoreApplication::processEvents();
        return done();
    }

private:
    static std::string clip(const std::string &text)
    {
        return shortText(QString::fromStdString(text));
    }
    void note(const char *what, const std::string &text)
    {
        ++messages;
        partlyRead += text.find("what follows w") != std::string::npos;
        trail.add(std::string("  ") + what + " " + clip(text));
        // Every work file name the driver offers fits the system's limit, so this
        // reason for one can only be the program's own fault.
        if (text.find("/savedwork/") != std::string::npos && text.find("File name too long") != std::string::npos)
            fail("a name the system takes was refused: " + clip(text));
    }

    std::vector<std::string> filesIn(const std::string &folder, const std::string &extension) const
    {
        std::vector<std::string> found;
        std::error_code error;
        for (const auto &entry : fs::directory_iterator(folder, error))
            if (entry.path().extension() == extension)
                found.push_back(entry.path().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    std::optional<std::string> choose(const char *kind)
    {
        ++fileDialogs;
        std::optional<std::string> path;
        if (nextFile) {
            path = std::move(nextFile);
            nextFile.reset();
        } else if (chance(random_, 15)) {
            path = std::nullopt;
        } else {
            static const std::vector<std::string> names{
                "work", "my work (draft)", "\"quoted\" name", "it's (2) [final]", "a b  c",
                "\xC5\xBE\xC5\xB8 caf\xC3\xA9", "back\\slash", "semi;colon & $HOME `x`",
                // As long as a name may be, with any of the extensions below.
                std::string(251, 'n')};
            static const std::vector<std::string> extensions{".tvc", ".tvc", ".tvp", "", ".txt"};
            auto works = filesIn(root_ + "/savedwork", ".tvc");
            auto profiles = filesIn(root_ + "/profiles", ".tvp");
            // An Open dialog is mostly given a work file that is there.
            switch (std::string(kind) == "open" && chance(random_, 40) ? 0 : below(random_, 6)) {
            case 0:
            case 1:
                if (!works.empty()) {
                    path = pick(random_, works);
                    break;
                }
                [[fallthrough]];
            case 2:
                if (!profiles.empty()) {
                    path = pick(random_, profiles);
                    break;
                }
                [[fallthrough]];
            case 3:
            case 4:
                path = root_ + (chance(random_, 50) ? "/savedwork/" : "/profiles/") +
                       pick(random_, names) + pick(random_, extensions);
                break;
            default:
                path = root_ + (chance(random_, 50) ? "/savedwork/" : "/no such folder/x.tvc");
            }
        }
        if (path)
            std::replace(path->begin(), path->end(), '\0', '_');
        if (path && std::string(kind) == "save")
            chosenToSave.insert(*path);
        cancelledDialogs += !path;
        trail.add(std::string("  ") + kind + " dialog -> " + (path ? *path : "cancelled"));
        return path;
    }

    Random &random_;
    std::string root_;
};

// ---- The text a person might type ----

QString randomText(Random &random)
{
    // Pieces within Windows-1252, and now and then one outside it.
    static const std::vector<QString> pieces{
        "a", "Z", "7", "0", " ", "  ", "word", "Title", "1999", "12/31/2026", "\"", "'", "(", ")",
        "\\", "/", "&", "%", ",", ".", "-", "\n", "\t",
        QString::fromUtf8("\xC5\xBE"),     // ž
        QString::fromUtf8("\xC5\xB8"),     // Ÿ
        QString::fromUtf8("\xC3\xA9"),     // é
        QString::fromUtf8("\xE2\x82\xAC"), // €
        QString::fromUtf8("\xE2\x80\x9C"), QString::fromUtf8("\xE2\x80\x9D"), // curly quotes
        QString::fromUtf8("\xE2\x80\x94"), // em dash
        QString::fromUtf8("\xC2\xA9"),     // ©
        QString::fromUtf8("\xC3\x9F"),     // ß
        QString::fromUtf8("\xC3\xBF"),     // ÿ
    };
    static const std::vector<QString> outside{
        QString::fromUtf8("\xC4\x80"),         // Ā
        QString::fromUtf8("\xCE\xA9"),         // Ω
        QString::fromUtf8("\xE4\xB8\xAD"),     // a CJK character
        QString::fromUtf8("\xF0\x9F\x98\x80"), // an emoji: a surrogate pair
        QString(QChar(0x0081)),                // a hole in the code page
    };
    int length = 1 + below(random, 12);
    if (chance(random, 8))
        length = 50 + below(random, 300);
    if (chance(random, 1))
        length = 1000 + below(random, 2000);
    QString text;
    while (text.size() < length)
        text += pick(random, pieces);
    if (chance(random, 6))
        text.insert(below(random, int(text.size()) + 1), pick(random, outside));
    return text;
}

// A value that passes the box's checks, as a careful person would type it: a
// year for a four-digit box, a count or a day for a shorter one, a date for a
// date box, a name, a place or a short phrase for a text box.
QString plausibleText(Random &random, QWidget *box)
{
    auto *text = qobject_cast<TextBox *>(box);
    Accept::Kind kind = text ? text->filter().accept.kind : Accept::Text;
    int room = text ? text->filter().limit() : 32767;
    if (kind == Accept::Digits) {
        if (room == 4 || (room > 4 && chance(random, 50)))
            return QString::number(1950 + below(random, 77)); // 1950 to 2026
        if (room >= 2 && chance(random, 40))
            return QString::number(1 + below(random, 28));
        return QString::number(1 + below(random, 3));
    }
    if (kind == Accept::Date)
        return QString("%1/%2/%3").arg(1 + below(random, 12)).arg(1 + below(random, 28)).arg(1990 + below(random, 37));
    if (kind == Accept::ProfileName)
        return pick(random, std::vector<QString>{"Home", "Office 2", "Renee"});
    static const std::vector<QString> values{
        "United States", "Canada", "France", "Bo Chan", QString::fromUtf8("RenÃ©" "e FranÃ§ois"),
        "The Northern Lights", "Lantern Books Inc.", "1200 Harbour Lane", "Austin", "TX", "78701",
        "Entire text", "Photographs", "By written agreement", "TX 5-123-456", "512", "555-0142",
        "renee@example.com", "3/7/2004", "Spring 2003", "IV", "12"};
    QString value = pick(random, values);
    return value.left(room);
}

// ---- One run of the program ----

struct Session {
    Program program;
    Pictures pictures{program.resources};
    Wizard wizard{program, pictures, makeWindow};
    Session(const std::string &root, FileSystem &files, Desktop &desktop) : program(root, files, desktop) {}
    ~Session()
    {
        for (Window *w : wizard.windows())
            delete w;
    }
};

bool isShellWindow(Page page)
{
    switch (page) {
    case Page::frmSplash:
    case Page::frmTavroluneOpen:
    case Page::frmChooseForm:
    case Page::frmAbout:
    case Page::frmNewProfile:
    case Page::frmMessage:
        return true;
    default:
        return false;
    }
}

class Monkey : public QObject {
public:
    Monkey(long steps, std::uint64_t seed, const std::string &root)
        : steps_(steps), random_(seed), root_(root), files_(makeSystemFileSystem()), desktop_(random_, root)
    {
        fs::create_directory(root + "/savedwork");
        fs::create_directory(root + "/profiles");
        makeWorkFiles();
        listWindows();
        desktop_.waiting = [this] { noteVisible(); };
        desktop_.waitingMessage = [this](const std::string &text) { pressWhileAMessageWaits(text); };
    }

    void begin()
    {
        newSession("");
        post(0);
    }

    int finish() const
    {
        std::printf("monkey: %ld steps, seed %llu, %ld program starts, %ld exits\n", trail.step,
                    (unsigned long long)trail.seed, starts_, exits_);
        std::printf(
            "  messages shown %ld (%ld of a work file read in part), questions answered %ld, "
            "file dialogs %ld (%ld cancelled), typings with a character the boxes refuse %ld\n",
            desktop_.messages, desktop_.partlyRead, desktop_.questions, desktop_.fileDialogs,
            desktop_.cancelledDialogs, refusals_);
        std::printf("  chords that are no shortcut %ld, Tabs %ld, arrow keys on options %ld, "
                    "clicks on a chosen option %ld\n",
                    chords_, tabs_, arrows_, chosenClicks_);
        std::printf("  presses through the accessibility interface while a message waited %ld "
                    "(%ld on buttons, %ld on menu items)\n",
                    pressesBeneath_, pressesBeneath_ - menuPressesBeneath_, menuPressesBeneath_);
        std::size_t reached = 0;
        for (const std::string &name : tableWindows_)
            reached += windows_.count(name);
        // The driver looks at the screen after every step and while the splash waits.
        std::printf("  windows reached %zu of %zu; times each was seen on screen:", reached, tableWindows_.size());
        for (const auto &[name, count] : windows_)
            std::printf(" %s:%ld", name.c_str(), count);
        std::printf("\n  windows never reached (%zu):", tableWindows_.size() - reached);
        for (const std::string &name : tableWindows_)
            if (!windows_.count(name))
                std::printf(" %s", name.c_str());
        std::printf("\n  sheets filled %ld; by blank:", desktop_.filled);
        for (const auto &[blank, count] : desktop_.sheets)
            std::printf(" %s:%ld", blank.c_str(), count);
        std::printf("\n  forms reached (%zu of 19):", forms_.size());
        for (WorkType type : forms_)
            std::printf(" [%s]", workTypeName(type).c_str());
        std::printf("\n");
        // A run long enough to go everywhere that missed a form has not tested it.
        if (trail.step >= 20000 && forms_.size() < 19) {
            std::printf("monkey FAILED: fewer than nineteen forms reached in %ld steps, seed %llu\n",
                        trail.step, (unsigned long long)trail.seed);
            return 1;
        }
        // Nor has one that never printed: the print page and a filled sheet are
        // where every answer ends up.
        if (trail.step >= 20000 && (!windows_.count("frmPrint") || desktop_.filled == 0)) {
            std::printf("monkey FAILED: no sheet filled on the print page in %ld steps, seed %llu\n",
                        trail.step, (unsigned long long)trail.seed);
            return 1;
        }
        return 0;
    }

private:
    // One work file of each form, for the dialogs and the command line to open.
    void makeWorkFiles()
    {
        Session maker(root_, *files_, desktop_);
        for (WorkType type : kForms) {
            std::string name = workTypeName(type).substr(5);
            std::replace(name.begin(), name.end(), '/', '-');
            // A work with every answer given, for the command line and the dialogs,
            // so that Next walks through the whole form to its print page...
            maker.program.clearWorkRecord();
            monkey::fillAnswers(maker.program.work, type);
            workFiles_.push_back(root_ + "/savedwork/form " + name + ".tvc");
            save(maker, workFiles_.back());
            // ...and an empty one, for the dialogs: the checks on first entries.
            maker.program.clearWorkRecord();
            maker.program.work.work_type = type;
            save(maker, root_ + "/savedwork/form " + name + " (empty).tvc");
        }
        // And a damaged one.
        std::FILE *damaged = std::fopen((root_ + "/savedwork/damaged (copy).tvc").c_str(), "wb");
        std::fputs("not a work file\r\n\x01\x02", damaged);
        std::fclose(damaged);

        // And some that can be read only in part: one cut short, one with a word where
        // a truth value belongs, and two with a word in a list record, where an
        // author's truth value and a photograph's month belong. They open without
        // their names, so no save may replace them unless a Save dialog chose them.
        const std::string tx = root_ + "/savedwork/form TX.tvc";
        auto whole = files_->readFile(tx);
        if (!whole)
            fail("could not read back " + tx);
        const std::string &bytes = whole.value();
        std::size_t at = 0;
        for (int i = 0; i < findField("title_con")->position; ++i)
            at = bytes.find('\x9D', at) + 1;
        partlyRead_[root_ + "/savedwork/damaged (cut short).tvc"] =
            bytes.substr(0, bytes.size() * 2 / 3);
        partlyRead_[root_ + "/savedwork/damaged (a word for a truth value).tvc"] =
            bytes.substr(0, at) + "Yes" + bytes.substr(bytes.find('\x9D', at));
        auto replaced = [&](const std::string &piece, const std::string &by) {
            std::size_t found = bytes.find(piece);
            if (found == std::string::npos)
                fail("the work file " + tx + " lacks the list record the driver damages");
            return bytes.substr(0, found) + by + bytes.substr(found + piece.size());
        };
        partlyRead_[root_ + "/savedwork/damaged (a word in an author record).tvc"] =
            replaced("Lantern Books Inc.\x9F" "1952\x9F\x9FTrue\x9F", "Lantern Books Inc.\x9F" "1952\x9F\x9FYes\x9F");
        partlyRead_[root_ + "/savedwork/damaged (a month named in a photograph record).tvc"] =
            replaced("2\x9FHarbour 2\x9F" "3\x9F", "2\x9FHarbour 2\x9FMarch\x9F");
        for (const auto &[path, content] : partlyRead_)
            if (!files_->createNew(path, std::nullopt) || !files_->writeOpen(content) ||
                !files_->syncAndClose())
                fail("could not write the work file " + path);
    }

    // A work file read only in part keeps its bytes until a Save dialog names it, and
    // never becomes the work's file by being opened.
    void checkPartlyReadFiles()
    {
        const std::string &named = session_->program.file.fileName;
        if (partlyRead_.count(named) && !desktop_.chosenToSave.count(named))
            fail("the work file " + named + ", read only in part, became the work's file");
        for (const auto &[path, content] : partlyRead_) {
            if (desktop_.chosenToSave.count(path))
                continue;
            auto now = files_->readFile(path);
            if (!now || now.value() != content)
                fail("the work file " + path +
                     ", read only in part, was replaced though no Save dialog chose it");
        }
    }

    void save(Session &maker, const std::string &path)
    {
        desktop_.nextFile = path;
        if (!maker.program.saveWorkAs())
            fail("could not write the work file " + path);
    }

    // Every window the table can make, made once and thrown away unseen, for the
    // coverage at the end.
    void listWindows()
    {
        Session maker(root_, *files_, desktop_);
        maker.program.work.work_type = WorkType::TX;
        for (int i = 0; i <= static_cast<int>(Page::frmWorkType); ++i) {
            Page page = static_cast<Page>(i);
            if (Window *window = makeWindow(maker.wizard, page)) {
                tableWindows_.insert(pageName(page));
                delete window;
            }
        }
    }

    void newSession(const std::string &commandLine)
    {
        session_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session_ = std::make_unique<Session>(root_, *files_, desktop_);
        ++starts_;
        trail.add("start the program" + (commandLine.empty() ? std::string() : " with " + commandLine));
        start(session_->wizard, commandLine);
    }

    void post(int ms) { QTimer::singleShot(ms, this, [this] { tick(); }); }

    // Every step: a few passes of the event loop so that queued work (deferred
    // deletes, the wizard's own checks) is done, then the checks, then the step.
    // The next tick is posted before the step, so that a step that opens a modal
    // window goes on being driven from inside that window's loop.
    void tick()
    {
        if (settling_ < 3) {
            ++settling_;
            post(0);
            return;
        }
        if (acting_ > 0 && !modalSince()) {
            // A step is still running and opened no window to drive: wait for it.
            post(1);
            return;
        }
        settling_ = 0;
        alarm(60); // a watchdog: a step that never returns is a hang
        check();
        if (trail.step >= steps_) {
            if (acting_ == 0)
                QCoreApplication::exit(0);
            else
                post(1);
            return;
        }
        post(0);
        ++trail.step;
        if (trail.step % 10000 == 0) {
            std::fprintf(stderr, "monkey seed %llu: %ld steps, %zu forms reached\n",
                         (unsigned long long)trail.seed, trail.step, forms_.size());
            std::fflush(stderr);
        }
        ++acting_;
        QPointer<Window> before = active();
        actingIn_.push_back(before);
        long step = trail.step;
        ProfileWatch profiles = watchProfiles();
        clicked_.clear();
        harnessQuit_ = false;
        try {
            act();
        } catch (const std::exception &e) {
            fail(std::string("an exception: ") + e.what());
        } catch (...) {
            fail("an exception");
        }
        // A step that drove others inside a modal window is judged by those.
        if (trail.step == step)
            checkProfiles(profiles);
        actingIn_.pop_back();
        --acting_;
    }

    // What the profile windows held before a step, to tell afterwards whether the
    // step lost what was typed for a profile.
    struct ProfileWatch {
        QPointer<Window> editor, dialog;
        std::vector<std::string> boxes; // the editor's, in file order
        bool typed = false;             // the editor's boxes differ from what it opened with
        std::string name;               // the dialog's name box
        long questions = 0;
    };
    static constexpr const char *kProfileBoxes[17] = {
        "prof_fname",        "prof_lname",         "prof_street1",   "prof_apt",
        "prof_street2",      "prof_city",          "prof_state",     "prof_zip",
        "prof_country",      "prof_birth_year",    "prof_dead_year", "prof_area_code",
        "prof_phone_number", "prof_fax_area_code", "prof_fax",       "prof_email",
        "prof_org"};

    static std::vector<std::string> entriesOf(Window *editor)
    {
        std::vector<std::string> boxes;
        for (const char *box : kProfileBoxes)
            boxes.push_back(editor->findChild<TextBox *>(box)->value());
        return boxes;
    }

    ProfileWatch watchProfiles()
    {
        ProfileWatch watch;
        Wizard &wizard = session_->wizard;
        watch.editor = wizard.find(Page::frmNewProfile);
        watch.dialog = wizard.find(Page::frmSaveProfile);
        watch.questions = desktop_.questions;
        if (watch.editor) {
            for (const char *box : kProfileBoxes)
                watch.boxes.push_back(watch.editor->findChild<TextBox *>(box)->value());
            // First seen before any step could type into it: what it opened with.
            if (editorSeen_ != watch.editor) {
                editorSeen_ = watch.editor;
                editorOpenedWith_ = watch.boxes;
            }
            watch.typed = watch.boxes != editorOpenedWith_;
        }
        if (watch.dialog)
            watch.name = watch.dialog->findChild<TextBox *>("profile_name")->value();
        return watch;
    }

    // Typed profile entries go only when the user says so: the editor is not filled
    // afresh over them without a question, and Finish writes what the editor held
    // when its Save handed the profile to the dialog.
    void checkProfiles(const ProfileWatch &before)
    {
        Wizard &wizard = session_->wizard;
        Window *editor = wizard.find(Page::frmNewProfile);
        Window *dialog = wizard.find(Page::frmSaveProfile);
        bool asked = desktop_.questions != before.questions;
        // Finish of the dialog that holds the editor's typing saves it, and the road
        // the user asked for before may then fill the editor afresh.
        bool savedByFinish = before.dialog && before.dialog == handedTo_ && !dialog &&
                             clicked_ == "frmSaveProfile/cmdFinish" && handed_ == before.boxes;
        if (before.editor && before.typed && editor && editor != before.editor && !asked &&
            !savedByFinish)
            fail("the profile editor was filled afresh over typed entries without a question");
        if (before.editor && dialog && dialog != before.dialog) {
            handedTo_ = dialog;
            handedFrom_ = before.editor;
            handed_ = before.boxes;
            // Yes to saving first keeps the typing in the editor until the dialog has
            // written it: refilled now, Cancel in the dialog would lose it.
            if (asked && (!editor || editor != before.editor || entriesOf(editor) != before.boxes) &&
                !(clicked_ == "frmNewProfile/cmdSave"))
                fail("Yes to saving the profile first gave the typing to the Save Profile dialog "
                     "and filled the editor afresh before the profile was named");
        }
        // The program ends with a profile's typing only when the user said so (Finish
        // of the dialog that a Yes at the end was waiting for saves it first).
        bool dialogSaved = before.dialog && !dialog && clicked_ == "frmSaveProfile/cmdFinish";
        bool unsaved = (before.dialog && !dialogSaved) || (before.typed && !savedByFinish);
        if (wizard.quitting() && !harnessQuit_ && unsaved && !asked)
            fail("the program ended while a profile held unsaved typing, without a question");
        // The window a step opened is the one in front (checked once the step's
        // queued work is done).
        if (editor && editor != before.editor)
            openedLast_ = editor;
        if (dialog && dialog != before.dialog)
            openedLast_ = dialog;
        if (before.dialog && before.dialog == handedTo_ && !dialog &&
            clicked_ == "frmSaveProfile/cmdFinish") {
            std::string path = root_ + "/profiles/" + trimBlanks(before.name) + ".tvp";
            std::string bytes;
            if (std::FILE *file = std::fopen(path.c_str(), "rb")) {
                char chunk[4096];
                for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
                    bytes.append(chunk, n);
                std::fclose(file);
            }
            if (bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0)
                bytes.resize(bytes.size() - 2);
            std::vector<std::string> fields;
            for (std::size_t from = 0;;) {
                std::size_t mark = bytes.find('\x9D', from);
                fields.push_back(cp1252::decode(bytes.substr(from, mark - from)));
                if (mark == std::string::npos)
                    break;
                from = mark + 1;
            }
            fields.erase(fields.begin());
            if (fields != handed_)
                fail("the Save Profile dialog wrote " + path +
                     " with other entries than the editor held");
            // The editor that handed the profile over, when the road asked for left it
            // open, now holds a saved profile: only what is typed from here on is unsaved.
            if (editor && editor == before.editor && editor == handedFrom_)
                editorOpenedWith_ = handed_;
        }
    }

    // Whether a modal window opened while the innermost running step was under way.
    bool modalSince() const
    {
        Window *now = active();
        return now && now->isModalWindow() && now != actingIn_.back();
    }

    void check()
    {
        Wizard &wizard = session_->wizard;
        if (wizard.quitting()) {
            if (acting_ > 0)
                return; // the modal loops unwind first
            ++exits_;
            newSession(pickCommandLine());
            return;
        }
        int visible = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu *>(w))
                ++visible;
        if (visible == 0)
            fail("no window is visible");
        checkPartlyReadFiles();
        checkStacking();
        noteVisible();
        Window *now = active();
        WorkType type = session_->program.work.work_type;
        if (now && !isShellWindow(now->page()) && isForm(type))
            forms_.insert(type);
    }

    // The window the user asked for last is in front, no window lies exactly on
    // another, hiding it, and every frame lies on the part of the screen windows may
    // take, to the screen's last pixel.
    void checkStacking()
    {
        if (openedLast_ && openedLast_->isVisible() && !modalSince() &&
            QApplication::activeWindow() != openedLast_.data())
            fail(openedLast_->objectName().toStdString() + " opened behind " +
                 (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                               : std::string("nothing")));
        openedLast_.clear();
        std::vector<Window *> shown;
        for (Window *w : session_->wizard.windows())
            if (w->isVisible())
                shown.push_back(w);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry() == shown[j]->geometry())
                    fail(shown[i]->objectName().toStdString() + " lies exactly on " +
                         shown[j]->objectName().toStdString());
        const auto usable = session_->program.desktop.usableArea();
        const QRect area = usable ? QRect(usable->left, usable->top, usable->width, usable->height)
                                  : QGuiApplication::primaryScreen()->availableGeometry();
        for (Window *w : shown) {
            std::string off = offArea(w, area);
            if (!off.empty())
                fail(w->objectName().toStdString() + " leaves the screen: " + off);
        }
    }

    void noteVisible()
    {
        for (Window *w : session_->wizard.windows())
            if (w->isVisible())
                ++windows_[pageName(w->page())];
    }

    std::string pickCommandLine()
    {
        int roll = below(random_, 10);
        if (roll < 3)
            return "";
        if (roll < 9)
            return pick(random_, workFiles_);
        if (chance(random_, 50))
            return root_ + "/savedwork/damaged (copy).tvc";
        return std::next(partlyRead_.begin(), below(random_, int(partlyRead_.size())))->first;
    }

    // The window a person would be using: a modal one while it shows, else mostly
    // the newest one, sometimes another one on screen.
    Window *active() const
    {
        std::vector<Window *> shown;
        for (Window *w : session_->wizard.windows())
            if (w->isVisible() && w->page() != Page::frmSplash)
                shown.push_back(w);
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if ((*it)->isModalWindow())
                return *it;
        return shown.empty() ? nullptr : shown.back();
    }

    template <class T> std::vector<T *> usable(Window *window) const
    {
        std::vector<T *> found;
        for (T *w : window->findChildren<T *>())
            if (w->isVisible() && w->isEnabled())
                found.push_back(w);
        return found;
    }

    static void leafActions(QMenu *menu, std::vector<QAction *> &out)
    {
        for (QAction *a : menu->actions()) {
            if (!a->isEnabled() || !a->isVisible() || a->isSeparator())
                continue;
            if (a->menu())
                leafActions(a->menu(), out);
            else
                out.push_back(a);
        }
    }

    static std::string where(QWidget *control)
    {
        QWidget *top = control->window();
        return top->objectName().toStdString() + "/" + control->objectName().toStdString();
    }

    void act()
    {
        Window *window = active();
        if (!window) {
            trail.add("nothing to act on");
            return;
        }
        if (acting_ == 1 && chance(random_, 20)) {
            // Sometimes another window on screen.
            std::vector<Window *> shown;
            for (Window *w : session_->wizard.windows())
                if (w->isVisible() && w->page() != Page::frmSplash)
                    shown.push_back(w);
            window = pick(random_, shown);
        }
        // On a page of a form a person mostly answers and goes on, Next more often
        // than Back, and seldom leaves by the menus or the close button; elsewhere
        // any step is as likely as the next.
        auto *next = window->findChild<QAbstractButton *>("cmdNext");
        bool onForm = next && next->isVisible() && !isShellWindow(window->page());
        struct Odds {
            int quit, close, back, next, menu, type, keys, choose; // each the top of its range, in 1,000
        };
        static constexpr Odds shell{4, 30, 80, 230, 340, 580, 640, 670};
        static constexpr Odds form{2, 12, 60, 350, 390, 640, 700, 730};
        const Odds &odds = onForm ? form : shell;
        int roll = below(random_, 1000);
        if (roll < odds.quit && acting_ == 1) {
            trail.add("quit and start over");
            harnessQuit_ = true;
            session_->wizard.quit();
            return;
        }
        if (roll < odds.close) {
            trail.add("close " + window->objectName().toStdString());
            clicked_ = window->objectName().toStdString() + "/close";
            window->close();
            return;
        }
        if (roll < odds.next && backOrNext(window, roll < odds.back ? "cmdBack" : "cmdNext"))
            return;
        if (roll < odds.menu && menu(window))
            return;
        if (roll < odds.type && typeInto(window))
            return;
        if (roll >= odds.type && roll < odds.keys && pressKeys(window))
            return;
        if (roll < odds.choose && chooseItem(window))
            return;
        click(window);
    }

    // A message waits in the program's message window, over the window the program's own
    // desktop would show it over, and while it waits a button or a menu item of a window
    // on screen is pressed through the accessibility interface, as a screen reader may:
    // the toolkit's modality holds the mouse and the keys back, not such a press. The
    // press must be refused as a click there is: the message goes on waiting, no window
    // opens or closes, the program does not end, and the message is then answered with
    // its OK, pressed the same way. (The handler that raised the message is still
    // running: a window that closed now would be destroyed under it.)
    void pressWhileAMessageWaits(const std::string &text)
    {
        MessageWindow message(DialogsOver::parent(), session_->pictures, QString::fromStdString(text));
        std::vector<QPointer<Window>> before;
        for (Window *w : session_->wizard.windows())
            if (w->isVisible())
                before.push_back(w);
        std::string pressed;
        bool waitedToTheAnswer = false;
        QTimer::singleShot(0, &message, [&] {
            pressed = pressBeneath();
            // A button's press lands 100 ms after its action, in this loop.
            QTimer::singleShot(150, &message, [&] {
                waitedToTheAnswer = message.isVisible() && QApplication::activeModalWidget() == &message;
                if (!monkey::pressAccessibly(message.findChild<QAbstractButton *>("cmdOk")))
                    message.accept();
                QTimer::singleShot(1000, &message, [&] {
                    if (message.isVisible())
                        fail("OK, pressed through the accessibility interface, did not answer the message");
                });
            });
        });
        message.exec();
        if (pressed.empty())
            return;
        if (!waitedToTheAnswer)
            fail("the press on " + pressed + " ended the wait of the message over it");
        if (session_->wizard.quitting())
            fail("the press on " + pressed + " beneath a waiting message ended the program");
        std::vector<QPointer<Window>> after;
        for (Window *w : session_->wizard.windows())
            if (w->isVisible())
                after.push_back(w);
        if (after != before)
            fail("the press on " + pressed + " beneath a waiting message opened or closed a window");
    }

    // Presses a button or a menu item of a window on screen, through the accessibility
    // interface; what it pressed, as "window/control", or "" when it found nothing.
    std::string pressBeneath()
    {
        std::vector<Window *> shown;
        for (Window *w : session_->wizard.windows())
            if (w->isVisible() && w->page() != Page::frmSplash)
                shown.push_back(w);
        if (shown.empty())
            return {};
        Window *window = pick(random_, shown);
        std::vector<QAction *> items;
        if (auto *bar = window->findChild<QMenuBar *>())
            for (QAction *a : bar->actions())
                if (a->isEnabled() && a->isVisible() && a->menu())
                    leafActions(a->menu(), items);
        // The window's own buttons, check boxes and options: the waiting message, a
        // window of the window's own, holds its OK.
        auto buttons = usable<QAbstractButton>(window);
        std::erase_if(buttons, [window](QAbstractButton *b) { return b->window() != window; });
        if (!items.empty() && (buttons.empty() || chance(random_, 30))) {
            QAction *item = pick(random_, items);
            std::string what = window->objectName().toStdString() + "/" + item->objectName().toStdString();
            trail.add("  press " + what + " through the accessibility interface while the message waits");
            ++pressesBeneath_;
            ++menuPressesBeneath_;
            return monkey::pressAccessibly(item) ? what : std::string();
        }
        if (buttons.empty())
            return {};
        QAbstractButton *button = pick(random_, buttons);
        trail.add("  press " + where(button) + " through the accessibility interface while the message waits");
        ++pressesBeneath_;
        return monkey::pressAccessibly(button) ? where(button) : std::string();
    }

    bool backOrNext(Window *window, const char *name)
    {
        auto *button = window->findChild<QAbstractButton *>(name);
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        trail.add(std::string("click ") + where(button));
        clicked_ = where(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        return true;
    }

    bool click(Window *window)
    {
        auto buttons = usable<QAbstractButton>(window);
        if (buttons.empty()) {
            trail.add("no button on " + window->objectName().toStdString());
            return false;
        }
        std::vector<QPointer<QAbstractButton>> chosenOptions;
        for (QAbstractButton *b : buttons)
            if (qobject_cast<OptionButton *>(b) && b->isChecked())
                chosenOptions.push_back(b);
        if (!chosenOptions.empty() && chance(random_, 10))
            return clickChosen(window, chosenOptions);
        QAbstractButton *button = pick(random_, buttons);
        trail.add("click " + where(button));
        clicked_ = where(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        return true;
    }

    // A person unsure of the answers fills the boxes, then clicks each answer already
    // chosen again, the last first: none of these clicks may change what the window
    // shows, nor show a message.
    bool clickChosen(Window *window, const std::vector<QPointer<QAbstractButton>> &chosen)
    {
        // The boxes filled first, so that a rule that runs again shows by what it replaces.
        for (QLineEdit *box : usable<QLineEdit>(window))
            if (!box->isReadOnly())
                box->setText(plausibleText(random_, box));
        trail.add("fill the boxes of " + window->objectName().toStdString());
        QPointer<Window> in = window;
        for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
            QAbstractButton *button = *it;
            if (!in || !in->isVisible() || !button || !button->isVisible() || !button->isEnabled() ||
                !button->isChecked())
                continue;
            trail.add("click the chosen " + where(button));
            clicked_ = where(button);
            auto before = stateOf(in);
            long messages = desktop_.messages;
            ++chosenClicks_;
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            if (!in || !in->isVisible())
                fail("a click on the chosen option " + clicked_ + " left its window");
            std::string changed = differences(before, stateOf(in));
            if (!changed.empty() || desktop_.messages != messages)
                fail("a click on the chosen option " + clicked_ + " changed what the window shows:" + changed);
        }
        return true;
    }

    // ---- Keys: chords in boxes, Tab, and the arrow keys in option sets ----

    bool pressKeys(Window *window)
    {
        switch (below(random_, 3)) {
        case 0: return pressChord(window);
        case 1: return pressTab(window);
        default: return pressArrow(window);
        }
    }

    // Whether a chord does something in this window: an item's shortcut, the access
    // key of a menu, a button or a caption, or an editing key of the boxes (select
    // all, undo, a word back).
    static bool isShortcut(Window *window, const QKeySequence &chord)
    {
        for (QAction *action : window->findChildren<QAction *>())
            if (action->isEnabled() && action->shortcuts().contains(chord))
                return true;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->shortcut() == chord || QKeySequence::mnemonic(button->text()) == chord)
                return true;
        for (QLabel *label : window->findChildren<QLabel *>())
            if (label->buddy() && label->textFormat() != Qt::PlainText &&
                QKeySequence::mnemonic(label->text()) == chord)
                return true;
        for (QMenuBar *bar : window->findChildren<QMenuBar *>())
            for (QAction *menu : bar->actions())
                if (menu->isVisible() && QKeySequence::mnemonic(menu->text()) == chord)
                    return true;
        for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key)
            if (QKeySequence::keyBindings(QKeySequence::StandardKey(key)).contains(chord))
                return true;
        return false;
    }

    // A letter, a digit, a mark, the space bar or Enter (the main one or the keypad's)
    // with Alt, Ctrl or Command (and maybe Shift), reported with the key's own text, as
    // some keyboards do: when it is no shortcut, the box keeps what it held, and no
    // message shows. Ctrl+Alt with Enter is a chord too, as it makes no AltGr character.
    // Now and then Ctrl+Alt (maybe with Shift) with another key that makes no character.
    bool pressChord(Window *window)
    {
        std::vector<QWidget *> boxes;
        for (QLineEdit *w : usable<QLineEdit>(window))
            boxes.push_back(w);
        for (QPlainTextEdit *w : usable<QPlainTextEdit>(window))
            boxes.push_back(w);
        if (boxes.empty())
            return false;
        QPointer<QWidget> box = pick(random_, boxes);
        if (chance(random_, 20))
            return pressCtrlAltEditingKey(box);
        // Ctrl+Alt with a key's own character is a chord too: only a character the key
        // alone does not make (AltGr's) types under it.
        static const std::vector<Qt::KeyboardModifiers> helds{
            Qt::AltModifier, Qt::AltModifier | Qt::ShiftModifier, Qt::ControlModifier,
            Qt::ControlModifier | Qt::ShiftModifier, Qt::MetaModifier,
            Qt::ControlModifier | Qt::AltModifier, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier};
        static const std::vector<Qt::Key> marks{Qt::Key_Comma, Qt::Key_Period, Qt::Key_Minus,
                                                Qt::Key_Semicolon, Qt::Key_Equal, Qt::Key_Apostrophe};
        Qt::KeyboardModifiers held;
        Qt::Key key = Qt::Key_unknown;
        QString text;
        for (int attempt = 0; attempt < 5; ++attempt) {
            int roll = below(random_, 39 + int(marks.size()));
            held = pick(random_, helds);
            key = roll < 26   ? Qt::Key(Qt::Key_A + roll)
                  : roll < 36 ? Qt::Key(Qt::Key_0 + roll - 26)
                  : roll == 36 ? Qt::Key_Space
                  : roll == 37 ? Qt::Key_Return
                  : roll == 38 ? Qt::Key_Enter
                               : marks[std::size_t(roll - 39)];
            bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            text = enter ? QString("\r") : QString(QChar(key));
            text = held & Qt::ShiftModifier ? text.toUpper() : text.toLower();
            if (key == Qt::Key_Enter)
                held |= Qt::KeypadModifier;
            if (!isShortcut(window, QKeySequence(QKeyCombination(held, key))))
                break;
            key = Qt::Key_unknown;
        }
        if (key == Qt::Key_unknown)
            return false;
        QString name = QKeySequence(QKeyCombination(held, key)).toString();
        trail.add("press " + name.toStdString() + " in " + where(box));
        box->setFocus();
        QString before = textOf(box);
        long messages = desktop_.messages;
        ++chords_;
        QTest::sendKeyEvent(QTest::Click, box, key, text, held);
        if (box && textOf(box) != before)
            fail("the chord " + name.toStdString() + ", no shortcut, changed " + where(box) + " from " +
                 shortText(before) + " to " + shortText(textOf(box)));
        if (desktop_.messages != messages)
            fail("the chord " + name.toStdString() + ", no shortcut, in " + where(box) + " showed a message");
        return true;
    }

    // What a key may change in a box: its text, cursor and selection, and the focus.
    struct BoxKeyState {
        QString text;
        int cursor = 0, anchor = 0;
        QWidget *focus = nullptr;
        bool operator==(const BoxKeyState &) const = default;
    };
    static BoxKeyState keyStateOf(QWidget *box)
    {
        BoxKeyState state{textOf(box), 0, 0, box->window()->focusWidget()};
        if (auto *line = qobject_cast<QLineEdit *>(box)) {
            state.cursor = state.anchor = line->cursorPosition();
            if (line->hasSelectedText())
                state.anchor = line->selectionStart() == state.cursor ? line->selectionEnd() : line->selectionStart();
        } else {
            QTextCursor cursor = static_cast<QPlainTextEdit *>(box)->textCursor();
            state.cursor = cursor.position();
            state.anchor = cursor.anchor();
        }
        return state;
    }
    static void putBack(QWidget *box, const BoxKeyState &state)
    {
        if (textOf(box) != state.text) {
            if (auto *line = qobject_cast<QLineEdit *>(box))
                line->setText(state.text);
            else
                static_cast<QPlainTextEdit *>(box)->setPlainText(state.text);
        }
        if (auto *line = qobject_cast<QLineEdit *>(box)) {
            line->setSelection(state.anchor, state.cursor - state.anchor);
        } else {
            auto *area = static_cast<QPlainTextEdit *>(box);
            QTextCursor cursor = area->textCursor();
            cursor.setPosition(state.anchor);
            cursor.setPosition(state.cursor, QTextCursor::KeepAnchor);
            area->setTextCursor(cursor);
        }
        if (state.focus)
            state.focus->setFocus();
    }
    static std::string describe(const BoxKeyState &state, long messages)
    {
        return shortText(state.text) + ", cursor " + std::to_string(state.cursor) + ", anchor " +
               std::to_string(state.anchor) + ", focus on " +
               (state.focus ? state.focus->objectName().toStdString() : std::string("nothing")) + ", " +
               std::to_string(messages) + " messages";
    }

    // Ctrl+Alt (maybe with Shift) with Tab, Backspace, Delete, Home, End or an arrow makes
    // no AltGr character: it must do in the box what the key does with Ctrl alone. The
    // key is pressed with Ctrl, the box put back as it was, then pressed with Ctrl+Alt.
    bool pressCtrlAltEditingKey(QPointer<QWidget> box)
    {
        struct EditingKey {
            Qt::Key key;
            const char *text; // as an X keyboard reports it with Ctrl or Ctrl+Alt
        };
        static const std::vector<EditingKey> keys{
            {Qt::Key_Tab, "\t"},  {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7F"},
            {Qt::Key_Home, ""},   {Qt::Key_End, ""},         {Qt::Key_Left, ""},
            {Qt::Key_Right, ""},  {Qt::Key_Up, ""},          {Qt::Key_Down, ""}};
        EditingKey k = pick(random_, keys);
        bool shift = chance(random_, 50);
        Qt::Key key = k.key == Qt::Key_Tab && shift ? Qt::Key_Backtab : k.key;
        Qt::KeyboardModifiers ctrl = shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        std::string alone = QKeySequence(QKeyCombination(ctrl, key)).toString().toStdString();
        std::string name = QKeySequence(QKeyCombination(ctrl | Qt::AltModifier, key)).toString().toStdString();
        trail.add("press " + alone + ", then " + name + " in " + where(box));
        box->setFocus();
        BoxKeyState before = keyStateOf(box);
        long messages = desktop_.messages;
        QTest::sendKeyEvent(QTest::Click, box, key, k.text, ctrl);
        if (!box)
            return true;
        BoxKeyState withCtrl = keyStateOf(box);
        long ctrlMessages = desktop_.messages - messages;
        putBack(box, before);
        messages = desktop_.messages;
        ++chords_;
        QTest::sendKeyEvent(QTest::Click, box, key, k.text, ctrl | Qt::AltModifier);
        if (!box)
            fail(name + " in a box closed its window; " + alone + " did not");
        BoxKeyState withCtrlAlt = keyStateOf(box);
        if (!(withCtrlAlt == withCtrl) || desktop_.messages - messages != ctrlMessages)
            fail(name + " in " + where(box) + " left " + describe(withCtrlAlt, desktop_.messages - messages) +
                 ", where " + alone + " left " + describe(withCtrl, ctrlMessages));
        return true;
    }

    // Tab or Shift+Tab from the control that has the focus: landing on an option of a
    // set with one chosen, it lands on the chosen one.
    bool pressTab(Window *window)
    {
        QWidget *from = window->focusWidget();
        if (!from || !from->isVisible()) {
            auto controls = usable<QWidget>(window);
            std::erase_if(controls, [](QWidget *w) { return !(w->focusPolicy() & Qt::TabFocus); });
            if (controls.empty())
                return false;
            from = pick(random_, controls);
            from->setFocus(Qt::TabFocusReason);
        }
        bool back = chance(random_, 30);
        trail.add(std::string(back ? "press Shift+Tab" : "press Tab") + " from " + where(from));
        QPointer<Window> in = window;
        ++tabs_;
        QTest::keyClick(from, back ? Qt::Key_Backtab : Qt::Key_Tab);
        if (!in)
            return true;
        auto *option = qobject_cast<OptionButton *>(in->focusWidget());
        OptionGroup *group = option ? option->group() : nullptr;
        if (group && group->selected() >= 0 && group->buttons()[std::size_t(group->selected())] != option)
            fail("Tab landed on " + where(option) + ", not on its set's chosen " +
                 where(group->buttons()[std::size_t(group->selected())]));
        return true;
    }

    // An arrow key on an option of a set with another option in view chooses another.
    bool pressArrow(Window *window)
    {
        std::vector<OptionButton *> options;
        for (OptionButton *option : usable<OptionButton>(window)) {
            if (!option->group())
                continue;
            int others = 0;
            for (OptionButton *b : option->group()->buttons())
                others += b != option && b->isVisible() && b->isEnabled();
            if (others > 0 && (option->isChecked() || option->group()->selected() < 0))
                options.push_back(option);
        }
        if (options.empty())
            return false;
        OptionButton *option = pick(random_, options);
        static const std::vector<Qt::Key> arrows{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        Qt::Key arrow = pick(random_, arrows);
        trail.add("press " + QKeySequence(arrow).toString().toStdString() + " on " + where(option));
        QPointer<OptionGroup> group = option->group();
        int before = group->selected();
        option->setFocus(Qt::TabFocusReason);
        ++arrows_;
        QTest::keyClick(option, arrow);
        // What the choice does may close the window, and its options with it.
        if (!group)
            return true;
        int now = group->selected();
        if (now < 0 || now == before)
            fail("the arrow key on " + where(option) + " chose no other option");
        return true;
    }

    bool menu(Window *window)
    {
        auto *bar = window->findChild<QMenuBar *>();
        if (!bar)
            return false;
        std::vector<QAction *> actions;
        for (QAction *a : bar->actions())
            if (a->isEnabled() && a->isVisible() && a->menu())
                leafActions(a->menu(), actions);
        if (actions.empty())
            return false;
        QAction *action = pick(random_, actions);
        // Exit ends the program: it is chosen less often than the others, so that
        // runs get deep into the forms.
        if (action->objectName().contains("Exit"))
            action = pick(random_, actions);
        trail.add("menu " + window->objectName().toStdString() + "/" + action->objectName().toStdString() +
                  " (" + action->text().toStdString() + ")");
        action->trigger();
        return true;
    }

    bool chooseItem(Window *window)
    {
        auto combos = usable<QComboBox>(window);
        auto lists = usable<QListWidget>(window);
        if (!combos.empty() && (lists.empty() || chance(random_, 50))) {
            QComboBox *combo = pick(random_, combos);
            if (combo->count() == 0)
                return false;
            int index = below(random_, combo->count());
            trail.add("choose item " + std::to_string(index) + " of " + where(combo));
            combo->setCurrentIndex(index);
            emit combo->activated(index);
            return true;
        }
        if (!lists.empty()) {
            QListWidget *list = pick(random_, lists);
            if (list->count() == 0)
                return false;
            QListWidgetItem *item = list->item(below(random_, list->count()));
            trail.add("choose item of " + where(list));
            QRect place = list->visualItemRect(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
            return true;
        }
        return false;
    }

    static bool storable(const QString &text)
    {
        for (QChar c : text)
            if (c.isSurrogate() || !cp1252::isStorable(c.unicode()))
                return false;
        return true;
    }
    static QString textOf(QWidget *box)
    {
        if (auto *line = qobject_cast<QLineEdit *>(box))
            return line->text();
        return static_cast<QPlainTextEdit *>(box)->toPlainText();
    }

    bool typeInto(Window *window)
    {
        std::vector<QWidget *> boxes;
        for (QLineEdit *w : usable<QLineEdit>(window))
            if (!w->isReadOnly())
                boxes.push_back(w);
        for (QPlainTextEdit *w : usable<QPlainTextEdit>(window))
            if (!w->isReadOnly())
                boxes.push_back(w);
        if (boxes.empty())
            return false;
        QPointer<QWidget> box = pick(random_, boxes);
        // A refused Next puts the cursor in the box it is about: a person types there.
        QWidget *focused = QApplication::focusWidget();
        bool fixing = focused && std::find(boxes.begin(), boxes.end(), focused) != boxes.end() && chance(random_, 60);
        if (fixing)
            box = focused;
        if (chance(random_, 10)) {
            trail.add("clear " + where(box));
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            return true;
        }
        // Half the time a value the box takes, in place of what it holds; else any text.
        bool plausible = chance(random_, fixing ? 80 : 50);
        QString text = plausible ? plausibleText(random_, box) : randomText(random_);
        trail.add(std::string(plausible ? "type value " : "type ") + shortText(text) + " into " + where(box));
        box->setFocus();
        if (plausible) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
        }
        QPointer<Window> in = window;
        for (QChar c : text) {
            if (!box || !in || !box->isVisible() || !box->isEnabled())
                return true; // the typing took the person elsewhere
            if (c == '\n') {
                QTest::keyClick(box, Qt::Key_Return);
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
        }
        // Whatever was typed, a box holds only what a work file can store.
        if (box && !storable(textOf(box)))
            fail("the box " + where(box) + " holds a character outside the code page: " +
                 shortText(textOf(box)));
        refusals_ += !storable(text);
        return true;
    }

    long steps_;
    Random random_;
    std::string root_;
    std::unique_ptr<FileSystem> files_;
    RandomDesktop desktop_;
    std::unique_ptr<Session> session_;
    // The profile windows as the checks last saw them (see checkProfiles).
    QPointer<Window> editorSeen_, handedTo_, handedFrom_, openedLast_;
    bool harnessQuit_ = false; // the step was the driver's own "quit and start over"
    std::vector<std::string> editorOpenedWith_, handed_;
    std::string clicked_; // the button the step clicked, as "window/button"
    std::vector<std::string> workFiles_;
    std::map<std::string, std::string> partlyRead_; // path to the bytes it was written with
    int settling_ = 0;
    int acting_ = 0;
    std::vector<QPointer<Window>> actingIn_;
    long starts_ = 0, exits_ = 0, refusals_ = 0;
    long chords_ = 0, tabs_ = 0, arrows_ = 0, chosenClicks_ = 0;
    long pressesBeneath_ = 0, menuPressesBeneath_ = 0;
    std::map<std::string, long> windows_; // the times each window was found on screen
    std::set<std::string> tableWindows_;
    std::set<WorkType> forms_;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: monkey STEPS SEED\n");
        return 2;
    }
    long steps = std::atol(argv[1]);
    trail.seed = std::strtoull(argv[2], nullptr, 10);
    trail.echo = !qgetenv("TAVROLUNE_MONKEY_TRACE").isEmpty();
#ifdef TAVROLUNE_HAS_SANITIZER
    __sanitizer_set_death_callback(onDeath);
#endif
    std::signal(SIGSEGV, onSignal);
    std::signal(SIGABRT, onSignal);
    std::signal(SIGFPE, onSignal);
    std::signal(SIGBUS, onSignal);
    std::signal(SIGALRM, onSignal);
    // The summary goes out in one piece at the end, so that the summaries of runs side
    // by side do not interleave.
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    // Before any thread starts, so that every thread inherits the mask.
    sigset_t stopping = blockStoppingSignals();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform cannot raise windows and says so each time.
    static QtMessageHandler qtDefault = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains("does not support raise()"))
            qtDefault(type, context, text);
    });
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // A TMPDIR that cannot take the folder ends the run before its first step, with
    // the reason, rather than as a crash at step 0.
    const std::optional<std::string> folder = tavro::tools::makeToolFolder("monkey", "tavrolune-monkey-");
    if (!folder)
        return 2;
    std::string root = *folder;
    programFolder = root;
    cleanUpOnStoppingSignals(stopping);
    fs::create_directory_symlink(TAVROLUNE_RESOURCES, root + "/resources");

    int result = 0;
    {
        Monkey monkey(steps, trail.seed, root);
        monkey.begin();
        app.exec();
        result = monkey.finish();
    }
    removeProgramFolder();
    return result;
}
