#pragma once
// A text file with the semantics the commands rely on: a name is given first, then the file is
// opened for reading or created for writing. Reading splits lines at CR LF, CR or LF; byte 26
// (Ctrl-Z) ends the file. Writing replaces the named file as a whole when Close succeeds
// (FileReplacement): a file that is not closed, or whose close fails, leaves the named file as it
// was. Every failure throws IoError naming the file. The destructor closes a file being read and
// drops a file being written.
#include "core/FileReplacement.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qor {

// What a name opened for reading may lead to: a regular file, or also a FIFO or pipe, which is
// read as a stream. Anything else (a directory, a device, a socket) is refused at the opening.
enum class Reading { FilesOnly, FilesAndStreams };

class TextFile {
  public:
    TextFile() = default;
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;
    ~TextFile();

    // Gives the file its name. Does not close a file that is still open.
    void Assign(std::string name);
    const std::string &Name() const noexcept { return name_; }

    // Opens the named file for reading (closes an open one); throws NotAFileError for a name that
    // leads to what `reading` refuses.
    void Reset(Reading reading = Reading::FilesOnly);
    bool Eof();                       // true at the physical end or at the first byte 26
    std::string ReadLine();           // the next line without its line end; empty at the end
    void ReadLine(std::string &line); // the same into `line`, reusing its storage
    void Rewrite(); // open for writing what replaces the named file (or creates it)
    void Write(std::string_view text);
    void WriteLineEnd(); // CR LF
    void Flush();        // hands pending output to the system
    void Close();        // flushes; a file being written then replaces the named file
    bool IsOpen() const noexcept { return fd_ >= 0; }

  private:
    friend class CloseOnExit;

    void RequireOpen(bool forWriting) const;
    void Prepare();
    void Begin(int fd, bool writing);
    bool Fill();
    void FlushBuffer();
    int WritePending() noexcept;
    int CloseFile() noexcept;
    void Drop() noexcept;

    std::string name_;
    FileReplacement output_; // open while writing
    int fd_ = -1;            // the file being read, or output_'s descriptor
    bool writing_ = false;
    bool atEnd_ = false; // reading has met the physical end
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0; // reading: next byte to hand out
    std::size_t end_ = 0; // reading: bytes in the buffer; writing: bytes pending
};

// Closes the file when the scope ends, so a command closes what it opened also when it fails:
// a file being read is closed, a file being written that was not closed is dropped, so that a
// command that fails leaves the named file as it was.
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
