#pragma once

// Which file holds a picture for a screen of which density, and how many pixels it must
// have. The generator draws every picture at these sizes and the picture test checks the
// files against them; both take the sizes from the screens' own control tables, so a
// control that is moved or resized shows at once which pictures must be drawn anew.

#include "screens/kit/controls.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <span>

namespace pictures {

/// The screens a picture is drawn for: one device pixel per pixel (1×), and twice the
/// density (2×), where the program draws from the second file.
enum class Density { OneX = 1, TwoX = 2 };

inline constexpr std::array<Density, 2> Densities{Density::OneX, Density::TwoX};

/// How many times larger, each way, the file for `density` is than the picture on a 1× screen.
constexpr int factor(Density density) {
    return static_cast<int>(density);
}

/// The file of `picture` (a resource path or a file name) for `density`: the picture itself
/// at 1×; at 2× `NAME@2x.EXT` beside `NAME.EXT`.
inline QString fileFor(const QString& picture, Density density) {
    if (density == Density::OneX)
        return picture;
    const qsizetype dot = picture.lastIndexOf(u'.');
    const qsizetype end = dot > picture.lastIndexOf(u'/') ? dot : picture.size();
    return picture.left(end) + QStringLiteral("@2x") + picture.mid(end);
}

/// The pixels a picture control shows its picture in on a page drawn at scale 1:
/// its rectangle, less the one-pixel border drawn over its outermost pixels when it has one.
/// The picture is stretched into exactly that.
inline QSize shownSize(const screens::Control& control) {
    const QSize outer(screens::pixels(control.twips.width), screens::pixels(control.twips.height));
    return control.border ? outer - QSize(2, 2) : outer;
}

/// The pixel size of the file for `density` of a picture shown `shown` big on a 1× screen.
inline QSize fileSize(QSize shown, Density density) {
    return shown * factor(density);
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
