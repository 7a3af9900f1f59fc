#pragma once

#include "screens/pages/screen.h"

namespace screens {

/// The start screen: the title, the collage, continue or leave.
class Form1 : public Screen {
    Q_OBJECT
  public:
    static constexpr ScreenId Id = ScreenId::Form1;
    explicit Form1(Host& owner);
    static ControlTable table();

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void continueToDataEntry(); // Command1
};

} // namespace screens
