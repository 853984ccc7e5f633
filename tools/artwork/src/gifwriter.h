#pragma once

#include <QString>

class QImage;

// Writes an opaque image as a single-frame GIF. The palette is built from the
// image's own colours: exact when it has 256 or fewer, otherwise a median-cut
// palette refined with a few k-means passes. No dithering, so anti-aliased
// text keeps clean edges instead of picking up noise.
// Returns false and fills `error` when the file cannot be written.
bool writeGif(const QImage &image, const QString &path, QString *error);
