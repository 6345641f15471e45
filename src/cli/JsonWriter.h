#pragma once
// Writes JSON as it goes, in the layout of nlohmann::json's dump with an indent of two blanks:
// one value or key per line, an empty array or object as "[]" or "{}". Texts are given in the
// system's code page (Windows-1252) and written as UTF-8, escaped as that dump escapes them.
// Output is gathered in one block of fixed size that goes out whenever it is full, so that a
// long list is never held whole.
#include "core/reading/LineViews.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qorcli {

class JsonWriter {
  public:
    explicit JsonWriter(std::ostream &out);
    JsonWriter(const JsonWriter &) = delete;
    JsonWriter &operator=(const JsonWriter &) = delete;
    ~JsonWriter(); // writes what is pending

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key); // an object's next key (ASCII)
    void Text(std::string_view cp1252);
    void TextArray(const qor::LineViews &cp1252Texts); // an array of texts
    void Integer(std::int64_t value);
    void Number(double value); // finite; its shortest round-trip text
    void Boolean(bool value);
    void Null();
    void LineEnd(); // a line feed after the outermost value

  private:
    void BeginValue();
    void Begin(char open);
    void End(char close);
    void LineBreak(bool first, std::size_t depth);
    void LineBreakInPieces(bool first, std::size_t depth);
    bool PutPlainText(std::string_view start, std::string_view cp1252);
    void PutConverted(char byte);
    void Put(char c);
    void Put(std::string_view bytes);
    void PutAcrossBlocks(std::string_view bytes);
    void Flush();

    std::ostream &out_;
    std::unique_ptr<char[]> block_;
    std::size_t used_ = 0;  // the bytes of block_ not written out yet
    std::string converted_; // a byte that goes out escaped or as UTF-8
    // Per open array or object: no member written yet. One byte each, since reaching a bit of a
    // std::vector<bool> costs more than the rest of starting a value.
    std::vector<std::uint8_t> empty_;
    bool afterKey_ = false;
};

} // namespace qorcli
