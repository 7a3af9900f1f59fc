#include "screens/printing/pdf_saving.h"

#include "screens/kit/accessibility.h"
#include "screens/kit/dialogs.h"
#include "screens/printing/report.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

namespace screens {
namespace {

/// `page` as the bytes of a one-page PDF file; none when it could not be drawn.
QByteArray pdfOf(const PrintedPage& page) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bytes);
        pdf.setTitle(page.heading);
        pdf.setCreator(QStringLiteral("ΚΑΛΟΖΩΝ"));
        setUpPage(page, pdf);
        if (!paintPage(page, pdf, QDate::currentDate()))
            return {};
    }
    return bytes.buffer();
}

/// Writes `bytes` into the file at `path`: aside, then moved into place only when whole, so
/// that a failure leaves no file and never spoils one that was there. Returns 0, or the
/// system's number (errno) for what stopped it.
int writeWhole(const QString& path, const QByteArray& bytes) {
    // Each failure is read from the call that met it; unbuffered, the writing fails in
    // write() itself rather than later, in commit().
    const auto failure = [] { return errno != 0 ? errno : EIO; };
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure();
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return failure();
    errno = 0;
    if (!file.commit())
        return failure();
    return 0;
}

/// Why the file at `path` could not be written, as the system's `error` tells it, and what
/// the user may do.
QString whyNotWritten(int error, const QString& path) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Δεν υπάρχει αρκετός ελεύθερος χώρος στο δίσκο. Ελευθερώστε χώρο "
                              "ή επιλέξτε άλλο δίσκο.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Δεν επιτρέπεται η εγγραφή στο φάκελο «%1». Επιλέξτε άλλο φάκελο.")
            .arg(folder);
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Ο φάκελος «%1» δεν υπάρχει. Επιλέξτε έναν φάκελο που υπάρχει.")
            .arg(folder);
    case EROFS:
        return QStringLiteral("Ο δίσκος επιτρέπει μόνο ανάγνωση. Επιλέξτε άλλο δίσκο.");
    case ENAMETOOLONG:
        return QStringLiteral("Το όνομα είναι πολύ μεγάλο. Δώστε ένα συντομότερο όνομα.");
    case EFBIG:
        return QStringLiteral("Το αρχείο ξεπερνά το μέγιστο μέγεθος αρχείου που επιτρέπεται. "
                              "Επιλέξτε άλλο δίσκο.");
    default:
        return QStringLiteral("Ο δίσκος ανέφερε σφάλμα κατά την εγγραφή. Δοκιμάστε ξανά ή "
                              "επιλέξτε άλλο δίσκο.");
    }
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
    // Without a home Qt's home folder is the root folder, where nobody but the administrator
    // may write: the folder the program was started from serves instead.
    QString folder = QDir::currentPath();
    if (!qEnvironmentVariableIsEmpty("HOME")) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    }
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void savePdf(QWidget& parent, Dialogs& dialogs, const PrintedPage& page) {
    const QString title = QStringLiteral("Αποθήκευση ως PDF");
    const QString cannot = QStringLiteral("Δεν ήταν δυνατή η αποθήκευση του αρχείου «%1». %2");
    const auto tell = [&](const QString& text) { dialogs.inform(&parent, title, text); };
    QByteArray pdf; // drawn once, for the first name that may be written
    // Until the page is written or the user cancels: every name refused, and every file that
    // could not be written, brings the dialog back on that name, so that another folder or
    // another name may be chosen.
    QString proposed = proposedPdfPath(page.heading);
    for (;;) {
        QString path = dialogs.saveFileName(&parent, title, proposed);
        if (path.isEmpty())
            return;
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".pdf");
        const QFileInfo target(path);
        proposed = path;
        if (nameTooLong(path)) {
            tell(QStringLiteral("Δεν ήταν δυνατή η αποθήκευση του αρχείου: το όνομά του είναι "
                                "πολύ μεγάλο. Δώστε ένα συντομότερο όνομα."));
            // That name would only be refused again; the page's own is offered in its place.
            proposed = target.dir().filePath(QFileInfo(proposedPdfPath(page.heading)).fileName());
            continue;
        }
        if (target.exists()) {
            // A folder, a device or a link to one: the file written aside would be moved into
            // its place, and a device node would be replaced by a plain file.
            if (!target.isFile()) {
                tell(cannot.arg(QDir::toNativeSeparators(path),
                                QStringLiteral("Με αυτό το όνομα υπάρχει ήδη κάτι που δεν είναι "
                                               "αρχείο, όπως ένας φάκελος. Δώστε άλλο όνομα.")));
                continue;
            }
            // Made read-only on purpose, so not replaced even where permissions are not
            // enforced.
            const auto writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
            if (!target.isWritable() || !(target.permissions() & writable)) {
                tell(cannot.arg(QDir::toNativeSeparators(path),
                                QStringLiteral("Το αρχείο που υπάρχει ήδη με αυτό το όνομα "
                                               "επιτρέπει μόνο ανάγνωση. Δώστε άλλο όνομα.")));
                continue;
            }
            if (!dialogs.confirm(
                    &parent, title,
                    QStringLiteral("Το αρχείο «%1» υπάρχει ήδη. Θέλετε να αντικατασταθεί;")
                        .arg(target.fileName())))
                continue;
        }
        if (pdf.isEmpty())
            pdf = pdfOf(page);
        const int error = pdf.isEmpty() ? EIO : writeWhole(path, pdf);
        if (error == 0) {
            // Nothing on the screen shows that it was written: a screen reader says so.
            announce(&parent,
                     QStringLiteral("Το αρχείο «%1» αποθηκεύτηκε στο φάκελο «%2».")
                         .arg(target.fileName(), QDir::toNativeSeparators(target.absolutePath())));
            return;
        }
        tell(cannot.arg(QDir::toNativeSeparators(path), whyNotWritten(error, path)));
    }
}

} // namespace screens
