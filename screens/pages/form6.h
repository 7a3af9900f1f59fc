#pragma once

#include "content/menu_catalogue.h"
#include "screens/pages/screen.h"
#include "screens/printing/printed_page.h"

#include <array>

class QLabel;

namespace screens {

/// One weekly menu as a grid of seven days by five meals, which the keyboard and screen
/// readers walk as one table after the buttons.
class Form6 : public Screen {
    Q_OBJECT
  public:
    static constexpr ScreenId Id = ScreenId::Form6;
    explicit Form6(Host& owner);
    static ControlTable table();

    /// Puts `menu` on the screen and keeps it: caption, title and all 35 cells.
    void showMenu(const kalozon::WeeklyMenu& menu);

    /// The week on paper, made from the menu on view: its title over the days across and the
    /// meals down, landscape.
    PrintedPage printedPage() const;

    /// Tells a screen reader how to move through the week.
    void arrivedFrom(ScreenId from) override;

  protected:
    void redrawnAt(Scale scale) override;

  private:
    void backToMenus(); // Command2
    /// Keeps the texts of the cells clear of the grid's lines at `scale`.
    void padGrid(Scale scale);

    kalozon::WeeklyMenu m_menu{}; ///< the menu on view; no title and blank cells before the first
    QLabel* m_title = nullptr;
    std::array<QLabel*, kalozon::DayCount * kalozon::MealCount> m_cells{}; // Label14 to Label48
};

} // namespace screens
