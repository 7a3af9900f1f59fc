/*
 * Copies a drawn text character by character into what screen readers should say: a Latin "Y"
 * beside a Greek letter becomes the Greek "Υ", and a stop between a small and a capital letter
 * gets a space after it.
 */
#include "screens/kit/spoken.h"

namespace screens {
namespace {

bool isGreek(QChar c) {
    return c.script() == QChar::Script_Greek;
}

} // namespace

QString spokenForm(const QString& drawn) {
    QString spoken;
    spoken.reserve(drawn.size() + 4);
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const QChar c = drawn[i];
        // At either end the missing neighbour is a null QChar, which is neither Greek nor lower
        // nor upper, so only the existing neighbour decides.
        const QChar before = i > 0 ? drawn[i - 1] : QChar();
        const QChar after = i + 1 < drawn.size() ? drawn[i + 1] : QChar();
        if (c == u'Y' && (isGreek(before) || isGreek(after)))
            spoken += QChar(u'Υ');
        else
            spoken += c;
        // Numbers ("22.9") and initials ("Δ.Μ.Σ.") keep their stops as they are.
        if (c == u'.' && before.isLower() && after.isUpper())
            spoken += u' ';
    }
    return spoken;
}

} // namespace screens
