// Peak resident memory of the editor opening a map on a 4000 x 3000 picture
// (offscreen, painted once at zoom 1): a map without regions, or with
// `open_memory large` the map past the record (LargeDocument). Prints the
// peak and how many picture-sized buffers it amounts to beyond the
// program's start.
#include "BenchData.h"
#include "ModalAnswer.h"
#include "PictureFixtures.h"
#include "TempDir.h"
#include "app/Forms.h"
#include "storage/MapFile.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

#include <cstdio>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long PeakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TempDir dir;
    const std::string picture = dir.Path("plan.jpg");
    // The fixtures are written by a child process, so that their memory is not counted.
    if (const pid_t child = fork(); child == 0) {
        QImage image(4000, 3000, QImage::Format_RGB32);
        image.fill(qRgb(120, 160, 200));
        WriteJpeg(picture, image, TJpegKind::Colour);
        const bool large = argc > 1 && std::string_view(argv[1]) == "large";
        TImageMap document = large ? LargeDocument()->Document : TImageMap{};
        StoreText(document.GraphicFile, picture);
        Tlzrw1 compressor;
        SaveMapFile(document, dir.Path("plan.lwm"), compressor);
        _exit(0);
    } else {
        waitpid(child, nullptr, 0);
    }

    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    form.resize(1600, 1000);
    form.show();
    QApplication::processEvents();
    const long before = PeakKiB();
    AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(dir.Path("plan.lwm")));
        static_cast<QDialog*>(dialog)->accept();
    });
    form.Commands().OpenMap();
    QApplication::processEvents(); // the first paint
    const long after = PeakKiB();
    const double picture48 = 4000.0 * 3000 * 4 / 1024;
    std::printf("peak resident before the open: %ld KiB\npeak resident after the open: %ld KiB\n"
                "growth: %ld KiB = %.2f pictures of 4000 x 3000\n",
                before, after, after - before, (after - before) / picture48);
    return 0;
}
