#pragma once
// What the fuzz targets share: a program over a fresh program folder, with a
// desktop that records messages instead of showing them, and a way to hand the
// fuzz input to a reader that reads a path. A broken promise of a reader stops the
// run with the reason, as a sanitizer report does.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/program.h"
#include "support/scripted_desktop.h"
#include "support/temp_folder.h"

namespace tavro::fuzz {

[[noreturn]] inline void broken(const std::string &promise, const std::string &detail = {})
{
    std::fprintf(stderr, "\n*** broken: %s\n%s\n", promise.c_str(), detail.c_str());
    std::abort();
}

// Runs a step in another working folder and comes back, so that libFuzzer still
// finds its inputs and writes its crash files where it was started.
template <class Step> auto inFolder(const std::string &folder, Step step)
{
    std::string home = std::filesystem::current_path().string();
    std::filesystem::current_path(folder);
    struct Back {
        std::string home;
        ~Back() { std::filesystem::current_path(home); }
    } back{home};
    return step();
}

// One program for all runs of a target: building it is the slow part, and a reader
// starts from a cleared record anyway.
struct ProgramUnderTest {
    test::TempFolder folder;
    std::unique_ptr<FileSystem> fs = makeSystemFileSystem();
    test::ScriptedDesktop desktop;
    Program program{folder.path(), *fs, desktop};

    // Writes the input where a reader finds it.
    std::string place(const std::string &name, const uint8_t *data, size_t size)
    {
        std::string path = folder / name;
        test::writeBytes(path, std::string(reinterpret_cast<const char *>(data), size));
        return path;
    }
    // Between inputs: what the desktop recorded goes too, so that nothing an input
    // leaves grows from one input to the next.
    void reset()
    {
        desktop.messages.clear();
        desktop.questions.clear();
        desktop.dialogFolders.clear();
        desktop.opened.clear();
        desktop.filled.clear();
        desktop.waits.clear();
        program.clearWorkRecord();
        program.profile.clear();
    }
};

} // namespace tavro::fuzz
