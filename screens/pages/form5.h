#pragma once

#include "screens/pages/screen.h"

class QLabel;

namespace screens {

class ChoiceList;

/// The possible health problems of each body type.
class Form5 : public Screen {
    Q_OBJECT
  public:
    static constexpr ScreenId Id = ScreenId::Form5;
    explicit Form5(Host& owner);
    static ControlTable table();

  protected:
    void mouseMovedOverBackground() override;

  private:
    void showAdvice(int index); // a pick in Combo1

    ChoiceList* m_types = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_risk = nullptr;
    QLabel* m_detail = nullptr;
};

} // namespace screens
