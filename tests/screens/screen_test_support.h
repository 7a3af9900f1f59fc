#pragma once

// What the screen tests share: dialogs answered by the test, typing Greek, hovering.

#include "screens/dialogs.h"
#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "screens/screen.h"
#include "screens/shell.h"

#include <QLineEdit>
#include <QPrinter>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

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
    screens::Screen& page = shell.screen(id);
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
    QString savePath;          ///< what a save dialog answers; empty is Cancel
    QString printToPdf;        ///< a print dialog sends the printer to this PDF; empty is Cancel
    int printDialogs = 0;

    QString saveFileName(QWidget*, const QString&, const QString& proposedPath) override {
        proposedPaths << proposedPath;
        return savePath;
    }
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
