/*
 * Splits the working directory and the name into steps, which are views into both strings, then
 * joins them with single slashes; the views last only as long as those strings do.
 */
#include "core/files/NormalPath.h"

#include <cerrno>
#include <climits>
#include <unistd.h>
#include <vector>

namespace qor {
namespace {

// Adds the steps of a path to `steps`: no empty or "." step, a ".." step taking back the step
// before it. Returns whether the path ends in "/", "." or "..", so that its normal form ends in
// "/".
bool AddSteps(std::string_view path, std::vector<std::string_view> &steps) {
    bool endsInFolder = false;
    // The bound includes path.size(), so the text after the last slash is a step even when it is
    // empty: "a/" gives the step "a", then an empty step that marks a folder.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        const std::string_view step = path.substr(start, end - start);
        if (step == "..") {
            // At the root ".." takes back nothing: "/.." gives no step and ends as "/".
            if (!steps.empty())
                steps.pop_back();
            endsInFolder = true;
        } else {
            endsInFolder = step.empty() || step == ".";
            if (!endsInFolder)
                steps.push_back(step);
        }
        start = end + 1;
    }
    return endsInFolder;
}

} // namespace

std::string WorkingDirectory() {
    std::string folder(PATH_MAX, '\0');
    while (::getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE)
            return {};
        // getcwd fails with ERANGE when the buffer is too short; the buffer doubles until the path
        // fits.
        folder.resize(folder.size() * 2);
    }
    // getcwd ends the path with a NUL, which marks how much of the buffer it filled.
    folder.resize(folder.find('\0'));
    return folder;
}

std::string NormalPath(std::string_view name, std::string_view workingDirectory) {
    const bool absolute = name.starts_with('/');
    const bool slashesAlone = name.find_first_not_of('/') == std::string_view::npos;
    if (slashesAlone || (!absolute && workingDirectory.empty()))
        return std::string(name);
    std::vector<std::string_view> steps;
    if (!absolute)
        AddSteps(workingDirectory, steps);
    const bool endsInFolder = AddSteps(name, steps);
    std::string path;
    path.reserve(workingDirectory.size() + name.size() + 1);
    for (const std::string_view step : steps)
        path.append("/").append(step);
    if (path.empty() || endsInFolder)
        path += '/';
    return path;
}

} // namespace qor
