#pragma once
// A text file with the semantics the commands rely on: a name is given first, then the file is
// opened for reading or created for writing. Reading splits lines at CR LF, CR or LF; byte 26
// (Ctrl-Z) ends the file. Every failure throws IoError. The destructor closes an open file.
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

    void Reset();                     // open the named file for reading (closes an open one)
    bool Eof();                       // true at the physical end or at the first byte 26
    std::string ReadLine();           // the next line without its line end; empty at the end
    void ReadLine(std::string &line); // the same into `line`, reusing its storage
    void Rewrite();                   // create or replace the named file, open for writing
    void Write(std::string_view text);
    void WriteLineEnd(); // CR LF
    void Flush();
    void Close(); // flushes pending output; a no-op when closed
    bool IsOpen() const noexcept { return fd_ >= 0; }

  private:
    friend class CloseOnExit;

    void RequireOpen(bool forWriting) const;
    void OpenWith(int flags);
    bool Fill();
    void FlushBuffer();
    int WritePending() noexcept;
    int CloseFile() noexcept;

    std::string name_;
    int fd_ = -1;
    bool writing_ = false;
    bool atEnd_ = false; // reading has met the physical end
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0; // reading: next byte to hand out
    std::size_t end_ = 0; // reading: bytes in the buffer; writing: bytes pending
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
