/*
 * Defines the single table of the seven pages, each row holding the page's id, its name, a factory
 * and its control table. A static_assert checks at compile time that the rows follow ScreenId
 * order, which lets entryOf index the table by indexOf(id). picturesShown hands every page's name
 * and table to picturesShownBy.
 */
#include "screens/pages/page_list.h"

#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form3.h"
#include "screens/pages/form4.h"
#include "screens/pages/form5.h"
#include "screens/pages/form6.h"
#include "screens/pages/form7.h"

namespace screens {
namespace {

// The captureless lambda converts to a plain function pointer, keeping the row constexpr; the new
// page becomes a child of the host's window through Screen's constructor.
template <class F> constexpr ScreenEntry row(std::u16string_view name) {
    return {F::Id, name, [](Host& host) -> Screen* { return new F(host); }, &F::table};
}

constexpr std::array<ScreenEntry, ScreenCount> Table = {
    row<Form1>(u"Form1"), row<Form2>(u"Form2"), row<Form3>(u"Form3"), row<Form4>(u"Form4"),
    row<Form5>(u"Form5"), row<Form6>(u"Form6"), row<Form7>(u"Form7"),
};

// Swapping the Form2 and Form3 rows, for example, gives indexOf(Table[1].id) == 2, not 1, and the
// build fails.
constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (indexOf(Table[i].id) != i)
            return false;
    return true;
}
static_assert(inIdOrder(), "the screen table lists the screens in ScreenId order");

} // namespace

const std::array<ScreenEntry, ScreenCount>& screenTable() {
    return Table;
}

} // namespace screens

namespace pictures {

ShownPictures picturesShown() {
    QList<NamedTable> tables;
    for (const screens::ScreenEntry& entry : screens::screenTable())
        tables.append({screens::toQString(entry.name), entry.table()});
    return picturesShownBy(tables);
}

} // namespace pictures
