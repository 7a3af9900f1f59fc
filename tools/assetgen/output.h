#pragma once

// Where the pictures go, under which names and at which sizes. Every picture shown in a
// control is drawn twice, anew each time: NAME.EXT at exactly the pixels it is shown in on a
// 1× screen, so that it is decoded at its own size, and NAME@2x.EXT at twice that size for
// 2× screens. The sizes come from the controls that show the pictures
// (screens/kit/picture_sizes.h).

#include "screens/kit/picture_sizes.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>

namespace assetgen {

/// Saves `image` as a PNG; exits the generator with a message on failure.
void savePng(const QImage& image, const QDir& out, const QString& name);

class Output {
  public:
    enum class Format {
        Jpeg, ///< of quality 92
        Png,  ///< for a GIF the control shows, which the build makes of the PNG
    };

    Output(const QDir& folder, QList<pictures::ShownPicture> shown);

    const QDir& folder() const { return m_folder; }

    /// Draws the picture `name`, a file the screens show from this folder, for each density
    /// at its size there, `draw` drawing it at the pixel size given, and saves it as `format`
    /// (a PNG under `name` ending in .png). Stops the generator when no control shows `name`.
    void drawAtEachDensity(const QString& name, const std::function<QImage(QSize)>& draw,
                           Format format = Format::Jpeg);

    /// The pictures that controls show but nothing drew, with the controls that show them.
    QStringList undrawn() const;

  private:
    QDir m_folder;
    QList<pictures::ShownPicture> m_shown;
    QSet<QString> m_drawn;
};

} // namespace assetgen
