#include "screens/kit/print_support.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPrinter>

namespace screens::print_support {
namespace {

struct Module {
    MakePrinter makePrinter = nullptr;
    AskToPrint askToPrint = nullptr;
};

/// The module, loaded on the first call and kept to the end. It lies at KALOZON_PRINT_MODULE
/// from the executable's folder, where the build and the installation both put it.
const Module& module() {
    static const Module loaded = [] {
        QLibrary library(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/" KALOZON_PRINT_MODULE));
        const Module entries{reinterpret_cast<MakePrinter>(library.resolve(MakePrinterEntry)),
                             reinterpret_cast<AskToPrint>(library.resolve(AskToPrintEntry))};
        if (!entries.makePrinter || !entries.askToPrint) {
            qWarning("printing is not available: %s", qPrintable(library.errorString()));
            return Module{};
        }
        return entries;
    }();
    return loaded;
}

} // namespace

std::unique_ptr<QPrinter> printer(const QString& name, const QString& creator) {
    const MakePrinter make = module().makePrinter;
    return std::unique_ptr<QPrinter>(make ? make(name, creator) : nullptr);
}

bool askToPrint(QWidget* parent, QPrinter& printer, const QString& title) {
    const AskToPrint ask = module().askToPrint;
    return ask && ask(parent, &printer, title);
}

} // namespace screens::print_support
