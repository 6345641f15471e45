#include "core/formats/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The plain prefix of `text` as CopyPlainAsciiPrefix copies it into room of the text's size.
std::string CopiedPrefix(std::string_view text) {
    std::string room(text.size(), '#');
    room.resize(qor::CopyPlainAsciiPrefix(text, room.data()));
    return room;
}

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
        ASSERT_EQ(CopiedPrefix(text), text);
        for (std::size_t at = 0; at < length; ++at)
            for (const char stop : stops) {
                std::string stopped = text;
                stopped[at] = stop;
                if (at + 1 < length)
                    stopped[length - 1] = stops[(at + length) % stops.size()];
                EXPECT_EQ(CopiedPrefix(stopped), text.substr(0, at))
                    << "length " << length << ", byte " << int(static_cast<unsigned char>(stop));
            }
    }
}

// A view into a longer text is scanned and copied only up to its own end.
TEST(JsonText, PlainAsciiPrefixStaysWithinItsView) {
    const std::string text = std::string(40, 'a') + '"';
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string room(length + 16, '#');
        EXPECT_EQ(qor::CopyPlainAsciiPrefix(std::string_view(text).substr(40 - length, length),
                                            room.data()),
                  length);
        EXPECT_EQ(room, std::string(length, 'a') + std::string(16, '#'));
    }
}

} // namespace
