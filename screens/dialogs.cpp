#include "screens/dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace screens {
namespace {

// Debian ships no Greek translation of Qt's own texts, so the buttons are labelled here
// as a Greek desktop labels them.
QMessageBox* messageBox(QWidget* parent, const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace

void Dialogs::inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox* box = messageBox(parent, title, text);
    box->setStandardButtons(QMessageBox::Ok);
    box->exec();
    delete box;
}

bool Dialogs::confirm(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox* box = messageBox(parent, title, text);
    box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box->button(QMessageBox::Cancel)->setText(QStringLiteral("Άκυρο"));
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Cancel);
    const bool ok = box->exec() == QMessageBox::Ok;
    delete box;
    return ok;
}

QString Dialogs::saveFileName(QWidget* parent, const QString& title, const QString& proposedPath) {
    return QFileDialog::getSaveFileName(parent, title, proposedPath,
                                        QStringLiteral("Έγγραφα PDF (*.pdf)"));
}

bool Dialogs::print(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Εκτύπωση"));
    // One page is all there is to print, so ranges and page selections have nothing to offer.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

void Dialogs::endProgram() {
    QCoreApplication::exit(0);
}

} // namespace screens
