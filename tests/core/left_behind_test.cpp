// A save stopped dead leaves its new file beside the work. The next save removes
// such a file and uses its name again, but never one that a save still has open.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/file_system.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"

namespace tavro {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

TEST(LeftBehind, ASaveTakesOverTheNewFileOfAStoppedSaveButNotOneStillOpen)
{
    TempFolder folder;
    auto fs = makeSystemFileSystem();
    const std::string work = folder / "work.tvc";
    const std::string first = folder / ".work.tvc.saving-0";
    const std::string second = folder / ".work.tvc.saving-1";

    // Left by a stopped save: nothing holds it, so it goes and its name is reused.
    writeBytes(first, "half a sav");
    FileResult saved = replaceFile(*fs, work, "new");
    ASSERT_TRUE(saved) << saved.error().description;
    EXPECT_EQ(readBytes(work), "new");
    EXPECT_FALSE(fs->exists(first));

    // A save in progress elsewhere keeps its file; this save writes beside it.
    auto other = makeSystemFileSystem();
    ASSERT_TRUE(other->createNew(first, std::nullopt));
    ASSERT_TRUE(other->writeOpen("the other save"));
    EXPECT_FALSE(fs->isAbandoned(first));
    saved = replaceFile(*fs, work, "newer");
    ASSERT_TRUE(saved) << saved.error().description;
    EXPECT_EQ(readBytes(work), "newer");
    EXPECT_FALSE(fs->exists(second));
    ASSERT_TRUE(other->syncAndClose());
    EXPECT_EQ(readBytes(first), "the other save");
    EXPECT_TRUE(fs->isAbandoned(first));
    EXPECT_FALSE(fs->isAbandoned(folder / "missing"));
}

// The same for names up to the system's limit, whose new file's name must be cut to
// fit: a save stopped dead leaves a file that the next save finds and removes, and
// one another save holds open stays untouched.
TEST(LeftBehind, LongNamesFindTheirStoppedSavesToo)
{
    std::string accented;
    for (int i = 0; i < 127; ++i)
        accented += "\xC3\xA9"; // é, two bytes: a cut must not split one
    for (const std::string &name :
         {std::string("work.tvc"), std::string(251, 'n') + ".tvc", "x" + accented}) {
        TempFolder folder;
        const std::string work = folder / name;
        auto files = [&] {
            std::vector<std::string> names;
            for (auto &entry : std::filesystem::directory_iterator(folder.path()))
                names.push_back(entry.path().filename().string());
            std::sort(names.begin(), names.end());
            return names;
        };
        test::FaultyFileSystem stopped;
        stopped.failAt = test::FaultyFileSystem::Step::Write;
        stopped.kill = true;
        EXPECT_THROW(replaceFile(stopped, work, "half"), test::Killed) << name.size();
        const std::vector<std::string> left = files();
        ASSERT_EQ(left.size(), 1u) << name.size() << " bytes: the stopped save made no file";
        const std::string leftover = folder / left[0];
        EXPECT_LE(left[0].size(), 255u);
        EXPECT_NE(left[0].find(".saving-"), std::string::npos);

        // Held open by another save: it stays; then, let go, the next save removes it.
        int held = ::open(leftover.c_str(), O_RDONLY);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        auto fs = makeSystemFileSystem();
        FileResult saved = replaceFile(*fs, work, "new");
        ASSERT_TRUE(saved) << name.size() << " bytes: " << saved.error().description;
        EXPECT_EQ(readBytes(work), "new");
        EXPECT_EQ(files(), (std::vector<std::string>{left[0], name}));
        ::close(held);
        saved = replaceFile(*fs, work, "newer");
        ASSERT_TRUE(saved) << saved.error().description;
        EXPECT_EQ(readBytes(work), "newer");
        EXPECT_EQ(files(), std::vector<std::string>{name});
    }
}

} // namespace
} // namespace tavro
