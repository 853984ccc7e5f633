// File names are data, never commands. A document or a filled sheet whose path holds
// characters a shell would act on reaches the desktop's open action as exactly one
// argument, the path itself, and nothing else runs. And the main flows write only
// under the program folder and the folder the user chose: never in the home folder,
// the system's temp folder, the desktop's settings folders or the working folder.
// What keeps a sheet from being printed or shown is said, with the files it concerns.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>
#include <unistd.h>

#include "output/fdf.h"
#include "output/issue.h"
#include "platform/platform.h"
#include "support/journey.h"
#include "toolkit/controls.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

// Sets environment variables and the working folder for one test and puts them back after.
class Surroundings {
public:
    ~Surroundings()
    {
        for (const auto &[name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        std::error_code ignored;
        if (!workingFolder_.empty())
            fs::current_path(workingFolder_, ignored);
    }
    void set(const std::string &name, const std::string &value)
    {
        if (!saved_.count(name)) {
            const char *old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void workIn(const std::string &folder)
    {
        if (workingFolder_.empty())
            workingFolder_ = fs::current_path().string();
        fs::current_path(folder);
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
    std::string workingFolder_;
};

// A stand-in for the desktop's open command, first on PATH: each call leaves a file
// holding its arguments, each ended by a NUL byte, and does nothing else.
class RecordingOpener {
public:
    explicit RecordingOpener(Surroundings &around)
    {
        fs::create_directory(home_ / "bin");
        fs::create_directory(home_ / "calls");
        std::string script = home_ / "bin/xdg-open";
        test::writeBytes(script, "#!/bin/sh\n"
                                 "out='" + (home_ / "calls") + "'/call-$$\n"
                                 "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.part\"\n"
                                 "mv \"$out.part\" \"$out\"\n");
        fs::permissions(script, fs::perms::owner_all);
        const char *path = std::getenv("PATH");
        around.set("PATH", (home_ / "bin") + ":" + (path ? path : "/usr/bin:/bin"));
    }

    void forget() const
    {
        for (const auto &entry : fs::directory_iterator(home_ / "calls"))
            fs::remove(entry.path());
    }
    // The argument lists of the calls made so far, waiting a while for `count` of them.
    std::vector<std::vector<std::string>> calls(size_t count) const
    {
        std::vector<std::vector<std::string>> found;
        for (int tries = 0; tries < 200; ++tries) {
            found.clear();
            for (const auto &entry : fs::directory_iterator(home_ / "calls")) {
                if (entry.path().extension() == ".part")
                    continue;
                std::vector<std::string> arguments;
                std::string bytes = test::readBytes(entry.path().string());
                for (size_t from = 0, end; (end = bytes.find('\0', from)) != std::string::npos; from = end + 1)
                    arguments.push_back(bytes.substr(from, end - from));
                found.push_back(arguments);
            }
            if (found.size() >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return found;
    }

private:
    test::TempFolder home_;
};

// A program over a folder of a chosen name, whose desktop opens files for real.
struct ProgramIn {
    std::string root;
    bool made = fs::create_directories(root + "/savedwork");
    bool linked = fs::exists(root + "/resources") ||
                  (fs::create_directory_symlink(TAVROLUNE_RESOURCES, root + "/resources"), true);
    test::FaultyFileSystem files;
    test::ScriptedDesktop desktop;
    Program program{root, files, desktop};
    Pictures pictures{program.resources};
    Wizard wizard{program, pictures, makeWindow};

    explicit ProgramIn(std::string folder) : root(std::move(folder))
    {
        desktop.openAction = platform::openWithShell;
        desktop.fillAction = [this](FileSystem &files, const std::string &fdf) -> Result<void, std::string> {
            auto toldBy = [this](const std::string &text) { desktop.showMessage(text); };
            if (auto shown = platform::showFilledForm(files, fdf, toldBy); !shown)
                return Failure{shown.error()};
            return {};
        };
    }
    ~ProgramIn()
    {
        for (Window *w : wizard.windows())
            delete w;
        test::Journey::settle();
    }
    Window *open(Page page)
    {
        Window *window = wizard.open(page);
        test::Journey::settle();
        return window;
    }
    void click(Page page, const char *button)
    {
        Window *window = wizard.find(page);
        ASSERT_TRUE(window) << pageName(page) << " is not open";
        auto *control = window->findChild<QAbstractButton *>(button);
        ASSERT_TRUE(control) << "no button " << button;
        QTest::mouseClick(control, Qt::LeftButton);
        test::Journey::settle();
    }
    void menu(Page page, const char *item)
    {
        Window *window = wizard.find(page);
        ASSERT_TRUE(window) << pageName(page) << " is not open";
        auto *action = window->findChild<QAction *>(item);
        ASSERT_TRUE(action) << "no menu item " << item;
        action->trigger();
        test::Journey::settle();
    }
    void setText(Page page, const char *box, const char *text)
    {
        Window *window = wizard.find(page);
        ASSERT_TRUE(window) << pageName(page) << " is not open";
        window->findChild<TextBox *>(box)->setText(text);
    }
};

const char kMarker[] = "tavrolune-marker";

struct HostileName {
    const char *what;
    std::string folder; // a name of the program folder
};

const std::vector<HostileName> kHostileNames = {
    {"blanks", "my  documents "},
    {"quotes", "it's \"quoted\""},
    {"semicolons", "a;touch tavrolune-marker;b"},
    {"command substitution", "$(touch tavrolune-marker)"},
    {"backticks", "`touch tavrolune-marker`"},
    {"ampersands", "a&touch tavrolune-marker&b"},
    {"pipes", "a|touch tavrolune-marker|b"},
    {"newlines", "a\ntouch tavrolune-marker\nb"},
    {"carriage returns", "c\rtouch tavrolune-marker\r\nd"},
    {"brackets and backslashes", "a (b) \\(c\\) {d} [e]"},
    {"a leading dash and options", "-x --help %s %f"},
    {"accented letters", "\xc5\xbd" "ofie \xc5\xb8 \xc3\xa9t\xc3\xa9"},
};

bool markerAnywhere(const std::string &folder)
{
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename() == kMarker)
            return true;
    return false;
}

TEST(HostileNames, DocumentsAndFilledSheetsReachTheOpenActionAsOnePathAndNothingRuns)
{
    test::TempFolder sandbox;
    Surroundings around;
    fs::create_directory(sandbox / "work");
    around.workIn(sandbox / "work");
    RecordingOpener opener(around);

    for (const HostileName &name : kHostileNames) {
        SCOPED_TRACE(name.what);
        opener.forget();
        ProgramIn run(sandbox / name.folder);

        // The copyright-basics document, copied into the temp folder and handed over.
        run.open(Page::frmTavroluneOpen);
        run.click(Page::frmTavroluneOpen, "Command5");
        ASSERT_EQ(run.desktop.opened.size(), 1u) << run.desktop.lastMessage();
        const std::string document = run.desktop.opened[0];
        EXPECT_EQ(document.rfind(run.root + "/temp/", 0), 0u) << document;

        // A filled sheet, made from its FDF file in the temp folder.
        output::Sheet sheet{"formtx.pdf", {{"title", "Harbour Lights"}}, {}};
        ASSERT_TRUE(output::issueSheet(run.program, sheet)) << run.desktop.lastMessage();
        std::vector<std::string> sheets;
        for (const auto &entry : fs::directory_iterator(run.program.folder.temp()))
            if (entry.path().filename().string().rfind("formtx-", 0) == 0)
                sheets.push_back(entry.path().string());
        ASSERT_EQ(sheets.size(), 1u);

        // Two calls, each with exactly one argument: the path as it stands.
        auto calls = opener.calls(2);
        std::sort(calls.begin(), calls.end());
        std::vector<std::vector<std::string>> expected = {{document}, {sheets[0]}};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(calls, expected);
        EXPECT_FALSE(markerAnywhere(sandbox.path())) << "a shell ran a command from the path";
    }
}

// The FDF file names its blank in Windows-1252, so a program folder whose name that
// code page cannot hold, or whose name is no UTF-8 text at all, cannot print: the print
// names the folder and the cause, makes nothing in the temp folder, and opens nothing.
TEST(HostileNames, AProgramFolderOutsideTheCodePageCannotPrintAndSaysSo)
{
    const struct {
        const char *what;
        std::string name;  // of a folder above the program folder
        std::string shown; // that name in the message
        std::string cause;
    } cases[] = {
        {"Cyrillic and Greek letters", "\u041f\u0430\u043f\u043a\u0430 \u03a9\u03bc\u03ad\u03b3\u03b1",
         "\u041f\u0430\u043f\u043a\u0430 \u03a9\u03bc\u03ad\u03b3\u03b1",
         "its name holds characters that the file carrying your answers to the blank form cannot name."},
        {"a byte that is no UTF-8 text", "M\xFCller", "M\uFFFDller",
         "its name holds bytes that are not UTF-8 text (shown here as \uFFFD), which the file carrying your "
         "answers to the blank form cannot name."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder sandbox;
        Surroundings around;
        fs::create_directory(sandbox / "work");
        around.workIn(sandbox / "work");
        RecordingOpener opener(around);
        const std::string folder = sandbox / (c.name + "/prog");
        ProgramIn run(folder);

        output::Sheet sheet{"formgatc.pdf", {{"title", "Harbour Lights"}}, {}};
        EXPECT_FALSE(output::issueSheet(run.program, sheet));
        ASSERT_EQ(run.desktop.messages.size(), 1u);
        const std::string &said = run.desktop.messages[0];
        EXPECT_EQ(said.rfind("Sheets cannot be printed from this program folder: " + c.cause + "\r\n" +
                                 sandbox.path() + "/" + c.shown + "/prog\r\n",
                             0),
                  0u)
            << said;
        EXPECT_NE(said.find("a folder with a plainer name"), std::string::npos) << said;
        EXPECT_TRUE(!fs::exists(folder + "/temp") || fs::is_empty(folder + "/temp"));
        EXPECT_TRUE(fs::is_empty(sandbox / "work"));
        EXPECT_TRUE(opener.calls(0).empty());
    }
}

// The filled sheet is written before the viewer is asked to show it. A viewer that is
// missing, that is there but may not be run, or that starts and then reports that it
// failed (xdg-open's exit codes 3 and 1), is told with the filled sheet's path, so that
// it can be opened in another viewer.
TEST(HostileNames, AViewerThatCannotShowAFilledSheetSaysSoAndNamesTheSheet)
{
    const struct Case {
        const char *what;
        int exitCode; // -1: no xdg-open on the search path; -2: one without its run bits
        std::string said; // "BIN" stands for the folder on the search path
    } cases[] = {
        {"no xdg-open", -1,
         "The desktop's viewer could not be started (xdg-open is not installed, or not on the search path)."},
        {"an xdg-open that may not be run", -2,
         "The desktop's viewer could not be started (xdg-open was found, as BIN/xdg-open, but could not be "
         "run: the file is not marked as a program that may be run)."},
        {"no viewer for PDF files", 3,
         "The desktop's viewer (xdg-open) could not show the filled form: it found no program that shows PDF files."},
        {"a command it does not take", 1,
         "The desktop's viewer (xdg-open) could not show the filled form: it did not understand its command."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder sandbox;
        Surroundings around;
        fs::create_directory(sandbox / "bin");
        if (c.exitCode != -1) {
            test::writeBytes(sandbox / "bin/xdg-open", "#!/bin/sh\nexit " + std::to_string(c.exitCode) + "\n");
            fs::permissions(sandbox / "bin/xdg-open", c.exitCode == -2 ? fs::perms::owner_read | fs::perms::owner_write
                                                                        : fs::perms::owner_all);
        }
        around.set("PATH", sandbox / "bin");
        ProgramIn run(sandbox / "prog");
        const size_t before = run.desktop.messages.size();

        output::Sheet sheet{"formgatc.pdf", {{"title", "Harbour Lights"}}, {}};
        EXPECT_TRUE(output::issueSheet(run.program, sheet));
        for (int tries = 0; tries < 400 && run.desktop.messages.size() == before; ++tries) {
            test::Journey::settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const std::string filled = run.root + "/temp/formgatc-1.pdf";
        ASSERT_EQ(run.desktop.messages.size(), before + 1);
        const std::string &said = run.desktop.messages.back();
        EXPECT_EQ(said.rfind(output::replaceAll(c.said, "BIN", sandbox / "bin"), 0), 0u) << said;
        EXPECT_NE(said.find("\r\nThe filled form is " + filled + "\r\nOpen it in a PDF viewer of your own"),
                  std::string::npos)
            << said;
        EXPECT_EQ(test::readBytes(filled).rfind("%PDF-", 0), 0u);
    }
}

// Every file under `folder` but those under `kept`, with its size and last change.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> snapshot(const std::string &folder,
                                                                         const std::vector<std::string> &kept)
{
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> found;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        std::string path = it->path().string();
        bool inside = false;
        for (const std::string &k : kept)
            inside = inside || path == k || path.rfind(k + "/", 0) == 0;
        if (inside) {
            if (it->is_directory() && !it->is_symlink())
                it.disable_recursion_pending();
            continue;
        }
        std::error_code error;
        uintmax_t size = it->is_regular_file() ? it->file_size(error) : 0;
        found[path] = {size, it->last_write_time(error)};
    }
    return found;
}

TEST(HostileNames, MainFlowsWriteOnlyInTheProgramFolderAndTheChosenFolder)
{
    test::TempFolder sandbox;
    Surroundings around;
    RecordingOpener opener(around); // its own folder lies outside the sandbox
    for (const char *folder : {"home", "tmp", "config", "cache", "data", "state", "runtime", "work", "chosen"})
        fs::create_directory(sandbox / folder);
    fs::permissions(sandbox / "runtime", fs::perms::owner_all);
    around.set("HOME", sandbox / "home");
    around.set("TMPDIR", sandbox / "tmp");
    around.set("XDG_CONFIG_HOME", sandbox / "config");
    around.set("XDG_CACHE_HOME", sandbox / "cache");
    around.set("XDG_DATA_HOME", sandbox / "data");
    around.set("XDG_STATE_HOME", sandbox / "state");
    around.set("XDG_RUNTIME_DIR", sandbox / "runtime");
    around.workIn(sandbox / "work");

    const std::string chosen = sandbox / "chosen";
    const std::string root = sandbox / "program";
    fs::create_directory(root);
    const auto before = snapshot(sandbox.path(), {root, chosen});
    std::vector<std::string> messages;

    {
        // Saving from a page asks for a name; Save As writes a second file; then a
        // sheet printed: the blank's copy, its FDF file and the filled sheet.
        ProgramIn run(root);
        run.program.work.work_type = WorkType::TX;
        run.open(Page::Form1);
        run.setText(Page::Form1, "title", "Harbour Lights");
        run.desktop.files = {chosen + "/first.tvc", chosen + "/second.tvc"};
        run.click(Page::Form1, "cmdSave");
        run.menu(Page::Form1, "mnuSaveAs");
        EXPECT_TRUE(fs::exists(chosen + "/first.tvc"));
        EXPECT_TRUE(fs::exists(chosen + "/second.tvc"));
        output::Sheet sheet{"formtx.pdf", {{"title", "Harbour Lights"}}, {}};
        EXPECT_TRUE(output::issueSheet(run.program, sheet));
        messages.insert(messages.end(), run.desktop.messages.begin(), run.desktop.messages.end());
    }
    {
        // A profile saved through the Save Profile dialog.
        ProgramIn run(root);
        run.open(Page::frmTavroluneOpen);
        run.click(Page::frmTavroluneOpen, "Command3");
        run.setText(Page::frmNewProfile, "prof_fname", "Cy");
        run.click(Page::frmNewProfile, "cmdSave");
        run.setText(Page::frmSaveProfile, "profile_name", "Home");
        run.click(Page::frmSaveProfile, "cmdFinish");
        EXPECT_TRUE(fs::exists(root + "/profiles/Home.tvp"));
        messages.insert(messages.end(), run.desktop.messages.begin(), run.desktop.messages.end());
    }
    {
        // The profile opened with Profiles > Edit, and the copyright-basics document
        // copied into the temp folder and opened.
        ProgramIn run(root);
        run.open(Page::frmTavroluneOpen);
        run.click(Page::frmTavroluneOpen, "Command5");
        run.menu(Page::frmTavroluneOpen, "mnuProfiles(0)");
        Window *editor = run.wizard.find(Page::frmNewProfile);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->findChild<TextBox *>("prof_fname")->text(), "Cy");
        messages.insert(messages.end(), run.desktop.messages.begin(), run.desktop.messages.end());
    }
    EXPECT_EQ(opener.calls(2).size(), 2u);
    EXPECT_TRUE(messages.empty()) << messages.front();
    const auto after = snapshot(sandbox.path(), {root, chosen});
    for (const auto &[path, stamp] : after)
        EXPECT_TRUE(before.count(path) && before.at(path) == stamp) << "written outside: " << path;
    for (const auto &[path, stamp] : before)
        EXPECT_TRUE(after.count(path)) << "removed outside: " << path;
}

} // namespace
} // namespace tavro
