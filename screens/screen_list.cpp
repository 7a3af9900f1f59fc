/*
 * Builds the screen table at compile time, one row per form, and checks that each row sits at its
 * ScreenId's position so that entryOf can index it directly.
 */
#include "screens/screen_list.h"

#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "screens/form6.h"
#include "screens/form7.h"

namespace screens {
namespace {

template <class F> constexpr ScreenEntry row(std::u16string_view name) {
    // The row leaves ways and exits unset, so they are value-initialised to an empty span and
    // false.
    return {F::Id, name, [](Shell& shell) -> Screen* { return new F(shell); }, &F::table};
}

constexpr std::array<ScreenEntry, ScreenCount> Table = {
    row<Form1>(u"Form1"), row<Form2>(u"Form2"), row<Form3>(u"Form3"), row<Form4>(u"Form4"),
    row<Form5>(u"Form5"), row<Form6>(u"Form6"), row<Form7>(u"Form7"),
};

constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (indexOf(Table[i].id) != i)
            return false;
    return true;
}
// Reordering the rows or the enum breaks the build here instead of entryOf returning the wrong
// row.
static_assert(inIdOrder(), "the screen table lists the screens in ScreenId order");

} // namespace

const std::array<ScreenEntry, ScreenCount>& screenTable() {
    return Table;
}

} // namespace screens
