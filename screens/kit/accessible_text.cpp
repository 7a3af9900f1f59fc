#include "screens/kit/accessible_text.h"

#include "screens/kit/readable_text.h"
#include "screens/kit/spoken.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace screens {
namespace {

// Offsets that stand for places, as in Qt's text interfaces (IAccessible2's convention).
constexpr int TextEnd = -1;
constexpr int Caret = -2;

/// `piece` of `text` and its ends, as the text interface hands them out.
QString answer(const ReadableText& text, TextRange piece, int* startOffset, int* endOffset) {
    *startOffset = piece.start;
    *endOffset = piece.end;
    return text.slice(piece);
}

} // namespace

int AccessibleText::place(const ReadableText& text, int offset) const {
    if (offset == TextEnd)
        return text.count();
    return offset == Caret ? cursorPosition() : offset;
}

AccessibleText::AccessibleText(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* AccessibleText::edit() const {
    return static_cast<QLineEdit*>(widget());
}

QString AccessibleText::heard() const {
    // Only a form of the same length: every offset a reader has stands for the same character.
    const QString shown = edit()->text();
    QString spoken = spokenForm(shown);
    return spoken.size() == shown.size() ? spoken : shown;
}

QString AccessibleText::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return heard();
    // The field inside a drop-down list bears the list's name: a reader that reaches the
    // field itself says which list it is in.
    if (kind == QAccessible::Name && edit()->accessibleName().isEmpty())
        if (auto* list = qobject_cast<QComboBox*>(edit()->parentWidget()))
            if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(list))
                return named->text(QAccessible::Name);
    return QAccessibleWidget::text(kind);
}

void AccessibleText::setText(QAccessible::Text kind, const QString& text) {
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    QString checked = text;
    int position = 0;
    if (edit()->isReadOnly() ||
        (edit()->validator() &&
         edit()->validator()->validate(checked, position) != QValidator::Acceptable))
        return;
    edit()->setText(checked);
}

QAccessible::State AccessibleText::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

void* AccessibleText::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleText::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    const ReadableText text(edit()->text());
    *startOffset = text.offsetOf(edit()->selectionStart());
    *endOffset = text.offsetOf(edit()->selectionEnd());
}

int AccessibleText::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

void AccessibleText::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AccessibleText::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        edit()->deselect();
}

void AccessibleText::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const ReadableText text(edit()->text());
    const int start = text.unitAt(startOffset);
    edit()->setSelection(start, text.unitAt(endOffset) - start);
}

int AccessibleText::cursorPosition() const {
    return ReadableText(edit()->text()).offsetOf(edit()->cursorPosition());
}

void AccessibleText::setCursorPosition(int position) {
    edit()->setCursorPosition(ReadableText(edit()->text()).unitAt(position));
}

QString AccessibleText::text(int startOffset, int endOffset) const {
    return ReadableText(heard()).slice(startOffset, endOffset);
}

QString AccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    const ReadableText text(heard());
    const int at = place(text, offset);
    return answer(text, text.before(at, boundaryType), startOffset, endOffset);
}

QString AccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    const ReadableText text(heard());
    const int at = place(text, offset);
    return answer(text, text.after(at, boundaryType), startOffset, endOffset);
}

QString AccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
    const ReadableText text(heard());
    const int at = place(text, offset);
    return answer(text, text.at(at, boundaryType), startOffset, endOffset);
}

int AccessibleText::characterCount() const {
    return ReadableText(edit()->text()).count();
}

QRect AccessibleText::characterRect(int offset) const {
    // Qt's bridge asks for every offset of a range a client names, however far outside the
    // text: those are answered before anything is counted.
    if (offset < 0 || offset >= edit()->text().size())
        return QRect();
    const ReadableText text(edit()->text());
    if (offset < 0 || offset >= text.count())
        return QRect();
    // The caret's rectangle is the one place in the box Qt tells; a character lies as far
    // from it as the text between them is wide.
    const QFontMetrics metrics(edit()->font());
    const QString shown = edit()->text();
    const int unit = text.unitAt(offset);
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.x() + metrics.horizontalAdvance(shown.left(unit)) -
                  metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
    const QRect character(x, caret.y(), metrics.horizontalAdvance(text.slice(offset, offset + 1)),
                          caret.height());
    return character.translated(edit()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleText::offsetAtPoint(const QPoint& point) const {
    const QPoint local = edit()->mapFromGlobal(point);
    if (!edit()->rect().contains(local))
        return -1;
    return ReadableText(edit()->text()).offsetOf(edit()->cursorPositionAt(local));
}

void AccessibleText::scrollToSubstring(int startIndex, int endIndex) {
    // The box scrolls to show the caret: to the end first, then to the start.
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

QString AccessibleText::attributes(int offset, int* startOffset, int* endOffset) const {
    // A box's text is all of one look.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void AccessibleText::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void AccessibleText::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void AccessibleText::replaceText(int startOffset, int endOffset, const QString& text) {
    if (edit()->isReadOnly())
        return;
    const ReadableText shown(edit()->text());
    const int start = shown.unitAt(std::min(startOffset, endOffset));
    const int end = shown.unitAt(std::max(startOffset, endOffset));
    // No more than the box can hold is copied: Qt's bridge pads a text to insert to the
    // length a client names, however large (InsertText(0, "2", 2147483647)), with whatever
    // its memory held. Control characters, which no key types, are left out: a text on the
    // bus ends at the first nul.
    QString inserted = text.left(edit()->maxLength());
    inserted.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    edit()->setText(edit()->text().replace(start, end - start, inserted));
}

} // namespace screens
