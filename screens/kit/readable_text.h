#pragma once

// A one-line text as screen readers read it. They count and address a text in characters,
// where a character outside the Basic Multilingual Plane ("😀") is one, though Qt's strings
// hold it as two UTF-16 units; and they ask for the character, the word, the sentence or the
// line at, before or after a character. A piece that is not there is the empty range
// (-1, -1): an offset outside the text, the character at the text's end, the piece before
// the first or after the last.

#include <QAccessible>
#include <QList>
#include <QString>

namespace screens {

/// A stretch [start, end) of a text, in characters; (-1, -1) when there is none.
struct TextRange {
    int start = -1;
    int end = -1;
    bool operator==(const TextRange&) const = default;
};

class ReadableText {
  public:
    explicit ReadableText(QString text);

    /// The number of characters.
    int count() const { return static_cast<int>(m_units.size()) - 1; }
    /// The UTF-16 index where character `offset` begins, `offset` clamped into 0 … count().
    int unitAt(int offset) const;
    /// The character that UTF-16 index `unit` lies in, `unit` clamped into the text.
    int offsetOf(int unit) const;
    /// The characters start … end - 1, both clamped into the text; empty when end ≤ start.
    QString slice(int start, int end) const;
    QString slice(TextRange range) const { return slice(range.start, range.end); }

    /// The piece of kind `boundary` that holds character `offset`; at the text's end, the
    /// last word, sentence or line (there is no character there).
    TextRange at(int offset, QAccessible::TextBoundaryType boundary) const;
    /// The piece that ends where the one holding `offset` begins (at the end, the last one).
    TextRange before(int offset, QAccessible::TextBoundaryType boundary) const;
    /// The piece that begins where the one holding `offset` ends.
    TextRange after(int offset, QAccessible::TextBoundaryType boundary) const;

  private:
    /// Where the pieces of kind `boundary` begin and end, in characters, 0 and count()
    /// included, ascending.
    QList<int> edges(QAccessible::TextBoundaryType boundary) const;
    /// The piece holding `offset`, 0 ≤ offset < count(), among `edges`.
    static TextRange pieceAt(const QList<int>& edges, int offset);

    QString m_text;
    QList<int> m_units; // where each character begins, in UTF-16 units, then the length
};

} // namespace screens
