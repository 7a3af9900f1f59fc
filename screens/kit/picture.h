#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace screens {

/// A picture stretched to its rectangle, with an optional thin border; it reports clicks.
/// Nothing is decoded until the picture is first painted; it is then decoded straight at
/// the size drawn, in device pixels, from the file drawn at twice the size on screens of
/// high density, and shared with every other picture showing the same file at that size.
/// A picture hidden on its own lets go of its pixels at once; the pictures of a page left
/// keep theirs until another page is left, so that going back is a repaint, and then let go.
/// They are decoded again when next shown.
class Picture : public QWidget {
    Q_OBJECT
  public:
    /// Stops the program when `resource` names no file: a missing picture is a fault of
    /// the build, never of the user.
    Picture(const QString& resource, bool border, QWidget* parent);

    /// The pixels as last painted; null before the first paint.
    QPixmap decoded() const;

    /// Lets go of the decoded pixels; a later paint decodes them again.
    void release();

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString m_resource;
    std::shared_ptr<const QPixmap> m_pixmap;
    bool m_border;
    bool m_pressed = false;
};

} // namespace screens
