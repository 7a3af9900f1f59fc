#include "screens/printing/pdf_saving.h"

#include "core/personal_data.h"
#include "screens/kit/controls.h"
#include "screens/kit/dialogs.h"
#include "screens/printing/report.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

namespace screens {
namespace {

void failed(Dialogs& dialogs, QWidget& parent, const QString& text) {
    dialogs.inform(&parent, toQString(kalozon::messages::ErrorTitle), text);
}

} // namespace

QString proposedPdfPath(const QString& heading) {
    QString name = heading;
    for (QChar& c : name)
        if (QStringView(u"/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = u'-';
    name = name.simplified();
    if (name.isEmpty())
        name = QStringLiteral("ΚΑΛΟΖΩΝ");
    // The file dialog would open a folder that does not exist on the program's working
    // folder, which the user never chose.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void savePdf(QWidget& parent, Dialogs& dialogs, const PrintedPage& page) {
    const QString title = QStringLiteral("Αποθήκευση ως PDF");
    const QString cannot = QStringLiteral("Δεν ήταν δυνατή η αποθήκευση του αρχείου «%1». %2");
    // Until the user names a file that may be written, or cancels: every name refused before
    // anything is written brings the dialog back, on that name.
    QString proposed = proposedPdfPath(page.heading);
    QString path;
    for (;;) {
        path = dialogs.saveFileName(&parent, title, proposed);
        if (path.isEmpty())
            return;
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".pdf");
        const QFileInfo target(path);
        proposed = path;
        if (nameTooLong(path)) {
            failed(dialogs, parent,
                   QStringLiteral("Δεν ήταν δυνατή η αποθήκευση του αρχείου: το όνομά του είναι "
                                  "πολύ μεγάλο. Δώστε ένα συντομότερο όνομα."));
            proposed = target.dir().filePath(QFileInfo(proposedPdfPath(page.heading)).fileName());
            continue;
        }
        if (!target.exists())
            break;
        // A folder, a device or a link to one: the file written aside would be moved into its
        // place, and a device node would be replaced by a plain file.
        if (!target.isFile()) {
            failed(dialogs, parent,
                   cannot.arg(QDir::toNativeSeparators(path),
                              QStringLiteral("Με αυτό το όνομα υπάρχει ήδη κάτι που δεν είναι "
                                             "αρχείο, όπως ένας φάκελος. Δώστε άλλο όνομα.")));
            continue;
        }
        // Made read-only on purpose, so not replaced even where permissions are not enforced.
        const auto writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        if (!target.isWritable() || !(target.permissions() & writable)) {
            failed(dialogs, parent,
                   cannot.arg(QDir::toNativeSeparators(path),
                              QStringLiteral("Το αρχείο που υπάρχει ήδη με αυτό το όνομα "
                                             "επιτρέπει μόνο ανάγνωση. Δώστε άλλο όνομα.")));
            continue;
        }
        if (dialogs.confirm(&parent, title,
                            QStringLiteral("Το αρχείο «%1» υπάρχει ήδη. Θέλετε να αντικατασταθεί;")
                                .arg(target.fileName())))
            break;
    }

    QBuffer pdfBytes;
    pdfBytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pdfBytes);
        pdf.setTitle(page.heading);
        pdf.setCreator(QStringLiteral("ΚΑΛΟΖΩΝ"));
        setUpPage(page, pdf);
        if (!paintPage(page, pdf, QDate::currentDate()))
            pdfBytes.buffer().clear();
    }
    // Written aside and moved into place only when whole, so a failure leaves no file and
    // never spoils one that was there.
    QSaveFile file(path);
    const bool written = !pdfBytes.buffer().isEmpty() && file.open(QIODevice::WriteOnly) &&
                         file.write(pdfBytes.buffer()) == pdfBytes.buffer().size() && file.commit();
    if (!written)
        failed(dialogs, parent,
               cannot.arg(QDir::toNativeSeparators(path),
                          QStringLiteral("Ελέγξτε ότι ο φάκελος υπάρχει και ότι επιτρέπεται η "
                                         "εγγραφή σε αυτόν.")));
}

} // namespace screens
