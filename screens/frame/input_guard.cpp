#include "screens/frame/input_guard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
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

} // namespace

// A dialog open through the guard: input to the pages is dropped until it has been answered
// and the answer acted on, and the press that answered it ends a gesture.
class InputGuard::Asking {
  public:
    explicit Asking(InputGuard& guard) : m_guard(guard) { ++m_guard.m_asking; }
    ~Asking() {
        --m_guard.m_asking;
        m_guard.gestureEnded();
    }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;

  private:
    InputGuard& m_guard;
};

InputGuard::InputGuard(const GuardedPages& pages, Dialogs& dialogs)
    : m_pages(pages), m_dialogs(dialogs) {
    qApp->installEventFilter(this);
}

InputGuard::~InputGuard() = default;

void InputGuard::moved() {
    gestureEnded();
}

void InputGuard::ending() {
    m_gesture = false;
}

void InputGuard::gestureEnded() {
    m_trigger = m_lastPress;
    m_gesture = m_trigger.kind != Press::None;
    // A key that acts on its press is still down: its auto-repeats are to come.
    m_heldKey = m_trigger.kind == Press::Key && m_trigger.down ? m_trigger.code : 0;
}

void InputGuard::inform(QWidget* parent, const QString& title, const QString& text) {
    Asking asking(*this);
    m_dialogs.inform(parent, title, text);
}

bool InputGuard::confirm(QWidget* parent, const QString& title, const QString& text) {
    Asking asking(*this);
    return m_dialogs.confirm(parent, title, text);
}

QString InputGuard::saveFileName(QWidget* parent, const QString& title,
                                 const QString& proposedPath) {
    Asking asking(*this);
    return m_dialogs.saveFileName(parent, title, proposedPath);
}

bool InputGuard::print(QWidget* parent, QPrinter& printer) {
    Asking asking(*this);
    return m_dialogs.print(parent, printer);
}

void InputGuard::endProgram() {
    m_dialogs.endProgram();
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!isInput(type))
        return false;
    // A let-go key is no longer held, wherever its release goes: even one dropped below,
    // while an answer is pending, ends what its press began.
    if (type == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && m_lastPress.kind == Press::Key &&
            key->key() == m_lastPress.code)
            m_lastPress.down = false;
    }
    if (watched->isWindowType())
        return windowMouse(static_cast<QWindow*>(watched), *event);
    if (!watched->isWidgetType())
        return false;
    const QWidget* page = m_pages.pageOf(static_cast<QWidget*>(watched));
    if (page && (page != m_pages.pageOnView() || m_asking > 0))
        return true;
    switch (type) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return page && key->key() == m_heldKey;
        if (page && restOfGesture(*key)) {
            m_trigger.time = key->timestamp();
            return true;
        }
        m_gesture = false;
        m_lastPress = {Press::Key, key->key(), {}, key->timestamp()};
        return false;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return page && key->key() == m_heldKey;
        if (m_heldKey == 0 || key->key() != m_heldKey)
            return false;
        // Let go: its press belonged to what came before, and its next press is a new one.
        m_heldKey = 0;
        return page != nullptr;
    }
    default:
        return false;
    }
}

// Qt gives a control the focus on a press before any filter sees the press at the control,
// so presses are judged as they reach their window, before it hands them on: a dropped press
// then moves no focus either. A press in another window (a box, a list's popup) is noted.
bool InputGuard::windowMouse(const QWindow* window, QEvent& event) {
    const QEvent::Type type = event.type();
    if (type == QEvent::MouseButtonRelease)
        return swallowRelease(static_cast<QMouseEvent&>(event));
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    const auto& mouse = static_cast<QMouseEvent&>(event);
    const QWidget* page = window == m_pages.window().windowHandle()
                              ? m_pages.pageOf(m_pages.window().childAt(mouse.position().toPoint()))
                              : nullptr;
    if (page && (page != m_pages.pageOnView() || m_asking > 0))
        return true;
    return dropPress(mouse, page != nullptr);
}

// Drops a press on a page that goes on a gesture already acted on, or notes it as the last.
bool InputGuard::dropPress(const QMouseEvent& mouse, bool onPage) {
    if (onPage && restOfGesture(mouse)) {
        // The chain goes on from this press: a third click counts from the second.
        m_trigger.time = mouse.timestamp();
        m_swallowButton = static_cast<int>(mouse.button());
        return true;
    }
    m_gesture = false;
    m_lastPress = {Press::Mouse, static_cast<int>(mouse.button()), mouse.globalPosition().toPoint(),
                   mouse.timestamp()};
    return false;
}

// The release of a dropped press goes with it.
bool InputGuard::swallowRelease(const QMouseEvent& mouse) {
    if (m_swallowButton == 0 || static_cast<int>(mouse.button()) != m_swallowButton)
        return false;
    m_swallowButton = 0;
    return true;
}

bool InputGuard::restOfGesture(const QMouseEvent& mouse) const {
    return m_gesture && m_trigger.kind == Press::Mouse &&
           static_cast<int>(mouse.button()) == m_trigger.code &&
           soonAfterTrigger(mouse.timestamp()) &&
           (mouse.globalPosition().toPoint() - m_trigger.global).manhattanLength() <=
               QGuiApplication::styleHints()->mouseDoubleClickDistance();
}

// The same key pressed again at once, where the platform stamps its keys with times.
bool InputGuard::restOfGesture(const QKeyEvent& key) const {
    return m_gesture && m_trigger.kind == Press::Key && key.key() == m_trigger.code &&
           m_trigger.time != 0 && soonAfterTrigger(key.timestamp());
}

bool InputGuard::soonAfterTrigger(quint64 time) const {
    return time >= m_trigger.time &&
           time - m_trigger.time <=
               static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

} // namespace screens
