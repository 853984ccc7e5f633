#include "pictures.h"

#include <QFileInfo>
#include <QGuiApplication>

#include "core/resources.h"

namespace tavro {

QPixmap Pictures::load(const QString &path, qreal ratio) const
{
    if (path.isEmpty())
        return {};
    if (ratio <= 0)
        ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QString chosen = path;
    qreal scale = 1.0;
    if (ratio > 1.0) {
        QFileInfo info(path);
        QString doubled = info.path() + "/" + info.completeBaseName() + "@2x." + info.suffix();
        if (QFileInfo::exists(doubled)) {
            chosen = doubled;
            scale = 2.0;
        }
    }
    auto found = cache_.constFind(chosen);
    if (found != cache_.constEnd())
        return *found;
    QPixmap pixmap(chosen);
    pixmap.setDevicePixelRatio(scale);
    cache_.insert(chosen, pixmap);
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
