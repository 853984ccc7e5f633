#include "issue.h"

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

    if (auto shown = program.desktop.showFilledForm(program.fs, path); !shown)
        return fail(program, path, shown.error());
    return true;
}

} // namespace tavro::output
