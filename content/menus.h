#pragma once

// The menus one by one, in list order; menu_catalogue.cpp gathers them.

#include "content/weekly_menu.h"

namespace kalozon::menus {

extern const WeeklyMenu Calories1000;
extern const WeeklyMenu Calories1900;
extern const WeeklyMenu Calories2200;
extern const WeeklyMenu Calories2400;
extern const WeeklyMenu Calories3200;
extern const WeeklyMenu Calories3500;
extern const WeeklyMenu Diabetic;
extern const WeeklyMenu AntiStress;
extern const WeeklyMenu LowBloodPressure;
extern const WeeklyMenu Vegetarian;
extern const WeeklyMenu Gastritis;

} // namespace kalozon::menus
