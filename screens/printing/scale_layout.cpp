#include "screens/printing/scale_layout.h"

#include "screens/printing/paper.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace screens {
namespace {

// The bands differ in lightness as well as in hue and are parted by lines, so that a grey
// print tells them apart too; black text reads on the darkest.
const std::array<QColor, 6> BandFills{QColor(0xBE, 0xD7, 0xF0), QColor(0xE1, 0xF5, 0xDC),
                                      QColor(0xF0, 0xD0, 0x8C), QColor(0xEB, 0xAA, 0x6E),
                                      QColor(0xDC, 0x82, 0x64), QColor(0xBE, 0x5F, 0x5A)};
const QColor& bandFill(qsizetype band) {
    return BandFills[std::size_t(band) % BandFills.size()];
}

// The scale's lengths are in points, times `pt` on the device.
constexpr qreal IndexBarHeight = 86; // the categories' bar with its texts, over the weights
constexpr qreal BarToWeights = 20;
constexpr qreal LabelGap = 4; // the least room between two texts on one line

/// The layout under way: how wide, on what device, and what it put where, in order.
class Sheet {
  public:
    Sheet(const QPaintDevice& device, qreal width, qreal pt)
        : m_device(device), m_width(width), m_pt(pt) {}

    qreal width() const { return m_width; }
    qreal pt() const { return m_pt; }
    QList<ScalePiece> pieces() const { return m_pieces; }

    qreal advance(const QString& text, const QFont& font) const {
        return QFontMetricsF(font, &m_device).horizontalAdvance(text);
    }
    qreal lineHeight(const QFont& font) const { return QFontMetricsF(font, &m_device).height(); }

    /// `text` on one line, its top left corner at `at`; where it lies.
    QRectF text(const QString& text, const QFont& font, QPointF at) {
        return place(text, font, QRectF(at, QSizeF(advance(text, font), lineHeight(font))),
                     Qt::AlignLeft | Qt::AlignTop);
    }
    /// `text` on one line, its top at `top`, centred on `centre` but kept within the width.
    QRectF centredText(const QString& text, const QFont& font, qreal centre, qreal top) {
        const qreal wide = advance(text, font);
        return this->text(text, font, {keptWithin(centre - wide / 2, wide), top});
    }
    /// `text` centred in `box`, wrapped at its words.
    QRectF wrappedText(const QString& text, const QFont& font, const QRectF& box) {
        return place(text, font, box, Qt::AlignCenter | Qt::TextWordWrap);
    }
    /// The left edge nearest `left` at which something `wide` stays within the width.
    qreal keptWithin(qreal left, qreal wide) const {
        return std::clamp(left, qreal(0), std::max(qreal(0), m_width - wide));
    }

    void fill(const QRectF& rect, const QColor& colour) {
        m_pieces << ScalePiece{.kind = ScalePiece::Kind::Fill, .rect = rect, .colour = colour};
    }
    /// A line in ink `pen` points wide.
    void line(QPointF from, QPointF to, qreal pen) {
        m_pieces << ScalePiece{
            .kind = ScalePiece::Kind::Line, .line = QLineF(from, to), .pen = pen * m_pt};
    }
    /// The edges of `rect` in ink `pen` points wide.
    void frame(const QRectF& rect, qreal pen) {
        m_pieces << ScalePiece{.kind = ScalePiece::Kind::Frame, .rect = rect, .pen = pen * m_pt};
    }
    /// A mark across from `top` to `bottom` at `x`: ink, edged in white so that it shows on
    /// every shade.
    void mark(qreal x, qreal top, qreal bottom) {
        m_pieces << ScalePiece{.kind = ScalePiece::Kind::Mark,
                               .rect = QRectF(x - 2.25 * m_pt, top, 4.5 * m_pt, bottom - top),
                               .line = QLineF(x, top, x, bottom),
                               .pen = 2 * m_pt};
    }
    /// A pointer `size` tall with its tip at `tip`, pointing down.
    void pointer(QPointF tip, qreal size) {
        const QPolygonF corners{QPointF(tip.x() - size * 0.55, tip.y() - size),
                                QPointF(tip.x() + size * 0.55, tip.y() - size), tip};
        m_pieces << ScalePiece{
            .kind = ScalePiece::Kind::Pointer, .rect = corners.boundingRect(), .corners = corners};
    }

  private:
    // Where the text lies is measured as the device lays it out when it is drawn.
    QRectF place(const QString& text, const QFont& font, const QRectF& box, int flags) {
        const QRectF used = QFontMetricsF(font, &m_device).boundingRect(box, flags, text);
        m_pieces << ScalePiece{.kind = ScalePiece::Kind::Text,
                               .rect = box,
                               .text = text,
                               .font = font,
                               .flags = flags,
                               .used = used};
        return used;
    }

    const QPaintDevice& m_device;
    qreal m_width;
    qreal m_pt;
    QList<ScalePiece> m_pieces;
};

/// The left edges of texts `widths` wide that each want to be centred on its place in
/// `centres`, in increasing order, so that none comes nearer the next than `gap` and all stay
/// within 0 to `width`: texts that would crowd move apart as one group, centred where its
/// texts want to be on average.
QList<qreal> spreadApart(const QList<qreal>& centres, const QList<qreal>& widths, qreal gap,
                         qreal width) {
    struct Group {
        qsizetype first;
        qsizetype count;
        qreal wide;   // from the first text's left edge to the last one's right edge
        qreal wanted; // the sum of the group's left edges that each of its texts asks for
        qreal left;
    };
    const auto place = [&](Group& group) {
        group.left = std::clamp(group.wanted / qreal(group.count), qreal(0),
                                std::max(qreal(0), width - group.wide));
    };
    std::vector<Group> groups;
    for (qsizetype i = 0; i < centres.size(); ++i) {
        Group group{i, 1, widths[i], centres[i] - widths[i] / 2, 0};
        place(group);
        while (!groups.empty() && groups.back().left + groups.back().wide + gap > group.left) {
            const Group before = groups.back();
            groups.pop_back();
            const qreal shift = before.wide + gap; // of the later texts, within the merged group
            group = Group{before.first, before.count + group.count, shift + group.wide,
                          before.wanted + group.wanted - shift * qreal(group.count), 0};
            place(group);
        }
        groups.push_back(group);
    }
    QList<qreal> lefts;
    for (const Group& group : groups) {
        qreal left = group.left;
        for (qsizetype i = group.first; i < group.first + group.count; ++i) {
            lefts << left;
            left += widths[i] + gap;
        }
    }
    return lefts;
}

/// The line of weights' scale: round kilograms from `low` to `high` in steps of `step`, from
/// `left` to `right` across the page.
struct WeightAxis {
    double low = 0;
    double high = 0;
    double step = 1;
    qreal left = 0;
    qreal right = 0;

    qreal x(double weight) const {
        return left + qreal((weight - low) / (high - low)) * (right - left);
    }
};

/// Whole kilograms, as the program writes whole numbers in every regional format: the digits
/// alone.
QString kilograms(double weight) {
    return QString::number(std::llround(weight));
}

/// The scale for `scale`'s weights: the person's and the ideal range with room to spare, on
/// the smallest step of 1, 2 or 5 times a power of ten whose marks stand far enough apart for
/// their numbers in `font`.
WeightAxis weightAxis(const IndexScale& scale, const Sheet& sheet, const QFont& font) {
    const double least = std::min(scale.weight, scale.idealWeights[0]);
    const double most = std::max(scale.weight, scale.idealWeights[2]);
    const double spare = std::max(1.0, (most - least) * 0.1);
    WeightAxis axis;
    for (const double power : {1.0, 10.0, 100.0, 1000.0})
        for (const double unit : {1.0, 2.0, 5.0}) {
            axis.step = unit * power;
            axis.low = std::max(0.0, std::floor((least - spare) / axis.step) * axis.step);
            axis.high = std::ceil((most + spare) / axis.step) * axis.step;
            // The end marks' numbers are centred on them too.
            const qreal widest = sheet.advance(kilograms(axis.high), font);
            axis.left = widest / 2;
            axis.right = sheet.width() - widest / 2;
            const qreal pitch = axis.x(axis.low + axis.step) - axis.x(axis.low);
            if (pitch >= std::max(widest + 12 * sheet.pt(), 56 * sheet.pt()))
                return axis;
        }
    return axis;
}

/// The categories' bar, the sheet's width wide, its top at 0: the person's index over it, its
/// mark across a track along the top of the bands, the categories' names under the track, the
/// bounds under the bar. Every band is as wide as the others, however wide its range, so that
/// every name can be read; within a band the index runs evenly.
void layOutIndexBar(Sheet& sheet, const IndexScale& scale) {
    const qreal pt = sheet.pt();
    const qreal width = sheet.width();
    const qsizetype bands = scale.categories.size();
    const qreal band = width / qreal(bands);
    QList<double> edges{scale.lowest};
    edges << scale.bounds << scale.highest;
    qsizetype at = 0;
    while (at < bands - 1 && scale.index >= edges[at + 1])
        ++at;
    const double along =
        std::clamp((scale.index - edges[at]) / (edges[at + 1] - edges[at]), 0.0, 1.0);
    // Inside the bar's frame even at its ends.
    const qreal mark = std::clamp((qreal(at) + along) * band, 2.5 * pt, width - 2.5 * pt);

    const qreal trackTop = 24 * pt;
    const qreal namesTop = trackTop + 14 * pt; // the mark stays above the names
    const qreal bottom = namesTop + 28 * pt;
    for (qsizetype i = 0; i < bands; ++i)
        sheet.fill(QRectF(qreal(i) * band, trackTop, band, bottom - trackTop), bandFill(i));
    sheet.line(QPointF(0, namesTop), QPointF(width, namesTop), 0.5);
    const QFont nameFont = paperFont(9.5, true);
    for (qsizetype i = 0; i < bands; ++i)
        sheet.wrappedText(scale.categories[i], nameFont,
                          QRectF(qreal(i) * band, namesTop, band, bottom - namesTop)
                              .adjusted(3 * pt, 2 * pt, -3 * pt, -2 * pt));
    sheet.frame(QRectF(0, trackTop, width, bottom - trackTop), 0.75);
    const QFont boundFont = paperFont(9);
    for (qsizetype i = 0; i < bands - 1; ++i) {
        const qreal x = qreal(i + 1) * band;
        sheet.line(QPointF(x, trackTop), QPointF(x, bottom + 4 * pt), 0.75);
        sheet.centredText(scale.boundTexts[i], boundFont, x, bottom + 6 * pt);
    }
    sheet.mark(mark, trackTop, namesTop);
    sheet.pointer(QPointF(mark, trackTop), 9 * pt);
    sheet.centredText(scale.indexText, paperFont(10.5, true), mark, 0);
}

/// The line of weights, the sheet's width wide, its heading's top at `top`: the person's
/// weight over it, the ideal range resting on it, and under it the ideal weights and the
/// scale's round kilograms. The ideal weights keep their places first; a kilogram whose
/// number would crowd one of them, or the one before it, goes without its number.
void layOutWeightLine(Sheet& sheet, const IndexScale& scale, qreal top) {
    const qreal pt = sheet.pt();
    const auto& [least, ideal, most] = scale.idealWeights;
    const QFont tickFont = paperFont(9.5);
    const QFont idealFont = paperFont(9.5, true);
    const WeightAxis axis = weightAxis(scale, sheet, tickFont);

    // The heading as the body's section headings look.
    sheet.text(scale.weightsHeading, paperFont(13, true), {0, top});

    const qreal rangeTop = top + 46 * pt;
    const qreal line = top + 62 * pt;
    const QRectF range(QPointF(axis.x(least), rangeTop), QPointF(axis.x(most), line));
    sheet.fill(range, bandFill(1));
    sheet.frame(range, 0.75);
    sheet.line(QPointF(axis.x(ideal), rangeTop), QPointF(axis.x(ideal), line), 1);
    sheet.line(QPointF(axis.left, line), QPointF(axis.right, line), 1);
    QList<double> ticks;
    for (double weight = axis.low; weight <= axis.high + axis.step / 2; weight += axis.step) {
        ticks << weight;
        sheet.line(QPointF(axis.x(weight), line), QPointF(axis.x(weight), line + 4 * pt), 0.75);
    }

    const qreal weightX = axis.x(scale.weight);
    sheet.mark(weightX, rangeTop, line);
    sheet.pointer(QPointF(weightX, rangeTop), 9 * pt);
    sheet.centredText(scale.weightText, paperFont(10.5, true), weightX, top + 24 * pt);

    const qreal numbersTop = line + 6 * pt;
    const qreal gap = LabelGap * pt;
    QList<qreal> centres;
    QList<qreal> widths;
    for (std::size_t i = 0; i < scale.idealWeights.size(); ++i) {
        centres << axis.x(scale.idealWeights[i]);
        widths << sheet.advance(scale.idealWeightTexts[i], idealFont);
    }
    const QList<qreal> lefts = spreadApart(centres, widths, gap, sheet.width());
    QList<QRectF> taken;
    for (std::size_t i = 0; i < scale.idealWeights.size(); ++i)
        taken << sheet.text(scale.idealWeightTexts[i], idealFont,
                            {lefts[qsizetype(i)], numbersTop});
    for (const double weight : ticks) {
        const QString text = kilograms(weight);
        const qreal wide = sheet.advance(text, tickFont);
        const QRectF room(sheet.keptWithin(axis.x(weight) - wide / 2, wide) - gap, numbersTop,
                          wide + 2 * gap, sheet.lineHeight(tickFont));
        if (std::none_of(taken.begin(), taken.end(),
                         [&](const QRectF& other) { return other.intersects(room); }))
            taken << sheet.centredText(text, tickFont, axis.x(weight), numbersTop);
    }

    sheet.centredText(scale.idealText, paperFont(10), (range.left() + range.right()) / 2,
                      numbersTop + sheet.lineHeight(idealFont) + 6 * pt);
}

} // namespace

QList<ScalePiece> layOutScale(const IndexScale& scale, qreal width, qreal pt,
                              const QPaintDevice& device) {
    const qsizetype bands = scale.categories.size();
    if (bands == 0 || scale.bounds.size() != bands - 1 || scale.boundTexts.size() != bands - 1)
        return {};
    Sheet sheet(device, width, pt);
    layOutIndexBar(sheet, scale);
    layOutWeightLine(sheet, scale, (IndexBarHeight + BarToWeights) * pt);
    return sheet.pieces();
}

} // namespace screens
