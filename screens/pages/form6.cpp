/*
 * Shows one weekly menu as a grid with a day in each column and a meal in each row; makeTable lays
 * out the grid and its day and meal headings at compile time. showMenu writes the title and every
 * cell and keeps a copy of the menu, which printedPage prints in landscape with the days as
 * columns. The cells are held day by day, at index d * MealCount + m, while the LabelGrid made in
 * the constructor receives them meal by meal for reading with the arrow keys. backToMenus goes
 * back to Form4 and empties the title, the window title and the kept menu's title.
 */
#include "screens/pages/form6.h"

#include "screens/kit/accessibility.h"
#include "screens/kit/dialogs.h"
#include "screens/kit/label_grid.h"
#include "screens/kit/spoken.h"
#include "screens/pages/host.h"
#include "screens/printing/page_printer.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace screens {
namespace {

using kalozon::DayCount;
using kalozon::MealCount;

// A single space stands in as the window title while no menu is shown, both at construction and
// after backToMenus.
constexpr std::u16string_view Blank = u" ";
// What a screen reader hears: the grid's name as it takes the focus, how to move through it on
// arrival, and a cell with no meal.
constexpr std::u16string_view GridName = u"Το μενού της εβδομάδας";
constexpr std::u16string_view GridHelp =
    u"Ο πίνακας της εβδομάδας ακολουθεί τα κουμπιά: με Tab φτάνετε σε αυτόν και με τα βέλη "
    u"πηγαίνετε από μέρα σε μέρα και από γεύμα σε γεύμα.";
constexpr std::u16string_view EmptyCell = u"κενό";

// The order is by day, then by meal: Label14 to Label18 are Monday's meals and Label19 starts
// Tuesday, matching the d * MealCount + m index used throughout.
constexpr std::array<std::u16string_view, DayCount * MealCount> CellNames{
    u"Label14", u"Label15", u"Label16", u"Label17", u"Label18", u"Label19", u"Label20",
    u"Label21", u"Label22", u"Label23", u"Label24", u"Label25", u"Label26", u"Label27",
    u"Label28", u"Label29", u"Label30", u"Label31", u"Label32", u"Label33", u"Label34",
    u"Label35", u"Label36", u"Label37", u"Label38", u"Label39", u"Label40", u"Label41",
    u"Label42", u"Label43", u"Label44", u"Label45", u"Label46", u"Label47", u"Label48"};

constexpr std::array<std::u16string_view, DayCount> Days{
    u"ΔΕΥΤΕΡΑ", u"ΤΡΙΤΗ", u"ΤΕΤΑΡΤΗ", u"ΠΕΜΠΤΗ", u"ΠΑΡΑΣΚΕΥΗ", u"ΣΑΒΒΑΤΟ", u"ΚΥΡΙΑΚΗ"};
constexpr std::array<std::u16string_view, DayCount> DayNames{
    u"Label2", u"Label3", u"Label4", u"Label5", u"Label6", u"Label7", u"Label8"};
constexpr std::array<std::u16string_view, MealCount> Meals{u"ΠΡΩΪΝΟ", u"ΚΟΛΑΤΣΙΟ", u"ΜΕΣΗΜΕΡΙΑΝΟ",
                                                           u"ΑΠΟΓΕΥΜΑΤΙΝΟ", u"ΒΡΑΔΙΝΟ"};
constexpr std::array<std::u16string_view, MealCount> MealNames{u"Label9", u"Label10", u"Label11",
                                                               u"Label12", u"Label13"};

// The week in two blocks of columns, one column a day and one row a meal: Monday to
// Thursday above, Friday to Sunday centred below them.
constexpr int columnLeft(std::size_t day) {
    const int d = static_cast<int>(day);
    // Columns are 2400 twips apart and 2415 wide, so neighbours overlap by 15. Tuesday (d = 1)
    // starts at 5708, Friday (d = 4) at 4508 and Sunday (d = 6) at 9308. The lower block is
    // shifted 1200 twips, half a column.
    return d < 4 ? 3308 + 2400 * d : 4508 + 2400 * (d - 4);
}
constexpr int blockTop(std::size_t day) {
    // The day headings sit at blockTop - 360 and are 375 high, so each one overlaps its first cell
    // by 15 twips.
    return day < 4 ? 2070 : 6630;
}
constexpr int rowTop(std::size_t meal) {
    // Rows are 840 apart and the cells 855 high, so each row's border overlaps the next one by 15
    // twips.
    return 840 * static_cast<int>(meal);
}

constexpr std::size_t FixedCount = 5;
// The five fixed controls, one heading for each day and for each meal, and one cell for each
// day-and-meal pair; makeTable fills exactly this many entries.
constexpr std::size_t TableSize = FixedCount + DayCount + MealCount + DayCount * MealCount;

constexpr std::array<Control, TableSize> makeTable() {
    std::array<Control, TableSize> t{{
        {.name = u"Label1",
         .kind = Kind::Label,
         .twips = {2558, 675, 9015, 615},
         .back = rgb(0x008000),
         .fore = HighlightedText,
         .font = {24, true},
         .align = Align::Centre},
        {.name = u"Command2",
         .kind = Kind::Button,
         .caption = u"Επιστροφή στα  Προτεινόμενα  Μενού",
         .twips = {12240, 8025, 2415, 855},
         .back = rgb(0xFF8000),
         .tab = 2,
         .hoverTip = u"Επιστρέφει στην οθόνη των Προτεινόμενων Μενού"},
        exitButton(u"Command3", {12278, 9645, 2415, 855}, 1),
        // Where the two pictures overlap, the meal lies on top of the produce.
        {.name = u"Image2",
         .kind = Kind::Picture,
         .twips = {1748, 7035, 1965, 1935},
         .border = true,
         .picture = u":/assets/menu_produce.jpg",
         .description = u"Σωρός από φρέσκα φρούτα και λαχανικά"},
        {.name = u"Image3",
         .kind = Kind::Picture,
         .twips = {668, 8475, 1965, 2145},
         .border = true,
         .picture = u":/assets/menu_meal.jpg",
         .description = u"Ελληνικό γεύμα: κριθαρένιο παξιμάδι με ντομάτα, τυρί και ελιές, "
                        u"τζατζίκι και σαλάτα"},
    }};
    // Entries after the fixed ones go in this order: day headings, then meal headings, then cells,
    // with i ending at TableSize.
    std::size_t i = FixedCount;
    for (std::size_t d = 0; d < DayCount; ++d)
        t[i++] = {.name = DayNames[d],
                  .kind = Kind::Label,
                  .caption = Days[d],
                  .twips = {columnLeft(d), blockTop(d) - 360, 2415, 375},
                  .back = rgb(0xC0FFC0),
                  .fore = rgb(0xFF0000),
                  .font = {12},
                  .border = true,
                  .align = Align::Centre};
    // The meal headings are placed at the upper block's row tops only; the lower block's rows have
    // no headings of their own.
    for (std::size_t m = 0; m < MealCount; ++m)
        t[i++] = {.name = MealNames[m],
                  .kind = Kind::Label,
                  .caption = Meals[m],
                  .twips = {1208, 2070 + rowTop(m), 2175, 855},
                  .back = rgb(0xFFFFC0),
                  .fore = rgb(0x0000C0),
                  .font = {12},
                  .border = true,
                  .align = Align::Centre};
    for (std::size_t d = 0; d < DayCount; ++d)
        for (std::size_t m = 0; m < MealCount; ++m)
            t[i++] = {.name = CellNames[d * MealCount + m],
                      .kind = Kind::Label,
                      .twips = {columnLeft(d), blockTop(d) + rowTop(m), 2415, 855},
                      .back = rgb(0xFFE0C0),
                      .fore = rgb(0x0000C0),
                      .font = {9.75},
                      .border = true,
                      .align = Align::Centre};
    return t;
}

// makeTable runs at compile time, so the whole layout is a constant table like the other screens'.
constexpr std::array<Control, TableSize> Form6Controls = makeTable();

} // namespace

ControlTable Form6::table() {
    return Form6Controls;
}

Form6::Form6(Host& owner) : Screen(owner, Blank, rgb(0x008000), Form6Controls) {
    m_title = control<QLabel>(u"Label1");
    // The cells are taken in CellNames order, so m_cells is day-major as well.
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i] = control<QLabel>(CellNames[i]);
    padGrid(host().scale());
    connect(control<QPushButton>(u"Command2"), &QPushButton::clicked, this, &Form6::backToMenus);
    makeExitButton(u"Command3");
    new PagePrinter(*this, host().dialogs(), [this] { return printedPage(); });

    // The grid reads a meal a row and a day a column, as the week is printed; the cells are
    // held day by day.
    std::array<QLabel*, DayCount * MealCount> byMeal{};
    // Tuesday's lunch (d = 1, m = 2) is held at 1 * 5 + 2 = 7 and placed at 2 * 7 + 1 = 15 in
    // byMeal.
    for (std::size_t d = 0; d < DayCount; ++d)
        for (std::size_t m = 0; m < MealCount; ++m)
            byMeal[m * DayCount + d] = m_cells[d * MealCount + m];
    std::array<QLabel*, MealCount> meals{};
    for (std::size_t m = 0; m < MealCount; ++m)
        meals[m] = control<QLabel>(MealNames[m]);
    std::array<QLabel*, DayCount> days{};
    for (std::size_t d = 0; d < DayCount; ++d)
        days[d] = control<QLabel>(DayNames[d]);
    // EmptyCell is what the grid says for a cell with no text.
    auto* grid = new LabelGrid(this, byMeal, meals, days, toQString(EmptyCell));
    grid->setObjectName(QStringLiteral("Grid"));
    grid->setAccessibleName(toQString(GridName));
    // After the buttons, which keep their order.
    setTabOrder(control(u"Command2"), grid);
}

void Form6::padGrid(Scale scale) {
    // Two pixels at scale 1, scaled with the rest; the headings' single words stand clear
    // of their lines as they are.
    for (QLabel* cell : m_cells)
        cell->setMargin(scale.pixels(30));
}

// The margins are recomputed at every new scale, since they are given in scaled pixels.
void Form6::redrawnAt(Scale scale) {
    padGrid(scale);
}

void Form6::showMenu(const kalozon::WeeklyMenu& menu) {
    // A copy is kept because printedPage reads the menu, not the labels, and so still has it when
    // the labels change.
    m_menu = menu;
    setWindowTitle(toQString(menu.Title));
    m_title->setText(toQString(menu.Title));
    m_title->setAccessibleName(spokenForm(m_title->text()));
    // Every cell is written, so nothing of a menu shown before remains.
    for (std::size_t d = 0; d < DayCount; ++d)
        for (std::size_t m = 0; m < MealCount; ++m)
            m_cells[d * MealCount + m]->setText(toQString(menu.Cells[d][m]));
}

PrintedPage Form6::printedPage() const {
    // Each day becomes one column heading and one list of cells, holding that day's meals in
    // order; the meal names become the row headings.
    PrintedPage page{.heading = toQString(m_menu.Title), .orientation = QPageLayout::Landscape};
    for (std::size_t d = 0; d < DayCount; ++d) {
        page.columnHeadings << toQString(Days[d]);
        QStringList& day = page.cells.emplace_back();
        for (std::size_t m = 0; m < MealCount; ++m)
            day << toQString(m_menu.Cells[d][m]);
    }
    for (const std::u16string_view meal : Meals)
        page.rowHeadings << toQString(meal);
    return page;
}

// The help is said on every arrival, whichever screen it comes from.
void Form6::arrivedFrom(ScreenId) {
    // The week itself is read cell by cell, once the person moves into it.
    announce(this, toQString(GridHelp));
}

void Form6::backToMenus() {
    host().move(*this, host().page(ScreenId::Form4));
    // The cells keep their text until showMenu overwrites all of them; only the titles are emptied
    // here, so a print made now would have an empty heading.
    setWindowTitle(toQString(Blank));
    m_title->clear();
    m_title->setAccessibleName(QString());
    m_menu.Title = {};
}

} // namespace screens
