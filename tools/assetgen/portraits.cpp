// The portraits of the results screen. The screen shows every one stretched to a small frame,
// so each is composed in the frame of 161 × 145 pixels that most of them are shown in and
// stretched to its own pixel size here: on screen the people then keep their proportions.
// Should the screen ever keep each picture's own proportions, turn composeInFrame off and the
// people are drawn undistorted in every file.

#include "assetgen.h"
#include "drawing.h"
#include "output.h"
#include "person.h"

#include <QRadialGradient>

namespace assetgen {
namespace {

const QSizeF Frame(161, 145);
constexpr bool composeInFrame = true;

QImage portrait(QSize pixels, const Person& who, QColor light, QColor deep) {
    QImage image = canvas(pixels.width(), pixels.height(), Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF composed =
        composeInFrame ? Frame
                       : QSizeF(Frame.height() * pixels.width() / pixels.height(), Frame.height());
    painter.scale(pixels.width() / composed.width(), pixels.height() / composed.height());
    const QRectF frame(QPointF(0, 0), composed);
    QRadialGradient studio(QPointF(frame.width() * 0.5, frame.height() * 0.38),
                           frame.width() * 0.75);
    studio.setColorAt(0, light);
    studio.setColorAt(1, deep);
    painter.fillRect(frame, studio);

    painter.translate(frame.width() / 2, frame.height() * 0.40);
    const qreal unit = frame.height() / 290;
    painter.scale(unit, unit);
    // A soft shadow of the shoulders on the backdrop, as under studio lights.
    const qreal toPixels = unit * pixels.height() / composed.height();
    drawSoftShadow(painter, torsoPath(who, 30, 0), QPointF(5, 3) * toPixels * 3, 8 * toPixels * 3,
                   withAlpha(deep.darker(150), 80));
    drawBust(painter, who);
    painter.end();
    return image;
}

void drawPortrait(Output& out, const QString& name, const Person& who, QColor light, QColor deep) {
    out.drawAtEachDensity(name, [&](QSize pixels) { return portrait(pixels, who, light, deep); });
}

} // namespace

void drawPortraits(Output& out) {
    const QColor fair(0xf6, 0xd3, 0xb3);
    const QColor light(0xf1, 0xc2, 0x9a);
    const QColor olive(0xd9, 0xa0, 0x6e);
    const QColor brown(0xb0, 0x73, 0x4a);

    Person olderMan{olive, QColor(0xd8, 0xd8, 0xd4), HairStyle::Receding, QColor(0x3f, 0x6e, 0x9e),
                    Clothes::Sweater};
    olderMan.older = true;
    olderMan.glasses = true;
    drawPortrait(out, QStringLiteral("portrait_older_man.jpg"), olderMan, QColor(0xe8, 0xf1, 0xf8),
                 QColor(0x9d, 0xb9, 0xd2));

    Person girl{fair, QColor(0x8a, 0x55, 0x2e), HairStyle::LongFringe, QColor(0xff, 0xb7, 0x2b),
                Clothes::TShirt};
    girl.child = true;
    girl.shoulders = 0.8;
    drawPortrait(out, QStringLiteral("portrait_young_girl.jpg"), girl, QColor(0xff, 0xf0, 0xf4),
                 QColor(0xf2, 0xa9, 0xc0));

    Person youngMan{brown, QColor(0x2e, 0x20, 0x18), HairStyle::Short, QColor(0x2e, 0x9c, 0x8f),
                    Clothes::Shirt};
    drawPortrait(out, QStringLiteral("portrait_young_man.jpg"), youngMan, QColor(0xf6, 0xf2, 0xe4),
                 QColor(0xcf, 0xc2, 0x9a));

    Person youngWoman{light, QColor(0xe0, 0xb0, 0x5a), HairStyle::LongSwept,
                      QColor(0x6a, 0x5a, 0xcd), Clothes::TShirt};
    youngWoman.shoulders = 0.9;
    drawPortrait(out, QStringLiteral("portrait_young_woman.jpg"), youngWoman,
                 QColor(0xe8, 0xfb, 0xf4), QColor(0x8f, 0xd3, 0xbf));

    Person teen{light, QColor(0x4a, 0x30, 0x1e), HairStyle::Spiky, QColor(0xd9, 0x22, 0x2a),
                Clothes::Hoodie};
    teen.shoulders = 0.92;
    drawPortrait(out, QStringLiteral("portrait_teen_boy.jpg"), teen, QColor(0xee, 0xf4, 0xfb),
                 QColor(0xa8, 0xbe, 0xd8));

    Person olderWoman{fair, QColor(0xc8, 0x4a, 0x22), HairStyle::CurlyBob, QColor(0x2f, 0x8f, 0x5a),
                      Clothes::Cardigan};
    olderWoman.older = true;
    olderWoman.shoulders = 0.9;
    drawPortrait(out, QStringLiteral("portrait_older_woman.jpg"), olderWoman,
                 QColor(0xff, 0xf6, 0xe6), QColor(0xe9, 0xc6, 0x92));
}

} // namespace assetgen
