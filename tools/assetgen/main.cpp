// Draws every picture of the program into the folder given as the only argument.

#include "assetgen.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: assetgen OUTPUT_FOLDER\n";
        return 2;
    }
    QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << args[1] << "\n";
        return 1;
    }
    assetgen::drawPeoplePictures(out);
    assetgen::drawTeachingPictures(out);
    return 0;
}
