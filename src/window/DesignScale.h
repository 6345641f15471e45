#pragma once
// The window's design was made at 120 pixels per inch with a text height of 16 pixels. Where the
// window font's text height differs, every position, size and font height is scaled by the
// ratio of the two heights, rounded as the platform rounds (half away from zero).
#include <QFont>
#include <QRect>

namespace qorwin {

inline constexpr int DesignTextHeight = 16;
// The design's window font has a character height of 13 pixels.
inline constexpr int DesignFontHeight = 13;
// Below this size in points the design is not drawn smaller to fit a screen: the window scrolls.
inline constexpr qreal LegiblePointSize = 7.0;

class DesignScale {
  public:
    explicit DesignScale(int textHeight) : textHeight_(textHeight) {}
    // The scale of a window font: its text height against the design's.
    static DesignScale Of(const QFont &font);

    int TextHeight() const { return textHeight_; }
    int operator()(int designValue) const;
    QRect operator()(const QRect &designRect) const;
    // The window font grown or shrunk to a character height given in the design's pixels.
    static QFont FontOfHeight(const QFont &windowFont, int designCharacterHeight);
    // The largest font below the window font whose text height is at most `textHeight`.
    static QFont FontOfTextHeight(const QFont &windowFont, int textHeight);
    // The text height of the smallest font still legible on the screen: LegiblePointSize.
    static int LegibleTextHeight(const QFont &windowFont);

  private:
    int textHeight_;
};

// value / 2, rounded to the nearest integer, a half to the even neighbour (43.5 -> 44, -4.5 -> -4).
int HalfRoundedToEven(int value);

} // namespace qorwin
