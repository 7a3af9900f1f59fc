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

    /// Every text of the credits is said, once, in order.
    void arrivedFrom(ScreenId from) override;

  protected:
    void closeRequested() override;
    void changeEvent(QEvent* event) override;

  private:
    /// Tells screen readers every text of the page, in order, a moment from now.
    void sayCreditsSoon();
    void sayCredits();

    bool m_toSay = false; // the credits are said once the window is active
};

} // namespace screens
