// Every file operation of every flow that reads or writes a file fails in turn:
// the first, then the second, and so on, with each kind of failure a disk gives
// (full, no rights, a name already taken, a name not found). After each the
// program still shows a window, the work in memory is as it was, a message names
// the file, and every file that was on disk before is either as it was or, when
// the flow went through, as a run without faults leaves it: never damaged.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "core/cp1252.h"
#include "core/work_file.h"
#include "app/startup.h"
#include "output/issue.h"
#include "platform/form_filling.h"
#include "support/journey.h"
#include "toolkit/controls.h"

namespace tavro {
namespace {

// One fresh program per run, so that no run sees what an earlier one left.
struct FlowRun : test::Journey {
    void TestBody() override {}

    std::string file(const std::string &relative) { return folder / relative; }
    void clickIn(Page page, const char *button)
    {
        Window *window = wizard.find(page);
        ASSERT_TRUE(window) << pageName(page) << " is not open";
        QTest::mouseClick(window->findChild<QAbstractButton *>(button), Qt::LeftButton);
        settle();
    }
    void setText(Page page, const char *box, const char *text)
    {
        Window *window = wizard.find(page);
        ASSERT_TRUE(window) << pageName(page) << " is not open";
        window->findChild<TextBox *>(box)->setText(text);
    }

    // Every file under the program folder but the linked resources, by its path in the folder.
    std::map<std::string, std::string> files() const
    {
        std::map<std::string, std::string> found;
        for (auto &entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            std::string path = entry.path().string();
            if (path.rfind(folder / "resources", 0) == 0 || !entry.is_regular_file())
                continue;
            // A file naming another (an FDF naming its blank's copy) names it inside this run's folder.
            std::string bytes = test::readBytes(path);
            for (auto at = bytes.find(folder.path()); at != std::string::npos; at = bytes.find(folder.path()))
                bytes.replace(at, folder.path().size(), "<folder>");
            // The copy it names is whichever temp name was free ("~rs1.tmp", "~rs2.tmp").
            for (auto at = bytes.find("temp/~rs"); at != std::string::npos; at = bytes.find("temp/~rs", at + 1)) {
                auto end = bytes.find(".tmp", at);
                if (end != std::string::npos)
                    bytes.replace(at, end - at, "temp/~rs<n>");
            }
            found[std::filesystem::relative(entry.path(), folder.path()).string()] = bytes;
        }
        return found;
    }
    std::vector<std::string> fields() const
    {
        std::vector<std::string> values;
        for (const FieldInfo &field : savedFields())
            values.push_back(fieldText(work, field));
        return values;
    }
};

struct Flow {
    const char *name;
    std::function<void(FlowRun &)> setUp;     // files on disk and windows open, before counting
    std::function<void(FlowRun &)> act;       // the flow itself, counted
    std::function<bool(FlowRun &)> went;      // true when the flow did its work
    std::vector<std::string> names;       // a message must name one of these (none: any message)
    bool storesPage = false;              // the flow first stores what the page shows into the work
    std::vector<int> quietFaults = {};    // failures the flow passes over without a word
    size_t messages = 0;                  // what a run without faults says
};

// The filling of a sheet as the screen's desktop does it, but without a viewer.
void fillForReal(FlowRun &r)
{
    r.desktop.fillAction = [](FileSystem &files, const std::string &fdf) -> Result<void, std::string> {
        if (auto filled = platform::fillForm(files, fdf); !filled)
            return Failure{filled.error()};
        return {};
    };
}

bool holdsAFilledForm(FlowRun &r)
{
    for (const auto &[path, bytes] : r.files())
        if (path.rfind("temp/formtx-", 0) == 0 && bytes.rfind("%PDF-", 0) == 0)
            return true;
    return false;
}

std::string workFile(const char *title)
{
    WorkRecord record;
    record.clear();
    record.work_type = WorkType::TX;
    record.title = title;
    return cp1252::encode(makeBufferString(record)) + "\r\n";
}

const char kProfile[] = "Home\x9D" "Ann\x9D" "Lee\r\n";

void onTitlePage(FlowRun &r)
{
    r.work.work_type = WorkType::TX;
    r.open(Page::Form1);
    r.type("title", "Harbour Lights");
}

void withFiles(FlowRun &r)
{
    test::writeBytes(r.file("savedwork/old.tvc"), workFile("Old"));
    test::writeBytes(r.file("savedwork/other.tvc"), workFile("Other"));
    std::filesystem::create_directory(r.folder / "profiles");
    test::writeBytes(r.file("profiles/Home.tvp"), kProfile);
}

// A new profile typed in the editor, named "Fresh" in the Save Profile dialog, not yet saved.
void toSaveProfileDialog(FlowRun &r)
{
    r.open(Page::frmTavroluneOpen);
    r.click("Command3");
    r.setText(Page::frmNewProfile, "prof_fname", "Cy");
    r.clickIn(Page::frmNewProfile, "cmdSave");
    r.setText(Page::frmSaveProfile, "profile_name", "Fresh");
}

bool fileHolds(FlowRun &r, const char *relative, const char *text)
{
    return std::filesystem::exists(r.file(relative)) &&
           test::readBytes(r.file(relative)).find(text) != std::string::npos;
}

std::vector<Flow> flows()
{
    return {
        {"save from a page",
         [](FlowRun &r) {
             withFiles(r);
             onTitlePage(r);
             r.desktop.files = {r.file("savedwork/old.tvc")};
         },
         [](FlowRun &r) { r.click("cmdSave"); },
         [](FlowRun &r) { return fileHolds(r, "savedwork/old.tvc", "Harbour Lights"); },
         {"old.tvc"}, true},
        {"Save As",
         [](FlowRun &r) {
             withFiles(r);
             onTitlePage(r);
             r.desktop.files = {r.file("savedwork/other.tvc")};
         },
         [](FlowRun &r) { r.menu("mnuSaveAs"); },
         [](FlowRun &r) { return fileHolds(r, "savedwork/other.tvc", "Harbour Lights"); },
         {"other.tvc"}, true},
        {"File > Open",
         [](FlowRun &r) {
             withFiles(r);
             onTitlePage(r);
             r.desktop.answers = {Answer::No};
             r.desktop.files = {r.file("savedwork/old.tvc")};
         },
         [](FlowRun &r) { r.menu("mnuOpen"); },
         [](FlowRun &r) { return r.work.title == "Old"; },
         {"old.tvc"}},
        {"profile editor save",
         [](FlowRun &r) {
             withFiles(r);
             r.open(Page::frmTavroluneOpen);
             r.menu("mnuProfiles(0)");
             r.setText(Page::frmNewProfile, "prof_city", "Austin");
         },
         [](FlowRun &r) { r.clickIn(Page::frmNewProfile, "cmdSave"); },
         [](FlowRun &r) { return fileHolds(r, "profiles/Home.tvp", "Austin"); },
         {"Home.tvp"}},
        {"Save Profile dialog",
         [](FlowRun &r) {
             withFiles(r);
             toSaveProfileDialog(r);
         },
         [](FlowRun &r) { r.clickIn(Page::frmSaveProfile, "cmdFinish"); },
         [](FlowRun &r) { return fileHolds(r, "profiles/Fresh.tvp", "Cy"); },
         {"Fresh.tvp"}},
        {"Profiles > Edit",
         [](FlowRun &r) {
             withFiles(r);
             r.open(Page::frmTavroluneOpen);
         },
         [](FlowRun &r) { r.menu("mnuProfiles(0)"); },
         [](FlowRun &r) {
             Window *editor = r.wizard.find(Page::frmNewProfile);
             return editor && editor->findChild<TextBox *>("prof_fname")->text() == "Ann";
         },
         {"Home.tvp"}},
        {"Copyright Basics copy",
         [](FlowRun &r) {
             withFiles(r);
             r.open(Page::frmTavroluneOpen);
         },
         [](FlowRun &r) { r.click("Command5"); },
         [](FlowRun &r) {
             return r.desktop.opened.size() == 1 && !test::readBytes(r.desktop.opened[0]).empty();
         },
         {"temp"}},
        {"printing a sheet",
         [](FlowRun &r) {
             withFiles(r);
             onTitlePage(r);
             // An earlier printing's FDF file, which a new one replaces whole or not at all.
             std::filesystem::create_directory(r.program.folder.temp());
             test::writeBytes(joinPath(r.program.folder.temp(), "formtx.fdf"), "%FDF-1.2 older\r\n");
             fillForReal(r);
         },
         [](FlowRun &r) {
             output::Sheet sheet{"formtx.pdf", {{"title", "Harbour Lights"}}, {}};
             output::issueSheet(r.program, sheet);
         },
         [](FlowRun &r) {
             return r.desktop.filled.size() == 1 && fileHolds(r, "temp/formtx.fdf", "Harbour Lights") &&
                    holdsAFilledForm(r);
         },
         {"temp/"}},
        {"start-up emptying the temp folder",
         [](FlowRun &r) {
             withFiles(r);
             std::filesystem::create_directory(r.program.folder.temp());
             test::writeBytes(r.file("temp/old.pdf"), "%PDF-1.4 an old copy");
             test::writeBytes(r.file("temp/older.fdf"), "%FDF-1.2 an old sheet");
         },
         [](FlowRun &r) { start(r.wizard, ""); },
         [](FlowRun &r) {
             return !std::filesystem::exists(r.file("temp/old.pdf")) &&
                    !std::filesystem::exists(r.file("temp/older.fdf"));
         },
         // The start-up box gives the number and the system's reason. A file in use
         // (no rights) stays for the next start, one already gone is no loss, and a
         // missing folder has nothing to empty.
         {}, false, {kPermissionDenied, kFileNotFound}},
        {"a save that cannot build its text, logged",
         [](FlowRun &r) {
             withFiles(r);
             test::writeBytes(r.file("tvcerrtrack.txt"), "\r\nClass / form / module name: TX mod, Main()\r\n");
             onTitlePage(r);
             r.program.file.fileName = r.file("savedwork/old.tvc");
             r.work.con_title2 = "\xC2\x9D"; // the field mark, which a work file cannot carry
         },
         [](FlowRun &r) { r.click("cmdSave"); },
         [](FlowRun &r) { return fileHolds(r, "tvcerrtrack.txt", "makeBufferString()"); },
         {"old.tvc"}, true, {}, 1},
        {"Save Profile dialog, making the profiles folder",
         [](FlowRun &r) {
             toSaveProfileDialog(r);
             std::filesystem::remove_all(r.folder / "profiles");
         },
         [](FlowRun &r) { r.clickIn(Page::frmSaveProfile, "cmdFinish"); },
         [](FlowRun &r) { return fileHolds(r, "profiles/Fresh.tvp", "Cy"); },
         {"Fresh.tvp"}},
    };
}

// What a disk can answer any operation with.
const FileError kFaults[] = {
    {kDiskFull, "Disk full"},
    {kPermissionDenied, "Permission denied"},
    {kFileExists, "File already exists"},
    {kFileNotFound, "File not found"},
};

TEST(FailingFileSteps, EveryFileOperationOfEveryFlowFailsInTurnAndNothingIsLost)
{
    int failed = 0;
    for (const Flow &flow : flows()) {
        // A run without faults: how many operations the flow makes, and what it leaves.
        int count = 0;
        std::map<std::string, std::string> cleanFiles;
        std::vector<std::string> cleanFields;
        {
            FlowRun r;
            flow.setUp(r);
            const auto before = r.files();
            r.fs.startCounting();
            size_t messages = r.desktop.messages.size();
            flow.act(r);
            count = r.fs.calls;
            ASSERT_TRUE(flow.went(r)) << flow.name << " does not go through without faults";
            EXPECT_EQ(r.desktop.messages.size(), messages + flow.messages) << flow.name << ": " << r.desktop.lastMessage();
            cleanFiles = r.files();
            cleanFields = r.fields();
            // A file written past the file layer could never be failed here.
            for (const auto &[path, bytes] : cleanFiles) {
                if (before.count(path) && before.at(path) == bytes)
                    continue;
                const std::string full = r.file(path);
                bool throughTheLayer = false;
                for (const std::string &step : r.fs.log) {
                    bool renamedTo = step.rfind("rename ", 0) == 0 && step.size() > full.size() &&
                                     step.compare(step.size() - full.size() - 1, std::string::npos, " " + full) == 0;
                    throughTheLayer = throughTheLayer || renamedTo || step == "append " + full ||
                                      step == "createNew " + full;
                }
                EXPECT_TRUE(throughTheLayer) << flow.name << ": " << path << " was written past the file layer";
            }
        }
        EXPECT_GT(count, 0) << flow.name;
        if (qEnvironmentVariableIsSet("TAVROLUNE_FAULT_COUNTS"))
            std::printf("%s: %d file operations\n", flow.name, count);

        for (int run = 0; run < count * static_cast<int>(std::size(kFaults)); ++run) {
            const int n = run / static_cast<int>(std::size(kFaults)) + 1;
            const FileError &fault = kFaults[run % std::size(kFaults)];
            FlowRun r;
            r.fs.fault = fault;
            flow.setUp(r);
            const auto before = r.files();
            const auto fields = r.fields();
            size_t messages = r.desktop.messages.size();
            r.fs.startCounting(n);
            flow.act(r);
            std::string step = n <= static_cast<int>(r.fs.log.size()) ? r.fs.log[n - 1] : "not reached";
            r.fs.startCounting();
            ++failed;
            std::string where = std::string(flow.name) + ", failing operation " + std::to_string(n) + " of " +
                                std::to_string(count) + " (" + step + ") with \"" + fault.description + "\"";
            const bool went = flow.went(r);

            EXPECT_TRUE(r.shown()) << where << ": no window is shown";
            if (went || flow.storesPage) {
                EXPECT_TRUE(r.fields() == fields || r.fields() == cleanFields) << where;
            } else {
                EXPECT_TRUE(r.fields() == fields) << where << ": the work changed";
            }
            for (size_t i = messages; i < r.desktop.messages.size(); ++i) {
                const std::string &message = r.desktop.messages[i];
                bool named = flow.names.empty();
                for (const std::string &name : flow.names)
                    named = named || message.find(name) != std::string::npos;
                EXPECT_TRUE(named) << where << ": the message names no file: " << message;
            }
            bool quiet = std::count(flow.quietFaults.begin(), flow.quietFaults.end(), fault.number) > 0;
            if (!went && !quiet && flow.messages == 0) {
                EXPECT_GT(r.desktop.messages.size(), messages) << where << ": it failed without a word";
            }
            const auto after = r.files();
            for (const auto &[path, bytes] : before) {
                auto now = after.find(path);
                bool kept = now != after.end() && now->second == bytes;
                // A step that went through before a later one failed may leave its file as
                // a run without faults does (the FDF file of a sheet the viewer never got).
                bool replaced = now != after.end() && cleanFiles.count(path) && now->second == cleanFiles[path];
                bool removed = now == after.end() && !cleanFiles.count(path);
                EXPECT_TRUE(kept || replaced || removed) << where << ": " << path << " was damaged or lost";
            }
        }
    }
    EXPECT_GT(failed, 300);
}

} // namespace
} // namespace tavro
