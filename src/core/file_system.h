#pragma once
// The file operations the program needs, as small steps, so that tests can make any
// one of them fail (a full disk, a folder without rights) or stop the program dead
// between two of them.

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "result.h"

namespace tavro {

// A failure as the messages report it: a number and the system's description.
// 70 is "permission denied", 76 "path not found".
struct FileError {
    int number = 0;
    std::string description;
};

inline constexpr int kOutOfMemory = 7;
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kAccessError = 75;
inline constexpr int kPathNotFound = 76;
// A file larger than the reader was told to take; it is refused unread.
inline constexpr int kTooLarge = 1001;

// An extended attribute of a file: its full name ("user.note") and its value.
struct Attribute {
    std::string name;
    std::string value;
};

// The extended attribute that holds a file's access control list, when it has one
// beyond its permission bits.
inline constexpr const char *kAccessListAttribute = "system.posix_acl_access";

// Who a file belongs to and what its permission bits let others do with it: what a
// save must keep of the file it replaces, so that it never changes who may read a work.
struct Ownership {
    unsigned permissions = 0; // the permission bits, set-id and sticky bits included
    unsigned owner = 0;       // user id
    unsigned group = 0;       // group id
    // The access control list and the user's own attributes ("user."), which a save
    // carries over; an access list the old file lacks is taken off the new one.
    std::vector<Attribute> attributes;
};

// Why a path that is there cannot be read as a file.
inline FileError isAFolderError()
{
    return {kAccessError, "It is a folder, not a file."};
}
inline FileError notAPlainFileError()
{
    return {kAccessError, "It is not a plain file but a device, a pipe or a socket, which the "
                          "program does not read."};
}

// What is at a path, a final symbolic link not followed.
struct Entry {
    enum class Kind { Missing, File, Folder, Link, Other };
    Kind kind = Kind::Missing;
    std::string linkTarget; // what a link holds, as it holds it
    Ownership ownership;    // a file's
    // Whether this user may write the file (never one without write bits), or make
    // and remove files in the folder.
    bool writable = false;
};

// What a file operation that makes nothing reports: success, or why it failed.
using FileResult = Result<void, FileError>;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole of a plain file; a file of more than `limit` bytes is refused unread
    // with kTooLarge.
    virtual Result<std::string, FileError> readFileUpTo(const std::string &path, std::size_t limit) = 0;
    Result<std::string, FileError> readFile(const std::string &path)
    {
        return readFileUpTo(path, std::numeric_limits<std::size_t>::max());
    }
    // Creates a file that must not exist yet and keeps it open for writing. It is never
    // open to anyone the file it replaces shuts out, so that no one else can open it
    // and read what is written. Given an ownership that the system gives a new file
    // as made (its owner, group and access list), it is made with its permission
    // bits; otherwise it is made readable by its owner alone, takes the owner, the
    // group and the access list, cut to the owner alone, and syncAndClose gives it the
    // bits, which open the list as far as the old file's. It also takes the
    // attributes. Only what differs from what the new file has is changed (a list only
    // where it differs in more than the bits set, the bits only where the umask or a
    // change cut them), so a file system that refuses such changes takes a file that
    // needs none of them. When the system does not let this user give it one that it
    // needs, nothing is left made and the failure names what could not be kept.
    // Without one, the file is made as any new file there is, with 0644 less what the
    // umask, or the folder's default access list, takes off, and nothing is asked
    // after.
    // While it is open, no other program can take it for abandoned.
    virtual FileResult createNew(const std::string &path,
                                 const std::optional<Ownership> &ownership) = 0;
    // Whether a file that createNew made has been left behind by a program that
    // stopped before closing it, so that it may be removed.
    virtual bool isAbandoned(const std::string &) { return false; }
    virtual FileResult writeOpen(const std::string &bytes) = 0;
    // Gives the open file the permission bits it lacks, set-id bits included, now that
    // it is written; flushes it to the disk and closes it. Bits the system will not let
    // this user set fail, naming the file they belong to.
    virtual FileResult syncAndClose() = 0;
    virtual void abandonOpen() = 0;
    virtual FileResult rename(const std::string &from, const std::string &to) = 0;
    virtual FileResult remove(const std::string &path) = 0;
    virtual FileResult append(const std::string &path, const std::string &bytes) = 0;

    // What is at `path`; a missing entry is no failure, a folder that may not be
    // searched or a name too long is.
    virtual Result<Entry, FileError> lookUp(const std::string &path) = 0;
    // The attributes a save keeps of the file at `path` (its access control list and
    // its "user." attributes); none where the file system has none. One that cannot
    // be read fails, by name, since a save would lose it.
    virtual Result<std::vector<Attribute>, FileError> keptAttributes(const std::string &path) = 0;
    virtual bool exists(const std::string &path) = 0;
    virtual bool isFolder(const std::string &path) = 0;
    virtual FileResult makeFolder(const std::string &path) = 0;
    // The names of the plain files directly in a folder, in the order the system lists them.
    virtual Result<std::vector<std::string>, FileError> listFiles(const std::string &folder) = 0;
};

class SystemCalls;

// The real file system of this machine; the second makes the calls of a save through
// `calls`, which must outlive it.
std::unique_ptr<FileSystem> makeSystemFileSystem();
std::unique_ptr<FileSystem> makeSystemFileSystem(SystemCalls &calls);

// The entry a path ends at once every symbolic link on it is followed, and its path.
struct Followed {
    std::string path;
    Entry entry;
};
Result<Followed, FileError> followLinks(FileSystem &fs, const std::string &path);

// Writes `bytes` to `path` so that the old file is never lost: a new file is
// written beside it, flushed, and renamed over it; on any failure the old file is
// untouched and the new one is removed. A new file left by a save that was stopped
// dead is removed and its name used again, so such files never pile up.
// The replaced file stays what it was: a symbolic link stays a link (the file it
// leads to is replaced), the new file takes the old one's owner, group, access
// control list, "user." attributes and permission bits, set-id bits included, and a
// file the user may not write is refused with nothing written. So is a file whose
// owner, group, access list, attributes or set-id bits this user cannot give the new
// file: a save never changes who may read a work, nor loses what a file carries. A
// folder that may not be written is named, since the new file is made there. The new
// file's name stays within the system's limit on a name, however long the file's own
// name is.
FileResult replaceFile(FileSystem &fs, const std::string &path, const std::string &bytes);

// Path helpers: the folder part and the name part of a path.
std::string folderOf(const std::string &path);
std::string nameOf(const std::string &path);
std::string joinPath(const std::string &folder, const std::string &name);

} // namespace tavro
