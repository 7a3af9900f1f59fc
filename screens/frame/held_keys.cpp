#include "screens/frame/held_keys.h"

#include <algorithm>

namespace screens {
namespace {

bool sameEvent(const KeyStroke& a, const KeyStroke& b) {
    return a.identity == b.identity && a.type == b.type && a.key == b.key &&
           a.scanCode == b.scanCode && a.time == b.time && a.marked == b.marked;
}

} // namespace

bool HeldKeys::note(const KeyStroke& stroke) {
    if (m_seenAny && sameEvent(stroke, m_last))
        return m_lastRepeat;
    using Type = KeyStroke::Type;
    // Qt marks the X server's pair only when the press has come in by the time it reads the
    // release. Keys made up by a program carry no scan code, and may carry a time of
    // milliseconds shared by presses a person could never make so fast. A key handed back by
    // the screen reader's bridge, once the reader has let it pass, keeps its scan code but
    // comes with no time at all: two of its presses of the same key would otherwise look like
    // one press and its repeat.
    const bool repeat = stroke.marked || (m_seenAny && stroke.type == Type::Press &&
                                          m_last.type == Type::Release && stroke.scanCode != 0 &&
                                          stroke.time != 0 && m_last.scanCode == stroke.scanCode &&
                                          m_last.key == stroke.key && m_last.time == stroke.time);
    m_last = stroke;
    m_lastRepeat = repeat;
    m_seenAny = true;
    if (stroke.type == Type::Press && !repeat) {
        const Pressed fresh{stroke.key, stroke.scanCode, m_view};
        if (Pressed* before = pressOf(stroke.key, stroke.scanCode))
            *before = fresh;
        else
            m_pressed.push_back(fresh);
    }
    return repeat;
}

void HeldKeys::newView() {
    ++m_view;
}

bool HeldKeys::lapsed(int key, std::uint32_t scanCode) const {
    for (const Pressed& pressed : m_pressed)
        if (pressed.sameKey(key, scanCode))
            return pressed.view != m_view || pressed.dropped;
    return true;
}

void HeldKeys::drop(int key, std::uint32_t scanCode) {
    if (Pressed* pressed = pressOf(key, scanCode))
        pressed->dropped = true;
}

HeldKeys::Pressed* HeldKeys::pressOf(int key, std::uint32_t scanCode) {
    const auto same =
        std::ranges::find_if(m_pressed, [&](const Pressed& p) { return p.sameKey(key, scanCode); });
    return same == m_pressed.end() ? nullptr : &*same;
}

} // namespace screens
