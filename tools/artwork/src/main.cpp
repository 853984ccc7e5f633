// make_artwork OUTDIR
//
// Draws every picture the program shows into OUTDIR/pictures (each as NAME.gif
// and NAME@2x.gif, the second drawn at double size rather than enlarged) plus
// the window icon, and writes the stand-in documents into OUTDIR/documents.
// Exits non-zero, listing what went wrong, if any file could not be made.

#include "catalogue.h"
#include "documents.h"
#include "drawing.h"
#include "gifwriter.h"
#include "textfit.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

void fail(const QString &message)
{
    std::fprintf(stderr, "make_artwork: %s\n", qPrintable(message));
}

// The pictures are designed around these faces; a substitute would change
// every measurement, so a missing one is an error rather than a warning.
bool fontsPresent()
{
    bool ok = true;
    for (const bool narrow : {false, true}) {
        const QFont wanted = uiFont(12, false, narrow);
        const QString found = QFontInfo(wanted).family();
        if (found != wanted.family()) {
            fail(QStringLiteral(
                     "font \"%1\" is not installed (found \"%2\"); install fonts-liberation")
                     .arg(wanted.family(), found));
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_artwork OUTDIR\n");
        return 2;
    }
    const QDir out(args.at(1));
    const QString pictures = out.filePath(QStringLiteral("pictures"));
    const QString documents = out.filePath(QStringLiteral("documents"));
    if (!QDir().mkpath(pictures) || !QDir().mkpath(documents)) {
        fail(QStringLiteral("cannot create folders under %1").arg(out.path()));
        return 1;
    }
    if (!fontsPresent())
        return 1;

    QStringList failures;
    int written = 0;
    for (const Picture &picture : catalogue()) {
        for (const int scale : {1, 2}) {
            QStringList problems;
            const QImage image = drawPicture(picture, scale, &problems);
            const QString name = picture.name + (scale == 2 ? QStringLiteral("@2x") : QString());
            for (const QString &problem : problems)
                failures.append(QStringLiteral("%1 at %2x: %3").arg(name).arg(scale).arg(problem));
            const QString path = QDir(pictures).filePath(name + QStringLiteral(".gif"));
            QString error;
            if (writeGif(image, path, &error))
                ++written;
            else
                failures.append(QStringLiteral("%1: %2").arg(path, error));
        }
    }
    for (const int scale : {1, 2}) {
        const QString path = QDir(pictures).filePath(scale == 2 ? QStringLiteral("icon@2x.png")
                                                                : QStringLiteral("icon.png"));
        if (drawWindowIcon(64 * scale).save(path, "PNG"))
            ++written;
        else
            failures.append(QStringLiteral("%1: cannot write PNG").arg(path));
    }

    const int docs = writeStandInDocuments(documents, &failures);

    if (!failures.isEmpty()) {
        for (const QString &f : failures)
            fail(f);
        fail(QStringLiteral("%1 problem(s); the artwork in %2 is incomplete")
                 .arg(failures.size())
                 .arg(out.path()));
        return 1;
    }
    std::printf("make_artwork: wrote %d pictures and %d documents to %s\n", written, docs,
                qPrintable(QDir::toNativeSeparators(out.absolutePath())));
    return 0;
}
