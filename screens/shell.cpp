#include "screens/shell.h"

#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "screens/form6.h"
#include "screens/form7.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace screens {
namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

double desktopScale() {
    const QScreen* desktop = QGuiApplication::primaryScreen();
    return desktop ? fitScale(desktop->availableGeometry().size(), AssumedFrame) : 1;
}

} // namespace

double fitScale(QSize available, QMargins frame) {
    const double width = available.width() - frame.left() - frame.right();
    const double height = available.height() - frame.top() - frame.bottom();
    const double fits = std::min(width / ClientWidth, height / ClientHeight);
    if (fits >= 1)
        return 1;
    // Hundredths keep every rectangle a whole number of pixels close to its share.
    return std::max(MinScale, std::floor(fits * 100) / 100);
}

QRect centredClient(QSize client, QRect available, QMargins frame) {
    QRect outer(QPoint(), client.grownBy(frame));
    outer.moveCenter(available.center());
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    return outer.marginsRemoved(frame);
}

// Watches every input event of the application on its way to a screen. A move made by a
// click or a key leaves the rest of that gesture on its way: the second press of a double
// click lands on the screen now under the pointer, and keys typed just after it are still
// addressed to the screen that was left. The guard drops both; a deliberate press on the
// new screen (elsewhere, or after the double-click interval) goes through.
class Shell::Guard : public QObject {
  public:
    explicit Guard(Shell& shell) : m_shell(shell) { qApp->installEventFilter(this); }

    /// `to` has just replaced `from` on view.
    void moved(Screen& from, Screen& to) {
        m_left.insert(&from);
        m_left.remove(&to);
        m_entered = &to;
        m_trigger = m_lastPress;
    }

    /// Every screen is being hidden for good.
    void ending() { m_entered = nullptr; }

    /// A message box of the program is open (or has just closed, its answer not yet acted on).
    void asking(bool open) { m_asking += open ? 1 : -1; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!isInput(type) || !watched->isWidgetType())
            return false;
        Screen* screen = m_shell.own(static_cast<QWidget*>(watched)->window());
        if (screen && !screen->isVisible() && m_left.contains(screen))
            return true;
        // The box has already closed on its answer but the handler that asked has not yet
        // acted on it: a key or click that came in the same moment belongs to the answer.
        if (screen && m_asking > 0)
            return true;
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (screen && screen == m_entered && restOfGesture(*mouse)) {
                m_swallowRelease = mouse->button();
                return true;
            }
            m_entered = nullptr;
            m_lastPress = {Press::Mouse, mouse->button(), 0, mouse->globalPosition().toPoint(),
                           mouse->timestamp()};
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == m_swallowRelease) {
                m_swallowRelease = Qt::NoButton;
                m_entered = nullptr;
                return true;
            }
            return false;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (screen && screen == m_entered && restOfGesture(*key)) {
                m_swallowKey = key->key();
                return true;
            }
            m_entered = nullptr;
            m_lastPress = {Press::Key, Qt::NoButton, key->key(), {}, key->timestamp()};
            return false;
        }
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == m_swallowKey) {
                m_swallowKey = 0;
                return true;
            }
            return false;
        default:
            return false;
        }
    }

  private:
    struct Press {
        enum Kind { None, Mouse, Key } kind = None;
        Qt::MouseButton button = Qt::NoButton;
        int key = 0;
        QPoint global;
        quint64 time = 0;
    };

    // The second press of a double click on the move's button: same button, within the
    // double-click interval of the first and near its place.
    bool restOfGesture(const QMouseEvent& mouse) const {
        const QStyleHints* hints = QGuiApplication::styleHints();
        return m_trigger.kind == Press::Mouse && mouse.button() == m_trigger.button &&
               within(mouse.timestamp()) &&
               (mouse.globalPosition().toPoint() - m_trigger.global).manhattanLength() <=
                   hints->mouseDoubleClickDistance();
    }

    // The same key again at once: held down, or pressed again within the double-click
    // interval where the platform stamps its keys with times.
    bool restOfGesture(const QKeyEvent& key) const {
        return m_trigger.kind == Press::Key && key.key() == m_trigger.key &&
               (key.isAutoRepeat() || (m_trigger.time != 0 && within(key.timestamp())));
    }

    bool within(quint64 time) const {
        return time >= m_trigger.time &&
               time - m_trigger.time <=
                   static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }

    Shell& m_shell;
    QSet<const Screen*> m_left; // screens a move has hidden
    QPointer<Screen> m_entered; // the screen the last move showed, until a new gesture
    Press m_lastPress;
    Press m_trigger; // the press that made the last move
    Qt::MouseButton m_swallowRelease = Qt::NoButton;
    int m_swallowKey = 0;
    int m_asking = 0; // message boxes open, nested
};

Shell::Shell(Dialogs& dialogs) : Shell(dialogs, desktopScale()) {}

Shell::Shell(Dialogs& dialogs, double scale)
    : m_dialogs(dialogs), m_scale(scale), m_guard(std::make_unique<Guard>(*this)) {
    registerTypeface(false);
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

Screen& Shell::form(int n) {
    switch (n) {
    case 1:
        return form1();
    case 2:
        return form2();
    case 3:
        return form3();
    case 4:
        return form4();
    case 5:
        return form5();
    case 6:
        return form6();
    case 7:
        return form7();
    }
    qFatal("there is no screen Form%d", n);
}

std::array<Screen*, 7> Shell::created() const {
    return {m_form1.get(), m_form2.get(), m_form3.get(), m_form4.get(),
            m_form5.get(), m_form6.get(), m_form7.get()};
}

Screen* Shell::own(QWidget* window) const {
    for (Screen* screen : created())
        if (screen && screen == window)
            return screen;
    return nullptr;
}

void Shell::start() {
    Form1& first = form1();
    // The frame is unknown until the window manager has framed a window: the assumed one
    // keeps the real frame inside the available area, title bar included.
    if (const QScreen* desktop = QGuiApplication::primaryScreen())
        first.setGeometry(centredClient(first.size(), desktop->availableGeometry(), AssumedFrame));
    present(first);
}

void Shell::present(Screen& screen) {
    screen.show();
    screen.raise();
    screen.activateWindow();
}

void Shell::move(Screen& from, Screen& to) {
    // Client coordinates only: a window's frame position means the frame's corner once the
    // manager has framed it, but the client's before, and a screen shown again in between
    // would creep by the frame's margins on every return.
    to.setGeometry(from.geometry());
    present(to);
    from.hide();
    // Nothing leads back to the start screen: what it draws with is given back at once.
    if (&from == m_form1.get())
        from.releaseDrawing();
    m_guard->moved(from, to);
}

void Shell::exitConfirmation(Screen& asking) {
    if (!asking.isVisible() || m_ending)
        return;
    m_guard->asking(true);
    const bool leave = m_dialogs.confirm(&asking, QStringLiteral("ΕΞΟΔΟΣ"),
                                         QStringLiteral("Θέλετε να εγκαταλείψετε το  πρόγραμμα ;"));
    m_guard->asking(false);
    if (leave)
        move(asking, form7());
}

void Shell::inform(Screen& asking, const QString& title, const QString& text) {
    m_guard->asking(true);
    m_dialogs.inform(&asking, title, text);
    m_guard->asking(false);
}

void Shell::end() {
    m_ending = true;
    m_guard->ending();
    for (Screen* screen : created())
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
