#include "screens/frame/shell.h"

#include "screens/kit/accessibility.h"
#include "screens/kit/spoken.h"
#include "screens/kit/typeface.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace screens {
namespace {

double desktopScale() {
    const QScreen* desktop = QGuiApplication::primaryScreen();
    if (!desktop)
        return 1;
    const qreal ratio = desktop->devicePixelRatio();
    return windowScale(desktop->availableGeometry().size(), assumedFrame(ratio), mostScale(ratio));
}

} // namespace

QMargins assumedFrame(qreal ratio) {
    if (ratio >= 1)
        return AssumedFrame;
    const auto grown = [ratio](int side) { return static_cast<int>(std::ceil(side / ratio)); };
    return {grown(AssumedFrame.left()), grown(AssumedFrame.top()), grown(AssumedFrame.right()),
            grown(AssumedFrame.bottom())};
}

double windowScale(QSize available, QMargins frame, double most) {
    const double width = available.width() - frame.left() - frame.right();
    const double height = available.height() - frame.top() - frame.bottom();
    const double fits = std::min(width / ClientWidth, height / ClientHeight);
    if (fits >= most)
        return most;
    // Hundredths keep every rectangle a whole number of pixels close to its share.
    return std::max(0.01, std::floor(fits * 100) / 100);
}

double mostScale(qreal ratio) {
    // GTK's scale is a whole number; Qt leaves it to GTK.
    const int gtk = qEnvironmentVariableIntValue("GDK_SCALE");
    return std::max(1.0, gtk / ratio);
}

QRect centredClient(QSize client, QRect available, QMargins frame) {
    QRect outer(QPoint(), client.grownBy(frame));
    outer.moveCenter(available.center());
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    return outer.marginsRemoved(frame);
}

/// The program's one top-level window: a fixed client area that the page on view fills.
class Window : public QWidget {
  public:
    explicit Window(Shell& shell) : m_shell(shell) {
        setObjectName(QStringLiteral("Window"));
        installAccessibility();
        presentAsFrame(this);
        setFixedSize(pageSize(shell.scale()));
    }

    /// Watches the window on the desktop until the window manager has framed it, then tells
    /// the shell the frame; the window must have been shown.
    void watchFrame() { windowHandle()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The frame is known once the manager has put it around the window, which it does
        // before it shows the window or moves it.
        const QEvent::Type type = event->type();
        if (watched == windowHandle() && (type == QEvent::Expose || type == QEvent::Move))
            if (const QMargins frame = windowHandle()->frameMargins(); !frame.isNull()) {
                windowHandle()->removeEventFilter(this);
                // Once the event is done with: the window is placed and sized anew.
                QMetaObject::invokeMethod(
                    this, [this, frame] { m_shell.framed(frame); }, Qt::QueuedConnection);
            }
        return QWidget::eventFilter(watched, event);
    }

    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (m_shell.ending())
            event->accept();
        else
            m_shell.closeRequested();
    }

  private:
    Shell& m_shell;
};

Shell::Shell(Dialogs& dialogs) : Shell(dialogs, desktopScale()) {
    m_fitsDesktop = true;
}

Shell::Shell(Dialogs& dialogs, double scale)
    : m_scale(scale), m_window(std::make_unique<Window>(*this)),
      m_guard(std::make_unique<InputGuard>(*this)),
      m_dialogs(std::make_unique<GuardedDialogs>(dialogs, *m_guard)) {
    registerTypeface(false);
}

Shell::~Shell() {
    // Screens are destroyed one by one while the shell is still whole, so nothing that
    // runs during a screen's destruction can reach a screen that is half gone.
    m_ending = true;
    m_onView = nullptr;
    for (auto page = m_screens.rbegin(); page != m_screens.rend(); ++page)
        page->reset();
}

QWidget& Shell::window() const {
    return *m_window;
}

Dialogs& Shell::dialogs() const {
    return *m_dialogs;
}

Screen& Shell::page(ScreenId id) {
    std::unique_ptr<Screen>& slot = m_screens[indexOf(id)];
    if (!slot) {
        const ScreenEntry& entry = entryOf(id);
        slot.reset(entry.create(*this));
        slot->setObjectName(toQString(entry.name));
        slot->hide();
        Screen* created = slot.get();
        QObject::connect(created, &QWidget::windowTitleChanged, m_window.get(),
                         [this, created](const QString& caption) {
                             if (created == m_onView)
                                 showCaption(caption);
                         });
    }
    return *slot;
}

const Screen* Shell::pageOf(const QWidget* widget) const {
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (w->parentWidget() == m_window.get())
            for (const auto& page : m_screens)
                if (page.get() == w)
                    return page.get();
    return nullptr;
}

void Shell::start() {
    Screen& first = page(ScreenId::Form1);
    // The frame is unknown until the window manager has framed the window: the assumed one
    // keeps the real frame inside the available area, title bar included, unless the real
    // one is larger (framed() then mends it).
    if (const QScreen* desktop = QGuiApplication::primaryScreen())
        m_window->setGeometry(centredClient(m_window->size(), desktop->availableGeometry(),
                                            assumedFrame(desktop->devicePixelRatio())));
    m_onView = &first;
    showCaption(first.windowTitle());
    first.show();
    if (QWidget* focus = first.firstFocus())
        focus->setFocus(Qt::OtherFocusReason);
    m_window->show();
    m_window->watchFrame();
    m_window->activateWindow();
}

void Shell::framed(QMargins frame) {
    m_frameKnown = true;
    const QScreen* desktop = m_window->screen();
    if (!desktop || m_ending)
        return;
    const QRect available = desktop->availableGeometry();
    // The frame assumed at the start may be larger than the real one, as where the manager
    // draws its frame in device pixels on a dense desktop: the window then grows to the
    // largest scale that fits.
    const double most = m_fitsDesktop ? mostScale(desktop->devicePixelRatio()) : m_scale.factor();
    const double fits = windowScale(available.size(), frame, most);
    if (fits == m_scale.factor() && available.contains(m_window->geometry().marginsAdded(frame)))
        return;
    if (fits != m_scale.factor())
        drawAt(Scale(fits));
    m_window->setGeometry(centredClient(m_window->size(), available, frame));
}

void Shell::drawAt(Scale scale) {
    m_scale = scale;
    m_window->setFixedSize(pageSize(scale));
    for (const auto& page : m_screens)
        if (page)
            page->drawAt(scale);
}

void Shell::move(Screen& from, Screen& to) {
    if (&from != m_onView || &to == &from || m_ending)
        return;
    // The page keeps the control that had the focus when it was left.
    QWidget* focus = to.focusWidget() ? to.focusWidget() : to.firstFocus();
    to.show();
    m_onView = &to;
    showCaption(to.windowTitle());
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    from.hide();
    m_guard->moved();
    const auto left = std::find_if(m_screens.begin(), m_screens.end(),
                                   [&](const auto& p) { return p.get() == &from; });
    to.arrivedFrom(static_cast<ScreenId>(left - m_screens.begin()));
}

void Shell::showCaption(const QString& caption) {
    m_window->setWindowTitle(caption);
    // The title bar shows the caption as drawn; a screen reader says it as meant ("ΜΕΝΟΥ"
    // with a Greek Υ), and announces the frame's new name as it announces a new window.
    m_window->setAccessibleName(spokenForm(caption));
    QAccessibleEvent named(m_window.get(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void Shell::exitConfirmation(Screen& asking) {
    if (&asking != m_onView || m_ending)
        return;
    if (m_dialogs->confirm(&asking, QStringLiteral("ΕΞΟΔΟΣ"),
                           QStringLiteral("Θέλετε να εγκαταλείψετε το  πρόγραμμα ;")))
        move(asking, page(ScreenId::Form7));
}

void Shell::closeRequested() {
    if (!m_ending && m_onView)
        m_onView->closeRequested();
}

void Shell::end() {
    m_ending = true;
    m_onView = nullptr;
    m_guard->ending();
    m_window->hide();
    m_dialogs->endProgram();
}

kalozon::NumberFormat Shell::numberFormat() const {
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    return {decimal.isEmpty() ? u'.' : decimal.front().unicode(),
            group.isEmpty() ? u',' : group.front().unicode()};
}

} // namespace screens
