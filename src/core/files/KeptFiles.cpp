/*
 * Keeps files in the order they are added, with maps from each identity and each source path to
 * the first index that holds it. A lookup takes the smaller index found in the two maps, so the
 * file kept earliest is the one reported.
 */
#include "core/files/KeptFiles.h"

#include "core/Errors.h"

#include <algorithm>
#include <functional>
#include <sys/stat.h>

namespace qor {

std::optional<FileIdentity> IdentityOf(const std::string &name) {
    struct stat info {};
    // A name with a NUL byte would be cut short by stat, so here it leads to no file.
    if (name.find('\0') != std::string::npos || ::stat(name.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

std::size_t FileIdentityHash::operator()(const FileIdentity &identity) const noexcept {
    // The device hash is shifted so that equal device and inode numbers do not cancel each other
    // out to zero.
    return std::hash<ino_t>{}(identity.inode) ^ (std::hash<dev_t>{}(identity.device) << 1);
}

void KeptFiles::Keep(Kept kept) {
    const std::size_t index = kept_.size();
    // try_emplace keeps the earlier index for a key already present, so a file kept twice is found
    // at its first place.
    if (kept.identity)
        byIdentity_.try_emplace(*kept.identity, index);
    if (!kept.path.empty())
        byPath_.try_emplace(kept.path, index);
    kept_.push_back(std::move(kept));
}

void KeptFiles::AddSource(const std::string &name) {
    if (name.find('\0') == std::string::npos)
        Keep({IdentityOf(name), NormalPath(name, workingDirectory_), name, {}});
}

void KeptFiles::AddWritten(const std::vector<std::string> &names, const std::string &source) {
    for (const std::string &name : names)
        if (const std::optional<FileIdentity> identity = IdentityOf(name))
            Keep({identity, {}, name, source});
}

std::size_t KeptFiles::FirstKept(const std::string &name) const {
    std::size_t first = kept_.size();
    if (const std::optional<FileIdentity> identity = IdentityOf(name))
        if (const auto found = byIdentity_.find(*identity); found != byIdentity_.end())
            first = found->second;
    if (const auto found = byPath_.find(NormalPath(name, workingDirectory_));
        found != byPath_.end())
        first = std::min(first, found->second);
    return first;
}

void KeptFiles::RequireNoneKept(const std::vector<std::string> &names) const {
    for (const std::string &name : names)
        if (const std::size_t first = FirstKept(name); first < kept_.size())
            throw KeptFileError(name, kept_[first].name, kept_[first].writtenFrom);
}

} // namespace qor
