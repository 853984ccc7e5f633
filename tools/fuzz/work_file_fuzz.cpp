// Fuzzes the work-file reader: the input is a .tvc file, opened as File > Open
// opens one. A file it refuses gets a message, and so does one it reads only in
// part; a work it accepts must have lists that every list page can step through and
// must save back to the same text.

#include <cstdint>

#include "core/cp1252.h"
#include "core/lists.h"
#include "core/work_file.h"
#include "fuzz_support.h"

using namespace tavro;

namespace {

const std::vector<const PackedList *> &allLists()
{
    static const std::vector<const PackedList *> lists = {
        &authorList(),   &photoList(),        &contributionList(), &serialList(),
        &mwOwnerList(),  &reclaimantList(),   &groupRenewalList(), &gattAuthorList(),
        &gattTitleList()};
    return lists;
}

// Steps through the first and last records of every list and appends one, as the
// list pages do; a damaged record reads as empty fields.
void stepThroughLists(WorkRecord &work)
{
    for (const PackedList *list : allLists()) {
        int count = list->count(work);
        for (int n : {0, 1, 2, count - 1, count, count + 1})
            list->load(work, n);
        list->store(work, count + 1);
        if (list->count(work) != count + 1)
            fuzz::broken("a stored record is appended as the last one");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static fuzz::ProgramUnderTest under;
    under.reset();
    std::string path = under.place("work.tvc", data, size);
    Program &program = under.program;
    if (!program.openWorkFile(path)) {
        if (under.desktop.messages.size() != 1)
            fuzz::broken("a refused work file gets exactly one message");
        return 0;
    }
    if (!isForm(program.work.work_type))
        fuzz::broken("an opened work belongs to one of the nineteen forms");
    // A file read whole becomes the work's file, with nothing said; one read in part
    // says so once and leaves the work without a file, so that no save replaces it.
    // Whole means: all 332 field marks are there, and each piece before them fits
    // its field.
    std::string fileText =
        linesWithCrLf(cp1252::decode(std::string(reinterpret_cast<const char *>(data), size)));
    fileText.resize(fileText.size() >= 2 ? fileText.size() - 2 : 0);
    bool whole = true;
    WorkRecord scratch;
    std::size_t start = 0;
    for (const FieldInfo &field : savedFields()) {
        std::size_t mark = fileText.find(kFieldMark, start);
        if (mark == std::string::npos ||
            !setFieldText(scratch, field, fileText.substr(start, mark - start))) {
            whole = false;
            break;
        }
        start = mark + kFieldMark.size();
    }
    if (whole && (program.file.fileName != path || !under.desktop.messages.empty()))
        fuzz::broken("a work file read whole becomes the work's file, with nothing said",
                     under.desktop.lastMessage());
    if (!whole) {
        const std::string said = under.desktop.lastMessage();
        if (!program.file.fileName.empty())
            fuzz::broken("a work file read in part does not become the work's file");
        if (under.desktop.messages.size() != 1 ||
            said.rfind("Error reading file: " + path + ".\r\n", 0) != 0 ||
            said.find(" not read.") == std::string::npos)
            fuzz::broken("a work file read in part says so once, naming the file", said);
    }

    stepThroughLists(program.work);
    std::string failed;
    std::string text = makeBufferString(program.work, &failed);
    if (text.empty())
        fuzz::broken("an opened work can be saved", "field " + failed);
    WorkRecord again;
    again.clear();
    if (readBufferString(again, text + "\r\n") != static_cast<int>(savedFields().size()))
        fuzz::broken("a saved work reads back whole");
    if (makeBufferString(again) != text)
        fuzz::broken("a saved work reads back unchanged");
    return 0;
}
