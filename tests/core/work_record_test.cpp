#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "core/work_file.h"
#include "core/work_record.h"

namespace tavro {
namespace {

// The fields the work file stores as a decimal number.
bool isNumber(FieldKind kind)
{
    return kind == FieldKind::Int16 || kind == FieldKind::Int32 || kind == FieldKind::WorkType;
}

// Every saved field set to something other than its reset value.
void fillEverything(WorkRecord &work)
{
    for (const FieldInfo &field : savedFields()) {
        if (isNumber(field.kind)) {
            setFieldText(work, field, std::to_string(field.position + 1));
            continue;
        }
        switch (field.kind) {
        case FieldKind::Bool: setFieldText(work, field, "True"); break;
        default: setFieldText(work, field, std::string("v") + field.name); break;
        }
    }
}

TEST(WorkRecord, SavedFieldsAreTheFileOrderWithTheirKinds)
{
    const auto &fields = savedFields();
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
    EXPECT_EQ(bools, 79);
    EXPECT_EQ(numbers, 51);
    EXPECT_EQ(spares, 6);
}

TEST(WorkRecord, ClearResetsAllButTheSixSparesAndTheRunOnlyAnswers)
{
    WorkRecord work;
    fillEverything(work);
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
    std::string bytes = cp1252::encode(makeBufferString(work)) + "\r\n";
    EXPECT_EQ(bytes.size(), 780u);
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
    work.title = "Chlo\u00eb\u2019s \u201cDawn\u201d \u20ac";
    work.derivative_work = "line one\r\nline two\r\n";
    // List marks 159 and 158 are the letters Ÿ and ž of the code page.
    work.author_list = "1\u0178Ann\u0178False\u0178\u017e2\u0178Bo\u0178\u017e";
    work.year_completed = -32768;
    work.gdn_number_issues = 2147483647;
    std::string text = makeBufferString(work);

    WorkRecord back;
    EXPECT_EQ(readBufferString(back, text + "\r\n"), 332);
    for (const FieldInfo &field : savedFields())
        EXPECT_EQ(fieldText(back, field), fieldText(work, field)) << field.name;
}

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
        std::size_t at = 0;
        for (int i = 0; i <= position; ++i)
            at = good.find(kFieldMark, at) + kFieldMark.size();
        return good.substr(0, at);
    };
    std::string yesAtBool = upTo(10) + "Yes" + kFieldMark + good.substr(upTo(11).size());
    std::string emptyInt = upTo(37) + kFieldMark + good.substr(upTo(38).size());
    std::string tooBig = upTo(37) + "40000" + kFieldMark;

    const DamagedCase cases[] = {
        {"empty file", "", 1},
        {"no separator", "just a title\r\n", 1},
        {"ends after position 99", upTo(99) + "\r\n", 101},
        {"Yes at a bool", yesAtBool, 11},
        {"empty int16", emptyInt, 38},
        {"int16 out of range", tooBig, 38},
        {"extra fields", good + "more" + kFieldMark + "and more" + kFieldMark, 332},
        {"garbage bytes", cp1252::decode(std::string("\xFF\x00\x9D\x9D\x81\x9D", 6)), 4},
    };
    for (const DamagedCase &c : cases) {
        WorkRecord work;
        work.clear();
        EXPECT_EQ(readBufferString(work, c.text), c.fieldsRead) << c.what;
        if (c.fieldsRead > 11 && c.fieldsRead < 332) {
            EXPECT_EQ(work.title, full.title) << c.what;
        }
        // What the file did not reach keeps its reset value.
        if (c.fieldsRead < 332) {
            EXPECT_EQ(fieldText(work, savedFields()[331]), "") << c.what;
        }
    }
    WorkRecord noSeparator;
    readBufferString(noSeparator, "just a title\r\n");
    EXPECT_EQ(noSeparator.title, "just a title");
}

TEST(WorkFile, ATextThatCannotBeStoredFailsTheBuild)
{
    WorkRecord work;
    std::string failed;
    work.prev_title = "a" + kFieldMark + "b";
    EXPECT_EQ(makeBufferString(work, &failed), "");
    EXPECT_EQ(failed, "prev_title");
    work.prev_title = "\u0142"; // not in the code page
    EXPECT_EQ(makeBufferString(work, &failed), "");
}

TEST(Cp1252, EveryByteSurvivesAReadAndAWrite)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    bool lossless = false;
    EXPECT_EQ(cp1252::encode(cp1252::decode(all), &lossless), all);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(cp1252::encode("Chlo\u00eb"), "Chlo\xEB");
    EXPECT_EQ(cp1252::decode("\x80\x9E\x9F"), "\u20ac\u017e\u0178");
    EXPECT_FALSE(cp1252::isStorable(0x9D));
    EXPECT_FALSE(cp1252::isStorable(0x81));
    EXPECT_FALSE(cp1252::isStorable(0x0142));
    EXPECT_TRUE(cp1252::isStorable(0x20AC));
}

} // namespace
} // namespace tavro
