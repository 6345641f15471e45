// The window's speed: the open command until the three list boxes are filled and painted, for a
// long and a short measurement file. Runs on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise.
#include "OpenCommand.h"
#include "window/Tqorexp.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// A measurement file of the given number of lines: seven header blocks, then one curve.
QByteArray MeasurementFile(int lines) {
    QByteArray bytes = "//Parameters\r\nSweep\r\n//HEADLINE1\r\nBench\r\n//DATE\r\n01.01.2001\r\n"
                       "//Type\r\nSPL\r\n//INPUT\r\nMic\r\n//OUTPUT\r\nAmp\r\n//DATA\r\n"
                       "Hz;dB;deg\r\nSPL\r\n//VAL01 Bench\r\n";
    for (int line = 16; line < lines; ++line)
        bytes += QByteArray::number(20.0 + line * 0.5, 'f', 3) + ";85.125;-12.5\r\n";
    return bytes;
}

void OpenAndPaint(benchmark::State &state) {
    const auto lines = static_cast<int>(state.range(0));
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("source.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(MeasurementFile(lines)) < 0) {
        state.SkipWithError("cannot write the source file");
        return;
    }
    file.close();
    bench::OpenCommand command(path);
    for (auto _ : state)
        command.Run();
    state.counters["rawList"] = static_cast<double>(command.Window().Store().RawList.size());
    state.counters["dataList"] = static_cast<double>(command.Window().Store().DataList.size());
}
BENCHMARK(OpenAndPaint)->Arg(100)->Arg(32700)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
