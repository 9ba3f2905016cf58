#include "ui/HeadingFont.h"

#include "ui/common/Fonts.h"

#include <QFontMetrics>

QFont HeadingFont(const QString& text, int room) {
    QFont font;
    for (int pixels = HeadingPixels; pixels >= SmallestHeadingPixels; --pixels) {
        font = SansFont(pixels);
        // Measured as drawn: the underline takes no width of its own.
        font.setUnderline(true);
        if (QFontMetrics(font).horizontalAdvance(text) <= room) {
            break;
        }
    }
    return font;
}

int BaselineDrop(const QFont& font) {
    return QFontMetrics(SansFont(HeadingPixels)).ascent() - QFontMetrics(font).ascent();
}
