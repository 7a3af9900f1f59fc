// Pictures: each drawn from the file made for the screen's density, decoded at the size
// drawn, once for every control that shows it, and only when first painted. The program
// runs this at a scale factor of 1 and again at 2.

#include "screen_test_support.h"

#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "screens/picture.h"

#include <QBackingStore>
#include <QFileInfo>
#include <QImageReader>

using namespace testing_support;

class PictureTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drawnFromTheFileForTheDensity_data();
    void drawnFromTheFileForTheDensity();
    void sameFileAtSameSizeIsDecodedOnce();
    void decodedAgainWhenResized();
    void decodedOnlyWhenFirstPainted();
    void startScreenLetsGoOfItsPixelsWhenLeft();
    void clickReportedOnlyWhenReleasedInside();

  private:
    screens::Screen& screen(int form);
    std::unique_ptr<Program> m_program;
};

namespace {

/// What the program should show for `resource` at `device` pixels: the file drawn at twice
/// the size on a screen of higher density, decoded straight to that size.
QImage expectedPixels(const QString& resource, QSize device, qreal ratio) {
    const QFileInfo info(resource);
    const QString file =
        ratio > 1 ? info.path() + '/' + info.completeBaseName() + "@2x." + info.suffix() : resource;
    QImageReader reader(file);
    reader.setScaledSize(device);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

/// Paints `picture` as it would be painted on screen and returns what it decoded.
QPixmap paintedPixels(screens::Picture* picture) {
    picture->grab();
    return picture->decoded();
}

QSize deviceSize(QWidget* w, bool border) {
    const QSize inner = border ? w->size() - QSize(2, 2) : w->size();
    return (QSizeF(inner) * w->devicePixelRatioF()).toSize();
}

} // namespace

void PictureTest::initTestCase() {
    // The second run must really be at twice the density, or it proves nothing.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

void PictureTest::init() {
    // A fresh program: no screen created, nothing decoded.
    m_program = std::make_unique<Program>();
}

void PictureTest::cleanup() {
    m_program.reset();
}

screens::Screen& PictureTest::screen(int form) {
    return m_program->shell->screen(screenNumbered(form));
}

void PictureTest::drawnFromTheFileForTheDensity_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("border");
    for (int form = 1; form <= 7; ++form)
        for (const screens::Control& c : tableOf(form))
            if (c.kind == screens::Kind::Picture)
                QTest::newRow(qPrintable(
                    QStringLiteral("Form%1 %2").arg(form).arg(screens::toQString(c.name))))
                    << form << screens::toQString(c.name) << screens::toQString(c.picture)
                    << c.border;
}

void PictureTest::drawnFromTheFileForTheDensity() {
    QFETCH(int, form);
    QFETCH(QString, control);
    QFETCH(QString, resource);
    QFETCH(bool, border);
    auto* picture = find<screens::Picture>(&screen(form), qPrintable(control));
    const QSize device = deviceSize(picture, border);
    const QPixmap pixels = paintedPixels(picture);
    QCOMPARE(pixels.size(), device);
    QCOMPARE(pixels.devicePixelRatio(), picture->devicePixelRatioF());
    const QImage expected = expectedPixels(resource, device, picture->devicePixelRatioF());
    QVERIFY(!expected.isNull());
    QCOMPARE(pixels.toImage().convertToFormat(QImage::Format_RGB32), expected);
}

void PictureTest::sameFileAtSameSizeIsDecodedOnce() {
    screens::Screen& start = m_program->shell->screen<screens::Form1>();
    const QPixmap upper = paintedPixels(find<screens::Picture>(&start, "Image1"));
    const QPixmap lower = paintedPixels(find<screens::Picture>(&start, "Image2"));
    QVERIFY(!upper.isNull());
    QCOMPARE(upper.cacheKey(), lower.cacheKey());
}

void PictureTest::decodedAgainWhenResized() {
    // Smaller displays give the controls smaller rectangles.
    screens::Screen& start = m_program->shell->screen<screens::Form1>();
    auto* upper = find<screens::Picture>(&start, "Image1");
    auto* lower = find<screens::Picture>(&start, "Image2");
    const QPixmap before = paintedPixels(upper);
    paintedPixels(lower);
    upper->resize(upper->size() / 2);
    const QPixmap after = paintedPixels(upper);
    QCOMPARE(after.size(), deviceSize(upper, true));
    QVERIFY(after.cacheKey() != before.cacheKey());
    // The other control keeps its size and its pixels.
    QCOMPARE(paintedPixels(lower).cacheKey(), before.cacheKey());
}

void PictureTest::decodedOnlyWhenFirstPainted() {
    screens::Form4& menus = m_program->shell->screen<screens::Form4>();
    const auto level = [&](const char* name) { return find<screens::Picture>(&menus, name); };
    for (const char* name : {"Image1", "Image6", "Image7"})
        QVERIFY2(level(name)->decoded().isNull(), name);
    m_program->shell->start();
    putOnView(*m_program->shell, screens::ScreenId::Form4);
    QVERIFY(QTest::qWaitForWindowExposed(&menus));
    QTRY_VERIFY(!level("Image7")->decoded().isNull());
    QVERIFY(!level("Image6")->decoded().isNull());
    // The pyramid's base is hidden until the pyramid is started.
    QVERIFY(level("Image1")->decoded().isNull());
    click(find(&menus, "Command1"));
    QTRY_VERIFY(!level("Image1")->decoded().isNull());
}

void PictureTest::startScreenLetsGoOfItsPixelsWhenLeft() {
    // Nothing leads back to the start screen, so its collage goes as soon as it is left.
    m_program->shell->start();
    screens::Form1& start = m_program->shell->screen<screens::Form1>();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    auto* collage = find<screens::Picture>(&start, "Image1");
    QTRY_VERIFY(!collage->decoded().isNull());
    click(find(&start, "Command1"));
    screens::Form2& entry = m_program->shell->screen<screens::Form2>();
    QVERIFY(QTest::qWaitForWindowExposed(&entry));
    QVERIFY(collage->decoded().isNull());
    QVERIFY(find<screens::Picture>(&start, "Image2")->decoded().isNull());
    // The one window keeps drawing at its own size.
    QTRY_COMPARE(entry.window()->backingStore()->size(), entry.window()->size());
}

void PictureTest::clickReportedOnlyWhenReleasedInside() {
    m_program->shell->start();
    screens::Screen& menus = putOnView(*m_program->shell, screens::ScreenId::Form4);
    auto* base = find<screens::Picture>(&menus, "Image1");
    base->show();
    int clicks = 0;
    connect(base, &screens::Picture::clicked, this, [&] { ++clicks; });
    click(base);
    QCOMPARE(clicks, 1);
    QTest::mousePress(base, Qt::LeftButton, {}, base->rect().center());
    QTest::mouseRelease(base, Qt::LeftButton, {}, base->rect().bottomRight() + QPoint(5, 5));
    QCOMPARE(clicks, 1);
    QTest::mouseClick(base, Qt::RightButton, {}, base->rect().center());
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
