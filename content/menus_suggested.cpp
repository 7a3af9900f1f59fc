// Placeholder until the written menus arrive.
#include "content/menus.h"

namespace kalozon::menus {
constexpr WeeklyMenu Calories1900{u"ΜΕΝΟY 1900 ΘΕΡΜΙΔΩΝ", {}};
constexpr WeeklyMenu Calories2200{u"ΜΕΝΟY 2200 ΘΕΡΜΙΔΩΝ", {}};
constexpr WeeklyMenu Calories2400{u"ΜΕΝΟY 2400 ΘΕΡΜΙΔΩΝ", {}};
constexpr WeeklyMenu Calories3200{u"ΜΕΝΟY 3200 ΘΕΡΜΙΔΩΝ", {}};
constexpr WeeklyMenu Calories3500{u"ΜΕΝΟY 3500 ΘΕΡΜΙΔΩΝ", {}};
constexpr WeeklyMenu AntiStress{u"ΜΕΝΟY ΚΑΤΑ ΤΟΥ ΑΓΧΟΥΣ", {}};
constexpr WeeklyMenu LowBloodPressure{u"ΜΕΝΟY ΚΑΤΑ ΤΗΣ ΥΠΟΤΑΣΗΣ", {}};
constexpr WeeklyMenu Gastritis{u"ΜΕΝΟY ΓΙΑ ΓΑΣΤΡΙΤΙΔΑ", {}};
} // namespace kalozon::menus
