#include "cli/JsonWriter.h"

#include "core/Cp1252.h"
#include "core/formats/JsonText.h"
#include "core/numbers/ShortestText.h"

#include <algorithm>
#include <charconv>

namespace qorcli {
namespace {

constexpr std::size_t BlockSize = std::size_t{1} << 16;
constexpr std::size_t IndentWidth = 2;
// What ends the line before a value of an array or object.
constexpr std::string_view FirstMember = "\n";
constexpr std::string_view NextMember = ",\n";

// An ASCII byte that JSON takes unescaped, which is the same in Windows-1252 and UTF-8.
bool IsPlain(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && !qor::NeedsJsonEscape(byte);
}

} // namespace

JsonWriter::JsonWriter(std::ostream &out) : out_(out) {
    pending_.reserve(BlockSize + BlockSize / 4);
}

JsonWriter::~JsonWriter() {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
}

void JsonWriter::FlushIfFull() {
    if (pending_.size() < BlockSize)
        return;
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
}

void JsonWriter::Indent(std::size_t depth) {
    pending_.append(depth * IndentWidth, ' ');
}

// Every value in an array starts on a line of its own; in an object it follows its key.
void JsonWriter::BeginValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (empty_.empty())
        return;
    pending_ += empty_.back() ? FirstMember : NextMember;
    empty_.back() = false;
    Indent(empty_.size());
}

void JsonWriter::Begin(char open) {
    BeginValue();
    pending_ += open;
    empty_.push_back(true);
}

void JsonWriter::End(char close) {
    const bool wasEmpty = empty_.back() != 0;
    empty_.pop_back();
    if (!wasEmpty) {
        pending_ += '\n';
        Indent(empty_.size());
    }
    pending_ += close;
    FlushIfFull();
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
    pending_ += '"';
    pending_ += key;
    pending_ += "\": ";
    afterKey_ = true;
}

// A long text goes out in blocks as it is escaped, so that it is never held escaped whole.
void JsonWriter::Text(std::string_view cp1252) {
    BeginValue();
    pending_ += '"';
    while (!cp1252.empty()) {
        const std::string_view block = cp1252.substr(0, BlockSize);
        const std::size_t plain =
            static_cast<std::size_t>(std::ranges::find_if_not(block, IsPlain) - block.begin());
        pending_.append(block.substr(0, plain));
        cp1252.remove_prefix(plain);
        if (plain < block.size()) {
            AppendConverted(cp1252.front());
            cp1252.remove_prefix(1);
        }
        FlushIfFull();
    }
    pending_ += '"';
    FlushIfFull();
}

// A byte that is not written as it stands: escaped, or as its character in UTF-8.
void JsonWriter::AppendConverted(char byte) {
    if (qor::NeedsJsonEscape(static_cast<unsigned char>(byte)))
        qor::AppendJsonEscape(pending_, static_cast<unsigned char>(byte));
    else
        qor::AppendCp1252AsUtf8(pending_, std::string_view(&byte, 1));
}

void JsonWriter::Integer(std::int64_t value) {
    BeginValue();
    char digits[24];
    pending_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void JsonWriter::Number(double value) {
    BeginValue();
    qor::AppendShortestText(pending_, value);
}

void JsonWriter::Boolean(bool value) {
    BeginValue();
    pending_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    BeginValue();
    pending_ += "null";
}

void JsonWriter::LineEnd() {
    pending_ += '\n';
}

} // namespace qorcli
