#include "screens/kit/scheme_colours.h"

#include "screens/kit/colours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace screens {

QColor Colour::resolve(const QPalette& palette, QPalette::ColorGroup group) const {
    switch (role) {
    case Role::Default:
        return {};
    case Role::Rgb:
        return QColor::fromRgb(static_cast<QRgb>(rgb));
    case Role::AppWorkspace:
        return palette.color(group, QPalette::Dark);
    case Role::HighlightedText:
        return palette.color(group, QPalette::HighlightedText);
    case Role::ButtonText:
        return palette.color(group, QPalette::ButtonText);
    }
    return {};
}

namespace {

struct Look {
    ColouredPart part = ColouredPart::Control;
    Colour back;
    Colour fore;

    /// Whether `c` is the desktop's colour (a role of its scheme, or the default for the
    /// kind of widget) rather than one the layout fixes.
    static bool fromDesktop(const Colour& c) { return c.role != Colour::Role::Rgb; }

    bool followsScheme() const {
        return fromDesktop(back) || (part != ColouredPart::Screen && fromDesktop(fore));
    }

    /// What the text lies on in `scheme`: a field's base or another control's background,
    /// unless the layout gives one.
    QColor ground(const QPalette& scheme) const {
        if (back.role == Colour::Role::Default)
            return scheme.color(part == ColouredPart::Field ? QPalette::Base : QPalette::Window);
        return back.resolve(scheme);
    }

    /// The text's colour as the layout names it, in `group` of `scheme`: unless told
    /// otherwise a field writes in the desktop's text colour, another control in its
    /// button-text colour.
    QColor text(const QPalette& scheme, QPalette::ColorGroup group) const {
        if (fore.role == Colour::Role::Default)
            return scheme.color(group, part == ColouredPart::Field ? QPalette::Text
                                                                   : QPalette::ButtonText);
        return fore.resolve(scheme, group);
    }
};

/// Qt's own light colours (the Fusion style's), in which the screens were laid out: black
/// text, white highlighted text, grey workspace, white fields.
QPalette laidOutColours() {
    const QColor grey(0xEF, 0xEF, 0xEF);
    QPalette colours(Qt::black, grey, Qt::white, QColor(0x9F, 0x9F, 0x9F), QColor(0xB8, 0xB8, 0xB8),
                     Qt::black, Qt::white, Qt::white, grey);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    return colours;
}

/// The colour `look`'s text is written in, in `group` of the desktop's `scheme`, on `ground`.
/// Where one of the two is the desktop's and the other the layout's, the desktop's scheme
/// can leave the text unreadable (white typed on cream); the text then gives way.
QColor textColour(const Look& look, const QPalette& scheme, QPalette::ColorGroup group,
                  const QColor& ground) {
    const QColor text = look.text(scheme, group);
    // A pair the layout fixes was chosen together, and the desktop has no say in it.
    if (!Look::fromDesktop(look.fore) && !Look::fromDesktop(look.back))
        return text;
    // It reads, or reads as well as in the colours the screens were laid out in: on a light
    // desktop every text keeps its colour. A scheme's own pair may fall short too (white
    // on the mid grey of a high-contrast scheme's workspace). A greyed text recedes by its
    // shade, yet is read all the same.
    const QPalette laidOut = laidOutColours();
    const bool greyed = group == QPalette::Disabled;
    const double enough =
        greyed ? TextContrast
               : std::min(TextContrast, contrast(look.text(laidOut, group), look.ground(laidOut)));
    if (contrast(text, ground) >= enough)
        return text;
    // The desktop's text colour gives way to black or white; the layout's own, and a greyed
    // text, keep their hue.
    return Look::fromDesktop(look.fore) && !greyed ? blackOrWhite(ground)
                                                   : shadeStandingOut(text, {ground}, TextContrast);
}

void paint(QWidget* w, const Look& look) {
    // The desktop's colours for this kind of widget, as they are now, rather than those the
    // widget was given before.
    const QPalette scheme = QApplication::palette(w);
    QPalette palette = w->palette();
    const bool field = look.part == ColouredPart::Field;
    // A background is the same whatever the control's state.
    const QColor ground = look.ground(scheme);
    if (look.back.role != Colour::Role::Default) {
        palette.setColor(field ? QPalette::Base : QPalette::Window, ground);
        if (look.part != ColouredPart::Screen)
            palette.setColor(QPalette::Button, ground);
    }
    if (look.part != ColouredPart::Screen)
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor text = textColour(look, scheme, group, ground);
            palette.setColor(group, field ? QPalette::Text : QPalette::WindowText, text);
            // Buttons write their captions in it too.
            if (!field)
                palette.setColor(group, QPalette::ButtonText, text);
        }
    w->setPalette(palette);
}

/// Paints its widget's look again whenever the palette around it changes: a new scheme
/// reaches each widget as a change of the palette it inherits.
class SchemeFollower : public QObject {
  public:
    SchemeFollower(QWidget* w, const Look& look) : QObject(w), m_look(look) {
        w->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Painting changes the palette too, which comes back here once.
        if (event->type() == QEvent::PaletteChange && !m_painting) {
            m_painting = true;
            paint(static_cast<QWidget*>(watched), m_look);
            m_painting = false;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    Look m_look;
    bool m_painting = false;
};

void applyLook(QWidget* w, const Look& look) {
    paint(w, look);
    if (look.followsScheme())
        new SchemeFollower(w, look);
}

} // namespace

void applyColours(QWidget* w, ColouredPart part, Colour back, Colour fore) {
    applyLook(w, {part, back, fore});
}

void applyBackground(QWidget* screen, Colour background) {
    applyLook(screen, {ColouredPart::Screen, background, {}});
}

} // namespace screens
