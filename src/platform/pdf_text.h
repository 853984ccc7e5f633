#pragma once
// Text drawn into PDF pages and form fields with the standard sans-serif font
// (Helvetica, Windows-1252 encoding): its advance widths and the literal-string
// form of its text. Shared by the maker of the blank forms and by the filling of
// forms, so that what is measured is what viewers draw.

#include <charconv>
#include <cmath>
#include <string>

namespace tavro::pdftext {

// A number as PDF files write it: a point before the `decimals` digits, whatever the
// locale. The C library's formatting follows the locale, which the window toolkit
// takes from the environment at start, and would write "12,5" under many of them.
inline std::string number(double v, int decimals)
{
    char buffer[400]; // the largest finite double, written out whole
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::isfinite(v) ? v : 0.0, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Advance widths in thousandths of the font size for the codes 32 to 255. Codes the
// encoding leaves unassigned draw as a blank and measure as one.
inline constexpr short kSansWidths[224] = {
    278, 278,  355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556,  556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778,  722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556,  556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556,  333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584, 278,
    556, 278,  222, 556, 333, 1000, 556, 556, 333, 1000, 667, 333, 1000, 278, 611, 278,
    278, 222,  222, 333, 333, 350, 556, 1000, 333, 1000, 500, 333, 944, 278, 500, 667,
    278, 333,  556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 552,
    400, 549,  333, 333, 333, 576, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611,
    667, 667,  667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,
    722, 722,  778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,
    556, 556,  556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278,
    556, 556,  556, 556, 556, 556, 556, 549, 611, 556, 556, 556, 556, 500, 556, 500,
};

// Codes that Windows-1252 leaves unassigned, and control codes: drawn as a blank.
inline bool isBlankCode(unsigned char c)
{
    return c < 32 || c == 127 || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

inline int widthOf(unsigned char c) { return isBlankCode(c) ? kSansWidths[0] : kSansWidths[c - 32]; }

// Width of Windows-1252 text at the given size, in points.
inline double textWidth(const std::string &bytes, double size)
{
    long units = 0;
    for (char c : bytes)
        units += widthOf(static_cast<unsigned char>(c));
    return static_cast<double>(units) * size / 1000.0;
}

// Windows-1252 text as a PDF literal string, parentheses included.
inline std::string literal(const std::string &bytes)
{
    std::string out = "(";
    for (char ch : bytes) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (isBlankCode(c)) {
            out += ' ';
        } else {
            out += ch;
        }
    }
    out += ')';
    return out;
}

// The /Widths array of a font dictionary with /FirstChar 32 and /LastChar 255.
inline std::string widthsArray()
{
    std::string out = "[";
    for (int i = 0; i < 224; ++i) {
        if (i)
            out += ' ';
        out += std::to_string(kSansWidths[i]);
    }
    return out + "]";
}

} // namespace tavro::pdftext
