/*
 * Turns a sheet's field list into FDF text and returns it as Windows-1252 bytes. fdfBytes joins
 * the header, one entry for each field in the sheet's own order, and the trailer that names the
 * PDF, and encodes only the finished text. The other functions keep no state: each builds its
 * result from its arguments alone, so they can be called in any order.
 */
#include "fdf.h"

#include "core/box_prompts.h"
#include "core/cp1252.h"

namespace tavro::output {

std::string fdfHeader() { return "%FDF-1.2\r\n1 0 obj<<\r\n/FDF << /Fields [\r\n"; }

// Works byte by byte: a(b) becomes a\(b\), and a single backslash becomes two.
std::string escapeValue(const std::string &value)
{
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c == '\\' || c == '(' || c == ')')
            out += '\\';
        out += c;
    }
    return out;
}

std::string fdfField(const std::string &name, const std::string &value)
{
    // Only the value is escaped. The name goes in as given, so a box name must not need escaping
    // itself.
    return "<< /V (" + escapeValue(value) + ")/T (" + name + ")>>\r\n";
}

std::string fdfTrailer(const std::string &pdfPath)
{
    // A bare CR in a literal string reads as a line feed, which would name another
    // folder; a value's line breaks are the reader's to take, as typed.
    return "\r\n ]/F (" + replaceAll(escapeValue(pdfPath), "\r", "\\r") +
           ")>>\r\n>>\r\nendobj\r\ntrailer\r\n<</Root 1 0 R>>\r\n%%EOF";
}

std::string fdfBytes(const Sheet &sheet, const std::string &pdfPath)
{
    std::string text = fdfHeader();
    for (const FieldValue &field : sheet.fields)
        text += fdfField(field.name, field.value);
    text += fdfTrailer(pdfPath);
    return cp1252::encode(text);
}

std::string replaceAll(std::string text, const std::string &from, const std::string &to)
{
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, since an empty text is found at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string fdfFileName(const Sheet &sheet)
{
    return sheet.fdfName.empty() ? replaceAll(sheet.pdfName, "pdf", "fdf") : sheet.fdfName;
}

std::string blankCountryPlaceholder(const std::string &text)
{
    return text == prompt::kCountry ? std::string() : text;
}

std::string blankPrincipalPrompt(const std::string &text, std::string_view prompt)
{
    return text == prompt ? std::string() : text;
}

std::string joinWithDash(const std::string &first, const std::string &second)
{
    return first.empty() ? second : first + "-" + second;
}

std::string authorWithPseudonym(const std::string &name, const std::string &pseudonym)
{
    if (!name.empty() && !pseudonym.empty())
        return name + " whose pseudonym is " + pseudonym;
    if (!name.empty())
        return name;
    if (!pseudonym.empty())
        return "Pseudonym: " + pseudonym;
    return {};
}

std::string trimmed(const std::string &text)
{
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // A character other than a space exists here, so the last search cannot fail. Only spaces are
    // cut; tabs and line breaks stay.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string number(int value) { return std::to_string(value); }
std::string numberOrEmpty(int value) { return value ? std::to_string(value) : std::string(); }

} // namespace tavro::output
