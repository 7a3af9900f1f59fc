#pragma once

// What screen readers are told of a one-line text box (the data-entry boxes and the edit
// field of a drop-down list): an editable text with the name of its label, whose text they
// read by character, word, sentence or line at any offset and edit, counted in characters
// as they count them. It answers every offset at once: Qt 6.4's own text of a line edit
// never returns from a word or sentence asked at the text's end or before its start, and
// gives the line at the caret less its last character.

#include <QAccessibleWidget>

class QLineEdit;

namespace screens {

class ReadableText;

class AccessibleText : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
  public:
    explicit AccessibleText(QLineEdit* edit);

    /// The box's text as its value; its name and description as any widget's.
    QString text(QAccessible::Text kind) const override;
    /// Setting the value sets the box's text, if its validator accepts it.
    void setText(QAccessible::Text kind, const QString& text) override;
    /// An editable, selectable text, unless read-only.
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text, in characters; as an offset to read at, -1 stands for the text's end and -2
    // for the caret.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Edits, the offsets clamped into the text; a read-only box is left as it is.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

  private:
    QLineEdit* edit() const;
    /// The box's text as a reader should say it ("ΜΕΝΟΥ" with a Greek Υ), where that form has
    /// as many characters as the text shown.
    QString heard() const;
    /// The character `offset` stands for in `text`.
    int place(const ReadableText& text, int offset) const;
};

} // namespace screens
