#include "gui_test.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QThread>

namespace testing_support {
namespace {

/// Qt Test's own log handler, once the filter is in front of it.
QtMessageHandler& testLog() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

Printing& printing() {
    static Printing kind = Printing::NoWarnings;
    return kind;
}

/// The headless platform's notes on what it cannot do (raise a window, grab the keyboard,
/// pass on a window's size hints, …): they say nothing about the program.
bool isPlatformNote(const QString& text) {
    return text.startsWith(QLatin1String("This plugin does not support "));
}

} // namespace

Program& GuiTest::program() {
    if (!m_program)
        qFatal("the test has no program: its init() started none, or it was ended");
    return *m_program;
}

Program& GuiTest::newProgram() {
    endProgram();
    installFilter(); // for a test class whose initTestCase() did not
    m_program = std::make_unique<Program>();
    return *m_program;
}

bool GuiTest::startProgram(int patience) {
    newProgram().shell->start();
    return QTest::qWaitForWindowExposed(&m_program->shell->window(), patience);
}

void GuiTest::endProgram() {
    if (!m_program)
        return;
    // As a person ends it, so that no page is on view while the pages are destroyed.
    if (!m_program->shell->ending())
        m_program->shell->end();
    m_program.reset();
}

// Qt Test's own log handler is in place only once the run has begun, so the filter is put in
// front of it from within the run.
void GuiTest::installFilter() {
    printing() = m_printing;
    if (testLog())
        return;
    testLog() = qInstallMessageHandler(filter);
}

void GuiTest::filter(QtMsgType kind, const QMessageLogContext& context, const QString& text) {
    if (printing() == Printing::NoWarnings) {
        if (isPlatformNote(text))
            return;
        if (kind == QtDebugMsg || kind == QtInfoMsg)
            return testLog()(kind, context, text);
    }
    const QCoreApplication* application = QCoreApplication::instance();
    if (kind == QtFatalMsg || !application || QThread::currentThread() != application->thread())
        return testLog()(kind, context, text);
    // Qt Test fails the running function on the warnings it was told to, unless the function
    // said it expects the message, and then reports a message that never came.
    QTest::failOnWarning(text.toUtf8().constData());
    testLog()(QtWarningMsg, context, text);
}

} // namespace testing_support
