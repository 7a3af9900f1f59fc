#pragma once

// Each page declares its controls once, as a constant table that is its layout: name,
// kind, caption, rectangle in twips, colours, font, border, alignment, tab index.
// buildControls() turns a table into widgets.

#include "screens/kit/scale.h"
#include "screens/kit/scheme_colours.h"

#include <QHash>
#include <QString>

#include <span>
#include <string_view>

class QFont;
class QWidget;

namespace screens {

enum class Kind { Label, Button, TextBox, Radio, Picture, PictureBox, ComboBox };
enum class Align { Left, Centre };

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

} // namespace screens
