#pragma once

#include <QComboBox>

namespace screens {

/// An editable drop-down list whose only choice is an entry picked in the open list, with the
/// mouse or with the arrow keys and Enter. Up, Down or Alt+Down open the closed list, which
/// the arrows then browse; Escape closes it without choosing. Typing, Enter or Tab in the edit
/// field and the mouse wheel choose nothing and leave the current entry where it was; typed
/// text is never added to the list and nothing completes it. In the open list with no entry
/// highlighted, Enter closes it and an arrow highlights the first. Screen readers hear each
/// entry with its place in the list ("3 από 11"), as it is meant to be said (spokenForm). It
/// shows the focus mark while it has the focus.
class ChoiceList : public QComboBox {
    Q_OBJECT
  public:
    explicit ChoiceList(QWidget* parent);

    /// Replaces the entries, leaves none selected and shows `prompt` in the field.
    void fill(const QStringList& entries, const QString& prompt);
    /// Shows `prompt` in the field with no entry current, as before the first choice: the open
    /// list highlights none, and Down there highlights the first.
    void showPrompt(const QString& prompt);

  signals:
    /// The entry at `index` (0 the first) was chosen; its text is now the field's text.
    void chosen(int index);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showPopup() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void takeChoice(int index);

    int m_picked = -1; // the entry the user just picked, until `activated` confirms it
};

} // namespace screens
