#include "screens/kit/translation.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace screens {
namespace {

// Compiled from screens/kit/translations/qt_el.ts at build time.
const QString TranslationFile = QStringLiteral(":/translations/qt_el.qm");
const QString TranslatorName = QStringLiteral("GreekQtTranslation");

} // namespace

bool installGreekTranslation() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        qWarning("installGreekTranslation: no application yet");
        return false;
    }
    if (app->findChild<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly))
        return true;
    // Owned by the application, so it lasts as long as the dialogs it speaks for.
    auto* translator = new QTranslator(app);
    translator->setObjectName(TranslatorName);
    if (!translator->load(TranslationFile) || !QCoreApplication::installTranslator(translator)) {
        qWarning("installGreekTranslation: %s could not be loaded", qPrintable(TranslationFile));
        delete translator;
        return false;
    }
    return true;
}

} // namespace screens
