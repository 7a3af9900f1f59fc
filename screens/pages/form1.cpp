#include "screens/pages/form1.h"

#include "screens/kit/picture.h"
#include "screens/pages/host.h"

#include <QHideEvent>
#include <QPushButton>

namespace screens {
namespace {

constexpr std::u16string_view Collage =
    u"Κολάζ με ανθρώπους κάθε ηλικίας, φρούτα, λαχανικά και φαγητά";

// clang-format off
constexpr Control Form1Controls[] = {
    {.name = u"Label1", .kind = Kind::Label, .caption = u"ΚΑΛΟΖΩΝ",
     .twips = {3533, 833, 8295, 1080}, .back = AppWorkspace, .fore = rgb(0x004040),
     .font = {36, true}, .align = Align::Centre, .tab = 0},
    // Image2 lies exactly under Image1 with the same picture, so the page shows one picture:
    // the start page has both of the pictures it is known by, by name, and nothing acts on
    // Image2. The two share one decoded copy of the file.
    {.name = u"Image2", .kind = Kind::Picture, .twips = {3293, 2340, 8775, 6840}, .border = true,
     .picture = u":/assets/start_collage.jpg", .description = Collage},
    {.name = u"Image1", .kind = Kind::Picture, .twips = {3293, 2340, 8775, 6840}, .border = true,
     .picture = u":/assets/start_collage.jpg", .description = Collage},
    {.name = u"Command1", .kind = Kind::Button, .caption = u" Συνέχεια",
     .twips = {4440, 9713, 2415, 855}, .back = rgb(0xFFC080), .fore = ButtonText, .tab = 2,
     .hoverTip = u"Συνέχεια στο πρόγραμμα"},
    exitButton(u"Command2", {8520, 9720, 2415, 855}, 1),
};
// clang-format on

} // namespace

ControlTable Form1::table() {
    return Form1Controls;
}

Form1::Form1(Host& owner) : Screen(owner, u"ΚΑΛΟΖΩΝ", AppWorkspace, Form1Controls) {
    connect(control<QPushButton>(u"Command1"), &QPushButton::clicked, this,
            &Form1::continueToDataEntry);
    // Esc presses the exit button.
    setKeyboardButtons(makeExitButton(u"Command2"), nullptr);
}

void Form1::continueToDataEntry() {
    host().move(*this, host().page(ScreenId::Form2));
}

// Nothing leads back to the start screen: once it is left, its pictures give back their
// decoded pixels.
void Form1::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        for (Picture* picture : findChildren<Picture*>())
            picture->release();
    Screen::hideEvent(event);
}

} // namespace screens
