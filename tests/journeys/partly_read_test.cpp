// Work files that cannot be read whole: a truth value written as a number, a file
// cut short or holding a piece that fits no field, and paths that are no plain file.
// A file read in part says so, keeps what was read, and is never saved over unasked.

#include <sys/stat.h>

#include "app/startup.h"
#include "core/cp1252.h"
#include "core/packed_list.h"
#include "core/work_file.h"
#include "answers.h"
#include "core/lists.h"
#include "support/journey.h"

namespace tavro {
namespace {

const std::string kSampleTx = std::string(TAVROLUNE_WORK_SAMPLES) + "/TX.tvc";

// The byte range of one field's piece in a work file.
std::pair<std::size_t, std::size_t> pieceOf(const std::string &bytes, const std::string &field)
{
    std::size_t start = 0;
    for (int i = 0; i < findField(field)->position; ++i)
        start = bytes.find('\x9D', start) + 1;
    return {start, bytes.find('\x9D', start)};
}

std::string withPiece(const std::string &bytes, const std::string &field, const std::string &piece)
{
    auto [start, end] = pieceOf(bytes, field);
    return bytes.substr(0, start) + piece + bytes.substr(end);
}

struct PartlyRead : test::Journey {
    const std::string sample = test::readBytes(kSampleTx);
    std::string saved(const std::string &name) { return folder / ("savedwork/" + name); }
    std::string put(const std::string &name, const std::string &bytes)
    {
        test::writeBytes(saved(name), bytes);
        return saved(name);
    }
    void startWith(const std::string &commandLine)
    {
        start(wizard, commandLine);
        settle();
    }
};

// A truth value in the middle of a real work file (the sample's g_desc_sound is
// True, and its author list follows): what loads, and what Save As writes back.
TEST_F(PartlyRead, ATruthValueReadsAsTrueFalseOrANumber)
{
    ASSERT_EQ(sample.substr(pieceOf(sample, "g_desc_sound").first, 5), "True\x9D");
    const struct {
        const char *piece;
        std::optional<bool> loads; // nothing: the reading stops there
    } cases[] = {
        {"True", true},        {"False", false},   {"1", true},          {"-1", true},
        {"0", false},          {"2", true},        {"-0", false},        {"0.5", true},
        {"Yes", std::nullopt}, {"", std::nullopt}, {"1.", std::nullopt}, {"+", std::nullopt},
        {"1 ", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("piece \"") + c.piece + "\"");
        program.clearWorkRecord();
        desktop.messages.clear();
        std::string file = put("truth.tvc", withPiece(sample, "g_desc_sound", c.piece));
        ASSERT_TRUE(program.openWorkFile(file));
        EXPECT_EQ(work.title, "Answer 1");
        std::string out = saved("written.tvc");
        desktop.files = {out};
        ASSERT_TRUE(program.saveWorkAs());
        std::string written = test::readBytes(out);
        if (c.loads) {
            EXPECT_EQ(work.g_desc_sound, *c.loads);
            EXPECT_TRUE(desktop.messages.empty());
            EXPECT_EQ(written, withPiece(sample, "g_desc_sound", *c.loads ? "True" : "False"));
        } else {
            // What came before stays; the field and the author list after it were not read.
            EXPECT_FALSE(work.g_desc_sound);
            EXPECT_EQ(work.author_list, "");
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_NE(desktop.messages[0].find("g_desc_sound (field 187 of 332), which holds \"" +
                                               std::string(c.piece) + "\" where a truth value"),
                      std::string::npos)
                << desktop.messages[0];
            auto [start, end] = pieceOf(sample, "g_desc_sound");
            EXPECT_EQ(written.substr(0, start), sample.substr(0, start));
        }

        // The same piece as a truth value of a list record (the first author's "made
        // for hire"): it reads the same way, and one that is none stops the reading
        // at the list, naming the record and its field.
        const std::string before = "dead_date_year 1\x9FTrue\x9F";
        std::string inList = sample;
        inList.replace(inList.find(before), before.size(),
                       "dead_date_year 1\x9F" + std::string(c.piece) + "\x9F");
        program.clearWorkRecord();
        desktop.messages.clear();
        file = put("list.tvc", inList);
        ASSERT_TRUE(program.openWorkFile(file));
        EXPECT_EQ(work.title, "Answer 1");
        if (c.loads) {
            EXPECT_TRUE(desktop.messages.empty());
            EXPECT_EQ(program.file.fileName, file);
            authorList().load(work, 1);
            EXPECT_EQ(work.author_name, "author_name 1");
            EXPECT_EQ(work.for_hire, *c.loads);
        } else {
            EXPECT_EQ(work.author_list, "");
            EXPECT_EQ(program.file.fileName, "");
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_NE(desktop.messages[0].find("author_list (field 224 of 332), whose record 1 holds \"" +
                                               std::string(c.piece) + "\" at its field for_hire (6 of 22) where a "
                                                                      "truth value"),
                      std::string::npos)
                << desktop.messages[0];
        }
    }
}

// The seen case: the author list after the damaged field is gone from the work, so
// the work must not take the file's name, and Save asks where to save.
TEST_F(PartlyRead, TheSeenFileSaysWhereItStoppedAndIsNotSavedOver)
{
    std::string bytes = withPiece(sample, "g_desc_sound", "Yes");
    std::string file = put("TX.tvc", bytes);
    startWith(file);
    EXPECT_EQ(desktop.messages,
              std::vector<std::string>{"Error reading file: " + file +
                                       ".\r\n"
                                       "It could be read only up to the field g_desc_sound (field "
                                       "187 of 332), which holds \"Yes\" "
                                       "where a truth value (True or False) belongs: that field "
                                       "and what follows were not read.\r\n"
                                       "The work opens without the file's name, so Save asks where "
                                       "to save it and this file is "
                                       "replaced only if you choose it."});
    EXPECT_EQ(page(), Page::frmGrCpQ);
    EXPECT_EQ(program.file.fileName, "");
    EXPECT_EQ(shown()->windowTitle().toStdString().find("TX.tvc"), std::string::npos);

    // Save asks for a name; cancelled, nothing is written.
    desktop.files = {std::nullopt};
    menu("mnuSave");
    EXPECT_EQ(desktop.dialogFolders.size(), 1u);
    EXPECT_TRUE(desktop.waits.size() == 1); // only the splash's
    EXPECT_EQ(test::readBytes(file), bytes);
    // Chosen by the user in the dialog, the file is replaced.
    desktop.files = {file};
    menu("mnuSave");
    EXPECT_EQ(program.file.fileName, file);
    EXPECT_NE(test::readBytes(file), bytes);
}

// Every way of opening a work, each with a file cut short and a file with one piece
// that does not convert: the message, the fields kept, and Save asking for a name.
TEST_F(PartlyRead, EveryOpeningFlowKeepsWhatWasReadAndAsksForANameOnSave)
{
    auto [cutAt, cutEnd] = pieceOf(sample, "author_list");
    const struct {
        const char *what;
        std::string bytes;
        std::string said;
    } files[] = {
        {"cut short", sample.substr(0, cutAt + 20),
         "The file ends early, inside the field author_list (field 224 of 332): that field and what "
         "follows were not read."},
        {"a piece that does not convert", withPiece(sample, "g_desc_sound_year", "1999a"),
         "It could be read only up to the field g_desc_sound_year (field 188 of 332), which holds "
         "\"1999a\" where a whole number from -32768 to 32767 belongs: that field and what follows "
         "were not read."},
    };
    enum class Flow { CommandLine, FileOpen, OpeningScreen };
    for (Flow flow : {Flow::CommandLine, Flow::FileOpen, Flow::OpeningScreen}) {
        for (const auto &f : files) {
            SCOPED_TRACE(std::string(f.what) + ", flow " + std::to_string(int(flow)));
            leaveAll();
            program.clearWorkRecord();
            desktop.messages.clear();
            desktop.dialogFolders.clear();
            std::string file = put("damaged.tvc", f.bytes);
            switch (flow) {
            case Flow::CommandLine: startWith(file); break;
            case Flow::FileOpen:
                work.work_type = WorkType::TX;
                open(Page::Form1);
                desktop.answers = {Answer::No};
                desktop.files = {file};
                menu("mnuOpen");
                break;
            case Flow::OpeningScreen:
                open(Page::frmTavroluneOpen);
                desktop.files = {file};
                click("Command2");
                break;
            }
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_EQ(desktop.messages[0].substr(0, desktop.messages[0].find("\r\nThe work opens")),
                      "Error reading file: " + file + ".\r\n" + f.said);
            EXPECT_EQ(page(), Page::frmGrCpQ);
            EXPECT_EQ(work.title, "Answer 1");
            EXPECT_EQ(work.work_type, WorkType::TX);
            EXPECT_TRUE(work.g_desc_sound);
            EXPECT_EQ(work.gatt_author_list, ""); // after both stops
            EXPECT_EQ(program.file.fileName, "");

            desktop.files = {std::nullopt};
            menu("mnuSave");
            EXPECT_EQ(desktop.dialogFolders.size(), flow == Flow::CommandLine ? 1u : 2u);
            EXPECT_EQ(test::readBytes(file), f.bytes);
        }
    }
}

// A word where a list record holds a number (a photograph's month "March"), opened
// with File > Open: the message names the list, the record and the field; the list
// and what follows are not read, and Save asks where to save.
TEST_F(PartlyRead, AWordInAListRecordIsNamedAndTheFileIsNotSavedOver)
{
    monkey::fillAnswers(work, WorkType::GRPPHCON);
    desktop.files = {saved("photos.tvc")};
    ASSERT_TRUE(program.saveWorkAs());
    const std::string whole = test::readBytes(saved("photos.tvc"));
    const std::string month = "2\x9FHarbour 2\x9F" "3\x9F";
    ASSERT_NE(whole.find(month), std::string::npos);
    std::string bytes = whole;
    bytes.replace(bytes.find(month), month.size(), "2\x9FHarbour 2\x9FMarch\x9F");
    std::string file = put("photos (March).tvc", bytes);

    program.clearWorkRecord();
    work.work_type = WorkType::TX;
    open(Page::Form1);
    desktop.messages.clear();
    desktop.dialogFolders.clear();
    desktop.answers = {Answer::No};
    desktop.files = {file};
    menu("mnuOpen");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0],
              "Error reading file: " + file +
                  ".\r\nIt could be read only up to the field photo_list (field 225 of 332), whose record 2 "
                  "holds \"March\" at its field photo_month (3 of 7) where a whole number from -32768 to 32767 "
                  "belongs: that list and what follows were not read.\r\nThe work opens without the file's "
                  "name, so Save asks where to save it and this file is replaced only if you choose it.");
    EXPECT_EQ(page(), *firstPage(WorkType::GRPPHCON));
    EXPECT_EQ(work.number_of_photographs, 3); // before the list
    EXPECT_EQ(work.photo_list, "");
    EXPECT_EQ(work.grpph_author_name, ""); // after it
    EXPECT_EQ(program.file.fileName, "");
    screenshot("list record not whole");

    desktop.files = {std::nullopt};
    menu("mnuSave");
    EXPECT_EQ(desktop.dialogFolders.size(), 2u); // Open's and Save's
    EXPECT_EQ(test::readBytes(file), bytes);
}

// A folder, a pipe and a device are no work file or profile: the message says what
// the path is, and a pipe with no writer is never waited on.
TEST_F(PartlyRead, AFolderAPipeOrADeviceIsNamedForWhatItIs)
{
    std::filesystem::create_directory(folder / "folder.tvc");
    std::filesystem::create_directory(folder / "folder.tvp");
    ASSERT_EQ(::mkfifo((folder / "pipe.tvc").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "pipe.tvp").c_str(), 0600), 0);
    const std::string isFolder = "It is a folder, not a file.";
    const std::string notPlain =
        "It is not a plain file but a device, a pipe or a socket, which the program does not read.";
    const struct {
        std::string path;
        std::string why;
    } cases[] = {
        {folder / "folder.tvc", isFolder}, {folder / "folder.tvc/", isFolder},
        {folder / "pipe.tvc", notPlain},   {"/dev/null", notPlain},
        {"/dev/zero", notPlain},           {folder / "folder.tvp", isFolder},
        {folder / "pipe.tvp", notPlain},
    };
    for (const auto &c : cases) {
        const std::string said = "Error opening file: " + c.path + ". \r\n" + c.why;
        bool profile = c.path.find(".tvp") != std::string::npos;
        leaveAll();
        desktop.messages.clear();
        startWith(c.path);
        EXPECT_EQ(desktop.messages, std::vector<std::string>{said}) << "command line";
        EXPECT_EQ(page(), Page::frmTavroluneOpen) << c.path;

        desktop.messages.clear();
        desktop.files = {c.path};
        click(profile ? "Command4" : "Command2");
        EXPECT_EQ(desktop.messages, std::vector<std::string>{said}) << "opening screen";
        EXPECT_EQ(page(), Page::frmTavroluneOpen) << c.path;

        if (!profile) {
            leaveAll();
            work.work_type = WorkType::TX;
            work.title = "Mine";
            open(Page::Form1);
            desktop.messages.clear();
            desktop.answers = {Answer::No};
            desktop.files = {c.path};
            menu("mnuOpen");
            EXPECT_EQ(desktop.messages, std::vector<std::string>{said}) << "File > Open";
            EXPECT_EQ(page(), Page::Form1) << c.path;
            EXPECT_EQ(text("title"), "Mine");
        }
    }
}

} // namespace
} // namespace tavro
