#pragma once

// What the screen tests share: dialogs answered by the test, typing Greek, hovering.

#include "page_ways.h"
#include "screens/frame/shell.h"
#include "screens/kit/dialogs.h"
#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form3.h"
#include "screens/pages/form4.h"
#include "screens/pages/form5.h"
#include "screens/pages/form6.h"
#include "screens/pages/form7.h"
#include "screens/pages/screen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <utility>

namespace testing_support {

/// The screen named `name` ("Form1" … "Form7"); any other name stops the test.
inline screens::ScreenId screenNamed(const QString& name) {
    for (const screens::ScreenEntry& entry : screens::screenTable())
        if (screens::toQString(entry.name) == name)
            return entry.id;
    qFatal("there is no screen named %s", qPrintable(name));
}

/// The screen `Form<number>`; any number but 1 to 7 stops the test.
inline screens::ScreenId screenNumbered(int number) {
    return screenNamed(QStringLiteral("Form%1").arg(number));
}

/// Puts the screen `id` on view in place of the page on view, as a move does.
inline screens::Screen& putOnView(screens::Shell& shell, screens::ScreenId id) {
    screens::Screen& page = shell.page(id);
    if (shell.pageOnView() && shell.pageOnView() != &page)
        shell.move(*shell.pageOnView(), page);
    return page;
}

/// The page `id` if the program has created it, else null; creates nothing.
inline screens::Screen* createdPage(const screens::Shell& shell, screens::ScreenId id) {
    return shell.window().findChild<screens::Screen*>(screens::toQString(screens::entryOf(id).name),
                                                      Qt::FindDirectChildrenOnly);
}

/// Every named control of `page`, a line each, as a person sees it: shown or hidden, enabled
/// or not, its text, a list's entry, a button's caption and check. Equal for two programs
/// whose pages look alike.
inline QStringList controlStates(const QWidget& page) {
    QStringList lines;
    for (QWidget* w : page.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
            continue;
        QString line = page.objectName() + u'.' + w->objectName();
        line += w->isVisibleTo(&page) ? QStringLiteral(" shown") : QStringLiteral(" hidden");
        line += w->isEnabled() ? QString() : QStringLiteral(" disabled");
        if (auto* text = qobject_cast<QLineEdit*>(w))
            line += QStringLiteral(" [%1]").arg(text->text());
        else if (auto* label = qobject_cast<QLabel*>(w))
            line += QStringLiteral(" [%1]").arg(label->text());
        else if (auto* list = qobject_cast<QComboBox*>(w))
            line += QStringLiteral(" [%1, entry %2 of %3]")
                        .arg(list->currentText())
                        .arg(list->currentIndex())
                        .arg(list->count());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            line += QStringLiteral(" [%1]").arg(button->text()) +
                    (button->isChecked() ? QStringLiteral(" checked") : QString());
        lines << line;
    }
    return lines;
}

/// Chooses the entry after the current one (the first at the prompt) of `list` from the
/// keyboard, as a person does: Down opens the closed list, Down moves on, Enter takes it.
inline void chooseNextByKeys(QComboBox* list) {
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
}

/// Runs "FormN.ControlM" steps in order: a click at the control's centre, or
/// "FormN.Combo1:Down" to choose a list's next entry from the keyboard. False, at once, when a
/// step's control is missing or not on view.
inline bool runSteps(screens::Shell& shell, const QStringList& steps) {
    for (const QString& step : steps) {
        QWidget* page = &shell.page(screenNamed(step.section(u'.', 0, 0)));
        QWidget* w = page->findChild<QWidget*>(step.section(u'.', 1).section(u':', 0, 0));
        if (!w || !w->isVisible())
            return false;
        if (step.endsWith(u":Down"))
            chooseNextByKeys(qobject_cast<QComboBox*>(w));
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    return true;
}

/// The control table of the screen `Form<number>`.
inline screens::ControlTable tableOf(int number) {
    return screens::entryOf(screenNumbered(number)).table();
}

/// What the program last told screen readers without moving the focus, in `window`: the
/// name of its notification.
inline QString lastAnnouncement(const QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(w);
            told && told->role() == QAccessible::Notification)
            return told->text(QAccessible::Name);
    return {};
}

/// Message boxes answered from a script, and the program's end recorded, so that no test
/// waits for a person.
class ScriptedDialogs : public screens::Dialogs {
  public:
    QStringList informed;  ///< texts of the one-button boxes, in order
    QStringList titles;    ///< titles of every box, in order
    QStringList confirmed; ///< texts of the OK/Cancel questions, in order
    QList<bool> answers;   ///< the next answers to questions; Cancel when none is left
    int ends = 0;

    void inform(QWidget*, const QString& title, const QString& text) override {
        titles << title;
        informed << text;
    }
    bool confirm(QWidget*, const QString& title, const QString& text) override {
        titles << title;
        confirmed << text;
        return !answers.isEmpty() && answers.takeFirst();
    }
    void endProgram() override { ++ends; }

    QStringList proposedPaths; ///< the paths the save dialogs opened on, in order
    QString savePath; ///< what the next save dialog answers; empty is Cancel, as is every later one
    QString printToPdf; ///< a print dialog sends the printer to this PDF; empty is Cancel
    int printDialogs = 0;
    bool realSaveDialogs = false; ///< the save dialogs are the program's own, answered by typing:
    QStringList typedNames;       ///< typed into each in turn, then Enter; Esc once none is left
    QStringList dialogFolders;    ///< the folder each real save dialog opened on, in order
    int stuckDialogs = 0;         ///< real save dialogs that stayed open on Enter (then Esc)

    QString saveFileName(QWidget* parent, const QString& title,
                         const QString& proposedPath) override {
        proposedPaths << proposedPath;
        if (!realSaveDialogs)
            return std::exchange(savePath, QString());
        QTimer::singleShot(0, [this] { answerSaveDialog(); });
        return screens::Dialogs::saveFileName(parent, title, proposedPath);
    }
    void answerSaveDialog();
    bool print(QWidget*, QPrinter& printer) override {
        ++printDialogs;
        if (printToPdf.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printToPdf);
        return true;
    }
};

/// A fresh program: its dialogs and shell, started on the start screen.
struct Program {
    ScriptedDialogs dialogs;
    std::unique_ptr<screens::Shell> shell = std::make_unique<screens::Shell>(dialogs);
};

template <class W = QWidget> W* find(QWidget* screen, const char* name) {
    W* w = screen->findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s on %s", name, qPrintable(screen->objectName()));
    return w;
}

/// Clicks a control with the left button at its centre.
inline void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

/// Types `text` into the focused control as key events. QTest::keyClicks cannot carry
/// Greek letters, so each character goes as the text of its own event.
inline void type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::KeyAction::Press, w, Qt::Key_unknown, c, {});
        QTest::sendKeyEvent(QTest::KeyAction::Release, w, Qt::Key_unknown, c, {});
    }
}

/// Answers the save dialog on view as a person would: the name typed over the one proposed,
/// then Enter, through the window, as the platform delivers keys (so a completion list open
/// over the dialog gets them first).
inline void ScriptedDialogs::answerSaveDialog() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        qFatal("no save dialog is open");
    dialogFolders << dialog->directory().absolutePath();
    if (!typedNames.isEmpty()) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            qFatal("the save dialog has no name box");
        // Typed where a person types: in the name box of the dialog on top, which the dialog
        // follows as it is typed into only while the box has the focus.
        if (!QTest::qWaitForWindowActive(dialog))
            qWarning("the save dialog is not the active window");
        if (!name->hasFocus())
            QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        type(name, typedNames.takeFirst());
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        if (!dialog->isVisible())
            return;
        ++stuckDialogs;
    }
    for (int tries = 0; tries < 3 && dialog->isVisible(); ++tries)
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
}

/// Moves the mouse to the centre of `w`. A move to where the pointer already is delivers
/// nothing, so the pointer is first parked on `park` (by default the window's corner,
/// which is bare background).
inline void hover(QWidget* w, QWidget* park = nullptr) {
    // Through the window, as the window system moves the pointer: moving the cursor itself
    // misses its target on a headless screen of more than one device pixel per pixel.
    const auto moveTo = [](QWidget* over, QPoint at) {
        QWindow* window = over->window()->windowHandle();
        QTest::mouseMove(window, window->mapFromGlobal(over->mapToGlobal(at)));
    };
    if (park)
        moveTo(park, park->rect().center());
    else
        moveTo(w->window(), QPoint(1, 1));
    moveTo(w, w->rect().center());
}

/// The screens on view among `screens`.
inline int visibleCount(std::initializer_list<QWidget*> screens) {
    int n = 0;
    for (QWidget* s : screens)
        n += s && s->isVisible() ? 1 : 0;
    return n;
}

} // namespace testing_support
