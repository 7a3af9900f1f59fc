#include "screens/kit/controls.h"

#include "screens/kit/choice_list.h"
#include "screens/kit/colours.h"
#include "screens/kit/picture.h"
#include "screens/kit/typeface.h"
#include "screens/kit/widgets.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <vector>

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

QFont Font::toQFont(Scale scale) const {
    registerTypeface(italic);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(scale.fontPixels(points));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

namespace {

QWidget* create(const Control& c, QWidget* parent) {
    const QString caption = toQString(c.caption);
    switch (c.kind) {
    case Kind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignTop |
                            (c.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
        label->setAutoFillBackground(true);
        if (c.border) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setLineWidth(1);
        }
        return label;
    }
    case Kind::Button: {
        auto* button = new Button(caption, parent);
        // Enter presses the button that has the focus, as Space does.
        button->setAutoDefault(true);
        return button;
    }
    case Kind::TextBox:
        return new TextBox(caption, parent);
    case Kind::Radio: {
        auto* radio = new QRadioButton(caption, parent);
        radio->setAutoFillBackground(true);
        return radio;
    }
    case Kind::Picture: {
        auto* picture = new Picture(toQString(c.picture), c.border, parent);
        picture->setAccessibleName(toQString(c.description));
        picture->setAccessibleDescription(toQString(c.description));
        return picture;
    }
    case Kind::PictureBox: {
        auto* box = new QFrame(parent);
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setAutoFillBackground(true);
        return box;
    }
    case Kind::ComboBox:
        return new ChoiceList(parent);
    }
    return nullptr;
}

// What a widget's colours are: a screen's background, a field's (text box, list) or any
// other control's.
enum class Part { Screen, Field, Control };

struct Look {
    Part part = Part::Control;
    Colour back;
    Colour fore;

    /// Whether `c` is the desktop's colour (a role of its scheme, or the default for the
    /// kind of widget) rather than one the layout fixes.
    static bool fromDesktop(const Colour& c) { return c.role != Colour::Role::Rgb; }

    bool followsScheme() const {
        return fromDesktop(back) || (part != Part::Screen && fromDesktop(fore));
    }

    /// What the text lies on in `scheme`: a field's base or another control's background,
    /// unless the layout gives one.
    QColor ground(const QPalette& scheme) const {
        if (back.role == Colour::Role::Default)
            return scheme.color(part == Part::Field ? QPalette::Base : QPalette::Window);
        return back.resolve(scheme);
    }

    /// The text's colour as the layout names it, in `group` of `scheme`: unless told
    /// otherwise a field writes in the desktop's text colour, another control in its
    /// button-text colour.
    QColor text(const QPalette& scheme, QPalette::ColorGroup group) const {
        if (fore.role == Colour::Role::Default)
            return scheme.color(group, part == Part::Field ? QPalette::Text : QPalette::ButtonText);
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
    // A pair all the desktop's or all the layout's was chosen together; a disabled control's
    // text is meant to recede.
    if (Look::fromDesktop(look.fore) == Look::fromDesktop(look.back) || group == QPalette::Disabled)
        return text;
    // It reads, or reads as well as in the colours the screens were laid out in: on a light
    // desktop every text keeps its colour.
    const QPalette laidOut = laidOutColours();
    const double enough =
        std::min(TextContrast, contrast(look.text(laidOut, group), look.ground(laidOut)));
    if (contrast(text, ground) >= enough)
        return text;
    // The desktop's text colour gives way to black or white; the layout's own keeps its hue.
    return Look::fromDesktop(look.fore) ? blackOrWhite(ground)
                                        : shadeStandingOut(text, {ground}, TextContrast);
}

void paint(QWidget* w, const Look& look) {
    // The desktop's colours for this kind of widget, as they are now, rather than those the
    // widget was given before.
    const QPalette scheme = QApplication::palette(w);
    QPalette palette = w->palette();
    const bool field = look.part == Part::Field;
    // A background is the same whatever the control's state.
    const QColor ground = look.ground(scheme);
    if (look.back.role != Colour::Role::Default) {
        palette.setColor(field ? QPalette::Base : QPalette::Window, ground);
        if (look.part != Part::Screen)
            palette.setColor(QPalette::Button, ground);
    }
    if (look.part != Part::Screen)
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

Part partOf(Kind kind) {
    return kind == Kind::TextBox || kind == Kind::ComboBox ? Part::Field : Part::Control;
}

} // namespace

void placeControl(QWidget* w, const Control& c, Scale scale) {
    w->setGeometry(scale.rect(c.twips));
    w->setFont(c.font.toQFont(scale));
}

BuiltControls buildControls(QWidget* page, ControlTable table, Scale scale) {
    QHash<QString, QWidget*> controls;
    std::vector<std::pair<int, QWidget*>> focusable;
    // The screen's own class is still under construction here: its caption names it.
    const QByteArray screen =
        QStringLiteral("the screen captioned \"%1\"").arg(page->windowTitle()).toUtf8();
    for (const Control& c : table) {
        const QString name = toQString(c.name);
        // A mistake in a table would otherwise show up only as a control missing from the
        // screen or lying in the wrong place, long after the table was written.
        if (controls.contains(name))
            qFatal("%s: the control table names %s twice", screen.constData(),
                   qUtf8Printable(name));
        QWidget* parent = page;
        if (!c.container.empty()) {
            parent = controls.value(toQString(c.container));
            if (!parent)
                qFatal(
                    "%s: %s lies in the container %s, which the table does not declare before it",
                    screen.constData(), qUtf8Printable(name),
                    qUtf8Printable(toQString(c.container)));
        }
        QWidget* w = create(c, parent);
        w->setObjectName(name);
        placeControl(w, c, scale);
        applyColours(w, c.kind, c.back, c.fore);
        w->setVisible(c.visible);
        // A screen reader tells the tip as soon as the control is reached, not only once the
        // mouse has passed over it; the tooltip itself still appears on hover.
        if (!c.hoverTip.empty())
            w->setAccessibleDescription(toQString(c.hoverTip));
        if (c.tab >= 0 && (w->focusPolicy() != Qt::NoFocus || c.kind == Kind::PictureBox))
            focusable.emplace_back(c.tab, w);
        controls.insert(w->objectName(), w);
    }
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Qt orders only widgets that take the focus: one that takes it only at times takes it
    // for as long as it is put in its place.
    std::vector<QWidget*> lent;
    for (const auto& entry : focusable)
        if (QWidget* w = entry.second; w->focusPolicy() == Qt::NoFocus) {
            w->setFocusPolicy(Qt::TabFocus);
            lent.push_back(w);
        }
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    for (QWidget* w : lent)
        w->setFocusPolicy(Qt::NoFocus);
    const auto first = std::find_if(focusable.begin(), focusable.end(), [&lent](const auto& f) {
        return std::find(lent.begin(), lent.end(), f.second) == lent.end();
    });
    return {controls, first == focusable.end() ? nullptr : first->second};
}

void applyColours(QWidget* w, Kind kind, Colour back, Colour fore) {
    applyLook(w, {partOf(kind), back, fore});
}

void applyBackground(QWidget* screen, Colour background) {
    applyLook(screen, {Part::Screen, background, {}});
}

} // namespace screens
