// Peak memory of the command line's read and convert against the goal of at most 1.5 times the
// source's size plus 20 MB. The sources are made here: a file of NUL bytes (one line without an
// end), one long data line, and a file of ordinary data lines; each of several sizes. The peak is
// the child's largest resident set (wait4), printed with the goal it is held to.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char *Cli = QOR_CLI;
constexpr double Mb = 1024.0 * 1024.0;
constexpr double GoalFactor = 1.5;
constexpr double GoalSlackMb = 20;
constexpr std::size_t SizesMb[] = {50, 200};

struct Source {
    const char *kind;
    std::string head;
    std::string repeated;
};

const Source Sources[] = {
    {"NUL bytes", "", std::string(1, '\0')},
    {"one long line", "//VAL01 A\r\n", "1000.0;"},
    {"data lines", "//VAL01 A\r\n", "1000.123;90.25;-3.125\r\n"},
};

void MakeSource(const std::string &path, const Source &source, std::size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    out << source.head;
    std::string block;
    while (block.size() < (1u << 20))
        block += source.repeated;
    for (std::size_t written = source.head.size(); written < bytes; written += block.size())
        out.write(block.data(),
                  static_cast<std::streamsize>(std::min(block.size(), bytes - written)));
}

// Runs the command line with its output to /dev/null; returns the peak resident set in MB.
double PeakOf(const std::vector<std::string> &args) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        std::vector<char *> argv{const_cast<char *>(Cli)};
        for (const std::string &arg : args)
            argv.push_back(const_cast<char *>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(Cli, argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main() {
    const fs::path dir = fs::temp_directory_path() / "qor-peak-memory";
    fs::create_directories(dir);
    const std::string source = (dir / "source.txt").string();
    const std::string output = (dir / "out.frd").string();
    bool allMet = true;
    std::printf("%-14s %8s %8s %10s %10s %8s\n", "source", "size MB", "command", "peak MB",
                "goal MB", "met");
    for (const std::size_t sizeMb : SizesMb) {
        for (const Source &kind : Sources) {
            MakeSource(source, kind, sizeMb << 20);
            const double goal = GoalFactor * static_cast<double>(sizeMb) + GoalSlackMb;
            for (const bool convert : {false, true}) {
                const double peak = convert ? PeakOf({"convert", "laud-frd", source, output})
                                            : PeakOf({"read", source});
                const bool met = peak <= goal;
                allMet = allMet && met;
                std::printf("%-14s %8zu %8s %10.1f %10.1f %8s\n", kind.kind, sizeMb,
                            convert ? "convert" : "read", peak, goal, met ? "yes" : "NO");
            }
        }
    }
    fs::remove_all(dir);
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
