// Turns the recipes in assets/ and the screen layouts into the pictures, sheet pictures and sounds
// of the game:
//   assetgen --assets <src>/assets --layouts <src>/src --out <build dir>
//   assetgen --contact-sheet <out.png> --out <build dir>
#include "ContactSheet.h"
#include "Error.h"
#include "Layouts.h"
#include "Objects.h"
#include "PictureStage.h"
#include "Recipes.h"
#include "SheetStage.h"
#include "SoundStage.h"
#include "Svg.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

using namespace kk::assetgen;

// Copies the credits only when their text differs, so that a repeated run leaves the modification
// time of an unchanged file alone.
void copyCredits(const QString& assets, const QString& out) {
    const QString from = assets + "/CREDITS.md";
    const QString to = out + "/CREDITS.md";
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) throw Error(QString("cannot read %1").arg(from));
    const QByteArray text = in.readAll();
    // A copy that does not exist yet simply fails to open here, which leads on to the writing
    // below.
    QFile old(to);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == text) return;
    old.close();
    QFile outFile(to);
    if (!outFile.open(QIODevice::WriteOnly) || outFile.write(text) != text.size())
        throw Error(QString("cannot write %1").arg(to));
}

// Qt's note that it made its own runtime directory is noise in a build log.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // The filter goes by the start of the text. What passes gets the program's name in front, and
    // only a warning is labelled with its type.
    if (message.startsWith("QStandardPaths:")) return;
    std::fprintf(stderr, "assetgen: %s%s\n", type == QtWarningMsg ? "warning: " : "", qPrintable(message));
}

int usage() {
    std::fprintf(stderr, "usage: assetgen --assets DIR --layouts DIR --out DIR\n"
                         "       assetgen --contact-sheet OUT.png --out DIR\n");
    return 2;
}

} // namespace

// Exit codes: 0 when the work is done, 1 when it failed, 2 for a wrong command line.
int main(int argc, char** argv) {
    // Pictures are drawn off screen; the build machine needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application object is made, so that messages from its start-up go
    // through the filter too.
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString assets, layoutsDir, out, contactSheet;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Every option takes a value, so an argument with nothing after it is an error, whatever
        // its name.
        if (i + 1 >= args.size()) return usage();
        if (a == "--assets")
            assets = args[++i];
        else if (a == "--layouts")
            layoutsDir = args[++i];
        else if (a == "--out")
            out = args[++i];
        else if (a == "--contact-sheet")
            contactSheet = args[++i];
        else
            return usage();
    }
    // The output directory is needed in both modes; assets and layouts only when there is no
    // contact sheet to make.
    if (out.isEmpty() || (contactSheet.isEmpty() && (assets.isEmpty() || layoutsDir.isEmpty())))
        return usage();

    try {
        // This mode loads no layouts or recipes and generates nothing.
        if (!contactSheet.isEmpty()) {
            writeContactSheet(out, contactSheet);
            return 0;
        }
        const auto start = std::chrono::steady_clock::now();
        const Layouts layouts = Layouts::load(layoutsDir);
        const RecipeBook recipes = RecipeBook::load(assets);
        const OpenMoji openMoji(assets + "/node_modules/openmoji");
        // Bundles what the drawing stages share. Its three parts are locals of this block, so they
        // last until every stage is done.
        const Studio studio{layouts, openMoji, recipes};
        std::fprintf(stderr, "assetgen: %lld layouts, %zu picture recipes, %zu sheet pictures\n",
                     static_cast<long long>(layouts.files().size()), recipes.pictures.size(),
                     recipes.sheets.size());
        // A stage that throws skips the ones after it, the credits included; what earlier stages
        // wrote stays.
        generatePictures(studio, out);
        generateSheets(studio, out);
        generateSounds(assets, out);
        copyCredits(assets, out);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "assetgen: done in %.1f s\n", seconds);
    } catch (const Error& e) {
        // Error is caught first, so that its message stands by itself and anything else is marked
        // as unexpected.
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: unexpected failure: %s\n", e.what());
        return 1;
    }
    return 0;
}
