#pragma once

// What everything on paper shares: one typeface, and ink on white.

#include <QFont>

namespace screens {

/// The ink of every text and line on paper.
inline constexpr Qt::GlobalColor Ink = Qt::black;
/// The paper under them.
inline constexpr Qt::GlobalColor Paper = Qt::white;

/// The embedded Liberation Sans at `points`, for everything on paper.
QFont paperFont(qreal points, bool bold = false, bool italic = false);

} // namespace screens
