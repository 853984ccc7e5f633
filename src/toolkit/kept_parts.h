#pragma once
// Parts of controls that the style would draw afresh at every paint, drawn once
// into a picture of their size and copied from there.
//
// Fusion draws a text box's rounded outline, a frame's nine-part picture, a
// panel's border and a scroll bar's gradients through the painter's general path,
// which hands every area taller than a few dozen rows to worker threads and waits
// for them: a page turn paints some forty such parts, and waking the threads cost
// more than the drawing itself. A copy of a kept picture takes the painter's
// direct path instead.

#include <QString>
#include <QStyle>
#include <functional>

class QPainter;
class QStyleOption;
class QWidget;

namespace tavro {

// What a part's look depends on, or an empty key for a part that is not kept: one
// of another kind, or one drawn with a palette of its own control's.
QString keptPartKey(QStyle::PrimitiveElement element, const QStyleOption *option, const QWidget *widget);
QString keptPartKey(QStyle::ControlElement element, const QStyleOption *option, const QWidget *widget);
QString keptPartKey(QStyle::ComplexControl control, const QStyleOption *option, const QWidget *widget);

// Draws the part through the picture kept under the key, making the picture
// first with `draw` if need be. With an empty key, or a painter that scales,
// fades, mixes other than by laying over or paints other than on the screen or a
// picture, the part is drawn directly.
using DrawPart = std::function<void(const QStyleOption *option, QPainter *painter)>;
void drawKept(const QString &key, const QStyleOption *option, QPainter *painter, const DrawPart &draw);

// Parts are kept unless this turns it off, so that a check can set what kept
// pictures show beside what the style draws directly.
void keepParts(bool on);

// How many pictures were made, how many parts were copied from one, and how many
// parts of a kind that is kept were drawn directly all the same: for checks that
// a page turn paints from kept pictures.
struct KeptPartCounts {
    long made = 0, copied = 0, drawnDirectly = 0;
};
const KeptPartCounts &keptPartCounts();

} // namespace tavro
