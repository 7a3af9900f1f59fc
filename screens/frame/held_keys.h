#pragma once

// Which key events belong to a key held down from before: the rule the input guard follows,
// over the few fields of a key event it reads, with no window or display behind it.
//
// Every key that was down when the view changed (a page came on view, a dialog opened or a
// dialog's answer was acted on) keeps belonging to what came before: its auto-repeats and its
// release lapse, until it is pressed afresh. The X server repeats a held key as a release and a
// press stamped with the same time, one straight after the other, which Qt marks as a repeat
// only when it reads them together: such a pair of a keyboard's key is a repeat whatever the
// mark says. A person cannot press a key again in the millisecond it was let go, so a press at
// any other time is a fresh one.

#include <cstdint>
#include <vector>

namespace screens {

/// A key event as the rule reads it.
struct KeyStroke {
    enum class Type { Press, Release };
    Type type = Type::Press;
    int key = 0;                 ///< the key's code
    std::uint32_t scanCode = 0;  ///< the keyboard's own code; 0 for a key a program made up
    std::uint64_t time = 0;      ///< in milliseconds; 0 where the event came with no time
    bool marked = false;         ///< marked as an auto-repeat where it came from
    std::uintptr_t identity = 0; ///< the same event seen again, at the next receiver, has it too
};

class HeldKeys {
  public:
    /// Notes `stroke` the first time it comes (the same event seen again changes nothing);
    /// true when it is an auto-repeat, marked or not.
    bool note(const KeyStroke& stroke);
    /// What the input reaches has changed: a key down now belongs to what came before.
    void newView();
    /// True when the key's last fresh press was dropped, came before the view last changed,
    /// or was never seen: its repeats and its release go with it.
    bool lapsed(int key, std::uint32_t scanCode) const;
    /// The key's last fresh press is dropped, as the rest of a gesture already acted on.
    void drop(int key, std::uint32_t scanCode);

  private:
    /// A key's last fresh press.
    struct Pressed {
        int key = 0;
        std::uint32_t scanCode = 0;
        std::uint64_t view = 0; ///< the view it came in
        bool dropped = false;
        /// The same key on the keyboard: by its scan code where both have one, as a modifier
        /// pressed meanwhile changes what the key means.
        bool sameKey(int otherKey, std::uint32_t otherScanCode) const {
            return scanCode != 0 && otherScanCode != 0 ? scanCode == otherScanCode
                                                       : key == otherKey;
        }
    };
    Pressed* pressOf(int key, std::uint32_t scanCode);

    std::uint64_t m_view = 1; ///< counts the changes of what the input reaches
    /// The last key event and whether it was a repeat. An event is seen again on its way from
    /// its window to the focused control and up through its parents, with nothing in between:
    /// no control of the program hands a key on once it has opened a box with it.
    KeyStroke m_last;
    bool m_lastRepeat = false;
    bool m_seenAny = false;
    std::vector<Pressed> m_pressed; ///< one for each key ever pressed
};

} // namespace screens
