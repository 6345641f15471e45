// Faults of the file system while an export writes: the export ends with the platform's
// message naming the file that failed, closes every file, leaves the files it finished as written
// and the output list as far as the write step came.
#include "core/Errors.h"
#include "core/formats/ExportWriter.h"
#include "core/formats/RowBuilders.h"

#include "common/OpenFiles.h"
#include "common/TempDir.h"
#include "common/WindowSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qor {
namespace {

namespace fs = std::filesystem;

const TextList ThreeCurves{"V1", "20.0;85.1;-12.5", "V2", "20.0;70.2;5.0", "V3", "20.0;60.0;1.0"};
const std::string SplHeader = "    Freq\t      dB\t   Phase\n";
const std::string SplRow1 = "    20.0\t    85.1\t  -12.50\n";

std::vector<std::string> FileNamesIn(const qortest::TempDir &dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(dir.PathOf("")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ExportWriterFault : public testing::Test {
  protected:
    // Builds the format's rows from the data list and writes them under `chosen`, which must
    // fail; returns the text of the error box.
    std::string FailingExport(std::string_view format, const std::string &chosen) {
        const ExportFormat &exportFormat = *FindFormatByCliName(format);
        store->DataList = ThreeCurves;
        EXPECT_EQ(qortest::BuildRows(*store, exportFormat), BuildOutcome::Built);
        rowsBuilt = store->OutputList;
        filesBefore = qortest::OpenFileCount();
        try {
            qortest::WriteExport(*store, exportFormat, chosen);
        } catch (const IoError &error) {
            failedFile = error.file();
            return ErrorBoxText(error.message());
        }
        ADD_FAILURE() << "the export to " << chosen << " did not fail";
        return "";
    }

    void ExpectEverythingClosed() { EXPECT_EQ(qortest::OpenFileCount(), filesBefore); }

    qortest::TempDir dir;
    std::unique_ptr<qortest::WindowSession> store = std::make_unique<qortest::WindowSession>();
    TextList rowsBuilt;
    std::string failedFile; // the file the failure names
    long filesBefore = 0;
};

TEST_F(ExportWriterFault, ChosenFileCannotBeCreated) {
    fs::create_directory(dir.PathOf("Kurve.txt"));
    dir.Write("plain", "x");
    const struct {
        std::string chosen;
        std::string message;
    } cases[] = {
        {dir.PathOf("missing/Kurve.txt"), "Ung\xFCltiger Dateiname."},
        {dir.PathOf("Kurve.txt"), "Dateizugriff verweigert."},
        {dir.PathOf("plain/Kurve.txt"), "Ung\xFCltiger Dateiname."},
    };
    for (const auto &c : cases) {
        store->Split = true;
        EXPECT_EQ(FailingExport("clio-spl", c.chosen), c.message) << c.chosen;
        ExpectEverythingClosed();
        EXPECT_EQ(failedFile, c.chosen);
        EXPECT_EQ(store->OutputList, rowsBuilt) << "no curve file was begun";
    }
    EXPECT_EQ(FileNamesIn(dir), (std::vector<std::string>{"Kurve.txt", "plain"}));
    EXPECT_TRUE(fs::is_empty(dir.PathOf("Kurve.txt")));
}

// The writer hands its output to the system in blocks, so a full disk shows when the file is
// closed.
TEST_F(ExportWriterFault, FullDisk) {
    fs::create_symlink("/dev/full", dir.PathOf("Kurve.frd"));
    EXPECT_EQ(FailingExport("laud-frd", dir.PathOf("Kurve.frd")), "Zu wenig Speicherplatz.");
    ExpectEverythingClosed();
    EXPECT_EQ(failedFile, dir.PathOf("Kurve.frd"));
    EXPECT_EQ(store->OutputList, rowsBuilt);
}

// Closing the chosen file to begin the first curve file fails: no curve file is made, and the
// failure names the chosen file.
TEST_F(ExportWriterFault, FullDiskBeforeTheFirstCurveFile) {
    store->Split = true;
    fs::create_symlink("/dev/full", dir.PathOf("Kurve.txt"));
    EXPECT_EQ(FailingExport("clio-spl", dir.PathOf("Kurve.txt")), "Zu wenig Speicherplatz.");
    ExpectEverythingClosed();
    EXPECT_EQ(FileNamesIn(dir), std::vector<std::string>{"Kurve.txt"});
    EXPECT_EQ(failedFile, dir.PathOf("Kurve.txt"));
    EXPECT_EQ(store->OutputList, rowsBuilt);
}

// A directory stands under the name of the second curve file: the files before it stay as
// written, the failure names the curve file that failed, and only the marker rows of the curve
// files begun are empty.
TEST_F(ExportWriterFault, CurveFileCannotBeCreatedInTheMiddleOfASplit) {
    store->Split = true;
    fs::create_directory(dir.PathOf("KurveV2.txt"));
    EXPECT_EQ(FailingExport("clio-spl", dir.PathOf("Kurve.txt")), "Dateizugriff verweigert.");
    ExpectEverythingClosed();
    EXPECT_EQ(dir.Read("Kurve.txt"), SplHeader);
    EXPECT_EQ(dir.Read("KurveV1.txt"), SplHeader + SplRow1);
    EXPECT_FALSE(fs::exists(dir.PathOf("KurveV3.txt")));
    EXPECT_EQ(failedFile, dir.PathOf("KurveV2.txt"));
    TextList rows = rowsBuilt;
    rows[0].clear();
    EXPECT_EQ(store->OutputList, rows);
}

} // namespace
} // namespace qor
