/*
 * Checks how a work record becomes the text of a saved file and how that text is read back. The
 * table from savedFields drives most tests: helpers walk it to fill a record, compare two records
 * or spell out the expected text. makeBufferString writes the fields in table order, each followed
 * by the field mark, and readBufferString converts them in the same order until one does not fit.
 * It leaves the place and the reason in a ReadStop, which partlyReadMessage puts into words.
 * Packed lists are saved fields with records of their own inside, checked during the same read.
 */
#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "core/lists.h"
#include "core/work_file.h"
#include "core/work_record.h"

namespace tavro {
namespace {

// The fields the work file stores as a decimal number.
bool isNumber(FieldKind kind)
{
    // The work type counts as a number too, so the tests expect 0 for it after a reset.
    return kind == FieldKind::Int16 || kind == FieldKind::Int32 || kind == FieldKind::WorkType;
}

// Every saved field set to something other than its reset value.
void fillEverything(WorkRecord &work)
{
    for (const FieldInfo &field : savedFields()) {
        if (isNumber(field.kind)) {
            // Position plus one is never 0, the reset value, and at most 332, so it fits 16 bits:
            // position 37 gets 38.
            setFieldText(work, field, std::to_string(field.position + 1));
            continue;
        }
        switch (field.kind) {
        case FieldKind::Bool: setFieldText(work, field, "True"); break;
        // Using the field's own name shows up a value that lands in the wrong field. The lists'
        // texts get such a word too, but the loop below must replace it, since a text that is not
        // whole records stops the reading.
        default: setFieldText(work, field, std::string("v") + field.name); break;
        }
    }
    // Each list holds one whole record.
    for (const PackedList *list : everyList())
        work.*(list->text()) = list->build(WorkRecord{}, 1) + kListRecordMark;
}

// The saved field that holds a list's text.
const FieldInfo &fieldOf(const PackedList &list)
{
    // Both sides of the comparison point into this one record, so the addresses agree only when
    // the table entry and the list mean the same member.
    WorkRecord probe;
    for (const FieldInfo &field : savedFields())
        if (field.address(probe) == &(probe.*list.text()))
            return field;
    // The function returns a reference, so it has no empty result to give when nothing matches.
    throw std::logic_error("a list without a saved field");
}

TEST(WorkRecord, SavedFieldsAreTheFileOrderWithTheirKinds)
{
    const auto &fields = savedFields();
    // Positions count from 0, so the last of the 332 fields is at 331. A reading finds a field
    // only by its place, so adding, dropping or moving one changes what existing files mean.
    ASSERT_EQ(fields.size(), 332u);
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i].position, static_cast<int>(i));
    EXPECT_STREQ(fields[112].name, "work_type");
    EXPECT_STREQ(fields[277].name, "grcp_attached");
    EXPECT_STREQ(fields[331].name, "gva_date_range_all");
    EXPECT_EQ(fields[263].kind, FieldKind::Int32);
    EXPECT_EQ(fields[90].kind, FieldKind::OptionalText);
    int bools = 0, numbers = 0, spares = 0;
    for (const auto &f : fields) {
        bools += f.kind == FieldKind::Bool;
        numbers += isNumber(f.kind);
        spares += f.kind == FieldKind::Spare;
    }
    // The three counts make 136, which leaves 196 fields that hold text, the lists and the
    // optional text among them.
    EXPECT_EQ(bools, 79);
    EXPECT_EQ(numbers, 51);
    EXPECT_EQ(spares, 6);
}

TEST(WorkRecord, ClearResetsAllButTheSixSparesAndTheRunOnlyAnswers)
{
    WorkRecord work;
    fillEverything(work);
    // The first two of these values must outlive clear, and the last two must not.
    work.q_music_answer = 3;
    work.interview_return_page = "frmQuestion2";
    work.remind_authors = true;
    work.profile_caller_form = "Form1";
    work.clear();

    for (const FieldInfo &field : savedFields()) {
        std::string text = fieldText(work, field);
        if (field.kind == FieldKind::Spare)
            EXPECT_EQ(text, std::string("v") + field.name) << field.name;
        else if (field.kind == FieldKind::Bool)
            EXPECT_EQ(text, "False") << field.name;
        else if (isNumber(field.kind))
            EXPECT_EQ(text, "0") << field.name;
        else
            EXPECT_EQ(text, "") << field.name;
    }
    // Compared as an optional because clear has to leave an empty string in it, which differs from
    // holding nothing.
    EXPECT_EQ(work.corr_fax_area_code, std::optional<std::string>(""));
    EXPECT_FALSE(work.remind_authors);
    EXPECT_EQ(work.profile_caller_form, "");
    EXPECT_EQ(work.q_music_answer, 3);
    EXPECT_EQ(work.interview_return_page, "frmQuestion2");
}

TEST(WorkFile, AResetRecordIsSevenHundredEightyBytes)
{
    WorkRecord work;
    work.clear();
    // The text in memory is UTF-8, where a mark takes two bytes; encode makes it one byte, so the
    // size below is that of the file.
    std::string bytes = cp1252::encode(makeBufferString(work)) + "\r\n";
    // 79 truth values of 5 letters make 395, 51 zeros add 51, 332 marks add 332 and the line end
    // adds 2: 780.
    EXPECT_EQ(bytes.size(), 780u);
    // One mark for each field: the last field ends with a mark too, so marks close fields and do
    // not merely separate them.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\x9D'), 332);
    std::string expected;
    for (const FieldInfo &f : savedFields()) {
        expected += f.kind == FieldKind::Bool ? "False"
                    : isNumber(f.kind) ? "0" : "";
        expected += '\x9D';
    }
    EXPECT_EQ(bytes, expected + "\r\n");
}

TEST(WorkFile, EveryFieldRoundTrips)
{
    WorkRecord work;
    fillEverything(work);
    // These characters all belong to code page 1252; the build fails on a text that does not.
    work.title = "Chlo\u00eb\u2019s \u201cDawn\u201d \u20ac";
    // Line breaks inside a field must survive, so the reader may not take the first one for the
    // end of the file.
    work.derivative_work = "line one\r\nline two\r\n";
    // List marks 159 and 158 are the letters Ÿ and ž of the code page.
    WorkRecord author;
    author.author_name = "Ann";
    author.for_hire = true;
    work.author_list = authorList().build(author, 1) + "\u017e" + authorList().build(WorkRecord{}, 2) + "\u017e";
    // The lowest 16-bit and the highest 32-bit number check that the limits themselves are
    // accepted.
    work.year_completed = -32768;
    work.gdn_number_issues = 2147483647;
    std::string text = makeBufferString(work);

    WorkRecord back;
    // The line end after the last mark belongs to no field and does not change the count.
    EXPECT_EQ(readBufferString(back, text + "\r\n"), 332);
    for (const FieldInfo &field : savedFields())
        EXPECT_EQ(fieldText(back, field), fieldText(work, field)) << field.name;
}

// A damaged text and the number of whole fields the reader should take from it, which is also the
// position of the first field it leaves: a text that ends after position 99 gives 100.
struct DamagedCase {
    const char *what;
    std::string text;
    int fieldsRead;
};

TEST(WorkFile, TheReaderStopsQuietlyAtTheFirstBadPiece)
{
    WorkRecord full;
    fillEverything(full);
    std::string good = makeBufferString(full);
    auto upTo = [&](int position) { // the text up to and including position's mark
        // Each round moves just past the next mark, so upTo(10) covers the 11 fields at positions
        // 0 to 10. The position must be one that the text has.
        std::size_t at = 0;
        for (int i = 0; i <= position; ++i)
            at = good.find(kFieldMark, at) + kFieldMark.size();
        return good.substr(0, at);
    };
    // Swaps only the piece at position 11: the good text stops before it and goes on after its
    // mark. The marks still line up, so only the word Yes can stop the reader.
    std::string yesAtBool = upTo(10) + "Yes" + kFieldMark + good.substr(upTo(11).size());
    std::string emptyInt = upTo(37) + kFieldMark + good.substr(upTo(38).size());
    // 40000 is above 32767, the highest 16-bit number, so the 38 fields before it are kept and
    // this one is not.
    std::string tooBig = upTo(37) + "40000" + kFieldMark;

    // A file that ends inside a field (or before it) keeps no part of that field.
    const DamagedCase cases[] = {
        {"empty file", "", 0},
        {"no separator", "just a title\r\n", 0},
        {"ends after position 99", upTo(99) + "\r\n", 100},
        {"Yes at a bool", yesAtBool, 11},
        {"empty int16", emptyInt, 38},
        {"int16 out of range", tooBig, 38},
        {"extra fields", good + "more" + kFieldMark + "and more" + kFieldMark, 332},
        {"garbage bytes", cp1252::decode(std::string("\xFF\x00\x9D\x9D\x81\x9D", 6)), 3},
    };
    // The garbage case counts 3 because its bytes hold three marks and its pieces land in fields
    // that take any text. Its length of 6 is given since a zero byte would otherwise end the
    // string early.
    for (const DamagedCase &c : cases) {
        WorkRecord work;
        // Gives fields the reader does not reach a known value to compare with.
        work.clear();
        EXPECT_EQ(readBufferString(work, c.text), c.fieldsRead) << c.what;
        if (c.fieldsRead > 11 && c.fieldsRead < 332) {
            EXPECT_EQ(work.title, full.title) << c.what;
        }
        // What the file did not reach keeps its reset value.
        if (c.fieldsRead < 332) {
            // Position 331 is the last field, so any reading that stops early must have left it
            // alone.
            EXPECT_EQ(fieldText(work, savedFields()[331]), "") << c.what;
        }
    }
    WorkRecord noSeparator;
    readBufferString(noSeparator, "just a title\r\n");
    EXPECT_EQ(noSeparator.title, "");
}

// Every truth value and number of every list's records converts as a saved field's
// does, or the reading stops at the list and names the record and its field. A
// record's texts and its number (which its place gives) take any piece.
TEST(WorkFile, EveryRecordOfEveryListIsCheckedAsTheFileIsRead)
{
    WorkRecord values; // every text "t", every truth value True, every number 7
    // Picks the value by the member's type, so one macro serves the texts, truth values and
    // numbers alike.
    auto set = [](auto &value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>)
            value = "t";
        else if constexpr (std::is_same_v<T, bool>)
            value = true;
        else
            value = 7;
    };
// Including the table with this macro makes one call of set for each of its entries. The macro is
// removed afterwards because the table is included again below with another meaning.
#define LIST_FIELD(kind, name) set(values.name);
#include "core/list_fields.def"
#undef LIST_FIELD
    WorkRecord full;
    fillEverything(full);
    const std::string R = kListRecordMark;
    int checkedFields = 0;
    for (const PackedList *list : everyList()) {
        const FieldInfo &field = fieldOf(*list);
        SCOPED_TRACE(field.name);
        // A record ends with a field mark, so splitting leaves one empty piece at the end, which
        // is checked and dropped.
        std::vector<std::string> pieces = splitAt(list->build(values, 2), kListFieldMark);
        ASSERT_EQ(pieces.back(), "");
        pieces.pop_back();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // None of the three is a number or one of the words True and False, so each must be
            // refused wherever a piece is converted.
            for (const char *bad : {"", "March", "Yes"}) {
                SCOPED_TRACE("field " + std::to_string(i + 1) + " holds \"" + bad + "\"");
                std::string second;
                // Builds the record again with only piece i replaced.
                for (std::size_t k = 0; k < pieces.size(); ++k)
                    second += (k == i ? std::string(bad) : pieces[k]) + kListFieldMark;
                WorkRecord work = full;
                // The damage sits in record 2, after a whole record 1, so the record number
                // reported below cannot be right merely by being the first.
                work.*(list->text()) = list->build(values, 1) + R + second + R;
                const std::string text = makeBufferString(work) + "\r\n";

                WorkRecord read;
                read.clear();
                ReadStop stop;
                // Piece 0 is the record's number and a t is a text, neither of which is converted.
                // The rest are True or 7 and must stop the reading.
                const bool checked = i > 0 && pieces[i] != "t";
                if (!checked) {
                    EXPECT_EQ(readBufferString(read, text, &stop), 332);
                    // A bad word in an unchecked piece comes back as written; the reader does not
                    // repair it.
                    EXPECT_EQ(read.*(list->text()), work.*(list->text()));
                    continue;
                }
                // Each checked field goes through three bad pieces, and counting only the Yes
                // round counts it once.
                checkedFields += std::string(bad) == "Yes";
                // The fields read are those before the list, so their number equals the list's
                // position.
                EXPECT_EQ(readBufferString(read, text, &stop), field.position);
                EXPECT_EQ(stop.why, ReadStop::Why::DoesNotFit);
                EXPECT_EQ(stop.position, field.position);
                EXPECT_EQ(stop.piece, bad);
                ASSERT_TRUE(stop.damage);
                // Records and fields are counted from 1 in the report, while i counts from 0.
                EXPECT_EQ(stop.damage->record, 2);
                EXPECT_EQ(stop.damage->field, static_cast<int>(i) + 1);
                EXPECT_EQ(stop.damage->fields, static_cast<int>(pieces.size()));
                EXPECT_EQ(stop.damage->kind, pieces[i] == "True" ? FieldKind::Bool : FieldKind::Int16);
                // The field named is the one this piece is written from.
                WorkRecord changed = values;
                auto change = [](auto &value) { value = std::decay_t<decltype(value)>{}; };
// Compares the reported name with each member's name and resets only the one that matches. The
// record built from the changed values must then differ at piece i, which ties the name to its
// place in the record.
#define LIST_FIELD(kind, member)                                                                   \
    if (stop.damage->name == #member)                                                              \
        change(changed.member);
#include "core/list_fields.def"
#undef LIST_FIELD
                EXPECT_NE(splitAt(list->build(changed, 2), kListFieldMark)[i], pieces[i]) << stop.damage->name;
                // The list and what follows keep their reset values.
                EXPECT_EQ(read.*(list->text()), "");
                EXPECT_EQ(read.gva_date_range_all, "");
                EXPECT_EQ(read.title, full.title);
            }
        }
    }
    // The truth values and numbers of the nine lists' records.
    EXPECT_EQ(checkedFields, 13 + 3 + 3 + 3 + 2 + 2 + 3 + 0 + 0);
}

// A list text made of anything but whole records stops the reading at the list, and
// the message names the list, the record and what is wrong with it.
TEST(WorkFile, AListOfRecordsThatAreNotWholeIsNamedInTheMessage)
{
    const std::string F = kListFieldMark, R = kListRecordMark;
    WorkRecord hired;
    hired.author_name = "Ann";
    hired.for_hire = true;
    const std::string one = authorList().build(hired, 1) + R;
    // This record is empty, so the first False between two marks is its for_hire. The truth value
    // case cuts there and skips one mark, the five letters of False and the second mark to put Yes
    // in their place.
    const std::string two = authorList().build(WorkRecord{}, 2);
    // The message counts fields from 1, so the list at position 223 is called field 224.
    const std::string named = "It could be read only up to the field author_list (field 224 of 332), ";
    const std::string after = ": that list and what follows were not read.";
    const struct {
        const char *what;
        std::string list;
        std::string why; // empty: the list is whole
    } cases[] = {
        {"no records", "", ""},
        {"two whole records", one + two + R, ""},
        {"a word for a truth value",
         one + two.substr(0, two.find(F + "False" + F)) + F + "Yes" + F +
             two.substr(two.find(F + "False" + F) + F.size() + 5 + F.size()) + R,
         named + "whose record 2 holds \"Yes\" at its field for_hire (6 of 22) where a truth value "
                 "(True or False) belongs" + after},
        {"a record cut to two fields", one + "2" + F + "Bo" + F + R + two + R,
         named + "whose record 2 holds only 2 of the 22 fields every record of that list has" + after},
        {"an empty record", R + one, named + "whose record 1 holds only 0 of the 22 fields every record of "
                                             "that list has" + after},
        {"one field too many", one + two + "extra" + F + R,
         named + "whose record 2 holds more than the 22 fields every record of that list has" + after},
        {"text after the last field mark", one + two + "extra" + R,
         named + "whose record 2 holds more than the 22 fields every record of that list has" + after},
        {"a last record cut inside a field", one + "2" + F + "Bo",
         named + "whose record 2 ends inside its field author_name (2 of 22), without the mark that ends "
                 "every record" + after},
        {"a last record cut right after a field's mark", one + "2" + F + "Bo" + F,
         named + "whose record 2 ends before its field author_employer (3 of 22), without the mark that "
                 "ends every record" + after},
        {"a last record cut inside its number", one + "2",
         named + "whose record 2 ends inside its number (field 1 of 22), without the mark that ends every "
                 "record" + after},
        {"a last record whole but for its mark", one + two,
         named + "whose record 2 holds the 22 fields every record of that list has, but does not end with "
                 "the mark that ends every record" + after},
        {"a last record with text after its fields and no mark", one + two + "extra",
         named + "whose record 2 holds more than the 22 fields every record of that list has, and does not "
                 "end with the mark that ends every record" + after},
    };
    WorkRecord full;
    fillEverything(full);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WorkRecord work = full;
        work.author_list = c.list;
        WorkRecord read;
        read.clear();
        ReadStop stop;
        int fields = readBufferString(read, makeBufferString(work) + "\r\n", &stop);
        if (c.why.empty()) {
            EXPECT_EQ(fields, 332);
            EXPECT_EQ(stop.why, ReadStop::Why::None);
            EXPECT_EQ(read.author_list, c.list);
            continue;
        }
        // The 223 fields before the list stay read, and the list itself is dropped whole, even its
        // good records.
        EXPECT_EQ(fields, 223);
        EXPECT_EQ(read.author_list, "");
        EXPECT_EQ(partlyReadMessage("w.tvc", stop),
                  "Error reading file: w.tvc.\r\n" + c.why +
                      "\r\nThe work opens without the file's name, so Save asks where to save it and this file "
                      "is replaced only if you choose it.");
    }
}

// A file that lost the mark before a list runs the list's text into the field before
// it. The message quotes that piece only up to the list's first mark: a mark is the
// program's own, and reads as a stray letter to a person.
TEST(WorkFile, APieceThatRunsIntoAListIsQuotedWithoutItsMarks)
{
    const std::string F = kListFieldMark, R = kListRecordMark;
    WorkRecord work;
    work.clear();
    work.num_mw_owners = 2;
    work.mw_owner_list = "1" + F + "Lantern Books" + F + R;
    // Once the mark between them is gone, the owner count 2 and the list's first character 1 run
    // together as 21, followed by the list's own mark. The message therefore quotes 21 and three
    // dots.
    std::string text = makeBufferString(work);
    std::size_t at = 0;
    for (int i = 0; i <= findField("num_mw_owners")->position; ++i)
        at = text.find(kFieldMark, at) + kFieldMark.size();
    // The search ended just past the mark, so the cut starts one mark's length back.
    text.erase(at - kFieldMark.size(), kFieldMark.size());
    WorkRecord read;
    read.clear();
    ReadStop stop;
    EXPECT_EQ(readBufferString(read, text + "\r\n", &stop), findField("num_mw_owners")->position);
    EXPECT_EQ(partlyReadMessage("w.tvc", stop),
              "Error reading file: w.tvc.\r\nIt could be read only up to the field num_mw_owners (field 229 of "
              "332), which holds \"21...\" where a whole number from -32768 to 32767 belongs: that field and "
              "what follows were not read.\r\nThe work opens without the file's name, so Save asks where to "
              "save it and this file is replaced only if you choose it.");
}

TEST(WorkFile, ATextThatCannotBeStoredFailsTheBuild)
{
    WorkRecord work;
    std::string failed;
    // A mark inside a text would split the field in two on reading and shift the fields after it,
    // so the build refuses it and names the field.
    work.prev_title = "a" + kFieldMark + "b";
    // An empty result can only mean failure, since even a reset record gives its 332 marks.
    EXPECT_EQ(makeBufferString(work, &failed), "");
    EXPECT_EQ(failed, "prev_title");
    work.prev_title = "\u0142"; // not in the code page
    EXPECT_EQ(makeBufferString(work, &failed), "");
}

TEST(Cp1252, EveryByteSurvivesAReadAndAWrite)
{
    // Includes bytes to which the code page gives no character, such as 0x81 and 0x9D; they must
    // come back unchanged as well.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    // Starts as false so that the true below has to come from encode.
    bool lossless = false;
    EXPECT_EQ(cp1252::encode(cp1252::decode(all), &lossless), all);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(cp1252::encode("Chlo\u00eb"), "Chlo\xEB");
    EXPECT_EQ(cp1252::decode("\x80\x9E\x9F"), "\u20ac\u017e\u0178");
    // isStorable takes a code point and is stricter than encode: 0x9D survives the round trip
    // above but is refused here, while the euro sign, 0x20AC, is accepted.
    EXPECT_FALSE(cp1252::isStorable(0x9D));
    EXPECT_FALSE(cp1252::isStorable(0x81));
    EXPECT_FALSE(cp1252::isStorable(0x0142));
    EXPECT_TRUE(cp1252::isStorable(0x20AC));
}

} // namespace
} // namespace tavro
