/*
 * Moves the work record between memory and its file, and keeps the file name that decides where a
 * save goes. Both save commands end in writeWorkTo, which sets the name only after a complete
 * write, while openWorkFile sets it only after a complete read. An empty file name means the work
 * is unnamed, and the next save then asks for a path.
 */
#include "program.h"

#include <cstdio>
#include <new>

#include "cp1252.h"
#include "forms.h"
#include "work_file.h"

namespace tavro {

// Members are built in the order the class declares them, not the order written here. The profile
// store and the resources take references to earlier members, so folder, profile and file must
// stay declared before them.
Program::Program(std::string root, FileSystem &fs_, Desktop &desktop_)
    : folder{std::move(root)}, fs(fs_), desktop(desktop_), file(fs_, desktop_),
      profiles(profile, file, fs_, folder.profiles()), resources(folder, fs_, desktop_)
{
}

void Program::clearWorkRecord()
{
    file.fileName.clear();
    asideFileName_.clear();
    work.clear();
}

// The form is kept with the name because takeFileNameBack compares it, so a work that has since
// become another form does not regain the old file.
void Program::putFileNameAside()
{
    asideFileName_ = file.fileName;
    asideWorkType_ = work.work_type;
    file.fileName.clear();
}

void Program::takeFileNameBack()
{
    if (file.fileName.empty() && work.work_type == asideWorkType_)
        file.fileName = asideFileName_;
    asideFileName_.clear();
}

bool Program::writeWorkTo(const std::string &path)
{
    std::string failedField;
    std::string bytes = workFileBytes(work, &failedField);
    // Empty bytes mean that a field could not be encoded. This is checked before the file is
    // opened, so an existing file at that path is not touched.
    if (bytes.empty()) {
        std::string reason = "The field " + failedField + " holds a character that a work file cannot store.";
        logError("makeBufferString()", 5, reason);
        desktop.showMessage("Error writing file: " + path + ". \r\n" + reason);
        return false;
    }
    file.setMode("write");
    bool ok = file.openFile(path) &&
              file.writeAllEncoded(std::move(bytes), kMostWorkFileBytes, "work file");
    file.closeFile();
    if (ok)
        file.fileName = path;
    return ok;
}

bool Program::saveWork()
{
    if (!file.fileName.empty()) {
        desktop.wait(1000);
        return writeWorkTo(file.fileName);
    }
    return saveWorkAs();
}

bool Program::saveWorkAs()
{
    auto chosen = desktop.chooseFileToSave(kWorkFileFilter, folder.savedWork() + "/");
    if (!chosen)
        return false;
    return writeWorkTo(*chosen);
}

bool Program::openWorkFile(const std::string &path)
{
    file.setMode("read");
    std::string text;
    bool ok = file.openFile(path) && file.readAll(text, kMostWorkFileBytes, "work file");
    file.closeFile();
    if (!ok)
        return false;

    // The work is read aside and taken over whole, so that nothing that fails on
    // the way (memory included) leaves it half replaced.
    WorkRecord fresh;
    ReadStop stop;
    try {
        readBufferString(fresh, text, &stop, file.lastLineEnded());
    } catch (const std::bad_alloc &) {
        desktop.showMessage(outOfMemoryMessage(path));
        return false;
    }
    if (!isForm(fresh.work_type)) {
        desktop.showMessage(notOurFileMessage(path, "work file"));
        return false;
    }
    // Clearing waits until every check that returns false has passed. It also empties the file
    // name, which is why the partial-read return below leaves the work unnamed.
    clearWorkRecord();
    work.takeSavedFields(fresh);
    // A file read only in part is not the work's file: a save would write the reset
    // values of every field it did not reach over what the file still holds.
    if (stop.why != ReadStop::Why::None) {
        desktop.showMessage(partlyReadMessage(path, stop));
        return true;
    }
    file.fileName = path;
    return true;
}

std::string Program::workFileTitle() const { return nameOf(file.fileName); }

std::string Program::windowCaption(const std::string &base) const
{
    if (file.fileName.empty())
        return base;
    return workFileTitle() + " - " + base;
}

void Program::logError(const std::string &where, int number, const std::string &description)
{
    LocalTime t = desktop.now();
    // Hours 0 and 12 both give 12, and hour 13 gives 1; AM or PM is taken from the 24-hour value.
    int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char when[64];
    std::snprintf(when, sizeof when, "%d/%d/%d %d:%02d:%02d %s", t.month, t.day, t.year, hour12,
                  t.minute, t.second, t.hour < 12 ? "AM" : "PM");
    std::string record = "\r\nClass / form / module name: TX mod, " + where + "\r\n" +
                         "Error Description: " + description + "\r\n" +
                         "Error Number: " + std::to_string(number) + "\r\n" +
                         "Time -- Work Type: " + when + " -- " +
                         std::to_string(workTypeNumber(work.work_type)) + "\r\n";
    fs.append(folder.errorLog(), cp1252::encode(record));
}

} // namespace tavro
