#pragma once
// A directory of its own for the files a fuzz target writes, emptied after every command; in
// memory where the system offers it.
#include <map>
#include <string>
#include <string_view>

namespace qorfuzz {

class OutputDirectory {
  public:
    OutputDirectory();
    OutputDirectory(const OutputDirectory &) = delete;
    OutputDirectory &operator=(const OutputDirectory &) = delete;
    ~OutputDirectory();

    const std::string &Path() const { return path_; }
    std::string PathOf(std::string_view name) const;
    // Every entry of the directory, by name: a file's bytes; a directory shows as "<directory>".
    std::map<std::string, std::string> Entries() const;
    void Clear() const;

  private:
    std::string path_;
};

} // namespace qorfuzz
