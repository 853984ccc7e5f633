#include "issue.h"

#include "core/cp1252.h"
#include "core/resources.h"
#include "fdf.h"

namespace tavro::output {

namespace {

bool fail(Program &program, const std::string &file, const std::string &reason)
{
    program.desktop.showMessage("Error writing file: " + file + ". \r\n" + reason);
    return false;
}

} // namespace

bool issueSheet(Program &program, const Sheet &sheet, std::string *fdfPath)
{
    // The FDF file names the copy of the blank in Windows-1252; a folder name that code
    // page cannot hold would name another file. Checked first, so nothing is made.
    bool nameable = true;
    cp1252::encode(program.folder.temp(), &nameable);
    if (!nameable) {
        program.desktop.showMessage(
            "Sheets cannot be printed from this program folder: its name holds characters that the file "
            "carrying your answers to the blank form cannot name.\r\n" +
            program.folder.root +
            "\r\nInstall the program in a folder with a plainer name (letters, digits and marks of "
            "Western European languages only). Your work is unchanged.");
        return false;
    }

    // The copy of the blank form.
    std::string copy;
    FileError why;
    if (!program.resources.makeTempFileName(copy, &why))
        return fail(program, joinPath(program.folder.temp(), "~rs.tmp"),
                    "The temp folder could not take a new file: " + why.description + ".");
    int id = blankFormResourceId(sheet.pdfName);
    if (int failure = program.resources.saveResourceToFile(id, copy, &why))
        return fail(program, copy,
                    "The blank form " + sheet.pdfName + " could not be copied (" + std::to_string(failure) +
                        (why.description.empty() ? "" : ", " + why.description) + ").");
    if (auto bytes = program.fs.readFile(copy); !bytes || bytes.value().empty())
        return fail(program, copy, "The copy of the blank form " + sheet.pdfName + " is empty.");

    // The FDF file, replacing one of the same name.
    std::string path = joinPath(program.folder.temp(), fdfFileName(sheet));
    if (FileResult written = replaceFile(program.fs, path, fdfBytes(sheet, copy)); !written)
        return fail(program, path, written.error().description);
    if (fdfPath)
        *fdfPath = path;

    if (auto shown = program.desktop.showFilledForm(program.fs, path); !shown) {
        program.desktop.showMessage("The form could not be filled: " + shown.error() + ".");
        return false;
    }
    return true;
}

} // namespace tavro::output
