#include "window/DesignScale.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace qorwin {
namespace {

// a * b / c rounded half away from zero, for positive c.
int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

DesignScale DesignScale::Of(const QFont &font) {
    return DesignScale(QFontMetrics(font).height());
}

int DesignScale::operator()(int designValue) const {
    return MulDiv(designValue, textHeight_, DesignTextHeight);
}

QRect DesignScale::operator()(const QRect &designRect) const {
    return {(*this)(designRect.left()), (*this)(designRect.top()), (*this)(designRect.width()),
            (*this)(designRect.height())};
}

QFont DesignScale::FontOfHeight(const QFont &windowFont, int designCharacterHeight) {
    QFont font = windowFont;
    font.setPixelSize(
        MulDiv(QFontInfo(windowFont).pixelSize(), designCharacterHeight, DesignFontHeight));
    return font;
}

int HalfRoundedToEven(int value) {
    const int down = value >= 0 ? value / 2 : (value - 1) / 2; // floor(value / 2)
    if (value % 2 == 0)
        return down;
    return down % 2 == 0 ? down : down + 1;
}

} // namespace qorwin
