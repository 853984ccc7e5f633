#include "packed_list.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <stdexcept>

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

// The texts of the packed lists, in the order of WorkRecord::list_places.
std::string WorkRecord::*const listTexts[] = {
    &WorkRecord::author_list,       &WorkRecord::photo_list,       &WorkRecord::mw_owner_list,
    &WorkRecord::reclaimant_list,   &WorkRecord::group_renewal_list, &WorkRecord::gatt_author_list,
    &WorkRecord::serial_list,       &WorkRecord::contribution_list, &WorkRecord::gatt_title_list,
};
static_assert(std::size(listTexts) == std::extent_v<decltype(WorkRecord::list_places)>);

// The next record mark at or after `from`, counting the bytes read.
std::size_t markFrom(const std::string &list, std::size_t from, ListPlace &place)
{
    std::size_t at = list.find(kListRecordMark, from);
    place.scanned += (at == std::string::npos ? list.size() : at + kListRecordMark.size()) - std::min(from, list.size());
    return at;
}

// The last record mark that ends at or before `until`, counting the bytes read.
std::size_t markBefore(const std::string &list, std::size_t until, ListPlace &place)
{
    if (until < kListRecordMark.size())
        return std::string::npos;
    std::size_t at = list.rfind(kListRecordMark, until - kListRecordMark.size());
    place.scanned += until - (at == std::string::npos ? 0 : at);
    return at;
}

// Whether the place still describes the text: the same length, a record mark at its
// end and before its start, and the record's own number in its first field. A text
// changed behind the list's back fails this and is read from its start.
bool fits(const ListPlace &place, const std::string &list)
{
    const std::string &mark = kListRecordMark;
    if (place.number < 1 || place.size != list.size() || place.begin > place.end ||
        place.end + mark.size() > list.size() || list.compare(place.end, mark.size(), mark) != 0)
        return false;
    if (place.number == 1 ? place.begin != 0
                          : place.begin < mark.size() || list.compare(place.begin - mark.size(), mark.size(), mark) != 0)
        return false;
    std::string first = std::to_string(place.number) + kListFieldMark;
    return list.compare(place.begin, first.size(), first) == 0;
}

} // namespace

// Where record n (1-based) lies in a list: from after the mark before it to its own
// mark. A list with fewer records gives the number it has and where the text after
// its last mark begins.
struct PackedList::Span {
    bool found = false;
    std::size_t begin = 0, end = 0;
    int records = 0;
};

PackedList::PackedList(std::string WorkRecord::*list, std::int16_t WorkRecord::*recordNumber,
                       std::vector<Column> columns)
    : list_(list), recordNumber_(recordNumber), columns_(std::move(columns)),
      place_(static_cast<std::size_t>(std::find(std::begin(listTexts), std::end(listTexts), list) -
                                      std::begin(listTexts)))
{
    if (place_ == std::size(listTexts))
        throw std::logic_error("a packed list's text has no place in the work record");
}

PackedList::Span PackedList::find(const WorkRecord &work, int n) const
{
    const std::string &list = work.*list_;
    ListPlace &place = this->place(work);
    Span span;
    std::size_t start = 0;
    if (!fits(place, list)) {
        place.number = 0;
    } else {
        if (n == place.number)
            return {true, place.begin, place.end, n};
        if (n == place.number - 1) {
            // The neighbour before: back to the mark before it.
            std::size_t before = markBefore(list, place.begin - kListRecordMark.size(), place);
            span.begin = before == std::string::npos ? 0 : before + kListRecordMark.size();
            span.end = place.begin - kListRecordMark.size();
            span.found = true;
            span.records = n;
        } else if (n > place.number) {
            // Onwards from the place: the next record is one record away.
            span.records = place.number;
            start = place.end + kListRecordMark.size();
        }
    }
    while (!span.found) {
        std::size_t at = markFrom(list, start, place);
        if (at == std::string::npos) {
            span.begin = start;
            place.records = span.records;
            return span;
        }
        if (++span.records == n) {
            span.found = true;
            span.begin = start;
            span.end = at;
        }
        start = at + kListRecordMark.size();
    }
    place.number = n;
    place.begin = span.begin;
    place.end = span.end;
    place.size = list.size();
    return span;
}

int PackedList::count(const WorkRecord &work) const
{
    const std::string &list = work.*list_;
    ListPlace &place = this->place(work);
    if (place.records >= 0 && fits(place, list))
        return place.records;
    int marks = 0;
    for (std::size_t at = markFrom(list, 0, place); at != std::string::npos;
         at = markFrom(list, at + kListRecordMark.size(), place))
        ++marks;
    place.records = marks;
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
    Span record = find(work, n);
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
                    value = truthValue(piece).value_or(false);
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
    ListPlace &place = this->place(work);
    Span record = find(work, n);
    if (record.found) {
        // Only record n changes; every other byte of the list stays where it is, and
        // what follows moves by the difference in length.
        std::string text = build(work, n);
        list.replace(record.begin, record.end - record.begin, text);
        place.end = record.begin + text.size();
        place.size = list.size();
        return;
    }
    // Past the end: the text after the last mark (no record) goes, and filler
    // records keep every number equal to its position.
    list.erase(record.begin);
    WorkRecord empty;
    for (int i = record.records + 1; i < n; ++i)
        list += build(empty, i) + kListRecordMark;
    std::size_t begin = list.size();
    list += build(work, n) + kListRecordMark;
    place.number = n;
    place.begin = begin;
    place.end = list.size() - kListRecordMark.size();
    place.size = list.size();
    place.records = n;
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
