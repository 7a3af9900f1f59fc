#include "screens/pages/form4.h"

#include "content/menu_catalogue.h"
#include "screens/kit/accessibility.h"
#include "screens/kit/choice_list.h"
#include "screens/kit/picture.h"
#include "screens/kit/widgets.h"
#include "screens/pages/form6.h"
#include "screens/pages/host.h"

#include <QKeyEvent>
#include <QPushButton>

namespace screens {
namespace {

constexpr std::u16string_view MenuPrompt = u"ΕΠΙΛΕΞΤΕ ΜΕΝΟΥ";
constexpr std::u16string_view InviteUpper = u"Πατήστε εδώ για να δείτε το ανώτερο επίπεδο";
constexpr std::u16string_view InviteLast = u"Πατήστε εδώ για να δείτε το τελευταίο επίπεδο";
constexpr std::u16string_view Complete = u"Η πυραμίδα είναι πλήρης";

constexpr Control level(std::u16string_view name, int top, int height, std::u16string_view picture,
                        std::u16string_view description, bool visible) {
    return {.name = name,
            .kind = Kind::Picture,
            .twips = {0, top, 7125, height},
            .visible = visible,
            .picture = picture,
            .description = description,
            .container = u"Picture1"};
}

// Levels are created from the heading down, so where two overlap the lower one lies on top.
// clang-format off
constexpr Control Form4Controls[] = {
    {.name = u"Label1", .kind = Kind::Label, .caption = u"ΠΡΟΤΕΙΝΟΜΕΝΑ ΜΕΝΟΥ",
     .twips = {2978, 998, 8775, 735}, .back = rgb(0xC0FFC0), .fore = rgb(0x004000),
     .font = {27, true}, .align = Align::Centre},
    {.name = u"Combo1", .kind = Kind::ComboBox, .caption = MenuPrompt, .twips = {9878, 3413, 3975, 420},
     .font = {12}, .tab = 5},
    {.name = u"Command1", .kind = Kind::Button,
     .caption = u"Πατήστε εδώ για να δείτε την Πυραμίδα της Μεσογειακής Διατροφής",
     .twips = {1508, 9908, 7215, 615}, .back = rgb(0xFFC080), .tab = 1,
     .hoverTip = u"Εμφανίζει το κατώτερο επίπεδο της Πυραμίδας Μεσογειακής Διατροφής"},
    {.name = u"Command2", .kind = Kind::Button, .caption = u"Επιστροφή στα Αποτελέσματα",
     .twips = {11318, 7958, 2415, 855}, .back = rgb(0xFF8000), .tab = 2,
     .hoverTip = u"Επιστρέφει στην οθόνη των αποτελεσμάτων"},
    exitButton(u"Command3", {11318, 9638, 2415, 855}, 3),
    {.name = u"Picture1", .kind = Kind::PictureBox, .twips = {1508, 2078, 7185, 7305},
     .back = rgb(0xFFFFFF), .tab = 0},
    level(u"Image7", 0, 855, u":/assets/pyramid_heading.jpg",
          u"Τίτλος: Πυραμίδα της Μεσογειακής Διατροφής", true),
    level(u"Image6", 810, 1095, u":/assets/pyramid_level6.jpg",
          u"Κορυφή της πυραμίδας: κρέας, μηνιαία· έξι ποτήρια νερό την ημέρα", true),
    level(u"Image5", 1890, 1545, u":/assets/pyramid_level5.jpg",
          u"Γλυκά, αυγά, πουλερικά και ψάρια, εβδομαδιαία· κρασί και νερό", false),
    level(u"Image4", 3360, 795, u":/assets/pyramid_level4.jpg",
          u"Τυρί και γιαούρτι, ελαιόλαδο, καθημερινά· κρασί με μέτρο", false),
    level(u"Image3", 4140, 1095, u":/assets/pyramid_level3.jpg",
          u"Φρούτα, όσπρια και ξηροί καρποί, λαχανικά", false),
    level(u"Image2", 5220, 1095, u":/assets/pyramid_level2.jpg",
          u"Ψωμί, ζυμαρικά, ρύζι, κουσκούς, δημητριακά ολικής άλεσης και πατάτες", false),
    level(u"Image1", 6300, 1095, u":/assets/pyramid_level1.jpg",
          u"Βάση της πυραμίδας: καθημερινή σωματική άσκηση", false),
};
// clang-format on

} // namespace

ControlTable Form4::table() {
    return Form4Controls;
}

Form4::Form4(Host& owner) : Screen(owner, u"ΠΡΟΤΕΙΝΟΜΕΝΑ ΜΕΝΟΥ", rgb(0xC0FFC0), Form4Controls) {
    m_menus = control<ChoiceList>(u"Combo1");
    m_start = control<QPushButton>(u"Command1");
    m_box = control(u"Picture1");
    constexpr std::array<std::u16string_view, LevelCount> names{u"Image1", u"Image2", u"Image3",
                                                                u"Image4", u"Image5", u"Image6"};
    for (std::size_t k = 0; k < LevelCount; ++k)
        m_levels[k] = control<Picture>(names[k]);
    m_heading = control<Picture>(u"Image7");
    presentAsPanel(m_box, toQString(u"Πυραμίδα της Μεσογειακής Διατροφής"));
    // The apex has nothing above it to reveal.
    for (std::size_t k = 0; k + 1 < LevelCount; ++k) {
        connect(m_levels[k], &Picture::clicked, this, [this, k] { revealAbove(k); });
        // A screen reader's user reveals the pyramid with the level that invites a click.
        offerPress(m_levels[k], [this, k] { return invitesClick(k); });
    }

    connect(m_start, &QPushButton::clicked, this, &Form4::startPyramid);
    connect(m_menus, &ChoiceList::chosen, this, &Form4::chooseMenu);
    connect(control<QPushButton>(u"Command2"), &QPushButton::clicked, this,
            [this] { host().move(*this, host().page(ScreenId::Form3)); });
    makeExitButton(u"Command3");

    // As the page first shows itself: the pyramid not begun, the list offering every menu.
    m_box->show();
    m_start->setEnabled(true);
    QStringList titles;
    for (const kalozon::WeeklyMenu& menu : kalozon::MenuCatalogue())
        titles << toQString(menu.Title);
    m_menus->fill(titles, toQString(MenuPrompt));
}

void Form4::arrivedFrom(ScreenId from) {
    if (from == ScreenId::Form3)
        resetPyramid();
    else if (from == ScreenId::Form6)
        restorePrompt();
}

void Form4::resetPyramid() {
    m_start->setEnabled(true);
    if (focusWidget() == m_box)
        m_start->setFocus(Qt::OtherFocusReason);
    // Until the start there is nothing in the box to reveal.
    m_box->setFocusPolicy(Qt::NoFocus);
    m_box->show();
    m_revealed = 0;
    for (Picture* level : m_levels)
        level->hide();
    m_heading->show();
}

void Form4::restorePrompt() {
    m_menus->showPrompt(toQString(MenuPrompt));
}

void Form4::startPyramid() {
    m_box->show();
    if (m_revealed == 0)
        revealOneMore();
    m_box->setFocusPolicy(Qt::TabFocus);
    // The start button is about to be disabled, which would pass its focus on to the way
    // back to the results, where a second Space would leave the pyramid: the box takes it,
    // where Space goes on revealing.
    if (m_start->hasFocus())
        m_box->setFocus(Qt::OtherFocusReason);
    m_start->setEnabled(false);
}

void Form4::revealAbove(std::size_t k) {
    if (invitesClick(k))
        revealOneMore();
}

void Form4::revealOneMore() {
    Picture* level = m_levels[m_revealed++];
    level->show();
    // The level appears away from the focus: a screen reader hears what it shows, and with
    // the apex that nothing is left to reveal.
    QString said = level->accessibleDescription();
    if (m_revealed == LevelCount)
        said += QStringLiteral(". ") + toQString(Complete);
    announce(this, said);
}

void Form4::revealNext() {
    if (m_revealed > 0)
        revealAbove(m_revealed - 1);
}

bool Form4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
            key->key() == Qt::Key_Enter) {
            // A held key reveals one level, as a held mouse button does.
            if (!key->isAutoRepeat())
                revealNext();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void Form4::chooseMenu(int index) {
    Form6& week = host().page<Form6>();
    host().move(*this, week);
    week.showMenu(kalozon::MenuCatalogue()[static_cast<std::size_t>(index)]);
}

bool Form4::invitesClick(std::size_t k) const {
    return k + 1 == m_revealed && m_revealed < LevelCount;
}

void Form4::mouseMovedOver(QWidget* control) {
    for (std::size_t k = 0; k + 1 < LevelCount; ++k) {
        if (control == m_levels[k])
            control->setToolTip(invitesClick(k)
                                    ? toQString(k + 2 < LevelCount ? InviteUpper : InviteLast)
                                    : QString());
    }
}

} // namespace screens
