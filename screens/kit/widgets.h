#pragma once

// The few controls Qt does not have as the screens need them, and the focus mark they share.

#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

class QPainter;

namespace screens {

/// How wide the focus mark is, in pixels: wide enough to be seen at a glance.
inline constexpr int FocusMarkWidth = 2;

/// The colour of the focus mark: the desktop's highlight, made only as much darker or lighter
/// (its hue kept) as it takes to stand out at least 3:1 from each colour of `behind`, the
/// colours the mark lies on and beside: the control's own and the screen's around it. The
/// screens' own peach, brown and olive would swallow the highlight itself. Where two of them
/// stand too close for any colour to stand 3:1 from both (peach on a dark workspace), the
/// mark stands as far from both as a colour can.
QColor focusMarkColour(const QPalette& palette, std::initializer_list<QColor> behind);

/// The colour of the screen around `control`: its parent's background.
QColor groundAround(const QWidget& control);

/// Draws the focus mark: a band FocusMarkWidth pixels wide just inside `outer`.
void drawFocusMark(QPainter& painter, const QRect& outer, const QColor& colour);

/// A push button filled with its own colour whose caption wraps onto further lines
/// when it is wider than the button; it shows the focus mark while it has the focus.
class Button : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A text box that shows the focus mark while it has the focus, and that screen readers
/// present with its name as it takes the focus.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    TextBox(const QString& text, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace screens
