#pragma once

// What screen readers are told of a label grid: a table with its headings, its cells said
// with both headings, and the current cell as the one with the focus. The grid itself tells
// them of its changes.

namespace screens {

/// Makes label grids and their cells known to screen readers as a table and its cells; later
/// calls do nothing.
void installLabelGridAccessible();

} // namespace screens
