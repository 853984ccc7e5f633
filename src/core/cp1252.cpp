/*
 * Converts between UTF-8 and Windows-1252 with one table for the bytes 0x80 to 0x9F. Encoding
 * takes code points off the text one at a time and searches the table for each; decoding indexes
 * it by byte. Both directions read the same entries, so they stay inverse only while no code point
 * appears twice.
 */
#include "cp1252.h"

namespace tavro::cp1252 {

namespace {

// Code points of the bytes 0x80 to 0x9F; the unassigned bytes map to themselves.
constexpr char32_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteOf(char32_t c)
{
    // U+0080 to U+009F are left to the table: U+0081 is found there, while U+0080 is not and gives
    // -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (high[i] == c)
            return 0x80 + i;
    return -1;
}

char32_t nextCodePoint(const std::string &s, std::size_t &i)
{
    unsigned char b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80)
        return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return 0xFFFD;
    // The mask keeps the lead byte's payload: for E2 82 AC, extra is 2, the mask 0x0F, and c goes
    // 0x02, 0x82, 0x20AC.
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it starts the next character: E2 41 encodes as
        // "?A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

} // namespace

std::string utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The flag is overwritten, not combined, so it tells of this piece alone.
void appendEncoded(std::string &out, const std::string &text, bool *lossless)
{
    bool ok = true;
    for (std::size_t i = 0; i < text.size();) {
        int b = byteOf(nextCodePoint(text, i));
        if (b < 0) {
            ok = false;
            b = '?';
        }
        out += static_cast<char>(b);
    }
    if (lossless)
        *lossless = ok;
}

std::string encode(const std::string &text, bool *lossless)
{
    std::string out;
    out.reserve(text.size());
    appendEncoded(out, text, lossless);
    return out;
}

std::string decode(const std::string &bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char b : bytes) {
        if (b < 0x80)
            out += static_cast<char>(b);
        else if (b < 0xA0)
            out += utf8(high[b - 0x80]);
        else
            out += utf8(b);
    }
    return out;
}

bool isStorable(char32_t c)
{
    if (c == '\r' || c == '\n' || c == '\t')
        return true;
    if (c < 0x20 || c == 0x7F)
        return false;
    // Refused before byteOf(), which would find these five in the table.
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
        return false;
    return byteOf(c) >= 0;
}

} // namespace tavro::cp1252
