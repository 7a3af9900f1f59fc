#pragma once

// Qt 6.4's AT-SPI bridge answers a text's Text.GetBoundedRanges with a list of text ranges
// whose type it never makes known to Qt D-Bus: the answer fails to go out, and the asking
// client waits for its whole D-Bus time-out (25 s by default). Made known here, the answer
// (an empty list: the bridge finds no ranges) goes out at once.

namespace screens {

/// Makes the bridge's list of text ranges sendable over D-Bus; called before the bridge
/// first answers. Later calls do nothing.
void sendTextRangeAnswers();

} // namespace screens
