// Whole processes against the least that their job takes: the command line's conversion and read
// against a reference program and `cat`, its batch against the reference and against itself on
// one core, the window program's start against a minimal Qt program. The two programs of a
// comparison run alternately on the same generated sources; every ratio is of medians and is
// printed with its goal. CPU time (user + system) is compared where one process does the work,
// since it stays steady on a shared machine; the batch is compared on wall time, because running
// on every core is its point.
#include "MeasurementSource.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The programs compared, built beside this one.
constexpr const char *Cli = QOR_CLI;
constexpr const char *Reference = QOR_REFERENCE;
constexpr const char *FirstWindow = QOR_FIRST_WINDOW;
constexpr const char *MinimalWindow = QOR_MINIMAL_WINDOW;
constexpr const char *CurveViewBench = QOR_CURVE_VIEW_BENCH;

// The sources: one long file, and a batch of short ones.
constexpr int LongSourceLines = 32700;
constexpr int LongSourceCurves = 10;
constexpr int BatchSources = 2000;
constexpr int BatchSourceLines = 800;
constexpr int BatchSourceCurves = 2;

// Runs of each program per comparison. A conversion takes a few milliseconds, in which a virtual
// machine's neighbours move its single runs by a fifth either way; 201 of them give a median that
// moves by a few hundredths from one run of the benchmark to the next.
constexpr int SingleRuns = 201;
constexpr int BatchRuns = 5;
constexpr int WindowRuns = 11;

// What one run of a program cost.
struct Sample {
    double cpuMs = 0;
    double wallMs = 0;
    double peakMb = 0;
};

struct Program {
    std::vector<std::string> argv;
    std::string stdoutFile = "/dev/null";
    bool oneCore = false;
};

double Milliseconds(const timeval &time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

[[noreturn]] void RunChild(const Program &program) {
    if (program.oneCore) {
        cpu_set_t cpus;
        CPU_ZERO(&cpus);
        CPU_SET(0, &cpus);
        ::sched_setaffinity(0, sizeof cpus, &cpus);
    }
    const int out = ::open(program.stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    std::vector<char *> argv;
    for (const std::string &arg : program.argv)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    std::_Exit(127);
}

Sample RunOnce(const Program &program) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0)
        RunChild(program);
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid)
        throw std::runtime_error("cannot run " + program.argv[0]);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program.argv[0] + " failed");
    return {Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime),
            std::chrono::duration<double, std::milli>(end - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The medians of a program's runs.
struct Medians {
    Sample of;

    explicit Medians(const std::vector<Sample> &samples) {
        std::vector<double> cpu, wall, peak;
        for (const Sample &sample : samples) {
            cpu.push_back(sample.cpuMs);
            wall.push_back(sample.wallMs);
            peak.push_back(sample.peakMb);
        }
        of = {Median(cpu), Median(wall), Median(peak)};
    }
};

// Runs the programs in turn, `runs` times each; returns their medians in the same order.
std::vector<Sample> RunAlternately(const std::vector<Program> &programs, int runs) {
    std::vector<std::vector<Sample>> samples(programs.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t i = 0; i < programs.size(); ++i)
            samples[i].push_back(RunOnce(programs[i]));
    std::vector<Sample> medians;
    for (const std::vector<Sample> &runSamples : samples)
        medians.push_back(Medians(runSamples).of);
    return medians;
}

void PrintRatio(const std::string &what, double ours, double theirs, const std::string &unit,
                double goal) {
    const double ratio = ours / theirs;
    std::printf("%-58s %9.2f %-3s %9.2f %-3s %6.2fx  goal <= %.1fx  %s\n", what.c_str(), ours,
                unit.c_str(), theirs, unit.c_str(), ratio, goal, ratio <= goal ? "met" : "MISSED");
}

void PrintHeading() {
    std::printf("%-58s %13s %13s %7s\n", "what (ours against what)", "ours", "against", "ratio");
}

std::uintmax_t BytesIn(const fs::path &dir) {
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(dir))
        bytes += entry.file_size();
    return bytes;
}

// The outputs of both programs must be of the same size, or the comparison says nothing.
void RequireSameBytes(const fs::path &ours, const fs::path &reference) {
    if (BytesIn(ours) != BytesIn(reference))
        throw std::runtime_error("the reference wrote " + std::to_string(BytesIn(reference)) +
                                 " bytes, the command line " + std::to_string(BytesIn(ours)));
}

// The sources and outputs live in memory (tmpfs) where the system has it, so that no run waits
// for writes of other programs to the shared disk; every sync then costs both sides the same.
fs::path WorkspaceRoot() {
    const fs::path memory = "/dev/shm";
    return fs::is_directory(memory) ? memory : fs::temp_directory_path();
}

class Workspace {
  public:
    Workspace() {
        std::string pattern = (WorkspaceRoot() / "qor-process-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary directory");
        root_ = pattern;
    }
    ~Workspace() { fs::remove_all(root_); }
    Workspace(const Workspace &) = delete;
    Workspace &operator=(const Workspace &) = delete;

    fs::path Dir(const std::string &name) const {
        fs::create_directories(root_ / name);
        return root_ / name;
    }
    std::string Write(const fs::path &path, const std::string &bytes) const {
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

  private:
    fs::path root_;
};

void CompareConvert(const Workspace &space, const std::string &source, bool split) {
    const fs::path ours = space.Dir(split ? "cli-split" : "cli");
    const fs::path reference = space.Dir(split ? "reference-split" : "reference");
    std::vector<std::string> cliArgs{Cli, "convert", "laud-frd", source, ours / "out.frd"};
    std::vector<std::string> referenceArgs{Reference, source, reference / "out.frd"};
    if (split) {
        cliArgs.push_back("--split");
        referenceArgs.insert(referenceArgs.begin() + 1, "--split");
    }
    const std::vector<Sample> medians = RunAlternately({{cliArgs}, {referenceArgs}}, SingleRuns);
    RequireSameBytes(ours, reference);
    const std::string what =
        split ? "convert laud-frd --split, CPU (reference)" : "convert laud-frd, CPU (reference)";
    PrintRatio(what, medians[0].cpuMs, medians[1].cpuMs, "ms", 1.3);
    if (!split)
        PrintRatio("convert laud-frd, peak memory (reference)", medians[0].peakMb,
                   medians[1].peakMb, "MB", 1.5);
}

void CompareRead(const Workspace &space, const std::string &source) {
    const fs::path out = space.Dir("read");
    const std::vector<Sample> medians = RunAlternately(
        {{{Cli, "read", source}, out / "read.json"}, {{"/bin/cat", source}, out / "cat.txt"}},
        SingleRuns);
    PrintRatio("read (JSON), CPU (cat SOURCE > file)", medians[0].cpuMs, medians[1].cpuMs, "ms",
               3.0);
}

void CompareBatch(const Workspace &space) {
    const fs::path sources = space.Dir("batch-sources");
    std::vector<std::string> names;
    for (int i = 0; i < BatchSources; ++i)
        names.push_back(
            space.Write(sources / ("source" + std::to_string(i) + ".txt"),
                        bench::MeasurementSource(BatchSourceLines, BatchSourceCurves, i)));
    const fs::path ours = space.Dir("batch-cli");
    const fs::path reference = space.Dir("batch-reference");
    std::vector<std::string> cliArgs{Cli, "convert", "laud-frd", "--out-dir", ours};
    std::vector<std::string> referenceArgs{Reference, "--out-dir", reference};
    cliArgs.insert(cliArgs.end(), names.begin(), names.end());
    referenceArgs.insert(referenceArgs.end(), names.begin(), names.end());
    Program oneCore{cliArgs};
    oneCore.oneCore = true;
    const std::vector<Sample> medians =
        RunAlternately({{cliArgs}, {referenceArgs}, oneCore}, BatchRuns);
    RequireSameBytes(ours, reference);
    PrintRatio("batch of 2000, wall (reference, one process)", medians[0].wallMs, medians[1].wallMs,
               "ms", 1.5);
    PrintRatio("batch of 2000, wall (the same batch on one core)", medians[0].wallMs,
               medians[2].wallMs, "ms", 0.6);
}

void CompareStart() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::vector<Sample> medians =
        RunAlternately({{{FirstWindow}}, {{MinimalWindow}}}, WindowRuns);
    PrintRatio("start to first shown window, CPU (minimal Qt program)", medians[0].cpuMs,
               medians[1].cpuMs, "ms", 1.5);
    PrintRatio("start to first shown window, wall (minimal Qt program)", medians[0].wallMs,
               medians[1].wallMs, "ms", 1.5);
}

// The curve view is timed inside the window's process by its own benchmark; its medians are
// taken from that benchmark's JSON output. The same curves shown again keep their series' points,
// so curves of other levels and of other names are compared too.
void CompareCurveView(const Workspace &space) {
    const fs::path json = space.Dir("curve-view") / "curve-view.json";
    Program bench{{CurveViewBench,
                   "--benchmark_filter=^(OpenCommand|CurveView|CurveViewOfOtherCurves|"
                   "CurveViewOfOtherNames)/40$",
                   "--benchmark_repetitions=5", "--benchmark_min_time=0.2",
                   "--benchmark_out_format=json", "--benchmark_out=" + json.string()}};
    RunOnce(bench);
    const nlohmann::json results = nlohmann::json::parse(std::ifstream(json));
    std::map<std::string, double> medians;
    for (const auto &run : results["benchmarks"])
        if (run.value("aggregate_name", "") == "median")
            medians[run["run_name"].get<std::string>()] = run["cpu_time"].get<double>();
    const double open = medians["OpenCommand/40"];
    PrintRatio("curve view, 40 curves, CPU (open command, same file)", medians["CurveView/40"],
               open, "ms", 3.0);
    PrintRatio("curve view, other levels, CPU (open command)", medians["CurveViewOfOtherCurves/40"],
               open, "ms", 3.0);
    PrintRatio("curve view, other names, CPU (open command)", medians["CurveViewOfOtherNames/40"],
               open, "ms", 3.0);
}

} // namespace

int main() {
    try {
        const Workspace space;
        const std::string source =
            space.Write(space.Dir("sources") / "long.txt",
                        bench::MeasurementSource(LongSourceLines, LongSourceCurves, 0));
        PrintHeading();
        CompareConvert(space, source, false);
        CompareConvert(space, source, true);
        CompareRead(space, source);
        CompareBatch(space);
        CompareCurveView(space);
        CompareStart();
    } catch (const std::exception &error) {
        std::cerr << "ProcessRatios: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
