// Fuzzes the work-file reader: the input is a .tvc file, opened as File > Open
// opens one. A file it refuses gets a message, and so does one it reads only in
// part; a work it accepts holds what this target reads of the file by itself, must
// have lists that every list page can step through and must save back to the same
// text.

#include <cstdint>
#include <map>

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

// The saved field that holds a list's text.
const FieldInfo *fieldOf(const PackedList &list)
{
    WorkRecord probe;
    for (const FieldInfo &field : savedFields())
        if (field.address(probe) == &(probe.*list.text()))
            return &field;
    fuzz::broken("every list is held by a saved field");
}

// Whether a piece that a list holds is the value that the list writes for it, in
// any form the saved fields take for a truth value or a number.
bool sameValue(const std::string &held, const std::string &written)
{
    if (held == written)
        return true;
    if (written == "True" || written == "False")
        return truthValue(held) == (written == "True");
    auto number = int16Value(written);
    return number && int16Value(held) == number;
}

// Whether a list text is made of whole records, decided from what the list writes:
// each record, loaded and built again, has the same fields with the same values.
bool wholeList(const PackedList &list, const std::string &text)
{
    if (text.empty())
        return true;
    if (text.size() < kListRecordMark.size() ||
        text.compare(text.size() - kListRecordMark.size(), kListRecordMark.size(), kListRecordMark) != 0)
        return false;
    std::vector<std::string> records = splitAt(text, kListRecordMark);
    records.pop_back(); // the empty piece after the last mark
    WorkRecord scratch;
    scratch.*(list.text()) = text;
    for (std::size_t n = 1; n <= records.size(); ++n) {
        list.load(scratch, static_cast<int>(n));
        std::vector<std::string> written = splitAt(list.build(scratch, static_cast<int>(n)), kListFieldMark);
        std::vector<std::string> held = splitAt(records[n - 1], kListFieldMark);
        if (held.size() != written.size() || !held.back().empty())
            return false;
        for (std::size_t i = 1; i + 1 < held.size(); ++i)
            if (!sameValue(held[i], written[i]))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static fuzz::ProgramUnderTest under;
    under.reset();
    std::string path = under.place("work.tvc", data, size);
    Program &program = under.program;
    // A list's marks are the file's own and mean nothing to a person: whatever a
    // message says of a file, it names records and fields in words.
    auto saidInWords = [&] {
        for (const std::string &said : under.desktop.messages)
            if (said.find(kListFieldMark) != std::string::npos || said.find(kListRecordMark) != std::string::npos)
                fuzz::broken("no message shows a list's marks", said);
    };
    if (!program.openWorkFile(path)) {
        if (under.desktop.messages.size() != 1)
            fuzz::broken("a refused work file gets exactly one message");
        saidInWords();
        return 0;
    }
    saidInWords();
    if (!isForm(program.work.work_type))
        fuzz::broken("an opened work belongs to one of the nineteen forms");
    // A file read whole becomes the work's file, with nothing said; one read in part
    // says so once and leaves the work without a file, so that no save replaces it.
    // Read here: every field up to the first whose mark is missing (the last field's
    // excepted, which is read then), whose piece does not fit it, or whose list holds
    // a record that is not whole. That field and those after it keep their reset
    // values: a piece the file ends in may be only a part of what was written.
    std::string fileText =
        linesWithCrLf(cp1252::decode(std::string(reinterpret_cast<const char *>(data), size)));
    fileText.resize(fileText.size() >= 2 ? fileText.size() - 2 : 0);
    static const std::map<int, const PackedList *> listAt = [] {
        std::map<int, const PackedList *> lists;
        for (const PackedList *list : allLists())
            lists[fieldOf(*list)->position] = list;
        return lists;
    }();
    WorkRecord expected;
    int reached = 0;
    bool lastMarkMissing = false;
    std::size_t start = 0;
    for (const FieldInfo &field : savedFields()) {
        std::size_t mark = fileText.find(kFieldMark, start);
        bool last = field.position + 1 == static_cast<int>(savedFields().size());
        if (mark == std::string::npos && !last)
            break;
        std::string piece = fileText.substr(start, mark == std::string::npos ? std::string::npos : mark - start);
        auto list = listAt.find(field.position);
        if (list != listAt.end() && !wholeList(*list->second, piece))
            break;
        if (!setFieldText(expected, field, piece))
            break;
        ++reached;
        lastMarkMissing = mark == std::string::npos;
        if (lastMarkMissing)
            break;
        start = mark + kFieldMark.size();
    }
    for (const FieldInfo &field : savedFields())
        if (fieldText(program.work, field) != fieldText(expected, field))
            fuzz::broken("the work holds every field read and the reset values of the others", field.name);
    const bool whole = reached == static_cast<int>(savedFields().size()) && !lastMarkMissing;
    if (whole && (program.file.fileName != path || !under.desktop.messages.empty()))
        fuzz::broken("a work file read whole becomes the work's file, with nothing said",
                     under.desktop.lastMessage());
    if (!whole) {
        const std::string said = under.desktop.lastMessage();
        if (!program.file.fileName.empty())
            fuzz::broken("a work file read in part does not become the work's file");
        if (under.desktop.messages.size() != 1 || said.rfind("Error reading file: " + path + ".\r\n", 0) != 0)
            fuzz::broken("a work file read in part says so once, naming the file", said);
        if (lastMarkMissing != (said.find(" not read.") == std::string::npos))
            fuzz::broken("a work file says that what follows was not read when, and only when, a field was not",
                         said);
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
