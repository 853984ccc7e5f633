// Start-up by the command line, and windows that must never leave the program
// without one.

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
