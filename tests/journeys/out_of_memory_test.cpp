// A file whose reading runs out of memory is reported, and the work or the window
// that was there stays: File > Open, the command line and Profiles > Edit.

#include "app/startup.h"
#include "core/cp1252.h"
#include "core/work_file.h"
#include "support/journey.h"

namespace tavro {
namespace {

// Both kinds of file here are written whole, so only the fs.outOfMemory flag can make a reading
// fail.
struct OutOfMemory : test::Journey {
    std::string workFile(const std::string &name, const char *title)
    {
        WorkRecord w;
        w.clear();
        w.work_type = WorkType::TX;
        w.title = title;
        std::string path = folder / ("savedwork/" + name);
        test::writeBytes(path, cp1252::encode(makeBufferString(w)) + "\r\n");
        return path;
    }
    // Tests compare the whole message list with this single entry, so a second message fails them
    // as well as a wrong one.
    std::vector<std::string> reported(const std::string &path) const
    {
        return {"Error reading file: " + path + ".  Reported by readAll sub. \r\nOut of memory"};
    }
};

TEST_F(OutOfMemory, OpeningAWorkThatRunsOutOfMemoryKeepsTheWorkThatWasThere)
{
    std::string mine = workFile("mine.tvc", "Mine");
    ASSERT_TRUE(program.openWorkFile(mine));
    open(Page::Form1);
    std::string big = workFile("big.tvc", "Big");
    desktop.answers = {Answer::No};
    desktop.files = {big};
    // Set only now, because mine.tvc had to be read normally first; set before that, the
    // ASSERT_TRUE above would fail.
    fs.outOfMemory = true;
    menu("mnuOpen");
    EXPECT_EQ(desktop.messages, reported(big));
    EXPECT_EQ(page(), Page::Form1);
    EXPECT_EQ(work.title, "Mine");
    // The title alone would not show a work that kept its contents but took the name of big.tvc.
    EXPECT_EQ(program.file.fileName, mine);
}

TEST_F(OutOfMemory, ACommandLineThatRunsOutOfMemoryLeavesTheOpeningScreen)
{
    std::string big = workFile("big.tvc", "Big");
    fs.outOfMemory = true;
    start(wizard, big);
    settle();
    EXPECT_EQ(desktop.messages, reported(big));
    EXPECT_EQ(shownPages(), std::vector<Page>{Page::frmTavroluneOpen});
    // big.tvc holds a TX work, so TX here would mean part of it had been loaded.
    EXPECT_EQ(work.work_type, WorkType::NoForm);
}

TEST_F(OutOfMemory, ProfilesEditThatRunsOutOfMemoryStaysOnThePage)
{
    std::filesystem::create_directory(folder / "profiles");
    // The literal is split because a hex escape takes every hex digit after it: unsplit, the A of
    // Ann would join it as \x9DA, too large for a char.
    test::writeBytes(folder / "profiles/Home.tvp", "Home\x9D" "Ann\r\n");
    open(Page::frmTavroluneOpen);
    fs.outOfMemory = true;
    menu("mnuProfiles(0)");
    EXPECT_EQ(desktop.messages, reported(folder / "profiles/Home.tvp"));
    EXPECT_EQ(shownPages(), std::vector<Page>{Page::frmTavroluneOpen});
}

} // namespace
} // namespace tavro
