#pragma once
// The work file: the 332 saved fields as one text, each followed by the field mark
// (code 157), then CR LF, which the file object adds.

#include <cstddef>
#include <optional>
#include <string>

#include "packed_list.h"
#include "work_record.h"

namespace tavro {

inline const std::string kFieldMark = "\xC2\x9D"; // U+009D in UTF-8

// The largest work the program can write, every list at its 9,999 records and every
// box at its longest, comes to about 83 megabytes (83,233,772 bytes). A file larger
// than this bound is no work file: it is refused unread, before it can take the
// memory of the whole machine.
inline constexpr std::size_t kMostWorkFileBytes = std::size_t(128) << 20;

// The work-file text of the record; empty when a field cannot be stored (it holds
// the field mark or a character the code page lacks). `failedField` then names it.
std::string makeBufferString(const WorkRecord &work, std::string *failedField = nullptr);
// The same text in the file's code page (Windows-1252), encoded once as it is built:
// what a save writes, but for the final CR LF.
std::string workFileBytes(const WorkRecord &work, std::string *failedField = nullptr);

// Where a reading of a work file stopped before its end, and why.
struct ReadStop {
    enum class Why {
        None,        // every field was read, each with its field mark after it
        EndsEarly,   // the text ends at `position`, before that field's mark: whatever
                     // it holds of that field may be only a part, so the field is not read
        LastMarkMissing, // every field was read, but the last one has no mark after it
        DoesNotFit   // the piece at `position` is not of its field's kind, or is a packed
                     // list with a record that is not whole (`damage` says which)
    };
    Why why = Why::None;
    int position = -1;
    std::string piece; // what the file holds at `position`; for a list, the damaged piece
    std::optional<ListDamage> damage;
};

// Fills the record from a work file's text, in file order, stopping at the first
// piece that is missing, cut short or does not fit its field; `stop`, when given,
// says where and why. Returns how many fields were read. A piece the file ends in
// is read only when it is the last field's: a file cut short keeps no part of a
// field as if it were whole (a year 1999 cut to "19", a form number 19 cut to 1).
// `lastLineEnded` tells whether the text's final CR LF was the file's own: a file
// cut right after the line break that begins a field holds the start of that field.
int readBufferString(WorkRecord &work, const std::string &text, ReadStop *stop = nullptr,
                     bool lastLineEnded = false);

// What a person is told about a work file read only in part: the file, the field
// where reading stopped and why (in a list, the record and its field), and that
// what follows was not read.
std::string partlyReadMessage(const std::string &path, const ReadStop &stop);

} // namespace tavro
