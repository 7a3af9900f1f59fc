#pragma once

// How far apart colours stand for the eye, and the colours that stand far enough apart: a
// text on its ground, a focus mark on the control and the screen around it. Contrast is the
// ratio of relative luminances of the Web Content Accessibility Guidelines.

#include <QColor>

#include <initializer_list>

namespace screens {

/// Text reads on its ground from this contrast on.
inline constexpr double TextContrast = 4.5;
/// A mark or an edge is seen against what lies around it from this contrast on.
inline constexpr double MarkContrast = 3;

/// The share of light `colour` gives the eye (its relative luminance), from 0 (black) to 1
/// (white).
double luminance(const QColor& colour);

/// How far apart two colours stand for the eye: (lighter + 0.05) / (darker + 0.05) of their
/// luminances, from 1 (the same) to 21 (black and white).
double contrast(const QColor& a, const QColor& b);

/// `colour` made only as much darker or lighter, its hue kept, as it takes to stand at least
/// `enough` apart from each of `behind`; where no shade does, the shade whose weakest contrast
/// with them is the greatest.
QColor shadeStandingOut(const QColor& colour, std::initializer_list<QColor> behind, double enough);

/// Black or white, whichever stands further from `ground`.
QColor blackOrWhite(const QColor& ground);

} // namespace screens
