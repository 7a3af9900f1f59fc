// Renders every screen, as a user would see it after a typical walk, into PNG files in the
// folder given as the only argument: a quick way to look at layout, fonts and pictures.

#include "content/menu_catalogue.h"
#include "screens/frame/shell.h"
#include "screens/pages/form1.h"
#include "screens/pages/form2.h"
#include "screens/pages/form3.h"
#include "screens/pages/form4.h"
#include "screens/pages/form5.h"
#include "screens/pages/form6.h"
#include "screens/pages/form7.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

#include <cstdlib>

namespace {

class Quiet : public screens::Dialogs {
  public:
    void inform(QWidget*, const QString&, const QString&) override {}
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    void endProgram() override {}
};

// Puts `screen` on view in the program's window, as a move does.
template <class F> F& onView(screens::Shell& shell) {
    F& screen = shell.page<F>();
    if (shell.pageOnView() != &screen)
        shell.move(*shell.pageOnView(), screen);
    return screen;
}

void save(QWidget& screen, const QDir& out, const QString& name) {
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!screen.grab().save(path)) {
        QTextStream(stderr) << "snapshot: cannot write " << path << "\n";
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: snapshot OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    Quiet dialogs;
    screens::Shell shell(dialogs);
    shell.start();
    save(shell.page<screens::Form1>(), out, QStringLiteral("form1"));

    screens::Form2& entry = onView<screens::Form2>(shell);
    const char* values[] = {"70", "175", "30", "2"};
    for (int i = 0; i < 4; ++i)
        entry.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1))->setText(values[i]);
    entry.findChild<QLabel*>(QStringLiteral("Label12"))->show();
    save(entry, out, QStringLiteral("form2"));
    entry.findChild<QLabel*>(QStringLiteral("Label12"))->hide();
    entry.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    save(onView<screens::Form3>(shell), out, QStringLiteral("form3"));

    screens::Form4& menus = onView<screens::Form4>(shell);
    menus.resetPyramid();
    for (int k = 1; k <= 6; ++k)
        menus.findChild<QWidget*>(QStringLiteral("Image%1").arg(k))->show();
    save(menus, out, QStringLiteral("form4"));

    // The fifth body type, ΠΑΧΥΣΑΡΚΟΣ, chosen with the arrow keys as a user would (Down opens
    // the list, five more reach the entry, Enter takes it): its heading and both advice texts
    // on view.
    screens::Form5& health = onView<screens::Form5>(shell);
    auto* types = health.findChild<QComboBox*>(QStringLiteral("Combo1"));
    for (int step = 0; step <= 6; ++step) {
        const Qt::Key key = step < 6 ? Qt::Key_Down : Qt::Key_Return;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(step == 0 ? static_cast<QWidget*>(types) : types->view(), &press);
    }
    save(health, out, QStringLiteral("form5"));

    screens::Form6& week = onView<screens::Form6>(shell);
    week.showMenu(kalozon::MenuCatalogue()[2]);
    save(week, out, QStringLiteral("form6"));
    save(onView<screens::Form7>(shell), out, QStringLiteral("form7"));
    return 0;
}
