#pragma once

#include "content/menu_catalogue.h"
#include "screens/pages/screen.h"
#include "screens/printing/printed_page.h"

#include <array>

class QLabel;

namespace screens {

/// One weekly menu as a grid of seven days by five meals.
class Form6 : public Screen {
    Q_OBJECT
  public:
    static constexpr ScreenId Id = ScreenId::Form6;
    explicit Form6(Host& owner);
    static ControlTable table();

    /// Puts `menu` on the screen: caption, title and all 35 cells.
    void showMenu(const kalozon::WeeklyMenu& menu);

    /// The week on paper: the title of Label1 over the days across and the meals down,
    /// landscape.
    PrintedPage printedPage() const;

  protected:
    void redrawnAt(Scale scale) override;

  private:
    void backToMenus(); // Command2
    /// Keeps the texts of the cells clear of the grid's lines at `scale`.
    void padGrid(Scale scale);
    /// Names each cell for screen readers by its day and meal, then its dish.
    void nameCells();

    QLabel* m_title = nullptr;
    std::array<QLabel*, kalozon::DayCount * kalozon::MealCount> m_cells{}; // Label14 to Label48
};

} // namespace screens
