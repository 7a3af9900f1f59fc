#pragma once

// The shell holds the seven screens together.
//
//   A screen is created the first time it is shown or touched (its constructor is its
//   load step, run once) and is never destroyed before the end: leaving it only hides it.
//   A move shows the next screen exactly where the one it replaces stood, then hides that
//   one, so one screen is on view after every move. Screens hand data to each other only
//   by writing into each other's controls, reached through the shell's accessors.

#include "core/number_format.h"
#include "screens/dialogs.h"

#include <memory>

namespace screens {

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
    /// The shell reaches message boxes and the program's end through `dialogs`.
    explicit Shell(Dialogs& dialogs);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    /// Creates the start screen and shows it centred on the desktop.
    void start();

    // Each accessor touches its screen: creates it, hidden, if it does not exist yet.
    Form1& form1();
    Form2& form2();
    Form3& form3();
    Form4& form4();
    Form5& form5();
    Form6& form6();
    Form7& form7();

    /// Shows `to` where `from` stands, brings it to the front with the focus, then hides `from`.
    void move(Screen& from, Screen& to);

    /// The exit question; on OK `asking` is replaced by the credits screen.
    void exitConfirmation(Screen& asking);

    /// Ends the program at once: every screen vanishes and nothing more is asked.
    void end();
    bool ending() const { return m_ending; }

    Dialogs& dialogs() const { return m_dialogs; }

    /// The decimal and group separators of the user's regional settings.
    kalozon::NumberFormat numberFormat() const;

  private:
    template <class F> F& touch(std::unique_ptr<F>& form);
    void present(Screen& screen);

    Dialogs& m_dialogs;
    bool m_ending = false;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<Form3> m_form3;
    std::unique_ptr<Form4> m_form4;
    std::unique_ptr<Form5> m_form5;
    std::unique_ptr<Form6> m_form6;
    std::unique_ptr<Form7> m_form7;
};

} // namespace screens
