#include "screens/frame/input_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace screens {
namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

KeyStroke strokeOf(const QKeyEvent& key) {
    return {.type =
                key.type() == QEvent::KeyPress ? KeyStroke::Type::Press : KeyStroke::Type::Release,
            .key = key.key(),
            .scanCode = key.nativeScanCode(),
            .time = key.timestamp(),
            .marked = key.isAutoRepeat(),
            .identity = reinterpret_cast<std::uintptr_t>(&key)};
}

} // namespace

InputGuard::InputGuard(const GuardedPages& pages) : m_pages(pages) {
    qApp->installEventFilter(this);
}

InputGuard::~InputGuard() = default;

void InputGuard::moved() {
    gestureEnded();
}

void InputGuard::ending() {
    m_gestures.stop();
}

void InputGuard::dialogOpening() {
    ++m_asking;
    m_heldKeys.newView();
}

void InputGuard::dialogAnswered() {
    --m_asking;
    gestureEnded();
}

void InputGuard::gestureEnded() {
    m_heldKeys.newView();
    m_gestures.ended();
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!isInput(type))
        return false;
    const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    // Keys are judged as they first come, wherever they go: a pair of a repeat may straddle
    // a move.
    const bool repeat = isKey && m_heldKeys.note(strokeOf(static_cast<QKeyEvent&>(*event)));
    if (watched->isWindowType())
        return windowMouse(static_cast<QWindow*>(watched), *event);
    if (!watched->isWidgetType())
        return false;
    const QWidget* page = m_pages.pageOf(static_cast<QWidget*>(watched));
    if (page && (page != m_pages.pageOnView() || m_asking > 0))
        return true;
    if (!isKey)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Its press was meant for a page or box no longer there.
    if ((page || m_asking > 0) && m_heldKeys.lapsed(key.key(), key.nativeScanCode()))
        return true;
    if (repeat && !key.isAutoRepeat())
        return passMarked(watched, key);
    if (type == QEvent::KeyRelease || repeat)
        return false;
    if (m_gestures.dropPress(key, page != nullptr)) {
        m_heldKeys.drop(key.key(), key.nativeScanCode());
        return true;
    }
    return false;
}

// A repeat Qt did not mark goes on marked, to the control it was going to, so that what acts
// once per press (Space on a button, the pyramid's box) sees it as the repeat it is.
bool InputGuard::passMarked(QObject* receiver, const QKeyEvent& key) {
    QKeyEvent marked(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                     key.nativeVirtualKey(), key.nativeModifiers(), key.text(), true,
                     static_cast<quint16>(key.count()));
    marked.setTimestamp(key.timestamp());
    QCoreApplication::sendEvent(receiver, &marked);
    return true;
}

// Qt gives a control the focus on a press before any filter sees the press at the control,
// so presses are judged as they reach their window, before it hands them on: a dropped press
// then moves no focus either. A press in another window (a box, a list's popup) is noted.
bool InputGuard::windowMouse(const QWindow* window, QEvent& event) {
    const QEvent::Type type = event.type();
    if (type == QEvent::MouseButtonRelease)
        return m_gestures.swallowRelease(static_cast<QMouseEvent&>(event));
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    const auto& mouse = static_cast<QMouseEvent&>(event);
    const QWidget* page = window == m_pages.window().windowHandle()
                              ? m_pages.pageOf(m_pages.window().childAt(mouse.position().toPoint()))
                              : nullptr;
    if (page && (page != m_pages.pageOnView() || m_asking > 0))
        return true;
    return m_gestures.dropPress(mouse, page != nullptr);
}

} // namespace screens
