// The program's messages and its exit question: shown for real and answered with keys and
// clicks, or answered at once; the twin is given the same answers.

#include "walk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace walk {

void WalkDialogs::inform(QWidget* parent, const QString& title, const QString& text) {
    m_walk.informed(m_program, parent, title, text);
}
bool WalkDialogs::confirm(QWidget* parent, const QString& title, const QString& text) {
    return m_walk.asked(m_program, parent, title, text);
}
QString WalkDialogs::saveFileName(QWidget*, const QString& title, const QString&) {
    m_walk.otherDialog(m_program, title);
    return {};
}
bool WalkDialogs::print(QWidget*, QPrinter&) {
    m_walk.otherDialog(m_program, QStringLiteral("print"));
    return false;
}
void WalkDialogs::endProgram() {
    m_walk.ended(m_program);
}

void Walk::informed(Program& p, QWidget* parent, const QString& title, const QString& text) {
    p.told << QStringLiteral("%1: %2").arg(title, text);
    ++p.changes;
    if (title != QStringLiteral("Error"))
        fail(QStringLiteral("%1 showed a message titled \"%2\"").arg(p.name, title));
    if (&p != m_main.get())
        return;
    if (m_boxDepth < 2 && chance(40)) {
        showBox(false, [&] {
            m_main->dialogs->showInform(parent, title, text);
            return true;
        });
    } else {
        log(QStringLiteral("  message \"%1\" answered at once").arg(text.left(30)));
    }
}

bool Walk::asked(Program& p, QWidget* parent, const QString& title, const QString& text) {
    if (title != QStringLiteral("ΕΞΟΔΟΣ") ||
        text != QStringLiteral("Θέλετε να εγκαταλείψετε το  πρόγραμμα ;"))
        fail(QStringLiteral("%1 asked an unexpected question \"%2\": \"%3\"")
                 .arg(p.name, title, text));
    ++p.changes;
    const qsizetype entry = p.told.size();
    p.told << QString();
    bool ok = false;
    if (&p == m_twin.get()) {
        if (m_answersTaken < m_answers.size())
            ok = m_answers[m_answersTaken++];
    } else {
        const qsizetype answer = m_answers.size();
        m_answers << false;
        if (m_boxDepth < 2 && chance(50)) {
            ok = showBox(true, [&] { return m_main->dialogs->showConfirm(parent, title, text); });
        } else {
            ok = chance(15);
            log(QStringLiteral("  exit question answered %1 at once")
                    .arg(ok ? QStringLiteral("OK") : QStringLiteral("Cancel")));
        }
        m_answers[answer] = ok;
    }
    p.told[entry] = QStringLiteral("%1? %2 → %3")
                        .arg(title, text, ok ? QStringLiteral("OK") : QStringLiteral("Cancel"));
    p.lastAnswerOk = ok;
    return ok;
}

void Walk::otherDialog(Program& p, const QString& title) {
    fail(QStringLiteral("%1 opened a \"%2\" dialog").arg(p.name, title));
}

void Walk::ended(Program& p) {
    log(QStringLiteral("  %1 ends").arg(p.name));
    if (!p.creditsShown)
        fail(QStringLiteral("%1 ended without passing through the credits").arg(p.name));
    p.ended = true;
}

// The program's box, shown for real and answered from within its own loop. The rest of the
// action that opened it is not sent: it would have come while the box was up.
bool Walk::showBox(bool question, const std::function<bool()>& show) {
    settleAnswer();
    m_cut = true;
    ++m_boxDepth;
    QTimer::singleShot(0, this, [this, question] { answerBox(question); });
    const bool ok = show();
    --m_boxDepth;
    return ok;
}

// Answers the box on view with a key, a click on one of its buttons or its frame's close.
// Before that, what is left of a gesture under way arrives, and sometimes input for the page
// under the box; after it, sometimes more of the answer or some other input at once.
void Walk::answerBox(bool question) {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    const auto open = [&box] { return box && box->isVisible(); };
    if (!open())
        return fail(QStringLiteral("the message box is not on view"));
    // The key or button that opened the box is let go while the box is up.
    while (!m_unitRest.empty()) {
        const Input input = m_unitRest.front();
        m_unitRest.pop_front();
        m_script << input;
        alone(input);
    }
    if (!m_pendingRest.empty()) {
        log(QStringLiteral("  the rest of the gesture (%1 events) while the box is up")
                .arg(m_pendingRest.size()));
        // Once the box has closed, what is left comes at once, before the box's own loop has
        // ended, or (a person's fingers being slower than the handler) once the answer has
        // been acted on.
        const bool atOnce = chance(50);
        while (!m_pendingRest.empty() && (open() || atOnce)) {
            const Input input = m_pendingRest.front();
            m_pendingRest.pop_front();
            alone(input);
        }
        for (const Input& input : m_pendingRest)
            m_after.push_back({toWindow({input}).front(),
                               input.type == QEvent::KeyRelease || input.kind == Input::Mouse});
        m_pendingRest.clear();
        if (!open()) {
            log(QStringLiteral("  which answered the box"));
            if (m_after.empty() && chance(35))
                pendingInput(0);
            return;
        }
    }
    if (chance(30))
        underTheBox();
    check(*m_main, QStringLiteral("under a message box"));
    QStringList ways{QStringLiteral("Return"), QStringLiteral("Enter"),    QStringLiteral("Space"),
                     QStringLiteral("Esc"),    QStringLiteral("click OK"), QStringLiteral("close")};
    if (question)
        ways << QStringLiteral("click Cancel");
    const QString way = pick(ways);
    const int key = way == QStringLiteral("Return")  ? int(Qt::Key_Return)
                    : way == QStringLiteral("Enter") ? int(Qt::Key_Enter)
                    : way == QStringLiteral("Space") ? int(Qt::Key_Space)
                    : way == QStringLiteral("Esc")   ? int(Qt::Key_Escape)
                                                     : 0;
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    // Return, Enter and Esc answer on their press: held, they repeat into the program.
    bool held = key != 0 && key != Qt::Key_Space && chance(25);
    log(QStringLiteral("  %1 %2 with %3%4")
            .arg(question ? QStringLiteral("answer the question")
                          : QStringLiteral("answer the message"),
                 question ? QString() : box->text().left(20), way,
                 held ? QStringLiteral(", held") : QString()));
    std::optional<Input> answer; // the press that answered, whose rest may follow
    int down = 0;                // a key that answered on its press and is not yet let go
    if (key != 0) {
        answer = keyInput(QEvent::KeyPress, key, modifiers);
        alone(*answer);
        // Space answers as it is let go; the others are let go at once, before the box's own
        // loop has ended, or once the answer is acted on.
        if (held || (key != Qt::Key_Space && chance(50)))
            down = key;
        else
            alone(keyInput(QEvent::KeyRelease, key, modifiers));
    } else if (way == QStringLiteral("close")) {
        box->windowHandle()->close();
    } else {
        QAbstractButton* button =
            box->button(way == QStringLiteral("click OK") ? QMessageBox::Ok : QMessageBox::Cancel);
        const Inputs inputs = click(button->mapToGlobal(button->rect().center()), 300);
        answer = inputs.front();
        for (const Input& input : inputs)
            alone(input);
    }
    if (open()) {
        // Space on a button that does not have the focus, for one, leaves the box open.
        if (down != 0)
            alone(keyInput(QEvent::KeyRelease, key, modifiers));
        held = false;
        down = 0;
        answer.reset();
        log(QStringLiteral("  the box stays; answered with Esc"));
        for (const Input& input : keyPair(Qt::Key_Escape))
            alone(input);
    }
    if (held) {
        const int now = below(3), later = 1 + below(4);
        log(QStringLiteral("  it repeats %1 times before the box's loop ends and %2 after the "
                           "handler, then is let go")
                .arg(now)
                .arg(later));
        for (int i = 0; i < now; ++i)
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress})
                alone(toWindow({keyInput(type, key, modifiers, true)}).front());
        for (int i = 0; i < later; ++i)
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress})
                m_after.push_back({toWindow({keyInput(type, key, modifiers, true)}).front()});
        m_after.push_back({toWindow({keyInput(QEvent::KeyRelease, key, modifiers)}).front(), true});
        return;
    }
    if (down != 0)
        m_after.push_back({toWindow({keyInput(QEvent::KeyRelease, key, modifiers)}).front(), true});
    if (chance(35)) {
        if (answer && chance(50)) {
            // The same key again, or another click at the same spot, at once: the rest of the
            // answer, once the handler that asked has acted on it.
            Inputs again = answer->kind == Input::Key ? keyPair(answer->key, answer->modifiers)
                                                      : click(answer->global, 30 + below(120));
            log(QStringLiteral("  then %1 again, after the handler")
                    .arg(answer->kind == Input::Key ? way : QStringLiteral("a click there")));
            for (const Input& input : toWindow(again))
                m_after.push_back({input});
        } else {
            pendingInput(down);
        }
    }
}

// Clicks on the page's buttons and keys to the program's window while the box is up.
void Walk::underTheBox() {
    QWidget* s = onView(*m_main);
    if (!s)
        return;
    const QList<QWidget*> buttons = buttonsOf(*m_main, s);
    QStringList names;
    for (int i = 1 + below(3); i > 0; --i) {
        if (!buttons.isEmpty() && chance(60)) {
            QWidget* button = pick(buttons);
            names << QStringLiteral("click %1").arg(button->objectName());
            for (const Input& input : toWindow(click(pointIn(button), 40)))
                alone(input);
        } else {
            static const QList<NamedKey> keys{{Qt::Key_Return, {}, "Return"},
                                              {Qt::Key_Space, {}, "Space"},
                                              {Qt::Key_Escape, {}, "Esc"}};
            const NamedKey& k = pick(keys);
            names << QLatin1String(k.name);
            for (const Input& input : toWindow(keyPair(k.key)))
                alone(input);
        }
    }
    log(QStringLiteral("  under the box, on %1: %2").arg(s->objectName(), names.join(u' ')));
}

// A key or a click on the page right after the answer, before the box's own loop has ended:
// the answer is not yet acted on. Not the key `down`, which is still held.
void Walk::pendingInput(int down) {
    QWidget* s = onView(*m_main);
    if (!s)
        return;
    const QList<QWidget*> buttons = buttonsOf(*m_main, s);
    static const int keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape};
    static const char* const names[] = {"Return", "Space", "Esc"};
    const int which = below(4);
    Inputs inputs;
    QString name;
    if (which < 3 && keys[which] != down) {
        inputs = keyPair(keys[which]);
        name = QLatin1String(names[which]);
    } else {
        QWidget* target = buttons.isEmpty() ? s : pick(buttons);
        inputs = click(pointIn(target), 30);
        name = QStringLiteral("a click on %1").arg(target->objectName());
    }
    log(QStringLiteral("  then at once %1, before the box's loop ends").arg(name));
    for (const Input& input : toWindow(inputs))
        alone(input);
}

} // namespace walk
