#include "file_system.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "system_calls.h"

namespace tavro {

namespace {

FileError errorFromErrno(int code, const std::string &path)
{
    FileError error;
    error.description = std::strerror(code);
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY:
    case ETXTBSY:
        error.number = kPermissionDenied;
        break;
    case ENOENT:
    case ENOTDIR: {
        struct stat st {};
        std::string folder = folderOf(path);
        bool folderThere = folder.empty() || (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
        error.number = folderThere ? 53 : kPathNotFound;
        if (error.number == 53)
            error.description = "File not found";
        else
            error.description = "Path not found";
        break;
    }
    case ENOSPC:
    case EDQUOT:
        error.number = 61;
        error.description = "Disk full";
        break;
    case EEXIST:
        error.number = 58;
        error.description = "File already exists";
        break;
    default:
        error.number = 75;
        break;
    }
    return error;
}

// An access list as the system keeps it in an attribute: a four-byte version, then
// one eight-byte entry for each class of user, each a two-byte tag, two bytes of
// permissions and a four-byte id, all little-endian, in the system's own order.
constexpr const char *kDefaultListAttribute = "system.posix_acl_default";
constexpr std::size_t kListHead = 4;
constexpr std::size_t kListEntry = 8;
constexpr unsigned kListOwner = 0x01;
constexpr unsigned kListGroup = 0x04;
constexpr unsigned kListMask = 0x10;
constexpr unsigned kListOthers = 0x20;

unsigned twoBytesAt(const std::string &list, std::size_t at)
{
    return static_cast<unsigned char>(list[at]) | static_cast<unsigned char>(list[at + 1]) << 8;
}

bool isAccessList(const std::string &list)
{
    return list.size() >= kListHead && (list.size() - kListHead) % kListEntry == 0;
}

bool hasListMask(const std::string &list)
{
    for (std::size_t at = kListHead; at < list.size(); at += kListEntry)
        if (twoBytesAt(list, at) == kListMask)
            return true;
    return false;
}

// Whether a file's permission bits set the entry tagged `tag`: the owner's, the
// others' and the mask's, or the group's in a list without a mask.
bool setByBits(unsigned tag, bool masked)
{
    return tag == kListOwner || tag == kListOthers || tag == (masked ? kListMask : kListGroup);
}

// Whether two lists differ in nothing that the file's bits do not set.
bool sameListButBits(const std::string &a, const std::string &b)
{
    if (a.size() != b.size() || !isAccessList(a) || a.compare(0, kListHead, b, 0, kListHead) != 0)
        return false;
    const bool masked = hasListMask(a);
    for (std::size_t at = kListHead; at < a.size(); at += kListEntry) {
        const unsigned tag = twoBytesAt(a, at);
        if (tag != twoBytesAt(b, at) || a.compare(at + 4, 4, b, at + 4, 4) != 0)
            return false;
        if (!setByBits(tag, masked) && twoBytesAt(a, at + 2) != twoBytesAt(b, at + 2))
            return false;
    }
    return true;
}

// The list with everyone but the owner shut out, and the owner with at most reading
// and writing: what a file has while it is written. Its bits then open it as far as
// the list itself.
std::string ownerAlone(std::string list)
{
    if (!isAccessList(list))
        return list;
    const bool masked = hasListMask(list);
    for (std::size_t at = kListHead; at < list.size(); at += kListEntry) {
        const unsigned tag = twoBytesAt(list, at);
        if (setByBits(tag, masked)) {
            const unsigned kept = tag == kListOwner ? twoBytesAt(list, at + 2) & 06 : 0;
            list[at + 2] = static_cast<char>(kept);
            list[at + 3] = 0;
        }
    }
    return list;
}

class SystemFileSystem final : public FileSystem {
public:
    explicit SystemFileSystem(SystemCalls &calls) : calls_(calls) {}
    ~SystemFileSystem() override { abandonOpen(); }

    Result<std::string, FileError> readFileUpTo(const std::string &path, std::size_t limit) override
    {
        // Not blocking: opening a pipe would otherwise wait for a writer that never comes.
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return fail(path);
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            int code = errno;
            ::close(fd);
            return Failure{errorFromErrno(code, path)};
        }
        if (S_ISDIR(st.st_mode)) {
            ::close(fd);
            return Failure{isAFolderError()};
        }
        // Only a plain file has an end: a device or a pipe could be read forever.
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            return Failure{notAPlainFileError()};
        }
        const FileError tooLarge{kTooLarge, "The file is larger than " + std::to_string(limit) + " bytes"};
        if (static_cast<unsigned long long>(st.st_size) > limit) {
            ::close(fd);
            return Failure{tooLarge};
        }
        std::string bytes;
        char chunk[65536];
        for (;;) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                int code = errno;
                ::close(fd);
                return Failure{errorFromErrno(code, path)};
            }
            if (n == 0)
                break;
            // A file that grows while it is read is held to the same limit.
            if (static_cast<std::size_t>(n) > limit - bytes.size()) {
                ::close(fd);
                return Failure{tooLarge};
            }
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return bytes;
    }

    FileResult createNew(const std::string &path,
                         const std::optional<Ownership> &ownership) override
    {
        abandonOpen();
        // From the moment it is there, the new file is never open to anyone the file it
        // replaces shuts out: anyone who opened it while it is written would keep it
        // open and read all that is written. Where the system makes it with the old
        // file's owner, group and access list, it is made with the old file's bits
        // (set-id bits aside, which writing would clear), so that no mode change
        // follows; what the umask takes off them narrows it, and is given back once it
        // is written. Where any of those must still change, a change that may itself
        // open it wider (a group change gives the group bits to another group), it is
        // its owner's alone until it is written. A file that replaces none is made as
        // any new file there is (0644, less the umask or as the folder's default access
        // list gives it), and nothing is asked after.
        withOldBits_ = ownership && madeAsTheOld(*ownership, folderOf(path));
        const mode_t made = !ownership ? 0644
                            : withOldBits_    ? ownership->permissions & 07777 & ~kSetIdBits
                                       : ownership->permissions & 0600;
        fd_ = calls_.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, made);
        if (fd_ < 0)
            return fail(path);
        openPath_ = path;
        if (ownership) {
            if (std::optional<FileError> refused = take(*ownership, path)) {
                abandonOpen();
                ::unlink(path.c_str());
                return Failure{*refused};
            }
        }
        // The lock marks the file as being written; the system drops it when the
        // program ends, however it ends.
        ::flock(fd_, LOCK_EX | LOCK_NB);
        return {};
    }

    bool isAbandoned(const std::string &path) override
    {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat st {};
        bool abandoned = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return abandoned;
    }

    FileResult writeOpen(const std::string &bytes) override
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return fail(openPath_);
            }
            done += static_cast<std::size_t>(n);
        }
        return {};
    }

    FileResult syncAndClose() override
    {
        // The file takes its bits only now that it is written, before it takes the old
        // one's place: until then they could let another user open it. The system also
        // clears the set-id bits of a file that a user who is not root writes to.
        if (std::optional<FileError> refused = giveBits()) {
            abandonOpen();
            return Failure{*refused};
        }
        bool ok = ::fsync(fd_) == 0;
        int code = errno;
        if (::close(fd_) != 0 && ok) {
            ok = false;
            code = errno;
        }
        fd_ = -1;
        if (!ok)
            return Failure{errorFromErrno(code, openPath_)};
        return {};
    }

    void abandonOpen() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        bits_ = permissions_ = 0;
        withOldBits_ = false;
    }

    FileResult rename(const std::string &from, const std::string &to) override
    {
        if (::rename(from.c_str(), to.c_str()) != 0)
            return fail(to);
        return {};
    }

    FileResult remove(const std::string &path) override
    {
        if (::unlink(path.c_str()) != 0)
            return fail(path);
        return {};
    }

    FileResult append(const std::string &path, const std::string &bytes) override
    {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return fail(path);
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        int code = errno;
        ::close(fd);
        if (n != static_cast<ssize_t>(bytes.size()))
            return Failure{errorFromErrno(n < 0 ? code : ENOSPC, path)};
        return {};
    }

    Result<Entry, FileError> lookUp(const std::string &path) override
    {
        Entry entry;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return entry;
            return fail(path);
        }
        if (S_ISLNK(st.st_mode)) {
            entry.kind = Entry::Kind::Link;
            std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
            ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
            if (n < 0)
                return fail(path);
            target.resize(static_cast<std::size_t>(n));
            entry.linkTarget = target;
        } else if (S_ISDIR(st.st_mode)) {
            entry.kind = Entry::Kind::Folder;
            entry.writable = ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
        } else if (S_ISREG(st.st_mode)) {
            entry.kind = Entry::Kind::File;
            entry.ownership = {static_cast<unsigned>(st.st_mode & 07777), st.st_uid, st.st_gid};
            // A file without any write bit is read-only to the program, as it is to
            // the user, even when the system would let the administrator write it.
            entry.writable = (st.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
        } else {
            entry.kind = Entry::Kind::Other;
        }
        return entry;
    }

    Result<std::vector<Attribute>, FileError> keptAttributes(const std::string &path) override
    {
        std::vector<Attribute> kept;
        std::string names;
        // The list is asked for its size first; it may grow in between, so ask again.
        for (;;) {
            ssize_t size = calls_.listxattr(path.c_str(), nullptr, 0);
            if (size < 0 && errno == ENOTSUP)
                return kept; // a file system without attributes: there is nothing to keep
            if (size < 0)
                return fail(path);
            if (size == 0)
                return kept;
            names.resize(static_cast<std::size_t>(size));
            ssize_t got = calls_.listxattr(path.c_str(), names.data(), names.size());
            if (got >= 0) {
                names.resize(static_cast<std::size_t>(got));
                break;
            }
            if (errno != ERANGE)
                return fail(path);
        }
        for (std::size_t at = 0; at < names.size();) {
            const std::string name = names.c_str() + at;
            at += name.size() + 1;
            // The system's own ("security.", "trusted.") are given to every new file
            // by the system, or are root's alone.
            if (name != kAccessListAttribute && name.rfind("user.", 0) != 0)
                continue;
            std::string value;
            ssize_t got = -1;
            while (got < 0) {
                ssize_t size = calls_.getxattr(path.c_str(), name.c_str(), nullptr, 0);
                if (size >= 0) {
                    value.resize(static_cast<std::size_t>(size));
                    got = calls_.getxattr(path.c_str(), name.c_str(), value.data(), value.size());
                }
                if (got < 0 && errno != ERANGE)
                    break;
            }
            if (got < 0 && errno == ENODATA)
                continue; // taken off since it was listed
            if (got < 0) {
                FileError error = errorFromErrno(errno, path);
                error.description += ": the file's " + attributeName(name) +
                                     " cannot be read, so a new file could not be given it"
                                     ". Nothing was written, so that the save does not lose it.";
                return Failure{error};
            }
            value.resize(static_cast<std::size_t>(got));
            kept.push_back({name, std::move(value)});
        }
        return kept;
    }

    bool exists(const std::string &path) override
    {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0;
    }

    bool isFolder(const std::string &path) override
    {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    FileResult makeFolder(const std::string &path) override
    {
        if (::mkdir(path.c_str(), 0755) == 0 || (errno == EEXIST && isFolder(path)))
            return {};
        return fail(path);
    }

    Result<std::vector<std::string>, FileError> listFiles(const std::string &folder) override
    {
        std::vector<std::string> names;
        DIR *dir = ::opendir(folder.c_str());
        if (!dir) {
            if (errno == ENOENT)
                return Failure{FileError{kPathNotFound, "Path not found"}};
            return fail(joinPath(folder, "x"));
        }
        while (dirent *entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            struct stat st {};
            if (::stat(joinPath(folder, name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
                names.push_back(name);
        }
        ::closedir(dir);
        return names;
    }

private:
    // Whether a file made in `folder` has, as made, the owner, the group and the
    // access list (up to what the bits set) of `ownership`, so that it may be made
    // with its bits: the system gives a new file this user's owner and group, or the
    // folder's group where the folder has its set-group-id bit, and the access list
    // the folder's default list gives, if that names anyone. Outside a set-group-id
    // folder most file systems give this user's group, but some mounts (ext4's and
    // XFS's grpid) give the folder's: where the two differ, and the old file lets its
    // group do more than everyone else, the file is not made with its bits, so that
    // it is never open, however briefly, to a group the old file shuts out.
    bool madeAsTheOld(const Ownership &ownership, const std::string &folder)
    {
        struct stat place {};
        if (::stat(folder.c_str(), &place) != 0)
            return false;
        const bool setGroup = place.st_mode & S_ISGID;
        const gid_t group = setGroup ? place.st_gid : ::getegid();
        if (ownership.owner != ::geteuid() || ownership.group != group)
            return false;
        const unsigned groupBits = (ownership.permissions >> 3) & 07, othersBits = ownership.permissions & 07;
        if (!setGroup && place.st_gid != group && (groupBits & ~othersBits) != 0)
            return false;
        const std::string given = folderDefaultList(folder);
        const bool gives = isAccessList(given) && hasListMask(given);
        for (const Attribute &attribute : ownership.attributes)
            if (attribute.name == kAccessListAttribute)
                return gives && sameListButBits(given, attribute.value);
        return !gives;
    }

    // Gives the open file the owner, the group and the attributes of `ownership`, its
    // access list cut to the owner alone, and notes the bits it is to take once it is
    // written (a change of owner or group clears the set-id bits, an access list sets
    // the bits, and the bits set the list's owner, mask and others). A file made with
    // the old one's bits needs none of these changes; should the system have made it
    // otherwise all the same, it is first made its owner's alone. Only what differs
    // from what the new file has is asked for. Why it could not, naming what would be
    // lost.
    std::optional<FileError> take(const Ownership &ownership, const std::string &path)
    {
        struct stat st {};
        if (calls_.fstat(fd_, &st) != 0)
            return errorFromErrno(errno, path);
        // Some file systems refuse every change to attributes, so a list is set only
        // where the new file's differs from the old one's in more than the bits will
        // set, and taken off only a new file that has one the old file lacks.
        const Attribute *accessList = nullptr;
        for (const Attribute &attribute : ownership.attributes)
            if (attribute.name == kAccessListAttribute)
                accessList = &attribute;
        const bool listChanges = accessList ? !accessListIsSame(accessList->value) : givenAccessList();
        if (withOldBits_ && (st.st_uid != ownership.owner || st.st_gid != ownership.group || listChanges)) {
            const unsigned alone = st.st_mode & 0600;
            if (calls_.fchmod(fd_, alone) != 0)
                return bitsRefused(path, alone, st.st_mode & 07777);
            st.st_mode = (st.st_mode & ~07777u) | alone;
        }
        // Only what differs is asked for: a user may not even give a file the group
        // it already has when that is not one of theirs (a folder's set-group-id bit).
        const uid_t owner = st.st_uid == ownership.owner ? static_cast<uid_t>(-1) : ownership.owner;
        const gid_t group = st.st_gid == ownership.group ? static_cast<gid_t>(-1) : ownership.group;
        if ((owner != static_cast<uid_t>(-1) || group != static_cast<gid_t>(-1)) &&
            calls_.fchown(fd_, owner, group) != 0) {
            if (errno != EPERM)
                return errorFromErrno(errno, path);
            const std::string me = userName(::geteuid());
            const std::string unchanged =
                ". Nothing was written, so that the save does not change who may read the file.";
            if (owner != static_cast<uid_t>(-1))
                return FileError{kPermissionDenied,
                                 "Permission denied: the file belongs to " +
                                     userName(ownership.owner) + ", and a new file made by " + me +
                                     " cannot be given to another user" + unchanged};
            return FileError{kPermissionDenied,
                             "Permission denied: the file belongs to the group " +
                                 groupName(ownership.group) + ", and a new file made by " + me +
                                 " cannot be given that group (it would belong to " +
                                 groupName(st.st_gid) + ")" + unchanged};
        }
        const char *const unchanged = ". Nothing was written, so that the save does not ";
        auto refused = [&](const std::string &name) {
            FileError error = errorFromErrno(errno, path);
            error.description += ": the file's " + attributeName(name) +
                                 " cannot be given to a new file made by " +
                                 userName(::geteuid()) + unchanged +
                                 (name == kAccessListAttribute ? "change who may read the file."
                                                               : "lose it.");
            return error;
        };
        // A new file carries no attributes of its own but the access list that a
        // folder's default list gives it. Each of the old file's is given.
        for (const Attribute &attribute : ownership.attributes) {
            if (attribute.name == kAccessListAttribute)
                continue;
            if (calls_.fsetxattr(fd_, attribute.name.c_str(), attribute.value.data(),
                                 attribute.value.size()) != 0)
                return refused(attribute.name);
        }
        // A list set now is cut to the owner alone; the bits open it as far as the old
        // file's once the file is written.
        if (listChanges && accessList) {
            const std::string cut = ownerAlone(accessList->value);
            if (calls_.fsetxattr(fd_, kAccessListAttribute, cut.data(), cut.size()) != 0)
                return refused(kAccessListAttribute);
        } else if (listChanges) {
            if (calls_.fremovexattr(fd_, kAccessListAttribute) != 0 && errno != ENODATA &&
                errno != ENOTSUP) {
                FileError error = errorFromErrno(errno, path);
                error.description +=
                    ": the folder gives a new file an access control list (ACL), which the file "
                    "has not, and it cannot be taken off a new file made by " +
                    userName(::geteuid()) + unchanged + "change who may read the file.";
                return error;
            }
        }
        // An access list set or taken off may change the bits, so they are read again.
        if (listChanges && calls_.fstat(fd_, &st) != 0)
            return errorFromErrno(errno, path);
        bits_ = st.st_mode & 07777;
        permissions_ = ownership.permissions;
        return std::nullopt;
    }

    // Gives the written file the bits it is to have, where it has others, and checks
    // that the set-id bits held: a user who is not in the file's group sees the system
    // drop its set-group-id bit without a word.
    std::optional<FileError> giveBits()
    {
        if (bits_ == permissions_)
            return std::nullopt;
        if (calls_.fchmod(fd_, permissions_) != 0)
            return bitsRefused(openPath_, permissions_, bits_);
        const unsigned setId = permissions_ & kSetIdBits;
        if (setId == 0)
            return std::nullopt;
        struct stat st {};
        if (calls_.fstat(fd_, &st) != 0)
            return errorFromErrno(errno, openPath_);
        const unsigned lost = setId & ~static_cast<unsigned>(st.st_mode);
        if (lost == 0)
            return std::nullopt;
        const std::string bits = lost == kSetIdBits ? "set-user-id and set-group-id bits"
                                 : lost == S_ISUID  ? "set-user-id bit"
                                                    : "set-group-id bit";
        const std::string me = userName(::geteuid());
        return FileError{
            kPermissionDenied,
            "Permission denied: the file has its " + bits + ", which a new file made by " + me +
                " cannot be given" +
                (lost & S_ISGID ? " (" + me + " is not in the group " + groupName(st.st_gid) + ")"
                                : std::string()) +
                ". Nothing was written, so that the save does not change what the file may do."};
    }

    // Why the new file at `path` could not be given `bits`, which it lacks.
    FileError bitsRefused(const std::string &path, unsigned bits, unsigned has)
    {
        FileError error = errorFromErrno(errno, path);
        error.description += ": the file's permission bits (" + octal(bits) +
                             ") cannot be given to a new file made by " + userName(::geteuid()) +
                             " (it would have " + octal(has) +
                             "). Nothing was written, so that the save does not change who may "
                             "read the file.";
        return error;
    }

    // Whether the open file's access list is `wanted` once the bits have set its
    // owner, mask and others: as it is where the old file has just the list that the
    // folder's default list gives a new file.
    bool accessListIsSame(const std::string &wanted)
    {
        std::string list(wanted.size(), '\0');
        const ssize_t got = calls_.fgetxattr(fd_, kAccessListAttribute, list.data(), list.size());
        return got == static_cast<ssize_t>(wanted.size()) && sameListButBits(list, wanted);
    }

    // The folder's default access list, empty where it has none.
    std::string folderDefaultList(const std::string &folder)
    {
        std::string list(1024, '\0');
        ssize_t got = calls_.getxattr(folder.c_str(), kDefaultListAttribute, list.data(), list.size());
        if (got < 0 && errno == ERANGE) {
            got = calls_.getxattr(folder.c_str(), kDefaultListAttribute, nullptr, 0);
            if (got > 0) {
                list.resize(static_cast<std::size_t>(got));
                got = calls_.getxattr(folder.c_str(), kDefaultListAttribute, list.data(), list.size());
            }
        }
        list.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return list;
    }

    // Whether the open file has an access control list, as a new file has when its
    // folder's default list gives it one; a file system without lists has none. Where
    // the system cannot say, it is taken to have one, so that it is taken off.
    bool givenAccessList()
    {
        if (calls_.fgetxattr(fd_, kAccessListAttribute, nullptr, 0) >= 0)
            return true;
        return errno != ENODATA && errno != ENOTSUP;
    }

    // Permission bits as a person writes them: 0640.
    static std::string octal(unsigned bits)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%04o", bits);
        return text;
    }

    // How a message names an attribute.
    static std::string attributeName(const std::string &name)
    {
        return name == kAccessListAttribute ? "access control list (ACL)"
                                            : "extended attribute " + name;
    }

    static std::string userName(uid_t id)
    {
        const passwd *user = ::getpwuid(id);
        return user ? user->pw_name : "user " + std::to_string(id);
    }
    static std::string groupName(gid_t id)
    {
        const group *found = ::getgrgid(id);
        return found ? found->gr_name : std::to_string(id);
    }

    // The failure the last system call reported, for a file at `path`.
    static Failure<FileError> fail(const std::string &path) { return {errorFromErrno(errno, path)}; }

    static constexpr unsigned kSetIdBits = S_ISUID | S_ISGID;

    SystemCalls &calls_;
    int fd_ = -1;
    std::string openPath_;
    // The bits the open file has, and those it is to be given once it is written.
    unsigned bits_ = 0;
    unsigned permissions_ = 0;
    // Whether it was made with the bits of the file it replaces, not its owner's alone.
    bool withOldBits_ = false;
};

} // namespace

std::unique_ptr<FileSystem> makeSystemFileSystem()
{
    // Never destroyed: a file system may be used until the program ends.
    static SystemCalls *const system = new SystemCalls;
    return makeSystemFileSystem(*system);
}

std::unique_ptr<FileSystem> makeSystemFileSystem(SystemCalls &calls)
{
    return std::make_unique<SystemFileSystem>(calls);
}

Result<Followed, FileError> followLinks(FileSystem &fs, const std::string &path)
{
    // As many links as the system itself follows before it gives up.
    constexpr int kMostLinks = 40;
    Followed at{path, {}};
    for (int links = 0;; ++links) {
        auto entry = fs.lookUp(at.path);
        if (!entry)
            return Failure{entry.error()};
        at.entry = entry.value();
        if (at.entry.kind != Entry::Kind::Link)
            return at;
        if (links == kMostLinks)
            return Failure{FileError{kAccessError, std::strerror(ELOOP)}};
        const std::string &target = at.entry.linkTarget;
        at.path = !target.empty() && target[0] == '/' ? target : joinPath(folderOf(at.path), target);
    }
}

namespace {

// The longest name a folder entry may have, in bytes.
constexpr std::size_t kLongestName = NAME_MAX;

// The name of a save's new file beside the file `name`: ".NAME.saving-N". A name too
// long to leave room for the rest is cut, between two characters, so that the new
// name stays within the system's limit. Every save of a file cuts its name the same
// way, so a later save still finds the file of a save that was stopped dead.
std::string savingName(const std::string &name, int attempt)
{
    const std::string tail = ".saving-" + std::to_string(attempt);
    std::size_t kept = std::min(name.size(), kLongestName - 1 - tail.size());
    // A UTF-8 character is not split: bytes 10xxxxxx continue the one before.
    while (kept > 0 && kept < name.size() &&
           (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
        --kept;
    return "." + name.substr(0, kept) + tail;
}

} // namespace

FileResult replaceFile(FileSystem &fs, const std::string &given, const std::string &bytes)
{
    // Behind a link, the file the link leads to is the one replaced.
    auto followed = followLinks(fs, given);
    if (!followed)
        return Failure{followed.error()};
    const std::string &path = followed.value().path;
    const Entry &old = followed.value().entry;
    std::optional<Ownership> ownership;
    if (old.kind == Entry::Kind::File) {
        // Renaming over a read-only file would succeed; the user said it must not change.
        if (!old.writable)
            return Failure{FileError{kPermissionDenied, "Permission denied: the file is read-only"}};
        ownership = old.ownership;
        auto attributes = fs.keptAttributes(path);
        if (!attributes)
            return Failure{attributes.error()};
        ownership->attributes = std::move(attributes).value();
    } else if (old.kind != Entry::Kind::Missing) {
        return Failure{FileError{kAccessError, "Path/File access error"}};
    }

    // The new file sits in the same folder, so the rename cannot cross file systems.
    const std::string folder = folderOf(path);
    std::string temporary;
    for (int attempt = 0;; ++attempt) {
        temporary = joinPath(folder, savingName(nameOf(path), attempt));
        FileResult created = fs.createNew(temporary, ownership);
        if (created)
            break;
        if (created.error().number == kFileExists && fs.isAbandoned(temporary) && fs.remove(temporary) &&
            (created = fs.createNew(temporary, ownership)))
            break;
        if (created.error().number == kPermissionDenied) {
            // A file the user may write, in a folder they may not: the reason is the folder's.
            auto place = fs.lookUp(folder);
            if (place && place.value().kind == Entry::Kind::Folder && !place.value().writable)
                return Failure{FileError{kPermissionDenied,
                                         created.error().description + ": the folder " + folder +
                                             " may not be written" +
                                             (old.kind == Entry::Kind::File
                                                  ? " (a save makes its new file there, beside the old one)"
                                                  : "")}};
        }
        if (created.error().number != kFileExists || attempt > 50)
            return created;
    }
    if (FileResult written = fs.writeOpen(bytes); !written) {
        fs.abandonOpen();
        fs.remove(temporary);
        return written;
    }
    FileResult replaced = fs.syncAndClose();
    if (replaced)
        replaced = fs.rename(temporary, path);
    if (!replaced)
        fs.remove(temporary);
    return replaced;
}

std::string folderOf(const std::string &path)
{
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string &path)
{
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string joinPath(const std::string &folder, const std::string &name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace tavro
