#include "core/files/KeptFiles.h"

#include "core/Errors.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace qor {
namespace {

// The name as an absolute path without "." and ".." steps; the name itself when the working
// directory is unknown.
std::string NormalPath(const std::string &name) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    return error ? name : absolute.lexically_normal().string();
}

} // namespace

std::optional<FileIdentity> IdentityOf(const std::string &name) {
    struct stat info {};
    if (name.find('\0') != std::string::npos || ::stat(name.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

void KeptFiles::AddSource(const std::string &name) {
    if (name.find('\0') == std::string::npos)
        kept_.push_back({IdentityOf(name), NormalPath(name), name, {}});
}

void KeptFiles::AddWritten(const std::vector<std::string> &names, const std::string &source) {
    for (const std::string &name : names)
        if (const std::optional<FileIdentity> identity = IdentityOf(name))
            kept_.push_back({identity, {}, name, source});
}

void KeptFiles::RequireNoneKept(const std::vector<std::string> &names) const {
    for (const std::string &name : names) {
        const std::optional<FileIdentity> identity = IdentityOf(name);
        const std::string path = NormalPath(name);
        for (const Kept &kept : kept_) {
            const bool sameFile = identity && kept.identity == identity;
            if (!sameFile && (kept.path.empty() || kept.path != path))
                continue;
            throw KeptFileError(name, kept.name, kept.writtenFrom);
        }
    }
}

} // namespace qor
