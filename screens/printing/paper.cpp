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

QPalette paperPalette() {
    // The roles the others are worked out from, and the two a document's text is drawn with.
    QPalette palette(Ink, Paper);
    palette.setColor(QPalette::Text, Ink);
    palette.setColor(QPalette::Base, Paper);
    return palette;
}

} // namespace screens
