/*
 * Scales the design's values to a text height, sums them into the window's outer size, and
 * searches downwards for the largest text height at which that size fits. OnArea shrinks and moves
 * a window onto the screen area.
 */
#include "view/ScreenFit.h"

#include <algorithm>
#include <numeric>

namespace qor {
namespace {

// Each value is rounded on its own before summing, so the sum can differ from scaling the total
// once.
int ScaledSum(const std::vector<int> &values, int textHeight, int designTextHeight) {
    return std::accumulate(values.begin(), values.end(), 0, [&](int sum, int value) {
        return sum + ScaledDesignValue(value, textHeight, designTextHeight);
    });
}

// The start of a span of `length` moved the least way onto [areaStart, areaStart + areaLength],
// which is at least as long.
int MovedOnto(int start, int length, int areaStart, int areaLength) {
    // clamp needs the upper bound at or above areaStart, which holds while `length` is at most
    // `areaLength`.
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

int ScaledDesignValue(int value, int textHeight, int designTextHeight) {
    // Multiplied in long long so that value * textHeight cannot overflow int.
    const long long product = static_cast<long long>(value) * textHeight;
    const long long half = designTextHeight / 2;
    // Adding or subtracting half the divisor before the truncating division rounds half away from
    // zero: 195 / 10 gives 20, -195 / 10 gives -20.
    return static_cast<int>(product >= 0 ? (product + half) / designTextHeight
                                         : (product - half) / designTextHeight);
}

PixelSize OuterAt(const DesignOuter &outer, int textHeight, int designTextHeight) {
    return {ScaledSum(outer.widths, textHeight, designTextHeight) + outer.fixed.width,
            ScaledSum(outer.heights, textHeight, designTextHeight) + outer.fixed.height};
}

bool FitsAt(const DesignOuter &outer, int textHeight, int designTextHeight, PixelSize available) {
    const PixelSize size = OuterAt(outer, textHeight, designTextHeight);
    return size.width <= available.width && size.height <= available.height;
}

int FittingTextHeight(const DesignOuter &outer, int designTextHeight, int textHeight, int minimum,
                      PixelSize available) {
    // `minimum` itself is never tested, since it is returned whether or not it fits.
    for (int height = textHeight; height > minimum; --height)
        if (FitsAt(outer, height, designTextHeight, available))
            return height;
    return std::min(textHeight, minimum);
}

PixelRect OnArea(PixelRect window, PixelRect area) {
    // Cutting the size to the area's first keeps MovedOnto's clamp bounds in order.
    const int width = std::min(window.width, area.width);
    const int height = std::min(window.height, area.height);
    return {MovedOnto(window.left, width, area.left, area.width),
            MovedOnto(window.top, height, area.top, area.height), width, height};
}

} // namespace qor
