/*
 * Scales the design's pixel values by the window font's text height against DesignTextHeight,
 * passing each value to qor::ScaledDesignValue. It also builds fonts for a character height given
 * in design pixels or for a text-height limit, and measures the text height of the legible size.
 * HalfRoundedToEven halves a value with ties going to the even neighbour.
 */
#include "window/DesignScale.h"

#include "view/ScreenFit.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace qorwin {

DesignScale DesignScale::Of(const QFont &font) {
    return DesignScale(QFontMetrics(font).height());
}

int DesignScale::operator()(int designValue) const {
    return qor::ScaledDesignValue(designValue, textHeight_, DesignTextHeight);
}

QRect DesignScale::operator()(const QRect &designRect) const {
    // Each of the four values is scaled on its own, so the right edge is the scaled left plus the
    // scaled width, not the scaled design right edge.
    return {(*this)(designRect.left()), (*this)(designRect.top()), (*this)(designRect.width()),
            (*this)(designRect.height())};
}

QFont DesignScale::FontOfHeight(const QFont &windowFont, int designCharacterHeight) {
    QFont font = windowFont;
    // Scales the window font's pixel size by designCharacterHeight against DesignFontHeight, in
    // the same way that operator() scales by the text height.
    font.setPixelSize(qor::ScaledDesignValue(QFontInfo(windowFont).pixelSize(),
                                             designCharacterHeight, DesignFontHeight));
    return font;
}

QFont DesignScale::FontOfTextHeight(const QFont &windowFont, int textHeight) {
    QFont font = windowFont;
    int pixels = QFontInfo(windowFont).pixelSize();
    // The font always shrinks by at least one pixel. The loop stops at 1 pixel even if the text is
    // still taller than textHeight.
    do
        font.setPixelSize(--pixels);
    while (pixels > 1 && QFontMetrics(font).height() > textHeight);
    return font;
}

int DesignScale::LegibleTextHeight(const QFont &windowFont) {
    QFont legible = windowFont;
    legible.setPointSizeF(LegiblePointSize);
    return QFontMetrics(legible).height();
}

int HalfRoundedToEven(int value) {
    // Division truncates toward zero, so a negative odd value is lowered first: -5 gives -6 / 2 =
    // -3.
    const int down = value >= 0 ? value / 2 : (value - 1) / 2; // floor(value / 2)
    if (value % 2 == 0)
        return down;
    // For an odd value the exact half lies between down and down + 1, and the even one is kept: 87
    // gives 43, which is odd, so 44; -9 gives -5, which is odd, so -4.
    return down % 2 == 0 ? down : down + 1;
}

} // namespace qorwin
