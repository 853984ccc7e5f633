#pragma once
// The real file system, made to fail one chosen step (a full disk, a refused
// rename) or to stop dead at it, as a killed program would. It can also fail the
// N-th file operation of any kind, counting every call, so that a test can make
// each operation of a whole flow fail in turn.

#include <stdexcept>
#include <string>
#include <vector>

#include "core/file_system.h"

namespace tavro::test {

struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
};

class FaultyFileSystem : public FileSystem {
public:
    enum class Step { None, Create, Write, Sync, Rename };
    Step failAt = Step::None;
    bool kill = false; // stop dead instead of failing
    FileError fault{61, "Disk full"};

    // Counting: every call adds one to `calls` and its name to `log`; the call
    // whose number is `failCall` fails with `fault` (0 fails none). A failed
    // `exists` or `isFolder` answers false, as an unreadable entry looks absent;
    // `abandonOpen` cannot report a failure and is only counted.
    int failCall = 0;
    int calls = 0;
    std::vector<std::string> log;
    void startCounting(int fail = 0)
    {
        failCall = fail;
        calls = 0;
        log.clear();
    }

    FileSystem &real() { return *real_; }

    bool readFile(const std::string &p, std::string &b, FileError &e) override
    {
        return counted("readFile " + p, e) && real_->readFile(p, b, e);
    }
    bool createNew(const std::string &p, FileError &e) override
    {
        return counted("createNew " + p, e) && trip(Step::Create, e) && real_->createNew(p, e);
    }
    bool writeOpen(const std::string &b, FileError &e) override
    {
        bool counts = counted("writeOpen", e);
        if ((failAt == Step::Write && !kill) || !counts) {
            // A full disk takes the first half and then refuses.
            real_->writeOpen(b.substr(0, b.size() / 2), e);
            e = fault;
            return false;
        }
        return trip(Step::Write, e) && real_->writeOpen(b, e);
    }
    bool syncAndClose(FileError &e) override
    {
        if (!counted("syncAndClose", e)) {
            real_->abandonOpen(); // the file is closed, but its bytes may not all be on disk
            return false;
        }
        return trip(Step::Sync, e) && real_->syncAndClose(e);
    }
    void abandonOpen() override
    {
        FileError ignored;
        counted("abandonOpen", ignored);
        real_->abandonOpen();
    }
    bool rename(const std::string &f, const std::string &t, FileError &e) override
    {
        return counted("rename " + f + " " + t, e) && trip(Step::Rename, e) && real_->rename(f, t, e);
    }
    bool remove(const std::string &p, FileError &e) override
    {
        return counted("remove " + p, e) && real_->remove(p, e);
    }
    bool append(const std::string &p, const std::string &b, FileError &e) override
    {
        return counted("append " + p, e) && real_->append(p, b, e);
    }
    bool exists(const std::string &p) override
    {
        FileError ignored;
        return counted("exists " + p, ignored) && real_->exists(p);
    }
    bool isFolder(const std::string &p) override
    {
        FileError ignored;
        return counted("isFolder " + p, ignored) && real_->isFolder(p);
    }
    bool makeFolder(const std::string &p, FileError &e) override
    {
        return counted("makeFolder " + p, e) && real_->makeFolder(p, e);
    }
    bool listFiles(const std::string &f, std::vector<std::string> &n, FileError &e) override
    {
        return counted("listFiles " + f, e) && real_->listFiles(f, n, e);
    }

private:
    bool counted(std::string what, FileError &e)
    {
        log.push_back(std::move(what));
        if (++calls != failCall)
            return true;
        e = fault;
        return false;
    }
    bool trip(Step step, FileError &e)
    {
        if (step != failAt)
            return true;
        if (kill) {
            real_->abandonOpen();
            throw Killed();
        }
        e = fault;
        return false;
    }
    std::unique_ptr<FileSystem> real_ = makeSystemFileSystem();
};

} // namespace tavro::test
