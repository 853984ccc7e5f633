#pragma once
// Profiles: a named set of contact details typed once and loaded into any page that
// asks for a name or an address. One profile record serves the whole program; each
// profile is stored as "<name>.tvp" in the profiles folder.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tavro {

class TextFile;

// No profile the program writes comes near this size (eighteen short fields); a
// larger file is refused unread.
inline constexpr std::size_t kMostProfileBytes = 1 << 20;

class FileSystem;

struct Profile {
    std::string prof_name, prof_fname, prof_lname, prof_street1, prof_apt, prof_street2,
        prof_city, prof_state, prof_zip, prof_country, prof_birth_year, prof_dead_year,
        prof_area_code, prof_phone_number, prof_fax_area_code, prof_fax, prof_email, prof_org;

    // The eighteen fields in file order.
    std::array<std::string *, 18> fields();
    void clear();
};

class ProfileStore {
public:
    ProfileStore(Profile &profile, TextFile &file, FileSystem &fs, std::string folder)
        : profile_(profile), file_(file), fs_(fs), folder_(std::move(folder))
    {
    }

    // The file content of the record without the final CR LF.
    std::string makeProfileBuffer() const;
    // Fills the record from a file's content; pieces the text lacks stay as they were.
    void readProfileBuffer(std::string text);
    // Trims `name` in place and writes the record as "<name>.tvp" in the profiles
    // folder. False (after a message) when the name is not a valid profile name or
    // the file could not be written.
    bool saveProfile(std::string &name);
    // Clears the record, then reads the file. False when it could not be read.
    bool openProfile(const std::string &path);
    // The profile names found in the profiles folder, in the order it lists them.
    std::vector<std::string> listProfiles();
    std::string pathOf(const std::string &name) const;

private:
    Profile &profile_;
    TextFile &file_;
    FileSystem &fs_;
    std::string folder_;
};

} // namespace tavro
