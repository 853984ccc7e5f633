#pragma once
// The program's pictures, by file name ("nextbtn_up.gif"). A picture drawn at twice
// the size ("nextbtn_up@2x.gif") is used on screens that scale by more than one.

#include <QHash>
#include <QPixmap>
#include <string>

namespace tavro {

class Resources;

class Pictures {
public:
    explicit Pictures(const Resources &resources) : resources_(resources) {}
    // The picture of that name; a null pixmap for a name the program does not carry.
    QPixmap get(const std::string &name, qreal devicePixelRatio = 0) const;
    // A picture that belongs to a window's design rather than to the numbered set.
    QPixmap artwork(const std::string &fileName, qreal devicePixelRatio = 0) const;

private:
    QPixmap load(const QString &path, qreal devicePixelRatio) const;
    const Resources &resources_;
    mutable QHash<QString, QPixmap> cache_;
};

} // namespace tavro
