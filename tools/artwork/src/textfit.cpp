#include "textfit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <cmath>
#include <vector>

namespace {

const QString kFamily = QStringLiteral("Liberation Sans");
const QString kNarrowFamily = QStringLiteral("Liberation Sans Narrow");

struct Candidate {
    int px; // logical pixels
    bool narrow;
};

// Order of attempts: first shrink the regular face a little, then (when
// allowed) try the condensed face from full size, and only then shrink the
// regular face the rest of the way.
std::vector<Candidate> candidates(const TextStyle &style)
{
    const int gentle = std::max(style.minPx, int(std::ceil(style.maxPx * 0.85)));
    std::vector<Candidate> list;
    for (int px = style.maxPx; px >= gentle; --px)
        list.push_back({px, false});
    if (style.allowNarrow) {
        for (int px = style.maxPx; px >= style.minPx; --px)
            list.push_back({px, true});
    }
    for (int px = gentle - 1; px >= style.minPx; --px)
        list.push_back({px, false});
    return list;
}

QStringList splitLines(const QString &text, int lines, const QFontMetricsF &fm)
{
    if (lines < 2 || !text.contains(QLatin1Char(' ')))
        return {text};
    QStringList best;
    qreal bestWidth = 1e9;
    const QStringList words = text.split(QLatin1Char(' '));
    for (qsizetype cut = 1; cut < words.size(); ++cut) {
        const QString first = words.mid(0, cut).join(QLatin1Char(' '));
        const QString second = words.mid(cut).join(QLatin1Char(' '));
        const qreal width = std::max(fm.horizontalAdvance(first), fm.horizontalAdvance(second));
        if (width < bestWidth) {
            bestWidth = width;
            best = {first, second};
        }
    }
    return best;
}

struct Placed {
    QString text;
    QPointF origin;
    QRectF ink;
};

// Lays the lines out in device pixels: the block of cap heights is centred
// vertically, so capitals sit optically in the middle and descenders hang below.
std::vector<Placed> layout(const QStringList &lines, const QFontMetricsF &fm, const QRectF &box,
                           bool alignLeft)
{
    const qreal capHeight = fm.capHeight();
    const qreal step = std::round(fm.lineSpacing() * 0.92);
    const qreal block = capHeight + step * qreal(lines.size() - 1);
    qreal baseline = std::round(box.top() + (box.height() - block) / 2 + capHeight);
    std::vector<Placed> placed;
    for (const QString &line : lines) {
        const QRectF tight = fm.tightBoundingRect(line);
        const qreal advance = fm.horizontalAdvance(line);
        const qreal x = alignLeft ? std::round(box.left() - std::min<qreal>(0, tight.left()))
                                  : std::round(box.left() + (box.width() - advance) / 2);
        placed.push_back({line, QPointF(x, baseline), tight.translated(x, baseline)});
        baseline += step;
    }
    return placed;
}

bool inside(const std::vector<Placed> &placed, const QRectF &box)
{
    // Half a pixel of slack: anti-aliasing fringes may touch the edge.
    const QRectF limit = box.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const Placed &p : placed) {
        if (!limit.contains(p.ink))
            return false;
    }
    return true;
}

} // namespace

QFont uiFont(int devicePx, bool bold, bool narrow)
{
    QFont font(narrow ? kNarrowFamily : kFamily);
    font.setPixelSize(std::max(1, devicePx));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

bool drawFittedText(QPainter &painter, const QRectF &box, const QString &text,
                    const TextStyle &style, const QColor &colour)
{
    const QTransform toDevice = painter.transform();
    const QRectF deviceBox = toDevice.mapRect(box);
    const qreal scale = std::sqrt(std::abs(toDevice.determinant()));

    // A size is taken only if it fits at both 1x and 2x, so that the two
    // pictures of a pair show the same face and size.
    const auto fitsAt = [&](const Candidate &c, int k) {
        const qreal f = k / scale;
        const QRectF b(deviceBox.topLeft() * f, deviceBox.size() * f);
        const QFontMetricsF fm(uiFont(c.px * k, style.bold, c.narrow));
        return inside(layout(splitLines(text, style.lines, fm), fm, b, style.alignLeft), b);
    };
    const std::vector<Candidate> list = candidates(style);
    Candidate chosen = list.back();
    bool fits = false;
    for (const Candidate &c : list) {
        if (fitsAt(c, 1) && fitsAt(c, 2)) {
            chosen = c;
            fits = true;
            break;
        }
    }

    const QFont font = uiFont(qRound(chosen.px * scale), style.bold, chosen.narrow);
    const QFontMetricsF fm(font);
    // Glyphs are drawn untransformed at their device size so that hinting applies.
    painter.save();
    painter.resetTransform();
    painter.setFont(font);
    painter.setPen(colour);
    for (const Placed &p :
         layout(splitLines(text, style.lines, fm), fm, deviceBox, style.alignLeft))
        painter.drawText(p.origin, p.text);
    painter.restore();
    return fits;
}
