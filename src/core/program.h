#pragma once
// The program's state: the program folder, the work record, the profile, the shared
// text file and the desktop. One object owns it all and is handed to every window;
// a test makes a fresh one over a temporary program folder.

#include <string>

#include "desktop.h"
#include "file_system.h"
#include "profile.h"
#include "program_folder.h"
#include "resources.h"
#include "text_file.h"
#include "work_record.h"

namespace tavro {

inline const FileFilter kWorkFileFilter{"Tavrolune Copyright (*.tvc)", "*.tvc"};
inline const FileFilter kProfileFileFilter{"Tavrolune Copyright Profile (*.tvp)", "*.tvp"};
inline const std::string kProgramTitle = "Tavrolune Copyright";

class Program {
public:
    Program(std::string root, FileSystem &fs, Desktop &desktop);

    ProgramFolder folder;
    FileSystem &fs;
    Desktop &desktop;
    WorkRecord work;
    Profile profile;
    TextFile file;
    ProfileStore profiles;
    Resources resources;

    // Resets the work record for a new application; the work has no file afterwards,
    // nor a name put aside.
    void clearWorkRecord();

    // Saves the work to its file, asking for a name first when it has none. True
    // only when the file was written; the work's file name changes only then.
    bool saveWork();
    // Asks for a name and writes the work there; true only when it was written.
    bool saveWorkAs();
    // Reads a work file into a fresh record; only a readable work file of one of the
    // nineteen forms replaces the current work. False (after a message) otherwise.
    // A file read only in part (it ends early, or a field does not convert) opens
    // with what was read, after a message, and leaves the work without a file name.
    bool openWorkFile(const std::string &path);

    // Leaves the work unnamed, keeping its file name aside with its form, so that
    // the work can go on as another form without a save overwriting its file.
    void putFileNameAside();
    // Gives back the name put aside, when the work is still unnamed and still of
    // the form it had then; the name is forgotten either way.
    void takeFileNameBack();

    // The name part of the current work file.
    std::string workFileTitle() const;
    // A window caption: the work file's name and " - " in front once the work has one.
    std::string windowCaption(const std::string &base) const;

    // Appends a record to the error log; `where` is the failing procedure.
    void logError(const std::string &where, int number, const std::string &description);

private:
    bool writeWorkTo(const std::string &path);

    std::string asideFileName_;
    WorkType asideWorkType_ = WorkType::NoForm;
};

} // namespace tavro
