#pragma once
// Where a new window goes on screen.

#include <QPoint>
#include <QRect>
#include <vector>

namespace tavro {

// The place for a new window whose frame would lie at `wanted`: wholly on `area`, the
// part of the screen windows may take (from its top left corner where the window is
// larger), and on none of `others`, the frames of the windows on screen. A window lies
// on another when their corners are less than `step` apart both across and down: the
// one behind would show no caption to click. Such a window moves by a step down and to
// the right, else up and to the left, else across or down alone, each as far as the
// area allows; then by more steps. A window larger than the area may step past the
// area's far edge in the way it is larger, since it cannot lie wholly on it anyway.
// Where no place is clear, it goes where it lies farthest from the others.
QPoint placeClear(const QRect &wanted, const std::vector<QRect> &others, const QRect &area, int step);

} // namespace tavro
