#pragma once
// What a read of a measurement export file gives: the raw list, the data list with its curve
// markers, the header texts and the curve names. A value: the window keeps one for its list
// boxes and header bars, the command line one per source.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

using TextList = std::vector<std::string>;

// The reader takes at most this many lines into the raw list.
inline constexpr int RawLineCapacity = 32700;

// The header texts, in the order the header bars show them.
enum HeaderText : int {
    ParametersText,
    HeadlineText,
    DateText,
    TypeText,
    InputText,
    OutputText,
    UnitsText,
    CurveName,
};
inline constexpr std::size_t HeaderTextCount = 8;
inline constexpr HeaderText HeaderTextOrder[HeaderTextCount] = {
    ParametersText, HeadlineText, DateText, TypeText, InputText, OutputText, UnitsText, CurveName};

// The header texts under the names that the JSON outputs give them, in the same order.
struct NamedHeaderText {
    HeaderText header;
    std::string_view name;
};
inline constexpr NamedHeaderText HeaderTextNames[HeaderTextCount] = {
    {ParametersText, "ParametersText"},
    {HeadlineText, "HeadlineText"},
    {DateText, "DateText"},
    {TypeText, "TypeText"},
    {InputText, "InputText"},
    {OutputText, "OutputText"},
    {UnitsText, "UnitsText"},
    {CurveName, "CurveName"},
};

// The eight header texts of a read, in the system's code page.
class HeaderTexts {
  public:
    std::string &operator[](HeaderText header) { return texts_[Index(header)]; }
    const std::string &operator[](HeaderText header) const { return texts_[Index(header)]; }
    void Clear() {
        for (std::string &text : texts_)
            text.clear();
    }

  private:
    static std::size_t Index(HeaderText header) { return static_cast<std::size_t>(header); }
    std::array<std::string, HeaderTextCount> texts_;
};

struct SourceContents {
    TextList RawList;
    TextList DataList;
    HeaderTexts Headers;
    // The name part of every curve line the read took, in order: the name of curve "Vn" is
    // entry n - 1. The header text CurveName holds the last of them.
    TextList CurveNames;

    std::string &operator[](HeaderText header) { return Headers[header]; }
    const std::string &operator[](HeaderText header) const { return Headers[header]; }
};

// A curve marker is any entry whose first character is an upper-case "V".
inline bool IsCurveMarker(std::string_view entry) {
    return !entry.empty() && entry[0] == 'V';
}

} // namespace qor
