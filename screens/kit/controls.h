#pragma once

// Each page declares its controls once, as a constant table that is its layout: name,
// kind, caption, rectangle in twips, colours, font, border, alignment, tab index.
// buildControls() turns a table into widgets.

#include "screens/kit/scale.h"

#include <QColor>
#include <QHash>
#include <QPalette>
#include <QString>

#include <cstdint>
#include <span>
#include <string_view>

class QFont;
class QWidget;

namespace screens {

enum class Kind { Label, Button, TextBox, Radio, Picture, PictureBox, ComboBox };
enum class Align { Left, Centre };

/// A control's colour: a fixed #RRGGBB or a role of the desktop's scheme.
struct Colour {
    enum class Role { Default, Rgb, AppWorkspace, HighlightedText, ButtonText };
    Role role = Role::Default;
    std::uint32_t rgb = 0;

    /// The colour on this desktop, in `group` of its palette; the application workspace, for
    /// which Qt has no role, is the palette's dark shade. Invalid for Default.
    QColor resolve(const QPalette& palette, QPalette::ColorGroup group = QPalette::Active) const;
};

constexpr Colour rgb(std::uint32_t value) {
    return {Colour::Role::Rgb, value};
}
inline constexpr Colour AppWorkspace{Colour::Role::AppWorkspace, 0};
inline constexpr Colour HighlightedText{Colour::Role::HighlightedText, 0};
inline constexpr Colour ButtonText{Colour::Role::ButtonText, 0};

/// A control's font: size in points, weight and slant. Every face is drawn in
/// Liberation Sans, which carries Greek.
struct Font {
    double points = 9.75;
    bool bold = false;
    bool italic = false;

    /// The font at `scale`, in pixels (Scale::fontPixels), so text fits its rectangle
    /// whatever the desktop's font DPI.
    QFont toQFont(Scale scale = Scale()) const;
};

struct Control {
    std::u16string_view name;
    Kind kind = Kind::Label;
    std::u16string_view caption;
    Rect twips;
    Colour back;
    Colour fore;
    Font font;
    bool border = false;
    Align align = Align::Left;
    int tab = -1; ///< tab index; -1 for controls that take no part in the tab order
    bool visible = true;
    std::u16string_view hoverTip;    ///< the tooltip set whenever the mouse moves over it
    std::u16string_view picture;     ///< resource path of a picture
    std::u16string_view description; ///< what a picture shows, for screen readers
    std::u16string_view container;   ///< the picture box holding this control, if any
};

using ControlTable = std::span<const Control>;

/// The exit button that every screen but the credits has: same caption, colour and tip.
constexpr Control exitButton(std::u16string_view name, Rect twips, int tab) {
    return {.name = name,
            .kind = Kind::Button,
            .caption = u"Έξοδος",
            .twips = twips,
            .back = rgb(0xFFC080),
            .fore = ButtonText,
            .tab = tab,
            .hoverTip = u"Έξοδος από το πρόγραμμα"};
}

/// A page's size, which is the window's fixed client area, in pixels at scale 1 (15360 × 11520
/// twips).
inline constexpr int ClientWidth = 1024;
inline constexpr int ClientHeight = 768;

inline QString toQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

/// The UTF-16 text of `text`, valid while `text` lives unchanged.
inline std::u16string_view utf16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

/// A table's widgets, by name, and the focusable one with the lowest tab index.
struct BuiltControls {
    QHash<QString, QWidget*> byName;
    QWidget* firstFocus = nullptr;
};

/// Creates the table's widgets on `page` in table order (later rows lie on top),
/// named after their controls, with the tab order of their tab indexes. Every rectangle
/// and font is drawn `scale` times its size in the table. A picture box takes its place in
/// the order too, though it takes the focus only once its screen lets it (setFocusPolicy).
/// A control with a hover tip tells screen readers the tip from the start. A table that
/// names a control twice, or puts a control in a container declared after it, stops the
/// program.
BuiltControls buildControls(QWidget* page, ControlTable table, Scale scale = Scale());

/// Puts `w` at the rectangle of `c` and gives it the font of `c`, both drawn `scale` times
/// their size in the table.
void placeControl(QWidget* w, const Control& c, Scale scale);

/// Gives `w` the colours of a control of `kind`: `back` behind it and `fore`
/// for its text. Colours of the desktop's scheme are taken again whenever the scheme changes
/// while the program runs (light to dark, say); fixed colours stay. Where one of the two is
/// the desktop's and the other fixed, the text reads on its ground (4.5:1) whatever the
/// scheme: a text in the desktop's colour that would not is written in black or white, a
/// text of fixed colour on a ground of the desktop's is made darker or lighter. A text that
/// reads no worse than in Qt's own light colours, in which the screens were laid out, keeps
/// its colour.
void applyColours(QWidget* w, Kind kind, Colour back, Colour fore);

/// Gives a screen its background colour, which follows the desktop's scheme as
/// applyColours() does.
void applyBackground(QWidget* screen, Colour background);

} // namespace screens
