#pragma once

// The colours of the controls, which follow the desktop's colour scheme: a control's colour is
// either fixed or one of the scheme's, taken again whenever the scheme changes, and a text
// that the scheme has a say in gives way where it would not read on its ground.

#include <QColor>
#include <QPalette>

#include <cstdint>

class QWidget;

namespace screens {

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

/// What a widget's colours are: a screen's background, a field's (text box, list) or any
/// other control's.
enum class ColouredPart { Screen, Field, Control };

/// Gives `w`, a `part`, the colours `back` behind it and `fore` for its text. Colours of the
/// desktop's scheme are taken again whenever the scheme changes while the program runs (light
/// to dark, say); fixed colours stay. Unless both are fixed, the text reads on its ground
/// (4.5:1) whatever the scheme: a text in the desktop's colour that would not is written in
/// black or white, a text of fixed colour is made darker or lighter, and a greyed text keeps
/// its grey, darker or lighter. A text that reads no worse than in Qt's own light colours, in
/// which the screens were laid out, keeps its colour; so does a greyed text that reads.
void applyColours(QWidget* w, ColouredPart part, Colour back, Colour fore);

/// Gives a screen its background colour, which follows the desktop's scheme as
/// applyColours() does.
void applyBackground(QWidget* screen, Colour background);

} // namespace screens
