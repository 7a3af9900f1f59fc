/*
 * Builds a screen's widgets from a table of control descriptions: each row becomes the matching Qt
 * widget, placed at pixel positions converted from twips, given its colours and font, and stored
 * under its name. A row's container must appear earlier in the table, since the parent is looked
 * up among the widgets already built. After all rows, the focusable widgets with a non-negative
 * tab index are chained in tab order, and the first of them receives focus.
 */
#include "screens/controls.h"

#include "screens/widgets.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace screens {

// Default yields an invalid QColor, which applyLook takes as leaving the palette untouched;
// AppWorkspace maps to the palette's Dark role.
QColor Colour::resolve(const QPalette& palette) const {
    switch (role) {
    case Role::Default:
        return {};
    case Role::Rgb:
        return QColor::fromRgb(static_cast<QRgb>(rgb));
    case Role::AppWorkspace:
        return palette.color(QPalette::Dark);
    case Role::HighlightedText:
        return palette.color(QPalette::HighlightedText);
    case Role::ButtonText:
        return palette.color(QPalette::ButtonText);
    }
    return {};
}

QFont Font::toQFont() const {
    QFont font(QStringLiteral("Liberation Sans"));
    // Points become pixels at 96 per inch, so 9 points gives 12 pixels and 10 points gives
    // lround(13.33) = 13.
    font.setPixelSize(static_cast<int>(std::lround(points * 96 / 72)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

namespace {

QWidget* create(const Control& c, QWidget* parent) {
    const QString caption = qs(c.caption);
    switch (c.kind) {
    case Kind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignTop |
                            (c.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
        // Filling the background lets the Window colour set by applyLook show behind the text.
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
        return new QLineEdit(caption, parent);
    case Kind::Radio: {
        auto* radio = new QRadioButton(caption, parent);
        radio->setAutoFillBackground(true);
        return radio;
    }
    case Kind::Picture: {
        auto* picture = new Picture(qs(c.picture), c.border, parent);
        picture->setAccessibleName(qs(c.description));
        picture->setAccessibleDescription(qs(c.description));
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

void applyLook(QWidget* w, const Control& c) {
    QPalette palette = w->palette();
    // Text boxes and combo boxes take their colours in the Base and Text roles, other widgets in
    // Window and WindowText, and the Button roles get the same colours in both cases.
    const bool field = c.kind == Kind::TextBox || c.kind == Kind::ComboBox;
    if (const QColor back = c.back.resolve(palette); back.isValid()) {
        palette.setColor(field ? QPalette::Base : QPalette::Window, back);
        palette.setColor(QPalette::Button, back);
    }
    if (const QColor fore = c.fore.resolve(palette); fore.isValid()) {
        palette.setColor(field ? QPalette::Text : QPalette::WindowText, fore);
        palette.setColor(QPalette::ButtonText, fore);
    } else if (!field) {
        // Labels and radio buttons write in the desktop's button-text colour.
        palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    }
    w->setPalette(palette);
    w->setFont(c.font.toQFont());
}

} // namespace

QHash<QString, QWidget*> buildControls(QWidget* window, ControlTable table) {
    QHash<QString, QWidget*> controls;
    std::vector<std::pair<int, QWidget*>> focusable;
    for (const Control& c : table) {
        QWidget* parent = c.container.empty() ? window : controls.value(qs(c.container));
        QWidget* w = create(c, parent);
        w->setObjectName(qs(c.name));
        w->setGeometry(pixels(c.twips.left), pixels(c.twips.top), pixels(c.twips.width),
                       pixels(c.twips.height));
        applyLook(w, c);
        w->setVisible(c.visible);
        // Widgets that never take focus, and rows with a negative tab, stay out of the tab chain.
        if (w->focusPolicy() != Qt::NoFocus && c.tab >= 0)
            focusable.emplace_back(c.tab, w);
        controls.insert(w->objectName(), w);
    }
    // The stable sort keeps table order among equal tab indices, so ties follow the row order.
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    if (!focusable.empty())
        focusable.front().second->setFocus();
    return controls;
}

} // namespace screens
