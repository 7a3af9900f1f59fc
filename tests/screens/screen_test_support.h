#pragma once

// What the screen tests share: dialogs answered by the test, typing Greek, hovering.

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

#include <QApplication>
#include <QFileDialog>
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

/// The screen `Form<number>`, number from 1 to 7; any other number stops the test.
inline screens::ScreenId screenNumbered(int number) {
    if (number < 1 || number > static_cast<int>(screens::ScreenCount))
        qFatal("there is no screen Form%d", number);
    return screens::screenTable()[static_cast<std::size_t>(number - 1)].id;
}

/// The screen named `name` ("Form1" … "Form7"); any other name stops the test.
inline screens::ScreenId screenNamed(const QString& name) {
    for (const screens::ScreenEntry& entry : screens::screenTable())
        if (screens::toQString(entry.name) == name)
            return entry.id;
    qFatal("there is no screen named %s", qPrintable(name));
}

/// Puts the screen `id` on view in place of the page on view, as a move does.
inline screens::Screen& putOnView(screens::Shell& shell, screens::ScreenId id) {
    screens::Screen& page = shell.page(id);
    if (shell.onView() && shell.onView() != &page)
        shell.move(*shell.onView(), page);
    return page;
}

/// The control table of the screen `Form<number>`.
inline screens::ControlTable tableOf(int number) {
    return screens::entryOf(screenNumbered(number)).table();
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
