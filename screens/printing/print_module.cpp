// The print module, loaded the first time the user prints (screens/kit/print_support.h): all
// of the program that needs Qt's print support.

#include "screens/kit/print_support.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QString>

#include <type_traits>

extern "C" {

Q_DECL_EXPORT QPrinter* kalozon_print_printer(const QString& name, const QString& creator) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setDocName(name);
    printer->setCreator(creator);
    return printer;
}

Q_DECL_EXPORT bool kalozon_print_ask(QWidget* parent, QPrinter* printer, const QString& title) {
    QPrintDialog dialog(printer, parent);
    dialog.setWindowTitle(title);
    // One page is all there is to print, so ranges and page selections have nothing to offer.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

} // extern "C"

static_assert(
    std::is_same_v<decltype(&kalozon_print_printer), screens::print_support::MakePrinter>);
static_assert(std::is_same_v<decltype(&kalozon_print_ask), screens::print_support::AskToPrint>);
