/*
 * Keeps one shared profile record in step with its files: the record is joined into one marked
 * string for writing and cut at the same marks when read. ProfileStore borrows the record, the
 * text file and the file system, so the shared text file is closed again after each save or open,
 * whether or not it worked.
 */
#include "profile.h"

#include <new>

#include "forms.h"
#include "text_file.h"
#include "work_file.h"

namespace tavro {

// This order is the file format. Writing and reading both walk the array, so moving an entry would
// put stored values into the wrong fields.
std::array<std::string *, 18> Profile::fields()
{
    return {&prof_name, &prof_fname, &prof_lname, &prof_street1, &prof_apt, &prof_street2,
            &prof_city, &prof_state, &prof_zip, &prof_country, &prof_birth_year,
            &prof_dead_year, &prof_area_code, &prof_phone_number, &prof_fax_area_code,
            &prof_fax, &prof_email, &prof_org};
}

void Profile::clear()
{
    for (std::string *field : fields())
        field->clear();
}

std::string ProfileStore::makeProfileBuffer() const
{
    std::string text;
    auto fields = const_cast<Profile &>(profile_).fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += kFieldMark;
        text += *fields[i];
    }
    return text;
}

void ProfileStore::readProfileBuffer(std::string text)
{
    // Without this cut the line end would become part of prof_org, the last field.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    // A text of "A", mark, "B" sets prof_name to "A" and prof_fname to "B", then returns with the
    // other sixteen untouched; text after an eighteenth mark is dropped.
    std::size_t start = 0;
    for (std::string *field : profile_.fields()) {
        std::size_t mark = text.find(kFieldMark, start);
        *field = text.substr(start, mark == std::string::npos ? std::string::npos : mark - start);
        if (mark == std::string::npos)
            return;
        start = mark + kFieldMark.size();
    }
}

std::string ProfileStore::pathOf(const std::string &name) const
{
    return joinPath(folder_, name + ".tvp");
}

bool ProfileStore::saveProfile(std::string &name)
{
    name = trimBlanks(name);
    if (!isValidProfileName(name))
        return false;
    if (!fs_.isFolder(folder_))
        fs_.makeFolder(folder_);
    file_.setMode("write");
    bool ok = file_.openFile(pathOf(name)) &&
              file_.writeAll(makeProfileBuffer(), kMostProfileBytes, "profile");
    file_.closeFile();
    return ok;
}

bool ProfileStore::openProfile(const std::string &path)
{
    profile_.clear();
    file_.setMode("read");
    std::string text;
    bool ok = file_.openFile(path) && file_.readAll(text, kMostProfileBytes, "profile");
    file_.closeFile();
    if (!ok)
        return false;
    try {
        readProfileBuffer(std::move(text));
    } catch (const std::bad_alloc &) {
        // Memory can run out after some fields were assigned, so the record is emptied again.
        profile_.clear();
        file_.reportOutOfMemory(path);
        return false;
    }
    return true;
}

std::vector<std::string> ProfileStore::listProfiles()
{
    std::vector<std::string> names;
    auto files = fs_.listFiles(folder_);
    if (!files) {
        fs_.makeFolder(folder_);
        return names;
    }
    for (const std::string &file : files.value()) {
        auto at = file.find(".tvp");
        if (at != std::string::npos)
            names.push_back(file.substr(0, at));
    }
    return names;
}

} // namespace tavro
