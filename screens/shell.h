#pragma once

// The shell holds the seven screens together.
//
//   A screen is created the first time it is shown or touched (its constructor is its
//   load step, run once) and is never destroyed before the end: leaving it only hides it.
//   A move shows the next screen with its client area exactly where the one it replaces
//   stood, then hides that one, so one screen is on view after every move; the rest of the
//   click or key that made the move never reaches either screen. Screens hand data to each
//   other only by writing into each other's controls, reached through the shell's accessors.
//   Every screen is drawn at one scale, chosen at the start so that a screen fits the desktop.

#include "core/number_format.h"
#include "screens/dialogs.h"

#include <QMargins>
#include <QRect>
#include <QSize>

#include <array>
#include <memory>

namespace screens {

/// The smallest scale at which every text of the program still fits its rectangle.
inline constexpr double MinScale = 0.6;

/// The frame a window manager is assumed to put around a window before any window has been
/// framed: a title bar and thin borders, on the generous side.
inline constexpr QMargins AssumedFrame{4, 32, 4, 4};

/// The scale at which a screen's client area (1024 × 768 at scale 1) with `frame` around it
/// fits `available`: 1 where it fits as designed, else the largest hundredth that fits, but
/// never below MinScale.
double fitScale(QSize available, QMargins frame);

/// The client area of size `client` placed so that it and its `frame` are centred on
/// `available`; where they are larger, the frame's top-left corner is `available`'s.
QRect centredClient(QSize client, QRect available, QMargins frame);

class Screen;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;

class Shell {
  public:
    /// The shell reaches message boxes and the program's end through `dialogs`; the screens
    /// are drawn at the scale that fits the primary screen's available area.
    explicit Shell(Dialogs& dialogs);
    /// The same, with the screens drawn at `scale` whatever the desktop.
    Shell(Dialogs& dialogs, double scale);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    /// Creates the start screen and shows it, frame included, centred on the desktop's
    /// available area.
    void start();

    /// The factor by which every screen's rectangles and fonts are drawn.
    double scale() const { return m_scale; }

    // Each accessor touches its screen: creates it, hidden, if it does not exist yet.
    Form1& form1();
    Form2& form2();
    Form3& form3();
    Form4& form4();
    Form5& form5();
    Form6& form6();
    Form7& form7();
    /// The screen `Form<n>`, n from 1 to 7, touched as its own accessor touches it.
    Screen& form(int n);

    /// Shows `to` with its client area where `from`'s stands, brings it to the front with
    /// the focus, then hides `from`. The second click of a double click that made the move,
    /// and keys still on their way to `from`, are dropped.
    void move(Screen& from, Screen& to);

    /// The exit question, asked only while `asking` is on view; on OK `asking` is replaced
    /// by the credits screen.
    void exitConfirmation(Screen& asking);

    /// A message box with one OK button over `asking`. Input to the screens is dropped until
    /// it has been answered, like the exit question's.
    void inform(Screen& asking, const QString& title, const QString& text);

    /// Ends the program at once: every screen vanishes and nothing more is asked.
    void end();
    bool ending() const { return m_ending; }

    Dialogs& dialogs() const { return m_dialogs; }

    /// The decimal and group separators of the user's regional settings.
    kalozon::NumberFormat numberFormat() const;

  private:
    class Guard;

    template <class F> F& touch(std::unique_ptr<F>& form);
    void present(Screen& screen);
    /// The seven screens in order, null where a screen has not been created.
    std::array<Screen*, 7> created() const;
    /// Whether `window` is one of this shell's screens.
    Screen* own(QWidget* window) const;

    Dialogs& m_dialogs;
    double m_scale = 1;
    bool m_ending = false;
    std::unique_ptr<Guard> m_guard;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<Form3> m_form3;
    std::unique_ptr<Form4> m_form4;
    std::unique_ptr<Form5> m_form5;
    std::unique_ptr<Form6> m_form6;
    std::unique_ptr<Form7> m_form7;
};

} // namespace screens
