/*
 * Maps fixed numbers to file names through three tables and gives out paths to those files or
 * copies of them. Showing a document runs from showPdfResource to copyDocumentToTemp, which
 * reserves a file with makeTempFileName, fills it with saveResourceToFile and renames it, so the
 * shell opens a copy and not the source. Failures come back as an empty path, false or a non-zero
 * number, with a reason in an optional FileError where there is one. clearTempFolder removes the
 * copies that pile up.
 */
#include "resources.h"

#include <cstdio>
#include <iterator>

#include "cp1252.h"

namespace tavro {

namespace {

// One table row. Numbers must be unique across all three tables, because pathOf takes a bare
// number and uses the first table that holds it.
struct Named {
    int id;
    const char *name;
};

// The numbering has gaps (131 is followed by 134, and 244 by 308), so rows are found by searching
// and a position says nothing about the number.
const Named pictures[] = {
    {101, "backbtn_dwn.gif"},
    {102, "backbtn_up.gif"},
    {103, "blue_arr1.gif"},
    {104, "blue_arr2.gif"},
    {105, "blue_arr.gif"},
    {106, "blue_arrSm.gif"},
    {107, "blue_bull.gif"},
    {108, "cancelbtn_dwn.gif"},
    {109, "cancelbtn_up.gif"},
    {110, "claimantspacebtn_dwn.gif"},
    {111, "claimantspacebtn_up.gif"},
    {112, "closebtn_dwn.gif"},
    {113, "closebtn_up.gif"},
    {114, "contbtn_dwn.gif"},
    {115, "contbtn_up.gif"},
    {116, "contindepositbtn_dwn.gif"},
    {117, "contindepositbtn_up.gif"},
    {118, "continlimit_dwn.gif"},
    {119, "continlimit_up.gif"},
    {120, "continnature_dwn.gif"},
    {121, "continnature_up.gif"},
    {122, "continowners_dwn.gif"},
    {123, "continowners_up.gif"},
    {124, "continserialbtn_dwn.gif"},
    {125, "continserialbtn_up.gif"},
    {126, "continttlbtn_dwn.gif"},
    {127, "continttlbtn_up.gif"},
    {128, "continwrkbtn_dwn.gif"},
    {129, "continwrkbtn_up.gif"},
    {130, "copybasicbtn.gif"},
    {131, "copybasicbtn_dwn.gif"},
    {134, "correctbtn_dwn.gif"},
    {135, "correctbtn_up.gif"},
    {136, "dnobtn_dwn.gif"},
    {137, "dnobtn_up.gif"},
    {140, "finishbtn_dwn.gif"},
    {141, "finishbtn_up.gif"},
    {142, "knowbtn_dwn.gif"},
    {143, "knowbtn_up.gif"},
    {144, "newprofbtn.gif"},
    {145, "newprofbtn_dwn.gif"},
    {146, "newregbtn.gif"},
    {147, "newregbtn_dwn.gif"},
    {148, "nextbtn_dwn.gif"},
    {149, "nextbtn_up.gif"},
    {150, "ok_dwn.gif"},
    {151, "ok_up.gif"},
    {152, "openprofbtn.gif"},
    {153, "openprofbtn_dwn.gif"},
    {154, "openregbtn.gif"},
    {155, "openregbtn_dwn.gif"},
    {156, "print_1.gif"},
    {157, "print_2.gif"},
    {158, "print_3.gif"},
    {159, "print_4.gif"},
    {160, "print_5.gif"},
    {161, "print_6.gif"},
    {162, "print_7.gif"},
    {163, "print_8.gif"},
    {164, "print_9.gif"},
    {165, "print_10.gif"},
    {166, "print_ca.gif"},
    {167, "print_con.gif"},
    {168, "print_gatt.gif"},
    {169, "print_gattc.gif"},
    {170, "print_gattg.gif"},
    {171, "print_gdn.gif"},
    {172, "print_grcp.gif"},
    {173, "print_grpphcon.gif"},
    {174, "print_mw.gif"},
    {175, "print_mwc.gif"},
    {176, "print_pa.gif"},
    {177, "print_re.gif"},
    {178, "print_rea.gif"},
    {179, "print_rec.gif"},
    {180, "print_se.gif"},
    {181, "print_seg.gif"},
    {182, "print_sr.gif"},
    {183, "print_tx.gif"},
    {184, "print_va.gif"},
    {185, "qnewregbtn_dwn.gif"},
    {186, "qnewregbtn_up.gif"},
    {187, "reregbtn_dwn.gif"},
    {188, "reregbtn_up.gif"},
    {189, "savebtn_dwn.gif"},
    {190, "savebtn_up.gif"},
    {191, "titlespacebtn_dwn.gif"},
    {192, "titlespacebtn_up.gif"},
    {193, "vucircbtn_dwn.gif"},
    {194, "vucircbtn_up.gif"},
    {196, "line_1.gif"},
    {197, "line_1hl.gif"},
    {198, "line_2.gif"},
    {199, "line_2hl.gif"},
    {200, "line_3.gif"},
    {201, "line_3hl.gif"},
    {202, "line_4.gif"},
    {203, "line_4hl.gif"},
    {204, "line_5.gif"},
    {205, "line_5hl.gif"},
    {206, "line_6.gif"},
    {207, "line_6hl.gif"},
    {208, "line_7.gif"},
    {209, "line_7hl.gif"},
    {210, "line_8.gif"},
    {211, "line_8hl.gif"},
    {212, "line_9.gif"},
    {213, "line_9hl.gif"},
    {214, "line_10.gif"},
    {215, "line_10hl.gif"},
    {216, "line_11.gif"},
    {217, "line_11hl.gif"},
    {218, "line_12.gif"},
    {219, "line_12hl.gif"},
    {220, "line_13.gif"},
    {221, "line_13hl.gif"},
    {222, "line_14.gif"},
    {223, "line_14hl.gif"},
    {224, "line_15.gif"},
    {225, "line_15hl.gif"},
    {226, "print_on.gif"},
    {227, "sp1.gif"},
    {228, "sp2.gif"},
    {229, "sp3.gif"},
    {230, "sp4.gif"},
    {231, "sp5.gif"},
    {232, "sp6.gif"},
    {233, "sp7.gif"},
    {234, "sp8.gif"},
    {235, "sp9.gif"},
    {236, "sp10.gif"},
    {237, "sp11.gif"},
    {238, "sp12.gif"},
    {239, "spA.gif"},
    {240, "spB.gif"},
    {241, "spC.gif"},
    {242, "spD.gif"},
    {243, "spE.gif"},
    {244, "spF.gif"},
    {308, "spG.gif"},
    {309, "cobtn_up.gif"},
    {310, "cobtn_dwn.gif"}
};

// These names also serve as the file names looked for in the official folder, so a user's
// replacement must be called exactly the same, such as "formtx.pdf" for 328.
const Named blankForms[] = {
    {311, "formca.pdf"},  {312, "formcon.pdf"}, {313, "formgatc.pdf"},     {314, "formgatg.pdf"},
    {315, "formgatt.pdf"}, {316, "formgdn.pdf"}, {317, "formgr_pph_con.pdf"}, {318, "formgrcp.pdf"},
    {319, "formmw.pdf"},  {320, "formmwc.pdf"}, {321, "formpa.pdf"},       {322, "formre.pdf"},
    {323, "formrea.pdf"}, {324, "formrec.pdf"}, {325, "formse.pdf"},       {326, "formseg.pdf"},
    {327, "formsr.pdf"},  {328, "formtx.pdf"},  {329, "formva.pdf"},
};

// The copyright-basics document and the circulars, by number.
const Named documents[] = {
    {264, "copyright-basics.pdf"}, {265, "circular-15.pdf"},  {266, "circular-38b.pdf"},
    {267, "circular-40.pdf"},      {268, "circular-40a.pdf"}, {269, "circular-41.pdf"},
    {270, "circular-44.pdf"},      {271, "circular-45.pdf"},  {272, "circular-50.pdf"},
    {273, "circular-55.pdf"},      {274, "circular-56.pdf"},  {275, "circular-56a.pdf"},
    {276, "circular-61.pdf"},      {277, "circular-62.pdf"},  {278, "circular-62a.pdf"},
    {279, "circular-65.pdf"},      {280, "circular-66.pdf"},  {281, "circular-100.pdf"},
};

// The result 0 means "not found", so no row may use 0 as its number.
template <std::size_t N> int idOf(const Named (&table)[N], const std::string &name)
{
    for (const Named &entry : table)
        if (name == entry.name)
            return entry.id;
    return 0;
}

template <std::size_t N> const char *nameOfId(const Named (&table)[N], int id)
{
    for (const Named &entry : table)
        if (entry.id == id)
            return entry.name;
    return nullptr;
}

} // namespace

int imageResourceId(const std::string &pictureName) { return idOf(pictures, pictureName); }
int blankFormResourceId(const std::string &formName) { return idOf(blankForms, formName); }

// Number 328 gives "formtx.pdf" in the official folder if that file exists, else the one under
// resources/forms. Pictures return before that test, so the official folder cannot replace them.
// The path under resources is not checked for existence; a missing file shows up only when it is
// read.
std::string Resources::pathOf(int id) const
{
    if (const char *name = nameOfId(pictures, id))
        return joinPath(joinPath(folder_.resources(), "pictures"), name);
    const char *name = nameOfId(documents, id);
    std::string kind = "documents";
    if (!name) {
        name = nameOfId(blankForms, id);
        kind = "forms";
    }
    if (!name)
        return {};
    std::string official = joinPath(folder_.official(), name);
    if (fs_.exists(official))
        return official;
    return joinPath(joinPath(folder_.resources(), kind), name);
}

// An unlisted name gives an empty path, unlike artworkPath, which joins whatever name it is given
// without looking in the table.
std::string Resources::picturePath(const std::string &pictureName) const
{
    int id = imageResourceId(pictureName);
    return id ? pathOf(id) : std::string();
}

std::string Resources::artworkPath(const std::string &fileName) const
{
    return joinPath(joinPath(folder_.resources(), "pictures"), fileName);
}

// Creating the file is what claims the name: a name already taken makes createNew fail, and the
// next number is tried. The counter lives on between calls, so a later call starts past the names
// already tried. On success the empty file stays behind for the caller to fill or remove.
bool Resources::makeTempFileName(std::string &name, FileError *why)
{
    std::string temp = folder_.temp();
    if (!fs_.isFolder(temp)) {
        if (FileResult made = fs_.makeFolder(temp); !made) {
            if (why)
                *why = made.error();
            return false;
        }
    }
    // One full round of the 65536 possible values, so each name is tried once before giving up.
    for (int attempt = 0; attempt < 0x10000; ++attempt) {
        // The mask keeps the value to four hex digits, which fit the buffer with room to spare,
        // and makes the numbering wrap to 0. The first call tries "~rs1.tmp"; value 255 gives
        // "~rsFF.tmp".
        unsigned value = (counter_++) & 0xFFFF;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%X", value);
        std::string candidate = joinPath(temp, std::string("~rs") + hex + ".tmp");
        FileResult created = fs_.createNew(candidate, std::nullopt);
        if (created) {
            fs_.syncAndClose();
            name = candidate;
            return true;
        }
        // Only a taken name is worth another try. Any other error, such as a folder that cannot be
        // written, would repeat for every number.
        if (created.error().number != kFileExists) {
            if (why)
                *why = created.error();
            return false;
        }
    }
    if (why)
        *why = {kFileExists, "File already exists"};
    return false;
}

// An unknown number returns 326 and leaves `why` as it was, so callers cannot count on a reason
// with every failure.
int Resources::saveResourceToFile(int id, const std::string &target, FileError *why)
{
    std::string source = pathOf(id);
    if (source.empty())
        return 326; // no resource under that number
    auto failed = [why](const FileError &error) {
        if (why)
            *why = error;
        // An error that carries number 0 is returned as kAccessError, since 0 would tell the
        // caller that the copy succeeded.
        return error.number ? error.number : kAccessError;
    };
    auto bytes = fs_.readFile(source);
    if (!bytes)
        return failed(bytes.error());
    if (FileResult replaced = replaceFile(fs_, target, bytes.value()); !replaced)
        return failed(replaced.error());
    return 0;
}

// The content is written under the temporary name first and gets its .pdf name only once it is
// whole. Each failure after the temporary file is made removes that file again.
std::string Resources::copyDocumentToTemp(int id, FileError *why)
{
    std::string temporary;
    if (!makeTempFileName(temporary, why))
        return {};
    if (saveResourceToFile(id, temporary, why) != 0) {
        // A copy cut short must never reach the viewer as the document.
        fs_.remove(temporary);
        return {};
    }

    // Each copy gets a name of its own, so a second opening never shows an older one.
    LocalTime t = desktop_.now();
    // The parts are not padded, so 1:23:04 and 12:03:04 both give "temp1234". The loop below
    // settles such clashes, and two openings within one second, by trying "temp1234-2.pdf", then
    // "-3" and so on.
    std::string base = "temp" + std::to_string(t.hour) + std::to_string(t.minute) +
                       std::to_string(t.second);
    std::string copy = joinPath(folder_.temp(), base + ".pdf");
    for (int n = 2; fs_.exists(copy); ++n)
        copy = joinPath(folder_.temp(), base + "-" + std::to_string(n) + ".pdf");
    if (FileResult renamed = fs_.rename(temporary, copy); !renamed) {
        if (why)
            *why = renamed.error();
        fs_.remove(temporary);
        return {};
    }
    return copy;
}

// Nothing is returned to the caller; a failure is shown to the user here. The system's reason is
// added only when there is one, otherwise the sentence just ends.
void Resources::showPdfResource(int id)
{
    FileError why;
    std::string copy = copyDocumentToTemp(id, &why);
    if (!copy.empty())
        desktop_.openWithShell(copy);
    else
        desktop_.showMessage("Error writing file: " + folder_.temp() + ". \r\nThe document " +
                             nameOf(pathOf(id)) + " could not be copied into the temp folder" +
                             (why.description.empty() ? "." : ": " + why.description + "."));
}

// A missing temp folder is passed over silently, because makeTempFileName creates it when it is
// next needed.
void Resources::clearTempFolder()
{
    auto report = [this](const FileError &error) {
        desktop_.systemMessage(std::to_string(error.number) + ", " + error.description);
    };
    auto files = fs_.listFiles(folder_.temp());
    if (!files) {
        if (files.error().number != kPathNotFound && files.error().number != 53)
            report(files.error());
        return;
    }
    for (const std::string &file : files.value()) {
        FileResult removed = fs_.remove(joinPath(folder_.temp(), file));
        // A file that may not be deleted is skipped and the rest are still tried. An error of
        // another kind is reported once and ends the loop, so the user does not get a message for
        // every remaining file.
        if (!removed && removed.error().number != kPermissionDenied && removed.error().number != 53) {
            report(removed.error());
            return;
        }
    }
}

} // namespace tavro
