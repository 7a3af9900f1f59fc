// The icon: a red apple with a leaf on a green rounded square, at the sizes a desktop's icon
// theme asks for (the windows carry the small ones), and as a scalable drawing.

#include "assetgen.h"
#include "drawing.h"
#include "output.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>

namespace assetgen {
namespace {

QPainterPath applePath() {
    QPainterPath p;
    p.moveTo(0, -50);
    p.cubicTo(30, -75, 85, -62, 85, -2);
    p.cubicTo(85, 50, 48, 86, 20, 80);
    p.cubicTo(8, 76, -8, 76, -20, 80);
    p.cubicTo(-48, 86, -85, 50, -85, -2);
    p.cubicTo(-85, -62, -30, -75, 0, -50);
    p.closeSubpath();
    return p;
}

QPainterPath stemPath() {
    QPainterPath stem;
    stem.moveTo(0, -46);
    stem.quadTo(2, -70, 10, -88);
    return stem;
}

QPainterPath leafPath() {
    QPainterPath leaf;
    leaf.moveTo(8, -66);
    leaf.cubicTo(18, -100, 52, -108, 70, -98);
    leaf.cubicTo(58, -70, 32, -58, 8, -66);
    leaf.closeSubpath();
    return leaf;
}

QPainterPath veinPath() {
    QPainterPath vein;
    vein.moveTo(14, -68);
    vein.quadTo(40, -78, 62, -96);
    return vein;
}

// The icon at `size` pixels square. The large sizes carry the whole drawing: shadows, the
// apple's white rim, its shine and the leaf's vein. Below 48 pixels the shadows and the vein
// would only blur the outline, and at 22 and under the apple grows, loses its rim and the
// tile reaches the edges, so that a few pixels still read as a red apple on green.
QImage iconImage(int size) {
    QImage image = canvas(size, size, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 256.0;
    const bool full = size >= 48;
    const bool tiny = size <= 22;
    // Lines thinner than a pixel would turn into grey smudges: none is drawn thinner.
    const auto line = [s](qreal units) { return std::max(units, 1 / s); };
    painter.scale(s, s);

    QPainterPath tile;
    if (full) {
        tile.addRoundedRect(QRectF(10, 10, 236, 236), 54, 54);
        drawSoftShadow(painter, tile, QPointF(0, 3) * s, 4 * s, QColor(0, 40, 10, 110));
    } else {
        const qreal margin = tiny ? 0 : 1 / s;
        tile.addRoundedRect(QRectF(margin, margin, 256 - 2 * margin, 256 - 2 * margin), 54, 54);
    }
    QLinearGradient green(0, 10, 0, 246);
    green.setColorAt(0, QColor(0x7e, 0xdc, 0x6a));
    green.setColorAt(1, QColor(0x1b, 0x8e, 0x3e));
    painter.fillPath(tile, green);

    painter.translate(128, tiny ? 146 : 142);
    if (tiny)
        painter.scale(1.2, 1.2);
    const QPainterPath apple = applePath();
    if (full)
        drawSoftShadow(painter, apple, QPointF(0, 5) * s, 6 * s, QColor(0, 50, 10, 110));
    QRadialGradient red(QPointF(-30, -30), 130);
    red.setColorAt(0, QColor(0xff, 0x6b, 0x5a));
    red.setColorAt(0.6, QColor(0xe5, 0x24, 0x2a));
    red.setColorAt(1, QColor(0xa8, 0x12, 0x1c));
    painter.fillPath(apple, red);
    if (!tiny)
        painter.strokePath(apple, QPen(QColor(255, 255, 255), line(6)));
    if (size >= 24) {
        // Shine.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 150));
        painter.save();
        painter.rotate(-30);
        painter.drawEllipse(QPointF(-30, -26), 9, 20);
        painter.restore();
    }
    // Stem and leaf.
    painter.strokePath(stemPath(),
                       QPen(QColor(0x6d, 0x3f, 0x22), line(9), Qt::SolidLine, Qt::RoundCap));
    const QPainterPath leaf = leafPath();
    // Without its white rim a light leaf would vanish into the green tile: the small
    // sizes darken it.
    QLinearGradient leafFill(8, -66, 70, -98);
    leafFill.setColorAt(0, full ? QColor(0x2e, 0x9e, 0x3a) : QColor(0x0f, 0x5c, 0x1e));
    leafFill.setColorAt(1, full ? QColor(0xb5, 0xf0, 0x6c) : QColor(0x2e, 0x8e, 0x30));
    painter.fillPath(leaf, leafFill);
    if (full)
        painter.strokePath(leaf, QPen(QColor(255, 255, 255), line(4)));
    if (full) {
        painter.strokePath(veinPath(),
                           QPen(QColor(0x1f, 0x7a, 0x2e), 2.5, Qt::SolidLine, Qt::RoundCap));
    }
    painter.end();
    return image;
}

// `path` as the data of an SVG path; `closed` closes its outline.
QString svgPathData(const QPainterPath& path, bool closed) {
    QStringList d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = QStringLiteral("%1 %2").arg(e.x, 0, 'g', 6).arg(e.y, 0, 'g', 6);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d << u'M' + point;
            break;
        case QPainterPath::LineToElement:
            d << u'L' + point;
            break;
        case QPainterPath::CurveToElement:
            d << u'C' + point;
            break;
        case QPainterPath::CurveToDataElement:
            d << point;
            break;
        }
    }
    if (closed)
        d << QStringLiteral("Z");
    return d.join(u' ');
}

// The icon as a scalable drawing, for desktops that prefer one: the large icon's drawing from
// the same outlines, without the shadows.
QString iconSvg() {
    return QString::fromUtf8(
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="tile" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="246">
      <stop offset="0" stop-color="#7edc6a"/>
      <stop offset="1" stop-color="#1b8e3e"/>
    </linearGradient>
    <radialGradient id="apple" gradientUnits="userSpaceOnUse" cx="-30" cy="-30" r="130">
      <stop offset="0" stop-color="#ff6b5a"/>
      <stop offset="0.6" stop-color="#e5242a"/>
      <stop offset="1" stop-color="#a8121c"/>
    </radialGradient>
    <linearGradient id="leaf" gradientUnits="userSpaceOnUse" x1="8" y1="-66" x2="70" y2="-98">
      <stop offset="0" stop-color="#2e9e3a"/>
      <stop offset="1" stop-color="#b5f06c"/>
    </linearGradient>
  </defs>
  <rect x="10" y="10" width="236" height="236" rx="54" ry="54" fill="url(#tile)"/>
  <g transform="translate(128 142)">
    <path d="%1" fill="url(#apple)" stroke="#ffffff" stroke-width="6"/>
    <ellipse cx="-30" cy="-26" rx="9" ry="20" transform="rotate(-30)" fill="#ffffff" fill-opacity="0.588"/>
    <path d="%2" fill="none" stroke="#6d3f22" stroke-width="9" stroke-linecap="round"/>
    <path d="%3" fill="url(#leaf)" stroke="#ffffff" stroke-width="4"/>
    <path d="%4" fill="none" stroke="#1f7a2e" stroke-width="2.5" stroke-linecap="round"/>
  </g>
</svg>
)svg")
        .arg(svgPathData(applePath(), true), svgPathData(stemPath(), false),
             svgPathData(leafPath(), true), svgPathData(veinPath(), false));
}

} // namespace

void drawIcons(const QDir& out) {
    if (!out.mkpath(QStringLiteral("icons"))) {
        QTextStream(stderr) << "cannot create " << out.filePath(QStringLiteral("icons")) << "\n";
        std::exit(1);
    }
    const QDir icons(out.filePath(QStringLiteral("icons")));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        savePng(iconImage(size), icons, QStringLiteral("kalozon-%1.png").arg(size));
    QFile svg(icons.filePath(QStringLiteral("kalozon.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(iconSvg().toUtf8()) < 0 || !svg.flush()) {
        QTextStream(stderr) << "cannot write " << svg.fileName() << "\n";
        std::exit(1);
    }
}

} // namespace assetgen
