#include "screens/kit/typeface.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>

namespace screens {
namespace {

/// A face the program carries: its file's name, the style fontconfig gives it and the
/// revision its 'head' table gives (16.16 fixed point, fontconfig's version of the font),
/// read from the file when the program was built.
struct Face {
    const char* file;
    const char* style;
    int revision;
};

constexpr std::array<Face, 2> Upright{{{"Regular", "Regular", KALOZON_LIBERATION_REGULAR},
                                       {"Bold", "Bold", KALOZON_LIBERATION_BOLD}}};
constexpr std::array<Face, 2> Slanted{
    {{"Italic", "Italic", KALOZON_LIBERATION_ITALIC},
     {"BoldItalic", "Bold Italic", KALOZON_LIBERATION_BOLDITALIC}}};

QString resourceOf(const Face& face) {
    return QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(face.file));
}

/// Whether the desktop's own fonts hold `face` at its revision: the very face the program
/// carries.
bool desktopHas(const Face& face) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, "Liberation Sans", FC_STYLE, FcTypeString,
                       face.style, nullptr),
        FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(
        FcObjectSetBuild(FC_FONTVERSION, nullptr), FcObjectSetDestroy);
    if (!pattern || !wanted)
        return false;
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        int version = 0;
        if (FcPatternGetInteger(fonts->fonts[i], FC_FONTVERSION, 0, &version) == FcResultMatch &&
            version == face.revision)
            return true;
    }
    return false;
}

/// Makes `faces` available to Qt. Where the desktop already has each of them, the same
/// release, its own files serve: fontconfig knows them from its cache, while a face added
/// from memory is read through, every glyph, each time the program starts. Otherwise the
/// faces the program carries are added, stored uncompressed so that the font engine reads
/// them where the program holds them instead of from a copy.
bool provide(const std::array<Face, 2>& faces) {
    // Qt's font database first: it sets fontconfig up as Qt wants it.
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
        bool all = true;
        for (const Face& face : faces)
            all = all && desktopHas(face);
        if (all)
            return true;
    }
    for (const Face& face : faces) {
        const QResource font(resourceOf(face));
        if (font.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char*>(font.data()), static_cast<qsizetype>(font.size())));
        else
            QFontDatabase::addApplicationFont(resourceOf(face));
    }
    return true;
}

} // namespace

void registerTypeface(bool italic) {
    static const bool upright = provide(Upright);
    (void)upright;
    if (italic) {
        static const bool slanted = provide(Slanted);
        (void)slanted;
    }
}

} // namespace screens
