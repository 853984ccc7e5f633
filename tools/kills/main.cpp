// Kills the saving of a large work at random moments and checks, after each kill,
// that the work file on disk is whole: byte for byte one of the two contents the
// saves alternate between, with no half-written file left that a later save could
// take for its own. The work is its owner's alone, and so must every file be that a
// killed save leaves beside it: a new file is never readable by more people than the
// work it replaces, at any moment of the save.
//
//   kill_harness [KILLS [SEED]]   run KILLS kills (200) from SEED, print the figures
//   kill_harness save FOLDER [N]  the child: save forever (or N times) under FOLDER
//
// The harness works in a fresh folder of the temp folder (TMPDIR, else /tmp), so
// that TMPDIR chooses the file system the saves are killed on; the folder is removed
// at the end unless a kill found a fault.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/desktop.h"
#include "core/file_system.h"
#include "core/lists.h"
#include "core/program.h"
#include "core/work_record.h"
#include "tool_folder.h"

using namespace tavro;

namespace {

constexpr const char *kWorkName = "large work.tvc";

// Nobody is at the screen: every question is cancelled, every message goes to the
// error stream and ends the child, since a save that reports a failure is a fault.
class UnattendedDesktop final : public Desktop {
public:
    void showMessage(const std::string &text) override { fail(text); }
    void systemMessage(const std::string &text) override { fail(text); }
    Answer ask(const std::string &) override { return Answer::Cancel; }
    bool confirm(const std::string &) override { return false; }
    std::optional<std::string> chooseFileToSave(const FileFilter &, const std::string &) override
    {
        return std::nullopt;
    }
    std::optional<std::string> chooseFileToOpen(const FileFilter &, const std::string &) override
    {
        return std::nullopt;
    }
    void openWithShell(const std::string &) override {}
    Result<void, std::string> showFilledForm(FileSystem &, const std::string &) override
    {
        return Failure{"not available"};
    }
    void showHelp(const std::string &, const std::string &) override {}
    LocalTime now() override { return {2026, 12, 29, 10, 0, 0}; }
    void wait(int) override {}
    bool waitUntil(const std::function<bool()> &done, int) override { return done(); }

private:
    [[noreturn]] static void fail(const std::string &text)
    {
        std::fprintf(stderr, "save failed: %s\n", text.c_str());
        std::_Exit(3);
    }
};

std::string text(const char *what, int n, int variant)
{
    return std::string(what) + " " + std::to_string(n) + (variant ? " (revised)" : "") +
           " \u00e9t\u00e9 \"quoted\" (and more)";
}

// Every text of the current record of every list, numbered, so that each list
// stores records full of its own columns.
void fillListRecord(WorkRecord &work, int n, int variant)
{
#define FILL_Text(name) work.name = text(#name, n, variant);
#define FILL_Bool(name) work.name = (n + variant) % 2 == 0;
#define FILL_Int16(name)
#define FILL_Int32(name)
#define FILL_OptionalText(name)
#define FILL_Spare(name)
#define LIST_FIELD(kind, name) FILL_##kind(name)
#include "core/list_fields.def"
#undef LIST_FIELD
#undef FILL_Text
#undef FILL_Bool
#undef FILL_Int16
#undef FILL_Int32
#undef FILL_OptionalText
#undef FILL_Spare
}

void fillList(WorkRecord &work, const PackedList &list, int records, int variant)
{
    for (int n = 1; n <= records; ++n) {
        fillListRecord(work, n, variant);
        list.store(work, n);
    }
}

// A Form TX work with 1,000 authors, every claimant and 150 records in each other
// list: about 700 kilobytes on disk. The two variants differ throughout.
WorkRecord largeWork(int variant)
{
    WorkRecord work;
    work.work_type = WorkType::TX;
    for (const FieldInfo &field : savedFields()) {
        std::string name = field.name;
        if (field.kind == FieldKind::Text &&
            (name.rfind("claimant", 0) == 0 || name.rfind("title", 0) == 0))
            *static_cast<std::string *>(field.address(work)) = text(field.name, 0, variant);
    }
    fillList(work, authorList(), 1000 + variant, variant);
    for (const PackedList *list : {&mwOwnerList(), &reclaimantList(), &groupRenewalList(),
                                   &gattAuthorList(), &gattTitleList(), &photoList(),
                                   &contributionList(), &serialList()})
        fillList(work, *list, 150, variant);
    work.clearListRecords();
    return work;
}

std::string workPath(const std::string &root) { return joinPath(joinPath(root, "savedwork"), kWorkName); }
// The two contents the saves alternate between, kept outside the work's folder.
std::string variantPath(const std::string &root, int variant)
{
    return joinPath(root, "variant-" + std::to_string(variant) + ".tvc");
}

// The child: opens the two variants and saves them in turn to one work file, for
// ever or `saves` times.
// A byte on standard output says the saving has begun.
int saveLoop(const std::string &root, long saves)
{
    auto fs = makeSystemFileSystem();
    UnattendedDesktop desktop;
    Program program(root, *fs, desktop);
    WorkRecord works[2];
    for (int variant : {0, 1}) {
        if (!program.openWorkFile(variantPath(root, variant)))
            return 4;
        works[variant] = program.work;
    }
    program.file.fileName = workPath(root);
    if (::write(STDOUT_FILENO, "!", 1) != 1)
        return 4;
    for (long i = 0; saves < 0 || i < saves; ++i) {
        program.work = works[(i + 1) % 2];
        if (!program.saveWork())
            return 3;
    }
    return 0;
}

std::string readAll(FileSystem &fs, const std::string &path)
{
    auto bytes = fs.readFile(path);
    if (!bytes)
        return "(unreadable: " + bytes.error().description + ")";
    return bytes.value();
}

struct Child {
    pid_t pid = -1;
    int ready = -1; // read end of the child's standard output
};

Child startChild(const std::string &self, const std::string &root, long saves)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        std::string count = std::to_string(saves);
        ::execl(self.c_str(), self.c_str(), "save", root.c_str(), count.c_str(), nullptr);
        std::_Exit(127);
    }
    ::close(pipeEnds[1]);
    return {pid, pipeEnds[0]};
}

bool waitReady(const Child &child)
{
    char byte = 0;
    bool ok = ::read(child.ready, &byte, 1) == 1;
    ::close(child.ready);
    return ok;
}

// The files in the work's folder other than the work file.
std::vector<std::string> leftovers(FileSystem &fs, const std::string &root)
{
    std::vector<std::string> others;
    auto names = fs.listFiles(joinPath(root, "savedwork"));
    if (!names)
        return others;
    for (const std::string &name : names.value())
        if (name != kWorkName)
            others.push_back(name);
    return others;
}

// A file's permission bits; 07777 where it cannot be read, which fails every check.
unsigned permissionBits(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// A file the save writes beside the work before renaming it over the work.
bool isSaveInProgressName(const std::string &name)
{
    std::string prefix = std::string(".") + kWorkName + ".saving-";
    return name.rfind(prefix, 0) == 0;
}

int runKills(const std::string &self, int kills, unsigned seed)
{
    // In the temp folder, so that TMPDIR puts the saves on the file system to try.
    const std::optional<std::string> folder = tools::makeToolFolder("kill_harness", "kill-harness-");
    if (!folder)
        return 2;
    const std::string root = *folder;
    auto fs = makeSystemFileSystem();
    fs->makeFolder(joinPath(root, "savedwork"));

    // The two known contents, written by the program's own save, and how long one
    // save takes here, so that the kills fall across whole saves.
    UnattendedDesktop desktop;
    Program program(root, *fs, desktop);
    std::string contents[2];
    std::chrono::microseconds saveTime{0};
    for (int variant : {0, 1}) {
        program.work = largeWork(variant);
        program.file.fileName = variantPath(root, variant);
        if (!program.saveWork())
            return 2;
        contents[variant] = readAll(*fs, variantPath(root, variant));
        program.file.fileName = workPath(root);
        auto started = std::chrono::steady_clock::now();
        if (!program.saveWork())
            return 2;
        saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - started);
    }
    if (contents[0] == contents[1] || contents[0].size() < 500000) {
        std::fprintf(stderr, "the two works are not what the harness needs\n");
        return 2;
    }
    if (::chmod(workPath(root).c_str(), 0600) != 0) {
        std::perror("chmod");
        return 2;
    }

    std::mt19937 random(seed);
    std::uniform_int_distribution<long> moment(0, 2 * saveTime.count());
    int whole = 0, midSave = 0, faults = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        Child child = startChild(self, root, -1);
        if (child.pid < 0 || !waitReady(child)) {
            std::fprintf(stderr, "kill %d: the saving child did not start\n", kill);
            return 2;
        }
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            std::fprintf(stderr, "kill %d: the child ended by itself (status %d)\n", kill, status);
            ++faults;
            continue;
        }

        std::string onDisk = readAll(*fs, workPath(root));
        bool isWhole = onDisk == contents[0] || onDisk == contents[1];
        whole += isWhole;
        if (!isWhole) {
            std::fprintf(stderr, "kill %d: the work file holds %zu bytes, neither content\n", kill,
                         onDisk.size());
            ++faults;
        }
        // A kill during a save leaves its new file beside the work; the next save
        // takes it over, so there is never more than one.
        std::vector<std::string> others = leftovers(*fs, root);
        midSave += !others.empty();
        bool tidy = others.size() <= 1;
        for (const std::string &name : others)
            tidy = tidy && isSaveInProgressName(name);
        if (!tidy) {
            std::fprintf(stderr, "kill %d: %zu other files beside the work, such as %s\n", kill,
                         others.size(), others.front().c_str());
            ++faults;
        }
        for (const std::string &name : others) {
            if (const unsigned bits = permissionBits(joinPath(joinPath(root, "savedwork"), name));
                bits & 077) {
                std::fprintf(stderr, "kill %d: %s, beside a work at 0600, has the bits %04o\n",
                             kill, name.c_str(), bits);
                ++faults;
            }
        }
        if (const unsigned bits = permissionBits(workPath(root)); bits != 0600) {
            std::fprintf(stderr, "kill %d: the work, at 0600 before, has the bits %04o\n", kill, bits);
            ++faults;
        }
    }

    // A last run left to finish: the file is whole and nothing is left beside it.
    Child last = startChild(self, root, 3);
    int status = -1;
    if (last.pid > 0) {
        waitReady(last);
        ::waitpid(last.pid, &status, 0);
    }
    std::string finalBytes = readAll(*fs, workPath(root));
    if (status != 0 || !leftovers(*fs, root).empty() ||
        (finalBytes != contents[0] && finalBytes != contents[1])) {
        std::fprintf(stderr, "the save after the kills did not finish cleanly (status %d)\n", status);
        ++faults;
    }

    std::printf("%d kills during saves of a %zu-byte work (one save: %ld us): %d files whole, "
                "%d kills left a new file beside the work, %d faults\n",
                kills, contents[0].size(), static_cast<long>(saveTime.count()), whole, midSave,
                faults);
    if (faults == 0)
        std::filesystem::remove_all(root);
    else
        std::fprintf(stderr, "the files are kept in %s\n", root.c_str());
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    std::string self = "/proc/self/exe";
    char path[4096];
    ssize_t n = ::readlink(self.c_str(), path, sizeof path - 1);
    if (n > 0)
        self.assign(path, static_cast<std::size_t>(n));

    if (argc >= 3 && std::string(argv[1]) == "save")
        return saveLoop(argv[2], argc >= 4 ? std::atol(argv[3]) : -1);
    int kills = argc >= 2 ? std::atoi(argv[1]) : 200;
    unsigned seed = argc >= 3 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1;
    return runKills(self, kills, seed);
}
