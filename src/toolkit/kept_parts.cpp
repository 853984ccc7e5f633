#include "kept_parts.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegion>
#include <QStyleOption>
#include <cmath>
#include <memory>
#include <vector>

namespace tavro {

namespace {

// Pictures larger than this are not worth keeping.
constexpr int kLargestKept = 1024 * 1024;

bool keeping = true;
KeptPartCounts counts;

// The palette, the part's size, state and direction, and the kind of control it
// belongs to (a style may draw a part otherwise for one kind). Only a part drawn
// with the program's own palette is kept: a control with colours of its own would
// add pictures no other control could use.
QString baseKey(char kind, const QStyleOption *o, const QWidget *widget)
{
    if (!o || o->palette.cacheKey() != QApplication::palette().cacheKey()) {
        ++counts.drawnDirectly;
        return {};
    }
    return QString("tavro-%1-%2x%3-%4-%5-%6-%7")
        .arg(kind)
        .arg(o->palette.cacheKey())
        .arg(o->rect.width())
        .arg(o->rect.height())
        .arg(static_cast<uint>(o->state))
        .arg(static_cast<int>(o->direction))
        .arg(widget ? widget->metaObject()->className() : "");
}

// A frame of no shape draws nothing: every label is one, and it is not kept.
QString frameKey(char kind, const QStyleOption *o, const QWidget *widget)
{
    auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(o);
    if (!frame || (kind == 'F' && frame->frameShape == QFrame::NoFrame))
        return {};
    QString key = baseKey(kind, o, widget);
    if (key.isEmpty())
        return {};
    return key + QString("-%1-%2-%3-%4")
                     .arg(frame->lineWidth)
                     .arg(frame->midLineWidth)
                     .arg(static_cast<int>(frame->features))
                     .arg(static_cast<int>(frame->frameShape));
}

std::unique_ptr<QStyleOption> copied(const QStyleOption *o)
{
    if (auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(o))
        return std::make_unique<QStyleOptionSlider>(*bar);
    if (auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(o))
        return std::make_unique<QStyleOptionFrame>(*frame);
    return std::make_unique<QStyleOption>(*o);
}

// The pixels to the point of what the painter paints on, or 0 where a kept picture
// would not copy one to one: a painter that turns or scales, lies between pixels,
// fades or mixes other than by laying over, that paints at a part of a pixel to
// the point or at another scale than its device's, or on a printer or into a
// recording.
int pixelsToThePoint(const QPainter *painter, const QStyleOption *o)
{
    QPaintDevice *device = painter->device();
    if (!device)
        return 0;
    int type = device->devType();
    if (type != QInternal::Widget && type != QInternal::Pixmap && type != QInternal::Image)
        return 0;
    const qreal ratio = device->devicePixelRatio();
    const QTransform t = painter->deviceTransform();
    bool whole = ratio >= 1 && ratio <= 8 && ratio == std::floor(ratio) && t.type() <= QTransform::TxScale &&
                 t.m11() == ratio && t.m22() == ratio && t.dx() == std::floor(t.dx()) &&
                 t.dy() == std::floor(t.dy());
    if (!whole || painter->opacity() != 1 || painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        o->rect.width() <= 0 || o->rect.height() <= 0 || o->rect.width() * o->rect.height() > kLargestKept)
        return 0;
    return static_cast<int>(ratio);
}

// Copies the picture one to one. A frame around a control that paints its own
// background is painted with that control cut out, and under such a cut a copy
// would go the general way again, so it is copied once for each whole rectangle
// left to paint.
void copyPicture(QPainter *painter, const QPoint &at, const QPixmap &picture)
{
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    QPaintEngine *engine = painter->paintEngine();
    QRegion system = engine ? engine->systemClip() : QRegion();
    if (painter->hasClipping() || system.rectCount() <= 1) {
        painter->drawPixmap(at, picture);
    } else {
        const QTransform toDevice = painter->deviceTransform();
        const QTransform fromDevice = toDevice.inverted();
        QRect area =
            toDevice.mapRect(QRectF(QRect(at, picture.deviceIndependentSize().toSize()))).toAlignedRect();
        for (const QRect &part : system & area) {
            painter->setClipRect(fromDevice.mapRect(QRectF(part)), Qt::ReplaceClip);
            painter->drawPixmap(at, picture);
        }
    }
    painter->restore();
}

// A part is kept whole or, for a frame with nothing drawn inside it, as the four
// bands around its empty middle (top, bottom, left, right): the middle, most of a
// large frame, need not be kept or copied. Places and sizes are in pixels of the
// picture, in whole points.
struct Piece {
    QPixmap picture;
    QPoint at;
};

// The empty middle of a drawn frame: the rectangle around the centre in which
// nothing was drawn, its sides on whole points, or an empty rectangle where the
// centre was drawn on or the middle is too small to be worth leaving out.
QRect emptyMiddle(const QImage &drawn, int ratio)
{
    const int w = drawn.width(), h = drawn.height(), cx = w / 2, cy = h / 2;
    auto clear = [&](int x, int y) { return drawn.pixel(x, y) == 0; };
    if (w < 8 * ratio || h < 8 * ratio || !clear(cx, cy))
        return {};
    int left = cx, right = cx, top = cy, bottom = cy;
    while (left > 0 && clear(left - 1, cy))
        --left;
    while (right < w - 1 && clear(right + 1, cy))
        ++right;
    while (top > 0 && clear(cx, top - 1))
        --top;
    while (bottom < h - 1 && clear(cx, bottom + 1))
        ++bottom;
    auto up = [ratio](int v) { return (v + ratio - 1) / ratio * ratio; };
    auto down = [ratio](int v) { return v / ratio * ratio; };
    QRect middle(QPoint(up(left), up(top)), QPoint(down(right + 1) - 1, down(bottom + 1) - 1));
    if (middle.left() <= 0 || middle.top() <= 0 || middle.right() >= w - 1 || middle.bottom() >= h - 1 ||
        middle.width() * middle.height() * 2 < w * h)
        return {};
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = middle.left(); x <= middle.right(); ++x)
            if (line[x] != 0)
                return {};
    }
    return middle;
}

QPixmap pieceOf(const QImage &drawn, const QRect &area, int ratio)
{
    QPixmap piece = QPixmap::fromImage(drawn.copy(area));
    piece.setDevicePixelRatio(ratio);
    return piece;
}

std::vector<Piece> keepPieces(const QString &key, const QImage &drawn, int ratio)
{
    const QRect middle = emptyMiddle(drawn, ratio);
    if (middle.isEmpty()) {
        Piece whole{pieceOf(drawn, drawn.rect(), ratio), {}};
        QPixmapCache::insert(key, whole.picture);
        return {whole};
    }
    const int w = drawn.width(), h = drawn.height();
    const QRect bands[] = {
        {0, 0, w, middle.top()},
        {0, middle.bottom() + 1, w, h - middle.bottom() - 1},
        {0, middle.top(), middle.left(), middle.height()},
        {middle.right() + 1, middle.top(), w - middle.right() - 1, middle.height()},
    };
    std::vector<Piece> pieces;
    for (int i = 0; i < 4; ++i) {
        Piece piece{pieceOf(drawn, bands[i], ratio), bands[i].topLeft()};
        QPixmapCache::insert(key + QString("/%1").arg(i), piece.picture);
        pieces.push_back(piece);
    }
    return pieces;
}

// The kept pieces, placed by their sizes, or none if any of them is gone.
std::vector<Piece> keptPieces(const QString &key, const QSize &size)
{
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return {{picture, {}}};
    QPixmap band[4];
    for (int i = 0; i < 4; ++i)
        if (!QPixmapCache::find(key + QString("/%1").arg(i), &band[i]))
            return {};
    const int top = band[0].height(), bottomAt = size.height() - band[1].height();
    return {{band[0], {0, 0}},
            {band[1], {0, bottomAt}},
            {band[2], {0, top}},
            {band[3], {size.width() - band[3].width(), top}}};
}

} // namespace

QString keptPartKey(QStyle::PrimitiveElement element, const QStyleOption *o, const QWidget *widget)
{
    if (element == QStyle::PE_FrameLineEdit)
        return baseKey('L', o, widget);
    if (element != QStyle::PE_FrameGroupBox)
        return {};
    // A box's frame starts below its caption's line.
    auto *box = qobject_cast<const QGroupBox *>(widget);
    QString key = frameKey('G', o, widget);
    if (!box || key.isEmpty())
        return {};
    return key + QString("-%1-%2-%3").arg(o->fontMetrics.height()).arg(box->isCheckable()).arg(box->title().isEmpty());
}

QString keptPartKey(QStyle::ControlElement element, const QStyleOption *o, const QWidget *widget)
{
    return element == QStyle::CE_ShapedFrame ? frameKey('F', o, widget) : QString();
}

QString keptPartKey(QStyle::ComplexControl control, const QStyleOption *o, const QWidget *widget)
{
    auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(o);
    QString key = control == QStyle::CC_ScrollBar ? baseKey('S', o, widget) : QString();
    if (!bar || key.isEmpty())
        return {};
    return key + QString("-%1-%2-%3-%4-%5-%6-%7-%8-%9")
                     .arg(static_cast<int>(bar->orientation))
                     .arg(bar->minimum)
                     .arg(bar->maximum)
                     .arg(bar->sliderPosition)
                     .arg(bar->singleStep)
                     .arg(bar->pageStep)
                     .arg(bar->upsideDown)
                     .arg(static_cast<int>(bar->subControls))
                     .arg(static_cast<int>(bar->activeSubControls));
}

void drawKept(const QString &key, const QStyleOption *o, QPainter *painter, const DrawPart &draw)
{
    if (key.isEmpty()) {
        draw(o, painter);
        return;
    }
    int ratio = keeping ? pixelsToThePoint(painter, o) : 0;
    if (ratio == 0) {
        ++counts.drawnDirectly;
        draw(o, painter);
        return;
    }
    const QString fullKey = key + QString("-@%1").arg(ratio);
    const QSize size = o->rect.size() * ratio;
    std::vector<Piece> pieces = keptPieces(fullKey, size);
    if (pieces.empty()) {
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        p.setRenderHints(painter->renderHints());
        p.setFont(painter->font());
        p.setPen(painter->pen());
        p.setBrush(painter->brush());
        std::unique_ptr<QStyleOption> atOrigin = copied(o);
        atOrigin->rect.moveTo(0, 0);
        draw(atOrigin.get(), &p);
        p.end();
        pieces = keepPieces(fullKey, drawn, ratio);
        ++counts.made;
    }
    ++counts.copied;
    for (const Piece &piece : pieces)
        copyPicture(painter, o->rect.topLeft() + piece.at / ratio, piece.picture);
}

void keepParts(bool on) { keeping = on; }

const KeptPartCounts &keptPartCounts() { return counts; }

} // namespace tavro
