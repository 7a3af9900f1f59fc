#pragma once

// What the start-up harnesses and the in-process benchmarks share: waiting for a window's
// frame, finding a control, the process's peak memory, leaving at once.

#include "screens/pages/page_list.h"

#include <QObject>

#include <functional>

class QWidget;

namespace bench {

/// Calls `done` on the event loop's next turn after the first paint of any widget for
/// which `matches` holds. The next turn comes after the whole window (the matched widget
/// and its children) has been painted and handed to the display.
class FirstFrame : public QObject {
  public:
    FirstFrame(std::function<bool(const QObject*)> matches, std::function<void()> done);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<bool(const QObject*)> m_matches;
    std::function<void()> m_done;
    bool m_seen = false;
};

/// Runs the event loop until `window` has been painted and its frame handed on. Call it
/// right after the step that shows or changes the window, before any event is processed.
void waitForFrame(const QWidget* window);

/// The screen `Form<number>`, number from 1 to 7, as the page list numbers them.
inline screens::ScreenId screenNumbered(int number) {
    return screens::screenTable().at(static_cast<std::size_t>(number - 1)).id;
}

/// The control named `name` on `screen`; a name the screen lacks stops the harness.
QWidget* find(const QWidget* screen, const char* name);

/// The peak resident memory of this process so far, in KiB.
long peakResidentKiB();

/// Prints the peak resident memory as a `peak_rss_kib N` line, then ends the process at
/// once: the figures are taken, and tearing down the windows is no part of them.
[[noreturn]] void reportAndLeave();

} // namespace bench
