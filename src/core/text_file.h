#pragma once
// The program's one text-file object. It reads and writes whole Windows-1252 text
// files (work files and profiles), reports its own failures in the message window,
// and remembers the current work file in `fileName`.
//
// Use: set the mode, open, read or write once, close. A write never touches the
// file on disk until the new text is safely written beside it.

#include <limits>
#include <string>

#include "desktop.h"
#include "file_system.h"

namespace tavro {

// What a file that is not a work file or profile gets: "Error reading file: ...
// It is not a Tavrolune Copyright work file."
std::string notOurFileMessage(const std::string &path, const std::string &kind);
// What a reading that ran out of memory gets.
std::string outOfMemoryMessage(const std::string &path);

class TextFile {
public:
    TextFile(FileSystem &fs, Desktop &desktop) : fs_(fs), desktop_(desktop) {}

    // Path of the current work file; empty while the work has no file.
    std::string fileName;

    // "read" selects reading; any other text selects writing.
    void setMode(const std::string &mode) { writeMode_ = mode != "read"; }
    std::string mode() const { return writeMode_ ? "write" : "read"; }

    // Opens a file in the current mode; false (after a message) when it cannot be.
    bool openFile(const std::string &path);
    // Every line of the file, each followed by CR LF; false when nothing could be read.
    // A file of more than `limit` bytes is refused unread as not a file of this `kind`
    // ("work file", "profile"): none the program writes comes near that size.
    bool readAll(std::string &text, std::size_t limit = std::numeric_limits<std::size_t>::max(),
                 const std::string &kind = "file");
    // Whether the file last read ended with a line end of its own (CR LF, or a lone CR),
    // rather than only with the one that readAll gives every last line.
    bool lastLineEnded() const { return lastLineEnded_; }
    // Writes the text and a final CR LF in place of the file's old content. A text
    // that would make a file of more than `limit` bytes, which the program would not
    // read back as a `kind`, is refused with nothing written: the message names the
    // file and the limit.
    bool writeAll(const std::string &text,
                  std::size_t limit = std::numeric_limits<std::size_t>::max(),
                  const std::string &kind = "file");
    // The same for text already in the files' code page, so that a large work is
    // encoded once.
    bool writeAllEncoded(std::string bytes,
                         std::size_t limit = std::numeric_limits<std::size_t>::max(),
                         const std::string &kind = "file");
    void closeFile();
    // Says that reading `path` ran out of memory.
    void reportOutOfMemory(const std::string &path) { desktop_.showMessage(outOfMemoryMessage(path)); }

    bool isOpen() const { return isOpen_; }

private:
  bool reportWritten(const FileResult &written);

  FileSystem &fs_;
  Desktop &desktop_;
  bool writeMode_ = false;
  bool isOpen_ = false;
  bool lastLineEnded_ = false;
  std::string path_;
};

// Joins the lines of a file's text as the reader delivers them: a line ends at CR
// or CR LF and is given back followed by CR LF; a lone LF stays in its line.
std::string linesWithCrLf(const std::string &text);

} // namespace tavro
