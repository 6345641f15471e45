// The window's speed: the open command until the three list boxes are filled and painted, for a
// long and a short measurement file, and the whole process from its start to the first shown
// window. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "OpenCommand.h"
#include "export/QtWindowPlatform.h"
#include "export/Tqorexp.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view FirstWindowArgument = "--first-window";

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

// Starts this program again in its first-window mode and waits for it to end.
void ProcessStartToShownWindow(benchmark::State &state) {
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(FirstWindowArgument.data())});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            state.SkipWithError("the first-window run failed");
            return;
        }
    }
}
BENCHMARK(ProcessStartToShownWindow)->Iterations(10)->Unit(benchmark::kMillisecond);

// The program's start up to its first shown window, then an immediate end.
[[noreturn]] void ShowFirstWindow(int argc, char **argv) {
    QApplication application(argc, argv);
    qorwin::QtWindowPlatform platform;
    qorwin::Tqorexp window(platform);
    window.show();
    bench::WaitUntilExposed(window);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && argv[1] == FirstWindowArgument)
        ShowFirstWindow(argc, argv);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
