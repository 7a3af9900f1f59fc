#pragma once

// The few controls Qt does not have as the screens need them.

#include "screens/choice_list.h"
#include "screens/picture.h"

#include <QPushButton>

namespace screens {

/// A push button filled with its own colour whose caption wraps onto further lines
/// when it is wider than the button.
class Button : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace screens
