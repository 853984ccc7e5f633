#include "work_file.h"

#include <algorithm>

#include "cp1252.h"
#include "lists.h"

namespace tavro {

std::string workFileBytes(const WorkRecord &work, std::string *failedField)
{
    const char mark = cp1252::encode(kFieldMark)[0];
    std::string bytes;
    for (const FieldInfo &field : savedFields()) {
        const std::size_t start = bytes.size();
        bool lossless = true;
        cp1252::appendEncoded(bytes, fieldText(work, field), &lossless);
        // Only the mark's own character becomes the mark's byte.
        if (!lossless || bytes.find(mark, start) != std::string::npos) {
            if (failedField)
                *failedField = field.name;
            return {};
        }
        bytes += mark;
    }
    return bytes;
}

std::string makeBufferString(const WorkRecord &work, std::string *failedField)
{
    return cp1252::decode(workFileBytes(work, failedField));
}

namespace {

// The packed list that a saved field holds, by the field's position; none for the
// other fields.
const PackedList *listAt(int position)
{
    static const std::vector<const PackedList *> byPosition = [] {
        std::vector<const PackedList *> lists(savedFields().size(), nullptr);
        WorkRecord probe;
        for (const PackedList *list : everyList())
            for (const FieldInfo &field : savedFields())
                if (field.address(probe) == &(probe.*list->text()))
                    lists[static_cast<std::size_t>(field.position)] = list;
        return lists;
    }();
    return byPosition[static_cast<std::size_t>(position)];
}

} // namespace

int readBufferString(WorkRecord &work, const std::string &whole, ReadStop *stop, bool lastLineEnded)
{
    ReadStop stopped;
    std::string_view text = whole;
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.remove_suffix(2);

    const std::vector<FieldInfo> &fields = savedFields();
    int read = 0;
    std::size_t start = 0;
    for (const FieldInfo &field : fields) {
        std::size_t mark = text.find(kFieldMark, start);
        std::size_t end = mark == std::string::npos ? text.size() : mark;
        std::string piece(text.substr(start, end - start));
        // The file ends inside this field, before its mark: what it holds of the field
        // may be only a part of it, so the field keeps its reset value. Only the last
        // field is read without its mark, every mark before it being there.
        bool last = &field == &fields.back();
        if (mark == std::string::npos && !last) {
            // The line end taken off the text was the file's, and so this field's.
            if (piece.empty() && lastLineEnded)
                piece = "\r\n";
            stopped = {ReadStop::Why::EndsEarly, field.position, std::move(piece)};
            break;
        }
        if (const PackedList *list = listAt(field.position)) {
            if (auto damage = list->damage(piece)) {
                stopped = {ReadStop::Why::DoesNotFit, field.position, damage->piece, std::move(damage)};
                break;
            }
        }
        if (!setFieldText(work, field, piece)) {
            stopped = {ReadStop::Why::DoesNotFit, field.position, std::move(piece)};
            break;
        }
        ++read;
        if (mark == std::string::npos) {
            stopped = {ReadStop::Why::LastMarkMissing, field.position, {}};
            break;
        }
        start = mark + kFieldMark.size();
    }
    if (stop)
        *stop = std::move(stopped);
    return read;
}

namespace {

// What a field of each kind holds, for a message about a piece that is none of it.
std::string whatBelongs(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Bool: return "a truth value (True or False)";
    case FieldKind::Int16:
    case FieldKind::WorkType: return "a whole number from -32768 to 32767";
    case FieldKind::Int32: return "a whole number from -2147483648 to 2147483647";
    default: return "a text";
    }
}

// A piece as a message shows it: in quotes, and cut when it is long. A list's marks
// are the program's own and mean nothing to a person: a piece that runs into a list
// is shown up to its first mark.
std::string quoted(const std::string &piece)
{
    constexpr std::size_t kMostShown = 40;
    std::size_t cut = std::min(
        {piece.size(), kMostShown, piece.find(kListFieldMark), piece.find(kListRecordMark)});
    if (cut == piece.size())
        return "\"" + piece + "\"";
    while (cut > 0 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80)
        --cut; // not inside a character
    return "\"" + piece.substr(0, cut) + "...\"";
}

// What a damaged list holds, after the field's name in the message.
std::string listDamage(const ListDamage &damage)
{
    std::string record = "whose record " + std::to_string(damage.record);
    std::string every = " the " + std::to_string(damage.fields) + " fields every record of that list has";
    switch (damage.what) {
    case ListDamage::What::DoesNotFit:
        return record + " holds " + quoted(damage.piece) + " at its field " + damage.name + " (" +
               std::to_string(damage.field) + " of " + std::to_string(damage.fields) + ") where " +
               whatBelongs(damage.kind) + " belongs";
    case ListDamage::What::TooFewFields:
        return record + " holds only " + std::to_string(damage.held) + " of" + every;
    case ListDamage::What::TooManyFields:
        return record + " holds more than" + every;
    case ListDamage::What::Unended: {
        const std::string unended = "does not end with the mark that ends every record";
        if (damage.held == damage.fields)
            return record +
                   (damage.piece.empty() ? " holds" + every + ", but "
                                         : " holds more than" + every + ", and ") +
                   unended;
        const std::string of = " of " + std::to_string(damage.fields) + ")";
        return record + " ends " + (damage.piece.empty() ? "before" : "inside") +
               (damage.field == 1
                    ? " its number (field 1" + of
                    : " its field " + damage.name + " (" + std::to_string(damage.field) + of) +
               ", without the mark that ends every record";
    }
    }
    return {};
}

} // namespace

std::string partlyReadMessage(const std::string &path, const ReadStop &stop)
{
    const FieldInfo &field = savedFields()[static_cast<std::size_t>(stop.position)];
    std::string named = std::string("the field ") + field.name + " (field " +
                        std::to_string(field.position + 1) + " of " +
                        std::to_string(savedFields().size()) + ")";
    std::string why;
    switch (stop.why) {
    case ReadStop::Why::EndsEarly:
        why = stop.piece.empty() ? "The file ends early, before " + named +
                                       ": that field and what follows were not read."
                                 : "The file ends early, inside " + named +
                                       ": that field and what follows were not read.";
        break;
    case ReadStop::Why::LastMarkMissing:
        why = std::string("The file ends without the mark after its last field, ") + field.name + " (field " +
              std::to_string(field.position + 1) + " of " + std::to_string(savedFields().size()) +
              "): every field was read, that one as far as the file holds it.";
        break;
    default:
        why = stop.damage ? "It could be read only up to " + named + ", " + listDamage(*stop.damage) +
                                ": that list and what follows were not read."
                          : "It could be read only up to " + named + ", which holds " + quoted(stop.piece) +
                                " where " + whatBelongs(field.kind) +
                                " belongs: that field and what follows were not read.";
    }
    return "Error reading file: " + path + ".\r\n" + why +
           "\r\nThe work opens without the file's name, so Save asks where to save it and this "
           "file is replaced only if you choose it.";
}

} // namespace tavro
