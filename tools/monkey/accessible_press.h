#pragma once
// Presses a button or a menu item through the toolkit's accessibility interface, as a
// screen reader's bridge does: no window's modality holds such a press back. Shared by
// the random-use driver and the journeys of presses beneath a waiting message.

#include <QAbstractButton>
#include <QAction>

namespace tavro::monkey {

// The button's press action, or the toggle a check box or an option offers instead. A
// button's press lands when its short press animation ends, about 100 ms later, in the
// event loop running then; a toggle at once. False when it offers neither.
bool pressAccessibly(QAbstractButton *button);
// The menu item's press action, in the first menu that holds it: the item is triggered
// at once. False when no menu holds it.
bool pressAccessibly(QAction *item);

} // namespace tavro::monkey
