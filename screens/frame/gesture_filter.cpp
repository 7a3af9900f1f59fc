/*
 * Drops the rest of a double or triple click, or of a quickly repeated key, after a press that
 * ended a gesture. Every press it keeps becomes m_lastPress, and ended() promotes that press to
 * m_trigger. A dropped press moves the trigger's time forward, so a chain of clicks keeps being
 * dropped. Any kept press clears m_gesture, so the chain never resumes.
 */
#include "screens/frame/gesture_filter.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

namespace screens {

void GestureFilter::ended() {
    m_trigger = m_lastPress;
    // If no press has been seen yet, the kind is None and no gesture is open.
    m_gesture = m_trigger.kind != Press::None;
}

void GestureFilter::stop() {
    m_gesture = false;
}

bool GestureFilter::dropPress(const QMouseEvent& mouse, bool onPage) {
    if (onPage && restOfGesture(mouse)) {
        // The chain goes on from this press: a third click counts from the second.
        m_trigger.time = mouse.timestamp();
        // The button is remembered so that swallowRelease drops that press's release as well.
        m_swallowButton = static_cast<int>(mouse.button());
        return true;
    }
    m_gesture = false;
    m_lastPress = {Press::Mouse, static_cast<int>(mouse.button()), mouse.globalPosition().toPoint(),
                   mouse.timestamp()};
    return false;
}

bool GestureFilter::dropPress(const QKeyEvent& key, bool onPage) {
    if (onPage && restOfGesture(key)) {
        m_trigger.time = key.timestamp();
        return true;
    }
    m_gesture = false;
    m_lastPress = {Press::Key, key.key(), {}, key.timestamp()};
    return false;
}

bool GestureFilter::swallowRelease(const QMouseEvent& mouse) {
    if (m_swallowButton == 0 || static_cast<int>(mouse.button()) != m_swallowButton)
        return false;
    m_swallowButton = 0;
    return true;
}

bool GestureFilter::restOfGesture(const QMouseEvent& mouse) const {
    return m_gesture && m_trigger.kind == Press::Mouse &&
           static_cast<int>(mouse.button()) == m_trigger.code &&
           soonAfterTrigger(mouse.timestamp()) &&
           (mouse.globalPosition().toPoint() - m_trigger.global).manhattanLength() <=
               QGuiApplication::styleHints()->mouseDoubleClickDistance();
}

// The same key pressed again at once, where the platform stamps its keys with times.
bool GestureFilter::restOfGesture(const QKeyEvent& key) const {
    return m_gesture && m_trigger.kind == Press::Key && key.key() == m_trigger.code &&
           m_trigger.time != 0 && soonAfterTrigger(key.timestamp());
}

bool GestureFilter::soonAfterTrigger(quint64 time) const {
    // The first test keeps the unsigned subtraction from wrapping. With a trigger at 1000 and an
    // interval of 400, a press at 1350 is dropped, while presses at 1450 or 900 are kept.
    return time >= m_trigger.time &&
           time - m_trigger.time <=
               static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

} // namespace screens
