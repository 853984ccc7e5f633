#pragma once
// Filling a blank PDF form from the program's FDF file. No common Linux viewer opens
// FDF files, so the program fills the form itself: every answer is set as the
// field's value and drawn into the field's appearance, so that any viewer and any
// printer shows it as written. Works on any AcroForm PDF, the stand-in blanks and
// official blanks alike.

#include <string>
#include <vector>

#include "core/result.h"

namespace tavro {
class FileSystem;
}

namespace tavro::platform {

// A filled form: where it was written, and the names of the answers the blank has no
// field for (an official blank of another edition may lack some), blank answers and
// unticked boxes aside.
struct FilledForm {
    std::string path;
    std::vector<std::string> unplaced;
};

// Reads the FDF file, fills the PDF that its /F entry names and writes the filled
// PDF, through the file layer, into the FDF file's folder under a name no earlier
// filling used. The reason when the FDF file or the blank cannot be read, or the
// filled form cannot be written; nothing is left behind then.
Result<FilledForm, std::string> fillForm(FileSystem &files, const std::string &fdfPath);
// The same on this machine's file system.
Result<FilledForm, std::string> fillForm(const std::string &fdfPath);

// What the person is told when a filled form lacks some answers: which, and what to do.
std::string unplacedNotice(const std::vector<std::string> &names);

// Where the text of one field goes: the type size and the lines, so that the whole
// answer fits its box. Text is Windows-1252; sizes are in points.
struct TextLayout {
    double size = 0;
    std::vector<std::string> lines;
};

// Lays out an answer in a box of the given inner size. `preferredSize` is the
// form's own type size (0: as large as fits, up to 10 points). A multi-line box
// wraps at blanks; any box takes smaller type rather than lose a character.
TextLayout layoutText(const std::string &bytes, double width, double height,
                      double preferredSize, bool multiLine);

} // namespace tavro::platform
