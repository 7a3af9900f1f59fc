#pragma once

#include "screens/screen.h"

namespace screens {

/// The start screen: the title, the collage, continue or leave.
class Form1 : public Screen {
    Q_OBJECT
  public:
    explicit Form1(Shell& shell);
    static ControlTable table();

  private:
    void continueToDataEntry(); // Command1
};

} // namespace screens
