// Building and drawing the curve view of a 32700-line source file, offscreen, against the main
// window's open command on the same file; the file holds 10 sweeps of about 1600 points or 40 of
// about 400. Prints the ratio of the two times for each file after the table.
#include "OpenCommand.h"
#include "window/CurveChart.h"
#include "window/CurveWindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "MeasurementSource.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <iostream>
#include <map>
#include <string>

namespace {

constexpr int SourceLines = 32700;
constexpr int CurveCounts[] = {10, 40};

// The source file of the benchmark's number of curves, written once per run; another variant
// shifts the levels.
QString SourcePath(const benchmark::State &state, int variant = 0) {
    static QTemporaryDir directory;
    const auto curveCount = static_cast<int>(state.range(0));
    const QString name =
        directory.filePath(QStringLiteral("source%1-%2.txt").arg(curveCount).arg(variant));
    if (!QFile::exists(name)) {
        QFile file(name);
        const std::string bytes = bench::MeasurementSource(SourceLines, curveCount, variant);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0)
            qFatal("cannot write the source file");
    }
    return name;
}

// The main window's open command on the file, until its lists are filled and painted.
void OpenCommand(benchmark::State &state) {
    bench::OpenCommand command(SourcePath(state));
    for (auto _ : state)
        command.Run();
    state.counters["dataLines"] = static_cast<double>(command.Window().Store().DataList.size());
}

// The curves of a data list into the curve window, then the window is painted with the whole
// chart, in the same steps as the open command, whose list views paint all their rows again
// whatever they hold.
void ShowAndPaint(qorwin::CurveWindow &window, const qorwin::SessionStore &store) {
    window.ShowData(store.DataList, store.CurveNames);
    window.findChild<qorwin::CurveChart *>()->update();
    QCoreApplication::processEvents(); // as after the open command
    window.repaint();
}

// What the curve window does after a read of the same file.
void CurveView(benchmark::State &state) {
    bench::OpenCommand command(SourcePath(state));
    command.Run();
    const qorwin::SessionStore &store = command.Window().Store();
    qorwin::CurveWindow window(command.Platform());
    window.show();
    bench::WaitUntilExposed(window);
    for (auto _ : state)
        ShowAndPaint(window, store);
    state.counters["dataLines"] = static_cast<double>(store.DataList.size());
    state.counters["curves"] = static_cast<double>(window.Chart().ValueSeries().size());
}

// Other curves of the same names at each showing, as after other processing settings: two
// sources whose levels differ, shown in turn.
void CurveViewOfOtherCurves(benchmark::State &state) {
    std::array<bench::OpenCommand, 2> commands{bench::OpenCommand(SourcePath(state, 0)),
                                               bench::OpenCommand(SourcePath(state, 1))};
    for (bench::OpenCommand &command : commands)
        command.Run();
    qorwin::CurveWindow window(commands[0].Platform());
    window.show();
    bench::WaitUntilExposed(window);
    std::size_t shown = 0;
    for (auto _ : state)
        ShowAndPaint(window, commands[shown++ % commands.size()].Window().Store());
}

// The same curves under other names at each showing, as from another file: the names of the
// curve lines with and without a suffix, in turn.
void CurveViewOfOtherNames(benchmark::State &state) {
    bench::OpenCommand command(SourcePath(state));
    command.Run();
    const qorwin::SessionStore &store = command.Window().Store();
    qorwin::SessionStore renamed = store;
    for (std::string &name : renamed.CurveNames)
        name += " B";
    qorwin::CurveWindow window(command.Platform());
    window.show();
    bench::WaitUntilExposed(window);
    std::size_t shown = 0;
    for (auto _ : state)
        ShowAndPaint(window, shown++ % 2 == 0 ? store : renamed);
}

// The menu item's first opening: a new curve window with the file's curves, shown and painted.
void NewCurveWindow(benchmark::State &state) {
    bench::OpenCommand command(SourcePath(state));
    command.Run();
    const qorwin::SessionStore &store = command.Window().Store();
    for (auto _ : state) {
        qorwin::CurveWindow window(command.Platform());
        window.ShowData(store.DataList, store.CurveNames);
        window.show();
        bench::WaitUntilExposed(window);
        window.repaint();
    }
}

// The open command while the curve window is open: both windows show the new file.
void OpenCommandWithCurveView(benchmark::State &state) {
    bench::OpenCommand command(SourcePath(state));
    command.Window().findChild<QAction *>(QStringLiteral("Kurven1"))->trigger();
    auto *curves = command.Window().findChild<qorwin::CurveWindow *>();
    bench::WaitUntilExposed(*curves);
    for (auto _ : state) {
        command.Run();
        curves->repaint();
    }
}

void CurveCountArguments(benchmark::internal::Benchmark *benchmark) {
    for (const int count : CurveCounts)
        benchmark->Arg(count);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(OpenCommand)->Apply(CurveCountArguments);
BENCHMARK(CurveView)->Apply(CurveCountArguments);
BENCHMARK(CurveViewOfOtherCurves)->Apply(CurveCountArguments);
BENCHMARK(CurveViewOfOtherNames)->Apply(CurveCountArguments);
BENCHMARK(NewCurveWindow)->Apply(CurveCountArguments);
BENCHMARK(OpenCommandWithCurveView)->Apply(CurveCountArguments);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const int count : CurveCounts) {
        const std::string curves = '/' + std::to_string(count);
        const auto open = reporter.times.find("OpenCommand" + curves);
        const auto view = reporter.times.find("CurveView" + curves);
        if (open != reporter.times.end() && view != reporter.times.end())
            std::cout << "CurveView / OpenCommand, " << count
                      << " curves: " << view->second / open->second << " (goal: at most 3)\n";
    }
    return 0;
}
