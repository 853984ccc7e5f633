#pragma once
// A packed list: any number of records of one kind in one text field of the work
// record. Every field of a record is followed by the field mark (byte 159, the
// letter Ÿ of the code page) and every record by the record mark (byte 158, ž).
// Field 0 is the record's number, which always equals its position.
//
// One type serves every list; each list only names the current-record fields its
// records carry, in order.
//
// Each list keeps where its current record lies (ListPlace), so loading, storing
// and counting the current record or its neighbour read that one record, however
// long the list; any other record is found from the nearest place known.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "work_record.h"

namespace tavro {

inline const std::string kListFieldMark = "\u0178";  // byte 159
inline const std::string kListRecordMark = "\u017e"; // byte 158
// What a box whose text goes into a list says when one of the two marks is typed.
inline const std::string kListMarkRefused = "You may not enter \u017e or \u0178 in this box.";

// Where a list text holds something other than whole records: the first record whose
// field does not convert as the work file's fields convert, that holds fewer or more
// fields than the list's records carry, or that lacks its record mark.
struct ListDamage {
    enum class What { DoesNotFit, TooFewFields, TooManyFields, Unended };
    What what = What::DoesNotFit;
    int record = 0;        // 1-based
    int fields = 0;        // the fields every record of the list carries, its number included
    int held = 0;          // TooFewFields, Unended: the fields the record holds whole
    int field = 0;         // DoesNotFit: the field, 1-based (the record's number is field 1);
                           // Unended: the field after those held whole
    std::string name;      // DoesNotFit, Unended: the current-record field `field` fills
                           // (none for the record's number, nor past the last field)
    FieldKind kind = FieldKind::Text; // DoesNotFit: what that field holds
    std::string piece;     // DoesNotFit: the piece; Unended: what follows the record's last
                           // field mark, the start of `field` (empty when none follows)
};

class PackedList {
public:
    using Column = std::variant<std::string WorkRecord::*, std::int16_t WorkRecord::*, bool WorkRecord::*>;

    PackedList(std::string WorkRecord::*list, std::int16_t WorkRecord::*recordNumber,
               std::vector<Column> columns);

    // The number of records: the number of record marks.
    int count(const WorkRecord &work) const;
    // Makes record n the current record; a record the list lacks reads as empty.
    // Numbers below 1 read record 1. A truth value reads as the work file's fields
    // read one. A damaged record reads its missing fields as empty, "False" or 0.
    void load(WorkRecord &work, int n) const;
    // Stores the current record as record n: replaces it, or appends it; a store
    // past the end first appends empty records, so every number equals its
    // position. Every other record keeps its exact bytes.
    void store(WorkRecord &work, int n) const;
    // Record n made of the current record, without its record mark.
    std::string build(const WorkRecord &work, int n) const;
    // Empties the current record's fields (not its number or came-back flag).
    void clearFields(WorkRecord &work) const;
    // The first damage of a list text, or nothing when every record is whole: every
    // record carries the list's fields, each followed by its field mark, and ends with
    // its record mark, and each truth value and number converts as a saved field's
    // does. The record's number is not read (a record's place gives its number).
    std::optional<ListDamage> damage(std::string_view list) const;
    // The work-record text that holds the list.
    std::string WorkRecord::*text() const { return list_; }
    // How many bytes of this list's text the searches for its marks have read.
    std::size_t bytesScanned(const WorkRecord &work) const { return place(work).scanned; }

private:
    struct Span;
    ListPlace &place(const WorkRecord &work) const { return work.list_places[place_]; }
    Span find(const WorkRecord &work, int n) const;

    std::string WorkRecord::*list_;
    std::int16_t WorkRecord::*recordNumber_;
    std::vector<Column> columns_;
    std::vector<unsigned char> checks_; // how damage() checks each field, the number first
    std::size_t place_;
};

// Splits a text at every occurrence of a mark; the piece after the last mark is kept.
std::vector<std::string> splitAt(const std::string &text, const std::string &mark);

// The author list: one record per author of the basic forms and Form CON.
const PackedList &authorList();

} // namespace tavro
