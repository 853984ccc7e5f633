#pragma once
// A form description: the readable list of a blank form's fields, space by space,
// from which the fillable stand-in is made.
//
//   form Form TX                       the form's name, printed large at the top
//   title Application for ...          a line under the name
//   space 1 | Title of this work       a band that opens a space
//   label Nature of authorship         a caption line of its own
//   page                               the rest goes on a new page
//   text "title" Title of this work    a one-line text field, its name and label
//   multi 4 "claimant" Claimants       a text field of several lines
//   check "2a yes" Made for hire: yes  a check box whose on state is "Yes"
//   + text "year died 2a" Year died    "+" keeps a field on the row before it
//
// Field names keep every character between the quotes, blanks included.

#include <string>
#include <vector>

namespace blankforms {

enum class Kind { Text, MultiLine, Check };

struct Field {
    Kind kind = Kind::Text;
    std::string name;
    std::string label;
    int lines = 1; // visible lines of a multi-line field
};

struct Row {
    std::vector<Field> fields;
    std::string caption; // a caption row carries no field
};

struct Block {
    enum Type { Space, Page } type = Space;
    std::string heading;
    std::vector<Row> rows;
};

struct Description {
    std::string form;
    std::string title;
    std::vector<Block> blocks;
};

// Reads a description; false with the problems (file and line) when it is malformed.
bool readDescription(const std::string &path, Description &out, std::vector<std::string> &problems);

} // namespace blankforms
