#pragma once
// The FDF text of a sheet and the small formatters the writers share for names,
// telephone numbers and countries.

#include <string>
#include <string_view>

#include "sheet.h"

namespace tavro::output {

std::string fdfHeader();
// One field line; the value's backslashes and parentheses are escaped.
std::string fdfField(const std::string &name, const std::string &value);
// The closing lines; the target path is escaped as a value is, and its carriage
// returns as "\r", so that a program folder with a parenthesis, a backslash or a
// line break in its name still names the copy.
std::string fdfTrailer(const std::string &pdfPath);
// The whole FDF file of a sheet, as Windows-1252 bytes.
std::string fdfBytes(const Sheet &sheet, const std::string &pdfPath);
// The FDF file name of a sheet: its own, or the blank's name with "pdf" made "fdf".
std::string fdfFileName(const Sheet &sheet);
// A literal string's escapes: a backslash before each backslash and parenthesis.
std::string escapeValue(const std::string &value);

// A citizenship, a domicile, a nation of publication or of first commercial
// exploitation, an address's country: the word "Country" there, exactly so, names
// no country and prints empty. The writers read these fields through it, also for
// the part of a line they give; every other field prints as typed.
std::string blankCountryPlaceholder(const std::string &text);
// The principal an agent acts for, from an agent box that starts with `prompt`:
// empty while the box still shows its prompt. Another form's prompt is a name.
std::string blankPrincipalPrompt(const std::string &text, std::string_view prompt);

std::string joinWithDash(const std::string &first, const std::string &second);
std::string authorWithPseudonym(const std::string &name, const std::string &pseudonym);
std::string replaceAll(std::string text, const std::string &from, const std::string &to);
std::string trimmed(const std::string &text);
std::string number(int value);
// A number, or the empty text for 0.
std::string numberOrEmpty(int value);

inline const std::string kCrLf = "\r\n";

} // namespace tavro::output
