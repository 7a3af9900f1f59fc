#pragma once

#include "screens/pages/screen.h"

namespace screens {

/// The credits and the disclaimer; its one button ends the program.
class Form7 : public Screen {
    Q_OBJECT
  public:
    static constexpr ScreenId Id = ScreenId::Form7;
    explicit Form7(Host& owner);
    static ControlTable table();

  protected:
    void closeRequested() override;

  private:
    /// Every text of the page, in order, as one text to be said.
    static QString credits();
};

} // namespace screens
