#pragma once
// A source file that lives in memory (a memfd) under a name the text file layer can open, so a
// fuzz target reads its input through the real file code without touching a disk.
#include <string>
#include <string_view>

namespace qorfuzz {

class MemorySource {
  public:
    MemorySource();
    MemorySource(const MemorySource &) = delete;
    MemorySource &operator=(const MemorySource &) = delete;
    ~MemorySource();

    // Replaces the file's contents.
    void Fill(std::string_view bytes);
    // The name under which the file opens: /proc/self/fd/N.
    const std::string &Name() const { return name_; }

  private:
    int fd_;
    std::string name_;
};

} // namespace qorfuzz
