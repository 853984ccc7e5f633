#pragma once
// A filled sheet as the writers compose it: the blank form it fills and the
// answers, field by field, under the blank's own field names, in the order they
// are written to the FDF file.

#include <string>
#include <vector>

namespace tavro::output {

struct FieldValue {
    std::string name;
    std::string value;
    bool operator==(const FieldValue &) const = default;
};
using Fields = std::vector<FieldValue>;

struct Sheet {
    std::string pdfName; // "formtx.pdf"
    Fields fields;
    std::string fdfName; // empty: the blank's name with "pdf" turned into "fdf"

    // The value goes in as the writer composed it.
    void add(const std::string &name, const std::string &value) { fields.push_back({name, value}); }
    void box(const std::string &name, bool set) { add(name, set ? "Yes" : "Off"); }
};

} // namespace tavro::output
