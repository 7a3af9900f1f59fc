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

/// Tells screen readers that the grid's current cell has changed while the grid has the focus:
/// they say the cell as its table's new name.
void tellCurrentCell(LabelGrid* grid);

} // namespace screens
