#include "screens/kit/dialogs.h"

#include "screens/kit/print_support.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmapCache>
#include <QSettings>
#include <QStyle>
#include <QToolButton>

#include <climits>
#include <map>
#include <unistd.h>
#include <utility>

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

// Qt's file dialog reads its history, sidebar and last folder from the user's settings as it
// opens and writes them back as it closes, into a file in the home folder. While one of ours
// is open, the settings of both scopes point under a file that no folder can ever be made in:
// the dialog finds nothing there, and its writing fails without leaving anything anywhere.
// The only folder a save remembers is the one it was left in, and only for the run.
class NoSettings {
  public:
    NoSettings() {
        for (const QSettings::Scope scope : Scopes) {
            const QSettings probe(QSettings::NativeFormat, scope, QStringLiteral("kalozon"));
            m_folders << QFileInfo(probe.fileName()).path();
            QSettings::setPath(QSettings::NativeFormat, scope, QStringLiteral("/dev/null"));
        }
    }
    ~NoSettings() {
        for (qsizetype i = 0; i < m_folders.size(); ++i)
            QSettings::setPath(QSettings::NativeFormat, Scopes[std::size_t(i)], m_folders[i]);
    }
    NoSettings(const NoSettings&) = delete;
    NoSettings& operator=(const NoSettings&) = delete;

  private:
    static constexpr QSettings::Scope Scopes[] = {QSettings::UserScope, QSettings::SystemScope};
    QStringList m_folders;
};

// Qt's save dialog stays open without a word when Enter is pressed on a name too long for the
// file system; this one closes on it, so that the caller tells the user why it cannot be
// saved. No Q_OBJECT: the platform's own dialog is used wherever Qt would use it.
class SaveDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

  protected:
    void accept() override {
        const QStringList chosen = selectedFiles();
        if (chosen.size() == 1 && nameTooLong(chosen.first()))
            QDialog::accept();
        else
            QFileDialog::accept();
    }
};

// The tool buttons of Qt's own save dialog, by the names Qt gives them, and their icons.
constexpr std::pair<const char*, QStyle::StandardPixmap> ToolButtons[] = {
    {"backButton", QStyle::SP_ArrowBack},
    {"forwardButton", QStyle::SP_ArrowForward},
    {"toParentButton", QStyle::SP_FileDialogToParent},
    {"newFolderButton", QStyle::SP_FileDialogNewFolder},
    {"listModeButton", QStyle::SP_FileDialogListView},
    {"detailModeButton", QStyle::SP_FileDialogDetailedView},
};

/// `folder` when it exists, or else the nearest folder above it that does.
QString nearestFolder(QString folder) {
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

} // namespace

// Qt keeps every size it draws of an icon in one cache, under a key of the icon's own, and
// Qt 6.4 keeps the keys even once it lets the pictures go. Qt's save dialog makes its icons
// afresh each time it opens, so each save would leave its icons' keys behind for good; the
// same icons, made once, leave nothing more however often the dialog opens.
struct Dialogs::SaveDialogIcons {
    QFileIconProvider files;
    std::map<QStyle::StandardPixmap, QIcon> buttons;
};

bool nameTooLong(const QString& path) {
    const QFileInfo file(path);
    // The limits are the file system's where the name would be made: the nearest folder
    // on the way that exists tells them.
    const QByteArray where = QFile::encodeName(nearestFolder(file.absolutePath()));
    long nameMax = pathconf(where.constData(), _PC_NAME_MAX);
    long pathMax = pathconf(where.constData(), _PC_PATH_MAX);
    if (nameMax <= 0)
        nameMax = NAME_MAX;
    if (pathMax <= 0)
        pathMax = PATH_MAX;
    const QByteArray bytes = QFile::encodeName(file.absoluteFilePath());
    if (bytes.size() >= pathMax)
        return true;
    for (const QByteArray& part : bytes.split('/'))
        if (part.size() > nameMax)
            return true;
    return false;
}

namespace {

/// Shows `box` until it is answered; the answer.
int answer(QMessageBox* box) {
    // Qt's row of buttons lends its focus to the button that has it, and a screen reader
    // then hears of two objects with the focus, the row unnamed: only the button keeps it.
    if (auto* buttons = box->findChild<QDialogButtonBox*>())
        buttons->setFocusProxy(nullptr);
    return box->exec();
}

} // namespace

void Dialogs::inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox* box = messageBox(parent, title, text);
    box->setStandardButtons(QMessageBox::Ok);
    answer(box);
    delete box;
}

bool Dialogs::confirm(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox* box = messageBox(parent, title, text);
    box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Cancel);
    const bool ok = answer(box) == QMessageBox::Ok;
    delete box;
    return ok;
}

QString Dialogs::saveFileName(QWidget* parent, const QString& title, const QString& proposedPath) {
    const NoSettings noSettings;
    const QFileInfo proposed(proposedPath);
    // Qt's dialog would open a folder that does not exist on the program's working folder,
    // which the user never chose.
    const QString folder =
        QFileInfo(m_lastFolder).isDir() ? m_lastFolder : nearestFolder(proposed.absolutePath());
    // On the stack: nothing of the dialog outlives the save.
    SaveDialog dialog(parent, title, folder);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The name it returns is then the file written, and the caller's question whether to
    // replace it (in Greek, through this seam) is about that file.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QStringLiteral("Έγγραφα PDF (*.pdf)"));
    dialog.selectFile(proposed.fileName());
    // Where Qt's own dialog is used, it draws the icons made once (see SaveDialogIcons). The
    // detailed view is not offered: its header draws a new picture each time it is painted.
    if (!m_icons)
        m_icons = std::make_shared<SaveDialogIcons>();
    dialog.setIconProvider(&m_icons->files);
    dialog.setViewMode(QFileDialog::List);
    for (const auto& [name, which] : ToolButtons) {
        auto* button = dialog.findChild<QToolButton*>(QLatin1String(name));
        if (!button)
            continue;
        auto [icon, made] = m_icons->buttons.try_emplace(which);
        if (made)
            icon->second = dialog.style()->standardIcon(which, nullptr, &dialog);
        button->setIcon(icon->second);
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const QStringList chosen = accepted ? dialog.selectedFiles() : QStringList();
    // The pictures the dialog drew stay in Qt's cache until it is full, and those of its
    // own icons made afresh are never drawn again. The program keeps nothing of its own in
    // that cache, and what the styles keep there is drawn again when needed.
    QPixmapCache::clear();
    if (chosen.isEmpty())
        return {};
    m_lastFolder = QFileInfo(chosen.first()).absolutePath();
    return chosen.first();
}

bool Dialogs::print(QWidget* parent, QPrinter& printer) {
    return print_support::askToPrint(parent, printer, QStringLiteral("Εκτύπωση"));
}

void Dialogs::endProgram() {
    QCoreApplication::exit(0);
}

} // namespace screens
