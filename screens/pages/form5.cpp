/*
 * Shows the possible health problems of each body category. A list is filled from
 * HealthAdviceCatalogue, and a pick writes that entry's category, risk and detail texts into three
 * labels. The index that ChoiceList::chosen gives is used directly as an index into the same
 * catalogue, so the list and the catalogue must keep one order. Moving the mouse over the
 * background puts the prompt back into the list's field.
 */
#include "screens/pages/form5.h"

#include "content/health_advice.h"
#include "screens/kit/accessibility.h"
#include "screens/kit/choice_list.h"
#include "screens/kit/picture.h"
#include "screens/kit/spoken.h"
#include "screens/kit/widgets.h"
#include "screens/pages/host.h"

#include <QLabel>
#include <QPushButton>

namespace screens {
namespace {

// This is the list's caption in the table and the prompt passed to fill and showPrompt, so all
// three show the same text.
constexpr std::u16string_view TypePrompt = u"ΕΠΙΛΕΞΤΕ ΤΥΠΟ ΣΩΜΑΤΟΣ";
// The window and the three advice labels share this background.
constexpr Colour Lilac = rgb(0x8080FF);

// clang-format off
constexpr Control Form5Controls[] = {
    {.name = u"Label1", .kind = Kind::Label, .caption = u"ΠΙΘΑΝΑ ΠΡΟΒΛΗΜΑΤΑ ΥΓΕΙΑΣ",
     .twips = {1230, 848, 10575, 720}, .back = Lilac, .fore = rgb(0x800000), .font = {27, true},
     .align = Align::Centre, .tab = 0},
    {.name = u"Combo1", .kind = Kind::ComboBox, .caption = TypePrompt, .twips = {1403, 3181, 3855, 420},
     .font = {12}, .tab = 3},
    {.name = u"Image1", .kind = Kind::Picture, .twips = {8160, 2198, 3975, 3855},
     .picture = u":/assets/body_types.gif",
     .description = u"Σιλουέτες γυναικών και ανδρών από τον πολύ αδύνατο ως τον παχύσαρκο"},
    {.name = u"Label2", .kind = Kind::Label, .twips = {6165, 6608, 7965, 495}, .back = Lilac,
     .fore = HighlightedText, .font = {13.5}, .align = Align::Centre, .tab = 4},
    {.name = u"Command2", .kind = Kind::Button, .caption = u"Επιστροφή στα  Αποτελέσματα",
     .twips = {1680, 7238, 2415, 855}, .back = rgb(0xFF8000), .fore = ButtonText, .tab = 2,
     .hoverTip = u"Επιστρέφει στην οθόνη των αποτελεσμάτων"},
    {.name = u"Label3", .kind = Kind::Label, .twips = {6165, 7238, 7965, 945}, .back = Lilac,
     .fore = ButtonText, .font = {12}, .tab = 5},
    {.name = u"Label4", .kind = Kind::Label, .twips = {6120, 8190, 7965, 2445}, .back = Lilac,
     .fore = ButtonText, .font = {12}, .tab = 6},
    exitButton(u"Command3", {1680, 8858, 2415, 855}, 1),
};
// clang-format on

} // namespace

ControlTable Form5::table() {
    return Form5Controls;
}

Form5::Form5(Host& owner) : Screen(owner, u"ΠΙΘΑΝΑ ΠΡΟΒΛΗΜΑΤΑ ΥΓΕΙΑΣ", Lilac, Form5Controls) {
    m_types = control<ChoiceList>(u"Combo1");
    m_heading = control<QLabel>(u"Label2");
    m_risk = control<QLabel>(u"Label3");
    m_detail = control<QLabel>(u"Label4");
    connect(m_types, &ChoiceList::chosen, this, &Form5::showAdvice);
    // The same way back to the results as the button on the menus screen.
    connect(control<QPushButton>(u"Command2"), &QPushButton::clicked, this,
            [this] { host().move(*this, host().page(ScreenId::Form3)); });
    makeExitButton(u"Command3");

    // The list offers the six body categories in the catalogue's order.
    QStringList labels;
    for (const kalozon::HealthAdvice& advice : kalozon::HealthAdviceCatalogue())
        labels << toQString(advice.CategoryLabel);
    m_types->fill(labels, toQString(TypePrompt));
}

void Form5::showAdvice(int index) {
    // The index is not checked: it must come from the list, which holds exactly the catalogue's
    // entries in its order.
    const kalozon::HealthAdvice& advice =
        kalozon::HealthAdviceCatalogue()[static_cast<std::size_t>(index)];
    m_heading->setText(toQString(advice.CategoryLabel));
    m_risk->setText(toQString(advice.RiskText));
    m_detail->setText(toQString(advice.DetailText));
    // The spoken forms become the labels' accessible names, and the announcement below is built
    // from those names, not from the displayed text.
    m_risk->setAccessibleName(spokenForm(m_risk->text()));
    m_detail->setAccessibleName(spokenForm(m_detail->text()));
    // The advice appears away from the list, which keeps the focus and has just said the
    // category chosen: the advice alone is said, once.
    announce(this, m_risk->accessibleName() + u' ' + m_detail->accessibleName());
}

void Form5::mouseMovedOverBackground() {
    // Mouse movement over the background restores the prompt to the list's field, whatever was
    // picked before.
    m_types->showPrompt(toQString(TypePrompt));
}

} // namespace screens
