#pragma once
// The folder a tool (the kill harness, the random-use driver) works in: a fresh one in
// the temp folder, the one TMPDIR names or /tmp when it names none, so that a run can
// be put on any file system (a tmpfs, a network mount) by pointing TMPDIR at it.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include <stdlib.h>

namespace tavro::tools {

// Makes `prefix` followed by six random characters in the temp folder and returns its
// absolute path. Where no folder can be made there (the temp folder is missing, is
// not a folder, or may not be written), says so on the error stream, naming the tool,
// the folder and the reason, and returns nothing.
inline std::optional<std::string> makeToolFolder(const char *tool, const char *prefix)
{
    const char *named = std::getenv("TMPDIR");
    const bool fromEnvironment = named && *named;
    std::error_code ignored;
    const std::string temp =
        std::filesystem::absolute(fromEnvironment ? named : "/tmp", ignored).string();
    std::string pattern = temp + "/" + prefix + "XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        const int error = errno;
        std::fprintf(stderr,
                     "%s: cannot make its folder in the temp folder %s%s: %s. Set TMPDIR to a "
                     "folder you may write, on the file system to run on.\n",
                     tool, temp.c_str(), fromEnvironment ? " (from TMPDIR)" : "",
                     std::strerror(error));
        return std::nullopt;
    }
    return pattern;
}

} // namespace tavro::tools
