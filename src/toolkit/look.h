#pragma once
// The program's fixed look: Fusion style, a light palette that a dark desktop
// cannot darken, and Liberation Sans.

#include <QColor>
#include <QFont>

class QApplication;
class QWidget;

namespace tavro {

inline const QColor kWindowGrey(224, 224, 224);
// The colour of the pages' header strip.
inline const QColor kStripBlue(58, 110, 165);

void applyLook(QApplication &app);
QFont baseFont();
QFont boldFont(double points = 8.25);
QFont smallFont();
// Gives a window the light grey (or white) background of the designs.
void paintBackground(QWidget *window, const QColor &colour = kWindowGrey);

} // namespace tavro
