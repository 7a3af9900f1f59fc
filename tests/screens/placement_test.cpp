// Where the program's window stands under a real window manager: a private X server with
// openbox, the window moved by the user first, then every move of the program. The window
// and its client area must not shift by a single pixel, however often screens return; nothing
// is printed.

#include "gui_test.h"
#include "private_desktop.h"
#include "screen_test_support.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScreen>

using namespace testing_support;

namespace {

/// The top-left corner of `w`'s client area on the X screen, as the server reports it.
QPoint clientOnServer(QWidget* w) {
    const QString info = run(QStringLiteral("xwininfo"), {"-id", QString::number(w->winId())});
    const auto x =
        QRegularExpression(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")).match(info);
    const auto y =
        QRegularExpression(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")).match(info);
    if (!x.hasMatch() || !y.hasMatch())
        return {-9999, -9999};
    return {x.captured(1).toInt(), y.captured(1).toInt()};
}

// How long the window manager and the X server may take on a busy machine, in milliseconds.
constexpr int Patience = 20000;

// Why the tests skip, when no private X server with openbox could be started.
QString problemOnStart;

// Every move of the program, some screens entered several times; "FormN.Combo1:Down"
// chooses a menu with the arrow key.
const QStringList Tour{"Form1.Command1",    "Form2.Command3",    "Form2.Command1", "Form3.Command3",
                       "Form4.Combo1:Down", "Form6.Command2",    "Form4.Command2", "Form3.Command4",
                       "Form5.Command2",    "Form3.Command1",    "Form2.Command3", "Form2.Command1",
                       "Form3.Command3",    "Form4.Combo1:Down", "Form6.Command2", "Form4.Command2",
                       "Form3.Command4",    "Form5.Command2",    "Form3.Command2"};

} // namespace

class PlacementTest : public GuiTest {
    Q_OBJECT

  public:
    PlacementTest() : GuiTest(Printing::Nothing) {}

  private slots:
    void init();

    void startScreenInsideTheDesktop();
    void movesKeepTheClientArea_data();
    void movesKeepTheClientArea();

  private:
    QWidget* screen(const QString& name);
    QWidget* onView();
};

void PlacementTest::init() {
    if (!problemOnStart.isEmpty())
        QSKIP(qPrintable(problemOnStart));
    QVERIFY(startProgram(Patience));
    program().dialogs.answers = {true};
}

QWidget* PlacementTest::screen(const QString& name) {
    return &shell().page(screenNamed(name));
}

// The page on view, when it is the only one and the program's window the only top-level
// window on view.
QWidget* PlacementTest::onView() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != &shell().window())
            return nullptr;
    QWidget* shown = nullptr;
    for (const screens::ScreenEntry& entry : screens::screenTable())
        if (QWidget* page = shell().created(entry.id); page && page->isVisible())
            shown = shown ? nullptr : page; // more than one on view is no answer
    return shown;
}

void PlacementTest::startScreenInsideTheDesktop() {
    QWidget* start = &shell().window();
    const QRect available = start->screen()->availableGeometry();
    // Once the manager has framed the window, the frame with its title bar lies inside the
    // available area and the client area is about its centre (the frame was only assumed).
    QTRY_VERIFY_WITH_TIMEOUT(start->frameGeometry() != start->geometry(), Patience);
    QVERIFY2(available.contains(start->frameGeometry()),
             qPrintable(QStringLiteral("frame (%1,%2 %3x%4)")
                            .arg(start->frameGeometry().x())
                            .arg(start->frameGeometry().y())
                            .arg(start->frameGeometry().width())
                            .arg(start->frameGeometry().height())));
    const QPoint offCentre = start->geometry().center() - available.center();
    QVERIFY(std::abs(offCentre.x()) <= 8 && std::abs(offCentre.y()) <= 32);
    QCOMPARE(clientOnServer(start), start->geometry().topLeft());
}

void PlacementTest::movesKeepTheClientArea_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("left where it opened") << "none";
    QTest::newRow("results dragged by the title bar") << "drag";
    QTest::newRow("results moved by the window manager") << "wmctrl";
}

void PlacementTest::movesKeepTheClientArea() {
    QFETCH(QString, how);
    QWidget* window = &shell().window();
    QPoint expected = clientOnServer(window);
    bool moved = how == "none";
    for (const QString& step : Tour) {
        QWidget* from = screen(step.section(u'.', 0, 0));
        if (from == screen("Form3") && !moved) {
            moved = true;
            // The user moves the window 60 pixels down the first time the results are on view.
            const QPoint grip = expected + QPoint(300, -8); // on the title bar
            if (how == "drag") {
                const auto at = [](QPoint p) {
                    return QStringList{"mousemove", QString::number(p.x()), QString::number(p.y())};
                };
                run("xdotool", at(grip) + QStringList{"mousedown", "1"});
                for (int dy = 10; dy <= 60; dy += 10)
                    run("xdotool", at(grip + QPoint(0, dy)));
                run("xdotool", {"mouseup", "1"});
            } else {
                const QRect frame = window->frameGeometry();
                run("wmctrl", {"-i", "-r", QString::number(window->winId()), "-e",
                               QStringLiteral("0,%1,%2,-1,-1").arg(frame.x()).arg(frame.y() + 60)});
            }
            // Where the manager put it: a move asked of it in frame or client terms, as the
            // window's gravity says, is not the program's concern.
            QTRY_VERIFY_WITH_TIMEOUT(clientOnServer(window).y() >= expected.y() + 30, Patience);
            expected = clientOnServer(window);
            // The program hears of the move before the user's next click does.
            QTRY_COMPARE_WITH_TIMEOUT(window->geometry().topLeft(), expected, Patience);
        }
        QWidget* w = from->findChild<QWidget*>(step.section(u'.', 1).section(u':', 0, 0));
        QVERIFY2(w && w->isVisible(), qPrintable(step));
        if (step.endsWith(u":Down"))
            QTest::keyClick(w, Qt::Key_Down);
        else
            click(w);
        QWidget* entered = onView();
        QVERIFY2(entered, qPrintable(step));
        QCOMPARE(entered->geometry(), window->rect());
        QCOMPARE(clientOnServer(window), expected);
        QCOMPARE(window->geometry().topLeft(), expected);
    }
}

int main(int argc, char** argv) {
    PrivateDesktop desktop;
    problemOnStart = desktop.problem();
    if (!problemOnStart.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "placement_test.moc"
