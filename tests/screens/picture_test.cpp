// Pictures: each file exactly the size its controls show it at, drawn from the file made for
// the screen's density, decoded once for every control that shows it, and only when first
// painted. The program runs this at a scale factor of 1 and again at 2.

#include "gui_test.h"
#include "screen_test_support.h"

#include "screens/kit/picture.h"
#include "screens/kit/picture_sizes.h"
#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form3.h"
#include "screens/pages/form4.h"
#include "screens/pages/form5.h"
#include "screens/pages/form6.h"
#include "screens/pages/form7.h"

#include <QBackingStore>
#include <QFile>
#include <QImageReader>

using namespace testing_support;

Q_DECLARE_METATYPE(pictures::NamedTable)

class PictureTest : public GuiTest {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();

    void fileIsTheSizeItIsShownAt_data();
    void fileIsTheSizeItIsShownAt();
    void onePictureHasOneSize_data();
    void onePictureHasOneSize();
    void shownPixelForPixelFromTheFileForTheDensity_data();
    void shownPixelForPixelFromTheFileForTheDensity();
    void sameFileAtSameSizeIsDecodedOnce();
    void decodedAgainWhenResized();
    void decodedOnlyWhenFirstPainted();
    void startScreenLetsGoOfItsPixelsWhenLeft();
    void pageLeftKeepsItsPixelsUntilAnotherIsLeft();
    void levelHiddenOnItsOwnLetsGoOfItsPixels();
    void clickReportedOnlyWhenReleasedInside();

  private:
    screens::Screen& screen(int form);
};

namespace {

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
    GuiTest::initTestCase();
    // The second run must really be at twice the density, or it proves nothing.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

void PictureTest::init() {
    // A fresh program: no screen created, nothing decoded.
    newProgram();
}

screens::Screen& PictureTest::screen(int form) {
    return shell().page(screenNumbered(form));
}

void PictureTest::fileIsTheSizeItIsShownAt_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (int form = 1; form <= 7; ++form)
        for (const screens::Control& c : tableOf(form))
            if (c.kind == screens::Kind::Picture)
                for (const pictures::Density density : pictures::Densities)
                    QTest::newRow(qPrintable(QStringLiteral("Form%1 %2 %3x")
                                                 .arg(form)
                                                 .arg(screens::toQString(c.name))
                                                 .arg(pictures::factor(density))))
                        << pictures::fileFor(screens::toQString(c.picture), density)
                        << pictures::fileSize(pictures::shownSize(c), density);
}

void PictureTest::fileIsTheSizeItIsShownAt() {
    // A file of any other size is scaled on every decode, which costs several times as much
    // and blurs it; a missing file for 2× leaves dense screens with blurred pictures.
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QVERIFY2(QFile::exists(file), qPrintable("no " + file + " among the resources"));
    QImageReader reader(file);
    QCOMPARE(reader.size(), size);
}

void PictureTest::onePictureHasOneSize_data() {
    using screens::Kind;
    // clang-format off
    static constexpr screens::Control same[] = {
        {.name = u"Image1", .kind = Kind::Picture, .twips = {0, 0, 1500, 750}, .picture = u"a.jpg"},
        {.name = u"Image2", .kind = Kind::Picture, .twips = {90, 0, 1500, 750}, .picture = u"a.jpg"},
    };
    static constexpr screens::Control wider[] = {
        {.name = u"Image1", .kind = Kind::Picture, .twips = {0, 0, 1500, 750}, .picture = u"a.jpg"},
        {.name = u"Image2", .kind = Kind::Picture, .twips = {0, 0, 1515, 750}, .picture = u"a.jpg"},
    };
    static constexpr screens::Control bordered[] = {
        {.name = u"Image1", .kind = Kind::Picture, .twips = {0, 0, 1500, 750}, .picture = u"a.jpg"},
        {.name = u"Image2", .kind = Kind::Picture, .twips = {0, 0, 1500, 750}, .border = true,
         .picture = u"a.jpg"},
    };
    // clang-format on
    QTest::addColumn<QList<pictures::NamedTable>>("tables");
    QTest::addColumn<QStringList>("named"); // what the problem must name; none when empty
    QList<pictures::NamedTable> program;
    for (const screens::ScreenEntry& entry : screens::screenTable())
        program.append({screens::toQString(entry.name), entry.table()});
    QTest::newRow("the program's screens") << program << QStringList();
    QTest::newRow("same size at two places")
        << QList<pictures::NamedTable>{{"Form8", same}} << QStringList();
    QTest::newRow("a pixel wider") << QList<pictures::NamedTable>{{"Form8", wider}}
                                   << QStringList{"a.jpg", "Form8 Image1", "Form8 Image2"};
    QTest::newRow("inside a border")
        << QList<pictures::NamedTable>{{"Form8", same}, {"Form9", bordered}}
        << QStringList{"a.jpg", "Form8 Image1, Form8 Image2, Form9 Image1", "Form9 Image2"};
}

void PictureTest::onePictureHasOneSize() {
    QFETCH(QList<pictures::NamedTable>, tables);
    QFETCH(QStringList, named);
    const QStringList problems = pictures::picturesShownBy(tables).problems;
    if (named.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        return;
    }
    QCOMPARE(problems.size(), 1);
    for (const QString& name : named)
        QVERIFY2(problems.first().contains(name), qPrintable(problems.first()));
}

void PictureTest::shownPixelForPixelFromTheFileForTheDensity_data() {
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

void PictureTest::shownPixelForPixelFromTheFileForTheDensity() {
    // Every file is drawn at the size it is shown at, so on a screen at scale 1
    // the pixels shown are the file's own, unscaled.
    QFETCH(int, form);
    QFETCH(QString, control);
    QFETCH(QString, resource);
    QFETCH(bool, border);
    auto* picture = find<screens::Picture>(&screen(form), qPrintable(control));
    const QPixmap pixels = paintedPixels(picture);
    QCOMPARE(pixels.size(), deviceSize(picture, border));
    QCOMPARE(pixels.devicePixelRatio(), picture->devicePixelRatioF());
    const pictures::Density density =
        picture->devicePixelRatioF() > 1 ? pictures::Density::TwoX : pictures::Density::OneX;
    const QImage file(pictures::fileFor(resource, density));
    QVERIFY(!file.isNull());
    QCOMPARE(pixels.toImage().convertToFormat(QImage::Format_RGB32),
             file.convertToFormat(QImage::Format_RGB32));
}

void PictureTest::sameFileAtSameSizeIsDecodedOnce() {
    screens::Screen& start = shell().page<screens::Form1>();
    const QPixmap upper = paintedPixels(find<screens::Picture>(&start, "Image1"));
    const QPixmap lower = paintedPixels(find<screens::Picture>(&start, "Image2"));
    QVERIFY(!upper.isNull());
    QCOMPARE(upper.cacheKey(), lower.cacheKey());
}

void PictureTest::decodedAgainWhenResized() {
    // Smaller displays give the controls smaller rectangles.
    screens::Screen& start = shell().page<screens::Form1>();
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
    screens::Form4& menus = shell().page<screens::Form4>();
    const auto level = [&](const char* name) { return find<screens::Picture>(&menus, name); };
    for (const char* name : {"Image1", "Image6", "Image7"})
        QVERIFY2(level(name)->decoded().isNull(), name);
    shell().start();
    putOnView(shell(), screens::ScreenId::Form4);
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
    shell().start();
    screens::Form1& start = shell().page<screens::Form1>();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    auto* collage = find<screens::Picture>(&start, "Image1");
    QTRY_VERIFY(!collage->decoded().isNull());
    click(find(&start, "Command1"));
    screens::Form2& entry = shell().page<screens::Form2>();
    QVERIFY(QTest::qWaitForWindowExposed(&entry));
    QVERIFY(collage->decoded().isNull());
    QVERIFY(find<screens::Picture>(&start, "Image2")->decoded().isNull());
    // The one window keeps drawing at its own size.
    QTRY_COMPARE(entry.window()->backingStore()->size(), entry.window()->size());
}

void PictureTest::pageLeftKeepsItsPixelsUntilAnotherIsLeft() {
    // Going back to the page just left is a repaint; a page left before that holds no
    // decoded pixels, and decodes them again, the same, on return.
    shell().start();
    screens::Screen& results = putOnView(shell(), screens::ScreenId::Form3);
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    const QList<screens::Picture*> portraits = results.findChildren<screens::Picture*>();
    QVERIFY(!portraits.isEmpty());
    QList<QImage> before;
    for (screens::Picture* portrait : portraits) {
        QTRY_VERIFY2(!portrait->decoded().isNull(), qPrintable(portrait->objectName()));
        before << portrait->decoded().toImage();
    }
    screens::Screen& advice = putOnView(shell(), screens::ScreenId::Form5);
    auto* adviceImage = find<screens::Picture>(&advice, "Image1");
    QTRY_VERIFY(!adviceImage->decoded().isNull());
    for (screens::Picture* portrait : portraits)
        QVERIFY2(!portrait->decoded().isNull(), qPrintable(portrait->objectName()));
    screens::Screen& menus = putOnView(shell(), screens::ScreenId::Form4);
    QTRY_VERIFY(!find<screens::Picture>(&menus, "Image7")->decoded().isNull());
    for (screens::Picture* portrait : portraits)
        QVERIFY2(portrait->decoded().isNull(), qPrintable(portrait->objectName()));
    QVERIFY(!adviceImage->decoded().isNull());
    putOnView(shell(), screens::ScreenId::Form3);
    for (qsizetype i = 0; i < portraits.size(); ++i) {
        QTRY_VERIFY2(!portraits[i]->decoded().isNull(), qPrintable(portraits[i]->objectName()));
        QCOMPARE(portraits[i]->decoded().toImage(), before[i]);
    }
    QVERIFY(adviceImage->decoded().isNull());
    QVERIFY(!find<screens::Picture>(&menus, "Image7")->decoded().isNull());
}

void PictureTest::levelHiddenOnItsOwnLetsGoOfItsPixels() {
    shell().start();
    screens::Screen& menus = putOnView(shell(), screens::ScreenId::Form4);
    QVERIFY(QTest::qWaitForWindowExposed(&menus));
    click(find(&menus, "Command1"));
    auto* base = find<screens::Picture>(&menus, "Image1");
    QTRY_VERIFY(!base->decoded().isNull());
    base->hide();
    QVERIFY(base->decoded().isNull());
    // The levels still on view keep theirs.
    QVERIFY(!find<screens::Picture>(&menus, "Image7")->decoded().isNull());
}

void PictureTest::clickReportedOnlyWhenReleasedInside() {
    shell().start();
    screens::Screen& menus = putOnView(shell(), screens::ScreenId::Form4);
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
