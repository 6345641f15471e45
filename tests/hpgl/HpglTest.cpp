/*
 * Tests the lowest layer of the HPGL output and the reading of number texts as plot coordinates.
 * One test writes each instruction through a PlotFile and compares the bytes, which end every line
 * in CR LF. The other tests check that PlotCoordinate gives thousandths rounded half to even, and
 * which texts it rejects.
 */
#include "hpgl/Hpgl.h"

#include "common/TempDir.h"
#include "core/Errors.h"
#include "hpgl/PlotCoordinate.h"

#include <gtest/gtest.h>

#include <limits>

namespace hpgl {
namespace {

TEST(HpglTest, EachRoutineWritesItsLineWithCrLf) {
    qortest::TempDir dir;
    constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::lowest();
    constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
    {
        PlotFile file;
        file.Assign(dir.PathOf("p.plt"));
        // The file is named by Assign and opened by Rewrite before any routine writes; it is
        // closed inside the block, before it is read back.
        file.Rewrite();
        HpglInit(file);
        HpglScale(file, 0, 50000000, -120000, 120000);
        HpglSelectPen(file, 1);
        // The extremes of int32 are written in full: a pen-up absolute move to the first corner,
        // then ER to the second corner as given.
        HpglFrame(file, Lowest, 7, Highest, -7);
        // A move writes PU before PA and a draw writes PD, each as its own statement.
        HpglMoveTo(file, -1, 0);
        HpglDrawTo(file, 20000, -12500);
        file.Close();
    }
    EXPECT_EQ(dir.Read("p.plt"), "IN;\r\n"
                                 "SC0,50000000,-120000,120000;\r\n"
                                 "SP1;\r\n"
                                 "PUPA-2147483648,7;ER2147483647,-7;\r\n"
                                 "PU;PA-1,0;\r\n"
                                 "PD;PA20000,-12500;\r\n");
}

TEST(HpglTest, CoordinatesInThousandthsRoundedHalfToEven) {
    // The decimal text is scaled by 1000 and ties go to the even neighbour: 0.0015 gives 1.5 and
    // then 2, and 0.0025 gives 2.5 and then 2.
    const struct {
        std::string_view text;
        char separator;
        std::int32_t coordinate;
    } cases[] = {
        {"0", '.', 0},
        {"50000", '.', 50000000},
        {"  85.3000", '.', 85300},
        {"  -12.5000", '.', -12500},
        {"   85,3000", ',', 85300},
        {"0.0005", '.', 0}, // a tie although its double lies above 0.0005
        {"0.0015", '.', 2},
        {"0.0025", '.', 2},
        {"-0.0025", '.', -2},
        {"0.00051", '.', 1},
        {"1.2346E5", '.', 123460000},
        {"-0.0004", '.', 0},
        {"2147483.647", '.', 2147483647},
        {"-2147483.648", '.', -2147483647 - 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PlotCoordinate(c.text, c.separator), c.coordinate) << c.text;
}

TEST(HpglTest, CoordinateOutside32BitsOverflows) {
    // Each text leaves the int32 range: 2147483.648 gives 2147483648, -2147483.6486 rounds to
    // -2147483649, and 2.1475E6 gives 2147500000.
    for (const std::string_view text : {"2147483.648", "-2147483.6486", "2.1475E6", "1E300"})
        EXPECT_THROW(PlotCoordinate(text, '.'), qor::OverflowError) << text;
    // An empty text, or a point read under a comma separator, is an invalid number rather than an
    // overflow.
    EXPECT_THROW(PlotCoordinate("", '.'), qor::InvalidNumberError);
    EXPECT_THROW(PlotCoordinate("85.3", ','), qor::InvalidNumberError);
}

} // namespace
} // namespace hpgl
