#pragma once
// The work file: the 332 saved fields as one text, each followed by the field mark
// (code 157), then CR LF, which the file object adds.

#include <string>

#include "work_record.h"

namespace tavro {

inline const std::string kFieldMark = "\xC2\x9D"; // U+009D in UTF-8

// The work-file text of the record; empty when a field cannot be stored (it holds
// the field mark or a character the code page lacks). `failedField` then names it.
std::string makeBufferString(const WorkRecord &work, std::string *failedField = nullptr);

// Fills the record from a work file's text, in file order, stopping quietly at the
// first piece that is missing or does not fit its field. Returns how many fields
// were read.
int readBufferString(WorkRecord &work, const std::string &text);

} // namespace tavro
