// Draws every picture of the program into the folder given as the only argument, each at the
// size the controls that show it give it.

#include "assetgen.h"
#include "output.h"
#include "screens/pages/page_list.h"

#include <QGuiApplication>
#include <QTextStream>

// Returns 2 for a wrong command line and 1 for any other failure, so a build step can tell a
// misuse from a failed run.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: assetgen OUTPUT_FOLDER\n";
        return 2;
    }
    QDir folder(args[1]);
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << args[1] << "\n";
        return 1;
    }
    const pictures::ShownPictures shown = pictures::picturesShown();
    // Each problem names a picture that controls show at more than one size; nothing is drawn
    // until the list is empty.
    if (!shown.problems.isEmpty()) {
        QTextStream(stderr) << "a picture can be drawn at one size only:\n  "
                            << shown.problems.join(QStringLiteral("\n  ")) << "\n";
        return 1;
    }
    assetgen::Output out(folder, shown.pictures);
    assetgen::drawStartCollage(out);
    assetgen::drawManOnScale(out);
    assetgen::drawPortraits(out);
    // The icons get the bare folder, not `out`, so their files are not among those `out` records
    // as drawn.
    assetgen::drawIcons(folder);
    assetgen::drawPyramid(out);
    assetgen::drawMenuPictures(out);
    assetgen::drawBodyTypes(out);
    // Checked only after every family has drawn: any picture a control shows that no family drew
    // fails the run.
    if (const QStringList undrawn = out.undrawn(); !undrawn.isEmpty()) {
        QTextStream(stderr) << "no drawing for:\n  " << undrawn.join(QStringLiteral("\n  "))
                            << "\n";
        return 1;
    }
    return 0;
}
