#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace screens {

/// A picture stretched to its rectangle with smooth scaling, scaled once per size,
/// with an optional thin border; it reports clicks.
class Picture : public QWidget {
    Q_OBJECT
  public:
    Picture(const QString& resource, bool border, QWidget* parent);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage m_image;
    QPixmap m_scaled; // m_image at the current size, in device pixels
    bool m_border;
    bool m_pressed = false;
};

} // namespace screens
