#include "core/reading/ValueSplit.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct Values {
    std::string first, second, third;
    bool operator==(const Values &) const = default;
};

// The three values of `line` as a plain reading gives them: cut at the first ";" and then at the
// first ";" of the rest.
Values PlainSplit(const std::string &line) {
    const auto first = line.find(';');
    if (first == std::string::npos)
        return {"", "", line};
    const std::string rest = line.substr(first + 1);
    const auto second = rest.find(';');
    if (second == std::string::npos)
        return {line.substr(0, first), "", rest};
    return {line.substr(0, first), rest.substr(0, second), rest.substr(second + 1)};
}

Values Split(const std::string &line) {
    const qor::ThreeValues values = qor::SplitThree(line);
    return {std::string(values[0]), std::string(values[1]), std::string(values[2])};
}

TEST(SplitThree, DataLines) {
    const struct {
        std::string line;
        Values values;
    } cases[] = {
        {"20.000;81.000;170.000", {"20.000", "81.000", "170.000"}},
        {"20.000;81.000", {"20.000", "", "81.000"}},
        {"1;2;3;4;5;6;7;8;9;10", {"1", "2", "3;4;5;6;7;8;9;10"}},
        {";;", {"", "", ""}},
        {"no signs at all in this line", {"", "", "no signs at all in this line"}},
        {"", {"", "", ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Split(c.line), c.values) << c.line;
}

// Lines of every length up to three times the width of the first look, with none, one, two or
// three signs at every pair of positions: inside the first sixteen bytes, across their end and
// after it, each split as the plain reading splits it.
TEST(SplitThree, SplitsAsAPlainReadingAtEveryPosition) {
    for (std::size_t length = 0; length <= 48; ++length)
        for (std::size_t a = 0; a <= length; ++a)
            for (std::size_t b = a; b <= length; ++b) {
                std::string line(length, 'x');
                if (a < length)
                    line[a] = ';';
                if (b < length)
                    line[b] = ';';
                if (length > 0 && (a + b) % 3 == 0)
                    line[length - 1] = ';';
                EXPECT_EQ(Split(line), PlainSplit(line)) << line;
            }
}

} // namespace
