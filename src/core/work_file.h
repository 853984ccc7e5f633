#pragma once
// The work file: the 332 saved fields as one text, each followed by the field mark
// (code 157), then CR LF, which the file object adds.

#include <cstddef>
#include <string>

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
        None,      // every field was read, each with its field mark after it
        EndsEarly, // the text ends at `position`, before that field's mark
        DoesNotFit // the piece at `position` is not of its field's kind
    };
    Why why = Why::None;
    int position = -1;
    std::string piece; // what the file holds at `position`
};

// Fills the record from a work file's text, in file order, stopping at the first
// piece that is missing or does not fit its field; `stop`, when given, says where and
// why. Returns how many fields were read. A text that ends inside a field (a file cut
// short) still gives that field what it holds, when it fits.
int readBufferString(WorkRecord &work, const std::string &text, ReadStop *stop = nullptr);

// What a person is told about a work file read only in part: the file, the field
// where reading stopped and why, and that what follows was not read.
std::string partlyReadMessage(const std::string &path, const ReadStop &stop);

} // namespace tavro
