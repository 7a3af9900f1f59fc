/*
 * Builds each page from its control table and gives every page the same behaviour: controls found
 * by name, hover tips, focus marks painted on the page around radio buttons and picture boxes, Esc
 * and Enter tied to chosen buttons, and the close control tied to the exit question. The
 * constructor installs the page as event filter on every control, so eventFilter sees the
 * controls' focus changes and mouse moves before they do. Pages hook in through mouseMovedOver,
 * mouseMovedOverBackground, redrawnAt and arrivedFrom, whose defaults do nothing, and
 * closeRequested, which asks the exit question.
 */
#include "screens/pages/screen.h"

#include "screens/kit/accessibility.h"
#include "screens/kit/picture.h"
#include "screens/kit/widgets.h"
#include "screens/pages/host.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace screens {

// Parenting to the host's window makes each page a child widget of it.
Screen::Screen(Host& owner, std::u16string_view caption, Colour background, ControlTable table)
    : QWidget(&owner.window()), m_host(owner), m_table(table) {
    installAccessibility();
    presentAsPage(this);
    setWindowTitle(toQString(caption));
    const Scale scale = owner.scale();
    setFixedSize(pageSize(scale));
    applyBackground(this, background);
    setAutoFillBackground(true);
    setMouseTracking(true);

    // m_controls is keyed by the control's name as a QString, which control() and drawAt both look
    // up.
    BuiltControls built = buildControls(this, table, scale);
    m_controls = std::move(built.byName);
    m_firstFocus = built.firstFocus;
    for (const Control& c : table) {
        QWidget* w = m_controls.value(toQString(c.name));
        w->setMouseTracking(true);
        w->installEventFilter(this);
        if (!c.hoverTip.empty())
            m_hoverTips.insert(w, toQString(c.hoverTip));
        // Only controls placed directly on the page are marked: markAround uses geometry relative
        // to the parent, and paintEvent paints on the page itself.
        if ((c.kind == Kind::Radio || c.kind == Kind::PictureBox) && w->parentWidget() == this)
            m_markedAround.append(w);
    }
}

namespace {

/// Where the focus mark around `control` lies: a pixel clear of its edge.
QRect markAround(const QWidget* control) {
    // One pixel beyond the mark's width leaves a one-pixel gap between the control's edge and the
    // mark on every side.
    const int margin = 1 + FocusMarkWidth;
    return control->geometry().adjusted(-margin, -margin, margin, margin);
}

} // namespace

void Screen::noSuchControl(std::u16string_view name, const QWidget* found,
                           const char* wanted) const {
    // className() carries the namespace, as in "screens::Form7"; the part after the last colon is
    // the bare name used in the message.
    const QByteArray screen = QByteArray(metaObject()->className()).split(':').last();
    // qFatal does not return, so the second message is only reached when a control was found but
    // is of the wrong kind.
    if (!found)
        qFatal("%s has no control named %s", screen.constData(), qUtf8Printable(toQString(name)));
    qFatal("%s: %s is a %s, not a %s", screen.constData(), qUtf8Printable(toQString(name)),
           found->metaObject()->className(), wanted);
}

void Screen::arrivedFrom(ScreenId) {}

// Size and every control's rectangle are set from the table first, so redrawnAt measures against
// the new placement.
void Screen::drawAt(Scale scale) {
    setFixedSize(pageSize(scale));
    for (const Control& c : m_table)
        placeControl(m_controls.value(toQString(c.name)), c, scale);
    redrawnAt(scale);
}

void Screen::redrawnAt(Scale) {}

void Screen::mouseMovedOver(QWidget*) {}

void Screen::mouseMovedOverBackground() {}

void Screen::closeRequested() {
    m_host.exitConfirmation(*this);
}

QPushButton* Screen::makeExitButton(std::u16string_view name) {
    auto* button = control<QPushButton>(name);
    connect(button, &QPushButton::clicked, this, [this] { m_host.exitConfirmation(*this); });
    return button;
}

void Screen::setKeyboardButtons(QPushButton* escape, QPushButton* enter) {
    m_escapeButton = escape;
    m_enterButton = enter;
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    // The mark is drawn on the page, not the control, so a focus change repaints the ring around
    // it; the control's own repaint would leave the old mark or none.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        watched->isWidgetType() && m_markedAround.contains(static_cast<QWidget*>(watched)))
        update(markAround(static_cast<QWidget*>(watched)));
    if (event->type() == QEvent::MouseMove && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // Set on every move, the tip is in place before Qt shows a tooltip for the control.
        if (const auto tip = m_hoverTips.constFind(w); tip != m_hoverTips.constEnd())
            w->setToolTip(*tip);
        mouseMovedOver(w);
    }
    // The base filter lets the event go on to the control, so the page only watches.
    return QWidget::eventFilter(watched, event);
}

void Screen::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a control that does not take them come here too: only a point that no
    // child covers is the bare background.
    const QPoint at = event->position().toPoint();
    // Moves beyond the page's rect, which can arrive while a button is held, are not the
    // background.
    if (rect().contains(at) && !childAt(at))
        mouseMovedOverBackground();
    QWidget::mouseMoveEvent(event);
}

void Screen::paintEvent(QPaintEvent*) {
    // The painter is created only when a marked control has the focus; with one focus widget at a
    // time, at most one mark is drawn.
    for (const QWidget* control : std::as_const(m_markedAround))
        if (control->hasFocus()) {
            QPainter painter(this);
            drawFocusMark(painter, markAround(control),
                          focusMarkColour(palette(), {palette().color(QPalette::Window)}));
        }
}

void Screen::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Keys the focused control leaves unhandled reach the page; without a chosen button they go to
    // QWidget as usual.
    if (key == Qt::Key_Escape && m_escapeButton) {
        m_escapeButton->click();
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_enterButton) {
        m_enterButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace screens
