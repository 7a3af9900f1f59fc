/*
 * Saves generated pictures into one folder. Each picture must be shown by a known control.
 * drawAtEachDensity finds that control's shown size, marks the resource as drawn, and writes one
 * file per density through the caller's draw function. undrawn lists shown pictures no call has
 * drawn, so it belongs after all drawing.
 */
#include "output.h"

#include <QTextStream>

#include <algorithm>
#include <cstdlib>

namespace assetgen {
namespace {

// The program embeds the folder the generator draws into as this resource folder.
const QString ResourceFolder = QStringLiteral(":/assets/");

// Any failed write ends the whole generator with status 1, so callers never check for failure.
void save(const QImage& image, const QDir& out, const QString& name, const char* format,
          int quality) {
    const QString path = out.filePath(name);
    if (!image.save(path, format, quality)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        std::exit(1);
    }
}

void saveJpeg(const QImage& image, const QDir& out, const QString& name) {
    // JPEG holds no alpha, so the image becomes opaque RGB32 before encoding at quality 92.
    save(image.convertToFormat(QImage::Format_RGB32), out, name, "JPEG", 92);
}

} // namespace

void savePng(const QImage& image, const QDir& out, const QString& name) {
    // A quality of -1 leaves the PNG compression to Qt's default.
    save(image, out, name, "PNG", -1);
}

Output::Output(const QDir& folder, QList<pictures::ShownPicture> shown)
    : m_folder(folder), m_shown(std::move(shown)) {}

void Output::drawAtEachDensity(const QString& name, const std::function<QImage(QSize)>& draw,
                               Format format) {
    const QString resource = ResourceFolder + name;
    const auto picture =
        std::find_if(m_shown.cbegin(), m_shown.cend(),
                     [&](const pictures::ShownPicture& p) { return p.resource == resource; });
    if (picture == m_shown.cend()) {
        QTextStream(stderr) << "no control shows " << resource
                            << ", so it has no size to be drawn at\n";
        std::exit(1);
    }
    // Marking here is what keeps this resource out of undrawn().
    m_drawn.insert(resource);
    const QString file =
        format == Format::Png ? name.left(name.lastIndexOf(u'.')) + QStringLiteral(".png") : name;
    for (const pictures::Density density : pictures::Densities) {
        const QImage image = draw(pictures::fileSize(picture->shown, density));
        const QString densityFile = pictures::fileFor(file, density);
        if (format == Format::Png)
            savePng(image, m_folder, densityFile);
        else
            saveJpeg(image, m_folder, densityFile);
    }
}

QStringList Output::undrawn() const {
    QStringList missing;
    for (const pictures::ShownPicture& picture : m_shown)
        if (!m_drawn.contains(picture.resource))
            missing << picture.resource + QStringLiteral(" (shown by ") +
                           picture.shownBy.join(QStringLiteral(", ")) + u')';
    return missing;
}

} // namespace assetgen
