#pragma once

// Printing on paper needs Qt's print support and, behind it, CUPS. Everything that touches
// them lives in the print module (screens/printing/print_module.cpp), a small library of the
// program's own loaded the first time the user prints, so that a run that never prints never
// loads them. This is the program's side of it: the module's two entries, and where they are
// found.

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace screens::print_support {

/// The module's entries, exported under these names with C linkage.
using MakePrinter = QPrinter* (*)(const QString& name, const QString& creator);
using AskToPrint = bool (*)(QWidget* parent, QPrinter* printer, const QString& title);
inline constexpr char MakePrinterEntry[] = "kalozon_print_printer";
inline constexpr char AskToPrintEntry[] = "kalozon_print_ask";

/// A printer at high resolution for a document named `name` by `creator`; null, with a
/// warning, when the module cannot be loaded.
std::unique_ptr<QPrinter> printer(const QString& name, const QString& creator);

/// The platform's modal print dialog for `printer`, titled `title`, with no choice of pages
/// to offer; true when the user chose to print. False, with a warning, when the module
/// cannot be loaded.
bool askToPrint(QWidget* parent, QPrinter& printer, const QString& title);

} // namespace screens::print_support
