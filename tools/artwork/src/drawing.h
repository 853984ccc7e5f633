#pragma once

#include "catalogue.h"

#include <QImage>
#include <QStringList>

// Paints a picture at an integer scale (1 or 2). Shapes are drawn in logical
// pixels under a scale transform; text is set at device size. Any label that
// would not fit is reported in `problems`.
QImage drawPicture(const Picture &picture, int scale, QStringList *problems);

// The window icon: the emblem on a transparent square of `size` pixels.
QImage drawWindowIcon(int size);
