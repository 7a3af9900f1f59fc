/*
 * A widget that stretches an image from `resource` over its whole area, inside an optional
 * one-pixel border, and emits clicked when the left button is pressed and released over it. The
 * scaled pixmap is cached and rebuilt only when the size in device pixels changes.
 */
#include "screens/picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace screens {

Picture::Picture(const QString& resource, bool border, QWidget* parent)
    : QWidget(parent), m_image(resource), m_border(border) {
    // Opaque painting is claimed only when the image loaded; with a null image Qt still paints the
    // background behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_image.isNull());
}

void Picture::paintEvent(QPaintEvent*) {
    // Scaled to device pixels, so a high-density screen gets a sharp picture.
    const qreal ratio = devicePixelRatioF();
    // The border takes one pixel on each side: a 100 × 50 widget leaves 98 × 48 for the image.
    const QSize inner = m_border ? size() - QSize(2, 2) : size();
    // At a ratio of 2 those 98 × 48 become 196 × 96 device pixels.
    const QSize device = (QSizeF(inner) * ratio).toSize();
    // With a null image m_scaled stays empty and drawPixmap draws nothing.
    if (!m_image.isNull() && m_scaled.size() != device) {
        m_scaled = QPixmap::fromImage(
            m_image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    const int offset = m_border ? 1 : 0;
    painter.drawPixmap(offset, offset, m_scaled);
    if (m_border) {
        painter.setPen(palette().color(QPalette::WindowText));
        // With a one-pixel pen, drawRect covers width + 1 pixels, so the rect is shrunk by one to
        // keep the right and bottom lines inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Picture::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    // A press inside followed by a release outside, or by another button, is no click.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace screens
