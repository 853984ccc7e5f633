/*
 * Paints the program's pictures and its window icon from shapes and text. drawPicture makes an
 * opaque image, fills it with the colour of the place where the picture is shown, wraps it in a
 * Canvas and lets paint choose the painter for the kind. The painters work in 1x logical pixels,
 * since Canvas has already scaled its QPainter, and send labels through Canvas::text, which
 * records those that do not fit. drawEmblem is shared by the splash, About and opening pictures
 * and the icon. Many helpers leave their pen and brush changed, so a painter sets its own before
 * it draws.
 */
#include "drawing.h"

#include "textfit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// The program's colours.
namespace colour {
const QColor window(224, 224, 224); // dialog and wizard background
const QColor strip(58, 110, 165);   // header strip
const QColor ink(30, 50, 80);       // labels
const QColor accent(46, 98, 158);   // arrows, glyph tiles
const QColor accentLight(88, 146, 206);
const QColor accentDark(34, 74, 124);
const QColor gold(242, 190, 66);
const QColor goldDark(205, 150, 36);
const QColor stripLine(190, 210, 234); // running line on the header strip
const QColor pale(214, 229, 246);      // print page tabs
const QColor paleBorder(150, 180, 216);
const QColor faceTop(253, 253, 254); // raised button face
const QColor faceBottom(231, 235, 240);
const QColor border(136, 149, 166);
const QColor pressedTop(192, 201, 213); // pushed-in button face
const QColor pressedBottom(211, 217, 225);
const QColor pressedBorder(104, 119, 140);
const QColor subtitle(84, 102, 128);
} // namespace colour

// A QPainter on one image together with the place where label problems go. The image must outlive
// it, and the painter stays active until the Canvas is destroyed.
class Canvas {
  public:
    Canvas(QImage &image, int scale, QStringList *problems, const QString &name)
        : painter(&image), problems_(problems), name_(name)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
    }

    void text(const QRectF &box, const QString &label, const TextStyle &style, const QColor &c)
    {
        // drawFittedText stands first in the test so that it runs even when problems_ is null;
        // then just the report is dropped.
        if (!drawFittedText(painter, box, label, style, c) && problems_)
            problems_->append(QStringLiteral("%1: \"%2\" does not fit").arg(name_, label));
    }

    QPainter painter;

  private:
    QStringList *problems_;
    QString name_;
};

// The gradient runs from the top to the bottom of r in painter coordinates, not relative to the
// shape being filled, so pass the rectangle that is about to be drawn.
QLinearGradient vertical(const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// A 1 px outline that lands exactly on pixel rows at every scale.
QRectF hairline(const QRectF &r)
{
    // A pen is centred on its path, with half its width on either side. Moved in by 0.5, a box
    // starting at x 0 has its left line centred on 0.5 and covering 0 to 1, which is one whole
    // pixel at 1x and two at 2x.
    return r.adjusted(0.5, 0.5, -0.5, -0.5);
}

// ---- emblem and glyphs -----------------------------------------------------

// The product emblem: a registration page with a seal, on a blue tile.
// Drawn in a 100-unit square so it scales to any size.
void drawEmblem(QPainter &p, const QRectF &r)
{
    p.save();
    p.translate(r.topLeft());
    // The two axes scale separately, so a rectangle that is not square stretches the emblem. At
    // 120 by 120 a unit is 1.2 pixels and the tile's corner radius of 22 becomes 26.4.
    p.scale(r.width() / 100.0, r.height() / 100.0);
    p.setPen(Qt::NoPen);

    QLinearGradient tile(0, 0, 100, 100);
    tile.setColorAt(0, colour::accentLight);
    tile.setColorAt(1, colour::accentDark);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0, 0, 100, 100), 22, 22);

    QPainterPath page;
    page.moveTo(26, 16);
    page.lineTo(58, 16);
    page.lineTo(72, 30);
    page.lineTo(72, 80);
    page.lineTo(26, 80);
    page.closeSubpath();
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(page.translated(2, 2.5));
    p.setBrush(Qt::white);
    p.drawPath(page);

    // This triangle shares the page's slanted edge from (58, 16) to (72, 30) and lies on the page
    // side of it, so the cut corner looks turned over.
    QPainterPath fold;
    fold.moveTo(58, 16);
    fold.lineTo(58, 30);
    fold.lineTo(72, 30);
    fold.closeSubpath();
    p.setBrush(QColor(196, 214, 238));
    p.drawPath(fold);

    QPen rule(QColor(150, 178, 212), 4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(rule);
    p.drawLine(QPointF(34, 38), QPointF(60, 38));
    p.drawLine(QPointF(34, 48), QPointF(64, 48));
    p.drawLine(QPointF(34, 58), QPointF(48, 58));

    QRadialGradient seal(QPointF(67, 70), 17, QPointF(62, 64));
    seal.setColorAt(0, QColor(255, 216, 110));
    seal.setColorAt(1, colour::goldDark);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(seal);
    p.drawEllipse(QPointF(68, 71), 15, 15);
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath fills even an open path, as if a straight line closed it, so the seal's brush has
    // to go or the tick becomes a filled triangle.
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(61.5, 71);
    tick.lineTo(66, 75.5);
    tick.lineTo(74.5, 66.5);
    p.drawPath(tick);
    p.restore();
}

// A small plus badge, gold with a dark cross.
void drawPlusBadge(QPainter &p, const QPointF &centre)
{
    // Pen and brush stay changed afterwards, so the glyphs that carry a badge draw it last.
    p.setPen(QPen(colour::accent, 1.2));
    p.setBrush(colour::gold);
    p.drawEllipse(centre, 5.2, 5.2);
    p.setPen(QPen(colour::ink, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(centre + QPointF(-2.6, 0), centre + QPointF(2.6, 0));
    p.drawLine(centre + QPointF(0, -2.6), centre + QPointF(0, 2.6));
}

// Uses the caller's pen and brush, so set both first. size is the diameter of the head, and the
// body follows from it. For a head at (13.5, 10.5) and size 7.5 the shoulders span x from about
// 5.6 to 21.4 and the body ends near y 26.6, within the 30-unit tile.
void drawPerson(QPainter &p, const QPointF &head, qreal size)
{
    p.drawEllipse(head, size * 0.5, size * 0.5);
    QPainterPath body;
    const QPointF base = head + QPointF(0, size * 1.05);
    body.moveTo(base + QPointF(-size * 1.05, size * 1.1));
    body.cubicTo(base + QPointF(-size * 1.05, -size * 0.1),
                 base + QPointF(size * 1.05, -size * 0.1), base + QPointF(size * 1.05, size * 1.1));
    body.closeSubpath();
    p.drawPath(body);
}

// Opening-screen glyphs: white on a blue tile, drawn in a 30-unit square.
void drawGlyphTile(QPainter &p, const QRectF &r, Glyph glyph)
{
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 30.0, r.height() / 30.0);
    p.setPen(Qt::NoPen);
    QLinearGradient tile(0, 0, 0, 30);
    tile.setColorAt(0, colour::accentLight);
    tile.setColorAt(1, colour::accent);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0, 0, 30, 30), 7, 7);

    const QPen outline(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen blueLine(colour::accentLight, 1.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(outline);
    p.setBrush(Qt::white);
    // Cases start with a white outline pen and a white brush; a case that needs others sets them
    // itself.
    switch (glyph) {
    case Glyph::NewDocument:
    case Glyph::OpenDocument: {
        if (glyph == Glyph::NewDocument) {
            QPainterPath page;
            page.moveTo(8, 5.5);
            page.lineTo(16.5, 5.5);
            page.lineTo(21.5, 10.5);
            page.lineTo(21.5, 24.5);
            page.lineTo(8, 24.5);
            page.closeSubpath();
            p.drawPath(page);
            p.setPen(blueLine);
            p.drawLine(QPointF(11, 13.5), QPointF(17, 13.5));
            p.drawLine(QPointF(11, 17), QPointF(15, 17));
            drawPlusBadge(p, QPointF(21.5, 21.5));
        } else {
            // The back of the folder comes first, in pale blue. The white front leans out to x
            // 26.5, past the back's 24, which makes the folder look open.
            QPainterPath back;
            back.moveTo(5, 9);
            back.lineTo(11.5, 9);
            back.lineTo(13.5, 11);
            back.lineTo(24, 11);
            back.lineTo(24, 23);
            back.lineTo(5, 23);
            back.closeSubpath();
            p.setBrush(QColor(200, 220, 244));
            p.drawPath(back);
            QPainterPath front;
            front.moveTo(5, 23);
            front.lineTo(8, 14.5);
            front.lineTo(26.5, 14.5);
            front.lineTo(24, 23);
            front.closeSubpath();
            p.setBrush(Qt::white);
            p.drawPath(front);
        }
        break;
    }
    case Glyph::NewProfile:
        drawPerson(p, QPointF(13.5, 10.5), 7.5);
        drawPlusBadge(p, QPointF(22, 21));
        break;
    case Glyph::OpenProfile:
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(5, 8, 20, 15), 2.5, 2.5);
        p.setBrush(Qt::white);
        // With the 1.6 outline left on, the head of 3.6 across would come out 5.2 wide.
        p.setPen(Qt::NoPen);
        drawPerson(p, QPointF(11, 13), 3.6);
        p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16.5, 13), QPointF(22, 13));
        p.drawLine(QPointF(16.5, 17), QPointF(20.5, 17));
        break;
    case Glyph::Book: {
        QPainterPath left, right;
        left.moveTo(15, 10);
        left.cubicTo(12, 8, 8.5, 7.5, 5, 8.5);
        left.lineTo(5, 22);
        left.cubicTo(8.5, 21, 12, 21.5, 15, 23.5);
        left.closeSubpath();
        right.moveTo(15, 10);
        right.cubicTo(18, 8, 21.5, 7.5, 25, 8.5);
        right.lineTo(25, 22);
        right.cubicTo(21.5, 21, 18, 21.5, 15, 23.5);
        right.closeSubpath();
        p.drawPath(left);
        p.drawPath(right);
        p.setPen(blueLine);
        p.drawLine(QPointF(8, 12.5), QPointF(12, 13));
        p.drawLine(QPointF(8, 16), QPointF(12, 16.5));
        p.drawLine(QPointF(18, 13), QPointF(22, 12.5));
        p.drawLine(QPointF(18, 16.5), QPointF(22, 16));
        break;
    }
    case Glyph::Circulars:
        // The sheets go from back to front, and the later fills hide what lies behind them, so the
        // order matters.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(6.5, 5.5, 12, 15));
        p.setBrush(QColor(200, 220, 244));
        p.drawRect(QRectF(9.5, 8, 12, 15));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(12.5, 10.5, 12, 15));
        p.setPen(blueLine);
        p.drawLine(QPointF(15, 15), QPointF(22, 15));
        p.drawLine(QPointF(15, 18.5), QPointF(22, 18.5));
        p.drawLine(QPointF(15, 22), QPointF(19, 22));
        break;
    case Glyph::None: break;
    }
    p.restore();
}

// ---- buttons ---------------------------------------------------------------

// The button body. A raised button sits at the top left with a soft shadow
// below and to the right; pressed, it moves one pixel into that shadow and
// turns darker, with an inner shadow along its top edge.
QRectF drawButtonBody(QPainter &p, const Picture &pic)
{
    // Just Down counts as pressed; Highlighted gives the raised look here.
    const bool down = pic.state == State::Down;
    // The body is one pixel short each way, which leaves room for the shadow or the shift. An 80
    // by 24 picture has a 79 by 23 body: raised, it covers x 0 to 79 with the shadow reaching 80;
    // pressed, it covers 1 to 80.
    const QRectF body =
        QRectF(0, 0, pic.width - 1, pic.height - 1).translated(down ? 1 : 0, down ? 1 : 0);
    // Low buttons get smaller corners: a height of 24 or more gives 4, a height of 18 gives 3.
    const qreal radius = std::min(4.0, pic.height / 6.0);

    p.setPen(Qt::NoPen);
    if (!down) {
        p.setBrush(QColor(0, 0, 0, 38));
        p.drawRoundedRect(body.translated(1, 1), radius, radius);
    }
    p.setBrush(down ? vertical(body, colour::pressedTop, colour::pressedBottom)
                    : vertical(body, colour::faceTop, colour::faceBottom));
    p.setPen(QPen(down ? colour::pressedBorder : colour::border, 1));
    p.drawRoundedRect(hairline(body), radius - 0.5, radius - 0.5);

    const QRectF inner = body.adjusted(1, 1, -1, -1);
    p.setPen(QPen(down ? QColor(0, 0, 0, 45) : QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(inner.left() + radius - 1, inner.top() + 0.5),
               QPointF(inner.right() - radius + 1, inner.top() + 0.5));
    // Returned so that callers place their contents relative to it, and a pressed button's label
    // moves with its face.
    return body;
}

void paintButton(Canvas &c, const Picture &pic)
{
    const QRectF body = drawButtonBody(c.painter, pic);
    TextStyle style;
    // About half the height, kept between 10 and 14: height 18 gives 8.64, rounded to 9 and raised
    // to 10; 24 gives 12; 40 gives 19, cut to 14.
    style.maxPx = std::clamp(int(std::lround(pic.height * 0.48)), 10, 14);
    style.minPx = 7;
    style.allowNarrow = true;
    c.text(body.adjusted(5, 2, -5, -2), pic.label, style, colour::ink);
}

void paintHomeButton(Canvas &c, const Picture &pic)
{
    const QRectF body = drawButtonBody(c.painter, pic);
    const qreal tileSize = 30;
    // Rounded so that the tile starts on a whole pixel: in a 44-high picture the body is 43 high
    // and the offset of 6.5 becomes 7.
    const QRectF tile(body.left() + 7, body.top() + std::round((body.height() - tileSize) / 2),
                      tileSize, tileSize);
    drawGlyphTile(c.painter, tile, pic.glyph);
    // The six labels are one set, as the print page's name bars are: one face and
    // size for all, and a label that does not fit at that size is an error.
    TextStyle style;
    style.maxPx = 12;
    style.minPx = style.maxPx;
    style.lines = 2;
    style.alignLeft = true;
    // The label takes what is left after 8 pixels beside the tile and 5 at the right edge. In a
    // 150-wide raised button the tile ends at 37, so the label runs from 45 to 144.
    c.text(QRectF(tile.right() + 8, body.top() + 3, body.right() - tile.right() - 8 - 5,
                  body.height() - 6),
           pic.label, style, colour::ink);
}

// ---- header strip ----------------------------------------------------------

void paintStepNumber(Canvas &c, const Picture &pic)
{
    QPainter &p = c.painter;
    const bool lit = pic.state == State::Highlighted;
    // The line runs edge to edge so neighbouring pictures join into one.
    p.fillRect(QRectF(0, 7, pic.width, 1), colour::stripLine);
    // The box keeps its size whatever the picture's width. It spans y 1 to 14, so its centre at
    // 7.5 matches the line's, and its solid fill, drawn after the line, hides the stretch behind
    // the number.
    const QRectF box(6, 1, 18, 13);
    p.setPen(QPen(lit ? Qt::white : colour::stripLine, 1));
    p.setBrush(lit ? QBrush(colour::gold) : QBrush(colour::strip));
    p.drawRoundedRect(hairline(box), 2.5, 2.5);
    TextStyle style;
    style.maxPx = 10;
    style.minPx = 7;
    style.allowNarrow = true;
    c.text(box.adjusted(2, 2, -2, -2), pic.label, style, lit ? colour::ink : Qt::white);
}

void paintSpaceMark(Canvas &c, const Picture &pic)
{
    TextStyle style;
    style.maxPx = 11;
    style.minPx = 6;
    style.allowNarrow = true;
    c.text(QRectF(0, 1, pic.width, pic.height - 2), pic.label, style, Qt::white);
}

// Drawn at fixed coordinates, so the picture has to be at least 17 pixels each way to hold it.
// Parts overlap and the order counts: the body hides the lower end of the paper going in, and the
// sheet coming out lies over the slot.
void paintStripPrinter(Canvas &c, const Picture &)
{
    QPainter &p = c.painter;
    p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5.5, 2.5, 7, 4)); // paper going in
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1.5, 6, 15, 7.5), 1.5, 1.5); // body
    p.setBrush(colour::gold);
    p.drawEllipse(QPointF(13.5, 8.5), 1, 1); // power light
    p.setBrush(colour::strip);
    p.drawRect(QRectF(4, 11, 10, 1.2)); // output slot
    p.setBrush(Qt::white);
    p.setPen(QPen(colour::strip, 1));
    p.drawRect(QRectF(5.5, 11.5, 7, 5)); // paper coming out
    p.drawLine(QPointF(7, 13.5), QPointF(11, 13.5));
}

void paintStripCaption(Canvas &c, const Picture &pic)
{
    TextStyle style;
    style.maxPx = 11;
    style.minPx = 7;
    style.allowNarrow = true;
    c.text(QRectF(1, 1, pic.width - 2, pic.height - 2), pic.label, style, Qt::white);
}

// ---- print page ------------------------------------------------------------

QRectF drawPrintTab(QPainter &p, const Picture &pic)
{
    const QRectF tab(0, 1, pic.width, pic.height - 2);
    p.setPen(QPen(colour::paleBorder, 1));
    p.setBrush(vertical(tab, QColor(228, 238, 250), colour::pale));
    p.drawRoundedRect(hairline(tab), 3, 3);
    return tab;
}

void paintPrintTab(Canvas &c, const Picture &pic)
{
    const QRectF tab = drawPrintTab(c.painter, pic);
    TextStyle style;
    style.maxPx = 13;
    style.minPx = 8;
    c.text(tab.adjusted(3, 2, -3, -2), pic.label, style, colour::ink);
}

// Every form's name is set in one face and size, so the bars read as one set: a
// name that does not fit at that size is an error, not a reason to shrink it.
void paintPrintBar(Canvas &c, const Picture &pic)
{
    const QRectF tab = drawPrintTab(c.painter, pic);
    TextStyle style;
    style.maxPx = 11;
    style.minPx = style.maxPx;
    style.alignLeft = true;
    c.text(tab.adjusted(7, 2, -4, -2), pic.label, style, colour::ink);
}

// ---- arrows and bullet -----------------------------------------------------

void paintArrow(Canvas &c, const Picture &pic)
{
    QPainter &p = c.painter;
    // Moves the origin to the arrow's centre so that rotate turns it in place. Positive angles
    // turn clockwise because y grows downwards: the tip at (6.5, 0) lands at (14.5, 8) for Right,
    // (8, 14.5) for Down and (1.5, 8) for Left. The transform is not undone, so anything drawn
    // later on this canvas would be turned too.
    p.translate(8, 8);
    p.rotate(pic.direction == Direction::Left ? 180 : pic.direction == Direction::Down ? 90 : 0);
    QPainterPath arrow;
    arrow.moveTo(-6, -2);
    arrow.lineTo(0, -2);
    arrow.lineTo(0, -6);
    arrow.lineTo(6.5, 0);
    arrow.lineTo(0, 6);
    arrow.lineTo(0, 2);
    arrow.lineTo(-6, 2);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, -6, 0, 6);
    g.setColorAt(0, colour::accentLight);
    g.setColorAt(1, colour::accent);
    p.setBrush(g);
    p.drawPath(arrow);
}

void paintSmallArrow(Canvas &c, const Picture &)
{
    QPainterPath tri;
    tri.moveTo(2, 1);
    tri.lineTo(7, 4);
    tri.lineTo(2, 7);
    tri.closeSubpath();
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(colour::accent);
    c.painter.drawPath(tri);
}

void paintBullet(Canvas &c, const Picture &)
{
    // The focal point at (3, 3) is up and left of the centre, so the dot looks lit from there.
    QRadialGradient g(QPointF(4, 4), 3, QPointF(3, 3));
    g.setColorAt(0, colour::accentLight);
    g.setColorAt(1, colour::accent);
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(g);
    c.painter.drawEllipse(QPointF(4, 4), 3, 3);
}

// ---- window artwork --------------------------------------------------------

void paintSplash(Canvas &c, const Picture &pic)
{
    QPainter &p = c.painter;
    const QRectF all(0, 0, pic.width, pic.height);
    p.fillRect(all, vertical(all, QColor(249, 250, 252), QColor(229, 234, 241)));

    const QRectF band(0, 0, pic.width, 205);
    p.fillRect(band, vertical(band, QColor(72, 128, 190), QColor(44, 90, 146)));
    p.save();
    // The second circle has its centre at y 215, below the band's end at 205, so the clip leaves
    // just its top. restore() then has to lift the clip, or the emblem, which runs from y 135 to
    // 255, would be cut at 205.
    p.setClipRect(band);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 16));
    p.drawEllipse(QPointF(470, 40), 150, 150);
    p.drawEllipse(QPointF(60, 215), 110, 110);
    p.restore();

    const QRectF emblem(pic.width / 2.0 - 60, 135, 120, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRoundedRect(emblem.adjusted(-2, 1, 2, 6), 28, 28);
    p.setBrush(Qt::white);
    p.drawRoundedRect(emblem.adjusted(-6, -6, 6, 6), 31, 31);
    drawEmblem(p, emblem);

    TextStyle title;
    title.maxPx = 40;
    title.minPx = 24;
    c.text(QRectF(30, 288, pic.width - 60, 50), pic.label, title, colour::ink);

    TextStyle sub;
    sub.maxPx = 18;
    sub.minPx = 12;
    sub.bold = false;
    c.text(QRectF(30, 344, pic.width - 60, 26),
           QStringLiteral("Copyright registration, form by form"), sub, colour::subtitle);

    p.fillRect(QRectF(pic.width / 2.0 - 32, 390, 64, 3), colour::gold);
    p.fillRect(QRectF(0, pic.height - 6, pic.width, 6), colour::strip);
}

void paintAbout(Canvas &c, const Picture &pic)
{
    drawEmblem(c.painter, QRectF(15, 15, pic.width - 30, pic.height - 30));
}

void paintOpening(Canvas &c, const Picture &pic)
{
    QPainter &p = c.painter;
    // The left column stays the plain window colour: the buttons sit there.
    const qreal column = 160;
    p.fillRect(QRectF(column, 0, 1, pic.height), QColor(196, 200, 206));
    // The divider takes x 160 to 161, so the right part starts at 161; a 640-wide picture leaves
    // it 479.
    const QRectF right(column + 1, 0, pic.width - column - 1, pic.height);
    p.fillRect(right, vertical(right, QColor(249, 250, 252), QColor(230, 235, 242)));

    const QRectF band(right.left(), 0, right.width(), 150);
    p.fillRect(band, vertical(band, QColor(72, 128, 190), QColor(44, 90, 146)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 16));
    // The empty pen is set before save(), so it is still in force after restore(); the plate
    // behind the emblem relies on it to have no outline.
    p.save();
    p.setClipRect(band);
    p.drawEllipse(QPointF(band.right() - 40, 10), 120, 120);
    p.drawEllipse(QPointF(band.right() - 150, 170), 80, 80);
    p.restore();
    p.fillRect(QRectF(band.left(), band.bottom(), band.width(), 3), colour::gold);

    const QRectF emblem(band.left() + 32, 35, 80, 80);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(emblem.adjusted(-4, -4, 4, 4), 21, 21);
    drawEmblem(p, emblem);

    const qreal textLeft = emblem.right() + 24;
    TextStyle title;
    title.maxPx = 32;
    title.minPx = 20;
    title.alignLeft = true;
    c.text(QRectF(textLeft, 44, band.right() - textLeft - 24, 40), pic.label, title, Qt::white);
    TextStyle sub;
    sub.maxPx = 16;
    sub.minPx = 11;
    sub.bold = false;
    sub.alignLeft = true;
    c.text(QRectF(textLeft, 88, band.right() - textLeft - 24, 24),
           QStringLiteral("Copyright registration, form by form"), sub, QColor(222, 234, 248));

    // A faint emblem as a watermark in the lower right corner.
    p.setOpacity(0.06);
    // Starting 200 from the edges and 170 in size, it stays 30 pixels clear of the right and
    // bottom. Opacity works shape by shape, so overlapping parts of the emblem come out a little
    // stronger than single ones.
    drawEmblem(p, QRectF(right.right() - 200, pic.height - 200, 170, 170));
    p.setOpacity(1);
}

// The image has no alpha, so smoothed edges and unpainted areas take this colour; it has to match
// the surface where the picture is shown or a fringe appears. A new kind gets the window colour
// unless it is listed here.
QColor background(Kind kind)
{
    switch (kind) {
    case Kind::StepNumber:
    case Kind::SpaceMark:
    case Kind::StripPrinter:
    case Kind::StripCaption: return colour::strip;
    // The About box and the circulars windows, where the bullets and arrows sit, are white.
    case Kind::About:
    case Kind::Bullet:
    case Kind::Arrow:
    case Kind::SmallArrow: return Qt::white;
    default: return colour::window;
    }
}

void paint(Canvas &c, const Picture &pic)
{
    // There is no default, so a kind without a case would keep just its background, and compilers
    // that check enum switches can point it out.
    switch (pic.kind) {
    case Kind::Button: return paintButton(c, pic);
    case Kind::HomeButton: return paintHomeButton(c, pic);
    case Kind::StepNumber: return paintStepNumber(c, pic);
    case Kind::SpaceMark: return paintSpaceMark(c, pic);
    case Kind::StripPrinter: return paintStripPrinter(c, pic);
    case Kind::StripCaption: return paintStripCaption(c, pic);
    case Kind::PrintTab: return paintPrintTab(c, pic);
    case Kind::PrintBar: return paintPrintBar(c, pic);
    case Kind::Arrow: return paintArrow(c, pic);
    case Kind::SmallArrow: return paintSmallArrow(c, pic);
    case Kind::Bullet: return paintBullet(c, pic);
    case Kind::Splash: return paintSplash(c, pic);
    case Kind::About: return paintAbout(c, pic);
    case Kind::Opening: return paintOpening(c, pic);
    }
}

} // namespace

QImage drawPicture(const Picture &picture, int scale, QStringList *problems)
{
    QImage image(picture.width * scale, picture.height * scale, QImage::Format_RGB32);
    image.fill(background(picture.kind));
    {
        // The inner block ends the Canvas, and with it the painter, before the image is returned.
        Canvas canvas(image, scale, problems, picture.name);
        paint(canvas, picture);
    }
    return image;
}

QImage drawWindowIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared first; the corners outside the
    // rounded tile then stay transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Divided as a floating value, so small sizes keep a margin: 16 gives 0.5, and 32 gives 1,
    // leaving a 30-pixel emblem.
    const qreal margin = size / 32.0;
    drawEmblem(p, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    // p is still alive here, so it has to let go of the image before the return.
    p.end();
    return image;
}
