#include "work_file.h"

#include "cp1252.h"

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

int readBufferString(WorkRecord &work, const std::string &whole, ReadStop *stop)
{
    ReadStop stopped;
    std::string text = whole;
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);

    int read = 0;
    std::size_t start = 0;
    for (const FieldInfo &field : savedFields()) {
        if (start > text.size())
            break;
        std::size_t mark = text.find(kFieldMark, start);
        std::size_t end = mark == std::string::npos ? text.size() : mark;
        std::string piece = text.substr(start, end - start);
        bool fits = setFieldText(work, field, piece);
        if (mark == std::string::npos || !fits) {
            stopped = {mark == std::string::npos ? ReadStop::Why::EndsEarly
                                                 : ReadStop::Why::DoesNotFit,
                       field.position, std::move(piece)};
            read += fits;
            break;
        }
        ++read;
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

// A piece as a message shows it: in quotes, and cut when it is long.
std::string quoted(const std::string &piece)
{
    constexpr std::size_t kMostShown = 40;
    if (piece.size() <= kMostShown)
        return "\"" + piece + "\"";
    std::size_t cut = kMostShown;
    while (cut > 0 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80)
        --cut; // not inside a character
    return "\"" + piece.substr(0, cut) + "...\"";
}

} // namespace

std::string partlyReadMessage(const std::string &path, const ReadStop &stop)
{
    const FieldInfo &field = savedFields()[static_cast<std::size_t>(stop.position)];
    std::string named = std::string("the field ") + field.name + " (field " +
                        std::to_string(field.position + 1) + " of " +
                        std::to_string(savedFields().size()) + ")";
    std::string why = stop.why == ReadStop::Why::EndsEarly
                          ? "The file ends early, at " + named + ": what follows was not read."
                          : "It could be read only up to " + named + ", which holds " +
                                quoted(stop.piece) + " where " + whatBelongs(field.kind) +
                                " belongs: that field and what follows were not read.";
    return "Error reading file: " + path + ".\r\n" + why +
           "\r\nThe work opens without the file's name, so Save asks where to save it and this "
           "file is replaced only if you choose it.";
}

} // namespace tavro
