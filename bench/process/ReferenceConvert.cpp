// What a LAUD *.frd conversion costs at the least: the source read with one read(), its data lines
// picked as the reader picks them in a file whose header blocks all stand before the first curve
// line, and one row of the export's width written per data line, through a temporary file that is
// synced and renamed over the target. No number is parsed or rendered: a row is the data line's
// bytes, cut or padded with blanks.
//
//   ReferenceConvert [--split] SOURCE OUTPUT
//   ReferenceConvert --out-dir DIR SOURCE...
//
// With --split every curve after the first goes to a file of its own, its label before the
// extension. A batch writes every file, syncs the file system once, then renames them all.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A LAUD *.frd row: three columns of 11 characters, two separators of three blanks, CR LF.
constexpr std::size_t RowText = 39;
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view CurveLineStart = "//VAL";
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t OutputBufferSize = std::size_t{1} << 16;

[[noreturn]] void Fail(const std::string &what) {
    std::fprintf(stderr, "ReferenceConvert: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

struct Source {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
};

Source ReadWhole(const std::string &name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        Fail(name);
    Source source{std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(info.st_size)),
                  static_cast<std::size_t>(info.st_size)};
    if (::read(fd, source.bytes.get(), source.size) != static_cast<ssize_t>(source.size))
        Fail(name);
    ::close(fd);
    return source;
}

// Takes the next line, ended by CR LF, CR or LF, off the front of the bytes.
std::string_view NextLine(std::string_view &bytes) {
    std::size_t stop = 0;
    while (stop < bytes.size() && bytes[stop] != '\r' && bytes[stop] != '\n')
        ++stop;
    const std::string_view line = bytes.substr(0, stop);
    std::size_t next = stop + 1;
    if (next < bytes.size() && bytes[stop] == '\r' && bytes[next] == '\n')
        ++next;
    bytes.remove_prefix(std::min(next, bytes.size()));
    return line;
}

// An output file written through one buffer into a temporary file beside it.
class Output {
  public:
    explicit Output(std::string name)
        : name_(std::move(name)), temporary_(name_ + std::string(TemporarySuffix)),
          fd_(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {
        if (fd_ < 0)
            Fail(temporary_);
    }

    void AppendRow(std::string_view dataLine) {
        if (pending_ + RowText + LineEnd.size() > OutputBufferSize)
            Flush();
        const std::size_t kept = std::min(dataLine.size(), RowText);
        char *row = buffer_.get() + pending_;
        std::memcpy(row, dataLine.data(), kept);
        std::memset(row + kept, ' ', RowText - kept);
        std::memcpy(row + RowText, LineEnd.data(), LineEnd.size());
        pending_ += RowText + LineEnd.size();
    }

    // Writes what is pending and closes the temporary file, synced unless the caller syncs later.
    void Finish(bool sync) {
        Flush();
        buffer_.reset();
        if ((sync && ::fsync(fd_) != 0) || ::close(fd_) != 0)
            Fail(temporary_);
    }

    void Rename() const {
        if (::rename(temporary_.c_str(), name_.c_str()) != 0)
            Fail(name_);
    }

    const std::string &Name() const { return name_; }

  private:
    void Flush() {
        if (::write(fd_, buffer_.get(), pending_) != static_cast<ssize_t>(pending_))
            Fail(temporary_);
        pending_ = 0;
    }

    std::string name_;
    std::string temporary_;
    int fd_;
    std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(OutputBufferSize);
    std::size_t pending_ = 0;
};

// The name of a curve file: the label before the extension of the chosen name.
std::string CurveFileName(const std::string &name, int curve) {
    const std::size_t dot = name.rfind('.');
    const std::string label = "V" + std::to_string(curve);
    return name.substr(0, dot) + label + name.substr(std::min(dot, name.size()));
}

// Writes the rows of the source: after the first curve line, every second line is a data line.
// With split, each curve after the first goes to a file of its own, synced and renamed when it
// is complete. Returns the last file, not yet finished.
Output Convert(const std::string &source, const std::string &output, bool split) {
    const Source bytes = ReadWhole(source);
    Output file(output);
    int curves = 0;
    bool dataLineNext = false;
    for (std::string_view rest(bytes.bytes.get(), bytes.size); !rest.empty();) {
        const std::string_view line = NextLine(rest);
        if (dataLineNext) {
            file.AppendRow(line);
            dataLineNext = false;
            continue;
        }
        if (line.starts_with(CurveLineStart) && ++curves > 1 && split) {
            file.Finish(true);
            file.Rename();
            std::printf("%s\n", file.Name().c_str());
            file = Output(CurveFileName(output, curves));
        }
        dataLineNext = curves > 0;
    }
    return file;
}

int ConvertOne(const std::string &source, const std::string &output, bool split) {
    Output last = Convert(source, output, split);
    last.Finish(true);
    last.Rename();
    std::printf("%s\n", last.Name().c_str());
    return 0;
}

std::string BatchOutput(const std::string &source, const std::string &outDir) {
    const std::size_t slash = source.rfind('/') + 1;
    const std::string base = source.substr(slash);
    return outDir + "/" + base.substr(0, base.rfind('.')) + ".frd";
}

int ConvertBatch(const std::string &outDir, const std::vector<std::string> &sources) {
    std::vector<Output> files;
    for (const std::string &source : sources) {
        files.push_back(Convert(source, BatchOutput(source, outDir), false));
        files.back().Finish(false);
    }
    const int dir = ::open(outDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::syncfs(dir) != 0)
        Fail(outDir);
    ::close(dir);
    for (const Output &file : files) {
        file.Rename();
        std::printf("%s\n", file.Name().c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--out-dir")
        return ConvertBatch(args[1], {args.begin() + 2, args.end()});
    if (args.size() == 3 && args[0] == "--split")
        return ConvertOne(args[1], args[2], true);
    if (args.size() == 2)
        return ConvertOne(args[0], args[1], false);
    std::fprintf(stderr,
                 "usage: ReferenceConvert [--split] SOURCE OUTPUT | --out-dir DIR SOURCE...\n");
    return 2;
}
