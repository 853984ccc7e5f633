#pragma once
// The program's pictures and documents, addressed by number, and the temp folder
// they are copied into. Pictures, stand-in documents and blank forms lie in the
// resources folder beside the executable; an official document or blank form the
// user places in the official folder is used in its stead.

#include <string>

#include "desktop.h"
#include "file_system.h"
#include "program_folder.h"

namespace tavro {

// The number of a picture ("nextbtn_up.gif") or a blank form ("formtx.pdf"); 0 for
// any other name. Names compare exactly.
int imageResourceId(const std::string &pictureName);
int blankFormResourceId(const std::string &formName);

inline constexpr int kCopyrightBasics = 264;

class Resources {
public:
    Resources(const ProgramFolder &folder, FileSystem &fs, Desktop &desktop)
        : folder_(folder), fs_(fs), desktop_(desktop)
    {
    }

    // The file of a resource number; empty when the number names none.
    std::string pathOf(int id) const;
    std::string picturePath(const std::string &pictureName) const;
    // A picture of a window's own design (the splash, the opening screen's background).
    std::string artworkPath(const std::string &fileName) const;

    // Makes a new, empty file with a unique name in the temp folder; `why` takes the
    // system's reason when it cannot.
    bool makeTempFileName(std::string &name, FileError *why = nullptr);
    // Copies a resource into a file; 0 on success, else the failure's number (and
    // its reason in `why`).
    int saveResourceToFile(int id, const std::string &target, FileError *why = nullptr);
    // Copies a document into the temp folder under a name no earlier copy has, and
    // returns the copy's path (empty on failure).
    std::string copyDocumentToTemp(int id, FileError *why = nullptr);
    // Copies a document into the temp folder and hands it to the desktop's viewer.
    void showPdfResource(int id);
    // Empties the temp folder at start; files in use are skipped.
    void clearTempFolder();

private:
    const ProgramFolder &folder_;
    FileSystem &fs_;
    Desktop &desktop_;
    unsigned counter_ = 1;
};

} // namespace tavro
