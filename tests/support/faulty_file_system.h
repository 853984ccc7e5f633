#pragma once
// The real file system, made to fail one chosen step (a full disk, a refused
// rename) or to stop dead at it, as a killed program would.

#include <stdexcept>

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

    FileSystem &real() { return *real_; }

    bool readFile(const std::string &p, std::string &b, FileError &e) override { return real_->readFile(p, b, e); }
    bool createNew(const std::string &p, FileError &e) override { return trip(Step::Create, e) && real_->createNew(p, e); }
    bool writeOpen(const std::string &b, FileError &e) override
    {
        if (failAt == Step::Write && !kill) {
            // A full disk takes the first half and then refuses.
            real_->writeOpen(b.substr(0, b.size() / 2), e);
            e = fault;
            return false;
        }
        return trip(Step::Write, e) && real_->writeOpen(b, e);
    }
    bool syncAndClose(FileError &e) override { return trip(Step::Sync, e) && real_->syncAndClose(e); }
    void abandonOpen() override { real_->abandonOpen(); }
    bool rename(const std::string &f, const std::string &t, FileError &e) override
    {
        return trip(Step::Rename, e) && real_->rename(f, t, e);
    }
    bool remove(const std::string &p, FileError &e) override { return real_->remove(p, e); }
    bool append(const std::string &p, const std::string &b, FileError &e) override { return real_->append(p, b, e); }
    bool exists(const std::string &p) override { return real_->exists(p); }
    bool isFolder(const std::string &p) override { return real_->isFolder(p); }
    bool makeFolder(const std::string &p, FileError &e) override { return real_->makeFolder(p, e); }
    bool listFiles(const std::string &f, std::vector<std::string> &n, FileError &e) override
    {
        return real_->listFiles(f, n, e);
    }

private:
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
