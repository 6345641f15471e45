#pragma once
// Runs a program to its end with its standard output and error captured.
#include "common/TempDir.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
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

// Captures through two files in `dir`. With `input`, the program reads it from a pipe as its
// standard input. With `output` given, standard output goes to that file instead, and `out`
// stays empty.
inline ProgramResult RunProgram(const std::string &program, const std::vector<std::string> &args,
                                const TempDir &dir,
                                const std::optional<std::string> &input = std::nullopt,
                                const std::string &output = {}) {
    const std::string outPath = output.empty() ? dir.PathOf("program-stdout") : output;
    const std::string errPath = dir.PathOf("program-stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    int pipeEnds[2] = {-1, -1};
    if (input) {
        if (::pipe(pipeEnds) != 0)
            throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 0);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    }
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
    if (input) {
        std::signal(SIGPIPE, SIG_IGN); // a program that stops reading ends the write, not the test
        ::close(pipeEnds[0]);
        for (std::size_t done = 0; done < input->size();) {
            const ssize_t written =
                ::write(pipeEnds[1], input->data() + done, input->size() - done);
            if (written <= 0)
                break; // the program stopped reading
            done += static_cast<std::size_t>(written);
        }
        ::close(pipeEnds[1]);
    }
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
