#pragma once

// Which file holds a picture for a screen of which density, and how many pixels it has there.

#include <QSize>
#include <QString>

#include <array>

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

/// The pixel size of the file for `density` of a picture shown `shown` big on a 1× screen.
inline QSize fileSize(QSize shown, Density density) {
    return shown * factor(density);
}

} // namespace pictures
