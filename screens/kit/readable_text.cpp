/*
 * Maps the string's UTF-16 units to characters once, in the constructor, then answers screen
 * readers' questions in characters. at(), before() and after() each rebuild the edge list of the
 * asked kind with edges() and pick pieces from it with pieceAt(); nothing is cached between calls,
 * so every question scans the text again. unitAt() and slice() turn characters back into UTF-16
 * units.
 */
#include "screens/kit/readable_text.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace screens {

// For "a😀b", whose units are a, high surrogate, low surrogate, b, m_units ends as {0, 1, 3, 4} and
// count() is 3.
ReadableText::ReadableText(QString text) : m_text(std::move(text)) {
    const qsizetype length = m_text.size();
    for (qsizetype unit = 0; unit < length; ++unit) {
        m_units.append(static_cast<int>(unit));
        // A surrogate pair is one character; a lone surrogate counts as one of its own.
        if (m_text.at(unit).isHighSurrogate() && unit + 1 < length &&
            m_text.at(unit + 1).isLowSurrogate())
            ++unit;
    }
    // The closing length lets unitAt(count()) find the text's end; an empty text keeps {0}, so
    // count() is 0.
    m_units.append(static_cast<int>(length));
}

int ReadableText::unitAt(int offset) const {
    return m_units.at(std::clamp(offset, 0, count()));
}

int ReadableText::offsetOf(int unit) const {
    // The last character that begins at or before `unit`.
    const auto after = std::upper_bound(m_units.cbegin(), m_units.cend(), unit);
    // For unit 2 of "a😀b", the low surrogate: upper_bound stops at the 3, index 2, less one gives
    // character 1, the emoji.
    return std::clamp(static_cast<int>(after - m_units.cbegin()) - 1, 0, count());
}

QString ReadableText::slice(int start, int end) const {
    start = std::clamp(start, 0, count());
    end = std::clamp(end, 0, count());
    if (end <= start)
        return QString();
    // Going through unitAt() cuts only between characters, never inside a surrogate pair.
    return m_text.mid(unitAt(start), unitAt(end) - unitAt(start));
}

QList<int> ReadableText::edges(QAccessible::TextBoundaryType boundary) const {
    QList<int> edges{0};
    if (boundary == QAccessible::CharBoundary) {
        for (int offset = 1; offset < count(); ++offset)
            edges.append(offset);
    } else if (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary) {
        // Words and sentences after Unicode's rules, a run of blanks and marks between two
        // words one piece. Past the end the finder says -1, where Qt's own loop never ends.
        QTextBoundaryFinder finder(boundary == QAccessible::WordBoundary
                                       ? QTextBoundaryFinder::Word
                                       : QTextBoundaryFinder::Sentence,
                                   m_text);
        for (qsizetype unit = finder.toNextBoundary(); unit > 0 && unit < m_text.size();
             unit = finder.toNextBoundary()) {
            // Only boundaries that open or close a word or sentence become edges; for lines, or
            // any other kind, the list stays {0, count()}.
            if (finder.boundaryReasons() &
                (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
                edges.append(offsetOf(static_cast<int>(unit)));
        }
    }
    // The box holds one line, which is its one paragraph too.
    if (count() > 0)
        edges.append(count());
    return edges;
}

TextRange ReadableText::pieceAt(const QList<int>& edges, int offset) {
    const auto next = std::upper_bound(edges.cbegin(), edges.cend(), offset);
    // With edges {0, 4, 5, 9} and offset 4, upper_bound finds the 5, giving {4, 5}.
    return {*(next - 1), *next};
}

TextRange ReadableText::at(int offset, QAccessible::TextBoundaryType boundary) const {
    if (offset < 0 || offset > count() || count() == 0)
        return {};
    if (offset == count()) {
        if (boundary == QAccessible::CharBoundary)
            return {};
        // There is no character at the end, so the piece holding the last character stands for it.
        offset = count() - 1;
    }
    return pieceAt(edges(boundary), offset);
}

TextRange ReadableText::before(int offset, QAccessible::TextBoundaryType boundary) const {
    if (offset < 0 || offset > count() || count() == 0)
        return {};
    const QList<int> pieces = edges(boundary);
    // At the end the start is count(), so the piece before it is the last one.
    const int start = offset == count() ? count() : pieceAt(pieces, offset).start;
    if (start == 0)
        return {};
    return pieceAt(pieces, start - 1);
}

TextRange ReadableText::after(int offset, QAccessible::TextBoundaryType boundary) const {
    if (offset < 0 || offset >= count())
        return {};
    const QList<int> pieces = edges(boundary);
    const int end = pieceAt(pieces, offset).end;
    if (end == count())
        return {};
    return pieceAt(pieces, end);
}

} // namespace screens
