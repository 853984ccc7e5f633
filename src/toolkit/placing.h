#pragma once
// Where a new window goes on screen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <vector>

namespace tavro {

// How the window system draws a window: inside a frame, on a screen that counts in
// its own pixels, `scale` of them to one of the program's, from `origin` (the screen's
// top left corner, the same point in both counts). The toolkit turns a corner or a
// size into screen pixels rounded to the nearest, and reports the screen's area and
// the frame's edges rounded back, so a frame that lies on the area in the program's
// pixels may still stand a screen pixel past its edge.
struct Framing {
    QMargins frame; // the frame's edges around the window, as the toolkit reports them
    double scale = 1;
    QPoint origin;
};

// The place for a new window whose frame would lie at `wanted`: wholly on `area`, the
// part of the screen windows may take (from its top left corner where the window is
// larger), and on none of `others`, the frames of the windows on screen. `wanted`
// holds the frame that `framing` gives; the frame stays on the area in the screen's
// own pixels, whatever pixels the toolkit's rounded figures stand for. A window lies
// on another when their corners are less than `step` apart both across and down: the
// one behind would show no caption to click. Such a window moves by a step down and to
// the right, else up and to the left, else across or down alone, each as far as the
// area allows; then by more steps. A window larger than the area may step past the
// area's far edge in the way it is larger, since it cannot lie wholly on it anyway.
// Where no place is clear, it goes where it lies farthest from the others.
QPoint placeClear(const QRect &wanted, const std::vector<QRect> &others, const QRect &area,
                  int step, const Framing &framing = {});

} // namespace tavro
