#include "file_system.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

class SystemFileSystem final : public FileSystem {
public:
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

    FileResult createNew(const std::string &path, std::optional<unsigned> permissions) override
    {
        abandonOpen();
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ < 0)
            return fail(path);
        // Set after the file is made, so that the umask takes nothing from them.
        if (permissions && ::fchmod(fd_, *permissions) != 0) {
            int code = errno;
            abandonOpen();
            ::unlink(path.c_str());
            return Failure{errorFromErrno(code, path)};
        }
        // The lock marks the file as being written; the system drops it when the
        // program ends, however it ends.
        ::flock(fd_, LOCK_EX | LOCK_NB);
        openPath_ = path;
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
        } else if (S_ISREG(st.st_mode)) {
            entry.kind = Entry::Kind::File;
            entry.permissions = st.st_mode & 0777;
            // A file without any write bit is read-only to the program, as it is to
            // the user, even when the system would let the administrator write it.
            entry.writable = (st.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
        } else {
            entry.kind = Entry::Kind::Other;
        }
        return entry;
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
    // The failure the last system call reported, for a file at `path`.
    static Failure<FileError> fail(const std::string &path) { return {errorFromErrno(errno, path)}; }

    int fd_ = -1;
    std::string openPath_;
};

} // namespace

std::unique_ptr<FileSystem> makeSystemFileSystem() { return std::make_unique<SystemFileSystem>(); }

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

FileResult replaceFile(FileSystem &fs, const std::string &given, const std::string &bytes)
{
    // Behind a link, the file the link leads to is the one replaced.
    auto followed = followLinks(fs, given);
    if (!followed)
        return Failure{followed.error()};
    const std::string &path = followed.value().path;
    const Entry &old = followed.value().entry;
    std::optional<unsigned> permissions;
    if (old.kind == Entry::Kind::File) {
        // Renaming over a read-only file would succeed; the user said it must not change.
        if (!old.writable)
            return Failure{FileError{kPermissionDenied, "Permission denied: the file is read-only"}};
        permissions = old.permissions;
    } else if (old.kind != Entry::Kind::Missing) {
        return Failure{FileError{kAccessError, "Path/File access error"}};
    }

    // The new file sits in the same folder, so the rename cannot cross file systems.
    std::string temporary;
    for (int attempt = 0;; ++attempt) {
        temporary = joinPath(folderOf(path), "." + nameOf(path) + ".saving-" + std::to_string(attempt));
        FileResult created = fs.createNew(temporary, permissions);
        if (created)
            break;
        if (created.error().number == kFileExists && fs.isAbandoned(temporary) && fs.remove(temporary) &&
            (created = fs.createNew(temporary, permissions)))
            break;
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
