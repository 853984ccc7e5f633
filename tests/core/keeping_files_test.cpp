// Saving keeps a file what the user made it (its owner, group and permission bits,
// the link that leads to it, its being read-only); a name up to the system's limit
// can be saved; files too large to be ours are refused unread; and every refusal
// gives the system's own reason.

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "core/cp1252.h"
#include "core/group_lists.h"
#include "core/lists.h"
#include "core/program.h"
#include "core/renewal_lists.h"
#include "core/restored_lists.h"
#include "core/work_file.h"
#include "support/faulty_file_system.h"
#include "support/scripted_desktop.h"
#include "support/temp_folder.h"

namespace tavro {
namespace {

using test::readBytes;
using test::writeBytes;

struct Keeping : ::testing::Test {
    test::TempFolder folder;
    test::FaultyFileSystem fs;
    test::ScriptedDesktop desktop;
    Program program{folder.path(), fs, desktop};

    Keeping()
    {
        std::filesystem::create_directory(folder / "savedwork");
        std::filesystem::create_directory(folder / "profiles");
        program.work.clear();
        program.work.work_type = WorkType::TX;
        program.work.title = "Harbour Lights";
    }
    std::string saved(const std::string &name) { return folder / ("savedwork/" + name); }
    bool save(const std::string &path)
    {
        desktop.files = {path};
        return program.saveWorkAs();
    }
    static unsigned modeOf(const std::string &path)
    {
        struct stat st {};
        ::lstat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    // Owner, group and permission bits, to compare in one go.
    static std::tuple<unsigned, unsigned, unsigned> standingOf(const std::string &path)
    {
        struct stat st {};
        ::lstat(path.c_str(), &st);
        return {st.st_uid, st.st_gid, st.st_mode & 07777};
    }
    // Nothing but the named files in the folder: no new file of a save left behind.
    std::vector<std::string> filesIn(const std::string &relative)
    {
        std::vector<std::string> names;
        for (auto &entry : std::filesystem::directory_iterator(folder / relative))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(Keeping, ASaveKeepsThePermissionBitsOfTheFileItReplaces)
{
    for (unsigned mode : {0600u, 0640u, 0664u, 0604u}) {
        const std::string path = saved("kept.tvc");
        writeBytes(path, "old");
        ::chmod(path.c_str(), mode);
        ASSERT_TRUE(save(path)) << desktop.lastMessage();
        EXPECT_NE(readBytes(path).find("Harbour Lights"), std::string::npos);
        EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
    }
    // A file that did not exist takes what the user's umask leaves.
    mode_t umask = ::umask(027);
    ASSERT_TRUE(save(saved("new.tvc")));
    ::umask(umask);
    EXPECT_EQ(modeOf(saved("new.tvc")), 0640u);
    EXPECT_EQ(filesIn("savedwork"), (std::vector<std::string>{"kept.tvc", "new.tvc"}));
}

// The user id of "nobody", whom a test run as root becomes to meet what a user meets.
constexpr uid_t kNobody = 65534;

// Runs `act` as the user `uid`, in the group `gid` and the supplementary `groups`,
// and gives back what it returns: in a child process, whose answer comes back
// through a pipe. Only root can become another user.
std::string asUser(uid_t uid, gid_t gid, const std::vector<gid_t> &groups,
                   const std::function<std::string()> &act)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return "no pipe";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        bool became = ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 &&
                      ::setuid(uid) == 0;
        std::string answer = became ? act() : "could not become user " + std::to_string(uid);
        ssize_t ignored = ::write(ends[1], answer.data(), answer.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string answer;
    char chunk[4096];
    for (ssize_t n; (n = ::read(ends[0], chunk, sizeof chunk)) > 0;)
        answer.append(chunk, static_cast<std::size_t>(n));
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return answer;
}

// Runs `act` as a user who is not root: as the user running the tests when that is
// not root, else as nobody (in no group but nobody's).
std::string asUserNotRoot(const std::function<std::string()> &act)
{
    if (::geteuid() != 0)
        return act();
    return asUser(kNobody, kNobody, {}, act);
}

// Owner, group and bits a save must keep. As root any ids will do; otherwise a
// group of the user's other than the one their new files get.
TEST_F(Keeping, ASaveKeepsTheOwnerAndGroupOfTheFileItReplaces)
{
    struct Case {
        unsigned owner, group, mode;
    };
    std::vector<Case> cases;
    if (::geteuid() == 0) {
        // Another user's file in a group of its own, the set-group-id bit, and a
        // file that root's group may read.
        cases = {
            {12345, 23456, 0640}, {12345, 23456, 02660}, {kNobody, 0, 0604}, {0, kNobody, 0600}};
    } else {
        std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
        groups.resize(
            static_cast<std::size_t>(::getgroups(static_cast<int>(groups.size()), groups.data())));
        auto other =
            std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getegid(); });
        if (other == groups.end())
            GTEST_SKIP()
                << "the user is in one group only: no group to keep that a new file would not get";
        cases = {{::geteuid(), *other, 0640}, {::geteuid(), *other, 02660}};
    }
    const std::string work = saved("shared.tvc");
    const std::string profile = folder / "profiles/Home.tvp";
    for (const Case &c : cases) {
        for (const std::string &path : {work, profile}) {
            writeBytes(path, "Home\x9D"
                             "Ann\r\n");
            ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
            ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        }
        ASSERT_TRUE(save(work)) << desktop.lastMessage();
        EXPECT_NE(readBytes(work).find("Harbour Lights"), std::string::npos);
        program.profile.prof_name = "Home";
        program.profile.prof_fname = "Bea";
        ASSERT_TRUE(program.profiles.saveProfile(program.profile.prof_name))
            << desktop.lastMessage();
        EXPECT_NE(readBytes(profile).find("Bea"), std::string::npos);
        for (const std::string &path : {work, profile})
            EXPECT_EQ(standingOf(path), std::make_tuple(c.owner, c.group, c.mode))
                << path << " " << c.owner << ":" << c.group << " " << std::oct << c.mode;
    }
    EXPECT_EQ(filesIn("savedwork"), std::vector<std::string>{"shared.tvc"});
    EXPECT_EQ(filesIn("profiles"), std::vector<std::string>{"Home.tvp"});
}

// What a command prints, and whether it ran and succeeded.
struct Printed {
    bool ok = false;
    std::string text;
};
Printed run(const std::string &command)
{
    Printed printed;
    FILE *pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return printed;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        printed.text.append(chunk, n);
    printed.ok = ::pclose(pipe) == 0;
    return printed;
}

// What a save must keep of a file beyond its owner, group and bits, as the system's
// own tools show it: the access list and the user's attributes (in hex, so that any
// byte shows).
std::string aclAndAttributesOf(const std::string &path)
{
    return run("getfacl --omit-header --numeric --absolute-names '" + path + "'").text +
           run("getfattr --dump --match='^user\\.' --encoding=hex --absolute-names '" + path + "'")
               .text;
}

// Why the tools or the file system cannot give files access lists and attributes
// here, or nothing when they can.
std::optional<std::string> noAccessLists(const std::string &folder)
{
    if (!run("setfacl --version").ok || !run("getfattr --version").ok)
        return "setfacl or getfattr is missing (tools/setup.sh check installs the packages acl and attr)";
    const std::string probe = folder + "/probe";
    writeBytes(probe, "");
    const bool kept = run("setfacl -m u:34567:rw '" + probe + "'").ok &&
                      run("setfattr -n user.probe -v 1 '" + probe + "'").ok;
    std::filesystem::remove(probe);
    if (!kept)
        return "the file system of " + folder + " keeps no access lists or user attributes";
    return std::nullopt;
}

// A save keeps the file's access control list, its "user." attributes and its
// set-id bits, saved by root and by a user who is not root (on whose writing the
// system clears set-id bits); a folder whose default list gives new files one does
// not give it to a file that had none. The work file and a profile alike.
TEST_F(Keeping, ASaveKeepsTheAccessListAttributesAndSetIdBitsOfTheFileItReplaces)
{
    if (auto why = noAccessLists(folder.path()))
        GTEST_SKIP() << *why;
    const bool root = ::geteuid() == 0;
    // As root: alice (12345, of no name) in the group share (23456), besides root
    // itself. As a user: that user, in a second group when they have one.
    uid_t alice = ::geteuid();
    gid_t share = ::getegid();
    if (root) {
        alice = 12345;
        share = 23456;
    } else {
        std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
        groups.resize(
            static_cast<std::size_t>(::getgroups(static_cast<int>(groups.size()), groups.data())));
        for (gid_t g : groups)
            if (g != ::getegid())
                share = g;
    }
    ::chmod(folder.path().c_str(), 0755);
    for (const char *place : {"savedwork", "profiles"})
        ::chmod((folder / place).c_str(), 0777);

    struct Case {
        unsigned mode;
        std::string acl;                                             // for setfacl -m
        std::vector<std::pair<std::string, std::string>> attributes; // for setfattr -v
        std::string folderDefault; // for setfacl -d -m on the folders
    };
    const Case cases[] = {
        {0640, "u:34567:rw", {{"user.note", "kept over a save"}}, ""},
        {06750, "", {}, ""},
        {02750, "u:34567:r,g:45678:rwx", {{"user.bytes", "0x00ff9d0d0a"}, {"user.empty", ""}}, ""},
        {0600, "", {{"user.a", "1"}}, "u:34567:rwx"},
    };
    const std::string work = saved("shared.tvc");
    const std::string profile = folder / "profiles/Home.tvp";
    struct Saver {
        const char *who;
        bool asAlice;
    };
    std::vector<Saver> savers = {{root ? "root" : "the user", false}};
    if (root)
        savers.push_back({"alice", true});
    for (const Saver &saver : savers) {
        for (const Case &c : cases) {
            std::map<std::string, std::pair<std::tuple<unsigned, unsigned, unsigned>, std::string>>
                before;
            for (const std::string &path : {work, profile}) {
                writeBytes(path, "Home\x9D"
                                 "Ann\r\n");
                ASSERT_EQ(::chown(path.c_str(), alice, share), 0);
                ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
                if (!c.acl.empty()) {
                    ASSERT_TRUE(run("setfacl -m " + c.acl + " '" + path + "'").ok) << c.acl;
                }
                for (const auto &[name, value] : c.attributes) {
                    Printed set = run("setfattr -n " + name + " -v '" + value + "' '" + path + "'");
                    ASSERT_TRUE(set.ok) << name << ": " << set.text;
                }
                before[path] = {standingOf(path), aclAndAttributesOf(path)};
                ASSERT_EQ(std::get<2>(before[path].first) & 06000, c.mode & 06000);
                if (!c.folderDefault.empty()) {
                    ASSERT_TRUE(
                        run("setfacl -d -m " + c.folderDefault + " '" + folderOf(path) + "'").ok);
                }
            }
            auto saveBoth = [&]() -> std::string {
                program.work.title = std::string("Saved by ") + saver.who;
                program.profile.prof_name = "Home";
                program.profile.prof_fname = program.work.title;
                if (!save(work) || !program.profiles.saveProfile(program.profile.prof_name))
                    return desktop.lastMessage();
                return "saved";
            };
            const std::string said =
                saver.asAlice ? asUser(alice, alice, {share}, saveBoth) : saveBoth();
            EXPECT_EQ(said, "saved") << saver.who << " " << std::oct << c.mode;
            for (const std::string &path : {work, profile}) {
                EXPECT_NE(readBytes(path).find(std::string("Saved by ") + saver.who),
                          std::string::npos)
                    << path;
                EXPECT_EQ(standingOf(path), before[path].first)
                    << saver.who << " saved " << path << " " << std::oct << c.mode;
                EXPECT_EQ(aclAndAttributesOf(path), before[path].second)
                    << saver.who << " saved " << path;
                run("setfacl -k '" + folderOf(path) + "'");
            }
        }
    }
    EXPECT_EQ(filesIn("savedwork"), std::vector<std::string>{"shared.tvc"});
    EXPECT_EQ(filesIn("profiles"), std::vector<std::string>{"Home.tvp"});
}

// Where the system will not let this user give the new file what the old one has,
// the save is refused by name, with what would be lost, and nothing is written: a
// set-group-id bit of a group the user is not in (which the folder gives every new
// file, so the group itself is kept), an attribute the user may not read. Only root
// can set such files up, so the save is made as alice, a user in no other group.
TEST_F(Keeping, AnAttributeOrSetIdBitThatCannotBeKeptIsRefusedByNameAndNothingIsWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file a group its user is not in";
    if (auto why = noAccessLists(folder.path()))
        GTEST_SKIP() << *why;
    const uid_t alice = 12345;
    const gid_t share = 23456;
    ::chmod(folder.path().c_str(), 0755);
    ASSERT_EQ(::chown((folder / "savedwork").c_str(), 0, share), 0);
    ASSERT_EQ(::chmod((folder / "savedwork").c_str(), 02777), 0);
    struct Case {
        std::string name;
        unsigned mode;
        std::string attribute;
        std::string reason;
    };
    const std::string unchanged = ". Nothing was written, so that the save does not ";
    const Case cases[] = {
        {"set-group-id.tvc", 02660, "",
         "Permission denied: the file has its set-group-id bit, which a new file made by user "
         "12345 "
         "cannot be given (user 12345 is not in the group 23456)" +
             unchanged + "change what the file may do."},
        {"unreadable.tvc", 0220, "user.note",
         "Permission denied: the file's extended attribute user.note cannot be read, so a new file "
         "could not be given it" +
             unchanged + "lose it."},
    };
    for (const Case &c : cases) {
        const std::string path = saved(c.name);
        writeBytes(path, "old");
        ASSERT_EQ(::chown(path.c_str(), alice, share), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        if (!c.attribute.empty()) {
            ASSERT_TRUE(run("setfattr -n " + c.attribute + " -v kept '" + path + "'").ok);
        }
        const std::string kept = aclAndAttributesOf(path);
        std::string said = asUser(alice, alice, {}, [&] {
            desktop.messages.clear();
            return save(path) ? std::string("saved") : desktop.lastMessage();
        });
        EXPECT_EQ(said,
                  "Error writing file: " + path + ".  Reported by writeAll sub. \r\n" + c.reason);
        EXPECT_EQ(readBytes(path), "old");
        EXPECT_EQ(standingOf(path), std::make_tuple(alice, share, c.mode)) << c.name;
        EXPECT_EQ(aclAndAttributesOf(path), kept);
    }
    EXPECT_EQ(filesIn("savedwork"),
              (std::vector<std::string>{"set-group-id.tvc", "unreadable.tvc"}));
}

// A user who may write a file but cannot give a new file its owner or its group is
// refused by name, with the reason, and the file stays as it was: a save never
// changes who may read a work. Only root can set such files up, so the save is made
// as nobody.
TEST_F(Keeping, AFileWhoseOwnerOrGroupCannotBeKeptIsRefusedByNameAndNothingIsWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file an owner or a group this user is not";
    ::chmod(folder.path().c_str(), 0755);
    ::chmod((folder / "savedwork").c_str(), 0777);
    struct Case {
        std::string name;
        unsigned owner, group;
        std::string reason;
    };
    const Case cases[] = {
        {"group.tvc", kNobody, 0,
         "Permission denied: the file belongs to the group root, and a new file made by nobody "
         "cannot be given "
         "that group (it would belong to nogroup). Nothing was written, so that the save does not "
         "change who "
         "may read the file."},
        {"owner.tvc", 12345, kNobody,
         "Permission denied: the file belongs to user 12345, and a new file made by nobody cannot "
         "be given to "
         "another user. Nothing was written, so that the save does not change who may read the "
         "file."},
    };
    for (const Case &c : cases) {
        const std::string path = saved(c.name);
        writeBytes(path, "old");
        ::chown(path.c_str(), c.owner, c.group);
        ::chmod(path.c_str(), 0666);
        std::string messages = asUserNotRoot([&] {
            desktop.messages.clear();
            return save(path) ? std::string("saved") : desktop.lastMessage();
        });
        EXPECT_EQ(messages,
                  "Error writing file: " + path + ".  Reported by writeAll sub. \r\n" + c.reason);
        EXPECT_EQ(readBytes(path), "old");
        EXPECT_EQ(standingOf(path), std::make_tuple(c.owner, c.group, 0666u));
    }
    EXPECT_EQ(filesIn("savedwork"), (std::vector<std::string>{"group.tvc", "owner.tvc"}));
}

// The system's calls by which a save reads and gives what a file carries, each
// counted by name, one of them refused as a file system may refuse it: a mount that
// keeps attributes read-only refuses taking one off, a FAT one changing a mode.
struct RefusingCalls : SystemCalls {
    std::string refused; // the call's name
    int error = 0;
    std::vector<std::string> made;

    int fchown(int fd, uid_t owner, gid_t group) override
    {
        return goesOn("fchown") ? SystemCalls::fchown(fd, owner, group) : -1;
    }
    int fchmod(int fd, mode_t mode) override
    {
        return goesOn("fchmod") ? SystemCalls::fchmod(fd, mode) : -1;
    }
    ssize_t listxattr(const char *path, char *names, std::size_t size) override
    {
        return goesOn("listxattr") ? SystemCalls::listxattr(path, names, size) : -1;
    }
    int fsetxattr(int fd, const char *name, const void *value, std::size_t size) override
    {
        return goesOn("fsetxattr") ? SystemCalls::fsetxattr(fd, name, value, size) : -1;
    }
    int fremovexattr(int fd, const char *name) override
    {
        return goesOn("fremovexattr") ? SystemCalls::fremovexattr(fd, name) : -1;
    }
    int count(const std::string &name) const
    {
        return static_cast<int>(std::count(made.begin(), made.end(), name));
    }

private:
    bool goesOn(const char *name)
    {
        made.push_back(name);
        if (refused != name)
            return true;
        errno = error;
        return false;
    }
};

// A save over a file that carries nothing the new file lacks (no access list, no
// attribute, the owner and group a new file gets, bits the umask leaves whole) makes
// the new file with its final bits and asks the system to change nothing, so a file
// system that refuses such changes (one that refuses every mode change, as a mount may)
// still takes the save, a private work as well as one that others may read. The old
// file's attributes are listed once. Bits that the umask cuts are given in one call
// once the file is written; a file under a new name is made as any new file there is,
// and nothing is asked after.
TEST_F(Keeping, ASaveAsksTheSystemOnlyForWhatTheNewFileNeeds)
{
    RefusingCalls calls;
    fs.callThrough(calls);
    const mode_t umask = ::umask(022);
    const std::pair<const char *, int> refusals[] = {
        {"fremovexattr", EACCES}, {"fchmod", EPERM}, {"fchmod", ENOSYS},
        {"fchown", EPERM},        {"fsetxattr", EACCES},
    };
    const std::string path = saved("plain.tvc");
    for (const unsigned mode : {0600u, 0644u, 0640u, 0604u}) {
        for (const auto &[call, error] : refusals) {
            writeBytes(path, "old");
            ASSERT_EQ(::chmod(path.c_str(), mode), 0);
            calls.refused = call;
            calls.error = error;
            calls.made.clear();
            program.work.title = std::string("Saved where ") + call + " fails";
            desktop.messages.clear();
            EXPECT_TRUE(save(path)) << std::oct << mode << " " << call << ": " << desktop.lastMessage();
            EXPECT_NE(readBytes(path).find(program.work.title), std::string::npos) << call;
            EXPECT_EQ(modeOf(path), mode) << call;
            for (const char *change : {"fchown", "fchmod", "fsetxattr", "fremovexattr"})
                EXPECT_EQ(calls.count(change), 0)
                    << change << ", with " << call << " refused, over " << std::oct << mode;
            EXPECT_EQ(calls.count("listxattr"), 1) << call;
        }
    }
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    calls.refused.clear();
    calls.made.clear();
    EXPECT_TRUE(save(path)) << desktop.lastMessage();
    EXPECT_EQ(modeOf(path), 0664u);
    EXPECT_EQ(calls.made, (std::vector<std::string>{"listxattr", "fchmod"}));
    const std::string fresh = saved("fresh.tvc");
    for (mode_t mask : {022, 077}) {
        ::umask(mask);
        calls.refused = "fchmod";
        calls.error = EPERM;
        calls.made.clear();
        EXPECT_TRUE(save(fresh)) << desktop.lastMessage();
        EXPECT_EQ(modeOf(fresh), 0644u & ~mask) << "umask " << std::oct << mask;
        EXPECT_EQ(calls.made, std::vector<std::string>{}) << "umask " << std::oct << mask;
        std::filesystem::remove(fresh);
    }
    ::umask(umask);
    EXPECT_EQ(filesIn("savedwork"), std::vector<std::string>{"plain.tvc"});
}

// Where the new file needs a change and the system refuses it, the save is refused
// as before, naming what would be lost, and nothing is written: bits the umask takes
// off a new file's, the bits of one that is its owner's alone until it is written, an
// access list the folder gives a new file that the old one lacks, the old file's
// access list (one beyond what the folder gives, where lists are read-only), its
// attribute.
TEST_F(Keeping, ANeededChangeTheSystemRefusesIsNamedAndNothingIsWritten)
{
    RefusingCalls calls;
    fs.callThrough(calls);
    const mode_t umask = ::umask(022);
    const std::string me = ::getpwuid(::geteuid()) ? ::getpwuid(::geteuid())->pw_name
                                                    : "user " + std::to_string(::geteuid());
    const std::string unchanged = ". Nothing was written, so that the save does not ";
    const std::optional<std::string> noLists = noAccessLists(folder.path());
    struct Case {
        unsigned mode;
        std::string acl, attribute, folderDefault; // for setfacl -m, setfattr -n, setfacl -d -m
        std::string call;
        int error;
        std::string reason;
    };
    const Case cases[] = {
        // Bits the umask takes off a new file's.
        {0664, "", "", "", "fchmod", EPERM,
         "Operation not permitted: the file's permission bits (0664) cannot be given to a new "
         "file made by " + me + " (it would have 0644)" + unchanged +
             "change who may read the file."},
        {0660, "", "", "", "fchmod", ENOSYS,
         "Function not implemented: the file's permission bits (0660) cannot be given to a new "
         "file made by " + me + " (it would have 0640)" + unchanged +
             "change who may read the file."},
        // A file with a list to set is its owner's alone until it is written.
        {0644, "u:34567:r", "", "", "fchmod", EPERM,
         "Operation not permitted: the file's permission bits (0644) cannot be given to a new "
         "file made by " + me + " (it would have 0600)" + unchanged +
             "change who may read the file."},
        {0640, "", "", "u:34567:rw", "fremovexattr", EACCES,
         "Permission denied: the folder gives a new file an access control list (ACL), which the "
         "file has not, and it cannot be taken off a new file made by " + me + unchanged +
             "change who may read the file."},
        {0640, "u:34567:rw", "", "", "fsetxattr", ENOTSUP,
         "Operation not supported: the file's access control list (ACL) cannot be given to a new "
         "file made by " + me + unchanged + "change who may read the file."},
        // A list beyond what the folder gives a new file, where lists are read-only.
        {0640, "u:45678:r", "", "u:34567:rw", "fsetxattr", EPERM,
         "Operation not permitted: the file's access control list (ACL) cannot be given to a new "
         "file made by " + me + unchanged + "change who may read the file."},
        {0644, "", "user.note", "", "fsetxattr", EACCES,
         "Permission denied: the file's extended attribute user.note cannot be given to a new "
         "file made by " + me + unchanged + "lose it."},
    };
    const std::string path = saved("kept.tvc");
    for (const Case &c : cases) {
        const bool needsLists = !c.acl.empty() || !c.attribute.empty() || !c.folderDefault.empty();
        if (needsLists && noLists)
            continue;
        writeBytes(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        if (!c.acl.empty()) {
            ASSERT_TRUE(run("setfacl -m " + c.acl + " '" + path + "'").ok);
        }
        if (!c.attribute.empty()) {
            ASSERT_TRUE(run("setfattr -n " + c.attribute + " -v kept '" + path + "'").ok);
        }
        if (!c.folderDefault.empty()) {
            ASSERT_TRUE(run("setfacl -d -m " + c.folderDefault + " '" + folderOf(path) + "'").ok);
        }
        const auto standing = standingOf(path);
        const std::string kept = noLists ? "" : aclAndAttributesOf(path);
        calls.refused = c.call;
        calls.error = c.error;
        desktop.messages.clear();
        EXPECT_FALSE(save(path)) << c.reason;
        EXPECT_EQ(desktop.messages,
                  std::vector<std::string>{"Error writing file: " + path +
                                           ".  Reported by writeAll sub. \r\n" + c.reason});
        EXPECT_EQ(readBytes(path), "old");
        EXPECT_EQ(standingOf(path), standing) << c.reason;
        if (!noLists) {
            EXPECT_EQ(aclAndAttributesOf(path), kept);
        }
        EXPECT_EQ(filesIn("savedwork"), std::vector<std::string>{"kept.tvc"});
        run("setfacl -k '" + folderOf(path) + "'");
        std::filesystem::remove(path);
    }
    ::umask(umask);
    if (noLists)
        GTEST_SKIP() << "only the cases of permission bits ran: " << *noLists;
}

// Who a file's access list names, each with what its mask leaves them.
std::map<std::pair<unsigned, unsigned>, unsigned> namedInList(const std::string &path)
{
    std::map<std::pair<unsigned, unsigned>, unsigned> named;
    std::string list(1024, '\0');
    const ssize_t got = ::getxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size());
    auto at = [&](ssize_t i) { return static_cast<unsigned char>(list[static_cast<std::size_t>(i)]); };
    unsigned mask = 07;
    for (ssize_t i = 4; i + 8 <= got; i += 8)
        if ((at(i) | at(i + 1) << 8) == 0x10)
            mask = at(i + 2) & 07;
    for (ssize_t i = 4; i + 8 <= got; i += 8) {
        const unsigned tag = at(i) | at(i + 1) << 8;
        if (tag == 0x02 || tag == 0x08)
            named[{tag, at(i + 4) | at(i + 5) << 8 | at(i + 6) << 16 | static_cast<unsigned>(at(i + 7)) << 24}] =
                at(i + 2) & mask;
    }
    return named;
}

// Watches the new file of a save from the moment it is made until it takes its final
// bits: the mode it is made with and has, the mode changes asked for, and, at each
// step until then, whether it is open to anyone whom a bound, the file it replaces
// or one newly made beside it, shuts out. A reader who opens it at any such moment
// keeps it open and reads all that is written. As root, nobody really tries to open
// both; as a user, the bits (which an access list's mask caps) and the users and
// groups the list names must give no one more than the bound gives them.
struct WatchedCalls : SystemCalls {
    std::string made;        // the new file's path
    std::string bound;       // the file that no one may open it beyond
    mode_t madeWith = 07777; // the mode it was asked to be made with
    unsigned madeAt = 07777; // the mode it had once made
    int modeChanges = 0;
    std::vector<std::string> exposed; // each step at which another could open it, and how

    void clear()
    {
        madeWith = madeAt = 07777;
        modeChanges = 0;
        exposed.clear();
    }
    int open(const char *path, int flags, mode_t mode) override
    {
        int fd = SystemCalls::open(path, flags, mode);
        if (fd >= 0 && (flags & O_CREAT)) {
            made = path;
            madeWith = mode;
            struct stat st {};
            ::fstat(fd, &st);
            madeAt = st.st_mode & 07777;
            look("made");
        }
        return fd;
    }
    int fchown(int fd, uid_t owner, gid_t group) override
    {
        look("fchown");
        return SystemCalls::fchown(fd, owner, group);
    }
    int fsetxattr(int fd, const char *name, const void *value, std::size_t size) override
    {
        look("fsetxattr");
        return SystemCalls::fsetxattr(fd, name, value, size);
    }
    int fremovexattr(int fd, const char *name) override
    {
        look("fremovexattr");
        return SystemCalls::fremovexattr(fd, name);
    }
    int fchmod(int fd, mode_t mode) override
    {
        ++modeChanges;
        look("fchmod");
        return SystemCalls::fchmod(fd, mode);
    }

private:
    void look(const char *step)
    {
        struct stat st {}, old {};
        if (::stat(made.c_str(), &st) != 0 || ::stat(bound.c_str(), &old) != 0)
            return;
        // Its group's bits go to a group that the bound's gives only its others' bits.
        const unsigned oldGroup = st.st_gid == old.st_gid ? old.st_mode & 070 : (old.st_mode & 07) << 3;
        const unsigned beyond = st.st_mode & 077 & ~(oldGroup | (old.st_mode & 07));
        char bits[32];
        std::snprintf(bits, sizeof bits, "%04o beyond %04o", st.st_mode & 07777, old.st_mode & 07777);
        std::string seen = beyond != 0 ? std::string(" with bits ") + bits : "";
        const auto oldNamed = namedInList(bound);
        for (const auto &[who, can] : namedInList(made)) {
            const auto was = oldNamed.find(who);
            if ((can & ~(was == oldNamed.end() ? old.st_mode & 07 : was->second)) != 0)
                seen += ", its list names " + std::to_string(who.second);
        }
        if (::geteuid() == 0) {
            auto opens = [](const std::string &path) {
                return asUser(kNobody, kNobody, {}, [&path] {
                    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                    if (fd < 0)
                        return std::string();
                    ::close(fd);
                    return std::string("opened");
                });
            };
            if (!opens(made).empty() && opens(bound).empty())
                seen += ", and nobody opened it";
        }
        if (!seen.empty())
            exposed.push_back(std::string(step) + seen);
    }
};

// A save's new file is its owner's alone from the moment it is made wherever its
// owner, group or access list must still change, and never open to more than the
// file it replaces, until it is written and takes the old file's bits and access
// list: a private work, one that others may read, one whose list lets nobody read it,
// one in a folder whose default list would let nobody read a new file. Where nothing
// must change, it is made with its final bits and no mode change follows. A file
// saved under a new name is made as any new file in its folder is, and ends so.
TEST_F(Keeping, ANewFileIsItsOwnersAloneUntilItIsWritten)
{
    WatchedCalls calls;
    fs.callThrough(calls);
    const mode_t umask = ::umask(022);
    const std::optional<std::string> noLists = noAccessLists(folder.path());
    ::chmod(folder.path().c_str(), 0755);
    for (const char *place : {"savedwork", "profiles"})
        ::chmod((folder / place).c_str(), 0777);
    struct Case {
        unsigned mode;
        std::string acl, folderDefault; // for setfacl -m, setfacl -d -m
        // The folder belongs to another group, without its set-group-id bit: a mount
        // may give the new file that group rather than its maker's.
        bool folderOfAnotherGroup = false;
    };
    const Case cases[] = {
        {0600, "", ""},
        {0644, "", ""},
        {0604, "", ""},
        {0640, "u:65534:r", ""},
        {0600, "", "u:65534:r"},
        {0664, "", "u:65534:rw"},
        {0640, "", "", true},
        {0644, "", "", true},
    };
    const std::string work = saved("private.tvc");
    const std::string profile = folder / "profiles/Home.tvp";
    for (const Case &c : cases) {
        if ((!c.acl.empty() || !c.folderDefault.empty()) && noLists)
            continue;
        if (c.folderOfAnotherGroup && ::geteuid() != 0)
            continue;
        // As root, a user's file, whose owner the new file must still take, and root's own.
        for (const bool othersFile : {::geteuid() == 0, false}) {
            for (const std::string &path : {work, profile}) {
                if (!c.folderDefault.empty()) {
                    ASSERT_TRUE(run("setfacl -d -m " + c.folderDefault + " '" + folderOf(path) + "'").ok);
                }
                ASSERT_EQ(::chown(folderOf(path).c_str(), static_cast<uid_t>(-1),
                                  c.folderOfAnotherGroup ? 12345 : ::getegid()),
                          0);
                // Made in its folder as any program makes a file, then set up by its user.
                std::filesystem::remove(path);
                writeBytes(path, "Home\x9D"
                                 "Ann\r\n");
                if (othersFile) {
                    ASSERT_EQ(::chown(path.c_str(), 12345, 12345), 0);
                }
                ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
                if (!c.acl.empty()) {
                    ASSERT_TRUE(run("setfacl -m " + c.acl + " '" + path + "'").ok);
                }
                const auto standing = standingOf(path);
                const std::string kept = noLists ? "" : aclAndAttributesOf(path);
                calls.bound = path;
                calls.clear();
                desktop.messages.clear();
                program.work.title = "Kept private at " + std::to_string(c.mode);
                program.profile.prof_name = "Home";
                program.profile.prof_fname = program.work.title;
                ASSERT_TRUE(path == work ? save(work)
                                         : program.profiles.saveProfile(program.profile.prof_name))
                    << desktop.lastMessage();
                char mode[8];
                std::snprintf(mode, sizeof mode, "%04o", c.mode);
                const std::string what = path + " " + (othersFile ? "of 12345 " : "") + mode + " " +
                                         c.acl + c.folderDefault;
                EXPECT_NE(readBytes(path).find(program.work.title), std::string::npos) << path;
                EXPECT_EQ(calls.exposed, std::vector<std::string>{}) << what;
                // Made with its final bits where nothing else is to change, else its
                // owner's alone, and never more than the old file's.
                // So is one whose group may do more than others where the folder's
                // group is not its maker's.
                const bool changes = othersFile || !c.acl.empty() ||
                                     (c.folderOfAnotherGroup && (c.mode & 070) >> 3 & ~c.mode & 07);
                EXPECT_EQ(calls.madeWith, changes ? c.mode & 0600 : c.mode)
                    << what << ": made with " << std::oct << calls.madeWith;
                EXPECT_EQ(calls.modeChanges, calls.madeAt == c.mode ? 0 : 1)
                    << what << ": made at " << std::oct << calls.madeAt;
                EXPECT_EQ(standingOf(path), standing) << path;
                if (!noLists) {
                    EXPECT_EQ(aclAndAttributesOf(path), kept) << path;
                }
                run("setfacl -k '" + folderOf(path) + "'");
            }
        }
    }
    for (const char *place : {"savedwork", "profiles"})
        ASSERT_EQ(::chown((folder / place).c_str(), static_cast<uid_t>(-1), ::getegid()), 0);
    // Under a new name, as a file that a program makes with 0644 in the same folder.
    for (const std::string &folderDefault : {std::string(), std::string("u:65534:rwx")}) {
        if (!folderDefault.empty() && noLists)
            continue;
        if (!folderDefault.empty()) {
            ASSERT_TRUE(run("setfacl -d -m " + folderDefault + " '" + saved("") + "'").ok);
        }
        for (mode_t mask : {022, 077, 027}) {
            ::umask(mask);
            const std::string fresh = saved("fresh.tvc"), likeIt = saved("like.tvc");
            ::close(::open(likeIt.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644));
            calls.bound = likeIt;
            calls.clear();
            ASSERT_TRUE(save(fresh)) << desktop.lastMessage();
            EXPECT_EQ(calls.exposed, std::vector<std::string>{})
                << "umask " << std::oct << mask << " " << folderDefault;
            EXPECT_EQ(calls.madeWith, 0644u) << std::oct << calls.madeWith;
            EXPECT_EQ(calls.modeChanges, 0) << "umask " << std::oct << mask << " " << folderDefault;
            EXPECT_EQ(modeOf(fresh), modeOf(likeIt)) << "umask " << std::oct << mask << " " << folderDefault;
            if (!noLists) {
                EXPECT_EQ(aclAndAttributesOf(fresh), aclAndAttributesOf(likeIt)) << folderDefault;
            }
            std::filesystem::remove(fresh);
            std::filesystem::remove(likeIt);
        }
        run("setfacl -k '" + saved("") + "'");
    }
    ::umask(umask);
    EXPECT_EQ(filesIn("savedwork"), std::vector<std::string>{"private.tvc"});
    EXPECT_EQ(filesIn("profiles"), std::vector<std::string>{"Home.tvp"});
    if (noLists)
        GTEST_SKIP() << "only the cases without access lists ran: " << *noLists;
}

// A file system that gives a new file a group of its own, whatever its folder and its
// maker, as a shared mount may.
struct StrayGroupCalls : SystemCalls {
    gid_t stray = 0;
    std::vector<std::string> made;

    static std::string octal(mode_t mode)
    {
        char text[8];
        std::snprintf(text, sizeof text, "%04o", mode);
        return text;
    }
    int open(const char *path, int flags, mode_t mode) override
    {
        int fd = SystemCalls::open(path, flags, mode);
        if (fd >= 0 && (flags & O_CREAT)) {
            made.push_back("made " + octal(mode));
            EXPECT_EQ(::fchown(fd, static_cast<uid_t>(-1), stray), 0);
        }
        return fd;
    }
    int fchown(int fd, uid_t owner, gid_t group) override
    {
        made.push_back("fchown");
        return SystemCalls::fchown(fd, owner, group);
    }
    int fchmod(int fd, mode_t mode) override
    {
        made.push_back("fchmod " + octal(mode));
        return SystemCalls::fchmod(fd, mode);
    }
};

// A new file made with the old file's bits, where the system was to give it the old
// file's group, that the system gives another group all the same is made its owner's
// alone at once, before anything else is asked, and takes the group and then, once
// written, its bits as any file whose group must change does.
TEST_F(Keeping, ANewFileGivenAnotherGroupThanItsFoldersIsItsOwnersAloneAtOnce)
{
    StrayGroupCalls calls;
    fs.callThrough(calls);
    if (::geteuid() == 0) {
        calls.stray = 12345;
    } else {
        gid_t groups[64];
        const int count = ::getgroups(64, groups);
        for (int i = 0; i < count; ++i)
            if (groups[i] != ::getegid())
                calls.stray = groups[i];
        if (calls.stray == 0)
            GTEST_SKIP() << "this user is in no second group";
    }
    const mode_t umask = ::umask(022);
    const std::string path = saved("shared.tvc");
    writeBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const auto standing = standingOf(path);
    EXPECT_TRUE(save(path)) << desktop.lastMessage();
    EXPECT_EQ(calls.made, (std::vector<std::string>{"made 0640", "fchmod 0600", "fchown", "fchmod 0640"}));
    EXPECT_EQ(standingOf(path), standing);
    EXPECT_NE(readBytes(path).find(program.work.title), std::string::npos);
    ::umask(umask);
    EXPECT_EQ(filesIn("savedwork"), std::vector<std::string>{"shared.tvc"});
}

// A mount that keeps attributes read-only refuses any change to a list. A file whose
// list is just what its folder's default list gives a new file needs none, however
// its user set its bits since, and such a file saves there; the new file's list is
// compared with the old one's before anything is set.
TEST_F(Keeping, AFileWithTheListItsFolderGivesSavesWhereListsAreReadOnly)
{
    if (auto why = noAccessLists(folder.path()))
        GTEST_SKIP() << *why;
    RefusingCalls calls;
    fs.callThrough(calls);
    calls.refused = "fsetxattr";
    calls.error = EPERM;
    const mode_t umask = ::umask(022);
    const std::string path = saved("shared.tvc");
    ASSERT_TRUE(run("setfacl -d -m u:34567:rw,g:45678:r '" + saved("") + "'").ok);
    struct Case {
        const char *made; // by whom
        int mode;         // then set by the user; -1 leaves it
    };
    const Case cases[] = {
        {"a program", -1}, {"a program", 0600}, {"a program", 0640}, {"this one", -1}, {"this one", 0660},
    };
    for (const Case &c : cases) {
        std::filesystem::remove(path);
        if (std::string(c.made) == "a program") {
            writeBytes(path, "old");
        } else {
            ASSERT_TRUE(save(path)) << desktop.lastMessage();
        }
        if (c.mode >= 0) {
            ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(c.mode)), 0);
        }
        const auto standing = standingOf(path);
        const std::string kept = aclAndAttributesOf(path);
        ASSERT_NE(kept.find("user:34567:rw-"), std::string::npos) << kept;
        calls.made.clear();
        desktop.messages.clear();
        program.work.title = std::string("Made by ") + c.made;
        EXPECT_TRUE(save(path)) << c.made << " " << std::oct << c.mode << ": " << desktop.lastMessage();
        EXPECT_NE(readBytes(path).find(program.work.title), std::string::npos);
        EXPECT_EQ(standingOf(path), standing) << c.made << " " << std::oct << c.mode;
        EXPECT_EQ(aclAndAttributesOf(path), kept) << c.made << " " << std::oct << c.mode;
        EXPECT_EQ(calls.count("fsetxattr") + calls.count("fremovexattr"), 0);
    }
    ::umask(umask);
    EXPECT_EQ(filesIn("savedwork"), std::vector<std::string>{"shared.tvc"});
}

// A save makes its new file in the file's folder, so a folder the user may not
// write refuses it even over a file they may write: the message names the folder.
TEST_F(Keeping, AFolderThatMayNotBeWrittenIsNamedAsTheReason)
{
    const std::string closed = folder / "closed";
    std::filesystem::create_directory(closed);
    writeBytes(closed + "/work.tvc", "old");
    ::chmod(closed.c_str(), 0755);
    ::chmod(folder.path().c_str(), 0755);
    if (::geteuid() == 0) {
        ::chown(closed.c_str(), kNobody, kNobody);
        ::chown((closed + "/work.tvc").c_str(), kNobody, kNobody);
    }
    ::chmod(closed.c_str(), 0555);
    const std::string messages = asUserNotRoot([&] {
        std::string seen;
        for (const char *name : {"/work.tvc", "/new.tvc"}) {
            desktop.messages.clear();
            seen += save(closed + name) ? std::string("saved") : desktop.lastMessage();
            seen += "|";
        }
        return seen;
    });
    EXPECT_EQ(
        messages,
        "Error writing file: " + closed +
            "/work.tvc.  Reported by writeAll sub. \r\nPermission denied: the folder " + closed +
            " may not be written (a save makes its new file there, beside the old one)|"
            "Error writing file: " +
            closed + "/new.tvc.  Reported by writeAll sub. \r\nPermission denied: the folder " +
            closed + " may not be written|");
    ::chmod(closed.c_str(), 0755);
    EXPECT_EQ(readBytes(closed + "/work.tvc"), "old");
    EXPECT_EQ(filesIn("closed"), std::vector<std::string>{"work.tvc"});
}

// Names up to the system's limit of 255 bytes, new and over an old file; a save's
// new file beside them must keep within that limit too.
TEST_F(Keeping, ANameUpToTheSystemsLimitIsSaved)
{
    std::string accented;
    for (int i = 0; i < 127; ++i)
        accented += "\xC3\xA9"; // é, two bytes
    const std::string names[] = {std::string(242, 'n') + ".tvc", std::string(251, 'n') + ".tvc",
                                 accented + "x", "x" + accented};
    for (const std::string &name : names) {
        ASSERT_LE(name.size(), 255u);
        const std::string path = saved(name);
        for (int time = 0; time < 2; ++time) {
            program.work.title = "Time " + std::to_string(time);
            ASSERT_TRUE(save(path)) << name.size() << " bytes: " << desktop.lastMessage();
            EXPECT_NE(readBytes(path).find(program.work.title), std::string::npos);
            if (time == 0)
                ::chmod(path.c_str(), 0600);
        }
        EXPECT_EQ(modeOf(path), 0600u);
        EXPECT_EQ(filesIn("savedwork"), std::vector<std::string>{name});
        std::filesystem::remove(path);
    }
}

TEST_F(Keeping, ASaveThroughASymbolicLinkReplacesTheFileItLeadsToAndKeepsTheLink)
{
    std::filesystem::create_directory(folder / "real");
    writeBytes(folder / "real/work.tvc", "old");
    ::chmod((folder / "real/work.tvc").c_str(), 0600);
    // A relative link, a link to that link, and an absolute one.
    ::symlink("../real/work.tvc", saved("link.tvc").c_str());
    ::symlink("link.tvc", saved("link2.tvc").c_str());
    ::symlink((folder / "real/work.tvc").c_str(), saved("absolute.tvc").c_str());
    for (const char *link : {"link.tvc", "link2.tvc", "absolute.tvc"}) {
        program.work.title = std::string("Through ") + link;
        ASSERT_TRUE(save(saved(link))) << desktop.lastMessage();
        EXPECT_TRUE(std::filesystem::is_symlink(saved(link))) << link;
        EXPECT_NE(readBytes(folder / "real/work.tvc").find(program.work.title), std::string::npos) << link;
        EXPECT_EQ(modeOf(folder / "real/work.tvc"), 0600u);
        EXPECT_EQ(program.file.fileName, saved(link)) << "the work keeps the name it was saved under";
    }
    EXPECT_EQ(filesIn("real"), std::vector<std::string>{"work.tvc"});

    // A link that leads nowhere yet makes the file it names.
    ::symlink("../real/later.tvc", saved("dangling.tvc").c_str());
    ASSERT_TRUE(save(saved("dangling.tvc"))) << desktop.lastMessage();
    EXPECT_TRUE(std::filesystem::is_symlink(saved("dangling.tvc")));
    EXPECT_NE(readBytes(folder / "real/later.tvc").find(program.work.title), std::string::npos);
}

TEST_F(Keeping, AReadOnlyFileIsRefusedByNameAndNothingIsWritten)
{
    const std::string work = saved("locked.tvc");
    writeBytes(work, "old");
    ::chmod(work.c_str(), 0444);
    ::symlink("locked.tvc", saved("to-locked.tvc").c_str());
    for (const std::string &path : {work, saved("to-locked.tvc")}) {
        desktop.messages.clear();
        EXPECT_FALSE(save(path));
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0], "Error writing file: " + path +
                                           ".  Reported by writeAll sub. \r\nPermission denied: the file is read-only");
        EXPECT_EQ(readBytes(work), "old");
        EXPECT_EQ(modeOf(work), 0444u);
    }
    EXPECT_EQ(filesIn("savedwork"), (std::vector<std::string>{"locked.tvc", "to-locked.tvc"}));

    // A profile as well.
    writeBytes(folder / "profiles/Home.tvp", "Home\x9D" "Ann\r\n");
    ::chmod((folder / "profiles/Home.tvp").c_str(), 0444);
    program.profile.prof_name = "Home";
    program.profile.prof_fname = "Bea";
    desktop.messages.clear();
    EXPECT_FALSE(program.profiles.saveProfile(program.profile.prof_name));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].find(folder / "profiles/Home.tvp"), std::string::npos);
    EXPECT_NE(desktop.messages[0].find("read-only"), std::string::npos);
    EXPECT_EQ(readBytes(folder / "profiles/Home.tvp"), "Home\x9D" "Ann\r\n");
}

TEST_F(Keeping, RefusalsGiveTheSystemsOwnReason)
{
    ::symlink("loop-b.tvc", saved("loop-a.tvc").c_str());
    ::symlink("loop-a.tvc", saved("loop-b.tvc").c_str());
    const std::string tooLong = saved(std::string(300, 'n') + ".tvc");
    std::filesystem::create_directory(folder / "closed");
    writeBytes(folder / "closed/work.tvc", "old");
    ::chmod((folder / "closed").c_str(), 0600); // not searchable

    struct Case {
        std::string path;
        std::string reason;
        bool rootPasses = false; // root searches any folder
    };
    const Case cases[] = {
        {saved("loop-a.tvc"), "Too many levels of symbolic links"},
        {tooLong, "File name too long"},
        {folder / "closed/work.tvc", "Permission denied", true},
        {saved("missing.tvc"), "File not found"},
        {folder / "nowhere/work.tvc", "Path not found"},
    };
    for (const Case &c : cases) {
        if (c.rootPasses && ::geteuid() == 0)
            continue;
        desktop.messages.clear();
        EXPECT_FALSE(program.openWorkFile(c.path)) << c.path;
        EXPECT_EQ(desktop.messages, std::vector<std::string>{"Error opening file: " + c.path + ". \r\n" + c.reason});
        if (c.reason == "File not found")
            continue; // a save makes a missing file
        desktop.messages.clear();
        EXPECT_FALSE(save(c.path)) << c.path;
        EXPECT_EQ(desktop.messages, std::vector<std::string>{"Error opening file: " + c.path + ". \r\n" + c.reason});
    }
    ::chmod((folder / "closed").c_str(), 0700);
    EXPECT_EQ(readBytes(folder / "closed/work.tvc"), "old");
    EXPECT_EQ(filesIn("savedwork"), (std::vector<std::string>{"loop-a.tvc", "loop-b.tvc"}));
}

TEST_F(Keeping, ACopyIntoTheTempFolderThatFailsSaysWhy)
{
    // A file where the temp folder should be: the folder cannot be made.
    writeBytes(folder / "temp", "not a folder");
    program.resources.showPdfResource(kCopyrightBasics);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0], "Error writing file: " + folder / "temp" +
                                       ". \r\nThe document " + nameOf(program.resources.pathOf(kCopyrightBasics)) +
                                       " could not be copied into the temp folder: File already exists.");
    EXPECT_TRUE(desktop.opened.empty());
}

// A sparse file: as large as asked, without the disk space.
void makeFileOfSize(const std::string &path, std::size_t size)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
}

TEST_F(Keeping, AFileLargerThanAnyTheProgramWritesIsRefusedUnreadAsDamaged)
{
    // The open work stays open.
    ASSERT_TRUE(save(saved("mine.tvc")));
    // Two gigabytes of nothing: reading it would take that much memory and more.
    makeFileOfSize(saved("huge.tvc"), std::size_t(2) << 30);
    makeFileOfSize(saved("just-over.tvc"), kMostWorkFileBytes + 1);
    for (const char *name : {"huge.tvc", "just-over.tvc"}) {
        desktop.messages.clear();
        fs.startCounting();
        EXPECT_FALSE(program.openWorkFile(saved(name)));
        EXPECT_EQ(desktop.messages, std::vector<std::string>{"Error reading file: " + saved(name) +
                                                             ".\r\nIt is not a Tavrolune Copyright work file."});
        EXPECT_EQ(program.work.title, "Harbour Lights");
        EXPECT_EQ(program.file.fileName, saved("mine.tvc"));
    }

    makeFileOfSize(folder / "profiles/Huge.tvp", kMostProfileBytes + 1);
    program.profile.prof_name = "Before";
    desktop.messages.clear();
    EXPECT_FALSE(program.profiles.openProfile(folder / "profiles/Huge.tvp"));
    EXPECT_EQ(desktop.messages, std::vector<std::string>{"Error reading file: " + folder / "profiles/Huge.tvp" +
                                                         ".\r\nIt is not a Tavrolune Copyright profile."});
}

// No save writes a file the program would refuse to read back. A work or profile
// that comes to exactly the size the program reads is saved and opens again; one
// byte more is refused, naming the file and the limit, and the file saved before
// stays as it was while the work stays open. A profile of exactly that size without
// its final line end opens, and Save, which adds the line end, is refused.
TEST_F(Keeping, ASaveLargerThanTheProgramReadsIsRefusedAndTheOldFileStays)
{
    const std::string work = saved("large.tvc");
    const std::string profile = folder / "profiles/Large.tvp";
    program.profile.prof_name = "Large";
    struct Kind {
        std::string kind, path;
        std::size_t limit;
        std::string *text;                 // the text that is made long
        std::function<std::size_t()> size; // what the record comes to on disk
        std::function<bool()> save, open;
    };
    const Kind kinds[] = {
        {"work file", work, kMostWorkFileBytes, &program.work.title,
         [&] { return cp1252::encode(makeBufferString(program.work)).size() + 2; },
         [&] { return save(work); }, [&] { return program.openWorkFile(work); }},
        {"profile", profile, kMostProfileBytes, &program.profile.prof_fname,
         [&] { return cp1252::encode(program.profiles.makeProfileBuffer()).size() + 2; },
         [&] { return program.profiles.saveProfile(program.profile.prof_name); },
         [&] { return program.profiles.openProfile(profile); }},
    };
    for (const Kind &k : kinds) {
        k.text->clear();
        const std::size_t rest = k.size();
        k.text->assign(k.limit - rest, 'x');
        ASSERT_EQ(k.size(), k.limit);
        desktop.messages.clear();
        ASSERT_TRUE(k.save()) << desktop.lastMessage();
        EXPECT_EQ(std::filesystem::file_size(k.path), k.limit);
        k.text->clear();
        ASSERT_TRUE(k.open()) << k.kind << ": " << desktop.lastMessage();
        EXPECT_EQ(k.text->size(), k.limit - rest) << k.kind;

        *k.text += "\xC3\xA9"; // é, one byte more on disk
        EXPECT_FALSE(k.save()) << k.kind;
        auto grouped = [](std::size_t n) {
            std::string digits = std::to_string(n);
            for (std::size_t at = digits.size(); at > 3; at -= 3)
                digits.insert(at - 3, ",");
            return digits;
        };
        EXPECT_EQ(desktop.messages,
                  std::vector<std::string>{
                      "Error writing file: " + k.path + ".  Reported by writeAll sub. \r\nThe " +
                      k.kind + " would come to " + grouped(k.limit + 1) + " bytes, more than the " +
                      grouped(k.limit) + " bytes that the program reads of a " + k.kind +
                      ", so it could not be opened again. Nothing was written: the "
                      "file stays as it was."});
        EXPECT_EQ(std::filesystem::file_size(k.path), k.limit) << k.kind;
        EXPECT_EQ(k.text->size(), k.limit - rest + 2) << k.kind << ": the work stays as it was";
        k.text->clear();
    }
    EXPECT_EQ(program.file.fileName, work) << "the work keeps its file";

    // A profile at the limit, read whole, that Save would make two bytes longer.
    const std::string whole = "Large\x9D" + std::string(kMostProfileBytes - 6, 'x');
    writeBytes(profile, whole);
    ASSERT_TRUE(program.profiles.openProfile(profile));
    desktop.messages.clear();
    EXPECT_FALSE(program.profiles.saveProfile(program.profile.prof_name));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].find(profile), std::string::npos);
    EXPECT_NE(desktop.messages[0].find("1,048,576 bytes"), std::string::npos);
    EXPECT_EQ(readBytes(profile), whole);
    EXPECT_EQ(filesIn("savedwork"), std::vector<std::string>{"large.tvc"});
    EXPECT_EQ(filesIn("profiles"), std::vector<std::string>{"Large.tvp"});
}

// The largest work the program can write: every list at the 9,999 records its count
// box takes, each record's texts at the longest box any list page has (150
// characters), every other text at the longest box of all (4,150), every number at
// its widest. The bound must lie well above it, and not so far that a file of that
// size could take the machine's memory.
TEST(WorkFileBound, LiesWellAboveTheLargestWorkTheProgramCanWrite)
{
    WorkRecord work;
    work.clear();
    const std::string longest(4150, 'x');
    for (const FieldInfo &field : savedFields()) {
        if (field.kind == FieldKind::Text || field.kind == FieldKind::OptionalText || field.kind == FieldKind::Spare)
            setFieldText(work, field, longest);
        else if (field.kind == FieldKind::Int16 || field.kind == FieldKind::Int32)
            setFieldText(work, field, "-32768");
    }
    const std::string recordText(150, 'x');
    auto fill = [&](auto &value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>)
            value = recordText;
        else if constexpr (std::is_same_v<T, bool>)
            value = false;
        else
            value = -32768;
    };
#define LIST_FIELD(kind, name) fill(work.name);
#include "core/list_fields.def"
#undef LIST_FIELD
    const std::pair<const PackedList *, std::string WorkRecord::*> lists[] = {
        {&authorList(), &WorkRecord::author_list},
        {&contributionList(), &WorkRecord::contribution_list},
        {&reclaimantList(), &WorkRecord::reclaimant_list},
        {&groupRenewalList(), &WorkRecord::group_renewal_list},
        {&mwOwnerList(), &WorkRecord::mw_owner_list},
        {&photoList(), &WorkRecord::photo_list},
        {&serialList(), &WorkRecord::serial_list},
        {&gattAuthorList(), &WorkRecord::gatt_author_list},
        {&gattTitleList(), &WorkRecord::gatt_title_list},
    };
    for (const auto &[list, field] : lists) {
        std::string packed;
        for (int n = 1; n <= 9999; ++n)
            packed += list->build(work, n) + kListRecordMark;
        work.*field = packed;
        EXPECT_EQ(list->count(work), 9999);
    }
    const std::size_t largest = cp1252::encode(makeBufferString(work)).size() + 2;
    std::printf("largest work file: %zu bytes; bound %zu bytes\n", largest, kMostWorkFileBytes);
    EXPECT_GE(kMostWorkFileBytes, largest + largest / 2);
    EXPECT_LE(kMostWorkFileBytes, 4 * largest);
}

} // namespace
} // namespace tavro
