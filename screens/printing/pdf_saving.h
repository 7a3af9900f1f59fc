#pragma once

// Saving a page as a PDF file: the save dialog, the checks on the name the user gives, the
// writing, and what the user is told when the file cannot be written.

#include "screens/printing/printed_page.h"

#include <QString>

class QWidget;

namespace screens {

class Dialogs;

/// The file name proposed for `heading`: the heading, without the characters that file
/// systems refuse, and ".pdf", in the user's Documents folder, in the home folder when there
/// is no Documents folder, and in the working folder when there is no home (HOME unset or
/// empty).
QString proposedPdfPath(const QString& heading);

/// Asks through `dialogs`, over `parent`, where to save `page`, and writes it there as a PDF
/// file, until it is written or the user cancels. A file already there is replaced only when
/// the user says so; anything else there (a folder, a device, a read-only file) is left as it
/// is. Whatever stops the writing, the user is told what it was, in a box of the dialog's
/// title, nothing half-written is left, and the dialog opens again on the name given. A file
/// written is announced to screen readers by its name and folder.
void savePdf(QWidget& parent, Dialogs& dialogs, const PrintedPage& page);

} // namespace screens
