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

constexpr Way Form1Ways[] = {{u"Command1", ScreenId::Form2}, {u"Command2", ScreenId::Form7}};
constexpr Way Form2Ways[] = {{u"Command1", ScreenId::Form3}, {u"Command4", ScreenId::Form7}};
constexpr Way Form3Ways[] = {{u"Command1", ScreenId::Form2},
                             {u"Command2", ScreenId::Form7},
                             {u"Command3", ScreenId::Form4},
                             {u"Command4", ScreenId::Form5}};
constexpr Way Form4Ways[] = {
    {u"Combo1", ScreenId::Form6}, {u"Command2", ScreenId::Form3}, {u"Command3", ScreenId::Form7}};
constexpr Way Form5Ways[] = {{u"Command2", ScreenId::Form3}, {u"Command3", ScreenId::Form7}};
constexpr Way Form6Ways[] = {{u"Command2", ScreenId::Form4}, {u"Command3", ScreenId::Form7}};

template <class F>
constexpr ScreenEntry row(std::u16string_view name, std::span<const Way> ways, bool exits) {
    return {F::Id, name, [](Host& host) -> Screen* { return new F(host); }, &F::table, ways, exits};
}

// The credits have no way on: their end button ends the program.
constexpr std::array<ScreenEntry, ScreenCount> Table = {
    row<Form1>(u"Form1", Form1Ways, true), row<Form2>(u"Form2", Form2Ways, true),
    row<Form3>(u"Form3", Form3Ways, true), row<Form4>(u"Form4", Form4Ways, true),
    row<Form5>(u"Form5", Form5Ways, true), row<Form6>(u"Form6", Form6Ways, true),
    row<Form7>(u"Form7", {}, false),
};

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

ScreenId screenNumbered(int number) {
    if (number < 1 || number > static_cast<int>(ScreenCount))
        qFatal("there is no screen Form%d", number);
    return Table[static_cast<std::size_t>(number - 1)].id;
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
