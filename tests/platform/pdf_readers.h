#pragma once
// Independent readers of PDF files for tests: pdftk's field dump, pdftotext and
// mutool, run as a person would run them, and the field list of a form description.

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tavro::test {

inline std::string quoted(const std::string &path)
{
    std::string out = "'";
    for (char c : path)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Standard output of a shell command; empty when it cannot run.
inline std::string runCommand(const std::string &command)
{
    std::string out;
    if (FILE *pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        std::array<char, 4096> buffer;
        size_t n;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            out.append(buffer.data(), n);
        pclose(pipe);
    }
    return out;
}

inline bool haveCommand(const std::string &name)
{
    return !runCommand("command -v " + name).empty();
}

struct DumpedField {
    std::string type; // "Text", "Button", ...
    int flags = 0;
    std::string value;
    std::vector<std::string> states;
};

// pdftk's dump of every field, by name. Values come back in UTF-8, line breaks as LF.
inline std::map<std::string, DumpedField> pdftkFields(const std::string &pdf)
{
    std::map<std::string, DumpedField> fields;
    std::string dump = runCommand("pdftk " + quoted(pdf) + " dump_data_fields_utf8");
    DumpedField current;
    std::string name;
    bool inField = false, inValue = false;
    auto flush = [&] {
        if (inField)
            fields[name] = current;
        current = {};
        name.clear();
    };
    size_t from = 0;
    while (from < dump.size()) {
        size_t end = dump.find('\n', from);
        if (end == std::string::npos)
            end = dump.size();
        std::string line = dump.substr(from, end - from);
        from = end + 1;
        auto value = [&](const char *key) -> const char * {
            size_t n = std::char_traits<char>::length(key);
            return line.compare(0, n, key) == 0 ? line.c_str() + n : nullptr;
        };
        bool continues = inValue && line.compare(0, 5, "Field") != 0 && line != "---";
        inValue = false;
        if (continues) {
            current.value += "\n" + line; // a multi-line value goes on over the next lines
            inValue = true;
        } else if (line == "---") {
            flush();
            inField = true;
        } else if (auto v = value("FieldType: ")) {
            current.type = v;
        } else if (auto v = value("FieldName: ")) {
            name = v;
        } else if (auto v = value("FieldFlags: ")) {
            current.flags = std::stoi(v);
        } else if (auto v = value("FieldValue: ")) {
            current.value = v;
            inValue = true;
        } else if (auto v = value("FieldStateOption: ")) {
            current.states.push_back(v);
        }
    }
    flush();
    return fields;
}

inline std::string pdftotext(const std::string &pdf, int page = 0)
{
    std::string pages = page ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return runCommand("pdftotext -enc UTF-8" + pages + " " + quoted(pdf) + " -");
}

// The text MuPDF finds when it draws every page, annotations and form fields included.
inline std::string mutoolText(const std::string &pdf)
{
    return runCommand("mutool draw -q -F txt -o - " + quoted(pdf));
}

// What MuPDF warns of as it draws every page: a damaged stream, a broken reference. A
// build without colour profiles says so on every file; that is no fault of the file.
inline std::vector<std::string> mutoolWarnings(const std::string &pdf)
{
    std::vector<std::string> warnings;
    std::istringstream said(runCommand("{ mutool draw -F txt -o /dev/null " + quoted(pdf) + " 2>&1; }"));
    for (std::string line; std::getline(said, line);)
        if (line.rfind("warning:", 0) == 0 && line.find("ICC support") == std::string::npos)
            warnings.push_back(line);
    return warnings;
}

inline int pageCount(const std::string &pdf)
{
    std::smatch m;
    std::string info = runCommand("pdfinfo " + quoted(pdf));
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : 0;
}

// Runs of white space as one blank, so that text a viewer wrapped compares whole.
inline std::string squeezed(const std::string &s)
{
    return std::regex_replace(s, std::regex("\\s+"), " ");
}

enum class FieldKind { Text, MultiLine, Check };

struct DescribedField {
    FieldKind kind;
    std::string label;
};

// The fields of a form description, read with a pattern of its own rather than the
// maker's reader: `[+] text|multi [n]|check "name" label`.
inline std::map<std::string, DescribedField> describedFields(const std::string &path)
{
    std::map<std::string, DescribedField> out;
    std::ifstream in(path);
    std::regex field(R"re(^\s*\+?\s*(text|multi|check)\s*\d*\s*"([^"]*)"\s*(.*?)\s*$)re");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, field))
            continue;
        FieldKind kind = m[1] == "text" ? FieldKind::Text : m[1] == "multi" ? FieldKind::MultiLine : FieldKind::Check;
        out[m[2]] = {kind, m[3]};
    }
    return out;
}

} // namespace tavro::test
