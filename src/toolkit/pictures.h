#pragma once
// The program's pictures, by file name ("nextbtn_up.gif"), at the screen's scale: sharp
// at a whole-number scale, smoothed from the double size ("nextbtn_up@2x.gif") at others.

#include <QHash>
#include <QPixmap>
#include <map>
#include <string>
#include <utility>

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
    mutable QHash<QString, QPixmap> cache_; // by file and scale
    // The numbered set by name and scale: finding a name's file walks the set's
    // table, and every page asks for the same few dozen names.
    mutable std::map<std::pair<std::string, qreal>, QPixmap> byName_;
};

} // namespace tavro
