#include "packed_list.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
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

// The name of the current-record field a column fills, for messages.
const char *columnName(const PackedList::Column &column)
{
    return std::visit(
        [](auto member) -> const char * {
            using Member = decltype(member);
#define LIST_FIELD(kind, name)                                                                     \
    if constexpr (std::is_same_v<Member, decltype(&WorkRecord::name)>) {                           \
        if (member == &WorkRecord::name)                                                           \
            return #name;                                                                          \
    }
#include "list_fields.def"
#undef LIST_FIELD
            return "";
        },
        column);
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

// The bytes of an eight-byte word of text that equal `lead`, each as the top bit of
// its byte, in text order from the lowest bit up. A list is searched eight bytes at a
// time: its marks come every few bytes, too often for a call to memchr to pay.
std::uint64_t leadsIn(const char *bytes, char lead)
{
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, 8);
    } else {
        for (int i = 7; i >= 0; --i)
            word = word << 8 | static_cast<unsigned char>(bytes[i]);
    }
    std::uint64_t x = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(lead));
    // A byte of x is zero where the text holds the lead; no carry crosses bytes.
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// What a record's field holds, for its check: the record's number and texts need none.
enum Check : unsigned char { kAny, kTruth, kNumber };

// Whether a record's piece converts as a saved field's of its kind does. The texts
// the program writes are tried first: most pieces of a list are "False".
bool converts(Check check, const char *piece, std::size_t size)
{
    if (check == kTruth)
        return (size == 5 && std::memcmp(piece, "False", 5) == 0) ||
               (size == 4 && std::memcmp(piece, "True", 4) == 0) ||
               truthValue(std::string_view(piece, size)).has_value();
    return int16Value(std::string_view(piece, size)).has_value();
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
    checks_.push_back(kAny); // the record's number
    for (const Column &column : columns_)
        checks_.push_back(std::holds_alternative<bool WorkRecord::*>(column)           ? kTruth
                          : std::holds_alternative<std::int16_t WorkRecord::*>(column) ? kNumber
                                                                                        : kAny);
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
                    value = int16Value(piece).value_or(0);
            },
            columns_[i]);
    }
}

namespace {

// Where a scan of a list text stopped: at its end, or at the first damage, with the
// record, the field marks of that record so far and the piece concerned.
struct Scan {
    bool whole = true;
    ListDamage::What what = ListDamage::What::DoesNotFit;
    int record = 1;
    int marks = 0;
    std::size_t from = 0, to = 0;
};

// One pass over the text, mark to mark: both marks begin with the same byte, which no
// other byte of a mark is (each is one letter of two bytes). A list of 9,999 records
// is read at every opening, so this loop is kept lean: it only finds the damage.
Scan scan(std::string_view list, const unsigned char *checks, int fields)
{
    const char lead = kListFieldMark[0], field = kListFieldMark[1], end = kListRecordMark[1];
    const char *text = list.data();
    const std::size_t size = list.size();
    Scan at;
    int record = 1, marks = 0;
    std::size_t recordStart = 0, fieldStart = 0;
    auto stop = [&](ListDamage::What what, std::size_t from, std::size_t to) {
        at = {false, what, record, marks, from, to};
    };
    // Each mark found: false when it ends the scan.
    auto atMark = [&](std::size_t mark) {
        char second = text[mark + 1];
        if (second == field) {
            if (marks == fields) {
                stop(ListDamage::What::TooManyFields, 0, 0);
                return false;
            }
            Check check = static_cast<Check>(checks[marks]);
            if (check != kAny && !converts(check, text + fieldStart, mark - fieldStart)) {
                stop(ListDamage::What::DoesNotFit, fieldStart, mark);
                return false;
            }
            ++marks;
            fieldStart = mark + 2;
        } else if (second == end) {
            // Text after the record's last field mark is one more field, unended.
            if (marks < fields || fieldStart != mark) {
                stop(marks < fields ? ListDamage::What::TooFewFields : ListDamage::What::TooManyFields, 0, 0);
                return false;
            }
            ++record;
            marks = 0;
            recordStart = fieldStart = mark + 2;
        }
        return true;
    };
    // A mark's first byte lies before the text's last byte. The last few bytes are
    // read from a copy padded with zeros, which are never a lead.
    const std::size_t leadsEnd = size == 0 ? 0 : size - 1;
    std::size_t word = 0;
    for (; word + 8 <= leadsEnd; word += 8)
        for (std::uint64_t leads = leadsIn(text + word, lead); leads; leads &= leads - 1)
            if (!atMark(word + static_cast<std::size_t>(std::countr_zero(leads) / 8)))
                return at;
    if (word < leadsEnd) {
        char tail[8] = {};
        std::memcpy(tail, text + word, leadsEnd - word);
        for (std::uint64_t leads = leadsIn(tail, lead); leads; leads &= leads - 1)
            if (!atMark(word + static_cast<std::size_t>(std::countr_zero(leads) / 8)))
                return at;
    }
    if (recordStart < size)
        stop(ListDamage::What::Unended, fieldStart, size);
    return at;
}

} // namespace

std::optional<ListDamage> PackedList::damage(std::string_view list) const
{
    const int fields = static_cast<int>(columns_.size()) + 1;
    Scan at = scan(list, checks_.data(), fields);
    if (at.whole)
        return std::nullopt;
    ListDamage damage;
    damage.what = at.what;
    damage.record = at.record;
    damage.fields = fields;
    damage.held = at.marks;
    damage.piece = std::string(list.substr(at.from, at.to - at.from));
    if (at.what == ListDamage::What::DoesNotFit) {
        const Column &column = columns_[static_cast<std::size_t>(at.marks - 1)];
        damage.field = at.marks + 1;
        damage.name = columnName(column);
        damage.kind = checks_[static_cast<std::size_t>(at.marks)] == kTruth ? FieldKind::Bool : FieldKind::Int16;
    } else if (at.what == ListDamage::What::Unended) {
        // The field the record's text ends in, or before: its number is field 1.
        damage.field = at.marks + 1;
        if (damage.field >= 2 && damage.field <= fields)
            damage.name = columnName(columns_[static_cast<std::size_t>(damage.field - 2)]);
    }
    return damage;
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
