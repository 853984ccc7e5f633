#pragma once
// The real file system, made to fail one chosen step (a full disk, a refused
// rename) or to stop dead at it, as a killed program would. It can also fail the
// N-th file operation of any kind, counting every call, so that a test can make
// each operation of a whole flow fail in turn.

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/file_system.h"
#include "core/system_calls.h"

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
    // Reading a file runs out of memory, as a huge file under a memory limit does.
    bool outOfMemory = false;
    std::vector<std::string> log;
    void startCounting(int fail = 0)
    {
        failCall = fail;
        calls = 0;
        log.clear();
    }

    FileSystem &real() { return *real_; }
    // Makes the real file system's calls through `calls`, which must outlive it.
    void callThrough(SystemCalls &calls) { real_ = makeSystemFileSystem(calls); }

    Result<std::string, FileError> readFileUpTo(const std::string &p, std::size_t limit) override
    {
        if (outOfMemory)
            throw std::bad_alloc();
        return counted("readFile " + p) ? real_->readFileUpTo(p, limit) : Failure{fault};
    }
    FileResult createNew(const std::string &p, const std::optional<Ownership> &ownership) override
    {
        return counted("createNew " + p) && trip(Step::Create) ? real_->createNew(p, ownership)
                                                               : Failure{fault};
    }
    FileResult writeOpen(const std::string &b) override
    {
        bool counts = counted("writeOpen");
        if ((failAt == Step::Write && !kill) || !counts) {
            // A full disk takes the first half and then refuses.
            real_->writeOpen(b.substr(0, b.size() / 2));
            return Failure{fault};
        }
        return trip(Step::Write) ? real_->writeOpen(b) : Failure{fault};
    }
    FileResult syncAndClose() override
    {
        if (!counted("syncAndClose")) {
            real_->abandonOpen(); // the file is closed, but its bytes may not all be on disk
            return Failure{fault};
        }
        return trip(Step::Sync) ? real_->syncAndClose() : Failure{fault};
    }
    void abandonOpen() override
    {
        counted("abandonOpen");
        real_->abandonOpen();
    }
    FileResult rename(const std::string &f, const std::string &t) override
    {
        bool goesOn = counted("rename " + f + " " + t) && trip(Step::Rename);
        return goesOn ? real_->rename(f, t) : Failure{fault};
    }
    FileResult remove(const std::string &p) override
    {
        return counted("remove " + p) ? real_->remove(p) : Failure{fault};
    }
    FileResult append(const std::string &p, const std::string &b) override
    {
        return counted("append " + p) ? real_->append(p, b) : Failure{fault};
    }
    Result<Entry, FileError> lookUp(const std::string &p) override
    {
        return counted("lookUp " + p) ? real_->lookUp(p) : Failure{fault};
    }
    Result<std::vector<Attribute>, FileError> keptAttributes(const std::string &p) override
    {
        return counted("keptAttributes " + p) ? real_->keptAttributes(p) : Failure{fault};
    }
    bool exists(const std::string &p) override
    {
        return counted("exists " + p) && real_->exists(p);
    }
    bool isFolder(const std::string &p) override
    {
        return counted("isFolder " + p) && real_->isFolder(p);
    }
    FileResult makeFolder(const std::string &p) override
    {
        return counted("makeFolder " + p) ? real_->makeFolder(p) : Failure{fault};
    }
    Result<std::vector<std::string>, FileError> listFiles(const std::string &f) override
    {
        return counted("listFiles " + f) ? real_->listFiles(f) : Failure{fault};
    }

private:
    // Whether the call may go on: false for the call numbered `failCall`.
    bool counted(std::string what)
    {
        log.push_back(std::move(what));
        return ++calls != failCall;
    }
    // Whether the call may go on past the chosen step; a kill stops dead there.
    bool trip(Step step)
    {
        if (step != failAt)
            return true;
        if (kill) {
            real_->abandonOpen();
            throw Killed();
        }
        return false;
    }
    std::unique_ptr<FileSystem> real_ = makeSystemFileSystem();
};

} // namespace tavro::test
