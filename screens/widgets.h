#pragma once

// The few controls Qt does not have as the screens need them.

#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace screens {

/// A picture stretched to its rectangle with smooth scaling, scaled once per size,
/// with an optional thin border; it reports clicks.
class Picture : public QWidget {
    Q_OBJECT
  public:
    Picture(const QString& resource, bool border, QWidget* parent);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage m_image;
    QPixmap m_scaled; // m_image at the current size, in device pixels
    bool m_border;
    bool m_pressed = false;
};

/// A push button filled with its own colour whose caption wraps onto further lines
/// when it is wider than the button.
class Button : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

/// An editable drop-down list whose only choice is an entry picked in the open list
/// (mouse, or arrow keys and Enter) or with Up/Down on the closed box. Typing, Enter or
/// Tab in the edit field and the mouse wheel choose nothing; typed text is never added
/// to the list and nothing completes it.
class ChoiceList : public QComboBox {
    Q_OBJECT
  public:
    explicit ChoiceList(QWidget* parent);

    /// Replaces the entries, leaves none selected and shows `prompt` in the field.
    void fill(const QStringList& entries, const QString& prompt);

  signals:
    /// An entry was chosen; its text is now the field's text.
    void chosen(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showPopup() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void takeChoice(int index);

    int m_picked = -1; // the entry the user just picked, until `activated` confirms it
};

} // namespace screens
