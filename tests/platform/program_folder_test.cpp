// The program folder is the folder the program runs from, byte for byte. A folder
// whose name is no UTF-8 text (a name written under another code page) is still that
// folder: were it lost, every file the program makes would land in the working folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/platform.h"
#include "support/temp_folder.h"

extern char **environ;

namespace tavro {
namespace {

namespace fs = std::filesystem;

const char kExpected[] = "TAVROLUNE_EXPECTED_PROGRAM_FOLDER";

// This test program, started again from a link in `folder`, checks the folder it
// finds there; true when it found `folder`.
bool runFrom(const std::string &folder)
{
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string link = folder + "/" + fs::path(self).filename().string();
    std::error_code error;
    fs::create_hard_link(self, link, error);
    if (error)
        fs::copy_file(self, link);
    std::string filter = "--gtest_filter=ProgramFolder.IsTheFolderTheProgramRunsFromWhateverItsName";
    std::string expected = std::string(kExpected) + "=" + folder;
    std::vector<char *> arguments = {link.data(), filter.data(), nullptr};
    std::vector<char *> environment;
    for (char **variable = environ; *variable; ++variable)
        environment.push_back(*variable);
    environment.push_back(expected.data());
    environment.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, link.c_str(), nullptr, nullptr, arguments.data(), environment.data()) != 0)
        return false;
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ProgramFolder, IsTheFolderTheProgramRunsFromWhateverItsName)
{
    if (const char *expected = std::getenv(kExpected)) {
        // Started by the run below, from its folder.
        EXPECT_EQ(platform::programFolder(), expected);
        return;
    }
    const struct {
        const char *what;
        std::string name;
    } cases[] = {
        {"a plain name", "prog"},
        {"a name in another code page", "M\xFCller"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder sandbox;
        const std::string folder = sandbox / c.name;
        fs::create_directory(folder);
        EXPECT_TRUE(runFrom(folder));
    }
}

} // namespace
} // namespace tavro
