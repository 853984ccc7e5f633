#pragma once
// Sheets as readable lists: "name = value" lines in the order the fields are
// written, line breaks inside a value shown as \n.

#include <initializer_list>
#include <string>

#include "output/fdf.h"
#include "output/sheet.h"

namespace tavro::output {

inline std::string fieldList(const Fields &fields)
{
    std::string s;
    for (const FieldValue &f : fields)
        s += f.name + " = " + replaceAll(f.value, "\r\n", "\\n") + "\n";
    return s;
}

// Only the fields with the names given, in the order written.
inline std::string fieldList(const Fields &fields, std::initializer_list<std::string> names)
{
    Fields picked;
    for (const FieldValue &f : fields)
        for (const std::string &n : names)
            if (f.name == n)
                picked.push_back(f);
    return fieldList(picked);
}

} // namespace tavro::output
