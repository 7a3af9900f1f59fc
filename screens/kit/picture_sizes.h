#pragma once

// How large each picture is shown, read from the pages' control tables: the generator draws
// every picture at these sizes and the picture test checks the files against them, so a
// control that is moved or resized shows at once which pictures must be drawn anew.

#include "screens/kit/controls.h"
#include "screens/kit/picture_files.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <span>

namespace pictures {

/// The pixels a picture control shows its picture in on a page drawn at scale 1:
/// its rectangle, less the one-pixel border drawn over its outermost pixels when it has one.
/// The picture is stretched into exactly that.
inline QSize shownSize(const screens::Control& control) {
    const QSize outer(screens::pixels(control.twips.width), screens::pixels(control.twips.height));
    return control.border ? outer - QSize(2, 2) : outer;
}

/// A picture and every control that shows it.
struct ShownPicture {
    QString resource;    ///< ":/assets/NAME.EXT"
    QSize shown;         ///< its pixels on a 1× screen
    QStringList shownBy; ///< "Form1 Image2", …, in table order
};

struct ShownPictures {
    QList<ShownPicture> pictures; ///< each picture once, in the order first shown
    QStringList problems;         ///< pictures whose controls disagree on their size
};

/// A screen's control table under the screen's name.
struct NamedTable {
    QString screen;
    screens::ControlTable table;
};

/// The pictures that the controls of `tables` show, and which of them are shown at more than
/// one size: a file can be drawn for one size only.
inline ShownPictures picturesShownBy(std::span<const NamedTable> tables) {
    ShownPictures result;
    for (const NamedTable& named : tables)
        for (const screens::Control& control : named.table) {
            if (control.kind != screens::Kind::Picture)
                continue;
            const QString resource = screens::toQString(control.picture);
            const QString who = named.screen + u' ' + screens::toQString(control.name);
            const QSize size = shownSize(control);
            auto same = std::find_if(result.pictures.begin(), result.pictures.end(),
                                     [&](const ShownPicture& p) { return p.resource == resource; });
            if (same == result.pictures.end()) {
                result.pictures.append({resource, size, {who}});
                continue;
            }
            if (same->shown != size)
                result.problems << QStringLiteral("%1 is shown %2 × %3 by %4 but %5 × %6 by %7")
                                       .arg(resource)
                                       .arg(same->shown.width())
                                       .arg(same->shown.height())
                                       .arg(same->shownBy.join(QStringLiteral(", ")))
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(who);
            same->shownBy << who;
        }
    return result;
}

} // namespace pictures
