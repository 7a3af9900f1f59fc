// How input reaches each program: the turns, what the twin is given and what the program gets
// alone, and every press let go in the end.

#include "walk.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>

namespace walk {

namespace {

// Between the two programs' turns the pointer rests here, far from both windows.
constexpr QPoint Parked{-3000, -3000};
// A key that no screen knows, pressed outside every page between turns.
constexpr int NeutralKey = Qt::Key_F35;

} // namespace

// The window that a click at `global` lands in: an open list takes every click, a message box
// its own, and otherwise the program's window under the pointer.
QWindow* Walk::windowAt(const Program& p, QPoint global) const {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && modal->isVisible() && modal->geometry().contains(global))
        return modal->windowHandle();
    QWidget& window = p.shell->window();
    return window.isVisible() && window.geometry().contains(global) ? window.windowHandle()
                                                                    : nullptr;
}

// Keys go to the window that has the keyboard: an open list, a message box, or the window.
QWindow* Walk::keyTarget(const Program& p) const {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal->windowHandle();
    QWidget& window = p.shell->window();
    return window.isVisible() ? window.windowHandle() : nullptr;
}

void Walk::deliver(Program& p, const Input& input) {
    if (!p.shell)
        return;
    QWidget& frame = p.shell->window();
    QWindow* own = frame.isVisible() ? frame.windowHandle() : nullptr;
    switch (input.kind) {
    case Input::Close:
        if (screens::Screen* s = onView(p))
            p.happenings.append({Happening::Closed, s->objectName(), {}});
        if (frame.windowHandle())
            frame.windowHandle()->close();
        return;
    case Input::Mouse: {
        QWindow* window = input.toWindow ? own : windowAt(p, input.global);
        if (!window)
            return;
        const QPointF local = window->mapFromGlobal(QPointF(input.global));
        const bool press = input.type == QEvent::MouseButtonPress;
        const Qt::MouseButton button =
            input.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        qt_handleMouseEvent(window, local, QPointF(input.global),
                            press ? Qt::LeftButton : Qt::NoButton, button, input.type, {},
                            input.time);
        return;
    }
    case Input::Key:
        if (QWindow* window = input.toWindow ? own : keyTarget(p))
            qt_handleKeyEvent(window, input.type, input.key, input.modifiers, input.text,
                              input.autoRepeat);
        return;
    }
}

// Both programs' guards watch every input event of the application, so each sees the other's
// presses as presses outside its pages. Each turn therefore starts from the same footing: the
// program's window active, a key pressed and released outside every page (a deliberate press
// elsewhere, which ends any gesture), and the pointer parked far from both windows, which also
// keeps Qt from pairing a press of one program with the other's into a double click.
void Walk::beginTurn(Program& p) {
    QWidget& frame = p.shell->window();
    if (frame.isVisible() && QGuiApplication::focusWindow() != frame.windowHandle()) {
        frame.activateWindow();
        QCoreApplication::processEvents();
    }
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent neutral(type, NeutralKey, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_nowhere, &neutral);
    }
    qt_handleMouseEvent(&m_parking, QPointF(Parked), QPointF(Parked), Qt::NoButton, Qt::NoButton,
                        QEvent::MouseMove, {}, m_time);
}

// What the window system and Qt had queued meanwhile, as the event loop would.
void Walk::settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Inputs for both programs: delivered to the program now, to the twin on its turn. Once a
// real box has cut the action short, the rest of it is not sent at all; but a unit already
// begun is finished, while the box is up, so that every press has its release.
void Walk::send(const Inputs& inputs) {
    if (m_cut || !m_main->shell)
        return;
    m_unitRest.assign(inputs.begin(), inputs.end());
    while (!m_unitRest.empty()) {
        const Input input = m_unitRest.front();
        m_unitRest.pop_front();
        m_script << input;
        deliver(*m_main, input);
    }
    flushAfter();
}

// Input for the program alone, which it must ignore.
void Walk::alone(const Input& input) {
    deliver(*m_main, input);
}

// A gesture goes to the program whole. When its first press made a move or opened a dialog,
// the rest is the program's alone, to be dropped, and the twin gets the one plain press;
// otherwise it is a plain sequence of presses and the twin gets it all too.
void Walk::gesture(const Inputs& first, const Inputs& rest) {
    const int before = m_main->changes;
    m_pendingRest.assign(rest.begin(), rest.end());
    send(first);
    if (m_main->changes != before) {
        if (!m_pendingRest.empty())
            log(QStringLiteral("  its rest (%1 events) to the program alone")
                    .arg(m_pendingRest.size()));
        while (!m_pendingRest.empty()) {
            const Input input = m_pendingRest.front();
            m_pendingRest.pop_front();
            alone(input);
        }
        flushAfter();
    } else {
        // A box that opens meanwhile takes what is left, as it would come while the box is up.
        while (!m_pendingRest.empty() && !m_cut) {
            const Input input = m_pendingRest.front();
            m_pendingRest.pop_front();
            send({input});
        }
    }
    m_pendingRest.clear();
}

// The input that comes once the handler that asked has acted on the answer.
void Walk::flushAfter() {
    if (m_boxDepth > 0)
        return;
    while (!m_after.empty()) {
        const Input input = m_after.front().input;
        m_after.pop_front();
        alone(input);
    }
}

// A new box takes the keyboard: what was to follow the last answer is over, but a held key is
// let go.
void Walk::settleAnswer() {
    std::deque<After> pending;
    pending.swap(m_after);
    for (const After& after : pending)
        if (after.essential)
            alone(after.input);
}

// The twin lets go of every key and button it was given, as the program did in the end.
void Walk::balanceScript() {
    QList<Input> keysDown;
    std::optional<Input> buttonDown;
    for (const Input& input : std::as_const(m_script)) {
        if (input.kind == Input::Key && !input.autoRepeat) {
            const auto same = [&input](const Input& down) { return down.key == input.key; };
            keysDown.removeIf(same);
            if (input.type == QEvent::KeyPress)
                keysDown << input;
        } else if (input.kind == Input::Mouse && input.type != QEvent::MouseMove) {
            buttonDown.reset();
            if (input.type == QEvent::MouseButtonPress)
                buttonDown = input;
        }
    }
    for (Input release : std::as_const(keysDown)) {
        release.type = QEvent::KeyRelease;
        m_script << release;
    }
    if (buttonDown) {
        Input release = *buttonDown;
        release.type = QEvent::MouseButtonRelease;
        release.time += 1;
        m_script << release;
    }
}

// An action ends with every list closed, as Esc closes it; true when one was open.
bool Walk::closeList(Program& p, bool record) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        return false;
    for (const Input& input : keyPair(Qt::Key_Escape)) {
        if (record)
            m_script << input;
        deliver(p, input);
    }
    if (QWidget* still = QApplication::activePopupWidget())
        still->close();
    return true;
}

} // namespace walk
