/*
 * Turns a description into blocks, rows and fields in the order of its lines. readDescription
 * trims each line and tells its kind by the first word; page and space lines open a block, and
 * labels and fields go into the last one opened. What matches no other kind is handed to
 * parseField, which fills a field or gives a reason. A bad line is recorded with its number and
 * reading goes on, so one run can report several faults.
 */
#include "description.h"

#include <fstream>
#include <set>
#include <sstream>

namespace blankforms {

namespace {

// Carriage returns go too, so a file with Windows line ends reads the same.
std::string trim(const std::string &s)
{
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Matches a whole word, so "spaces" is not a "space" line. The character after the word is read
// only once the length is known to allow it.
bool startsWith(const std::string &s, const std::string &word)
{
    return s.compare(0, word.size(), word) == 0 &&
           (s.size() == word.size() || s[word.size()] == ' ' || s[word.size()] == '\t');
}

// Parses "<kind> [lines] \"name\" label"; false when the line is not a field.
bool parseField(std::string line, Field &field, std::string &error)
{
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "text") {
        field.kind = Kind::Text;
    } else if (kind == "check") {
        field.kind = Kind::Check;
    } else if (kind == "multi") {
        field.kind = Kind::MultiLine;
        field.lines = 3;
    } else {
        error = "unknown line \"" + line + "\"";
        return false;
    }
    size_t open = line.find('"');
    size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos) {
        error = "a field needs its name in double quotes";
        return false;
    }
    if (field.kind == Kind::MultiLine) {
        // In multi 4 "claimant" Claimants the kind takes 5 characters and the quote is at 8, so
        // the piece between them trims to "4". An empty piece keeps the 3 lines set above.
        std::string count = trim(line.substr(kind.size(), open - kind.size()));
        if (!count.empty()) {
            try {
                field.lines = std::stoi(count);
            } catch (...) {
                // Zero is out of range, so a count that is no number ends in the error below.
                field.lines = 0;
            }
            if (field.lines < 2 || field.lines > 60) {
                error = "a multi-line field takes 2 to 60 lines";
                return false;
            }
        }
    } else if (!trim(line.substr(kind.size(), open - kind.size())).empty()) {
        error = "only a multi-line field takes a line count";
        return false;
    }
    field.name = line.substr(open + 1, close - open - 1);
    field.label = trim(line.substr(close + 1));
    if (field.name.empty() || field.label.empty()) {
        error = "a field needs a name and a label";
        return false;
    }
    return true;
}

} // namespace

bool readDescription(const std::string &path, Description &out, std::vector<std::string> &problems)
{
    std::ifstream in(path);
    if (!in) {
        problems.push_back(path + ": cannot be read");
        return false;
    }
    // The list may already hold problems of earlier files; only growth from here on makes this
    // file fail.
    size_t before = problems.size();
    std::set<std::string> names;
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string line = trim(raw);
        auto fail = [&](const std::string &why) {
            problems.push_back(path + ":" + std::to_string(number) + ": " + why);
        };
        if (line.empty() || line[0] == '#')
            continue;
        if (startsWith(line, "form")) {
            out.form = trim(line.substr(4));
        } else if (startsWith(line, "title")) {
            out.title = trim(line.substr(5));
        } else if (line == "page") {
            out.blocks.push_back({Block::Page, {}, {}});
        } else if (startsWith(line, "space")) {
            std::string rest = trim(line.substr(5));
            size_t bar = rest.find('|');
            if (bar == std::string::npos) {
                fail("a space is written \"space <number> | <heading>\"");
                continue;
            }
            out.blocks.push_back(
                {Block::Space, "Space " + trim(rest.substr(0, bar)) + ":  " + trim(rest.substr(bar + 1)), {}});
        } else if (out.blocks.empty() || out.blocks.back().type != Block::Space) {
            // A page line ends the space before it, so this also catches rows that follow a page
            // without a new space line.
            fail("a field or label comes before the first space");
        } else if (startsWith(line, "label")) {
            out.blocks.back().rows.push_back({{}, trim(line.substr(5))});
        } else {
            bool joins = line[0] == '+';
            Field field;
            std::string error;
            if (!parseField(joins ? trim(line.substr(1)) : line, field, error)) {
                fail(error);
                continue;
            }
            // Names must differ over the whole file, not just within one space.
            if (!names.insert(field.name).second)
                fail("the field \"" + field.name + "\" is named twice");
            auto &rows = out.blocks.back().rows;
            // Only rows of the current space count and a caption row has no fields, so "+" reaches
            // neither into an earlier space nor onto a caption.
            if (joins && (rows.empty() || rows.back().fields.empty()))
                fail("\"+\" needs a field on the row before it");
            else if (joins)
                rows.back().fields.push_back(field);
            else
                rows.push_back({{field}, {}});
        }
    }
    if (out.form.empty())
        problems.push_back(path + ": the form has no \"form\" line");
    return problems.size() == before;
}

} // namespace blankforms
