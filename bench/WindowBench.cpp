// The window's speed: the open command until the three list boxes are filled and painted, for a
// long and a short measurement file, and the whole process from its start to the first shown
// window. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "export/QtWindowPlatform.h"
#include "export/Tqorexp.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view FirstWindowArgument = "--first-window";

// Answers the open dialog with one file; every other question goes unanswered.
class OpenFilePlatform : public qorwin::WindowPlatform {
  public:
    explicit OpenFilePlatform(QString fileName) : fileName_(std::move(fileName)) {}
    void Attach(QWidget *) override {}
    QSize ScreenSize() const override { return {1280, 1024}; }
    std::optional<QString> AskOpenFileName(const qorwin::FileFilter &) override {
        return fileName_;
    }
    std::optional<QString> AskSaveFileName(const qorwin::FileFilter &, const QString &) override {
        return std::nullopt;
    }
    void ShowMessage(const QString &) override {}
    void ShowError(const QString &) override {}
    qorwin::QuitAnswer ConfirmQuit(const QString &) override { return qorwin::QuitAnswer::Yes; }
    void ShowFindDialog(QPoint, qorwin::FindEvents) override {}
    QString FindText() const override { return {}; }

  private:
    QString fileName_;
};

// A measurement file of the given number of lines: seven header blocks, then one curve.
QByteArray MeasurementFile(int lines) {
    QByteArray bytes = "//Parameters\r\nSweep\r\n//HEADLINE1\r\nBench\r\n//DATE\r\n01.01.2001\r\n"
                       "//Type\r\nSPL\r\n//INPUT\r\nMic\r\n//OUTPUT\r\nAmp\r\n//DATA\r\n"
                       "Hz;dB;deg\r\nSPL\r\n//VAL01 Bench\r\n";
    for (int line = 16; line < lines; ++line)
        bytes += QByteArray::number(20.0 + line * 0.5, 'f', 3) + ";85.125;-12.5\r\n";
    return bytes;
}

void WaitUntilExposed(QWidget &window) {
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
    OpenFilePlatform platform(path);
    qorwin::Tqorexp window(platform);
    window.show();
    WaitUntilExposed(window);
    QAction *open = window.findChild<QAction *>(QStringLiteral("QORDateiffnen1"));
    for (auto _ : state) {
        open->trigger();
        QCoreApplication::processEvents(); // the list views lay out their new rows
        window.repaint();
    }
    state.counters["rawList"] = static_cast<double>(window.Store().RawList.size());
    state.counters["dataList"] = static_cast<double>(window.Store().DataList.size());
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
    WaitUntilExposed(window);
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
