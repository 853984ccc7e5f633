#include "text_file.h"

#include "cp1252.h"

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

bool TextFile::openFile(const std::string &path)
{
    path_ = path;
    FileError error;
    bool ok;
    if (writeMode_) {
        // Writing happens in writeAll; here we only make sure the place is usable.
        std::string folder = folderOf(path);
        ok = !path.empty() && path.back() != '/' && !fs_.isFolder(path);
        if (!ok)
            error = {75, "Path/File access error"};
        else if (!fs_.isFolder(folder)) {
            ok = false;
            error = {kPathNotFound, "Path not found"};
        }
    } else if (!fs_.exists(path)) {
        ok = false;
        error = fs_.isFolder(folderOf(path)) ? FileError{53, "File not found"}
                                             : FileError{kPathNotFound, "Path not found"};
    } else if (fs_.isFolder(path)) {
        ok = false;
        error = {75, "Path/File access error"};
    } else {
        ok = true;
    }
    isOpen_ = ok;
    if (!ok)
        desktop_.showMessage("Error opening file: " + path + ". \r\n" + error.description);
    return ok;
}

bool TextFile::readAll(std::string &text)
{
    if (!isOpen_)
        return false;
    auto bytes = fs_.readFile(path_);
    if (!bytes) {
        desktop_.showMessage("Error reading file: " + path_ + ".  Reported by readAll sub. \r\n" +
                             bytes.error().description);
        isOpen_ = false;
        return false;
    }
    text += linesWithCrLf(cp1252::decode(bytes.value()));
    return true;
}

bool TextFile::writeAll(const std::string &text)
{
    auto written = [&]() -> FileResult {
        if (!isOpen_ || !writeMode_)
            return Failure{FileError{}};
        bool lossless = true;
        std::string bytes = cp1252::encode(text, &lossless) + "\r\n";
        if (!lossless)
            return Failure{FileError{
                5, "The text holds characters that a Tavrolune Copyright file cannot store"}};
        return replaceFile(fs_, path_, bytes);
    }();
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
