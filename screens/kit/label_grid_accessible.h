#pragma once

// What screen readers are told of a label grid: a table with its headings, its cells said
// with both headings, and the current cell as the one with the focus.

#include <vector>

class QLabel;

namespace screens {

class LabelGrid;

/// Makes label grids and their cells known to screen readers as a table and its cells; later
/// calls do nothing.
void installLabelGridAccessible();

/// Drops what screen readers were told of `cells` before they became a grid's, so that they
/// are presented as its cells from now on.
void forgetPlainInterfaces(const std::vector<QLabel*>& cells);

/// Tells screen readers that the cell at `index` (row * columns + column) of `grid` is the
/// one with the focus.
void tellCurrentCell(LabelGrid* grid, int index);

} // namespace screens
