#include "screens/printing/page_printer.h"

#include "screens/kit/dialogs.h"
#include "screens/kit/print_support.h"
#include "screens/printing/pdf_saving.h"
#include "screens/printing/report.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPrinter>
#include <QWidget>

#include <memory>
#include <utility>

namespace screens {

PagePrinter::PagePrinter(QWidget& screen, Dialogs& dialogs, std::function<PrintedPage()> content)
    : QObject(&screen), m_screen(screen), m_dialogs(dialogs), m_content(std::move(content)) {
    m_print = new QAction(QStringLiteral("Εκτύπωση…"), this);
    m_print->setObjectName(QStringLiteral("PrintAction"));
    m_print->setShortcut(QKeySequence::Print);
    connect(m_print, &QAction::triggered, this, &PagePrinter::print);

    m_save = new QAction(QStringLiteral("Αποθήκευση ως PDF…"), this);
    m_save->setObjectName(QStringLiteral("SavePdfAction"));
    connect(m_save, &QAction::triggered, this, &PagePrinter::saveAsPdf);

    // The keyboard's ways to the menu: the Menu key and Shift+F10.
    auto* menuKeys = new QAction(this);
    menuKeys->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menuKeys, &QAction::triggered, this, [this] {
        QWidget* focus = m_screen.focusWidget();
        QWidget* over = focus ? focus : &m_screen;
        openMenu(over->mapToGlobal(over->rect().center()), true);
    });

    m_screen.addAction(m_print);
    m_screen.addAction(menuKeys);
    // A right-click on a control that has no menu of its own reaches the screen.
    m_screen.installEventFilter(this);
}

bool PagePrinter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_screen && event->type() == QEvent::ContextMenu) {
        const auto* asked = static_cast<QContextMenuEvent*>(event);
        openMenu(asked->globalPos(), asked->reason() == QContextMenuEvent::Keyboard);
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PagePrinter::openMenu(const QPoint& globalPosition, bool fromKeyboard) {
    if (!m_menu) {
        m_menu = new QMenu(&m_screen);
        m_menu->setObjectName(QStringLiteral("PrintMenu"));
        m_menu->addAction(m_print);
        m_menu->addAction(m_save);
    }
    // Some platforms turn the Menu key into a context-menu event as well: one menu is enough.
    if (m_menu->isVisible())
        return;
    m_menu->popup(globalPosition);
    // Opened from the keyboard, the menu starts on its first entry, as desktop menus do: the
    // entry is marked, and a screen reader says it as the menu opens.
    if (fromKeyboard)
        m_menu->setActiveAction(m_print);
}

void PagePrinter::print() {
    const PrintedPage page = m_content();
    const std::unique_ptr<QPrinter> printer =
        print_support::printer(page.heading, QStringLiteral("ΚΑΛΟΖΩΝ"));
    if (printer) {
        setUpPage(page, *printer);
        if (!m_dialogs.print(&m_screen, *printer))
            return;
    }
    if (!printer || !paintPage(page, *printer, QDate::currentDate()))
        m_dialogs.inform(&m_screen, QStringLiteral("Εκτύπωση"),
                         QStringLiteral("Η εκτύπωση δεν ήταν δυνατή. Ελέγξτε τον εκτυπωτή και "
                                        "δοκιμάστε ξανά."));
}

void PagePrinter::saveAsPdf() {
    savePdf(m_screen, m_dialogs, m_content());
}

} // namespace screens
