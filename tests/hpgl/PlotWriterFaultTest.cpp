// Faults of the file system while the plot command writes: the command ends with the platform's
// message, the plot file is closed, and the output list keeps the rows appended before.
#include "hpgl/PlotWriter.h"

#include "common/OpenFiles.h"
#include "common/TempDir.h"
#include "common/WindowSession.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace hpgl {
namespace {

namespace fs = std::filesystem;

class PlotCommandFault : public testing::Test {
  protected:
    // Runs the plot command on two entries to `fileName`, which must fail; returns the text of
    // the error box.
    std::string FailingPlot(const std::string &fileName) {
        store->DataList = {"V1", "20.000;85.3", "1000.0;90.25"};
        store->OutputList = {"row of an earlier export"};
        filesBefore = qortest::OpenFileCount();
        try {
            qortest::WritePlot(*store, fileName, {});
        } catch (const qor::IoError &error) {
            return qor::ErrorBoxText(error.message());
        }
        ADD_FAILURE() << "the plot to " << fileName << " did not fail";
        return "";
    }

    qortest::TempDir dir;
    std::unique_ptr<qortest::WindowSession> store = std::make_unique<qortest::WindowSession>();
    long filesBefore = 0;
};

TEST_F(PlotCommandFault, PlotFileIsADirectory) {
    fs::create_directory(dir.PathOf("p.plt"));
    EXPECT_EQ(FailingPlot(dir.PathOf("p.plt")), "Dateizugriff verweigert.");
    EXPECT_EQ(qortest::OpenFileCount(), filesBefore);
    EXPECT_EQ(store->OutputList, qor::TextList{"row of an earlier export"})
        << "the file is created before any row";
    EXPECT_EQ(PlotWindowOf({}, '.').xMax, 50000000);
}

// The plot file is written in blocks, so a full disk shows when it is closed, after every row.
TEST_F(PlotCommandFault, FullDisk) {
    fs::create_symlink("/dev/full", dir.PathOf("p.plt"));
    EXPECT_EQ(FailingPlot(dir.PathOf("p.plt")), "Zu wenig Speicherplatz.");
    EXPECT_EQ(qortest::OpenFileCount(), filesBefore);
    EXPECT_EQ(store->OutputList,
              (qor::TextList{"row of an earlier export", "V1", "    20.0000       85.3000",
                             "  1000.0000       90.2500"}));
}

} // namespace
} // namespace hpgl
