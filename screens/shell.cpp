#include "screens/shell.h"

#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "screens/form6.h"
#include "screens/form7.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

namespace screens {
namespace {

// Liberation Sans, embedded at build time, stands in for every face of the design so the
// program looks the same on every desktop.
void loadFonts() {
    static const bool loaded = [] {
        for (const char* face : {"Regular", "Bold", "Italic", "BoldItalic"})
            QFontDatabase::addApplicationFont(
                QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(face)));
        return true;
    }();
    (void)loaded;
}

} // namespace

Shell::Shell(Dialogs& dialogs) : m_dialogs(dialogs) {
    loadFonts();
}

Shell::~Shell() {
    // Screens are destroyed one by one while the shell is still whole, so nothing that
    // runs during a screen's destruction can reach a screen that is half gone.
    m_ending = true;
    m_form7.reset();
    m_form6.reset();
    m_form5.reset();
    m_form4.reset();
    m_form3.reset();
    m_form2.reset();
    m_form1.reset();
}

template <class F> F& Shell::touch(std::unique_ptr<F>& form) {
    if (!form) {
        form = std::make_unique<F>(*this);
        form->setObjectName(QString::fromLatin1(F::staticMetaObject.className()).section(u':', -1));
    }
    return *form;
}

Form1& Shell::form1() {
    return touch(m_form1);
}
Form2& Shell::form2() {
    return touch(m_form2);
}
Form3& Shell::form3() {
    return touch(m_form3);
}
Form4& Shell::form4() {
    return touch(m_form4);
}
Form5& Shell::form5() {
    return touch(m_form5);
}
Form6& Shell::form6() {
    return touch(m_form6);
}
Form7& Shell::form7() {
    return touch(m_form7);
}

void Shell::start() {
    Form1& first = form1();
    if (const QScreen* desktop = QGuiApplication::primaryScreen()) {
        QRect frame = first.frameGeometry();
        frame.moveCenter(desktop->availableGeometry().center());
        first.move(frame.topLeft());
    }
    present(first);
}

void Shell::present(Screen& screen) {
    screen.show();
    screen.raise();
    screen.activateWindow();
}

void Shell::move(Screen& from, Screen& to) {
    to.move(from.pos());
    present(to);
    from.hide();
}

void Shell::exitConfirmation(Screen& asking) {
    if (m_dialogs.confirm(&asking, QStringLiteral("ΕΞΟΔΟΣ"),
                          QStringLiteral("Θέλετε να εγκαταλείψετε το  πρόγραμμα ;")))
        move(asking, form7());
}

void Shell::end() {
    m_ending = true;
    for (Screen* screen :
         std::initializer_list<Screen*>{m_form1.get(), m_form2.get(), m_form3.get(), m_form4.get(),
                                        m_form5.get(), m_form6.get(), m_form7.get()})
        if (screen)
            screen->hide();
    m_dialogs.endProgram();
}

kalozon::NumberFormat Shell::numberFormat() const {
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    return {decimal.isEmpty() ? u'.' : decimal.front().unicode(),
            group.isEmpty() ? u',' : group.front().unicode()};
}

} // namespace screens
