#include "screens/kit/typeface.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>

#include <initializer_list>

namespace screens {

void registerTypeface(bool italic) {
    const auto add = [](std::initializer_list<const char*> faces) {
        for (const char* face : faces) {
            const QString path =
                QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(face));
            // Stored uncompressed, the faces are read by the font engine where the program
            // holds them instead of from a copy.
            const QResource font(path);
            if (font.compressionAlgorithm() == QResource::NoCompression)
                QFontDatabase::addApplicationFontFromData(
                    QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()),
                                            static_cast<qsizetype>(font.size())));
            else
                QFontDatabase::addApplicationFont(path);
        }
        return true;
    };
    static const bool upright = add({"Regular", "Bold"});
    (void)upright;
    if (italic) {
        static const bool slanted = add({"Italic", "BoldItalic"});
        (void)slanted;
    }
}

} // namespace screens
