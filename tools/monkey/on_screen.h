#pragma once
// Whether a window's frame lies on the part of the screen windows may take, counted in
// the screen's own pixels: shared by the random-use driver and the journeys that open
// windows beside each other.

#include <QRect>
#include <QWidget>
#include <string>

namespace tavro::monkey {

// "" where the frame of `window` lies wholly on `area` (in the program's pixels), else
// which of its edges leaves it and by how many screen pixels. Both turn into screen
// pixels as the toolkit turns them, each corner and size rounded to the nearest. A
// window larger than the area in a way only has to start at the area's edge there.
std::string offArea(const QWidget *window, const QRect &area);

} // namespace tavro::monkey
