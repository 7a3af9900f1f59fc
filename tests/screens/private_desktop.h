#pragma once

// A desktop of the tests' own: an X server (Xvfb) with openbox managing it, for the tests
// that must see what only a real window system does.

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace testing_support {

// Openbox's settings for a title bar in letters of 40 pixels.
inline constexpr char TallTitleBar[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <font place="ActiveWindow"><size>30</size></font>
    <font place="InactiveWindow"><size>30</size></font>
  </theme>
</openbox_config>
)";

/// An X server of our own (Xvfb, 1280 × 1024 unless KALOZON_TEST_DESKTOP names another size,
/// with a tall title bar when KALOZON_TEST_TITLE_BAR is "tall", its Xft.dpi resource set to
/// KALOZON_TEST_XFT_DPI when given) with openbox managing it, started
/// before the application so that Qt connects to it. Empty `problem()` when both run. The server
/// repeats a held key as on the desktop of someone who set a quick repeat: a release and a
/// press every 20 ms once the key has been down for 250 ms.
class PrivateDesktop {
  public:
    PrivateDesktop() {
        m_server.setProgram(QStringLiteral("Xvfb"));
        const QByteArray size =
            qEnvironmentVariable("KALOZON_TEST_DESKTOP", "1280x1024").toLatin1();
        m_server.setArguments({"-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp",
                               "r", "-ardelay", "250", "-arinterval", "20"});
        m_server.start();
        if (!m_server.waitForStarted()) {
            m_problem = QStringLiteral("Xvfb could not start (is the xvfb package installed?)");
            return;
        }
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(10000))
            number += m_server.readAllStandardOutput();
        if (!number.contains('\n')) {
            m_problem = QStringLiteral("Xvfb started but named no display: ") +
                        QString::fromLocal8Bit(m_server.readAllStandardError());
            return;
        }
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        qputenv("DISPLAY", m_display.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("WAYLAND_DISPLAY");

        m_manager.setProgram(QStringLiteral("openbox"));
        // Openbox runs its start-up command once it manages windows: a window mapped sooner,
        // while it still sets itself up, may never be shown.
        const QString ready = m_settings.filePath(QStringLiteral("ready"));
        QStringList arguments{"--sm-disable", "--startup", "touch " + ready};
        if (qEnvironmentVariable("KALOZON_TEST_TITLE_BAR") == QLatin1String("tall")) {
            QFile settings(m_settings.filePath(QStringLiteral("rc.xml")));
            if (!settings.open(QIODevice::WriteOnly) || settings.write(TallTitleBar) < 0) {
                m_problem = QStringLiteral("cannot write openbox's settings");
                return;
            }
            settings.close();
            arguments << "--config-file" << settings.fileName();
        }
        m_manager.setArguments(arguments);
        m_manager.start();
        if (!m_manager.waitForStarted()) {
            m_problem =
                QStringLiteral("openbox could not start (is the openbox package installed?)");
            return;
        }
        for (int tries = 0; tries < 400 && !QFile::exists(ready); ++tries)
            QThread::msleep(50);
        if (!QFile::exists(ready)) {
            m_problem = QStringLiteral("openbox did not take over the display");
            return;
        }
        // The desktop's scale set the X way, in the resources that xrdb keeps on the root
        // window, before Qt reads them as it connects; once openbox holds the server, which
        // would otherwise forget them as its last client leaves.
        if (const QString dpi = qEnvironmentVariable("KALOZON_TEST_XFT_DPI"); !dpi.isEmpty()) {
            QProcess resources;
            resources.start(QStringLiteral("xprop"),
                            {"-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                             QStringLiteral("Xft.dpi:\t%1\n").arg(dpi)});
            if (!resources.waitForFinished(10000) || resources.exitCode() != 0) {
                m_problem = QStringLiteral("xprop could not set Xft.dpi");
                return;
            }
        }
    }

    ~PrivateDesktop() {
        for (QProcess* p : {&m_manager, &m_server}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished();
        }
    }

    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    QString problem() const { return m_problem; }

  private:
    QTemporaryDir m_settings;
    QProcess m_server;
    QProcess m_manager;
    QString m_display;
    QString m_problem;
};

/// Why the tests skip, when no private desktop could be started; empty when it runs.
inline QString problemOnStart;

/// A test program's main: the test runs on a private desktop (an X server with openbox, or
/// another with the same `problem()`), or, when none can be started, offscreen, where each of
/// its functions skips with the reason.
template <class Test, class Desktop = PrivateDesktop>
int runOnPrivateDesktop(int argc, char** argv) {
    Desktop desktop;
    problemOnStart = desktop.problem();
    if (!problemOnStart.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

/// Runs a command on the private display; its standard output, or a null string on failure.
inline QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace testing_support
