#include "screens/frame/input_guard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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
    explicit Asking(InputGuard& guard) : m_guard(guard) {
        ++m_guard.m_asking;
        m_guard.newView();
    }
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

void InputGuard::newView() {
    ++m_view;
}

void InputGuard::gestureEnded() {
    newView();
    m_trigger = m_lastPress;
    m_gesture = m_trigger.kind != Press::None;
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
    const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    // Keys are judged as they first come, wherever they go: a pair of a repeat may straddle
    // a move.
    const bool repeat = isKey && noteKey(static_cast<QKeyEvent&>(*event));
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
    if ((page || m_asking > 0) && pressLapsed(key))
        return true;
    if (repeat && !key.isAutoRepeat())
        return passMarked(watched, key);
    if (type == QEvent::KeyRelease || repeat)
        return false;
    if (page && restOfGesture(key)) {
        m_trigger.time = key.timestamp();
        pressOf(key)->dropped = true;
        return true;
    }
    m_gesture = false;
    m_lastPress = {Press::Key, key.key(), {}, key.timestamp()};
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

bool InputGuard::noteKey(const QKeyEvent& key) {
    KeySeen seen{reinterpret_cast<quintptr>(&key),
                 key.type(),
                 key.key(),
                 key.nativeScanCode(),
                 key.timestamp(),
                 key.isAutoRepeat()};
    if (seen.sameEvent(m_lastKey))
        return m_lastKey.repeat;
    // The X server repeats a held key as a release and a press with the same time, one
    // straight after the other, and Qt marks the pair only when the press has come in by the
    // time it reads the release. Keys made up by a program carry no scan code, and may carry
    // a time of milliseconds shared by presses a person could never make so fast. A key
    // handed back by the screen reader's bridge, once the reader has let it pass, keeps its
    // scan code but comes with no time at all: two of its presses of the same key would
    // otherwise look like one press and its repeat.
    seen.repeat = seen.marked ||
                  (seen.type == QEvent::KeyPress && m_lastKey.type == QEvent::KeyRelease &&
                   seen.scanCode != 0 && seen.time != 0 && m_lastKey.scanCode == seen.scanCode &&
                   m_lastKey.key == seen.key && m_lastKey.time == seen.time);
    m_lastKey = seen;
    if (seen.type == QEvent::KeyPress && !seen.repeat) {
        const KeyPressed fresh{seen.key, seen.scanCode, m_view};
        if (KeyPressed* before = pressOf(key))
            *before = fresh;
        else
            m_pressed.push_back(fresh);
    }
    return seen.repeat;
}

InputGuard::KeyPressed* InputGuard::pressOf(const QKeyEvent& key) {
    const auto same = std::find_if(m_pressed.begin(), m_pressed.end(), [&key](const auto& k) {
        return k.sameKey(key.key(), key.nativeScanCode());
    });
    return same == m_pressed.end() ? nullptr : &*same;
}

bool InputGuard::pressLapsed(const QKeyEvent& key) const {
    for (const KeyPressed& pressed : m_pressed)
        if (pressed.sameKey(key.key(), key.nativeScanCode()))
            return pressed.view != m_view || pressed.dropped;
    return true;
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
