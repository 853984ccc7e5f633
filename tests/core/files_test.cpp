// The shared text file, saving, Save As and Open, against real and failing disks.

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "core/cp1252.h"
#include "core/program.h"
#include "core/work_file.h"
#include "support/faulty_file_system.h"
#include "support/scripted_desktop.h"
#include "support/temp_folder.h"

namespace tavro {

using enum WorkType;

namespace {

using test::FaultyFileSystem;
using test::readBytes;
using test::ScriptedDesktop;
using test::TempFolder;
using test::writeBytes;

// Runs a whole Program on a temporary folder, with a file system that can be told to fail and a
// desktop that answers dialogs from a script. A test queues dialog answers in desktop.files, calls
// the program, then checks three things: the bytes on disk, the work in memory and the messages
// shown. The members' order matters: program is built from the three above it, so they must be
// constructed before it and destroyed after it.
struct Fixture : ::testing::Test {
    TempFolder folder;
    FaultyFileSystem fs;
    ScriptedDesktop desktop;
    Program program{folder.path(), fs, desktop};

    // Tests write straight into savedwork, in several cases before the program has saved anything,
    // so the folder must exist from the start.
    Fixture() { ::mkdir((folder / "savedwork").c_str(), 0755); }
    std::string saved(const std::string &name) { return folder / ("savedwork/" + name); }
};

// Covers how line ends are made uniform: a lone CR ends a line just as CR LF does, while a lone LF
// stays inside its line as text. So "A\rB" comes back as two lines and "A\nB" as one. A last line
// without an end is given one, but an empty file has no line and stays empty. The byte EB shows
// that the text is decoded from Windows-1252 on the way in.
TEST_F(Fixture, ReadingGivesEveryLineEndedByCrLf)
{
    const std::pair<std::string, std::string> cases[] = {
        {"A", "A\r\n"}, {"A\r\n", "A\r\n"}, {"A\rB", "A\r\nB\r\n"}, {"A\nB", "A\nB\r\n"}, {"", ""},
        {"Chlo\xEB", "Chlo\u00eb\r\n"},
    };
    for (const auto &[bytes, expected] : cases) {
        writeBytes(folder / "f.txt", bytes);
        // The mode is set before openFile, since the same file object serves reading and writing.
        program.file.setMode("read");
        std::string text;
        ASSERT_TRUE(program.file.openFile(folder / "f.txt"));
        EXPECT_TRUE(program.file.readAll(text));
        program.file.closeFile();
        EXPECT_EQ(text, expected);
    }
    EXPECT_TRUE(desktop.messages.empty());
}

// A caller may go on to readAll and closeFile after a failed open. Both must stay silent, or the
// user would get two or three messages for one missing file.
TEST_F(Fixture, OpeningAMissingFileSaysSoOnceAndReadsNothing)
{
    program.file.setMode("read");
    EXPECT_FALSE(program.file.openFile(folder / "missing.tvc"));
    std::string text;
    EXPECT_FALSE(program.file.readAll(text));
    program.file.closeFile();
    ASSERT_EQ(desktop.messages.size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means "starts with". The
    // system's reason after the prefix is left unchecked here.
    EXPECT_EQ(desktop.messages[0].rfind("Error opening file: " + folder / "missing.tvc" + ". \r\n", 0), 0u);
}

TEST_F(Fixture, AReadThatFailsPartWaySaysSo)
{
    // On a POSIX system an unlinked file stays readable through a descriptor that is already open.
    // The failure expected below therefore relies on readAll going back to the path.
    writeBytes(folder / "f.txt", "A");
    program.file.setMode("read");
    ASSERT_TRUE(program.file.openFile(folder / "f.txt"));
    ::unlink((folder / "f.txt").c_str()); // gone between opening and reading
    std::string text;
    EXPECT_FALSE(program.file.readAll(text));
    program.file.closeFile();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].rfind("Error reading file: " + folder / "f.txt" +
                                            ".  Reported by readAll sub. \r\n", 0),
              0u);
}

// The comparison is exact and case-sensitive, and whatever is not "read" counts as "write", the
// empty string included.
TEST_F(Fixture, ModeReadIsExactlyRead)
{
    for (const char *mode : {"Read", "", "write"}) {
        program.file.setMode(mode);
        EXPECT_EQ(program.file.mode(), "write");
    }
    program.file.setMode("read");
    EXPECT_EQ(program.file.mode(), "read");
}

// Follows a work from unnamed to named. With no file name, saveWork asks the desktop for one,
// writes the file and takes the name; the window caption then starts with the file's name without
// its folder.
TEST_F(Fixture, SaveAsksForANameThenWritesTheWorkAndNamesIt)
{
    program.work.work_type = TX;
    program.work.title = "Harbour Lights";
    desktop.files = {saved("harbour")}; // typed without extension: used as it is
    EXPECT_TRUE(program.saveWork());
    EXPECT_EQ(program.file.fileName, saved("harbour"));
    EXPECT_EQ(program.workFileTitle(), "harbour");
    EXPECT_EQ(program.windowCaption("Form TX - Tavrolune Copyright"), "harbour - Form TX - Tavrolune Copyright");
    EXPECT_EQ(desktop.dialogFolders.back(), folder / "savedwork/");
    // The first save must not wait; only the later save without a dialog does.
    EXPECT_TRUE(desktop.waits.empty());
    std::string bytes = readBytes(saved("harbour"));
    // The title is the first field, and on disk a field ends with the single byte 9D. The file's
    // last three bytes are thus the last field's mark and one CR LF.
    EXPECT_EQ(bytes.rfind("Harbour Lights\x9D", 0), 0u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\x9D\r\n");

    // A second save waits a second and writes the same file without a dialog.
    program.work.title = "Harbour Lights II";
    EXPECT_TRUE(program.saveWork());
    EXPECT_EQ(desktop.waits, std::vector<int>{1000});
    EXPECT_EQ(readBytes(saved("harbour")).rfind("Harbour Lights II\x9D", 0), 0u);
}

TEST_F(Fixture, ACancelledSaveWritesNothingAndKeepsTheWorkUnnamed)
{
    // desktop.files is empty, which the scripted desktop plays as a cancelled dialog.
    EXPECT_FALSE(program.saveWork());
    EXPECT_EQ(program.file.fileName, "");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Fixture, SaveAsWritesOnlyTheNewFile)
{
    program.work.title = "first";
    desktop.files = {saved("a.tvc")};
    ASSERT_TRUE(program.saveWork());
    program.work.title = "second";

    // The one scripted answer was used up by the first save, so this dialog is cancelled. The
    // title is already "second", so a stray write to a.tvc would show in the next check.
    EXPECT_FALSE(program.saveWorkAs()); // cancelled: no file changes
    EXPECT_EQ(readBytes(saved("a.tvc")).rfind("first\x9D", 0), 0u);
    EXPECT_EQ(program.file.fileName, saved("a.tvc"));

    desktop.files = {saved("b.tvc")};
    EXPECT_TRUE(program.saveWorkAs());
    EXPECT_EQ(readBytes(saved("a.tvc")).rfind("first\x9D", 0), 0u);
    EXPECT_EQ(readBytes(saved("b.tvc")).rfind("second\x9D", 0), 0u);
    EXPECT_EQ(program.file.fileName, saved("b.tvc"));
    // Save As goes through the dialog, so the one-second wait of a repeated save must not occur.
    EXPECT_TRUE(desktop.waits.empty());
}

// Each way a save can fail leaves the last good file whole, keeps the work's name,
// and says which file and why.
TEST_F(Fixture, AFailedSaveNeverDestroysTheLastGoodFile)
{
    program.work.title = "good";
    desktop.files = {saved("w.tvc")};
    ASSERT_TRUE(program.saveWork());
    // These bytes are the reference for each round below. The title then changes to "newer", so
    // that a save which did reach the file could not pass for the old content.
    const std::string good = readBytes(saved("w.tvc"));
    program.work.title = "newer";

    // The four steps of a save in their order: make a new file beside the old one, write it, flush
    // it to disk, rename it over the old one. Until the rename succeeds the old file is untouched,
    // so a failure at any of the four must give the same outcome.
    for (auto step : {FaultyFileSystem::Step::Create, FaultyFileSystem::Step::Write,
                      FaultyFileSystem::Step::Sync, FaultyFileSystem::Step::Rename}) {
        fs.failAt = step;
        // Messages pile up from round to round, so they are cleared to let the count of one below
        // speak for this step alone.
        desktop.messages.clear();
        EXPECT_FALSE(program.saveWork());
        EXPECT_EQ(readBytes(saved("w.tvc")), good);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0], "Error writing file: " + saved("w.tvc") +
                                           ".  Reported by writeAll sub. \r\nDisk full");
        // Nothing is left half-written beside it.
        EXPECT_EQ(fs.real().listFiles(folder / "savedwork").value(),
                  std::vector<std::string>{"w.tvc"});
    }

    // Save As to a new name that fails keeps the old name.
    fs.failAt = FaultyFileSystem::Step::Write;
    // w.tvc is still the work's file here. The name may change to x.tvc only once the write has
    // succeeded; otherwise the next plain save would go to a file that does not exist.
    desktop.files = {saved("x.tvc")};
    EXPECT_FALSE(program.saveWorkAs());
    EXPECT_EQ(program.file.fileName, saved("w.tvc"));
    EXPECT_FALSE(fs.exists(saved("x.tvc")));
}

// Unlike a failed step, a kill gives the program no error to handle: Killed is thrown out of
// saveWork as if the process had ended there. Only the old file is checked, because no cleanup can
// be expected after a kill.
TEST_F(Fixture, AKillBetweenWriteAndRenameLeavesTheOldFileWhole)
{
    program.work.title = "good";
    desktop.files = {saved("w.tvc")};
    ASSERT_TRUE(program.saveWork());
    const std::string good = readBytes(saved("w.tvc"));
    program.work.title = "newer";
    fs.failAt = FaultyFileSystem::Step::Rename;
    fs.kill = true;
    EXPECT_THROW(program.saveWork(), test::Killed);
    EXPECT_EQ(readBytes(saved("w.tvc")), good);
}

TEST_F(Fixture, SavingIntoAReadOnlyFolderSaysWhy)
{
    // Root writes anywhere, so there the refusal comes from the file layer.
    if (::geteuid() == 0) {
        fs.failAt = FaultyFileSystem::Step::Create;
        fs.fault = {70, "Permission denied"};
    }
    ::chmod((folder / "savedwork").c_str(), 0555);
    // The work has no name yet, so saveWork asks for one. After the refusal it must still have
    // none, which the last check confirms.
    desktop.files = {saved("w.tvc")};
    EXPECT_FALSE(program.saveWork());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0], "Error writing file: " + saved("w.tvc") +
                                       ".  Reported by writeAll sub. \r\nPermission denied");
    EXPECT_EQ(program.file.fileName, "");
}

// A mark inside a title would split it into two fields on reading and shift each field after it by
// one. The text is therefore refused before any file is made, and the reason goes to the log as
// well as to the user.
TEST_F(Fixture, ASaveThatCannotBuildTheTextSaysSoAndLogsIt)
{
    program.work.title = std::string("bad") + kFieldMark;
    desktop.files = {saved("w.tvc")};
    EXPECT_FALSE(program.saveWork());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].rfind("Error writing file: " + saved("w.tvc"), 0), 0u);
    EXPECT_FALSE(fs.exists(saved("w.tvc")));
    std::string log = readBytes(folder / "tvcerrtrack.txt");
    EXPECT_EQ(log.rfind("\r\nClass / form / module name: TX mod, makeBufferString()\r\nError Description: ", 0), 0u);
    // The 0 at the end is the work type: this test sets none, so the work still names no form.
    EXPECT_NE(log.find("Time -- Work Type: 12/29/2026 9:05:07 AM -- 0\r\n"), std::string::npos);
}

// Checks that opening is all or nothing. Three unusable files must leave the open work and its
// file name alone, and a good one must replace both.
TEST_F(Fixture, OpenReplacesTheWorkOnlyWithAReadableWorkFile)
{
    program.work.work_type = SR;
    program.work.title = "mine";
    // A value that theirs.tvc does not hold. The last check of the test uses it to show that
    // nothing of the old work survives the opening.
    program.work.claimant1_spare = "kept from a file";
    desktop.files = {saved("mine.tvc")};
    ASSERT_TRUE(program.saveWork());

    WorkRecord other;
    other.clear();
    other.work_type = TX;
    other.title = "theirs";
    writeBytes(saved("theirs.tvc"), cp1252::encode(makeBufferString(other)) + "\r\n");
    writeBytes(saved("notes.tvc"), "shopping list\r\n");
    // Each field takes at least the one byte of its mark, and more than a hundred fields come
    // before the work type. Sixty bytes therefore end before the form is known.
    writeBytes(saved("short.tvc"), cp1252::encode(makeBufferString(other)).substr(0, 60));

    struct Case {
        std::string path;
        bool opens;
        std::string message;
    };
    const Case cases[] = {
        {saved("missing.tvc"), false, "Error opening file: " + saved("missing.tvc")},
        {saved("notes.tvc"), false,
         "Error reading file: " + saved("notes.tvc") + ".\r\nIt is not a Tavrolune Copyright work file."},
        {saved("short.tvc"), false, "Error reading file: " + saved("short.tvc")},
    };
    for (const Case &c : cases) {
        desktop.messages.clear();
        EXPECT_FALSE(program.openWorkFile(c.path)) << c.path;
        ASSERT_EQ(desktop.messages.size(), 1u);
        // Each expected message is a prefix, so the cases for the missing and the short file leave
        // the reason open.
        EXPECT_EQ(desktop.messages[0].rfind(c.message, 0), 0u) << desktop.messages[0];
        EXPECT_EQ(program.work.title, "mine");
        EXPECT_EQ(program.file.fileName, saved("mine.tvc"));
    }

    desktop.messages.clear();
    EXPECT_TRUE(program.openWorkFile(saved("theirs.tvc")));
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(program.work.title, "theirs");
    EXPECT_EQ(program.work.work_type, TX);
    EXPECT_EQ(program.file.fileName, saved("theirs.tvc"));
    // An optional that holds empty text, not an absent one: the field was read from the file and
    // found empty.
    EXPECT_EQ(program.work.claimant1_spare, std::optional<std::string>(""));
}

// A file that ends inside a field keeps no part of it: the form number 19 cut to "1"
// is no form at all, a year 1999 cut to "19" no year. Only the last field, which
// every other mark vouches for, is read without its mark. A file that ends in a line
// break after a mark holds the start of the next field: the file's own line end is
// told from the one every last line is read with.
TEST_F(Fixture, AFileCutInsideAFieldKeepsNoPartOfIt)
{
    WorkRecord other;
    other.clear();
    other.work_type = GRCP;
    other.title = "partial";
    other.grcp_year_completed = 1999;
    other.cert_addr_country = "Canada";
    other.gva_date_range_all = "1990 to 1999";
    const std::string text = makeBufferString(other);
    // Gives the offset of a field's first character by stepping over as many marks as there are
    // fields before it. Positions count from 0, so the first field gives offset 0, whereas the
    // messages count from 1.
    auto startOf = [&](const char *name) {
        std::size_t at = 0;
        for (int i = 0; i < findField(name)->position; ++i)
            at = text.find(kFieldMark, at) + kFieldMark.size();
        return at;
    };
    // The cuts are made in the program's text, before encoding, where a mark may be longer than
    // its one byte on disk. Hence kFieldMark.size() rather than 1.
    const std::string lastMarkGone = text.substr(0, text.size() - kFieldMark.size());
    const std::string endsWith = "The file ends early, inside the field ";
    const std::string notRead = ": that field and what follows were not read.";
    // The expected values follow from the fields' order. cert_addr_country is field 142 and
    // grcp_year_completed field 299, so a cut inside the year still leaves "Canada", while a cut
    // at the country loses both. The work type stands before either, so the form is known in each
    // case that opens.
    const struct {
        const char *what;
        std::string bytes;
        std::string said; // the reason, or "no work file"
        int year;            // grcp_year_completed as read
        const char *country; // cert_addr_country as read
    } cases[] = {
        {"the form number 19 cut to 1", text.substr(0, startOf("work_type") + 1) + "\r\n", "no work file", 0, ""},
        {"the form number 19 cut to 1, no line end", text.substr(0, startOf("work_type") + 1), "no work file", 0, ""},
        {"a year 1999 cut to 19", text.substr(0, startOf("grcp_year_completed") + 2) + "\r\n",
         endsWith + "grcp_year_completed (field 299 of 332)" + notRead, 0, "Canada"},
        {"a text cut short", text.substr(0, startOf("cert_addr_country") + 3) + "\r\n",
         endsWith + "cert_addr_country (field 142 of 332)" + notRead, 0, ""},
        {"just after a field's mark", text.substr(0, startOf("cert_addr_country")),
         "The file ends early, before the field cert_addr_country (field 142 of 332)" + notRead, 0, ""},
        {"just after the line break that begins a field's text", text.substr(0, startOf("cert_addr_country")) + "\r\n",
         endsWith + "cert_addr_country (field 142 of 332)" + notRead, 0, ""},
        {"just after the CR that begins a field's text", text.substr(0, startOf("cert_addr_country")) + "\r",
         endsWith + "cert_addr_country (field 142 of 332)" + notRead, 0, ""},
        {"only the last mark missing", lastMarkGone + "\r\n",
         "The file ends without the mark after its last field, gva_date_range_all (field 332 of 332): every "
         "field was read, that one as far as the file holds it.",
         1999, "Canada"},
        {"only the last mark and the line end missing", lastMarkGone,
         "The file ends without the mark after its last field, gva_date_range_all (field 332 of 332): every "
         "field was read, that one as far as the file holds it.",
         1999, "Canada"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = saved("cut.tvc");
        writeBytes(path, cp1252::encode(c.bytes));
        // Each case starts from an empty record, so a year or country read in the case before
        // cannot pass for one read from this file.
        program.clearWorkRecord();
        desktop.messages.clear();
        // A marker in the table rather than a message: these cases are refused outright, and the
        // record must stay as cleared.
        if (c.said == "no work file") {
            EXPECT_FALSE(program.openWorkFile(path));
            EXPECT_EQ(desktop.messages, std::vector<std::string>{"Error reading file: " + path +
                                                                 ".\r\nIt is not a Tavrolune Copyright work file."});
            EXPECT_EQ(program.work.work_type, NoForm);
            continue;
        }
        EXPECT_TRUE(program.openWorkFile(path));
        // It says so, and the work does not take the file's name, so no save replaces it unasked.
        ASSERT_EQ(desktop.messages.size(), 1u);
        // Compares the message up to the sentence that begins "The work opens". If that sentence
        // is absent, find gives npos and substr keeps the whole message, so the comparison still
        // works.
        EXPECT_EQ(desktop.messages[0].substr(0, desktop.messages[0].find("\r\nThe work opens")),
                  "Error reading file: " + path + ".\r\n" + c.said);
        EXPECT_EQ(program.file.fileName, "");
        EXPECT_EQ(program.work.title, "partial");
        EXPECT_EQ(program.work.work_type, GRCP);
        EXPECT_EQ(program.work.grcp_year_completed, c.year);
        // Taken from the expected message: true only for the two cases where just the last mark is
        // lost. Only then is the last field, number 332, read; any earlier cut leaves it empty.
        const bool whole = c.said.find("every field was read") != std::string::npos;
        EXPECT_EQ(program.work.cert_addr_country, c.country);
        EXPECT_EQ(program.work.gva_date_range_all, whole ? "1990 to 1999" : "");
    }
}

// The work type is stored as its number. The reader takes any 16-bit number as it
// stands, and the same number is written back; only the nineteen forms' numbers open.
// A piece that is no such number ends the reading there, and the work names no form.
TEST_F(Fixture, TheWorkTypeIsStoredAsItsNumberAndOnlyTheNineteenFormsOpen)
{
    // Finds the work type's piece in a good text, then puts other pieces in its place, leaving
    // each other field as it was. That way a difference in the result can come only from the work
    // type.
    const FieldInfo &workTypeField = *findField("work_type");
    WorkRecord base;
    base.clear();
    base.title = "typed";
    const std::string good = makeBufferString(base);
    std::size_t start = 0;
    for (int i = 0; i < workTypeField.position; ++i)
        start = good.find(kFieldMark, start) + kFieldMark.size();
    const std::size_t end = good.find(kFieldMark, start);
    // Confirms that start and end enclose the right piece: a cleared record has work type 0.
    ASSERT_EQ(good.substr(start, end - start), "0");

    struct Case {
        std::string piece;
        // 332 means the whole record was read. 112 means that reading stopped at the work type:
        // 40000, for example, exceeds the 16-bit maximum of 32767, so the type stays 0 and no
        // later field is taken.
        int fieldsRead;
        std::string readAs; // the work type's text once read
        // Reading a number and opening the work are separate decisions: 20 is read and written
        // back as it stands, yet only 1 to 19 open.
        bool opens;
    };
    const Case cases[] = {
        {"1", 332, "1", true},
        {"19", 332, "19", true},
        {"12", 332, "12", true},
        {"0", 332, "0", false},
        {"20", 332, "20", false},
        {"25", 332, "25", false},
        {"-3", 332, "-3", false},
        {"32767", 332, "32767", false},
        {"-32768", 332, "-32768", false},
        {"40000", 112, "0", false},
        {"", 112, "0", false},
        {"+5", 112, "0", false},
        {" 5", 112, "0", false},
        {"5.0", 112, "0", false},
        {"TX", 112, "0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("work type \"" + c.piece + "\"");
        const std::string text = good.substr(0, start) + c.piece + good.substr(end);
        WorkRecord read;
        read.clear();
        EXPECT_EQ(readBufferString(read, text), c.fieldsRead);
        EXPECT_EQ(fieldText(read, workTypeField), c.readAs);
        // Only a record read to its end can give the same text again; after a stop at 112 the
        // later fields are missing.
        if (c.fieldsRead == 332) {
            EXPECT_EQ(makeBufferString(read), text) << "written back unchanged";
        }

        // The distance from the array's start is the case's index, which gives each case a file of
        // its own. This needs c to be a reference into cases; with a copy the subtraction would
        // have no meaning.
        const std::string path = saved("type " + std::to_string(&c - cases) + ".tvc");
        writeBytes(path, cp1252::encode(text) + "\r\n");
        program.clearWorkRecord();
        desktop.messages.clear();
        EXPECT_EQ(program.openWorkFile(path), c.opens);
        if (c.opens) {
            EXPECT_TRUE(desktop.messages.empty());
            EXPECT_EQ(fieldText(program.work, workTypeField), c.readAs);
            EXPECT_EQ(program.work.title, "typed");
        } else {
            EXPECT_EQ(desktop.messages,
                      std::vector<std::string>{"Error reading file: " + path +
                                               ".\r\nIt is not a Tavrolune Copyright work file."});
            // The title stands before the work type in the file and reads well, but it must not
            // reach the open work when the file is refused.
            EXPECT_EQ(fieldText(program.work, workTypeField), "0");
            EXPECT_EQ(program.work.title, "");
        }
    }
}

TEST_F(Fixture, GarbageAndHugeFilesNeverCrashTheReader)
{
    std::string garbage;
    // A fixed seed gives the same bytes on each run, so a failure can be repeated. Unsigned
    // arithmetic wraps by definition, and the shift skips the generator's low bits, which repeat
    // after short periods.
    unsigned seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245 + 12345;
        garbage += static_cast<char>(seed >> 16);
    }
    writeBytes(saved("garbage.tvc"), garbage);
    EXPECT_FALSE(program.openWorkFile(saved("garbage.tvc")));

    // Forty mebibytes without a single field mark: one endless first field.
    std::string huge(40 * 1024 * 1024, 'x');
    writeBytes(saved("huge.tvc"), huge);
    EXPECT_FALSE(program.openWorkFile(saved("huge.tvc")));
}

TEST_F(Fixture, ADeviceOrAPipeIsRefusedAsNoPlainFileInsteadOfReadForever)
{
    // No process writes to this pipe, so an ordinary blocking open for reading would wait for a
    // writer. /dev/zero is the opposite case: it opens at once and never comes to an end.
    ASSERT_EQ(::mkfifo(saved("pipe.tvc").c_str(), 0600), 0);
    // A reader that waits or reads without end would hang the whole test program.
    std::atomic<bool> done = false;
    // Checks every 100 ms, up to 100 times, so reading has about ten seconds. The flag is atomic
    // because the two threads share it.
    std::thread watchdog([&done] {
        for (int i = 0; i < 100 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!done) {
            // The main thread may be stuck in a system call and could not report a failure itself.
            // _Exit ends the process at once, without destructors or exit handlers that might wait
            // for it.
            std::fprintf(stderr, "reading a device or a pipe did not end\n");
            std::_Exit(1);
        }
    });
    for (const std::string &path : {std::string("/dev/zero"), saved("pipe.tvc")}) {
        desktop.messages.clear();
        EXPECT_FALSE(program.openWorkFile(path)) << path;
        ASSERT_EQ(desktop.messages.size(), 1u) << path;
        EXPECT_EQ(desktop.messages[0],
                  "Error opening file: " + path + ". \r\n" + notAPlainFileError().description);
    }
    // The flag must be set before the join, or the join would last until the watchdog ends the
    // process. The thread refers to done, so it has to finish before done goes out of scope.
    done = true;
    watchdog.join();
}

} // namespace
} // namespace tavro
