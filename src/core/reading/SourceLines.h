#pragma once
// The lines of a source file as the reader takes them. A line ends at a carriage return (byte
// 13), with a line feed directly after it belonging to the line end, or at a line feed alone;
// the file ends at its physical end or at its first byte 26 (Ctrl-Z). Reading at the end yields
// an empty line. A regular file is read into one buffer of its size, so that its bytes are held
// once; a FIFO or a file that grows while it is read goes on in further pieces. The bytes of a
// line handed out stay where they were read until the object ends, so every line handed out
// stays valid as long as it.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// What a name opened for reading may lead to: a regular file, or also a FIFO or pipe, which is
// read as a stream. Anything else (a directory, a device, a socket) is refused at the opening.
enum class Reading { FilesOnly, FilesAndStreams };

class SourceLines {
  public:
    // Opens the named file for reading. Throws IoError with the platform's code and the name (a
    // name with a NUL byte is an invalid name), NotAFileError for a name that leads to what
    // `reading` refuses.
    explicit SourceLines(const std::string &name, Reading reading = Reading::FilesOnly);
    SourceLines(const SourceLines &) = delete;
    SourceLines &operator=(const SourceLines &) = delete;
    ~SourceLines();

    bool Eof();                  // true at the physical end or at the first byte 26
    std::string_view ReadLine(); // the next line without its line end; empty at the end
    void Close();                // closes the file; the lines read stay valid. Throws IoError.
    // The most lines that the bytes of the first read can hold (a line takes at least its line
    // end, the last one none): the lines of a regular file that keeps its size as it is read.
    std::size_t FirstReadLines() const noexcept { return firstPieceSize_; }

  private:
    std::string_view ReadLineAcrossReads(std::size_t searched);
    std::string_view TakeLine(std::size_t length);
    bool Fill();
    void NewPiece(std::size_t size);

    std::string name_;
    int fd_ = -1;
    bool atEnd_ = false; // reading has met the physical end
    struct FreeBytes {
        void operator()(char *bytes) const noexcept;
    };
    std::vector<std::unique_ptr<char, FreeBytes>> pieces_;
    char *pos_ = nullptr;   // the next byte to hand out
    char *end_ = nullptr;   // the end of the bytes read
    char *limit_ = nullptr; // the end of the last piece
    std::size_t firstPieceSize_ = 0;
};

} // namespace qor
