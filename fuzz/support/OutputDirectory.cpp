#include "support/OutputDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qorfuzz {

namespace fs = std::filesystem;

namespace {

// Every file written is synced to the disk before it takes its name. In a file system in memory
// that costs nothing, so a target runs as fast as it did before files were synced.
fs::path FolderInMemory() {
    const fs::path shared = "/dev/shm";
    std::error_code ignored;
    return fs::is_directory(shared, ignored) ? shared : fs::temp_directory_path();
}

} // namespace

OutputDirectory::OutputDirectory() {
    std::string pattern = (FolderInMemory() / "qor-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
}

OutputDirectory::~OutputDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string OutputDirectory::PathOf(std::string_view name) const {
    return path_ + "/" + std::string(name);
}

std::map<std::string, std::string> OutputDirectory::Entries() const {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry &entry : fs::directory_iterator(path_)) {
        std::string &bytes = entries[entry.path().filename().string()];
        if (entry.is_directory()) {
            bytes = "<directory>";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    return entries;
}

void OutputDirectory::Clear() const {
    for (const fs::directory_entry &entry : fs::directory_iterator(path_))
        fs::remove_all(entry.path());
}

} // namespace qorfuzz
