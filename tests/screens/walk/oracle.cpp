// The oracle: the rules each program keeps, checked after every step and under a box, and
// the program and its twin alike, control by control.

#include "walk.h"

#include "core/health_results.h"
#include "core/number_format.h"
#include "screens/kit/choice_list.h"
#include "screens/kit/controls.h"
#include "screens/kit/picture.h"
#include "screens/pages/page_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>

namespace walk {

namespace {

// The decimal and group separators of the desktop's regional settings, read as the program
// is meant to read them.
kalozon::NumberFormat regionalFormat() {
    // A default-constructed QLocale is the application's default locale. Only the first UTF-16
    // unit of each separator is kept, and an empty separator falls back to '.' for decimals or ','
    // for groups.
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    return {decimal.isEmpty() ? u'.' : decimal.front().unicode(),
            group.isEmpty() ? u',' : group.front().unicode()};
}

} // namespace

// The walk's constructor installs this filter on the application, so it sees every event of every
// object. Only a Show of a Screen inside one of the two programs' windows reaches pageShown. The
// base call's result is returned, so the event still reaches its target.
bool Walk::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (auto* s = qobject_cast<screens::Screen*>(watched))
            if (Program* p = owner(s))
                pageShown(*p, *s);
    return QObject::eventFilter(watched, event);
}

// Wiring comes first, so a page's controls are noted from its first Show on. A Show of the page
// already current records no Happening but still counts in changes.
void Walk::pageShown(Program& p, screens::Screen& shown) {
    wire(p, shown);
    const QString to = shown.objectName();
    // An empty current means this is the program's first Show since it started, and that first
    // page must be Form1.
    if (p.current.isEmpty()) {
        if (to != QStringLiteral("Form1"))
            fail(QStringLiteral("%1 started on %2").arg(p.name, to));
    } else if (to != p.current) {
        p.happenings.append({Happening::Shown, p.current, to});
    }
    p.current = to;
    ++p.changes;
    // The credits page may only follow an OK answer to the exit question, as recorded in
    // lastAnswerOk by the dialog side.
    if (to == QStringLiteral("Form7")) {
        if (!p.lastAnswerOk)
            fail(QStringLiteral("the credits came on view in %1 without an OK to the exit question")
                     .arg(p.name));
        p.creditsShown = true;
    }
}

// Notes what the page's controls do, from the moment the page is first on view.
void Walk::wire(Program& p, screens::Screen& s) {
    // wired is keyed by the screen's address, so each screen is connected once per program.
    // Without it, every later Show would add connections and log each action again.
    if (p.wired.contains(&s))
        return;
    p.wired.insert(&s);
    Program* program = &p;
    const QString pageName = s.objectName();
    for (QWidget* w : s.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Unnamed widgets, widgets that pageOf places on another page, and lowercase names such as
        // Qt's internal "qt_" children are skipped.
        if (name.isEmpty() || p.shell->pageOf(w) != &s || !name.at(0).isUpper())
            continue;
        // The lambda copies the program pointer and both names, so it does not depend on the
        // loop's variables once they are gone.
        const auto acted = [program, pageName, name] {
            program->happenings.append({Happening::Acted, pageName, name});
        };
        // Only buttons, ChoiceList and Picture record an Acted happening. A page change caused by
        // any other kind of control finds no acted control in judgeMoves and fails there.
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            connect(button, &QAbstractButton::clicked, this, acted);
        else if (auto* list = qobject_cast<screens::ChoiceList*>(w))
            connect(list, &screens::ChoiceList::chosen, this, acted);
        else if (auto* picture = qobject_cast<screens::Picture*>(w))
            connect(picture, &screens::Picture::clicked, this, acted);
    }
    // step() clears entryMayChange at the start of each step. check() lets Form2's texts change
    // only when one of these signals has set it.
    const auto allow = [program] { program->entryMayChange = true; };
    if (pageName == QStringLiteral("Form2")) {
        for (auto* text : s.findChildren<QLineEdit*>())
            connect(text, &QLineEdit::textEdited, this, allow);
        for (const char* name : {"Command2", "Command3"})
            connect(s.findChild<QPushButton*>(QLatin1String(name)), &QPushButton::clicked, this,
                    allow);
        // Released comes just before clicked, and so before the screen computes.
        auto* compute = s.findChild<QPushButton*>(QStringLiteral("Command1"));
        // The snapshot stores the texts and sex before the press. The matching clicked handler
        // uses it up.
        connect(compute, &QPushButton::released, this,
                [this, program] { snapshotEntry(*program); });
        connect(compute, &QPushButton::clicked, this, [this, program] { checkCompute(*program); });
    } else if (pageName == QStringLiteral("Form3")) {
        // Form3's Command1 is also let change Form2's texts within the step.
        connect(s.findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
                allow);
    }
}

// Option1 checked means Man, and anything else means Woman. told's size marks where this press's
// messages begin.
void Walk::snapshotEntry(Program& p) {
    screens::Screen* entry = page(p, ScreenId::Form2);
    EntrySnapshot snapshot;
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        snapshot.texts << entry->findChild<QLineEdit*>(QLatin1String(name))->text();
    snapshot.sex = entry->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked()
                       ? kalozon::Sex::Man
                       : kalozon::Sex::Woman;
    snapshot.told = p.told.size();
    p.computing = snapshot;
}

// The compute button has done its work: the results are the assessment's for what the screen
// held, or the messages are.
void Walk::checkCompute(Program& p) {
    // No snapshot means no released came before this clicked, and there is nothing to judge.
    // Resetting the snapshot right after copying it means each snapshot is judged at most once.
    if (!p.computing)
        return;
    const EntrySnapshot held = *p.computing;
    p.computing.reset();
    const kalozon::NumberFormat format = regionalFormat();
    const kalozon::PersonalTexts typed{.Weight = held.texts[0].toStdU16String(),
                                       .Height = held.texts[1].toStdU16String(),
                                       .Age = held.texts[2].toStdU16String(),
                                       .Activity = held.texts[3].toStdU16String()};
    // The same typed texts, sex and regional format are assessed here as the screen had them. A
    // Valid result predicts Form3's lines, and any other result predicts the error messages.
    const kalozon::Assessment assessment = kalozon::Assess(typed, held.sex, format);
    // Texts "70", "180", "30", "2" for a man describe the entry as "[70|180|30|2] man".
    const QString entry = QStringLiteral("[%1] %2").arg(
        held.texts.join(u'|'),
        held.sex == kalozon::Sex::Man ? QStringLiteral("man") : QStringLiteral("woman"));
    if (assessment.Validation.Kind == kalozon::ValidationKind::Valid) {
        QStringList expected;
        for (const std::u16string& line :
             kalozon::ComposeResultLines(kalozon::ComputeHealthResults(assessment.Data), format))
            expected << screens::toQString(line);
        screens::Screen* results = page(p, ScreenId::Form3);
        if (!results || onView(p) != results)
            return fail(QStringLiteral("%1 computed %2 but the results are not on view")
                            .arg(p.name, entry));
        QStringList shown;
        // Six labels, skipping Label6, are read in order and compared line for line with
        // ComposeResultLines.
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
            shown << results->findChild<QLabel*>(QLatin1String(name))->text();
        if (shown != expected)
            fail(QStringLiteral("%1 computed %2 into\n      %3\n    where the assessment gives\n"
                                "      %4")
                     .arg(p.name, entry, shown.join(QStringLiteral("\n      ")),
                          expected.join(QStringLiteral("\n      "))));
        return;
    }
    QStringList expected;
    // Each validation message is expected as one told line "ErrorTitle: message", in the
    // assessment's order.
    for (const std::u16string_view message : assessment.Validation.Messages)
        expected << QStringLiteral("%1: %2").arg(screens::toQString(kalozon::messages::ErrorTitle),
                                                 screens::toQString(message));
    // If told held 3 lines at the press and 5 now, mid(3) gives the 2 said by this compute, and
    // only those are compared.
    const QStringList shown = p.told.mid(held.told);
    if (shown != expected)
        return fail(QStringLiteral("%1 computed %2 and said [%3] where the assessment says [%4]")
                        .arg(p.name, entry, shown.join(QStringLiteral(" | ")),
                             expected.join(QStringLiteral(" | "))));
    // An invalid entry must leave the data-entry page on view.
    if (onView(p) != page(p, ScreenId::Form2))
        fail(QStringLiteral("%1 left the data entry on the invalid %2").arg(p.name, entry));
}

// The program has one window, each: nothing else is on view but message boxes and open lists.
void Walk::checkWindows(const QString& when) {
    // Once a failure is recorded, further checks are skipped, since fail keeps only the first
    // anyway.
    if (!m_failure.isEmpty())
        return;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        bool ours = false;
        for (Program* p : programs())
            ours = ours || (p->shell && top == &p->shell->window());
        // Message boxes and popup windows, such as an open combo list, are allowed. Any other
        // visible top-level widget fails.
        if (top->isVisible() && !ours && !qobject_cast<QMessageBox*>(top) &&
            !(top->windowFlags() & Qt::Popup))
            return fail(QStringLiteral("another window on view %1: %2 (%3)")
                            .arg(when, top->objectName(), top->metaObject()->className()));
    }
}

void Walk::check(Program& p, const QString& when) {
    if (!p.shell || !m_failure.isEmpty())
        return;
    // Each screen is created once: one page per name, the same one all along.
    QSet<QString> names;
    // A name repeated within one pass means two pages exist. created keeps the first page seen
    // under each name. Because a QPointer turns null when its widget is destroyed, a page
    // destroyed and later made again is accepted.
    for (screens::Screen* s : pages(p)) {
        const QString name = s->objectName();
        if (names.contains(name))
            return fail(QStringLiteral("two %1 pages exist in %2 %3").arg(name, p.name, when));
        names.insert(name);
        QPointer<QWidget>& first = p.created[name];
        if (first && first != s)
            return fail(QStringLiteral("%1 was created again in %2 %3").arg(name, p.name, when));
        first = s;
    }
    QStringList visible;
    for (screens::Screen* s : pages(p))
        if (s->isVisible())
            visible << s->objectName();
    // After the program ends, no page may be on view. Otherwise exactly one must be.
    if (p.ended) {
        if (!visible.isEmpty())
            fail(QStringLiteral("after the end of %1, on view: %2")
                     .arg(p.name, visible.join(u", ")));
        return;
    }
    if (visible.size() != 1)
        return fail(QStringLiteral("%1 screens on view in %2 %3: %4")
                        .arg(visible.size())
                        .arg(p.name, when, visible.join(u", ")));

    // listCount gives -1 when the page or its Combo1 does not exist yet, so the counts of 11 and 6
    // are checked only once the list is there.
    const auto listCount = [&p](ScreenId id) {
        QWidget* s = page(p, id);
        auto* list = s ? s->findChild<QComboBox*>(QStringLiteral("Combo1")) : nullptr;
        return list ? list->count() : -1;
    };
    if (const int n = listCount(ScreenId::Form4); n != -1 && n != 11)
        return fail(
            QStringLiteral("Form4's list holds %1 entries in %2 %3").arg(n).arg(p.name, when));
    if (const int n = listCount(ScreenId::Form5); n != -1 && n != 6)
        return fail(
            QStringLiteral("Form5's list holds %1 entries in %2 %3").arg(n).arg(p.name, when));

    if (QWidget* results = page(p, ScreenId::Form3)) {
        QStringList lines;
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
            lines << results->findChild<QLabel*>(QLatin1String(name))->text();
        bool wellFormed = true;
        // Line i must begin with its own number and be longer than 10 characters; for example,
        // index 2 must begin "3: ". Six empty labels, as before any compute, pass as well.
        for (int i = 0; i < 6; ++i)
            wellFormed = wellFormed && lines[i].startsWith(QStringLiteral("%1: ").arg(i + 1)) &&
                         lines[i].size() > 10;
        if (!wellFormed && lines != QStringList(6, QString()))
            return fail(
                QStringLiteral("Form3's lines in %1 %2: %3").arg(p.name, when, lines.join(u" | ")));
    }

    if (QWidget* entry = page(p, ScreenId::Form2)) {
        QStringList now;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
            now << entry->findChild<QLineEdit*>(QLatin1String(name))->text();
        // The first check only records the baseline. entryTexts lasts across steps, so a change
        // between two steps must also be allowed within the step that made it.
        if (!p.entryTexts.isEmpty() && now != p.entryTexts && !p.entryMayChange)
            return fail(QStringLiteral("Form2's texts changed by themselves in %1 %2: [%3] became "
                                       "[%4]")
                            .arg(p.name, when, p.entryTexts.join(u"|"), now.join(u"|")));
        p.entryTexts = now;
    }
}

// Every page change of the step is a way of the screen table: taken by a control of the page
// left that acted since the change before and until the next, or the frame's close of a screen
// that exits, which leads to the credits.
void Walk::judgeMoves(Program& p) {
    if (!m_failure.isEmpty())
        return;
    // Each Shown is judged against the Acted and Closed happenings between the previous Shown and
    // the next one, on either side of it, that belong to the page left. For [Acted Form1.Command1,
    // Shown Form1→Form2, Acted Form2.Command1, Shown Form2→Form3], the first Shown looks at
    // indices 0–2, and the second at 2–3.
    const QList<Happening>& h = p.happenings;
    qsizetype previous = -1;
    for (qsizetype i = 0; i < h.size(); ++i) {
        if (h[i].kind != Happening::Shown)
            continue;
        qsizetype next = i + 1;
        while (next < h.size() && h[next].kind != Happening::Shown)
            ++next;
        const QString& from = h[i].page;
        const QString& to = h[i].detail;
        // A left page missing from the screen table leaves row null. The loop then never runs, so
        // legal stays false and the move fails.
        const screens::ScreenEntry* row = nullptr;
        for (const screens::ScreenEntry& entry : screens::screenTable())
            if (screens::toQString(entry.name) == from)
                row = &entry;
        bool legal = false;
        QStringList acted;
        for (qsizetype j = previous + 1; j < next && row; ++j) {
            if (h[j].page != from)
                continue;
            if (h[j].kind == Happening::Acted) {
                acted << h[j].detail;
                // Legal when any of the row's ways names this control and leads to the page now on
                // view.
                for (const WayOn& way : waysOf(row->id).ways)
                    legal = legal || (screens::toQString(way.control) == h[j].detail &&
                                      screens::toQString(screens::entryOf(way.to).name) == to);
            } else if (h[j].kind == Happening::Closed) {
                acted << QStringLiteral("the frame's close");
                // A frame close is legal only from a page marked as exiting and only into Form7.
                legal = legal || (waysOf(row->id).exits && to == QStringLiteral("Form7"));
            }
        }
        if (!legal)
            return fail(QStringLiteral("%1 put %2 on view in place of %3, where no way leads "
                                       "there from what acted (%4)")
                            .arg(p.name, to, from,
                                 acted.isEmpty() ? QStringLiteral("nothing") : acted.join(u", ")));
        previous = i;
    }
}

// What the user can see of a program, and what it has said and asked.
QStringList Walk::fingerprint(const Program& p) const {
    if (!p.shell)
        return {QStringLiteral("no program")};
    const screens::Shell& shell = *p.shell;
    QStringList lines{
        QStringLiteral("caption \"%1\"").arg(shell.window().windowTitle()),
        p.ended ? QStringLiteral("ended") : QStringLiteral("running"),
        QStringLiteral("focus on %1").arg(controlName(p, shell.window().focusWidget()))};
    // Pages follow the screen table's order, so both programs list them in the same order.
    for (screens::Screen* s : pages(p)) {
        lines << s->objectName() + (s == shell.pageOnView() ? QStringLiteral(" on view")
                                                            : QStringLiteral(" hidden"));
        lines << testing_support::controlStates(*s);
    }
    // What was told, with its answers, ends the fingerprint, so a message said by only one program
    // shows as a difference.
    return lines << p.told;
}

void Walk::compare(qint64 elapsed) {
    if (!m_failure.isEmpty())
        return;
    const QStringList ours = fingerprint(*m_main);
    const QStringList theirs = fingerprint(*m_twin);
    if (ours == theirs)
        return;
    // What each shows that the other does not, in its own order.
    const auto apart = [](const QStringList& mine, const QStringList& other, const char* whose) {
        QHash<QString, int> there;
        for (const QString& line : other)
            ++there[line];
        QStringList lines;
        for (const QString& line : mine)
            if (there[line]-- <= 0 && lines.size() < 8)
                lines << QStringLiteral("%1 %2").arg(QLatin1String(whose), line);
        return lines;
    };
    const QStringList differences =
        apart(ours, theirs, "only the program:") + apart(theirs, ours, "only the twin:   ");
    // Keys carry the real time, so a step over which the machine stalled for the better part
    // of a double-click interval cannot say what was the rest of a gesture.
    if (elapsed > QGuiApplication::styleHints()->mouseDoubleClickInterval() - 100) {
        ++m_stalled;
        log(QStringLiteral("  the step took %1 ms and the two differ: not judged; both start "
                           "afresh")
                .arg(elapsed));
        m_restart = true;
        return;
    }
    fail(QStringLiteral("the program and its twin differ after the action:\n      %1")
             .arg(differences.join(QStringLiteral("\n      "))));
}

} // namespace walk
