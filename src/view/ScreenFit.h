#pragma once
// How the window's fixed design fits the screen's area for windows: the text height it is drawn
// at, smaller than the font's where the design would not fit at that (never below a legible
// one, beyond which the window scrolls), and where a window goes to lie wholly on the area.
#include <vector>

namespace qor {

struct PixelSize {
    int width;
    int height;
};

struct PixelRect {
    int left;
    int top;
    int width;
    int height;
    bool operator==(const PixelRect &) const = default;
};

// A design value drawn at a text height: value * textHeight / designTextHeight, rounded half
// away from zero (as the platform the design was made on rounds).
int ScaledDesignValue(int value, int textHeight, int designTextHeight);

// The design values whose sums are the window's outer width and height, each scaled on its own;
// `fixed` is added unscaled (what the design does not hold, such as a status line).
struct DesignOuter {
    std::vector<int> widths;
    std::vector<int> heights;
    PixelSize fixed;
};

PixelSize OuterAt(const DesignOuter &outer, int textHeight, int designTextHeight);

// Whether the outer size at that text height fits the available size.
bool FitsAt(const DesignOuter &outer, int textHeight, int designTextHeight, PixelSize available);

// The largest text height from `textHeight` down to `minimum` at which the outer size fits the
// available size; `minimum` when none does, and `textHeight` when that is no more than `minimum`.
int FittingTextHeight(const DesignOuter &outer, int designTextHeight, int textHeight, int minimum,
                      PixelSize available);

// A window on the area: its size cut to the area's, then moved the least way that puts it wholly
// on the area.
PixelRect OnArea(PixelRect window, PixelRect area);

} // namespace qor
