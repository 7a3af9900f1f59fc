#include "screens/kit/controls.h"

#include "screens/kit/choice_list.h"
#include "screens/kit/picture.h"
#include "screens/kit/typeface.h"
#include "screens/kit/widgets.h"

#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QResource>

#include <algorithm>
#include <vector>

namespace screens {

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

ColouredPart partOf(Kind kind) {
    return kind == Kind::TextBox || kind == Kind::ComboBox ? ColouredPart::Field
                                                           : ColouredPart::Control;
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
        applyColours(w, partOf(c.kind), c.back, c.fore);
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

} // namespace screens
