#pragma once

// What everything on paper shares: one typeface, and dark ink on white paper whatever colours
// the desktop's scheme gives its windows.

#include <QFont>
#include <QPalette>

namespace screens {

/// The ink of every text and line on paper.
inline constexpr Qt::GlobalColor Ink = Qt::black;
/// The paper under them.
inline constexpr Qt::GlobalColor Paper = Qt::white;

/// The embedded Liberation Sans at `points`, for everything on paper.
QFont paperFont(qreal points, bool bold = false, bool italic = false);

/// Ink on paper, for what Qt draws in a palette's colours (a document's text) in place of
/// the desktop's.
QPalette paperPalette();

} // namespace screens
