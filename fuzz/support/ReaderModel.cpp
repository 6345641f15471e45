/*
 * Replays a read on the split source lines: each pass takes one raw line and runs the header
 * blocks whose keyword sits at its position. After the first //VAL line, each pass also takes the
 * next line into the data list, with a marker before it when a new curve began. Passes stop when
 * the lines run out or i_ reaches the raw capacity, and any lines left over mean the read was cut
 * short.
 */
#include "support/ReaderModel.h"

#include "support/SourceLines.h"

#include <array>

namespace qorfuzz {
namespace {

struct Block {
    std::string_view keyword;
    std::size_t position; // counted from 0
    qor::HeaderText slot;
    std::string_view joiner;
};

constexpr std::array<Block, 7> Blocks{{
    {"Parameters", 2, qor::ParametersText, ""},
    {"HEADLINE1", 2, qor::HeadlineText, ""},
    {"DATE", 2, qor::DateText, ""},
    {"Type", 2, qor::TypeText, ""},
    {"//INPUT", 0, qor::InputText, ""},
    {"//OUTPUT", 0, qor::OutputText, ""},
    {"DATA", 2, qor::UnitsText, " "},
}};

bool StartsWith(const std::string &text, std::string_view start) {
    return text.compare(0, start.size(), start) == 0;
}

class Model {
  public:
    explicit Model(std::string_view bytes) : lines_(SourceLines(bytes)) {
        result_.fileLines = lines_.size();
    }

    ModelRead Run() && {
        while (!AtEnd() && i_ < qor::RawLineCapacity)
            Pass();
        result_.truncated = !AtEnd();
        return std::move(result_);
    }

  private:
    bool AtEnd() const { return next_ >= lines_.size(); }

    ModelEntry ReadLine() {
        if (AtEnd())
            return {"", ReadPastTheEnd};
        const long position = static_cast<long>(next_);
        return {lines_[next_++], position};
    }

    const std::string &Examined() const { return result_.raw.back().text; }

    void ReadRaw() { result_.raw.push_back(ReadLine()); }

    void Pass() {
        ReadRaw();
        for (const Block &block : Blocks)
            if (Examined().find(block.keyword) == block.position)
                ReadBlock(block);
        result_.lineIndex = i_;
        if (StartsWith(Examined(), "//VAL")) {
            ++curves_;
            result_.headerSlots[qor::CurveName] =
                Examined().size() > 8 ? Examined().substr(8, 30) : std::string();
        }
        ++i_;
        if (curves_ == 0)
            return;
        // Taken even at the end of the file, as an empty read-past-the-end entry.
        ModelEntry second = ReadLine();
        if (markers_ < curves_) {
            result_.data.push_back({"V" + std::to_string(curves_), CurveMarkerEntry});
            markers_ = curves_;
        }
        result_.data.push_back(std::move(second));
    }

    bool RawFull() const { return result_.raw.size() >= qor::RawLineCapacity; }

    // Gathers lines into the slot until one starts with //, and that line stays examined. At the
    // end of the file, the first read is an empty read-past-the-end line that sets the slot empty.
    void ReadBlock(const Block &block) {
        if (RawFull())
            return;
        ++i_;
        ReadRaw();
        if (!StartsWith(Examined(), "//"))
            result_.headerSlots[block.slot] = Examined();
        while (!StartsWith(Examined(), "//")) {
            if (RawFull() || AtEnd())
                return;
            ++i_;
            ReadRaw();
            if (!StartsWith(Examined(), "//"))
                result_.headerSlots[block.slot] += std::string(block.joiner) + Examined();
        }
    }

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::int32_t i_ = 0;
    std::int32_t curves_ = 0;
    std::int32_t markers_ = 0;
    ModelRead result_;
};

} // namespace

ModelRead ModelOfRead(std::string_view bytes) {
    return Model(bytes).Run();
}

} // namespace qorfuzz
