// Writes a preview page through the editor's own Preview in Browser command
// for a map with a rectangle (stored swapped), a circle, a polygon partly at
// negative coordinates and a default URL, then prints the page's path. The
// map itself is saved beside as fixture.lwm, for the hit test's comparison.
#include "PictureFixtures.h"
#include "app/Forms.h"
#include "base/UrlOpener.h"
#include "storage/MapFile.h"

#include <QApplication>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: preview_fixture FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    const std::string picture = std::string(argv[1]) + "/site plan.jpg";
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(qRgb(90, 160, 220));
    WriteJpeg(picture, image, TJpegKind::Colour);

    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    TMapEditor& editor = form.Editor();
    TMapDocumentState& map = editor.Document.Map;
    StoreText(map.Document.GraphicFile, picture);
    StoreText(map.Document.MapName, "preview test");
    StoreText(map.Document.DefaultURL, "default.html");
    const auto add = [&](TRegionShape shape, std::vector<TPoint> points, const char* url) {
        map.BeginElement(shape);
        for (const TPoint p : points) map.AddPoint(p.X, p.Y);
        StoreText(map.Document.Element(map.CurrentIndex).URL, url);
    };
    add(rsRect, {{60, 50}, {10, 10}}, "rect.html");
    add(rsCircle, {{100, 10}, {140, 50}}, "circle.html");
    add(rsPoly, {{-20, 70}, {80, 70}, {80, 140}, {-20, 140}, {-20, 70}}, "poly.html");
    editor.ShowPicture(image);
    editor.Document.RedrawMap();

    QString page;
    SetUrlOpener([&](const QUrl& url) {
        page = url.toLocalFile();
        return true;
    });
    form.Commands().PreviewInBrowser();
    if (page.isEmpty()) return 1;
    SaveMapFile(map.Document, std::string(argv[1]) + "/fixture.lwm", form.Commands().Compressor);
    std::printf("%s\n", page.toUtf8().constData());
    return 0;
}
