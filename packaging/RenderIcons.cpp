// Renders an SVG icon as PNGs of the usual sizes for the hicolor icon theme:
// render-icons ICON.svg OUTPUT-FOLDER NAME writes OUTPUT-FOLDER/NxN/NAME.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

// Renders the SVG anew at each size and stops at the first failure, leaving the smaller sizes
// already written.
int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render-icons ICON.svg OUTPUT-FOLDER NAME\n");
        return 2;
    }
    // Must come before the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImageReader reader(QString::fromLocal8Bit(argv[1]), "svg");
        // Set before read(), so the drawing is rendered at this size.
        reader.setScaledSize(QSize(size, size));
        const QImage icon = reader.read();
        const QString folder = QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        // The checks run in order: the folder is made before save() needs it.
        if (icon.isNull() || !QDir().mkpath(folder) ||
            !icon.save(QStringLiteral("%1/%2.png").arg(folder, QString::fromLocal8Bit(argv[3])))) {
            std::fprintf(stderr, "render-icons: cannot render %s at %d pixels: %s\n", argv[1], size,
                         qPrintable(reader.errorString()));
            return 1;
        }
    }
    return 0;
}
