// What a screen reader is told: one frame named by the caption of the page on view, each page
// a panel named by its caption, the text boxes and buttons by name, the boxes and the sex
// buttons tied to the headings beside them, the pictures as images, the pyramid's box as a
// panel, and the pyramid revealed through the press action of the level that invites a click.

#include "content/menu_catalogue.h"
#include "gui_test.h"
#include "screen_test_support.h"
#include "screens/kit/picture.h"
#include "screens/kit/spoken.h"
#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form3.h"
#include "screens/pages/form4.h"
#include "screens/pages/form5.h"
#include "screens/pages/form6.h"
#include "screens/pages/form7.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>
#include <utility>

using namespace testing_support;
using screens::toQString;

namespace {

const QString PyramidName = QStringLiteral("Πυραμίδα της Μεσογειακής Διατροφής");

QAccessibleInterface* reader(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

/// The actions a screen reader is offered on `w`.
QStringList actionsOf(QWidget* w) {
    QAccessibleActionInterface* actions = reader(w)->actionInterface();
    return actions ? actions->actionNames() : QStringList{};
}

/// Runs the action `name` on `w` as a screen reader does.
void act(QWidget* w, const QString& name) {
    QAccessibleActionInterface* actions = reader(w)->actionInterface();
    QVERIFY(actions);
    actions->doAction(name);
}

} // namespace

class AccessibilityTest : public GuiTest {
    Q_OBJECT

  private slots:
    void init();

    void oneFrameNamedByTheCaptionOnView_data();
    void oneFrameNamedByTheCaptionOnView();
    void moveAnnouncesCaptionAndFocus();
    void frameNameFollowsTheCaption();
    void controlsNamed_data();
    void controlsNamed();
    void fieldsTiedToTheirHeadings_data();
    void fieldsTiedToTheirHeadings();
    void picturesAreImages_data();
    void picturesAreImages();
    void everyPictureIsDescribed();
    void pyramidBoxIsAPanel();
    void pressOfferedWhileALevelInvites_data();
    void pressOfferedWhileALevelInvites();
    void pressRevealsTheWholePyramid();
    void pressNoLongerOfferedDoesNothing();
    void weekIsATable();
    void titlesSpokenInGreek_data();
    void titlesSpokenInGreek();
    void creditsSaidInFullOnArrival();
    void hintsSaidWithWhatTheyAreAbout();

  private:
    screens::Screen& screen(int number);
    [[nodiscard]] bool openMenus();
    QWidget* level(int k) {
        return shell().page<screens::Form4>().findChild<QWidget*>(QStringLiteral("Image%1").arg(k));
    }
    QList<int> shownLevels();
};

screens::Screen& AccessibilityTest::screen(int number) {
    return shell().page(screenNumbered(number));
}

/// From the results screen to the suggested menus, as the person gets there, so that the
/// pyramid shows its heading alone.
bool AccessibilityTest::openMenus() {
    QWidget* results = &shell().page<screens::Form3>();
    click(find(results, "Command3"));
    return QTest::qWaitForWindowExposed(&shell().page<screens::Form4>());
}

/// The pyramid's levels that are not hidden, by number (1 the base, 7 the heading).
QList<int> AccessibilityTest::shownLevels() {
    QList<int> shown;
    for (int k = 1; k <= 7; ++k)
        if (!level(k)->isHidden())
            shown << k;
    return shown;
}

void AccessibilityTest::init() {
    // Every case starts on the results screen of a fresh program.
    QVERIFY(startProgram());
    shell().move(shell().page<screens::Form1>(), shell().page<screens::Form3>());
    QVERIFY(QTest::qWaitForWindowExposed(&shell().page<screens::Form3>()));
}

void AccessibilityTest::oneFrameNamedByTheCaptionOnView_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("menu"); // the weekly menu shown before the page comes on view, or -1
    QTest::addColumn<QString>("caption");

    QTest::newRow("Form1") << 1 << -1 << QStringLiteral("ΚΑΛΟΖΩΝ");
    QTest::newRow("Form2") << 2 << -1 << QStringLiteral("ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ");
    QTest::newRow("Form3") << 3 << -1 << QStringLiteral("ΑΠΟΤΕΛΕΣΜΑΤΑ");
    QTest::newRow("Form4") << 4 << -1 << QStringLiteral("ΠΡΟΤΕΙΝΟΜΕΝΑ ΜΕΝΟΥ");
    QTest::newRow("Form5") << 5 << -1 << QStringLiteral("ΠΙΘΑΝΑ ΠΡΟΒΛΗΜΑΤΑ ΥΓΕΙΑΣ");
    QTest::newRow("Form6 before any menu") << 6 << -1 << QStringLiteral(" ");
    QTest::newRow("Form6 with the 2400-calorie menu")
        << 6 << 3 << QStringLiteral("ΜΕΝΟY 2400 ΘΕΡΜΙΔΩΝ");
    QTest::newRow("Form7") << 7 << -1 << QStringLiteral("ΣΥΝΤΕΛΕΣΤΕΣ - ΒΙΒΛΙΟΓΡΑΦΙΑ");
}

void AccessibilityTest::oneFrameNamedByTheCaptionOnView() {
    QFETCH(int, number);
    QFETCH(int, menu);
    QFETCH(QString, caption);

    if (menu >= 0)
        shell().page<screens::Form6>().showMenu(
            kalozon::MenuCatalogue()[static_cast<std::size_t>(menu)]);
    screens::Screen& page = putOnView(shell(), screenNumbered(number));
    QAccessibleInterface* frame = reader(&shell().window());
    QCOMPARE(frame->role(), QAccessible::Window);
    // The title bar shows the caption as drawn; the frame is named by it as it is meant to be
    // heard (a menu's Latin "Y" as the Greek letter).
    QCOMPARE(shell().window().windowTitle(), caption);
    QCOMPARE(frame->text(QAccessible::Name), screens::spokenForm(caption));
    QCOMPARE(page.windowTitle(), caption);
    // The page is a panel of the frame, not a window of its own, named by the same caption as
    // it is meant to be heard (a menu's Latin "Y" as the Greek letter): a reader names it as
    // the focus enters it.
    QCOMPARE(reader(&page)->role(), QAccessible::Grouping);
    QCOMPARE(reader(&page)->text(QAccessible::Name), QString(caption).replace(u'Y', u'Υ'));
    QCOMPARE(reader(&page)->parent(), frame);
}

namespace {

// What the program tells screen readers, as the accessibility bridge receives it.
QList<std::pair<QAccessible::Event, QObject*>> announced;

void record(QAccessibleEvent* event) {
    announced.append({event->type(), event->object()});
}

} // namespace

void AccessibilityTest::moveAnnouncesCaptionAndFocus() {
    QAccessible::installUpdateHandler(&record);
    QAccessible::setActive(true);
    if (!QAccessible::isActive()) {
        QAccessible::installUpdateHandler(nullptr);
        QSKIP("this platform has no accessibility bridge to announce to");
    }
    announced.clear();
    QWidget* menus = find(&shell().page<screens::Form3>(), "Command3");
    click(menus);
    const QList<std::pair<QAccessible::Event, QObject*>> heard = announced;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);

    QVERIFY(heard.contains(
        std::pair{QAccessible::NameChanged, static_cast<QObject*>(&shell().window())}));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && shell().page<screens::Form4>().isAncestorOf(focus));
    QVERIFY(heard.contains(std::pair{QAccessible::Focus, static_cast<QObject*>(focus)}));
    QCOMPARE(reader(&shell().window())->text(QAccessible::Name),
             QStringLiteral("ΠΡΟΤΕΙΝΟΜΕΝΑ ΜΕΝΟΥ"));
}

void AccessibilityTest::frameNameFollowsTheCaption() {
    QVERIFY(openMenus());
    screens::Form6& week = shell().page<screens::Form6>();
    QAccessibleInterface* frame = reader(&shell().window());
    putOnView(shell(), screens::ScreenId::Form6);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral(" "));

    week.showMenu(kalozon::MenuCatalogue()[3]);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("ΜΕΝΟΥ 2400 ΘΕΡΜΙΔΩΝ"));
    QCOMPARE(shell().window().windowTitle(), toQString(kalozon::MenuCatalogue()[3].Title));
    week.showMenu(kalozon::MenuCatalogue()[0]);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("ΜΕΝΟΥ 1000 ΘΕΡΜΙΔΩΝ"));
    QCOMPARE(frame->role(), QAccessible::Window);
}

void AccessibilityTest::controlsNamed_data() {
    QTest::addColumn<QString>("control"); // "FormN.Name"
    QTest::addColumn<QString>("name");

    // The text boxes are named by the headings beside them.
    QTest::newRow("Form2.Text1") << QStringLiteral("Form2.Text1") << QStringLiteral("ΒΑΡΟΣ");
    QTest::newRow("Form2.Text2") << QStringLiteral("Form2.Text2") << QStringLiteral("ΥΨΟΣ");
    QTest::newRow("Form2.Text3") << QStringLiteral("Form2.Text3") << QStringLiteral("ΗΛΙΚΙΑ");
    QTest::newRow("Form2.Text4") << QStringLiteral("Form2.Text4")
                                 << QStringLiteral("ΔΡΑΣΤΗΡΙΟΤΗΤΑ");
    QTest::newRow("Form2.Command1")
        << QStringLiteral("Form2.Command1") << QStringLiteral("Υπολογίστε Αποτελέσματα");
    // The sex buttons are one set, each with its place in it.
    QTest::newRow("Form2.Option1")
        << QStringLiteral("Form2.Option1") << QStringLiteral("Άνδρας, 1 από 2");
    QTest::newRow("Form2.Option2")
        << QStringLiteral("Form2.Option2") << QStringLiteral("Γυναίκα, 2 από 2");
}

void AccessibilityTest::controlsNamed() {
    QFETCH(QString, control);
    QFETCH(QString, name);

    QWidget* page = &shell().page(screenNamed(control.section(u'.', 0, 0)));
    QCOMPARE(reader(find(page, qPrintable(control.section(u'.', 1))))->text(QAccessible::Name),
             name);
}

void AccessibilityTest::fieldsTiedToTheirHeadings_data() {
    QTest::addColumn<QString>("control"); // on Form2
    QTest::addColumn<bool>("checkFirst"); // a sex button checked by a reader's toggle first
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("description");

    QTest::newRow("Text1") << "Text1" << false << "ΒΑΡΟΣ"
                           << "Δώστε το βάρος σας από 30 έως 300 κιλά";
    QTest::newRow("Text2") << "Text2" << false << "ΥΨΟΣ"
                           << "Δώστε το ύψος σας από 100 εκ. έως  220 εκ.";
    QTest::newRow("Text3") << "Text3" << false << "ΗΛΙΚΙΑ"
                           << "Δώστε την ηλικία σας απο 18 έως 80 ετών";
    QTest::newRow("Text4") << "Text4" << false << "ΔΡΑΣΤΗΡΙΟΤΗΤΑ"
                           << "Δώστε μια δραστηριότητα από 1 - 5";
    // The Tab key reaches the checked button of the two.
    QTest::newRow("Option1, checked from the start") << "Option1" << false << "ΦΥΛΟ"
                                                     << "Δώστε το φύλο σας";
    QTest::newRow("Option2, once a reader has checked it") << "Option2" << true << "ΦΥΛΟ"
                                                           << "Δώστε το φύλο σας";
}

void AccessibilityTest::fieldsTiedToTheirHeadings() {
    QFETCH(QString, control);
    QFETCH(bool, checkFirst);
    QFETCH(QString, heading);
    QFETCH(QString, description);

    QWidget* field = find(&shell().page<screens::Form2>(), qPrintable(control));
    if (checkFirst)
        act(field, QAccessibleActionInterface::toggleAction());
    QStringList labels;
    for (const auto& [label, relation] : reader(field)->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{heading});
    QCOMPARE(reader(field)->text(QAccessible::Description), description);
}

void AccessibilityTest::picturesAreImages_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("description");

    for (int number = 1; number <= 7; ++number)
        for (const screens::Control& c : tableOf(number))
            if (c.kind == screens::Kind::Picture)
                QTest::addRow("Form%d.%s", number, qPrintable(toQString(c.name)))
                    << number << toQString(c.name) << toQString(c.description);
}

void AccessibilityTest::picturesAreImages() {
    QFETCH(int, number);
    QFETCH(QString, picture);
    QFETCH(QString, description);

    QVERIFY(!description.isEmpty());
    auto* w = screen(number).findChild<screens::Picture*>(picture);
    QVERIFY(w);
    QAccessibleInterface* image = reader(w);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Name), description);
    QCOMPARE(image->text(QAccessible::Description), description);
}

void AccessibilityTest::everyPictureIsDescribed() {
    // Every picture on every page, whether its screen's table lists it or not.
    for (const screens::ScreenEntry& entry : screens::screenTable())
        for (QWidget* picture : shell().page(entry.id).findChildren<screens::Picture*>())
            QVERIFY2(!picture->accessibleDescription().isEmpty(),
                     qPrintable(toQString(entry.name) + '.' + picture->objectName()));
}

void AccessibilityTest::pyramidBoxIsAPanel() {
    QAccessibleInterface* box = reader(find(&shell().page<screens::Form4>(), "Picture1"));
    QCOMPARE(box->role(), QAccessible::Grouping);
    QCOMPARE(box->text(QAccessible::Name), PyramidName);
    // The levels are read as the panel's children.
    QAccessibleInterface* base = reader(level(1));
    QCOMPARE(base->parent()->object(), box->object());
}

void AccessibilityTest::pressOfferedWhileALevelInvites_data() {
    QTest::addColumn<int>("revealed"); // levels shown, from the base up
    QTest::addColumn<int>("offering"); // the level that offers the press action, or 0

    QTest::newRow("the heading alone: none") << 0 << 0;
    QTest::newRow("the base alone: the base") << 1 << 1;
    QTest::newRow("two levels: the second") << 2 << 2;
    QTest::newRow("four levels: the fourth") << 4 << 4;
    QTest::newRow("five levels: the fifth") << 5 << 5;
    QTest::newRow("the whole pyramid: none") << 6 << 0;
}

void AccessibilityTest::pressOfferedWhileALevelInvites() {
    QFETCH(int, revealed);
    QFETCH(int, offering);

    QVERIFY(openMenus());
    if (revealed > 0)
        click(find(&shell().page<screens::Form4>(), "Command1"));
    for (int k = 1; k < revealed; ++k)
        click(level(k));
    QCOMPARE(shownLevels().size(), revealed + 1);

    for (int k = 1; k <= 7; ++k)
        QVERIFY2(actionsOf(level(k)).contains(QAccessibleActionInterface::pressAction()) ==
                     (k == offering),
                 qPrintable(QStringLiteral("Image%1").arg(k)));
}

void AccessibilityTest::pressRevealsTheWholePyramid() {
    QVERIFY(openMenus());
    QWidget* start = find(&shell().page<screens::Form4>(), "Command1");
    act(start, QAccessibleActionInterface::pressAction());
    // A button pressed by a reader goes down and comes up as on screen, after a moment.
    QTRY_COMPARE(shownLevels(), (QList<int>{1, 7}));

    // Each time, the one level that offers the press is the one just revealed.
    for (int k = 1; k <= 5; ++k) {
        QVERIFY(actionsOf(level(k)).contains(QAccessibleActionInterface::pressAction()));
        act(level(k), QAccessibleActionInterface::pressAction());
        QVERIFY(!level(k + 1)->isHidden());
    }
    QCOMPARE(shownLevels(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    QVERIFY(!start->isEnabled());
    // Once revealed, a level's tip no longer invites either.
    hover(level(5));
    QCOMPARE(level(5)->toolTip(), QString());
}

void AccessibilityTest::pressNoLongerOfferedDoesNothing() {
    QVERIFY(openMenus());
    click(find(&shell().page<screens::Form4>(), "Command1"));
    click(level(1));
    const QList<int> before = shownLevels();

    // A reader that kept the base's old list of actions presses it anyway; a hidden level,
    // the apex and the heading never invite.
    for (const int k : {1, 3, 6, 7})
        act(level(k), QAccessibleActionInterface::pressAction());
    QCOMPARE(shownLevels(), before);
}

void AccessibilityTest::weekIsATable() {
    screens::Form6& week = shell().page<screens::Form6>();
    week.showMenu(kalozon::MenuCatalogue()[1]);
    putOnView(shell(), screens::ScreenId::Form6);
    QAccessibleInterface* table = reader(find(&week, "Grid"));
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* rows = table->tableInterface();
    QVERIFY(rows);
    QCOMPARE(rows->rowCount(), 5);
    QCOMPARE(rows->columnCount(), 7);
    QCOMPARE(table->childCount(), 35);

    // Thursday's lunch: a cell of the table, headed by its meal and its day.
    QAccessibleInterface* cell = rows->cellAt(2, 3);
    QVERIFY(cell);
    // Said alone, not with the row beside it: an item of the table.
    QCOMPARE(cell->role(), QAccessible::ListItem);
    QCOMPARE(cell->object(), find(&week, "Label31"));
    QCOMPARE(cell->parent()->object(), table->object());
    QCOMPARE(table->indexOfChild(cell), 2 * 7 + 3);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    QVERIFY(place);
    QCOMPARE(place->rowIndex(), 2);
    QCOMPARE(place->columnIndex(), 3);
    QCOMPARE(place->rowHeaderCells().size(), 1);
    QCOMPARE(place->rowHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("ΜΕΣΗΜΕΡΙΑΝΟ"));
    QCOMPARE(place->columnHeaderCells().size(), 1);
    QCOMPARE(place->columnHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("ΠΕΜΠΤΗ"));
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("ΠΕΜΠΤΗ, ΜΕΣΗΜΕΡΙΑΝΟ: ") +
                                                toQString(kalozon::MenuCatalogue()[1].Cells[3][2]));

    // The page holds the table, not the cells beside it: arriving, a reader finds no cell
    // to read out among the page's texts.
    QAccessibleInterface* page = reader(&week);
    bool tableOnPage = false;
    for (int i = 0; i < page->childCount(); ++i) {
        QVERIFY(!page->child(i)->tableCellInterface());
        tableOnPage = tableOnPage || page->child(i)->object() == table->object();
    }
    QVERIFY(tableOnPage);
}

void AccessibilityTest::titlesSpokenInGreek_data() {
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("drawn");

    QTest::newRow("1000 calories")
        << 0 << QStringLiteral("ΜΕΝΟΥ 1000 ΘΕΡΜΙΔΩΝ") << QStringLiteral("ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ");
    QTest::newRow("against stress")
        << 7 << QStringLiteral("ΜΕΝΟΥ ΚΑΤΑ ΤΟΥ ΑΓΧΟΥΣ") << QStringLiteral("ΜΕΝΟY ΚΑΤΑ ΤΟΥ ΑΓΧΟΥΣ");
}

void AccessibilityTest::titlesSpokenInGreek() {
    QFETCH(int, menu);
    QFETCH(QString, spoken);
    QFETCH(QString, drawn);

    screens::Form6& week = shell().page<screens::Form6>();
    week.showMenu(kalozon::MenuCatalogue()[static_cast<std::size_t>(menu)]);
    putOnView(shell(), screens::ScreenId::Form6);
    auto* title = find<QLabel>(&week, "Label1");
    QCOMPARE(title->text(), drawn);
    QCOMPARE(reader(title)->text(QAccessible::Name), spoken);
    QCOMPARE(reader(&week)->text(QAccessible::Name), spoken);
    QCOMPARE(week.windowTitle(), drawn);
}

void AccessibilityTest::creditsSaidInFullOnArrival() {
    shell().move(shell().page<screens::Form3>(), shell().page<screens::Form7>());
    screens::Screen& credits = screen(7);
    QVERIFY(credits.isVisible());
    // Every text once, in the order of the page, the short ones and the repeated ones too.
    // With the button that has the focus on arrival.
    QCOMPARE(QApplication::focusWidget(), find(&credits, "Command2"));
    const QString said = reader(find(&credits, "Command2"))->text(QAccessible::Description);
    qsizetype from = 0;
    for (const screens::Control& c : tableOf(7)) {
        if (c.kind != screens::Kind::Label)
            continue;
        const QString text = toQString(c.caption).simplified();
        const qsizetype at = said.indexOf(text, from);
        QVERIFY2(at >= 0, qPrintable(text + " after: " + said.mid(from)));
        from = at + text.size();
        // None is read again among the page's loose labels; the larger texts are headings.
        QAccessibleInterface* label = reader(find(&credits, qPrintable(toQString(c.name))));
        QCOMPARE(label->text(QAccessible::Name), toQString(c.caption));
        QCOMPARE(label->role(), c.font.points > 12 ? QAccessible::Heading : QAccessible::Paragraph);
    }
    QCOMPARE(said.count(QStringLiteral("ΠΑΡΑΤΗΡΗΣΗ !!!")), 1);
}

void AccessibilityTest::hintsSaidWithWhatTheyAreAbout() {
    screens::Screen& entry = screen(2);
    // The hints describe the boxes and the sex buttons (fieldsTiedToTheirHeadings); they,
    // like the legend, are not among the page's loose labels, read again whenever the focus
    // comes back into the page.
    for (const char* hint : {"Label5", "Label6", "Label7", "Label9", "Label11", "Label12"}) {
        QAccessibleInterface* told = reader(find(&entry, hint));
        QCOMPARE(told->role(), QAccessible::Paragraph);
        QCOMPARE(told->text(QAccessible::Name), find<QLabel>(&entry, hint)->text());
    }
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
