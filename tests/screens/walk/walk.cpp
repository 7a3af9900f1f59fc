// The walk: its two programs, each step (the program's turn, the twin's, then the rules), what
// the walk sees of a program's pages, its log of actions, and its reports.

#include "walk.h"

#include "screens/pages/page_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace walk {

namespace {

constexpr int KeptActions = 24;

// The share of a walk's steps, in per cent, that may go unjudged. The default walk leaves none
// unjudged in any of its registrations, and long walks on a loaded machine about one in twenty
// thousand, while steps the machine stalls over come to a few in a thousand at worst; a walk
// with more than this proves less than its length says.
constexpr qint64 UnjudgedCeilingPercent = 1;

} // namespace

Walk::Walk(quint64 seed, qint64 steps, bool keepGoing)
    : m_random(seed), m_seed(seed), m_steps(steps), m_keepGoing(keepGoing) {
    qApp->installEventFilter(this);
}

Walk::~Walk() {
    qApp->removeEventFilter(this);
    stopPrograms();
}

QString Walk::run() {
    QStringList reports;
    for (m_step = 0; m_step < m_steps; ++m_step) {
        if (!m_main)
            startPrograms();
        if (m_failure.isEmpty())
            step();
        if (!m_failure.isEmpty()) {
            reports << report();
            if (!m_keepGoing)
                break;
            // A long walk notes the broken rule and goes on with fresh programs.
            qWarning("%s", qPrintable(reports.back()));
            m_failure.clear();
            m_restart = true;
        }
        if (m_restart || (m_main->ended && m_twin->ended)) {
            stopPrograms();
            m_restart = false;
        }
    }
    qInfo("walk: %lld steps, %d pairs of programs, %lld broken rules, %d steps not judged (%d "
          "with nothing to act on, %d stalled and apart; at most %lld may be)",
          qlonglong(m_step), m_programs, qlonglong(reports.size()), m_idle + m_stalled, m_idle,
          m_stalled, qlonglong(m_steps * UnjudgedCeilingPercent / 100));
    if (const QString over = ceilingReport(); !over.isEmpty())
        reports << over;
    return reports.join(u'\n');
}

void Walk::startPrograms() {
    ++m_programs;
    log(QStringLiteral("programs %1 start").arg(m_programs));
    m_main = std::make_unique<Program>("the program");
    m_twin = std::make_unique<Program>("the twin");
    for (Program* p : programs()) {
        p->dialogs = std::make_unique<WalkDialogs>(*this, *p);
        p->shell = std::make_unique<screens::Shell>(*p->dialogs);
    }
    for (Program* p : programs())
        p->shell->start();
    QCoreApplication::processEvents();
    // The twin gets the program's window-local positions as the same desktop positions.
    if (m_main->shell->window().geometry() != m_twin->shell->window().geometry())
        fail(QStringLiteral("the two programs' windows lie apart at the start"));
    checkWindows(QStringLiteral("at the start"));
    for (Program* p : programs())
        check(*p, QStringLiteral("at the start"));
}

void Walk::stopPrograms() {
    m_after.clear();
    m_unitRest.clear();
    m_pendingRest.clear();
    for (Program* p : programs())
        p->shell.reset();
    m_twin.reset();
    m_main.reset();
    QCoreApplication::processEvents();
}

QList<Program*> Walk::programs() const {
    QList<Program*> all;
    for (Program* p : {m_main.get(), m_twin.get()})
        if (p)
            all << p;
    return all;
}

Program* Walk::owner(const QWidget* w) const {
    for (Program* p : programs())
        if (p->shell && w->window() == &p->shell->window())
            return p;
    return nullptr;
}

screens::Screen* Walk::onView(const Program& p) {
    return p.shell ? p.shell->pageOnView() : nullptr;
}

QList<screens::Screen*> Walk::pages(const Program& p) {
    QList<screens::Screen*> all;
    if (p.shell)
        for (const screens::ScreenEntry& entry : screens::screenTable())
            if (screens::Screen* s = testing_support::createdPage(*p.shell, entry.id))
                all << s;
    return all;
}

QList<QWidget*> Walk::controlsOf(const Program& p, QWidget* page) const {
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->isVisible() && p.shell->pageOf(w) == page &&
            w->objectName().at(0).isUpper())
            controls << w;
    return controls;
}

QList<QWidget*> Walk::buttonsOf(const Program& p, QWidget* page) const {
    QList<QWidget*> buttons;
    for (QWidget* w : controlsOf(p, page))
        if (qobject_cast<QAbstractButton*>(w) && w->isEnabled())
            buttons << w;
    return buttons;
}

// "Form2.Text1" for a control of a page or anything inside one; "none" for anything else.
QString Walk::controlName(const Program& p, QWidget* w) {
    const screens::Screen* page = w && p.shell ? p.shell->pageOf(w) : nullptr;
    if (!page)
        return QStringLiteral("none");
    for (QWidget* c = w; c && c != page; c = c->parentWidget())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")) &&
            c->objectName().at(0).isUpper())
            return page->objectName() + u'.' + c->objectName();
    return page->objectName();
}

// One action: the program's turn, then the twin's, then the rules.
void Walk::step() {
    QElapsedTimer clock;
    clock.start();
    m_script.clear();
    m_cut = false;
    m_answers.clear();
    m_answersTaken = 0;
    for (Program* p : programs()) {
        p->entryMayChange = false;
        p->happenings.clear();
    }

    beginTurn(*m_main);
    act();
    flushAfter();
    balanceScript();
    if (m_script.isEmpty()) {
        ++m_idle;
        log(QStringLiteral("  nothing to act on: not judged"));
    }
    if (closeList(*m_main, true))
        log(QStringLiteral("  Esc closes the open list"));
    settle();

    beginTurn(*m_twin);
    for (const Input& input : std::as_const(m_script))
        deliver(*m_twin, input);
    if (closeList(*m_twin, false))
        fail(QStringLiteral("a list stayed open on the twin"));
    settle();

    checkWindows(QStringLiteral("after the action"));
    for (Program* p : programs()) {
        check(*p, QStringLiteral("after the action"));
        judgeMoves(*p);
    }
    compare(clock.elapsed());
}

void Walk::fail(const QString& what) {
    if (m_failure.isEmpty())
        m_failure = what;
}

void Walk::log(const QString& action) {
    m_actions.push_back(QStringLiteral("%1: %2").arg(m_step).arg(action));
    while (m_actions.size() > KeptActions)
        m_actions.pop_front();
}

QString Walk::report() const {
    QString text =
        QStringLiteral("%1\n  walk KALOZON_WALK_SEED=%2 KALOZON_WALK_STEPS=%3, failed at "
                       "step %4 in programs %5; the last actions:")
            .arg(m_failure)
            .arg(m_seed)
            .arg(m_steps)
            .arg(m_step)
            .arg(m_programs);
    for (const QString& a : m_actions)
        text += QStringLiteral("\n    ") + a;
    return text;
}

// More steps left unjudged than the ceiling allows, named with their count and kinds; or
// nothing.
QString Walk::ceilingReport() const {
    const qint64 ceiling = m_steps * UnjudgedCeilingPercent / 100;
    const qint64 unjudged = qint64(m_idle) + m_stalled;
    if (unjudged <= ceiling)
        return {};
    return QStringLiteral("%1 of the walk's %2 steps went unjudged, more than the ceiling of %3 "
                          "(%4% of the steps): in %5 the action found nothing to act on, after "
                          "%6 the two programs differed and the machine had stalled over the step\n"
                          "  walk KALOZON_WALK_SEED=%7 KALOZON_WALK_STEPS=%2")
        .arg(unjudged)
        .arg(m_steps)
        .arg(ceiling)
        .arg(UnjudgedCeilingPercent)
        .arg(m_idle)
        .arg(m_stalled)
        .arg(m_seed);
}

} // namespace walk
