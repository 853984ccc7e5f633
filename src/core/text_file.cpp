#include "text_file.h"

#include "cp1252.h"

#include <new>
#include <optional>

namespace tavro {

std::string linesWithCrLf(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + 2);
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find('\r', i);
        if (end == std::string::npos) {
            out.append(text, i, std::string::npos);
            out += "\r\n";
            break;
        }
        out.append(text, i, end - i);
        out += "\r\n";
        i = end + 1;
        if (i < text.size() && text[i] == '\n')
            ++i;
    }
    return out;
}

namespace {

// Why a file cannot be opened, or nothing when it can: for writing, a place where a
// file can be made or replaced; for reading, an existing file. Every reason is the
// system's own (a folder that may not be searched, a loop of links, a name too long).
std::optional<FileError> unusable(FileSystem &fs, const std::string &path, bool forWriting)
{
    const FileError accessError{kAccessError, "Path/File access error"};
    if (path.empty())
        return accessError;
    if (path.back() == '/')
        return !forWriting && fs.isFolder(path) ? isAFolderError() : accessError;
    auto followed = followLinks(fs, path);
    if (!followed)
        return followed.error();
    const Entry &entry = followed.value().entry;
    // Only a plain file is read: a folder has no text, and a pipe or a device is
    // never opened, as reading one could wait for ever or never end.
    if (!forWriting && entry.kind == Entry::Kind::Folder)
        return isAFolderError();
    if (!forWriting && entry.kind == Entry::Kind::Other)
        return notAPlainFileError();
    if (entry.kind == Entry::Kind::Folder || (forWriting && entry.kind == Entry::Kind::Other))
        return accessError;
    if (entry.kind != Entry::Kind::Missing)
        return std::nullopt;
    auto folder = followLinks(fs, folderOf(followed.value().path));
    if (!folder)
        return folder.error();
    if (folder.value().entry.kind != Entry::Kind::Folder)
        return FileError{kPathNotFound, "Path not found"};
    if (forWriting)
        return std::nullopt;
    return FileError{kFileNotFound, "File not found"};
}

} // namespace

std::string notOurFileMessage(const std::string &path, const std::string &kind)
{
    return "Error reading file: " + path + ".\r\nIt is not a Tavrolune Copyright " + kind + ".";
}

std::string outOfMemoryMessage(const std::string &path)
{
    return "Error reading file: " + path + ".  Reported by readAll sub. \r\nOut of memory";
}

bool TextFile::openFile(const std::string &path)
{
    path_ = path;
    std::optional<FileError> error = unusable(fs_, path, writeMode_);
    isOpen_ = !error;
    if (error)
        desktop_.showMessage("Error opening file: " + path + ". \r\n" + error->description);
    return isOpen_;
}

bool TextFile::readAll(std::string &text, std::size_t limit, const std::string &kind)
{
    if (!isOpen_)
        return false;
    isOpen_ = false;
    lastLineEnded_ = false;
    try {
        auto bytes = fs_.readFileUpTo(path_, limit);
        if (!bytes && bytes.error().number == kTooLarge) {
            desktop_.showMessage(notOurFileMessage(path_, kind));
            return false;
        }
        if (!bytes) {
            desktop_.showMessage("Error reading file: " + path_ + ".  Reported by readAll sub. \r\n" +
                                 bytes.error().description);
            return false;
        }
        const std::string &raw = bytes.value();
        lastLineEnded_ = !raw.empty() &&
                         (raw.back() == '\r' ||
                          (raw.back() == '\n' && raw.size() >= 2 && raw[raw.size() - 2] == '\r'));
        text += linesWithCrLf(cp1252::decode(raw));
    } catch (const std::bad_alloc &) {
        reportOutOfMemory(path_);
        return false;
    }
    isOpen_ = true;
    return true;
}

namespace {

// A count of bytes as a person reads it: 1,048,576.
std::string grouped(std::size_t number)
{
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

} // namespace

bool TextFile::writeAll(const std::string &text, std::size_t limit, const std::string &kind)
{
    if (!isOpen_ || !writeMode_)
        return reportWritten(Failure{FileError{}});
    bool lossless = true;
    std::string bytes = cp1252::encode(text, &lossless);
    if (!lossless)
        return reportWritten(Failure{FileError{
            5, "The text holds characters that a Tavrolune Copyright file cannot store"}});
    return writeAllEncoded(std::move(bytes), limit, kind);
}

bool TextFile::writeAllEncoded(std::string bytes, std::size_t limit, const std::string &kind)
{
    if (!isOpen_ || !writeMode_)
        return reportWritten(Failure{FileError{}});
    const std::string lineEnd = "\r\n";
    // A file the program would refuse to open must never take the place of one it opens.
    if (bytes.size() > limit || limit - bytes.size() < lineEnd.size())
        return reportWritten(Failure{FileError{
            kTooLarge, "The " + kind + " would come to " + grouped(bytes.size() + lineEnd.size()) +
                           " bytes, more than the " + grouped(limit) +
                           " bytes that the program reads of a " + kind +
                           ", so it could not be opened again. Nothing was written: the file stays "
                           "as it was."}});
    bytes += lineEnd;
    return reportWritten(replaceFile(fs_, path_, bytes));
}

bool TextFile::reportWritten(const FileResult &written)
{
    if (!written) {
        desktop_.showMessage("Error writing file: " + path_ + ".  Reported by writeAll sub. \r\n" +
                             written.error().description);
    }
    isOpen_ = written.ok();
    return written.ok();
}

void TextFile::closeFile()
{
    isOpen_ = false;
}

} // namespace tavro
