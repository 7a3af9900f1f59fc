// Where the program's window stands under a real window manager: a private X server with
// openbox, the window moved by the user first, then every move of the program. The framed
// window lies inside the screen, whatever its size, the scale factor and the title bar; the
// window and its client area must not shift by a single pixel, however often screens
// return; nothing is printed.
//
// The desktop is 1280 x 1024 unless KALOZON_TEST_DESKTOP gives another size ("640x480");
// KALOZON_TEST_TITLE_BAR=tall gives openbox a title bar far taller than the program assumes;
// KALOZON_TEST_XFT_DPI sets the X desktop's scale as its settings do (Xft.dpi).

#include "gui_test.h"
#include "private_desktop.h"
#include "screen_test_support.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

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

/// The point `p` of the program's pixels in the X server's pixels, which a scale factor
/// makes larger.
QPoint onServer(const QWidget* w, QPoint p) {
    return (QPointF(p) * w->devicePixelRatio()).toPoint();
}

/// The frame around the window `id` as the server has it: the outermost window holding it,
/// below the root, in the root's pixels; null on failure.
QRect frameOnServer(WId id) {
    const QRegularExpression parent(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
    const QRegularExpression root(QStringLiteral("Root window id: (0x[0-9a-f]+)"));
    QString window = QStringLiteral("0x%1").arg(id, 0, 16);
    for (int depth = 0; depth < 8; ++depth) {
        const QString tree = run(QStringLiteral("xwininfo"), {"-children", "-id", window});
        const QString up = parent.match(tree).captured(1);
        if (up.isEmpty())
            return {};
        if (up == root.match(tree).captured(1))
            break;
        window = up;
    }
    const QString info = run(QStringLiteral("xwininfo"), {"-id", window});
    const auto number = [&info](const char* field) {
        return QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(field)))
            .match(info)
            .captured(1)
            .toInt();
    };
    return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
            number("Height")};
}

/// The size of the X screen, in its pixels.
QSize screenOnServer() {
    const QString info = run(QStringLiteral("xwininfo"), {"-root"});
    const auto number = [&info](const char* field) {
        return QRegularExpression(QStringLiteral("%1:\\s+(\\d+)").arg(QLatin1String(field)))
            .match(info)
            .captured(1)
            .toInt();
    };
    return {number("Width"), number("Height")};
}

// How long the window manager and the X server may take on a busy machine, in milliseconds.
constexpr int Patience = 20000;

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
    void drawnAtTheLargestScaleThatFits();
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
    // Once framed, the program moves its window if the frame reaches past the desktop; each
    // test begins with the window where the program left it.
    QTRY_VERIFY_WITH_TIMEOUT(shell().frameKnown(), Patience);
    QWidget* window = &shell().window();
    QTRY_COMPARE_WITH_TIMEOUT(clientOnServer(window),
                              onServer(window, window->geometry().topLeft()), Patience);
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
        if (QWidget* page = createdPage(shell(), entry.id); page && page->isVisible())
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
    QCOMPARE(clientOnServer(start), onServer(start, start->geometry().topLeft()));
    // As the X server has it, in its own pixels: the outermost frame window on the screen.
    const QRect frame = frameOnServer(start->winId());
    QVERIFY2(!frame.isNull() && QRect(QPoint(), screenOnServer()).contains(frame),
             qPrintable(QStringLiteral("frame (%1,%2 %3x%4) on the server")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
}

void PlacementTest::drawnAtTheLargestScaleThatFits() {
    QWidget* window = &shell().window();
    QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry() != window->geometry(), Patience);
    // All as the X server has it, in its own pixels.
    const QSize client = window->size() * window->devicePixelRatio();
    const QRect frame = frameOnServer(window->winId());
    const QSize screen = screenOnServer();
    QVERIFY(!frame.isNull() && QRect(QPoint(), screen).contains(frame));
    // The desktop's scale: Qt's own ratio (Xft.dpi, QT_SCALE_FACTOR), or GTK's where larger.
    const double most =
        std::max(window->devicePixelRatio(), double(qEnvironmentVariableIntValue("GDK_SCALE")));
    const double fits =
        std::min({most, double(screen.width() - frame.width() + client.width()) / 1024,
                  double(screen.height() - frame.height() + client.height()) / 768});
    const double drawn = client.width() / 1024.0;
    // The program's scale goes by hundredths of its own pixels.
    const double step = window->devicePixelRatio() / 100;
    QVERIFY2(drawn <= fits + 0.005 && drawn >= fits - step - 0.005,
             qPrintable(QStringLiteral("drawn at %1 (%2 x %3), the largest that fits is %4")
                            .arg(drawn)
                            .arg(client.width())
                            .arg(client.height())
                            .arg(fits)));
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
                const QPoint frame = onServer(window, window->frameGeometry().topLeft());
                run("wmctrl", {"-i", "-r", QString::number(window->winId()), "-e",
                               QStringLiteral("0,%1,%2,-1,-1").arg(frame.x()).arg(frame.y() + 60)});
            }
            // Where the manager put it: a move asked of it in frame or client terms, as the
            // window's gravity says, is not the program's concern.
            QTRY_VERIFY_WITH_TIMEOUT(clientOnServer(window).y() >= expected.y() + 30, Patience);
            expected = clientOnServer(window);
            // The program hears of the move before the user's next click does.
            QTRY_COMPARE_WITH_TIMEOUT(onServer(window, window->geometry().topLeft()), expected,
                                      Patience);
        }
        QWidget* w = from->findChild<QWidget*>(step.section(u'.', 1).section(u':', 0, 0));
        QVERIFY2(w && w->isVisible(), qPrintable(step));
        if (step.endsWith(u":Down"))
            chooseNextByKeys(qobject_cast<QComboBox*>(w));
        else
            click(w);
        QWidget* entered = onView();
        QVERIFY2(entered, qPrintable(step));
        QCOMPARE(entered->geometry(), window->rect());
        QCOMPARE(clientOnServer(window), expected);
        QCOMPARE(onServer(window, window->geometry().topLeft()), expected);
    }
}

int main(int argc, char** argv) {
    return runOnPrivateDesktop<PlacementTest>(argc, argv);
}

#include "placement_test.moc"
