/*
 * Gives each test a folder of its own that vanishes with the TempFolder object, plus helpers that
 * read and write whole files as raw bytes.
 */
#pragma once
// A fresh program folder for one test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tavro::test {

class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp replaces the six X's in this buffer, so it must be writable.
        std::string pattern = (std::filesystem::temp_directory_path() / "tavrolune-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // Deleting entries needs write permission on the folder, which a test may have removed;
        // errors land in `ignored` because a destructor must not throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string &path() const { return path_; }
    std::string operator/(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string readBytes(const std::string &path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace tavro::test
