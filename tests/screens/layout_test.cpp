// Layout: every text fits its rectangle in the font it is drawn in, at full size and
// at the smallest scale a small desktop may need, and the program's typeface is the embedded
// one.

#include "gui_test.h"
#include "screen_test_support.h"

#include "content/health_advice.h"
#include "content/menu_catalogue.h"
#include "core/health_results.h"
#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form3.h"
#include "screens/pages/form4.h"
#include "screens/pages/form5.h"
#include "screens/pages/form6.h"
#include "screens/pages/form7.h"

#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

using namespace testing_support;

class LayoutTest : public GuiTest {
    Q_OBJECT

  private slots:
    void cleanup();

    void scaleFits_data();
    void scaleFits();
    void startScreenCentred_data();
    void startScreenCentred();
    void controlsInsideTheirScreen_data();
    void controlsInsideTheirScreen();
    void fixedCaptionsFit_data();
    void fixedCaptionsFit();
    void legendDrawnAsItsLines_data();
    void legendDrawnAsItsLines();
    void gridLinesSingle_data();
    void gridLinesSingle();
    void cellTextsClearOfLines_data();
    void cellTextsClearOfLines();
    void redrawnForTheFrame_data();
    void redrawnForTheFrame();
    void variableTextsFit_data();
    void variableTextsFit();
    void typefaceIsEmbeddedLiberationSans();

  private:
    QList<screens::Screen*> allScreens();
    /// A fresh program whose screens are drawn at `scale`.
    screens::Shell& scaled(double scale);
    std::unique_ptr<screens::Shell> m_scaled;
};

void LayoutTest::cleanup() {
    // The scaled program answers through the program's dialogs: it goes first.
    m_scaled.reset();
    GuiTest::cleanup();
}

QList<screens::Screen*> LayoutTest::allScreens() {
    screens::Shell& s = m_scaled ? *m_scaled : shell();
    QList<screens::Screen*> all;
    for (const screens::ScreenEntry& entry : screens::screenTable())
        all << &s.page(entry.id);
    return all;
}

screens::Shell& LayoutTest::scaled(double scale) {
    m_scaled = std::make_unique<screens::Shell>(program().dialogs, scale);
    return *m_scaled;
}

namespace {

/// The scales the screens are drawn at on the desktops the tests stand for, by name: at
/// plain density down to 640 x 480, and on desktops of two and three times the density,
/// where a pixel of the program is drawn with four or nine pixels of the screen.
QList<std::pair<const char*, double>> drawnScales() {
    return {{"full size", 1.0},
            {"1366 x 768 less a panel", 0.93},
            {"800 x 600", 0.75},
            {"800 x 600, frame assumed", 0.73},
            {"1280 x 1024 at twice the density", 0.62},
            {"640 x 480", 0.57},
            {"1366 x 768 at twice the density", 0.45},
            {"1024 x 768 at three times the density", 0.28}};
}

// Whether `text` fits `w` as drawn: wrapped at words within its width, no word wider than
// the width and no more lines than its height holds.
QString overflow(QWidget* w, const QString& text) {
    QRect area = w->contentsRect();
    int flags = Qt::TextWordWrap;
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        area = button->style()
                   ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                   .adjusted(2, 0, -2, 0);
        flags |= Qt::AlignCenter;
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        area = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        flags = Qt::TextSingleLine;
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                              -label->margin());
    }
    const QFontMetrics metrics(w->font());
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > area.width())
            return QStringLiteral("word '%1' is wider than %2 px").arg(word).arg(area.width());
    const QRect needed = metrics.boundingRect(area, flags, text);
    // A single line may be lower than the font's full line height if its ink fits: a
    // label one pixel shorter than the line still shows capitals and digits whole. (Small
    // fonts round a line's height above their line spacing: a line is as high as the
    // text drawn unwrapped.)
    const bool oneLine =
        needed.height() <= metrics.boundingRect(area, Qt::TextSingleLine, text).height();
    const int inkBottom = metrics.ascent() + metrics.tightBoundingRect(text).bottom() + 1;
    const bool tallEnough =
        needed.height() <= area.height() || (oneLine && inkBottom <= area.height());
    if (!tallEnough || needed.width() > area.width())
        return QStringLiteral("needs %1 x %2 px, has %3 x %4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(area.width())
            .arg(area.height());
    return {};
}

} // namespace

void LayoutTest::scaleFits_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<double>("scale");
    const QMargins thin(1, 20, 1, 1); // a title bar and one-pixel borders
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << thin << 1.0;
    QTest::newRow("exactly the screen and its frame") << QSize(1026, 789) << thin << 1.0;
    QTest::newRow("one pixel too low") << QSize(1026, 788) << thin << 0.99;
    QTest::newRow("800 x 600") << QSize(800, 600) << thin << 0.75;
    QTest::newRow("800 x 600, frame assumed") << QSize(800, 600) << screens::AssumedFrame << 0.73;
    QTest::newRow("1366 x 768 less a 32-pixel panel") << QSize(1366, 736) << thin << 0.93;
    QTest::newRow("1280 x 1024 at twice the density") << QSize(640, 512) << thin << 0.62;
    QTest::newRow("narrow and tall") << QSize(700, 1200) << thin << 0.68;
    QTest::newRow("640 x 480, frame assumed") << QSize(640, 480) << screens::AssumedFrame << 0.57;
    QTest::newRow("1024 x 768 at three times the density, frame assumed")
        << QSize(341, 256) << screens::assumedFrame(3) << 0.28;
    QTest::newRow("800 x 600 at four fifths of the density, frame assumed")
        << QSize(1000, 750) << screens::assumedFrame(0.8) << 0.91;
    QTest::newRow("smaller than any desktop") << QSize(100, 80) << thin << 0.07;
    QTest::newRow("no room beside the frame") << QSize(2, 21) << thin << 0.01;
}

void LayoutTest::scaleFits() {
    QFETCH(QSize, available);
    QFETCH(QMargins, frame);
    QFETCH(double, scale);
    QCOMPARE(screens::windowScale(available, frame), scale);
}

void LayoutTest::startScreenCentred_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<bool>("fits");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << true;
    QTest::newRow("below a panel, right of a dock") << QRect(64, 32, 1856, 1048) << true;
    QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << false;
    QTest::newRow("a second monitor, below a panel") << QRect(1920, 40, 800, 560) << false;
}

void LayoutTest::startScreenCentred() {
    QFETCH(QRect, available);
    QFETCH(bool, fits);
    const QMargins frame = screens::AssumedFrame;
    const QRect client = screens::centredClient(QSize(1024, 768), available, frame);
    const QRect outer = client.marginsAdded(frame);
    QCOMPARE(client.size(), QSize(1024, 768));
    if (fits) {
        QVERIFY(available.contains(outer));
        QVERIFY((outer.center() - available.center()).manhattanLength() <= 1);
    } else {
        // The title bar and the top-left controls stay reachable.
        QCOMPARE(outer.topLeft(), available.topLeft());
    }
}

void LayoutTest::controlsInsideTheirScreen_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("headingPixels"); // the data-entry heading, 12 points
    QTest::newRow("full size") << 1.0 << QSize(1024, 768) << 16;
    QTest::newRow("800 x 600") << 0.75 << QSize(768, 576) << 12;
    QTest::newRow("640 x 480") << 0.57 << QSize(584, 438) << 9;
    QTest::newRow("1024 x 768 at three times the density") << 0.28 << QSize(287, 215) << 4;
}

void LayoutTest::controlsInsideTheirScreen() {
    QFETCH(double, scale);
    QFETCH(QSize, client);
    QFETCH(int, headingPixels);
    screens::Shell& shell = scaled(scale);
    QCOMPARE(shell.window().size(), client);
    QCOMPARE(shell.window().minimumSize(), shell.window().maximumSize());
    for (screens::Screen* screen : allScreens()) {
        QCOMPARE(screen->size(), client);
        QCOMPARE(screen->minimumSize(), screen->maximumSize());
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || shell.pageOf(w) != screen)
                continue;
            // A pixel of rounding may reach past the edge, never a control's worth.
            const QRect inside = screen->rect().adjusted(0, 0, 1, 1);
            QVERIFY2(inside.contains(QRect(w->mapTo(screen, QPoint()), w->size())),
                     qPrintable(screen->objectName() + '.' + w->objectName()));
        }
    }
    QCOMPARE(find(&shell.page<screens::Form2>(), "Label1")->font().pixelSize(), headingPixels);
}

void LayoutTest::fixedCaptionsFit_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("scale");
    for (const auto& [desktop, scale] : drawnScales())
        for (int form = 1; form <= 7; ++form)
            QTest::addRow("Form%d, %s", form, desktop) << form << scale;
}

void LayoutTest::fixedCaptionsFit() {
    QFETCH(int, form);
    QFETCH(double, scale);
    if (scale != 1)
        scaled(scale);
    screens::Screen* screen = allScreens()[form - 1];
    int checked = 0;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        if (text.trimmed().isEmpty())
            continue;
        const QString problem = overflow(w, text);
        QVERIFY2(problem.isEmpty(), qPrintable(w->objectName() + ": " + problem));
        ++checked;
    }
    QVERIFY(checked > 0);
}

void LayoutTest::legendDrawnAsItsLines_data() {
    QTest::addColumn<double>("scale");
    for (const auto& [desktop, scale] : drawnScales())
        QTest::newRow(desktop) << scale;
}

void LayoutTest::legendDrawnAsItsLines() {
    QFETCH(double, scale);
    screens::Shell& drawn = scale == 1 ? shell() : scaled(scale);
    auto* legend = find<QLabel>(&drawn.page<screens::Form2>(), "Label12");
    // Its runs of blanks were meant to start the heading and each level on a line of its own.
    const QStringList lines =
        legend->text().split(QRegularExpression(QStringLiteral(" {3,}")), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    legend->show();
    const QImage image = legend->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRgb back = legend->palette().color(QPalette::Window).rgb();
    const QFontMetricsF metrics(legend->font());
    const QRect area = legend->contentsRect().adjusted(legend->margin(), legend->margin(),
                                                       -legend->margin(), -legend->margin());
    // Where the ink lies between the heights `top` and `bottom` of the label, in its
    // pixels; an empty range when there is none.
    const auto ink = [&](qreal top, qreal bottom) {
        int left = image.width(), right = -1;
        for (int y = int(std::ceil(top * ratio)); y < bottom * ratio && y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != (back & 0xFFFFFF)) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
        return std::pair{left / ratio, right / ratio};
    };
    // Each line one line's height below the one before, from the top: its letters stand on
    // its baseline (the rows of small letters, which neither the accents of the line below
    // nor the descenders of the line above reach), and no further line below the last.
    const qreal pitch = metrics.lineSpacing();
    const auto baseline = [&](qsizetype line) {
        return area.top() + qreal(line) * pitch + metrics.ascent();
    };
    for (int i = 0; i < lines.size(); ++i) {
        const auto [left, right] = ink(baseline(i) - metrics.xHeight(), baseline(i));
        const qreal width = metrics.horizontalAdvance(lines[i].trimmed());
        const QString where = QStringLiteral("line %1, ink from %2 to %3, text %4 wide in %5")
                                  .arg(i + 1)
                                  .arg(left)
                                  .arg(right)
                                  .arg(width)
                                  .arg(area.width());
        QVERIFY2(right > left, qPrintable(where));
        if (i == 0) { // the heading, centred
            QVERIFY2(std::abs((left + right) / 2 - area.center().x() - 0.5) <= 2,
                     qPrintable(where));
        } else { // a level, from the left edge to its text's end
            QVERIFY2(left - area.left() <= 2, qPrintable(where));
            QVERIFY2(std::abs(right - area.left() - width) <= 2, qPrintable(where));
        }
        QVERIFY2(right <= area.right() + 1, qPrintable(where));
    }
    const auto [left, right] = ink(baseline(lines.size()) - metrics.xHeight(), area.bottom() + 1);
    QVERIFY2(right < left, "a line below the last");
}

void LayoutTest::gridLinesSingle_data() {
    QTest::addColumn<double>("scale");
    for (const auto& [desktop, scale] : drawnScales())
        QTest::newRow(desktop) << scale;
}

void LayoutTest::gridLinesSingle() {
    QFETCH(double, scale);
    screens::Shell& drawn = scale == 1 ? shell() : scaled(scale);
    screens::Form6& week = drawn.page<screens::Form6>(); // its cells still empty
    const QImage image = week.grab().toImage();
    const int ratio = qRound(image.devicePixelRatio());
    // The lengths of the runs of line pixels (the cells' blue borders, the headings' red
    // ones) from `from` to `to`, in the screen's pixels, one end to the other.
    const auto lines = [&](QPoint from, QPoint to) {
        QList<int> runs;
        int run = 0;
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                          (to.y() > from.y()) - (to.y() < from.y()));
        for (QPoint p = from * ratio; p != to * ratio + step; p += step) {
            const QRgb colour = image.pixel(p) & 0xFFFFFF;
            if (colour == 0x0000C0 || colour == 0xFF0000) {
                ++run;
            } else if (run) {
                runs << run;
                run = 0;
            }
        }
        return runs;
    };
    const auto cell = [&](int day, int meal) {
        return find(&week, qPrintable(QStringLiteral("Label%1").arg(14 + 5 * day + meal)))
            ->geometry();
    };
    // Across each block's first row, and down its first column from above its heading.
    for (const auto& [first, last] : {std::pair{0, 3}, std::pair{4, 6}}) {
        const QRect start = cell(first, 0), end = cell(last, 4);
        const int across = start.top() + start.height() * 3 / 4;
        const QList<int> columns =
            lines({start.left() - 2, across}, {cell(last, 0).right() + 2, across});
        QCOMPARE(columns, QList<int>(last - first + 2, ratio));
        const int down = start.left() + start.width() / 10;
        const QList<int> rows = lines({down, start.top() - find(&week, "Label2")->height() - 2},
                                      {down, end.bottom() + 2});
        QCOMPARE(rows, QList<int>(7, ratio)); // above and below the heading, and six rows
    }
}

void LayoutTest::cellTextsClearOfLines_data() {
    QTest::addColumn<double>("scale");
    for (const auto& [desktop, scale] : drawnScales())
        QTest::newRow(desktop) << scale;
}

void LayoutTest::cellTextsClearOfLines() {
    QFETCH(double, scale);
    screens::Shell& drawn = scale == 1 ? shell() : scaled(scale);
    screens::Form6& week = drawn.page<screens::Form6>();
    for (const kalozon::WeeklyMenu& menu : kalozon::MenuCatalogue()) {
        week.showMenu(menu);
        const QImage image = week.grab().toImage();
        const int ratio = qRound(image.devicePixelRatio());
        for (int label = 14; label <= 48; ++label) {
            QWidget* cell = find(&week, qPrintable(QStringLiteral("Label%1").arg(label)));
            // The pixel inside the cell's line all round is the cell's own colour.
            const QRect line(cell->geometry().topLeft() * ratio, cell->size() * ratio);
            const QRect inside = line.adjusted(ratio, ratio, -ratio, -ratio);
            QList<QPoint> ring;
            for (int x = inside.left(); x <= inside.right(); ++x)
                for (int y = 0; y < ratio; ++y)
                    ring << QPoint(x, inside.top() + y) << QPoint(x, inside.bottom() - y);
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = 0; x < ratio; ++x)
                    ring << QPoint(inside.left() + x, y) << QPoint(inside.right() - x, y);
            const bool clear = std::all_of(ring.cbegin(), ring.cend(), [&](QPoint p) {
                return (image.pixel(p) & 0xFFFFFF) == 0xFFE0C0;
            });
            QVERIFY2(clear, qPrintable(screens::toQString(menu.Title) + ", " + cell->objectName() +
                                       ": " + qobject_cast<QLabel*>(cell)->text()));
        }
    }
}

void LayoutTest::redrawnForTheFrame_data() {
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("thin, as assumed") << QMargins(1, 20, 1, 1) << false;
    QTest::newRow("a title bar taller than assumed") << QMargins(2, 150, 2, 2) << false;
    QTest::newRow("a title bar too tall for the window") << QMargins(2, 480, 2, 2) << true;
}

void LayoutTest::redrawnForTheFrame() {
    QFETCH(QMargins, frame);
    QFETCH(bool, smaller);
    // Every screen exists when the frame becomes known, the menu grid and the activity
    // legend have something to show, and no control has the focus mark.
    const auto fill = [](screens::Shell& program) {
        for (const screens::ScreenEntry& entry : screens::screenTable())
            program.page(entry.id);
        program.page<screens::Form6>().showMenu(kalozon::MenuCatalogue()[2]);
        find(&program.page<screens::Form2>(), "Label12")->show();
    };
    fill(shell());
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    const QRect before = shell().window().geometry();
    const QRect available = shell().window().screen()->availableGeometry();
    shell().framed(frame);
    QVERIFY(shell().frameKnown());
    // Inside the desktop with the frame, moved only if it had to be.
    QVERIFY(available.contains(shell().window().geometry().marginsAdded(frame)));
    if (available.contains(before.marginsAdded(frame)))
        QCOMPARE(shell().window().geometry(), before);
    const double fits = smaller ? screens::windowScale(available.size(), frame) : 1.0;
    QCOMPARE(shell().scale().factor(), fits);
    // Every screen looks as it would had the program started at that scale.
    const QList<screens::Screen*> redrawn = allScreens();
    screens::Shell& fresh = scaled(fits);
    fill(fresh);
    for (screens::Screen* screen : redrawn) {
        const QImage image = screen->grab().toImage();
        QCOMPARE(image.size(), fresh.window().size() * image.devicePixelRatio());
        const QImage other = fresh.page(screenNamed(screen->objectName())).grab().toImage();
        if (image != other) {
            image.save("/tmp/vis/a_" + screen->objectName() + ".png");
            other.save("/tmp/vis/b_" + screen->objectName() + ".png");
        }
        QVERIFY2(image == other, qPrintable(screen->objectName()));
    }
}

void LayoutTest::variableTextsFit_data() {
    QTest::addColumn<double>("scale");
    for (const auto& [desktop, scale] : drawnScales())
        QTest::newRow(desktop) << scale;
}

void LayoutTest::variableTextsFit() {
    QFETCH(double, scale);
    screens::Shell& drawn = scale == 1 ? shell() : scaled(scale);
    // The widest result lines: a one-decimal index and the longest category label.
    kalozon::HealthResults widest;
    widest.Bmi = 38.8;
    widest.Category = kalozon::BodyCategory::MildlyObese;
    widest.IdealWeight = widest.MinIdealWeight = widest.MaxIdealWeight = 116;
    widest.DailyCalories = 4500;
    drawn.page<screens::Form3>().showResults(kalozon::PersonalData{}, widest, kalozon::GreekFormat);
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"}) {
        auto* line = find<QLabel>(&drawn.page<screens::Form3>(), name);
        QVERIFY2(overflow(line, line->text()).isEmpty(), name);
    }
    // Every cell of every menu fits its cell.
    auto* cell = find<QLabel>(&drawn.page<screens::Form6>(), "Label14");
    for (const kalozon::WeeklyMenu& menu : kalozon::MenuCatalogue()) {
        for (const auto& day : menu.Cells)
            for (const auto text : day) {
                const QString problem = overflow(cell, screens::toQString(text));
                QVERIFY2(problem.isEmpty(), qPrintable(screens::toQString(text) + ": " + problem));
            }
        auto* title = find<QLabel>(&drawn.page<screens::Form6>(), "Label1");
        QVERIFY(overflow(title, screens::toQString(menu.Title)).isEmpty());
    }
    // Every advice fits the health-problems labels.
    for (const kalozon::HealthAdvice& advice : kalozon::HealthAdviceCatalogue()) {
        QVERIFY(overflow(find(&drawn.page<screens::Form5>(), "Label2"),
                         screens::toQString(advice.CategoryLabel))
                    .isEmpty());
        QVERIFY(overflow(find(&drawn.page<screens::Form5>(), "Label3"),
                         screens::toQString(advice.RiskText))
                    .isEmpty());
        QVERIFY(overflow(find(&drawn.page<screens::Form5>(), "Label4"),
                         screens::toQString(advice.DetailText))
                    .isEmpty());
    }
}

void LayoutTest::typefaceIsEmbeddedLiberationSans() {
    for (screens::Screen* screen : allScreens())
        for (QWidget* w : screen->findChildren<QLabel*>()) {
            const QFontInfo face(w->font());
            QCOMPARE(face.family(), QString("Liberation Sans"));
            QCOMPARE(face.italic(), w->font().italic());
            QCOMPARE(face.bold(), w->font().bold());
        }
    // All four faces are the very release the program carries, the italic ones there once a
    // text asked: its own copy, or the desktop's where that is the same release. Either way
    // every outline and every header field is the one the program carries.
    const struct {
        const char* file;
        bool bold;
        bool italic;
    } faces[] = {{"Regular", false, false},
                 {"Bold", true, false},
                 {"Italic", false, true},
                 {"BoldItalic", true, true}};
    for (const auto& face : faces) {
        QFile own(QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(face.file)));
        QVERIFY2(own.open(QIODevice::ReadOnly), face.file);
        const QRawFont carried(own.readAll(), 12);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(face.bold);
        font.setItalic(face.italic);
        const QRawFont used = QRawFont::fromFont(font);
        for (const char* table : {"head", "glyf"})
            QVERIFY2(used.fontTable(table) == carried.fontTable(table),
                     qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(face.file),
                                                            QLatin1String(table))));
    }
    // 12 points at 96 dots per inch, whatever the desktop's font DPI.
    QCOMPARE(find(&shell().page<screens::Form2>(), "Label1")->font().pixelSize(), 16);
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
