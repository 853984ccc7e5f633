// Start-up by the command line, and windows that must never leave the program
// without one.

#include <QExposeEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "app/startup.h"
#include "core/cp1252.h"
#include "core/work_file.h"
#include "support/journey.h"

namespace tavro {
namespace {

struct Startup : test::Journey {
    std::string workFile(const std::string &name, WorkType workType)
    {
        WorkRecord w;
        w.clear();
        w.work_type = workType;
        w.title = "Started";
        std::string path = folder / name;
        test::writeBytes(path, cp1252::encode(makeBufferString(w)) + "\r\n");
        return path;
    }
    void startWith(const std::string &commandLine)
    {
        start(wizard, commandLine);
        settle();
    }
};

TEST_F(Startup, AnEmptyCommandLineShowsTheSplashThenTheOpeningScreen)
{
    std::filesystem::create_directory(folder / "temp");
    test::writeBytes(folder / "temp/old.pdf", "x");
    std::filesystem::create_directory(folder / "temp/kept");
    startWith("");
    EXPECT_EQ(desktop.waits, std::vector<int>{2000});
    EXPECT_EQ(shownPages(), std::vector<Page>{Page::frmTavroluneOpen});
    EXPECT_FALSE(std::filesystem::exists(folder / "temp/old.pdf"));
    EXPECT_TRUE(std::filesystem::exists(folder / "temp/kept"));
}

// How the window system treats the splash's window once it is shown: it exposes it
// at once (as the offscreen one does), a few turns of the event loop later (as a
// window manager does, once it has mapped it), or never.
enum class Exposing { AtOnce, Late, Never };

// Stands in for the window system: holds back the exposing of the splash's window as
// told, and counts the paints of the splash window.
class SplashWindowSystem : public QObject {
public:
    SplashWindowSystem(Wizard &wizard, Exposing exposing) : wizard_(wizard), exposing_(exposing)
    {
        qApp->installEventFilter(this);
    }
    ~SplashWindowSystem() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        Window *splash = wizard_.find(Page::frmSplash);
        if (!splash)
            return false;
        if (event->type() == QEvent::Paint && target == splash)
            ++paints;
        // The window system's own exposing comes as a spontaneous event; the one
        // held back comes again as a posted one.
        if (event->type() == QEvent::Expose && event->spontaneous() &&
            target == splash->windowHandle() && exposing_ != Exposing::AtOnce) {
            if (exposing_ == Exposing::Late)
                exposeLater(splash->windowHandle(), 3);
            return true;
        }
        return false;
    }

private:
    void exposeLater(QPointer<QWindow> window, int turns)
    {
        QTimer::singleShot(0, this, [=, this] {
            if (turns > 1)
                exposeLater(window, turns - 1);
            else if (window)
                QCoreApplication::postEvent(window, new QExposeEvent(QRect(QPoint(), window->size())));
        });
    }
    Wizard &wizard_;
    Exposing exposing_;
};

TEST_F(Startup, TheSplashIsPaintedBeforeItsTwoSecondsAndAWindowNeverShownHoldsTheStartNoLonger)
{
    const struct {
        Exposing exposing;
        bool paintedAtTheWait;
    } cases[] = {{Exposing::AtOnce, true}, {Exposing::Late, true}, {Exposing::Never, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.exposing));
        leaveAll();
        desktop.waits.clear();
        SplashWindowSystem windowSystem(wizard, c.exposing);
        std::vector<int> paintsAtTheWait;
        desktop.whileWaiting = [&] { paintsAtTheWait.push_back(windowSystem.paints); };
        startWith("");
        // The two seconds run once the picture is on screen; a window never shown
        // takes those two seconds to show and no more.
        EXPECT_EQ(desktop.waits, std::vector<int>{2000});
        if (c.paintedAtTheWait) {
            ASSERT_EQ(paintsAtTheWait.size(), 1u);
            EXPECT_GE(paintsAtTheWait[0], 1);
        } else {
            EXPECT_TRUE(paintsAtTheWait.empty()); // no two seconds for a window not shown
            EXPECT_EQ(windowSystem.paints, 0);
        }
        EXPECT_EQ(shownPages(), std::vector<Page>{Page::frmTavroluneOpen});
    }
}

TEST_F(Startup, AProfileOnTheCommandLineOpensTheEditor)
{
    std::filesystem::create_directory(folder / "profiles");
    test::writeBytes(folder / "profiles/Home.tvp", "Home\x9D" "Ann\r\n");
    startWith(folder / "profiles/Home.tvp");
    EXPECT_EQ(shownPages(), std::vector<Page>{Page::frmNewProfile});
    EXPECT_EQ(program.profile.prof_fname, "Ann");
}

TEST_F(Startup, AWorkFileOpensTheFirstPageOfItsForm)
{
    // ".TVP" is not ".tvp": the file is read as a work file.
    startWith(workFile("upper.TVP", WorkType::TX));
    EXPECT_EQ(work.title, "Started");
    EXPECT_EQ(program.file.fileName, folder / "upper.TVP");
    EXPECT_EQ(shownPages(), std::vector<Page>{Page::frmGrCpQ});
}

TEST_F(Startup, NoFailureLeavesOnlyTheSplash)
{
    const std::string cases[] = {
        "\"" + folder / "quoted.tvc" + "\"", // quotes stay part of the path
        workFile("nowork.tvc", WorkType::NoForm),
        folder / "missing.tvp",
    };
    for (const std::string &commandLine : cases) {
        for (Window *w : wizard.windows())
            w->leave();
        settle();
        desktop.messages.clear();
        startWith(commandLine);
        EXPECT_EQ(shownPages(), std::vector<Page>{Page::frmTavroluneOpen}) << commandLine;
        EXPECT_EQ(desktop.messages.size(), 1u) << commandLine;
    }
}

TEST_F(Startup, ClosedWindowsAreDestroyed)
{
    open(Page::frmTavroluneOpen);
    auto before = QApplication::topLevelWidgets().size();
    for (int i = 0; i < 150; ++i) {
        click("Command1").click("cmdFormType").click("cmdBack").click("cmdBack");
        ASSERT_EQ(page(), Page::frmTavroluneOpen);
    }
    EXPECT_EQ(wizard.windows().size(), 1u);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

} // namespace
} // namespace tavro
