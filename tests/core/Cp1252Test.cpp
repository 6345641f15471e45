#include "core/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1252, EveryByteGoesToUtf8AndBack) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(qor::Utf8ToCp1252(qor::Cp1252ToUtf8(bytes)), bytes);
    EXPECT_EQ(qor::Cp1252ToUtf8("\x80\xE4"), "\xE2\x82\xAC\xC3\xA4");
}

// Text typed in the window without a form in the code page threw an exception that no error
// report caught. Such characters, and bytes that are not UTF-8, now become "?".
TEST(Cp1252, TextWithoutAFormInTheCodePageBecomesQuestionMarks) {
    const struct {
        std::string utf8;
        std::string cp1252;
    } cases[] = {
        {"5\xCE\xA9", "5?"}, // Greek capital omega
        {"a\xF0\x9F\x94\x8A"
         "b",
         "a?b"},            // a character beyond the first plane
        {"\xE4x", "?x"},    // a Latin-1 byte, no UTF-8 sequence
        {"x\xC3", "x?"},    // a sequence cut short at the end
        {"\xC3(", "?("},    // a lead byte without its continuation
        {"\xC0\xAF", "??"}, // an overlong form of "/"
        {"\xE0\x80\xAF"
         "1",
         "???1"}, // another one
    };
    for (const auto &c : cases)
        EXPECT_EQ(qor::Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

} // namespace
