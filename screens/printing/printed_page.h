#pragma once

// What a page puts on paper, as plain values: the pages fill a PrintedPage, and the rest of
// printing lays it out, draws it and saves it.

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace screens {

/// One of the values a page lists under its heading: what it is and how it reads.
struct PrintedFact {
    QString label;
    QString value;
};

/// A body-mass-index scale as drawn on paper: the categories side by side, lowest first, each
/// as wide as the others, with the person's index marked on them; under it, a line of weights
/// with the range of ideal weights on it and the person's weight marked.
struct IndexScale {
    QStringList categories; ///< the categories' labels, lowest first
    QList<double> bounds;   ///< where each category after the first begins
    QStringList boundTexts; ///< the bounds as printed under the scale
    double lowest = 0;      ///< the left end of the first category
    double highest = 0;     ///< the right end of the last category
    double index = 0;       ///< the person's index, marked where it falls (at an end when beyond)
    QString indexText;      ///< what the index's mark says
    QString weightsHeading; ///< over the line of weights
    double weight = 0;      ///< the person's weight
    QString weightText;     ///< what the weight's mark says
    std::array<double, 3> idealWeights{};      ///< the least, the ideal and the most ideal weight
    std::array<QString, 3> idealWeightTexts{}; ///< the same, as printed at their ticks
    QString idealText;                         ///< what is said of them under the line
};

/// What one screen puts on paper: a heading over lines of text (with values listed and a
/// scale drawn around them when given) or a table.
struct PrintedPage {
    QString heading;          ///< the screen's heading; also the proposed file name
    QString factsHeading;     ///< over the listed values
    QList<PrintedFact> facts; ///< values listed under the heading, one a row; none when empty
    QString linesHeading;     ///< over the lines; none when empty
    QStringList lines;        ///< paragraphs under the heading, in order
    QString scaleHeading;     ///< over the scale
    std::optional<IndexScale> scale; ///< drawn under the lines
    QStringList columnHeadings;      ///< the table's headings across; no table when empty
    QStringList rowHeadings;         ///< the table's headings down
    QList<QStringList> cells;        ///< cells[column][row]; an empty text leaves its cell blank
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

} // namespace screens
