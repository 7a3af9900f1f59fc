#include "content/menu_catalogue.h"

#include "content/menus.h"

namespace kalozon {
const std::array<WeeklyMenu, MenuCount>& MenuCatalogue() {
    // Copied together on first use from the menus as each file writes them.
    static const std::array<WeeklyMenu, MenuCount> catalogue{
        menus::Calories1000,     menus::Calories1900, menus::Calories2200, menus::Calories2400,
        menus::Calories3200,     menus::Calories3500, menus::Diabetic,     menus::AntiStress,
        menus::LowBloodPressure, menus::Vegetarian,   menus::Gastritis,
    };
    return catalogue;
}

const WeeklyMenu* FindMenu(std::u16string_view title) {
    for (const WeeklyMenu& menu : MenuCatalogue())
        if (menu.Title == title)
            return &menu;
    return nullptr;
}

} // namespace kalozon
