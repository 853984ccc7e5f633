#pragma once
// Work files and profile files are Windows-1252 text whatever the locale. The record
// holds UTF-8; these convert at the file's edge.
//
// The five bytes that Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// read as the code points of the same value, so every byte survives a read and a
// write; 0x9D is the work file's field mark.

#include <string>

namespace tavro::cp1252 {

// UTF-8 text to Windows-1252 bytes. A character the code page cannot hold becomes
// '?' and makes `lossless` false.
std::string encode(const std::string &utf8, bool *lossless = nullptr);
// The same, added to the end of `bytes`, so that a long text built of pieces is
// encoded as it is built.
void appendEncoded(std::string &bytes, const std::string &utf8, bool *lossless = nullptr);
// Windows-1252 bytes to UTF-8 text; never fails.
std::string decode(const std::string &bytes);

// True when a box may take this character: the code page holds it, it is not one
// of the unassigned codes, and it is no control character other than a line break
// or tab.
bool isStorable(char32_t c);

// The UTF-8 encoding of one code point.
std::string utf8(char32_t c);

} // namespace tavro::cp1252
