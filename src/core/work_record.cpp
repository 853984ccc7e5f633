/*
 * Turns the saved fields of a work record into text and back, and resets or copies them, all
 * driven by one table. savedFields builds that table, pairing each field with its kind and a
 * function that finds it in a given record. The other functions cast the untyped address by the
 * kind, so a kind that disagrees with the member's real type makes the cast undefined. Members
 * outside the table are reset one by one in clear or through list_fields.def.
 */
#include "work_record.h"

#include <charconv>
#include <cstring>

namespace tavro {

namespace {

// One instance per member gives every field a function of the same type, whatever the member's own
// type, so that all fit in one table.
template <auto Member> void *addressOf(WorkRecord &work) { return &(work.*Member); }

// The whole piece must be the number: "12a" stops at the letter, and " 12" or "+12" fails at its
// first character. The range is checked after parsing, so "40000" for a 16-bit field leaves 40000
// in `value` and returns false; use `value` only after true.
bool parseInteger(std::string_view piece, long long low, long long high, long long &value)
{
    if (piece.empty())
        return false;
    const char *begin = piece.data();
    const char *end = begin + piece.size();
    auto [next, error] = std::from_chars(begin, end, value);
    return error == std::errc() && next == end && value >= low && value <= high;
}

} // namespace

std::optional<bool> truthValue(std::string_view piece)
{
    if (piece == "True")
        return true;
    if (piece == "False")
        return false;
    // A number: an optional sign, digits, and a fraction after a point. It is true
    // when any digit is not 0, however many digits it has.
    std::size_t at = piece.size() > 1 && (piece[0] == '-' || piece[0] == '+') ? 1 : 0;
    // "-0.50" is true and "0.0" is false, while "5.", ".5" and "1e3" are no truth value: a point
    // needs a digit before it and a character after it.
    bool digits = false, nonZero = false, point = false;
    for (; at < piece.size(); ++at) {
        char c = piece[at];
        if (c >= '0' && c <= '9') {
            digits = true;
            nonZero = nonZero || c != '0';
        } else if (c == '.' && digits && !point && at + 1 < piece.size()) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Only an empty piece gets here without a digit, as any other piece returns above at its first
    // wrong character.
    if (!digits)
        return std::nullopt;
    return nonZero;
}

std::optional<std::int16_t> int16Value(std::string_view piece)
{
    long long value = 0;
    if (!parseInteger(piece, INT16_MIN, INT16_MAX, value))
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

const std::vector<FieldInfo> &savedFields()
{
    // Entries must stand in order of position, counted from 0: partlyReadMessage uses a field's
    // position as its index here, and readBufferString takes the fields in this order.
    static const std::vector<FieldInfo> fields = {
#define WORK_FIELD(pos, name, kind) {pos, #name, FieldKind::kind, &addressOf<&WorkRecord::name>},
#include "work_fields.def"
#undef WORK_FIELD
    };
    return fields;
}

const FieldInfo *findField(const std::string &name)
{
    for (const FieldInfo &field : savedFields())
        if (name == field.name)
            return &field;
    return nullptr;
}

std::string fieldText(const WorkRecord &work, const FieldInfo &field)
{
    // The address functions take a mutable record; here the pointer is only read through.
    void *at = field.address(const_cast<WorkRecord &>(work));
    switch (field.kind) {
    case FieldKind::Text:
        return *static_cast<std::string *>(at);
    case FieldKind::Int16:
        return std::to_string(*static_cast<std::int16_t *>(at));
    case FieldKind::WorkType:
        return std::to_string(workTypeNumber(*static_cast<WorkType *>(at)));
    case FieldKind::Int32:
        return std::to_string(*static_cast<std::int32_t *>(at));
    case FieldKind::Bool:
        return *static_cast<bool *>(at) ? "True" : "False";
    case FieldKind::OptionalText:
    case FieldKind::Spare:
        // An unset text and an empty one both come out as "", so the difference does not survive a
        // save.
        return static_cast<OptionalText *>(at)->value_or(std::string());
    }
    return {};
}

// On false the field keeps its old value, as each number or truth value is parsed before it is
// stored. Text kinds take any piece.
bool setFieldText(WorkRecord &work, const FieldInfo &field, const std::string &piece)
{
    void *at = field.address(work);
    long long value = 0;
    switch (field.kind) {
    case FieldKind::Text:
        *static_cast<std::string *>(at) = piece;
        return true;
    case FieldKind::OptionalText:
    case FieldKind::Spare:
        *static_cast<OptionalText *>(at) = piece;
        return true;
    case FieldKind::Int16:
        if (!parseInteger(piece, INT16_MIN, INT16_MAX, value))
            return false;
        *static_cast<std::int16_t *>(at) = static_cast<std::int16_t>(value);
        return true;
    case FieldKind::WorkType:
        if (!parseInteger(piece, INT16_MIN, INT16_MAX, value))
            return false;
        *static_cast<WorkType *>(at) = workTypeOf(static_cast<std::int16_t>(value));
        return true;
    case FieldKind::Int32:
        if (!parseInteger(piece, INT32_MIN, INT32_MAX, value))
            return false;
        *static_cast<std::int32_t *>(at) = static_cast<std::int32_t>(value);
        return true;
    case FieldKind::Bool:
        if (auto truth = truthValue(piece)) {
            *static_cast<bool *>(at) = *truth;
            return true;
        }
        return false;
    }
    return false;
}

void WorkRecord::clearEntryPages()
{
    // The cast does not look at the kind, so every field at positions 300 to 327 must be a
    // std::string.
    for (const FieldInfo &field : savedFields())
        if (field.position >= 300 && field.position <= 327)
            *static_cast<std::string *>(field.address(*this)) = std::string();
}

void WorkRecord::clear()
{
    work_type = WorkType::NoForm;
    forgetListPlaces();
    for (const FieldInfo &field : savedFields()) {
        // clearEntryPages empties these further down.
        if (field.position >= 300 && field.position <= 327)
            continue;
        void *at = field.address(*this);
        switch (field.kind) {
        case FieldKind::Text:
            static_cast<std::string *>(at)->clear();
            break;
        case FieldKind::Int16:
            *static_cast<std::int16_t *>(at) = 0;
            break;
        case FieldKind::WorkType:
            *static_cast<WorkType *>(at) = WorkType::NoForm;
            break;
        case FieldKind::Int32:
            *static_cast<std::int32_t *>(at) = 0;
            break;
        case FieldKind::Bool:
            *static_cast<bool *>(at) = false;
            break;
        case FieldKind::OptionalText:
            *static_cast<OptionalText *>(at) = std::string();
            break;
        // Spare fields pass through this loop unchanged.
        case FieldKind::Spare:
            break;
        }
    }
    cert_spare.clear();
    clearEntryPages();

    q_worktype_answer = q_written_answer = q_literary_answer = 0;
    // A new application owes no Form SR to answers given for the last one.
    music_needs_sr = false;
    profile_caller_form.clear();

    // A reminder flag added to the record must be added here too, or it stays set for the next
    // work.
    for (bool *flag : {&remind_con_authors, &remind_gatt_author_count, &remind_gattcon_owners,
                       &remind_gattcon_limitation, &remind_gatt_authors, &remind_gatt_titles,
                       &remind_contributions, &remind_photos, &remind_mw_owners,
                       &remind_mwcon_deposit, &remind_mwcon_contribution, &remind_authors,
                       &remind_claimants, &remind_renewal_claimants, &remind_re_addendum,
                       &remind_group_renewal, &remind_serials, &remind_group_photos})
        *flag = false;

    clearListRecords();
}

void WorkRecord::clearListRecords()
{
// The macro ignores the kind and assigns each member its type's empty value, so a member added to
// list_fields.def is reset without a change here.
#define LIST_FIELD(kind, name) name = {};
#include "list_fields.def"
#undef LIST_FIELD
}

// Each value travels as text, so an unset optional text arrives as an empty one. Members that are
// not saved fields are not copied.
void WorkRecord::takeSavedFields(const WorkRecord &other)
{
    for (const FieldInfo &field : savedFields())
        setFieldText(*this, field, fieldText(other, field));
    forgetListPlaces();
}

void WorkRecord::forgetListPlaces()
{
    // The lists' texts were replaced whole: where the last current records lay says
    // nothing of the new texts, even of one as long as the old.
    for (ListPlace &place : list_places)
        place = {};
}

} // namespace tavro
