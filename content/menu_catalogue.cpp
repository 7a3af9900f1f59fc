#include "content/menu_catalogue.h"

#include "content/menus.h"

namespace kalozon {
namespace {

// The menus' addresses, not copies of them: a table of addresses is fixed when the program
// is linked, so nothing runs at start-up to fill it.
constinit const std::array<const WeeklyMenu*, MenuCount> Catalogue{
    &menus::Calories1000,     &menus::Calories1900, &menus::Calories2200, &menus::Calories2400,
    &menus::Calories3200,     &menus::Calories3500, &menus::Diabetic,     &menus::AntiStress,
    &menus::LowBloodPressure, &menus::Vegetarian,   &menus::Gastritis,
};

} // namespace

MenuList MenuCatalogue() {
    return MenuList(Catalogue);
}

const WeeklyMenu* FindMenu(std::u16string_view title) {
    for (const WeeklyMenu* menu : Catalogue)
        if (menu->Title == title)
            return menu;
    return nullptr;
}

} // namespace kalozon
