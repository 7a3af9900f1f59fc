#include "screens/kit/picture.h"

#include "screens/kit/picture_files.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHideEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <qdrawutil.h>

#include <cmath>

namespace screens {
namespace {

/// `file` decoded at `device` pixels for a screen of `ratio` device pixels per pixel.
QPixmap decode(const QString& file, QSize device, qreal ratio) {
    QImageReader reader(file);
    // The JPEG decoder scales while it decodes, which is much cheaper than decoding the
    // whole picture and scaling it afterwards.
    reader.setScaledSize(device);
    QImage image = reader.read();
    if (image.isNull())
        qFatal("cannot decode picture %s: %s", qPrintable(file), qPrintable(reader.errorString()));
    // In the raster engine's own formats the pixels are drawn by a plain copy, with no
    // conversion at each paint (both calls do nothing for pixels already in them).
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    QPixmap pixmap = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

/// The decoded picture of `file` at `device` pixels, shared while any control shows it.
/// The start screen shows the same large picture in two controls, and a screen re-created
/// later would decode its pictures again; the store decodes each file once per size and
/// holds it only as long as some control does, so pixels live once, in use.
std::shared_ptr<const QPixmap> sharedDecode(const QString& file, QSize device, qreal ratio) {
    static QHash<QString, std::weak_ptr<const QPixmap>> store;
    const QString key =
        QStringLiteral("%1 %2x%3 %4").arg(file).arg(device.width()).arg(device.height()).arg(ratio);
    if (auto pixmap = store.value(key).lock())
        return pixmap;
    store.removeIf([](const auto& entry) { return entry.value().expired(); });
    auto pixmap = std::make_shared<const QPixmap>(decode(file, device, ratio));
    store.insert(key, pixmap);
    return pixmap;
}

/// The widget a hide came down from: the outermost of `w` and its parents that was itself
/// hidden, a page left or `w` alone.
QWidget* hiddenFrom(QWidget* w) {
    QWidget* from = nullptr;
    for (; w; w = w->parentWidget())
        if (w->isHidden())
            from = w;
    return from;
}

/// The pictures of the last page left, which keep their pixels while it is the last: going
/// back to the page just left is then a repaint, not a decode. Once another page is left,
/// those still hidden let go.
struct LastLeft {
    QPointer<QWidget> page;
    QList<QPointer<Picture>> pictures;
};

LastLeft& lastLeft() {
    static LastLeft last;
    return last;
}

} // namespace

Picture::Picture(const QString& resource, bool border, QWidget* parent)
    : QWidget(parent), m_resource(resource), m_border(border) {
    if (!QFile::exists(resource))
        qFatal("no picture %s among the program's resources", qPrintable(resource));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPixmap Picture::decoded() const {
    return m_pixmap ? *m_pixmap : QPixmap();
}

void Picture::release() {
    m_pixmap.reset();
}

void Picture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QRect inner = m_border ? rect().adjusted(1, 1, -1, -1) : rect();
    const QSize device(static_cast<int>(std::lround(inner.width() * ratio)),
                       static_cast<int>(std::lround(inner.height() * ratio)));
    if (!m_pixmap || m_pixmap->size() != device || m_pixmap->devicePixelRatio() != ratio) {
        m_pixmap.reset();
        if (!device.isEmpty()) {
            const QString large = pictures::fileFor(m_resource, pictures::Density::TwoX);
            const QString file = ratio > 1 && QFile::exists(large) ? large : m_resource;
            m_pixmap = sharedDecode(file, device, ratio);
        }
    }
    QPainter painter(this);
    if (m_pixmap)
        painter.drawPixmap(inner.topLeft(), *m_pixmap);
    // The border is filled, as a frame's is: a pen's line would cover one device pixel of
    // the pixel the border owns on a screen of higher density, and leave the rest unpainted.
    if (m_border)
        qDrawPlainRect(&painter, rect(), palette().color(QPalette::WindowText));
}

void Picture::hideEvent(QHideEvent* event) {
    // A window minimised or covered keeps what it drew.
    if (!event->spontaneous()) {
        QWidget* from = hiddenFrom(this);
        if (!from || from == this) {
            release();
        } else {
            LastLeft& last = lastLeft();
            if (last.page != from) {
                // The page left before gives back what it still holds, unless it is on view
                // again.
                for (const QPointer<Picture>& picture : std::as_const(last.pictures))
                    if (picture && !picture->isVisible())
                        picture->release();
                last = {from, {}};
            }
            last.pictures.append(this);
        }
    }
    QWidget::hideEvent(event);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace screens
