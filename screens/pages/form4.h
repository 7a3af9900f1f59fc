#pragma once

#include "screens/pages/screen.h"

#include <array>

class QPushButton;

namespace screens {

class ChoiceList;
class Picture;

/// The suggested menus and the Mediterranean-diet pyramid, revealed level by level: with the
/// mouse on the level that invites a click, or once started, from the keyboard on the
/// pyramid's box, which then takes its place in the tab order.
class Form4 : public Screen {
    Q_OBJECT
  public:
    static constexpr ScreenId Id = ScreenId::Form4;
    explicit Form4(Host& owner);
    static ControlTable table();

    /// Back to the pyramid's heading alone with its start button enabled (on every
    /// arrival from the results screen).
    void resetPyramid();
    /// Puts the prompt back into the list's field (on every return from the weekly menu).
    void restorePrompt();

    /// From the results the pyramid starts again; from a weekly menu the prompt comes back.
    void arrivedFrom(ScreenId from) override;

  protected:
    void mouseMovedOver(QWidget* control) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// The levels below the heading, from the base to the apex.
    static constexpr std::size_t LevelCount = 6;

    void startPyramid();             // Command1
    void revealAbove(std::size_t k); // click on level k
    void revealNext();               // Space or Enter on Picture1
    /// Shows one more level, and tells a screen reader what it shows.
    void revealOneMore();
    /// Whether level k (0 the base) invites a click: it is the highest shown, below the apex.
    bool invitesClick(std::size_t k) const;
    void chooseMenu(int index); // a pick in Combo1

    ChoiceList* m_menus = nullptr;
    QPushButton* m_start = nullptr;
    QWidget* m_box = nullptr;
    std::array<Picture*, LevelCount> m_levels{}; // Image1 (the base) to Image6 (the apex)
    Picture* m_heading = nullptr;                // Image7, shown throughout
    std::size_t m_revealed = 0;                  // levels shown, from the base up
};

} // namespace screens
