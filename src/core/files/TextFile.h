#pragma once
// The file that the export commands write: a name is given first, then the file is created for
// writing. Writing replaces the named file as a whole when Close succeeds (FileReplacement): a
// file that is not closed, or whose close fails, leaves the named file as it was. Every failure
// throws IoError naming the file. The destructor drops a file that was not closed. (Source files
// are read through SourceLines.)
#include "core/files/FileReplacement.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qor {

class TextFile {
  public:
    TextFile() = default;
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;
    ~TextFile();

    // Gives the file its name. Does not close a file that is still open.
    void Assign(std::string name);
    const std::string &Name() const noexcept { return name_; }

    void Rewrite(); // open for writing what replaces the named file (or creates it)
    void Write(std::string_view text);
    void WriteLineEnd(); // CR LF
    void Flush();        // hands pending output to the system
    void Close();        // flushes; the file then replaces the named file
    bool IsOpen() const noexcept { return fd_ >= 0; }

  private:
    friend class CloseOnExit;

    void RequireOpen() const;
    void FlushBuffer();
    int WritePending() noexcept;
    int CloseFile() noexcept;
    void Drop() noexcept;

    std::string name_;
    FileReplacement output_; // open while writing
    int fd_ = -1;            // output_'s descriptor
    std::unique_ptr<char[]> buffer_;
    std::size_t end_ = 0; // bytes pending
};

// Closes the file when the scope ends, so a command closes what it opened also when it fails:
// a file that was not closed is dropped, so that a command that fails leaves the named file as
// it was.
class CloseOnExit {
  public:
    explicit CloseOnExit(TextFile &file) noexcept : file_(file) {}
    CloseOnExit(const CloseOnExit &) = delete;
    CloseOnExit &operator=(const CloseOnExit &) = delete;
    ~CloseOnExit();

  private:
    TextFile &file_;
};

} // namespace qor
