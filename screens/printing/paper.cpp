#include "screens/printing/paper.h"

#include "screens/kit/typeface.h"

#include <QString>

namespace screens {

QFont paperFont(qreal points, bool bold, bool italic) {
    registerTypeface(italic);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace screens
