#pragma once

// Qt's own dialogs and menus in Greek. The save and print dialogs, the questions they ask,
// the buttons of message boxes and the menus of text boxes are drawn by Qt, which speaks
// English unless given a translation; Debian ships no Greek one, so the program carries its
// own, embedded.

namespace screens {

/// Installs the program's Greek translation of Qt's own texts into the application, whatever
/// the user's regional settings, for every dialog and menu opened from then on. Call once the
/// QApplication exists; a second call changes nothing. True when the translation is in place.
bool installGreekTranslation();

} // namespace screens
