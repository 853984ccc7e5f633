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

// A name as a person is shown it: each byte that begins no UTF-8 character becomes
// U+FFFD, as desktops show such a name. `whole` tells whether there was none.
std::string shownName(const std::string &bytes, bool &whole)
{
    whole = true;
    std::string shown;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        for (std::size_t k = 1; k < length; ++k)
            if (i + k >= bytes.size() || (static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                length = 0;
        if (length == 0) {
            whole = false;
            shown += "\uFFFD";
            ++i;
            continue;
        }
        shown.append(bytes, i, length);
        i += length;
    }
    return shown;
}

} // namespace

bool issueSheet(Program &program, const Sheet &sheet, std::string *fdfPath)
{
    // The FDF file names the copy of the blank in Windows-1252; a folder name that code
    // page cannot hold would name another file. Checked first, so nothing is made.
    bool nameable = true;
    cp1252::encode(program.folder.temp(), &nameable);
    if (!nameable) {
        bool text = true;
        const std::string folder = shownName(program.folder.root, text);
        program.desktop.showMessage(
            "Sheets cannot be printed from this program folder: its name holds " +
            std::string(text ? "characters that"
                             : "bytes that are not UTF-8 text (shown here as \uFFFD), which") +
            " the file carrying your answers to the blank form cannot name.\r\n" + folder +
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
