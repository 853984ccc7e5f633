// Each measurement runs in a process of its own, started from this same program,
// so that one measurement's memory and caches never colour another's:
//
//   --turns form | authors COUNT   page turns through the real wizard
//   --turns bare MIX MIX           the same turns between two bare Qt windows
//   --first real | bare            the first window after start
//   --file save | open COUNT       one Save As, or one File > Open, of a work of
//                                  COUNT authors (for instruction counts)
//
// A turns child makes 300 turns (150 of Next then Back) and prints the median time
// of a Next-then-Back pair, the resident memory after turn 20 and after turn 300,
// and, for the real pages, the mix of controls of the two windows it turned
// between, which the bare child then builds. The runs of ours and of bare Qt
// alternate.

#include "windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "app/startup.h"
#include "app/window_table.h"
#include "core/file_system.h"
#include "core/forms.h"
#include "core/packed_list.h"
#include "core/program.h"
#include "pages/skeleton/wizard.h"
#include "support/scripted_desktop.h"
#include "support/temp_folder.h"
#include "toolkit/look.h"
#include "toolkit/pictures.h"

extern char **environ;

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTurns = 300;
constexpr int kEarlyTurn = 20;
// How many turns a child makes: 300, or more (`--count N` at the end of its
// arguments) to see whether the memory settles after turn 300.
int turnCount = kTurns;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// Bytes the program holds on the heap: what it allocated and has not freed. The
// resident size also counts pages the allocator keeps after a free and pages of
// fonts and libraries first touched late, so the two are reported side by side.
long heapKb() { return static_cast<long>(mallinfo2().uordblks / 1024); }

// Lets shows, paints, deferred deletes and queued calls run, as the event loop would.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// How many controls of each kind a window holds. Controls are counted whole (a
// text area's scroll bars belong to it); frames and plain widgets are looked into.
struct Mix {
    enum Kind { Label, Line, Area, Button, Check, Radio, Combo, Frame, Menu, Plain, Kinds };
    int count[Kinds] = {};
    int width = 640, height = 480;

    int total() const
    {
        int n = 0;
        for (int c : count)
            n += c;
        return n;
    }
    std::string text() const
    {
        std::ostringstream s;
        s << width << 'x' << height;
        for (int c : count)
            s << ',' << c;
        return s.str();
    }
    static Mix parse(const std::string &text)
    {
        Mix m;
        std::sscanf(text.c_str(), "%dx%d", &m.width, &m.height);
        size_t at = text.find(',');
        for (int k = 0; k < Kinds && at != std::string::npos; ++k) {
            m.count[k] = std::atoi(text.c_str() + at + 1);
            at = text.find(',', at + 1);
        }
        return m;
    }
    static Mix of(QWidget *window)
    {
        Mix m;
        m.width = window->width();
        m.height = window->height();
        m.add(window);
        return m;
    }

private:
    void add(QWidget *parent)
    {
        for (QObject *child : parent->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (!w)
                continue;
            if (qobject_cast<QLabel *>(w))
                ++count[Label];
            else if (qobject_cast<QLineEdit *>(w))
                ++count[Line];
            else if (qobject_cast<QPlainTextEdit *>(w))
                ++count[Area];
            else if (qobject_cast<QCheckBox *>(w))
                ++count[Check];
            else if (qobject_cast<QRadioButton *>(w))
                ++count[Radio];
            else if (qobject_cast<QAbstractButton *>(w))
                ++count[Button];
            else if (qobject_cast<QComboBox *>(w))
                ++count[Combo];
            else if (qobject_cast<QMenuBar *>(w) || qobject_cast<QMenu *>(w))
                ++count[Menu];
            else {
                ++count[qobject_cast<QFrame *>(w) ? Frame : Plain];
                add(w);
            }
        }
    }
};

// A window of plain Qt controls in the given mix, each with a little text, laid
// out in a grid over the same area as the page it stands in for.
QWidget *bareWindow(const Mix &mix, int serial)
{
    auto *window = new QWidget;
    window->setWindowTitle(QString("Window %1").arg(serial));
    window->resize(mix.width, mix.height);
    auto *bar = new QMenuBar(window);
    int made = 0;
    auto place = [&](QWidget *w) {
        int columns = 4, row = made / columns, column = made % columns;
        w->setGeometry(8 + column * (mix.width / columns), 28 + (row % 24) * 18, mix.width / columns - 12, 17);
        ++made;
    };
    for (int k = 0; k < Mix::Kinds; ++k)
        for (int i = 0; i < mix.count[k]; ++i) {
            QString text = QString("Control %1").arg(i + 1);
            switch (k) {
            case Mix::Label: place(new QLabel(text, window)); break;
            case Mix::Line: place(new QLineEdit(text, window)); break;
            case Mix::Area: place(new QPlainTextEdit(text, window)); break;
            case Mix::Button: place(new QPushButton(text, window)); break;
            case Mix::Check: place(new QCheckBox(text, window)); break;
            case Mix::Radio: place(new QRadioButton(text, window)); break;
            case Mix::Combo: {
                auto *combo = new QComboBox(window);
                combo->addItems({text, "Another", "A third"});
                place(combo);
                break;
            }
            case Mix::Frame: {
                auto *frame = new QFrame(window);
                frame->setFrameShape(QFrame::Box);
                place(frame);
                break;
            }
            case Mix::Menu:
                // The bar itself is one; the rest are its menus, each with items.
                if (i > 0) {
                    QMenu *menu = bar->addMenu(text);
                    menu->addAction("Item 1");
                    menu->addAction("Item 2");
                }
                break;
            default: place(new QWidget(window)); break;
            }
        }
    return window;
}

// A program folder of its own holding the built resources, as an installed one does.
struct ProgramFolder {
    tavro::test::TempFolder folder;
    ProgramFolder()
    {
        std::filesystem::create_directory_symlink(TAVROLUNE_RESOURCES, folder / "resources");
        std::filesystem::create_directory(folder / "savedwork");
    }
};

// The program as it runs, on a desktop that answers from a script and never sleeps.
struct Rig {
    ProgramFolder place;
    std::unique_ptr<tavro::FileSystem> fs = tavro::makeSystemFileSystem();
    tavro::test::ScriptedDesktop desktop;
    tavro::Program program{place.folder.path(), *fs, desktop};
    tavro::Pictures pictures{program.resources};
    tavro::Wizard wizard{program, pictures, tavro::makeWindow};

    tavro::Window *shown() const
    {
        tavro::Window *found = nullptr;
        for (tavro::Window *w : wizard.windows())
            if (w->isVisible() && w->page() != tavro::Page::frmSplash)
                found = w;
        return found;
    }
    // Kept out of line, so that a profiler can count the turns alone:
    // valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*Rig::press*'
    [[gnu::noinline]] bool press(const char *button)
    {
        tavro::Window *w = shown();
        auto *b = w ? w->findChild<QAbstractButton *>(button) : nullptr;
        if (!b || !b->isEnabled())
            return false;
        b->click();
        settle();
        return true;
    }
};

// The resident memory and the heap in use after turn 20 and after turn 300.
struct Marks {
    long early = 0, late = 0, heapEarly = 0, heapLate = 0;
    void after(int turns)
    {
        if (turns == kEarlyTurn) {
            early = residentKb();
            heapEarly = heapKb();
        }
        if (turns == kTurns) {
            late = residentKb();
            heapLate = heapKb();
        }
    }
};

// The median pair and the memory marks and, when the child went on past 300, the
// memory at its last turn.
void printResult(const std::vector<double> &pairs, const Marks &m)
{
    std::printf("pair_ms %.4f\nrss_early %ld\nrss_late %ld\nheap_early %ld\nheap_late %ld\n", median(pairs),
                m.early, m.late, m.heapEarly, m.heapLate);
    if (turnCount > kTurns)
        std::printf("rss_end %ld\nheap_end %ld\n", residentKb(), heapKb());
}

// An author of the list, every box answered as a person would.
void fillAuthors(tavro::WorkRecord &work, int count)
{
    std::string list;
    for (int n = 1; n <= count; ++n) {
        work.author_name = "Ren\xC3\xA9" "e Dawn-Harbour " + std::to_string(n);
        work.birth_date_year = "1950";
        work.author_nationality = "United States";
        work.author_nature = "Entire text";
        work.for_hire = false;
        list += tavro::authorList().build(work, n) + tavro::kListRecordMark;
    }
    work.author_list = list;
    work.num_authors = static_cast<std::int16_t>(count);
}

int realTurns(const std::string &which, int authors)
{
    // The program's own style, palette and font, as it runs.
    tavro::applyLook(*qApp);
    Rig rig;
    tavro::WorkRecord &work = rig.program.work;
    work.work_type = tavro::WorkType::TX;
    work.title = "Harbour Lights";
    work.year_completed = 2020;
    tavro::Page first = tavro::Page::Form1;
    int start = 0;
    if (authors > 0)
        fillAuthors(work, authors);
    if (which == "authors") {
        // Opening the page steps onto the next author: stand in the middle of the list.
        start = std::max(1, authors / 2);
        work.cur_author_num = static_cast<std::int16_t>(start - 1);
        work.author_back = false;
        first = tavro::Page::frmAuthorInfo;
    }
    rig.wizard.open(first);
    settle();
    tavro::Window *a = rig.shown();
    if (!a || a->page() != first) {
        std::fprintf(stderr, "The first page did not open.\n");
        return 1;
    }
    Mix mixA = Mix::of(a);
    Mix mixB;
    std::vector<double> pairs;
    Marks marks;
    for (int turn = 0; turn < turnCount; turn += 2) {
        auto t0 = Clock::now();
        bool ok = rig.press("cmdNext");
        if (turn == 0 && rig.shown())
            mixB = Mix::of(rig.shown());
        ok = ok && (which != "authors" || work.cur_author_num == start + 1);
        ok = ok && rig.press("cmdBack");
        pairs.push_back(ms(Clock::now() - t0));
        tavro::Window *back = rig.shown();
        bool home = back && back->page() == first &&
                    (which != "authors" || work.cur_author_num == start);
        if (!ok || !home || !rig.desktop.messages.empty()) {
            std::fprintf(stderr, "Turn %d did not go Next and Back: %s\n", turn,
                         rig.desktop.messages.empty() ? "" : rig.desktop.messages.back().c_str());
            return 1;
        }
        marks.after(turn + 2);
    }
    std::printf("mix_a %s\nmix_b %s\ncontrols %d\n", mixA.text().c_str(), mixB.text().c_str(), mixA.total());
    printResult(pairs, marks);
    return 0;
}

int bareTurns(const Mix &mixA, const Mix &mixB)
{
    int serial = 0;
    QWidget *current = bareWindow(mixA, ++serial);
    current->show();
    settle();
    // A turn makes the next window afresh, shows it and lets the old one go.
    auto turn = [&](const Mix &mix) {
        QWidget *next = bareWindow(mix, ++serial);
        next->show();
        current->hide();
        current->deleteLater();
        current = next;
        settle();
    };
    std::vector<double> pairs;
    Marks marks;
    for (int t = 0; t < turnCount; t += 2) {
        auto t0 = Clock::now();
        turn(mixB);
        turn(mixA);
        pairs.push_back(ms(Clock::now() - t0));
        marks.after(t + 2);
    }
    printResult(pairs, marks);
    delete current;
    return 0;
}

// The author page steps to the next author in the same window: it fills its
// controls afresh. The bare equivalent sets a new text in every control of one
// window and lets it draw again.
int bareRefills(const Mix &mix)
{
    QWidget *window = bareWindow(mix, 1);
    window->show();
    settle();
    int serial = 0;
    auto step = [&] {
        QString text = QString("Record %1").arg(++serial);
        for (QObject *child : window->children()) {
            if (auto *l = qobject_cast<QLabel *>(child))
                l->setText(text);
            else if (auto *e = qobject_cast<QLineEdit *>(child))
                e->setText(text);
            else if (auto *a = qobject_cast<QPlainTextEdit *>(child))
                a->setPlainText(text);
            else if (auto *b = qobject_cast<QAbstractButton *>(child))
                b->setChecked(serial % 2);
        }
        window->update();
        settle();
    };
    std::vector<double> pairs;
    Marks marks;
    for (int t = 0; t < turnCount; t += 2) {
        auto t0 = Clock::now();
        step();
        step();
        pairs.push_back(ms(Clock::now() - t0));
        marks.after(t + 2);
    }
    printResult(pairs, marks);
    delete window;
    return 0;
}

// The first window: made, shown and drawn, then the process ends at once, so that
// both programs are timed from their start to their first window on screen.
int firstWindow(const std::string &which)
{
    if (which == "bare") {
        QWidget window;
        window.setWindowTitle("Window");
        window.resize(640, 480);
        new QLabel("A bare window", &window);
        window.show();
        settle();
        std::fflush(stdout);
        std::_Exit(window.isVisible() ? 0 : 1);
    }
    QApplication::setApplicationName("Tavrolune Copyright");
    QApplication::setQuitOnLastWindowClosed(false);
    tavro::applyLook(*qApp);
    Rig rig;
    QIcon icon(QString::fromStdString(rig.program.resources.artworkPath("icon.png")));
    icon.addFile(QString::fromStdString(rig.program.resources.artworkPath("icon@2x.png")));
    qApp->setWindowIcon(icon);
    tavro::start(rig.wizard, "");
    settle();
    bool shown = rig.shown() && rig.shown()->page() == tavro::Page::frmTavroluneOpen;
    // The process ends without unwinding, so it leaves its program folder behind; the
    // parent removes it once the run is timed, so that the removal is not timed too.
    std::printf("folder %s\n", rig.place.folder.path().c_str());
    std::fflush(stdout);
    std::_Exit(shown ? 0 : 1);
}

struct ChildResult {
    bool ok = false;
    double wallMs = 0;
    std::string out;
    std::string value(const std::string &key) const
    {
        std::istringstream s(out);
        std::string k, v;
        while (s >> k >> v)
            if (k == key)
                return v;
        return {};
    }
    double number(const std::string &key) const { return std::atof(value(key).c_str()); }
};

// Starts this program again with the arguments and times it to its end.
ChildResult child(const char *self, std::vector<std::string> args)
{
    ChildResult r;
    std::string outPath = (std::filesystem::temp_directory_path() /
                           ("tavrolune-bench-" + std::to_string(::getpid()) + ".out")).string();
    args.insert(args.begin(), self);
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid;
    auto t0 = Clock::now();
    int status = 0;
    if (posix_spawn(&pid, self, &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    else
        status = -1;
    r.wallMs = ms(Clock::now() - t0);
    posix_spawn_file_actions_destroy(&actions);
    r.out = tavro::test::readBytes(outPath);
    std::filesystem::remove(outPath);
    r.ok = status == 0;
    return r;
}

// Removes the program folder a first-window run named on its line "folder PATH".
void removeProgramFolder(const ChildResult &run)
{
    const std::string key = "folder ";
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key, 0) == 0) {
            std::error_code ignored;
            std::filesystem::remove_all(line.substr(key.size()), ignored);
        }
}

struct TurnFigures {
    double pairMs = 0, lateKb = 0, growthKb = 0, heapGrowthKb = 0;
    int controls = 0;
    std::string mixA, mixB;
};

// The runs of one side of a comparison, gathered as they come.
struct TurnRuns {
    std::vector<double> pair, late, growth, heapGrowth;
    TurnFigures first;

    void add(const ChildResult &r)
    {
        if (pair.empty()) {
            first.mixA = r.value("mix_a");
            first.mixB = r.value("mix_b");
            first.controls = static_cast<int>(r.number("controls"));
        }
        pair.push_back(r.number("pair_ms"));
        late.push_back(r.number("rss_late"));
        growth.push_back(r.number("rss_late") - r.number("rss_early"));
        heapGrowth.push_back(r.number("heap_late") - r.number("heap_early"));
    }
    TurnFigures figures() const
    {
        TurnFigures f = first;
        f.pairMs = median(pair);
        f.lateKb = median(late);
        f.growthKb = median(growth);
        f.heapGrowthKb = median(heapGrowth);
        return f;
    }
};

// Runs ours and the bare equivalent in turn, so that a machine growing busier or
// quieter over the minutes of a run moves both sides alike. The bare side builds
// the mix of controls that our first run reports.
bool turnFigures(const char *self, int runs, const std::vector<std::string> &args, bool sameWindow,
                 TurnFigures &ours, TurnFigures &bare)
{
    TurnRuns ourRuns, bareRuns;
    std::vector<std::string> bareArgs;
    for (int i = 0; i < runs; ++i) {
        ChildResult r = child(self, args);
        if (!r.ok) {
            std::fprintf(stderr, "A measuring run (%s) failed.\n", args[1].c_str());
            return false;
        }
        ourRuns.add(r);
        if (i == 0)
            bareArgs = sameWindow ? std::vector<std::string>{"--turns", "refill", ourRuns.first.mixA}
                                  : std::vector<std::string>{"--turns", "bare", ourRuns.first.mixA,
                                                             ourRuns.first.mixB};
        ChildResult b = child(self, bareArgs);
        if (!b.ok) {
            std::fprintf(stderr, "A measuring run (%s) failed.\n", bareArgs[1].c_str());
            return false;
        }
        bareRuns.add(b);
    }
    ours = ourRuns.figures();
    bare = bareRuns.figures();
    return true;
}

// One Save As and one File > Open, each kept out of line so that a profiler can count
// it alone: valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*saveWorkOnce*'
[[gnu::noinline]] bool saveWorkOnce(Rig &rig, const std::string &path)
{
    rig.desktop.files = {path};
    return rig.program.saveWorkAs();
}
[[gnu::noinline]] bool openWorkOnce(Rig &rig, const std::string &path)
{
    return rig.program.openWorkFile(path);
}

int fileRound(const std::string &which, int authors)
{
    Rig rig;
    tavro::WorkRecord &work = rig.program.work;
    work.work_type = tavro::WorkType::TX;
    work.title = "Harbour Lights";
    fillAuthors(work, authors);
    const std::string path = rig.place.folder / "savedwork/authors.tvc";
    bool ok = saveWorkOnce(rig, path);
    if (ok && which == "open") {
        work.clear();
        ok = openWorkOnce(rig, path) && work.num_authors == authors;
    }
    if (!ok || !rig.desktop.messages.empty()) {
        std::fprintf(stderr, "The work of %d authors did not %s: %s\n", authors, which.c_str(),
                     rig.desktop.messages.empty() ? "" : rig.desktop.messages.back().c_str());
        return 1;
    }
    std::printf("file_bytes %ju\n", static_cast<std::uintmax_t>(std::filesystem::file_size(path)));
    return 0;
}

const char *verdict(bool met) { return met ? "met" : "NOT MET"; }

} // namespace

int runChild(int argc, char **argv)
{
    if (argc < 3 || (std::strcmp(argv[1], "--turns") != 0 && std::strcmp(argv[1], "--first") != 0 &&
                     std::strcmp(argv[1], "--file") != 0))
        return -1;
    // Qt's notes about the screenless platform would only bury the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    if (argc >= 5 && std::strcmp(argv[argc - 2], "--count") == 0) {
        turnCount = std::max(kTurns, std::atoi(argv[argc - 1]) / 2 * 2);
        argc -= 2;
    }
    QApplication app(argc, argv);
    std::string mode = argv[1], which = argv[2];
    if (mode == "--first")
        return firstWindow(which);
    if (mode == "--file" && (which == "save" || which == "open") && argc >= 4)
        return fileRound(which, std::atoi(argv[3]));
    if (which == "bare" && argc >= 5)
        return bareTurns(Mix::parse(argv[3]), Mix::parse(argv[4]));
    if (which == "refill" && argc >= 4)
        return bareRefills(Mix::parse(argv[3]));
    if (which == "form" || which == "authors")
        return realTurns(which, argc >= 4 ? std::atoi(argv[3]) : 0);
    return 2;
}

int runWindowBenchmark(const char *self, int runs)
{
    // Form1 to Form2 makes a new window each way; the author page steps to the
    // next author in its own window, so its bare equivalent refills one window.
    // Each has its goal against bare Qt; a step through a long list also costs at
    // most `ofShortList` times the step through a list of two.
    struct Scenario {
        const char *title;
        std::vector<std::string> args;
        bool sameWindow;
        double goal;
        double ofShortList = 0;
    };
    const Scenario scenarios[] = {
        {"Form1 <-> Form2", {"--turns", "form"}, false, 2},
        {"Form1 <-> Form2, 9,999 authors", {"--turns", "form", "9999"}, false, 2},
        {"author 1 <-> 2 of 2", {"--turns", "authors", "2"}, true, 0.6},
        {"author 5000 <-> 5001 of 9,999", {"--turns", "authors", "9999"}, true, 1, 1.5},
    };
    double shortListMs = 0;

    std::printf("Page turns (Next then Back), median of %d runs of %d turns each\n", runs, kTurns);
    std::printf("  %-32s %9s %10s %10s %7s\n", "", "controls", "ours ms", "bare ms", "ratio");
    bool memoryShown = false;
    TurnFigures memoryOurs, memoryBare;
    for (const Scenario &s : scenarios) {
        TurnFigures ours, bare;
        if (!turnFigures(self, runs, s.args, s.sameWindow, ours, bare))
            return 1;
        double ratio = ours.pairMs / bare.pairMs;
        if (s.ofShortList == 0) {
            std::printf("  %-32s %9d %10.2f %10.2f %7.2f  (goal: at most %g) %s\n", s.title, ours.controls,
                        ours.pairMs, bare.pairMs, ratio, s.goal, verdict(ratio <= s.goal));
            if (s.sameWindow)
                shortListMs = ours.pairMs;
        } else {
            double ofShort = ours.pairMs / shortListMs;
            std::printf("  %-32s %9d %10.2f %10.2f %7.2f  (goal: at most %g, and %.2fx the step of 2 at most %g) "
                        "%s\n",
                        s.title, ours.controls, ours.pairMs, bare.pairMs, ratio, s.goal, ofShort, s.ofShortList,
                        verdict(ratio <= s.goal && ofShort <= s.ofShortList));
        }
        std::fflush(stdout);
        if (!memoryShown) {
            memoryOurs = ours;
            memoryBare = bare;
            memoryShown = true;
        }
    }

    std::vector<double> ourStart, bareStart;
    for (int i = 0; i < runs; ++i) {
        ChildResult ours = child(self, {"--first", "real"});
        ChildResult bare = child(self, {"--first", "bare"});
        removeProgramFolder(ours);
        if (!ours.ok || !bare.ok) {
            std::fprintf(stderr, "A first-window run failed.\n");
            return 1;
        }
        ourStart.push_back(ours.wallMs);
        bareStart.push_back(bare.wallMs);
    }
    double a = median(ourStart), b = median(bareStart);
    std::printf("\nFirst window after start (splash wait skipped), median of %d runs\n", runs);
    std::printf("  ours: %.1f ms   bare Qt program: %.1f ms   ratio: %.2f  (goal: at most 2) %s\n", a, b,
                a / b, verdict(a / b <= 2));

    double memRatio = memoryOurs.lateKb / memoryBare.lateKb;
    std::printf("\nResident memory after %d page turns (Form1 <-> Form2), median of %d runs\n", kTurns, runs);
    std::printf("  ours: %.0f kB   bare Qt program: %.0f kB   ratio: %.2f  (goal: at most 2) %s\n",
                memoryOurs.lateKb, memoryBare.lateKb, memRatio, verdict(memRatio <= 2));
    std::printf("  growth from turn %d to turn %d: ours %+.0f kB, bare %+.0f kB  (goal: none) %s\n", kEarlyTurn,
                kTurns, memoryOurs.growthKb, memoryBare.growthKb, verdict(memoryOurs.growthKb <= 0));
    // The heap in use counts freed blocks the allocator keeps for reuse as in use,
    // so it moves by some tens of kB without anything being kept.
    std::printf("  heap in use, same turns: ours %+.0f kB, bare %+.0f kB\n", memoryOurs.heapGrowthKb,
                memoryBare.heapGrowthKb);
    return 0;
}

} // namespace bench
