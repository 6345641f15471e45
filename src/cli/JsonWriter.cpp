#include "cli/JsonWriter.h"

#include "core/Cp1252.h"
#include "core/formats/JsonText.h"
#include "core/numbers/ShortestText.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace qorcli {
namespace {

constexpr std::size_t BlockSize = std::size_t{1} << 16;
constexpr std::size_t IndentWidth = 2;
// Blanks enough for a line end and the indent of most depths.
constexpr std::string_view Blanks = "                                  ";

} // namespace

JsonWriter::JsonWriter(std::ostream &out) : out_(out), block_(new char[BlockSize]) {}

JsonWriter::~JsonWriter() {
    Flush();
}

void JsonWriter::Flush() {
    out_.write(block_.get(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

inline void JsonWriter::Put(char c) {
    if (used_ == BlockSize)
        Flush();
    block_[used_++] = c;
}

inline void JsonWriter::Put(std::string_view bytes) {
    if (bytes.size() > BlockSize - used_) {
        PutAcrossBlocks(bytes);
        return;
    }
    std::memcpy(block_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void JsonWriter::PutAcrossBlocks(std::string_view bytes) {
    while (bytes.size() > BlockSize - used_) {
        const std::size_t room = BlockSize - used_;
        std::memcpy(block_.get() + used_, bytes.data(), room);
        used_ = BlockSize;
        bytes.remove_prefix(room);
        Flush();
    }
    Put(bytes);
}

// The line end before a member of an array or object, ",\n" or "\n" for the first, then the
// indent of `depth`. Where they fit in the blanks, those are copied whole, which takes a few
// moves of a fixed length, and the line end is written over their first bytes.
inline void JsonWriter::LineBreak(bool first, std::size_t depth) {
    const std::size_t length = (first ? 1 : 2) + depth * IndentWidth;
    if (length > Blanks.size() || Blanks.size() > BlockSize - used_) {
        LineBreakInPieces(first, depth);
        return;
    }
    char *to = block_.get() + used_;
    std::memcpy(to, Blanks.data(), Blanks.size());
    if (!first)
        *to++ = ',';
    *to = '\n';
    used_ += length;
}

void JsonWriter::LineBreakInPieces(bool first, std::size_t depth) {
    Put(first ? "\n" : ",\n");
    for (std::size_t blanks = depth * IndentWidth, now = 0; blanks > 0; blanks -= now) {
        now = std::min(blanks, Blanks.size());
        Put(Blanks.substr(0, now));
    }
}

// Every value in an array starts on a line of its own; in an object it follows its key.
inline void JsonWriter::BeginValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (empty_.empty())
        return;
    LineBreak(empty_.back() != 0, empty_.size());
    empty_.back() = false;
}

void JsonWriter::Begin(char open) {
    BeginValue();
    Put(open);
    empty_.push_back(true);
}

void JsonWriter::End(char close) {
    const bool wasEmpty = empty_.back() != 0;
    empty_.pop_back();
    if (!wasEmpty)
        LineBreak(true, empty_.size());
    Put(close);
}

void JsonWriter::BeginObject() {
    Begin('{');
}

void JsonWriter::EndObject() {
    End('}');
}

void JsonWriter::BeginArray() {
    Begin('[');
}

void JsonWriter::EndArray() {
    End(']');
}

void JsonWriter::Key(std::string_view key) {
    BeginValue();
    Put('"');
    Put(key);
    Put("\": ");
    afterKey_ = true;
}

// Runs of plain ASCII are copied as they stand; each byte between them goes out escaped or as
// UTF-8.
void JsonWriter::Text(std::string_view cp1252) {
    BeginValue();
    Put('"');
    for (;;) {
        const std::string_view piece = cp1252.substr(0, BlockSize - used_);
        const std::size_t plain = qor::CopyPlainAsciiPrefix(piece, block_.get() + used_);
        used_ += plain;
        cp1252.remove_prefix(plain);
        if (cp1252.empty())
            break;
        if (plain < piece.size()) {
            PutConverted(cp1252.front());
            cp1252.remove_prefix(1);
        } else {
            Flush();
        }
    }
    Put('"');
}

// Puts `start` and a text of plain ASCII with its closing quote where they fit in the block;
// false for any other text, which then is not put.
inline bool JsonWriter::PutPlainText(std::string_view start, std::string_view cp1252) {
    if (start.size() + cp1252.size() + 1 > BlockSize - used_)
        return false;
    char *to = block_.get() + used_;
    std::memcpy(to, start.data(), start.size());
    to += start.size();
    if (qor::CopyPlainAsciiPrefix(cp1252, to) < cp1252.size())
        return false;
    to[cp1252.size()] = '"';
    used_ += start.size() + cp1252.size() + 1;
    return true;
}

// After the first text, every member begins with the same line end, indent and quote, made once.
// A plain text that fits in the block goes in with them at once; any other goes as a text.
void JsonWriter::TextArray(const qor::LineViews &cp1252Texts) {
    BeginArray();
    if (!cp1252Texts.empty()) {
        Text(cp1252Texts[0]);
        std::string start(",\n");
        start.append(empty_.size() * IndentWidth, ' ').append(1, '"');
        for (std::size_t i = 1; i < cp1252Texts.size(); ++i)
            if (const std::string_view text = cp1252Texts[i]; !PutPlainText(start, text))
                Text(text);
    }
    EndArray();
}

void JsonWriter::PutConverted(char byte) {
    converted_.clear();
    if (qor::NeedsJsonEscape(static_cast<unsigned char>(byte)))
        qor::AppendJsonEscape(converted_, static_cast<unsigned char>(byte));
    else
        qor::AppendCp1252AsUtf8(converted_, std::string_view(&byte, 1));
    Put(converted_);
}

void JsonWriter::Integer(std::int64_t value) {
    BeginValue();
    char digits[24];
    Put(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr));
}

void JsonWriter::Number(double value) {
    BeginValue();
    converted_.clear();
    qor::AppendShortestText(converted_, value);
    Put(converted_);
}

void JsonWriter::Boolean(bool value) {
    BeginValue();
    Put(value ? "true" : "false");
}

void JsonWriter::Null() {
    BeginValue();
    Put("null");
}

void JsonWriter::LineEnd() {
    Put('\n');
}

} // namespace qorcli
