#include "packed_list.h"

#include <charconv>

namespace tavro {

std::vector<std::string> splitAt(const std::string &text, const std::string &mark)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(mark, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + mark.size();
    }
}

namespace {

std::int16_t toInt16(const std::string &text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < INT16_MIN || value > INT16_MAX)
        return 0;
    return static_cast<std::int16_t>(value);
}

// Where record n (1-based) lies in a list: from after the mark before it to its own
// mark. A list with fewer records gives the number it has and where the text after
// its last mark begins.
struct Span {
    bool found = false;
    std::size_t begin = 0, end = 0;
    int records = 0;
};

Span recordSpan(const std::string &list, int n)
{
    Span span;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = list.find(kListRecordMark, start);
        if (at == std::string::npos) {
            span.begin = start;
            return span;
        }
        if (++span.records == n) {
            span.found = true;
            span.begin = start;
            span.end = at;
            return span;
        }
        start = at + kListRecordMark.size();
    }
}

} // namespace

int PackedList::count(const WorkRecord &work) const
{
    const std::string &list = work.*list_;
    int marks = 0;
    for (std::size_t at = list.find(kListRecordMark); at != std::string::npos;
         at = list.find(kListRecordMark, at + kListRecordMark.size()))
        ++marks;
    return marks;
}

void PackedList::clearFields(WorkRecord &work) const
{
    for (const Column &column : columns_)
        std::visit([&work](auto member) { work.*member = {}; }, column);
}

std::string PackedList::build(const WorkRecord &work, int n) const
{
    std::string record = std::to_string(n) + kListFieldMark;
    for (const Column &column : columns_) {
        std::visit(
            [&](auto member) {
                const auto &value = work.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>)
                    record += value;
                else if constexpr (std::is_same_v<T, bool>)
                    record += value ? "True" : "False";
                else
                    record += std::to_string(value);
            },
            column);
        record += kListFieldMark;
    }
    return record;
}

void PackedList::load(WorkRecord &work, int n) const
{
    n = std::max(n, 1);
    Span record = recordSpan(work.*list_, n);
    clearFields(work);
    work.*recordNumber_ = static_cast<std::int16_t>(n);
    if (!record.found)
        return;
    std::vector<std::string> fields =
        splitAt((work.*list_).substr(record.begin, record.end - record.begin), kListFieldMark);
    for (std::size_t i = 0; i < columns_.size() && i + 1 < fields.size(); ++i) {
        const std::string &piece = fields[i + 1];
        std::visit(
            [&](auto member) {
                auto &value = work.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>)
                    value = piece;
                else if constexpr (std::is_same_v<T, bool>)
                    value = piece == "True";
                else
                    value = toInt16(piece);
            },
            columns_[i]);
    }
}

void PackedList::store(WorkRecord &work, int n) const
{
    n = std::max(n, 1);
    std::string &list = work.*list_;
    Span record = recordSpan(list, n);
    if (record.found) {
        // Only record n changes; every other byte of the list stays where it is.
        list.replace(record.begin, record.end - record.begin, build(work, n));
        return;
    }
    // Past the end: the text after the last mark (no record) goes, and filler
    // records keep every number equal to its position.
    list.erase(record.begin);
    WorkRecord empty;
    for (int i = record.records + 1; i < n; ++i)
        list += build(empty, i) + kListRecordMark;
    list += build(work, n) + kListRecordMark;
}

const PackedList &authorList()
{
    static const PackedList list(
        &WorkRecord::author_list, &WorkRecord::author_rec_num,
        {&WorkRecord::author_name, &WorkRecord::author_employer, &WorkRecord::birth_date_year,
         &WorkRecord::dead_date_year, &WorkRecord::for_hire, &WorkRecord::author_nationality,
         &WorkRecord::author_domicile, &WorkRecord::anonymous, &WorkRecord::pseudo,
         &WorkRecord::pseudo_name, &WorkRecord::author_nature, &WorkRecord::va_author_nature_3d,
         &WorkRecord::va_author_nature_2d, &WorkRecord::va_author_nature_repro,
         &WorkRecord::va_author_nature_map, &WorkRecord::va_author_nature_photo,
         &WorkRecord::va_author_nature_jewelry, &WorkRecord::va_author_nature_tech,
         &WorkRecord::va_author_nature_text, &WorkRecord::va_author_nature_architect,
         &WorkRecord::se_collective_work});
    return list;
}

} // namespace tavro
