// What a picture button shows at the screen's scale (run at 100%, 125%, 150%, 175% and
// 200%): at a whole-number scale one of its two pictures, each pixel a square of
// screen pixels; at any other scale its double-size picture smoothed to the screen's
// pixels, so that no stroke is thinned and no dot of an i is lost.

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <cmath>

#include "catalogue.h"
#include "support/journey.h"
#include "support/picture_compare.h"
#include "toolkit/controls.h"

namespace tavro {
namespace {

using PictureButtons = test::Journey;

TEST_F(PictureButtons, ShowTheirPicturesWholeAtTheScreensScale)
{
    const qreal ratio = qApp->devicePixelRatio();
    const bool whole = std::abs(ratio - std::round(ratio)) < 1e-6;
    int checked = 0;
    for (const auto &entry : ::catalogue()) {
        if (entry.kind != ::Kind::Button && entry.kind != ::Kind::HomeButton)
            continue;
        const std::string name = entry.name.toStdString() + ".gif";
        SCOPED_TRACE(name + " at " + std::to_string(ratio));
        const QString path = QString::fromStdString(program.resources.picturePath(name));
        ASSERT_FALSE(path.isEmpty());
        const QImage own(path), doubled(QFileInfo(path).path() + "/" + entry.name + "@2x.gif");
        ASSERT_FALSE(own.isNull());
        ASSERT_EQ(doubled.size(), own.size() * 2);

        ImageButton button(nullptr, pictures, name, name);
        button.resize(own.size());
        const QImage shown = button.grab().toImage();
        ASSERT_EQ(shown.size(), (QSizeF(own.size()) * ratio).toSize());
        int difference = 0;
        if (whole) {
            // Sharp: the picture the scale is a multiple of, each pixel repeated.
            const QImage &source = std::lround(ratio) % 2 == 0 ? doubled : own;
            difference = test::largestDifferenceWithin(
                shown, source.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), 0);
        } else {
            // Smoothed from the double size: a stroke may lie up to a pixel away, but a
            // stroke lost or thinned to a line of single pixels differs by far more.
            difference = test::largestDifferenceWithin(
                shown, doubled.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 1);
        }
        EXPECT_LE(difference, whole ? 0 : 40);
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

} // namespace
} // namespace tavro
