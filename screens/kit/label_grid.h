#pragma once

// A grid of labels that the keyboard and screen readers walk as one table.

#include <QString>
#include <QWidget>

#include <span>
#include <vector>

class QLabel;

namespace screens {

/// Labels laid out as rows by columns, each row and column headed by a label of its own, taken
/// together as one control: the grid takes the focus after the controls before it in the tab
/// order (the labels never take it), the arrow keys move its current cell, drawn with the focus
/// mark while the grid has the focus, and screen readers hear a table whose cells are said as
/// "column heading, row heading: text". The grid covers its page, over the controls created
/// before it, and holds the cells where the page placed them; it draws nothing but the mark,
/// and the mouse passes through it to the page as if the cells were bare background.
class LabelGrid : public QWidget {
    Q_OBJECT
  public:
    /// Takes `cells`, row by row, under `rowHeads` (one a row) and `columnHeads` (one a
    /// column), all children of `page`; an empty cell is said to be `emptyWord`.
    LabelGrid(QWidget* page, std::span<QLabel* const> cells, std::span<QLabel* const> rowHeads,
              std::span<QLabel* const> columnHeads, const QString& emptyWord);

    int rowCount() const { return static_cast<int>(m_rowHeads.size()); }
    int columnCount() const { return static_cast<int>(m_columnHeads.size()); }
    /// The cell at `row` and `column`.
    QLabel* cell(int row, int column) const;
    QLabel* rowHead(int row) const { return m_rowHeads[static_cast<std::size_t>(row)]; }
    QLabel* columnHead(int column) const { return m_columnHeads[static_cast<std::size_t>(column)]; }
    /// Where `label` stands among the cells, row * columns + column, or -1.
    int indexOf(const QLabel* label) const;

    int currentRow() const { return m_row; }
    int currentColumn() const { return m_column; }

    /// The cell as a screen reader says it: "column heading, row heading: text", with the
    /// empty word for an empty cell.
    QString spokenCell(int row, int column) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    /// Makes the cell at `row` and `column` current, kept within the grid.
    void setCurrent(int row, int column);
    /// Puts the mark on the current cell while the grid has the focus.
    void showCurrent();

    std::vector<QLabel*> m_cells;
    std::vector<QLabel*> m_rowHeads;
    std::vector<QLabel*> m_columnHeads;
    QString m_emptyWord;
    QWidget* m_mark = nullptr;
    int m_row = 0;
    int m_column = 0;
};

} // namespace screens
