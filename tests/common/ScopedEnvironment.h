#pragma once
// Environment variables set for the programs a test starts, and put back as they were after it.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qortest {

class ScopedEnvironment {
  public:
    // Each pair: a variable and its value; an empty value unsets it.
    explicit ScopedEnvironment(const std::vector<std::pair<std::string, std::string>> &values) {
        for (const auto &[name, value] : values) {
            const char *old = std::getenv(name.c_str());
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            Set(name, value.empty() ? std::nullopt : std::optional<std::string>(value));
        }
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            Set(it->first, it->second);
    }

  private:
    static void Set(const std::string &name, const std::optional<std::string> &value) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The command line's messages in German while in scope, for the tests of its German texts. Only
// the messages language is set: the numbers keep the locale the tests start the program in.
inline ScopedEnvironment GermanMessages() {
    return ScopedEnvironment({std::pair<std::string, std::string>{"LC_MESSAGES", "de_DE.UTF-8"}});
}

} // namespace qortest
