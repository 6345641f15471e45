#pragma once
// Runs a program to its end with its standard output and error captured.
#include "common/TempDir.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

namespace qortest {

struct ProgramResult {
    int exitCode = -1; // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Captures through two files in `dir`. With `output` given, standard output goes to that file
// instead, and `out` stays empty.
inline ProgramResult RunProgram(const std::string &program, const std::vector<std::string> &args,
                                const TempDir &dir, const std::string &output = {}) {
    const std::string outPath = output.empty() ? dir.PathOf("program-stdout") : output;
    const std::string errPath = dir.PathOf("program-stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<std::string> argStorage{program};
    argStorage.insert(argStorage.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &arg : argStorage)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        throw std::runtime_error("cannot wait for " + program);

    ProgramResult result;
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    if (output.empty())
        result.out = dir.Read("program-stdout");
    result.err = dir.Read("program-stderr");
    return result;
}

} // namespace qortest
