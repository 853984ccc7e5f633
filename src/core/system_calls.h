#pragma once
// The system calls by which a save makes its new file, reads what the old file carries
// and gives it to the new one: one object, so that a test can count them, see how the
// new file is made, and make any one of them fail as a file system that refuses it
// would (a mount that keeps attributes read-only, one that cannot change a file's mode).

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstddef>

namespace tavro {

class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual int open(const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); }
    virtual int fstat(int fd, struct stat *st) { return ::fstat(fd, st); }
    virtual int fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }
    virtual int fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
    virtual ssize_t listxattr(const char *path, char *names, std::size_t size)
    {
        return ::listxattr(path, names, size);
    }
    virtual ssize_t getxattr(const char *path, const char *name, void *value, std::size_t size)
    {
        return ::getxattr(path, name, value, size);
    }
    virtual ssize_t fgetxattr(int fd, const char *name, void *value, std::size_t size)
    {
        return ::fgetxattr(fd, name, value, size);
    }
    virtual int fsetxattr(int fd, const char *name, const void *value, std::size_t size)
    {
        return ::fsetxattr(fd, name, value, size, 0);
    }
    virtual int fremovexattr(int fd, const char *name) { return ::fremovexattr(fd, name); }
};

} // namespace tavro
