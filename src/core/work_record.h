#pragma once
// The one record of the application being prepared: every answer, the work type,
// the packed lists, the page names that tell shared pages where Back goes, and the
// few values that live only while the program runs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms.h"

namespace tavro {

// A text that may never have been set; it reads and writes like the empty text.
using OptionalText = std::optional<std::string>;

enum class FieldKind { Text, Int16, Int32, Bool, OptionalText, Spare, WorkType };

struct WorkRecord;

// Where a packed list's current record lies in the list's text, so that a page
// stepping through the list reads one record rather than the list from its start.
// A place is used only while the text still fits it; a text changed in any other
// way than through its list is read from its start again.
struct ListPlace {
    int number = 0;              // the record found; 0 for none
    std::size_t begin = 0, end = 0; // from after the mark before it to its own mark
    std::size_t size = 0;        // the text's length when the place was taken
    int records = -1;            // the number of record marks, when known
    // Bytes the list's searches for marks have read, for the guard that keeps a
    // step's cost flat however long the list grows.
    std::size_t scanned = 0;
};

// One saved field: its place in the work file, its name and where it lives.
struct FieldInfo {
    int position;
    const char *name;
    FieldKind kind;
    void *(*address)(WorkRecord &);
};

// The saved fields, in work-file order.
const std::vector<FieldInfo> &savedFields();
const FieldInfo *findField(const std::string &name);

struct WorkRecord {
    // Saved fields (the work file carries these, in this order).
#define WORK_FIELD_Text std::string
#define WORK_FIELD_Int16 std::int16_t
#define WORK_FIELD_Int32 std::int32_t
#define WORK_FIELD_Bool bool
#define WORK_FIELD_OptionalText OptionalText
#define WORK_FIELD_Spare OptionalText
#define WORK_FIELD_WorkType WorkType
#define WORK_FIELD(pos, name, kind) WORK_FIELD_##kind name{};
#include "work_fields.def"
#undef WORK_FIELD

    // Fields of the current run only.
    std::string cert_spare;
    std::string profile_caller_form;
    std::int16_t q_worktype_answer = 0;
    std::int16_t q_written_answer = 0;
    std::int16_t q_literary_answer = 0;

    // Reminders the print page gives about entries still to complete.
    bool remind_con_authors = false, remind_gatt_author_count = false, remind_gattcon_owners = false,
         remind_gattcon_limitation = false, remind_gatt_authors = false, remind_gatt_titles = false,
         remind_contributions = false, remind_photos = false, remind_mw_owners = false,
         remind_mwcon_deposit = false, remind_mwcon_contribution = false, remind_authors = false,
         remind_claimants = false, remind_renewal_claimants = false, remind_re_addendum = false,
         remind_group_renewal = false, remind_serials = false, remind_group_photos = false;

    // The current record of each packed list, its number and its came-back flag.
#define LIST_FIELD(kind, name) WORK_FIELD_##kind name{};
#include "list_fields.def"
#undef LIST_FIELD

    // Where the current record of each packed list lies (one for each list text).
    // Clearing the record and taking another's saved fields forget them.
    mutable ListPlace list_places[9];
    void forgetListPlaces();

    // Kept across New until the program ends.
    std::string message_text;
    std::int16_t q_computer_answer = 0, q_online_answer = 0, q_media_answer = 0, q_music_answer = 0,
                 q_music_owner_answer = 0, q_con_answer = 0, q_serial_answer = 0,
                 q_serial_group_answer = 0;
    // Whether Form PA must be followed by Form SR; cleared with the record.
    bool music_needs_sr = false;
    std::string interview_return_page, serial_group_return_page;

    // Resets the record for a new application. The six spare slots keep what the
    // last work file carried; the fields kept across New are left alone.
    void clear();
    // Empties the 28 page-name fields.
    void clearEntryPages();
    // Resets every list's current record, its number and its came-back flag.
    void clearListRecords();
    // Copies every saved field (the spares included) from another record.
    void takeSavedFields(const WorkRecord &other);
};

// Reads a saved field as it is written to the work file.
std::string fieldText(const WorkRecord &work, const FieldInfo &field);
// Stores a work-file piece into a saved field; false when the piece does not fit its kind.
bool setFieldText(WorkRecord &work, const FieldInfo &field, const std::string &piece);

// Reads a truth value as every truth-value field takes it: "True" and "False" as the
// program writes them, and a decimal number as another program or a hand may write
// one, 0 for false and any other number for true. An empty piece or another word
// ("Yes") is no truth value.
std::optional<bool> truthValue(std::string_view piece);
// Reads a 16-bit whole number as every number field takes it: decimal digits with
// an optional "-", nothing else, from -32768 to 32767.
std::optional<std::int16_t> int16Value(std::string_view piece);

} // namespace tavro
