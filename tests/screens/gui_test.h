#pragma once

// The base of every screen test: one filter on what the program and Qt print, and a fresh
// program for every test function.

#include "screen_test_support.h"
#include "screens/kit/translation.h"

#include <QObject>
#include <QString>
#include <QTest>

#include <memory>

namespace testing_support {

/// What a test run may print while its test functions run.
enum class Printing {
    /// Debug and info lines are logged; the headless platform's notes on what it cannot do
    /// are dropped; any warning or critical message fails the test function it came in.
    NoWarnings,
    /// Nothing at all: any message, of whatever kind, fails the test function it came in.
    /// For runs on a real window system, where a normal run prints nothing.
    Nothing,
};

/// A screen test derives from this and declares its tests as private slots.
///
/// Its `init()` gives every test function a fresh program started on the start screen, and
/// its `cleanup()` ends and destroys it. A test class that needs something else declares its
/// own init() or cleanup() slot and may call these from it. A test class that declares
/// initTestCase() calls GuiTest::initTestCase() first.
///
/// A message that fails is handed to Qt Test's log as a warning, whatever its kind. A test
/// that provokes one on purpose says so before, with
/// QTest::ignoreMessage(QtWarningMsg, "the exact text") (or a QRegularExpression); the
/// function then fails if the message never comes. Messages from threads other than the
/// main one are only logged.
class GuiTest : public QObject {
    Q_OBJECT

  public:
    explicit GuiTest(Printing printing = Printing::NoWarnings) : m_printing(printing) {}

  protected slots:
    /// The filter, and Qt's own texts in Greek as the program has them from its start.
    void initTestCase() {
        installFilter();
        QVERIFY(screens::installGreekTranslation());
    }
    void init() { QVERIFY(startProgram()); }
    void cleanup() { endProgram(); }

  protected:
    /// The program of the test function running; stops the test when there is none.
    Program& program();
    screens::Shell& shell() { return *program().shell; }

    /// Ends the program there is and makes a fresh one, not started: no screen created yet.
    Program& newProgram();

    /// Ends the program there is and starts a fresh one on the start screen; false when its
    /// window is not on the screen within `patience` milliseconds.
    [[nodiscard]] bool startProgram(int patience = 5000);

    /// Ends the program, if there is one, and destroys it.
    void endProgram();

  private:
    /// Qt Test's own log handler is in place only once the run has begun, so the filter is
    /// put in front of it from within the run.
    void installFilter();
    static void filter(QtMsgType kind, const QMessageLogContext& context, const QString& text);

    Printing m_printing;
    std::unique_ptr<Program> m_program;
};

} // namespace testing_support
