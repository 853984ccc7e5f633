#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// How a label should be set inside its box. Sizes are logical pixels. Hinted
// glyphs do not grow exactly in proportion, so a size is measured at both 1x
// and 2x and taken only if it fits at both: the two pictures of a pair match.
struct TextStyle {
    int maxPx = 12; // size to try first
    int minPx = 7;  // smallest size that still reads
    bool bold = true;
    bool allowNarrow = false; // may switch to the condensed face before shrinking far
    int lines = 1;            // 2: break at the space that best balances the two lines
    bool alignLeft = false;   // otherwise centred
};

// The interface face at a device pixel size, with grey-scale anti-aliasing
// (coloured subpixel fringes would waste palette entries and look wrong
// once the picture is shown on another screen).
QFont uiFont(int devicePx, bool bold, bool narrow = false);

// Sets `text` inside `box` (logical coordinates under the painter's current
// transform), shrinking it until its ink fits. The baseline and left edge
// land on whole device pixels so the glyphs stay sharp. Returns false when
// even the smallest size does not fit; the text is then drawn anyway.
bool drawFittedText(QPainter &painter, const QRectF &box, const QString &text,
                    const TextStyle &style, const QColor &colour);
