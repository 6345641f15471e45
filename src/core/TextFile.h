#pragma once
// The file that the export commands write: a name is given first, then the file is created for
// writing. Every failure throws IoError. The destructor closes an open file. (Source files are
// read through SourceLines.)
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

    void Rewrite(); // create or replace the named file, open for writing (closes an open one)
    void Write(std::string_view text);
    void WriteLineEnd(); // CR LF
    void Flush();
    void Close(); // flushes pending output; a no-op when closed
    bool IsOpen() const noexcept { return fd_ >= 0; }

  private:
    friend class CloseOnExit;

    void RequireOpen() const;
    void FlushBuffer();
    int WritePending() noexcept;
    int CloseFile() noexcept;

    std::string name_;
    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::size_t end_ = 0; // bytes pending
};

// Closes the file when the scope ends, so a command closes what it opened also when it fails.
// A failure of that close is dropped: the failure that ended the command is the one reported.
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
