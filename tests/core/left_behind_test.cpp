// A save stopped dead leaves its new file beside the work. The next save removes
// such a file and uses its name again, but never one that a save still has open.

#include <gtest/gtest.h>

#include "core/file_system.h"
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

} // namespace
} // namespace tavro
