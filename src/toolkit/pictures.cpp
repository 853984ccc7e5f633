#include "pictures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <cmath>

#include "core/resources.h"

namespace tavro {

namespace {

bool isWhole(qreal ratio) { return std::abs(ratio - std::round(ratio)) < 1e-6; }

} // namespace

QPixmap Pictures::load(const QString &path, qreal ratio) const
{
    if (path.isEmpty())
        return {};
    if (ratio <= 0)
        ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QString key = path + u'|' + QString::number(ratio);
    auto found = cache_.constFind(key);
    if (found != cache_.constEnd())
        return *found;

    const QFileInfo info(path);
    const QString doubled = info.path() + "/" + info.completeBaseName() + "@2x." + info.suffix();
    const bool whole = isWhole(ratio);
    const bool useDoubled = ratio > 1.0 && (!whole || std::lround(ratio) % 2 == 0) && QFileInfo::exists(doubled);
    QPixmap pixmap;
    if (whole) {
        // Drawn as it is, each pixel a square of whole screen pixels.
        pixmap = QPixmap(useDoubled ? doubled : path);
        pixmap.setDevicePixelRatio(useDoubled ? 2.0 : 1.0);
    } else {
        // Left to the painter, the picture would be fitted to the screen's pixels by
        // dropping or repeating single rows and columns, which thins some strokes and
        // loses the dots of letters; it is smoothed to them once, here.
        const QImage own(useDoubled ? doubled : path);
        if (!own.isNull()) {
            const qreal scale = useDoubled ? 2.0 : 1.0;
            const QSize shown(qMax(1, qRound(own.width() / scale * ratio)),
                              qMax(1, qRound(own.height() / scale * ratio)));
            QImage smoothed = own.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                  .scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            smoothed.setDevicePixelRatio(ratio);
            pixmap = QPixmap::fromImage(smoothed);
        }
    }
    cache_.insert(key, pixmap);
    return pixmap;
}

QPixmap Pictures::get(const std::string &name, qreal ratio) const
{
    if (ratio <= 0)
        ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    auto key = std::make_pair(name, ratio);
    auto found = byName_.find(key);
    if (found == byName_.end())
        found = byName_.emplace(key, load(QString::fromStdString(resources_.picturePath(name)), ratio)).first;
    return found->second;
}

QPixmap Pictures::artwork(const std::string &fileName, qreal ratio) const
{
    return load(QString::fromStdString(resources_.artworkPath(fileName)), ratio);
}

} // namespace tavro
