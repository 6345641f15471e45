#include "core/formats/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every byte that ends the plain prefix, and the plain bytes around them, put at every position
// of texts shorter and longer than one or two blocks of the scan.
TEST(JsonText, PlainAsciiPrefixEndsAtTheFirstByteToConvert) {
    const std::string stops = std::string("\0\x01\x1F\"\\\x80\xA0\xFF", 8);
    const std::string plain = " !#[]^~\x7F"
                              "az09/";
    for (std::size_t length = 0; length <= 50; ++length) {
        std::string text;
        for (std::size_t at = 0; at < length; ++at)
            text += plain[(at + length) % plain.size()];
        ASSERT_EQ(qor::PlainAsciiPrefix(text), length) << text;
        for (std::size_t at = 0; at < length; ++at)
            for (const char stop : stops) {
                std::string stopped = text;
                stopped[at] = stop;
                if (at + 1 < length)
                    stopped[length - 1] = stops[(at + length) % stops.size()];
                EXPECT_EQ(qor::PlainAsciiPrefix(stopped), at)
                    << "length " << length << ", byte " << int(static_cast<unsigned char>(stop));
            }
    }
}

// A view into a longer text is scanned only up to its own end.
TEST(JsonText, PlainAsciiPrefixStaysWithinItsView) {
    const std::string text = std::string(40, 'a') + '"';
    for (std::size_t length = 0; length <= 40; ++length)
        EXPECT_EQ(qor::PlainAsciiPrefix(std::string_view(text).substr(40 - length, length)),
                  length);
}

} // namespace
