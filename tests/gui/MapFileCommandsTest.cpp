/*
 * Exercises the commands that open, save, import, export and paste image maps, using real files in
 * temporary folders. Start fills a map in an Editor's window directly; a test then arms the
 * answers to the coming dialogs, runs a command, and reads back the file, the record and the
 * window. Where one dialog leads to another, the answer to the second is armed inside the handler
 * of the first. The pictures written before each test differ in size, so a size tells which one is
 * showing. The main folder lasts for the whole run, so files of earlier tests are still there in
 * later ones.
 */
#include "ModalAnswer.h"
#include "StoredRecord.h"
#include "PictureFixtures.h"
#include "TempDir.h"

#include "app/Forms.h"
#include "editor/ExportDialog.h"
#include "editor/MapPropertiesDialog.h"
#include "editor/NewMapDialog.h"
#include "output/ChecksPanel.h"
#include "output/GenerateWindow.h"
#include "editor/OpenPictureDialog.h"
#include "picture/LoadGraphic.h"
#include "editor/PictureView.h"
#include "storage/MapFile.h"

#include <QComboBox>
#include <QClipboard>
#include <QDir>
#include <QInputDialog>
#include <QFileInfo>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QAbstractItemModel>
#include <QtTest>

#include <cstring>
#include <fstream>

namespace {

// Types `path` into the next file dialog and accepts it; an empty path cancels.
std::shared_ptr<bool> AnswerFileDialog(const std::string& path)
{
    // The path is captured by value, because the handler runs after this function has returned.
    // The flag handed back becomes true once a dialog has been answered.
    return AnswerNextModal<QFileDialog>([path](QFileDialog* dialog) {
        if (path.empty()) {
            dialog->reject();
            return;
        }
        AcceptFileDialogWith(dialog, QString::fromStdString(path));
    });
}

// One flat colour is enough for the fixture pictures, since the tests tell them apart by size. The
// fill also replaces the uninitialised pixels of a new QImage.
QImage Plain(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// One complete application with its windows. A test may hold several at once, for example to save
// with one and open with another, so that nothing can pass through memory instead of the file.
struct Editor {
    TApplicationForms forms{0};
    // A reference into forms, which therefore has to be declared first so that it is built before
    // this one is bound.
    TMainForm& form = *forms.MainForm;

    // A map on a picture, with `elements` rectangles.
    void Start(const std::string& picture, int elements)
    {
        // Fills the record directly and not through commands. The title and the modified flag are
        // left for the test to see to where they matter.
        StoreText(form.Editor().Document.Map.Document.GraphicFile, picture);
        StoreText(form.Editor().Document.Map.Document.MapName, "plan");
        // Setting the count to 0 and then resetting the counters drops any earlier regions; the
        // two belong together, since BeginElement goes on from those counters.
        form.Editor().Document.Map.Document.ElementCount = 0;
        form.Editor().Document.Map.ResetCounters();
        for (int k = 0; k < elements; ++k) {
            form.Editor().Document.Map.BeginElement(rsRect);
            // Region k + 1 goes from (k, k) to (k + 10, k + 10) and is given the address "u" with
            // its number. The third is (2, 2) to (12, 12) with u3.
            form.Editor().Document.Map.AddPoint(k, k);
            form.Editor().Document.Map.AddPoint(k + 10, k + 10);
            StoreText(form.Editor().Document.Map.Document.Element(k + 1).URL, QStringLiteral("u%1").arg(k + 1).toStdString());
        }
        // The record holds only the picture's path, so the picture is loaded and shown in a step
        // of its own.
        QImage image;
        LoadGraphic(picture, image);
        form.Editor().ShowPicture(image);
        // The view starts disabled. RedrawMap comes last, when both the regions and the picture
        // are in place.
        form.Editor().MainImage->setEnabled(true);
        form.Editor().Document.RedrawMap();
    }
};

} // namespace

// One object serves the whole run, and Qt Test calls init and cleanup around each of the other
// slots. The tests run in the order declared here, not in the order of their definitions.
class MapFileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveAndOpenThroughTheDialogs();
    void saveNames();
    void saveAsksOnceAndSaveAsAlways();
    void givenOnTheCommandLineOrDropped();
    void openRefusesAGifAndLeavesTheMap();
    void openWithAPictureThatCannotBeShown();
    void closeQuestionYes();
    void rememberedBetweenRuns();
    void mapPropertiesAreOneStepAndTravelWithTheMap();
    void aDamagedExtensionIsIgnoredWithANote();
    void aMapPastTheRecordOpensWholeWithANote();
    void importAskWhichMapAndShowsTheNotes();
    void pastedHtmlAddsItsAreas();
    void aPageOpensTiedToItAndSavesBack();
    void aPageTakesTheDescriptionAndSaysWhatItKeeps();
    void aPageChangedOnDiskAsks();
    void aPageThatCannotTakeTheMapOffersAMapFile();
    void saveAsAPage();
    void wikiAndMapFilesOpenImportAndPaste();
    void exportWritesTheChosenForm();
    void otherAttributesTravelWithTheRegions();
    void svgShapesAddToTheMapOrOpenOverTheDrawing();

private:
    // Shared by all the tests and removed with the test object. A name used by two tests is the
    // same file, so a test that depends on a file's contents writes it itself.
    TempDir dir;
    // Made anew for each test, to catch temporary files the program leaves behind.
    std::unique_ptr<TempDir> temp;
};

void MapFileCommandsTest::init()
{
    temp = std::make_unique<TempDir>();
    // On Unix this variable says where temporary files go, so those the program makes land in a
    // folder that cleanup can look through.
    qputenv("TMPDIR", QByteArray::fromStdString(temp->Path("")));
    // The JPEG is 40 by 30 and the GIF 60 by 20. Later checks for these sizes are really checks of
    // which picture is on show.
    WriteJpeg(dir.Path("red.jpg"), Plain(40, 30, qRgb(255, 0, 0)), TJpegKind::Colour);
    // The frame needs one palette index per pixel, 60 times 20 making 1200. All are 0, the
    // palette's single blue entry.
    WriteGif(dir.Path("blue.gif"), 60, 20, {qRgb(0, 0, 255)}, {Frame(0, 0, 60, 20, std::vector<unsigned char>(1200, 0))});
}

void MapFileCommandsTest::cleanup()
{
    // Runs after failed tests too. It holds the whole program to removing its temporary files,
    // saving and the refused or cancelled commands included.
    QVERIFY2(temp->Files().empty(), "a temporary file was left behind");
    // The folder goes away when the next init replaces it, so the variable must not go on pointing
    // there.
    qunsetenv("TMPDIR");
}

// Takes a map through a file and into a second window, then compares the whole record and what
// that window shows.
void MapFileCommandsTest::saveAndOpenThroughTheDialogs()
{
    Editor saved;
    saved.Start(dir.Path("red.jpg"), 3);
    saved.form.Editor().Document.SetModified(true);
    // The name is typed without an ending; the file that appears is first.lwm.
    AnswerFileDialog(dir.Path("first"));
    saved.form.Action(QStringLiteral("saveMap"))->trigger();
    QVERIFY(std::filesystem::exists(dir.Path("first.lwm")));
    QCOMPARE(saved.form.Editor().Document.Modified(), false); // saving marks the clean point

    Editor opened;
    // The second window starts with another picture and another number of regions, so anything
    // left over from before the opening would show.
    opened.Start(dir.Path("blue.gif"), 1);
    opened.form.ZoomAction((1) + 1)->trigger();
    AnswerFileDialog(dir.Path("first.lwm"));
    opened.form.Action(QStringLiteral("openMap"))->trigger();
    // Compares the records in their stored form, so every field counts and not just those checked
    // one by one below.
    QCOMPARE(Stored(opened.form.Editor().Document.Map.Document), Stored(saved.form.Editor().Document.Map.Document));
    // After opening, the current index is the number of regions, ready for the next one to be
    // added behind them.
    QCOMPARE(opened.form.Editor().Document.Map.CurrentIndex, 3);
    QCOMPARE(opened.form.Editor().Document.Modified(), false);
    QCOMPARE(opened.form.Editor().MainImage->Picture().width(), 40);
    // The zoom of 2 chosen before opening is kept, so the 40 by 30 picture makes a view of 80 by
    // 60.
    QCOMPARE(opened.form.Editor().MainImage->size(), QSize(80, 60));
    QCOMPARE(opened.form.Editor().elementList->model()->rowCount(), 3);
    // Row 2 is the third region, whose address Start set to u3.
    QCOMPARE(opened.form.Editor().elementList->model()->index(2, 0).data().toString(), QStringLiteral("u3"));
}

void MapFileCommandsTest::saveNames()
{
    Editor editor;
    editor.Start(dir.Path("red.jpg"), 0);
    // Each pair is the name typed and the file expected. The ending counts in either case, so
    // kept.LWM stays as it is, while plan.map has a different one and becomes plan.map.lwm.
    const std::pair<const char*, const char*> names[] = {
        {"typed", "typed.lwm"}, {"kept.LWM", "kept.LWM"}, {"plan.map", "plan.map.lwm"}};
    for (const auto& [typed, file] : names) {
        AnswerFileDialog(dir.Path(typed));
        QVERIFY(editor.form.Commands().SaveMapAs());
        QVERIFY2(std::filesystem::exists(dir.Path(file)), file);
    }
    AnswerFileDialog("");
    // A cancelled dialog makes SaveMapAs return false, which callers such as the close question
    // rely on to keep the window open.
    QVERIFY(!editor.form.Commands().SaveMapAs());

    // An empty map opens with an empty list and its picture.
    Editor other;
    // Two regions and the other picture are there before, so the empty list and the width of 40
    // can only come from the opened file.
    other.Start(dir.Path("blue.gif"), 2);
    AnswerFileDialog(dir.Path("typed.lwm"));
    other.form.Commands().OpenMap();
    QCOMPARE(other.form.Editor().elementList->model()->rowCount(), 0);
    QCOMPARE(other.form.Editor().MainImage->Picture().width(), 40);
}

void MapFileCommandsTest::saveAsksOnceAndSaveAsAlways()
{
    Editor editor;
    editor.Start(dir.Path("red.jpg"), 1);
    // The title is read with its [*], which Qt replaces on screen by the mark for unsaved changes.
    // Without a file the map's own name stands there.
    QCOMPARE(editor.form.windowTitle(), QStringLiteral("plan[*] - Talvex Linkweave"));
    // The first Save asks.
    AnswerFileDialog(dir.Path("own"));
    QVERIFY(editor.form.Commands().SaveMap());
    QCOMPARE(editor.form.windowTitle(), QStringLiteral("own.lwm[*] - Talvex Linkweave"));
    editor.form.Editor().Document.SetModified(true);
    // Follows from the modified flag; it is this property that makes Qt show the mark.
    QVERIFY(editor.form.isWindowModified());

    // Later saves go to the map's own file without a question.
    StoreText(editor.form.Editor().Document.Map.Document.Element(1).URL, "changed");
    // No dialog is armed, so a question here would block the call. The save has to go to own.lwm
    // without one.
    QVERIFY(editor.form.Commands().SaveMap());
    QVERIFY(!QApplication::activeModalWidget());
    Tlzrw1 compressor;
    // Reads the address back from the disk, which proves that the file was written and not just
    // the flag cleared.
    QCOMPARE(ReadText(LoadMapFile(dir.Path("own.lwm"), compressor)->Element(1).URL), std::string("changed"));

    // Save As suggests the map's own name in its folder.
    QString folder, suggested;
    AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        folder = dialog->directory().absolutePath();
        // Reaches into Qt's own file dialog by the name of its line edit, as the dialog offers no
        // call for the text typed there. This needs the non-native dialog.
        suggested = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        dialog->reject();
    });
    QVERIFY(!editor.form.Commands().SaveMapAs());
    QCOMPARE(folder, QFileInfo(QString::fromStdString(dir.Path("own.lwm"))).absolutePath());
    QCOMPARE(suggested, QStringLiteral("own.lwm"));

    // Save As always asks, and asks again when ".lwm" appended to the name
    // typed (the dialog checked only that) leads to an existing file.
    AnswerFileDialog(dir.Path("twin.map"));
    QVERIFY(editor.form.Commands().SaveMapAs());
    // Keeps the bytes of the file made first, in which the address is still "changed", to tell
    // afterwards whether it was replaced.
    const auto before = ReadFileBytes(dir.Path("twin.map.lwm"));
    // No has to leave the file alone and Yes has to replace it. They run in this order because Yes
    // changes the bytes that No is compared with.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        StoreText(editor.form.Editor().Document.Map.Document.Element(1).URL, "again");
        AnswerFileDialog(dir.Path("twin.map"));
        QString question;
        // The box comes only after the file dialog, so its answer is armed a tenth of a second
        // later. The answer is captured by value, as it belongs to one round of the loop.
        QTimer::singleShot(100, [&, answer] { PressInNextBox(answer, &question); });
        QCOMPARE(editor.form.Commands().SaveMapAs(), answer == QMessageBox::Yes);
        QCOMPARE(question, QString::fromStdString(dir.Path("twin.map.lwm")) +
                               QStringLiteral(" already exists.\nDo you want to replace it?"));
        // The address is now "again", so a file that was replaced differs from the bytes kept
        // before, and one that was not is equal to them.
        QCOMPARE(ReadFileBytes(dir.Path("twin.map.lwm")) == before, answer == QMessageBox::No);
    }
}

// A path given from outside goes through OpenGivenFile, which decides by the kind of file what to
// do: open a map, start a new map on a picture, or throw.
void MapFileCommandsTest::givenOnTheCommandLineOrDropped()
{
    Editor saved;
    saved.Start(dir.Path("red.jpg"), 2);
    Tlzrw1 compressor;
    // Written with the storage function directly, so this test does not depend on the save
    // dialogs.
    SaveMapFile(saved.form.Editor().Document.Map.Document, dir.Path("given.lwm"), compressor);

    Editor editor;
    editor.form.Commands().OpenGivenFile(dir.Path("given.lwm"));
    QCOMPARE(editor.form.Editor().Document.Map.Document.ElementCount, 2);
    QCOMPARE(editor.form.windowTitle(), QStringLiteral("given.lwm[*] - Talvex Linkweave"));

    // A picture starts a New Image Map with it chosen.
    QString picture, name;
    AnswerNextModal<TNewMapDialog>([&](TNewMapDialog* wizard) {
        picture = wizard->picturePathEdit->text();
        // The name is suggested from the file's name without its ending, so blue.gif gives "blue".
        // Both fields are read before the wizard is rejected.
        name = wizard->mapNameEdit->text();
        wizard->reject();
    });
    editor.form.Commands().OpenGivenFile(dir.Path("blue.gif"));
    QCOMPARE(picture, QString::fromStdString(dir.Path("blue.gif")));
    QCOMPARE(name, QStringLiteral("blue"));

    // A file that is not there is said so at once, whatever its name.
    for (const char* missing : {"nothere.jpg", "nothere.lwm"}) {
        // OpenGivenFile reports failure by throwing and shows no box of its own. Getting past the
        // call is therefore the failure, which QFAIL records.
        try {
            editor.form.Commands().OpenGivenFile(dir.Path(missing));
            QFAIL("a missing file was taken");
        } catch (const std::exception& error) {
            QCOMPARE(QString::fromStdString(error.what()), QString::fromStdString(dir.Path(missing) + " does not exist"));
        }
    }

    WriteFileBytes(dir.Path("notes.txt"), Bytes("text"));
    try {
        editor.form.Commands().OpenGivenFile(dir.Path("notes.txt"));
        QFAIL("a text file was taken");
    } catch (const std::exception& error) {
        // A .txt may be a wiki image map or a map file: the reader says what it lacks.
        QCOMPARE(QString::fromStdString(error.what()),
                 QString::fromStdString(dir.Path("notes.txt") +
                                        ", line 1: \"text\" starts no map Linkweave knows: a wiki image map starts "
                                        "with File: or Image:, a map file's lines with rect, circle, poly, point or "
                                        "default."));
    }

    // Dropped on the window: the same.
    Editor dropped;
    // The drag and drop events only point to this data, so it has to outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir.Path("given.lwm")))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dropped.form, &enter);
    // A window gets a drop only if it accepted the drag when it came in, so this is checked before
    // the drop is sent.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dropped.form, &drop);
    // The retrying check leaves room for the map to be opened after the drop event itself has been
    // handled.
    QTRY_COMPARE(dropped.form.Editor().Document.Map.Document.ElementCount, 2);
}

void MapFileCommandsTest::openRefusesAGifAndLeavesTheMap()
{
    Editor editor;
    editor.Start(dir.Path("red.jpg"), 2);
    // Keeps the stored form of the record, so that a refused file can be shown to have changed
    // nothing in it.
    const QByteArray before = Stored(editor.form.Editor().Document.Map.Document);
    QString error;
    AnswerFileDialog(dir.Path("blue.gif"));
    // Armed a little after the file dialog's answer, because the refusal comes only when that
    // dialog has been accepted.
    QTimer::singleShot(100, [&] { PressInNextBox(QMessageBox::Ok, &error); });
    editor.form.Action(QStringLiteral("openMap"))->trigger();
    QCOMPARE(error, QString::fromStdString(dir.Path("blue.gif") + " is a GIF picture, not a map file. To draw a map over "
                                                                  "it, use File > New Image Map."));
    QCOMPARE(Stored(editor.form.Editor().Document.Map.Document), before);
    QCOMPARE(editor.form.Editor().elementList->model()->rowCount(), 2);
}

// A map whose picture cannot be shown opens all the same: the user may locate
// the picture (in the map's folder first), or see the regions on a plain canvas.
void MapFileCommandsTest::openWithAPictureThatCannotBeShown()
{
    // The maps go into a folder of their own, apart from the pictures, so that the folder offered
    // for locating a picture can be told from the picture's own.
    QDir().mkpath(QString::fromStdString(dir.Path("maps")));
    auto document = std::make_unique<TImageMap>();
    document->ElementCount = 4;
    for (int k = 1; k <= 4; ++k) {
        // LastPoint is the index of the last point, so 1 means two points, 0 and 1. The fourth
        // region then runs from (40, 20) to (70, 40).
        document->Element(k).LastPoint = 1;
        document->Element(k).Points[0] = TPoint{k * 10, k * 5};
        document->Element(k).Points[1] = TPoint{k * 10 + 30, k * 5 + 20};
    }
    const auto save = [&](const std::string& picture, const std::string& map) {
        StoreText(document->GraphicFile, picture);
        SaveMapFile(*document, map, Tlzrw1());
    };
    // One picture exists but is not an image, the other does not exist at all. The two lead to
    // different questions.
    WriteFileBytes(dir.Path("photo.jpeg"), Bytes("no picture"));
    save(dir.Path("photo.jpeg"), dir.Path("maps/kind.lwm"));
    save(dir.Path("deleted.gif"), dir.Path("maps/missing.lwm"));

    // One row per way through the dialogs: what the map names, how the box is answered, which path
    // is typed, and the words and picture size expected.
    struct Case {
        const char* name;
        const char* map;
        std::string named; // the picture the map names
        QMessageBox::StandardButton answer;
        std::string located; // typed into the locate dialog; empty: cancelled
        QString question;
        QSize shown;
    };
    // The plain canvas is 71 by 41: the farthest corner is (70, 40), and one more pixel each way
    // makes room for it. A located picture gives its own 60 by 20 instead.
    const Case cases[] = {
        {"declined", "maps/missing.lwm", dir.Path("deleted.gif"), QMessageBox::No, "",
         "Cannot open file " + QString::fromStdString(dir.Path("deleted.gif")), QSize(71, 41)},
        {"located", "maps/missing.lwm", dir.Path("deleted.gif"), QMessageBox::Yes, dir.Path("blue.gif"), "deleted.gif", QSize(60, 20)},
        {"no picture, locating cancelled", "maps/kind.lwm", dir.Path("photo.jpeg"), QMessageBox::Yes, "",
         "is no picture of a kind this editor reads", QSize(71, 41)},
    };
    for (const Case& c : cases) {
        Editor editor;
        editor.Start(dir.Path("red.jpg"), 2);
        editor.form.Editor().Document.SetModified(false);
        QString question, folder;
        AnswerFileDialog(dir.Path(c.map));
        // The handler runs while the box is open. Where Yes is to be pressed it arms the file
        // dialog first, since the click leads straight on to that dialog.
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            if (c.answer == QMessageBox::Yes)
                AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
                    folder = dialog->directory().absolutePath();
                    // This handler only reads the folder and leaves the dialog open; the answer
                    // armed here then fills in that same dialog or cancels it.
                    AnswerFileDialog(c.located);
                });
            box->button(c.answer)->click();
        });
        editor.form.Action(QStringLiteral("openMap"))->trigger();
        const TMapEditor& shown = editor.form.Editor();
        QVERIFY2(question.contains(c.question), c.name);
        QCOMPARE(shown.MainImage->Picture().size(), c.shown);
        QCOMPARE(shown.elementList->model()->rowCount(), 4);
        QCOMPARE(shown.Document.Map.CurrentIndex, 4);
        const bool located = !c.located.empty();
        // Locating a picture changes the path in the record, so the map becomes modified. Seeing
        // the regions on a plain canvas changes nothing and the old path stays.
        QCOMPARE(shown.Document.Modified(), located);
        QCOMPARE(ReadText(shown.Document.Map.Document.GraphicFile), located ? c.located : c.named);
        // The status bar carries a message only when the canvas stands in for the picture.
        QCOMPARE(editor.form.statusBar()->currentMessage().isEmpty(), located);
        if (c.answer == QMessageBox::Yes) QCOMPARE(folder, QString::fromStdString(dir.Path("maps")));
    }
}

// Recent maps, the window, the splitter, the zoom, the grid and snapping,
// the output style, the checks panel, the trace tolerance and the dialogs'
// folders come back in the
// next run, from a settings file of the test's own.
void MapFileCommandsTest::rememberedBetweenRuns()
{
    // An INI file in the test's folder, so the settings of the user running the tests are neither
    // read nor changed.
    QSettings settings(QString::fromStdString(dir.Path("settings.ini")), QSettings::IniFormat);
    QDir().mkpath(QString::fromStdString(dir.Path("maps")));
    const auto mapPath = [&](int i) { return dir.Path("maps/map" + std::to_string(i) + ".lwm"); };
    QList<int> splitterSizes;
    {
        // The first run has a block of its own, so its window is destroyed before the second is
        // built and only the settings file links the two.
        Editor first;
        // UseSettings returns false when there is nothing stored to restore, and true in the
        // second run below.
        QVERIFY(!first.form.UseSettings(settings));
        QVERIFY(!first.form.recentMenu->isEnabled());
        first.Start(dir.Path("red.jpg"), 1);
        for (int i = 1; i <= 10; ++i) SaveMapFile(first.form.Editor().Document.Map.Document, mapPath(i), Tlzrw1());
        // Opening ten maps overfills the list, which keeps eight. Opening the fourth again then
        // moves it to the front instead of listing it twice.
        for (int i = 1; i <= 10; ++i) first.form.Commands().OpenGivenFile(mapPath(i));
        first.form.Commands().OpenGivenFile(mapPath(4)); // again: it moves to the top
        first.form.SetZoom(3);
        first.form.show();
        first.form.resize(700, 500);
        first.form.splitter->setSizes({300, 100});
        QApplication::processEvents();
        // The sizes asked for are only a proportion to the splitter. What it made of them is read
        // after the layout has run, and that is what the second run has to match.
        splitterSizes = first.form.splitter->sizes();
        first.form.Commands().PictureDialog->SetFolder(QString::fromStdString(dir.Path("maps")));
        first.form.Commands().Output.SetStyle(TOutputStyle::Svg);
        first.form.Commands().Output.WikiBase = "https://w.example/wiki/";
        first.form.traceTolerance->setValue(50);
        // Sets the spacing with the grid off, so that the action below is what turns it on.
        first.form.Editor().MainImage->SetGrid(false, 25);
        first.form.Action(QStringLiteral("showGrid"))->trigger();
        first.form.Action(QStringLiteral("snap"))->trigger();
        first.form.checksPanel->hide();
        // Closed properly and not just destroyed, as a user would end the program.
        QVERIFY(first.form.close());
    }
    Editor second;
    QVERIFY(second.form.UseSettings(settings));
    second.form.show();
    QApplication::processEvents();
    QCOMPARE(second.form.size(), QSize(700, 500));
    QCOMPARE(second.form.splitter->sizes(), splitterSizes);
    QVERIFY(second.form.ZoomAction(3)->isChecked());
    QCOMPARE(second.form.Editor().MainImage->ZoomFactor(), TZoom(3));
    const QString maps = QString::fromStdString(dir.Path("maps"));
    // The maps were opened from this folder by path, and the open dialog has to start there
    // although it was not used itself.
    QCOMPARE(second.form.Commands().OpenDialog->directory().absolutePath(), maps);
    QCOMPARE(second.form.Commands().PictureDialog->Folder(), maps);
    QCOMPARE(second.form.Commands().Output.Style(), TOutputStyle::Svg);
    QCOMPARE(second.form.Commands().Output.WikiBase, std::string("https://w.example/wiki/"));
    QCOMPARE(second.form.styleBox->currentText(), QStringLiteral("SVG"));
    QVERIFY(!second.form.checksPanel->isVisible());
    QCOMPARE(second.form.Editor().TraceTool().Tolerance, 50);
    QVERIFY(second.form.Action(QStringLiteral("showGrid"))->isChecked());
    QVERIFY(second.form.Editor().MainImage->GridShown());
    QCOMPARE(second.form.Editor().MainImage->GridSpacing(), 25);
    QVERIFY(second.form.Action(QStringLiteral("snap"))->isChecked());
    QVERIFY(second.form.Editor().MainImage->Snapping);

    QStringList shown;
    // The menu can hold actions that are hidden because there is no map for them, so only the
    // visible ones are collected.
    for (const QAction* item : second.form.recentMenu->actions())
        if (item->isVisible()) shown << item->text();
    // Newest first: 4 was opened last, then come 10 down to 5 without the 4, then 3. With eight
    // places, 1 and 2 have dropped out.
    QCOMPARE(shown, QStringList({"&1 map4.lwm", "&2 map10.lwm", "&3 map9.lwm", "&4 map8.lwm", "&5 map7.lwm",
                                 "&6 map6.lwm", "&7 map5.lwm", "&8 map3.lwm"}));
    // The third entry is map9. Opening it moves it to the front, which leaves map4 second and
    // map10 third.
    second.form.recentMenu->actions()[2]->trigger();
    QCOMPARE(second.form.Editor().Document.FileName(), mapPath(9));
    QCOMPARE(second.form.recentMenu->actions()[0]->text(), QStringLiteral("&1 map9.lwm"));

    // A map that is gone is said so, and leaves the list.
    std::filesystem::remove(mapPath(10));
    QString error;
    PressInNextBox(QMessageBox::Ok, &error);
    // The third entry is now map10, whose file was just removed.
    second.form.recentMenu->actions()[2]->trigger();
    QCOMPARE(error, QString::fromStdString(mapPath(10) + " does not exist."));
    // Seven maps remain, so the eighth action is hidden, and the stored list has been shortened as
    // well.
    QVERIFY(!second.form.recentMenu->actions()[7]->isVisible());
    QCOMPARE(settings.value(QStringLiteral("recentMaps")).toStringList().size(), 7);
}

// Closes the same window three times, always answering Yes. The first two attempts save nothing,
// so the map stays modified and the question comes again.
void MapFileCommandsTest::closeQuestionYes()
{
    Editor editor;
    editor.Start(dir.Path("red.jpg"), 1);
    editor.form.show();
    editor.form.Editor().Document.SetModified(true);
    // Yes, then the save dialog cancelled: the program stays open.
    AnswerNextModal<QMessageBox>([](QMessageBox* box) {
        // Armed before the click, because pressing Yes opens the file dialog at once. The empty
        // path cancels it.
        AnswerFileDialog("");
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(!editor.form.close());
    // Yes and a save that fails: the error is shown and the program stays open.
    QString error;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
            PressInNextBox(QMessageBox::Ok, &error);
            // The path runs through red.jpg, which is a file and no folder, so nothing can be
            // created there. Three answers are nested here: question, file dialog, error box.
            AcceptFileDialogWith(dialog, QString::fromStdString(dir.Path("red.jpg/x.lwm")));
        });
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(!editor.form.close());
    QVERIFY(error.startsWith(QStringLiteral("Cannot create ")));
    // Yes and a save: the map is written and the program closes.
    AnswerNextModal<QMessageBox>([this](QMessageBox* box) {
        AnswerFileDialog(dir.Path("closing.lwm"));
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(editor.form.close());
    QVERIFY(std::filesystem::exists(dir.Path("closing.lwm")));
}

// Makes main() for the class. The slots defined after it are still run, since Qt Test finds them
// through the class declaration and not by their place in the file.
QTEST_MAIN(MapFileCommandsTest)

// Map Properties changes the header and the picture description as one step
// of the history; a new picture path shows that picture, undo the old one.
// Save writes the description after the record, Open reads it back.
void MapFileCommandsTest::mapPropertiesAreOneStepAndTravelWithTheMap()
{
    Editor editor;
    editor.Start(dir.Path("red.jpg"), 2);
    TMapEditorDocument& document = editor.form.Editor().Document;
    const TAttributeList pageAttributes = {{"class", "nav"}}; // the page's own, which the dialog does not show
    // Set behind the dialog's back, to show later that applying the dialog keeps what it does not
    // display.
    document.Extension.MapAttributes = pageAttributes;
    AnswerNextModal<TMapPropertiesDialog>([&](TMapPropertiesDialog* form) {
        QCOMPARE(form->mapNameEdit->text(), QStringLiteral("plan"));
        QCOMPARE(form->langEdit->placeholderText().startsWith(QStringLiteral("the system's: ")), true);
        form->mapNameEdit->setText(QStringLiteral("site"));
        form->picturePathEdit->setText(QString::fromStdString(dir.Path("blue.gif")));
        form->descriptionEdit->setText(QStringLiteral("A blue band"));
        QTest::keyClicks(form->langEdit, QStringLiteral("fr CA")); // the space is refused
        QCOMPARE(form->langEdit->text(), QStringLiteral("frCA"));
        // A language that is no well-formed tag is refused, and the dialog stays.
        form->langEdit->setText(QStringLiteral("en--GB"));
        QString refusal;
        const auto refused = PressInNextBox(QMessageBox::Ok, &refusal);
        // The press opens the refusal over the dialog. Its answer is already armed, and the flag
        // and the dialog's visibility show that this press did not close anything.
        form->okButton->click();
        QVERIFY(*refused && form->isVisible());
        QVERIFY2(refusal.startsWith(QStringLiteral("\"en--GB\" is not a well-formed BCP 47 language tag")), qPrintable(refusal));
        form->langEdit->setText(QStringLiteral("fr-CA"));
        // Now the values are acceptable and the dialog closes, which lets the trigger below
        // return.
        form->okButton->click();
    });
    editor.form.Action(QStringLiteral("mapProperties"))->trigger();
    QCOMPARE(ReadText(document.Map.Document.MapName), std::string("site"));
    // Description and language come from the dialog and the page's attributes from before; all
    // three are compared together.
    QCOMPARE(document.Extension, (TMapExtension{"A blue band", "fr-CA", pageAttributes}));
    QCOMPARE(editor.form.Editor().MainImage->Picture().size(), QSize(60, 20));
    QCOMPARE(editor.form.Action(QStringLiteral("undo"))->text(), QStringLiteral("&Undo Map Properties"));
    QVERIFY(document.Modified());

    const std::string path = dir.Path("site.lwm");
    AnswerFileDialog(path);
    // Saved before the undo, so the file holds the new values while the window goes back to the
    // old ones.
    QVERIFY(editor.form.Commands().SaveMapAs());
    // A single undo has to bring back the name, the extension and the picture of 40 by 30
    // together.
    editor.form.Action(QStringLiteral("undo"))->trigger();
    QCOMPARE(ReadText(document.Map.Document.MapName), std::string("plan"));
    QCOMPARE(document.Extension, (TMapExtension{{}, {}, pageAttributes}));
    QCOMPARE(editor.form.Editor().MainImage->Picture().size(), QSize(40, 30));

    Editor reopened;
    reopened.form.Commands().OpenGivenFile(path);
    // The attributes set by hand have gone through the file as well, next to the two values typed
    // into the dialog.
    QCOMPARE(reopened.form.Editor().Document.Extension, (TMapExtension{"A blue band", "fr-CA", pageAttributes}));
    QCOMPARE(reopened.form.Editor().Document.Map.Document.ElementCount, 2);

    // Cancel, or OK with nothing changed, makes no step.
    const int steps = reopened.form.Editor().Document.History.count();
    for (const bool ok : {false, true}) {
        // Neither way may add to the history: rejecting drops the dialog, and accepting it
        // untouched finds nothing to change.
        AnswerNextModal<TMapPropertiesDialog>([ok](TMapPropertiesDialog* form) { ok ? form->accept() : form->reject(); });
        reopened.form.Commands().MapProperties();
    }
    QCOMPARE(reopened.form.Editor().Document.History.count(), steps);
}

// A map whose record is good must open even when the data behind it can't be read. The extension
// is then left empty and the status bar says why.
void MapFileCommandsTest::aDamagedExtensionIsIgnoredWithANote()
{
    TMapDocument record{};
    StoreText(record.GraphicFile, dir.Path("red.jpg"));
    StoreText(record.MapName, "plan");
    // Takes the record's bytes as they are in memory, which is the body of a map file before it is
    // packed.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    std::vector<std::uint8_t> body(bytes, bytes + sizeof record);
    // What is added here can't be read as an extension, while the record before it stays whole.
    body.insert(body.end(), {'L', 'W', 'X', 1, 5, 0, 0, 0, '{', 'o', 'o', 'p', 's'});
    // The body is packed into the container by hand, since SaveMapFile would write a proper
    // extension.
    WriteFileBytes(dir.Path("damaged.lwm"), EncodeContainer(body, TCompressMode::Good));

    Editor editor;
    editor.form.Commands().OpenGivenFile(dir.Path("damaged.lwm"));
    QCOMPARE(ReadText(editor.form.Editor().Document.Map.Document.MapName), std::string("plan"));
    QVERIFY(editor.form.Editor().Document.Extension.IsEmpty());
    QVERIFY(editor.form.statusBar()->currentMessage().contains(QStringLiteral("its extension block is damaged")));
}

// A map of more regions than the record holds opens with all of them, says
// what older programs see, and saves them all again.
void MapFileCommandsTest::aMapPastTheRecordOpensWholeWithANote()
{
    // Region i + 1 has its number as its address and reaches to x = i, so any region can be
    // recognised after saving and loading.
    std::vector<TRegion> regions(150);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        StoreText(regions[i].Element.URL, std::to_string(i + 1));
        regions[i].Element.LastPoint = 1;
        regions[i].Element.Points[1] = {static_cast<std::int32_t>(i), 5};
    }
    TImageMap map;
    StoreText(map.GraphicFile, dir.Path("red.jpg"));
    // SetRegions takes more regions than the fixed record has room for; the map keeps the rest
    // beside it.
    map.SetRegions(regions);
    SaveMapFile(map, dir.Path("large.lwm"), Tlzrw1());

    Editor editor;
    editor.form.Commands().OpenGivenFile(dir.Path("large.lwm"));
    QCOMPARE(editor.form.Editor().elementList->model()->rowCount(), 150);
    // Gives the banner's text, or an empty string while it is hidden. The window is never shown
    // here, so isVisible() would be false either way and isHidden() has to be asked.
    const auto banner = [&] { return editor.form.capacityBanner->isHidden() ? QString() : editor.form.capacityBanner->text(); };
    QCOMPARE(banner(), QString::fromLatin1(PastRecordText));
    editor.form.Editor().elementList->SelectElement(150);
    // Deletes the last of the 150, which shows that regions beyond the record can be selected and
    // edited. The 149 left still need the note.
    editor.form.Action(QStringLiteral("deleteAtOnce"))->trigger();
    AnswerFileDialog(dir.Path("again"));
    editor.form.Action(QStringLiteral("saveMapAs"))->trigger();
    const auto again = LoadMapFile(dir.Path("again.lwm"), Tlzrw1());
    QCOMPARE(again->ElementCount, 149);
    // Number 149 is the last one left and still has its own address, so no region was lost or
    // moved in saving.
    QCOMPARE(ReadText(again->Element(149).URL), std::string("149"));

    // The note stays with the maps that need it, whichever map was open
    // before; the status bar forgets the point under the pointer.
    map.SetRegions(std::span(regions).first(1));
    SaveMapFile(map, dir.Path("small.lwm"), Tlzrw1());
    TPictureView* view = editor.form.Editor().MainImage;
    for (const auto& [file, note] : {std::pair{"small.lwm", ""}, {"again.lwm", PastRecordText}, {"large.lwm", PastRecordText}}) {
        // Puts the pointer over the picture so that the note has a text, which opening the next
        // map then has to clear.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 4), view->mapToGlobal(QPointF(3, 4)), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(view, &move);
        QVERIFY(editor.form.pointerNote->text().startsWith(QStringLiteral("3, 4")));
        editor.form.Commands().OpenGivenFile(dir.Path(file));
        QCOMPARE(banner(), QString::fromLatin1(note));
        QCOMPARE(editor.form.pointerNote->text(), QString());
    }
}

// File > Import HTML Map: the page's two maps are offered by name, area
// count and picture; the chosen one opens as a new map never saved, and the
// notes come in one box.
void MapFileCommandsTest::importAskWhichMapAndShowsTheNotes()
{
    // The second area has a single number for its coords, too few for a rectangle, so it is left
    // out with a note. The second map serves only to make the choice necessary.
    std::ofstream(dir.Path("page.html")) << R"(<img src="red.jpg" usemap="#rooms"><map name="rooms">
        <area coords="1,2,30,20" href="a.html" alt="A"><area coords="1" href="b.html"></map>
        <map name="other"><area shape="circle" coords="5,5,5" href="c.html"></map>)";
    Editor editor;
    editor.Start(dir.Path("blue.gif"), 3); // another map, on another picture, open before
    // With unsaved changes the import would first ask about them, and the box answered below would
    // be the wrong one.
    editor.form.Editor().Document.SetModified(false);
    AnswerFileDialog(dir.Path("page.html"));
    QStringList offered;
    AnswerNextModal<QInputDialog>([&](QInputDialog* dialog) {
        offered = dialog->comboBoxItems();
        // The first entry is the map named rooms. The texts offered are kept for comparison after
        // the dialog has gone.
        dialog->setTextValue(offered.first());
        dialog->accept();
    });
    // The notes come once the window shows the new map whole: its picture, its rows and its name.
    QString notes, titleWithNotes;
    QSize pictureWithNotes;
    // A value that no list can have, so a notes box that never came is not taken for an empty
    // list.
    int rowsWithNotes = -1;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        notes = box->text();
        // The window is read while the notes are still open, since that is when it should already
        // be complete.
        titleWithNotes = editor.form.windowTitle();
        pictureWithNotes = editor.form.Editor().MainImage->Picture().size();
        rowsWithNotes = editor.form.Editor().elementList->model()->rowCount();
        box->button(QMessageBox::Ok)->click();
    });
    editor.form.Action(QStringLiteral("importHtml"))->trigger();
    QCOMPARE(titleWithNotes, QStringLiteral("rooms[*] - Talvex Linkweave"));
    QCOMPARE(pictureWithNotes, QSize(40, 30));
    // Of the two areas offered one was usable.
    QCOMPARE(rowsWithNotes, 1);
    QCOMPARE(offered, QStringList({QStringLiteral("rooms (2 areas) on red.jpg"),
                                   QStringLiteral("other (1 area) without a picture")}));
    TMapEditorDocument& document = editor.form.Editor().Document;
    QCOMPARE(ReadText(document.Map.Document.MapName), std::string("rooms"));
    QCOMPARE(document.Map.Document.ElementCount, 1);
    // The page names the picture relative to itself, and the record gets the full path beside the
    // page.
    QCOMPARE(ReadText(document.Map.Document.GraphicFile), dir.Path("red.jpg"));
    QCOMPARE(editor.form.Editor().MainImage->Picture().size(), QSize(40, 30));
    QVERIFY(document.Modified());
    // An import is not tied to its file: the map is modified and has no name on disk, so the first
    // Save will ask.
    QVERIFY(document.FileName().empty());
    QVERIFY(notes.contains(QStringLiteral("area 2: its coords hold 1 number")));
}

// HTML with areas on the clipboard pastes as regions, as one step.
void MapFileCommandsTest::pastedHtmlAddsItsAreas()
{
    Editor editor;
    editor.Start(dir.Path("red.jpg"), 1);
    // Not deleted here, because the clipboard takes ownership of the data in setMimeData.
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral(R"(<map name="x"><area shape="circle" coords="10,10,5" href="c.html" alt="C">
        <area shape="poly" coords="1,1,20,1,20,20" href="p.html"></map>)"));
    QApplication::clipboard()->setMimeData(data);
    editor.form.Action(QStringLiteral("paste"))->trigger();
    const TImageMap& record = editor.form.Editor().Document.Map.Document;
    // The region that was there plus the two pasted ones, which go behind it in the order of the
    // text.
    QCOMPARE(record.ElementCount, 3);
    QCOMPARE(record.Element(2).Shape, std::uint8_t{rsCircle});
    QCOMPARE(ReadText(record.Element(3).URL), std::string("p.html"));
    QCOMPARE(editor.form.Action(QStringLiteral("undo"))->text(), QStringLiteral("&Undo Paste 2 Regions"));
}

namespace {

// The line ends are CR LF and the areas lack shape and alt on purpose: saving has to keep whatever
// it does not need to change, down to the byte.
const std::string TwoMapPage = "<!DOCTYPE html>\r\n<p><img src=\"red.jpg\" usemap=\"#rooms\"><img src=\"red.jpg\" usemap=\"#other\">\r\n"
                               "<map name=\"rooms\">\r\n"
                               "  <area coords=\"1,2,30,20\" href=\"a.html\" id=\"a\">\r\n"
                               "  <area coords=\"5,5,9,9\" href=\"b.html\">\r\n</map>\r\n"
                               "<map name=\"other\"><area shape=\"circle\" coords=\"5,5,5\" href=\"c.html\"></map>\r\n";

// Reads bytes and not text, so line ends are compared as they are in the file.
std::string FileText(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// The page opened with its first map chosen.
void OpenTwoMapPage(Editor& editor, const std::string& path)
{
    // Written in binary mode to keep the line ends. The stream is a temporary and closes at the
    // end of this statement, so the page is complete before it is opened.
    std::ofstream(path, std::ios::binary) << TwoMapPage;
    // The page has two maps, so opening it asks which; the answer takes the first, named rooms.
    AnswerNextModal<QInputDialog>([](QInputDialog* dialog) {
        dialog->setTextValue(dialog->comboBoxItems().first());
        dialog->accept();
    });
    editor.form.Commands().OpenGivenFile(path);
}

// Moves the right edge of the first region by 10, from 30 to 40 on the fresh page. The record is
// changed directly, so the modified flag has to be set by hand.
void MoveFirstRegion(Editor& editor)
{
    TMapEditorDocument& document = editor.form.Editor().Document;
    document.Map.Document.Element(1).Points[1].X += 10;
    document.SetModified(true);
}

} // namespace

// A page opens as a map tied to it: the title names both, Save writes the
// page back changing only the edited area, and the page's other map opens.
void MapFileCommandsTest::aPageOpensTiedToItAndSavesBack()
{
    Editor editor;
    QSettings settings(QString::fromStdString(dir.Path("settings.ini")), QSettings::IniFormat);
    // The settings file is the one rememberedBetweenRuns uses, so the list may already have
    // entries. Only its first entry is looked at, which is the file opened last.
    editor.form.UseSettings(settings);
    const std::string path = dir.Path("rooms.html");
    OpenTwoMapPage(editor, path);
    QCOMPARE(editor.form.recentMenu->actions().first()->text(), QStringLiteral("&1 rooms.html"));
    TMapEditorDocument& document = editor.form.Editor().Document;
    QCOMPARE(document.Map.Document.ElementCount, 2);
    QCOMPARE(editor.form.windowTitle(), QStringLiteral("rooms.html: rooms[*] - Talvex Linkweave"));
    QVERIFY(!document.Modified());
    QVERIFY(editor.form.Action(QStringLiteral("otherMapOfPage"))->isEnabled());
    QVERIFY(editor.form.Commands().SaveMap());
    // Saving without a change has to give back the very same bytes, the areas without a shape
    // included.
    QCOMPARE(FileText(path), TwoMapPage);
    MoveFirstRegion(editor);
    QVERIFY(editor.form.Commands().SaveMap());
    // Builds the expected page from the original by replacing one tag. The edited area gains its
    // shape and an empty alt and keeps its id, and nothing else may differ.
    std::string moved = TwoMapPage;
    const std::string before = "<area coords=\"1,2,30,20\" href=\"a.html\" id=\"a\">";
    moved.replace(moved.find(before), before.size(),
                  "<area shape=\"rect\" coords=\"1,2,40,20\" href=\"a.html\" alt=\"\" id=\"a\">");
    QCOMPARE(QString::fromStdString(FileText(path)), QString::fromStdString(moved));
    QVERIFY(!document.Modified());
    // Another map of the page, asking to save the changes first.
    MoveFirstRegion(editor);
    // The second move is unsaved, so going to the other map asks about it. No drops the change.
    PressInNextBox(QMessageBox::No);
    editor.form.Action(QStringLiteral("otherMapOfPage"))->trigger();
    QCOMPARE(ReadText(document.Map.Document.MapName), std::string("other"));
    QCOMPARE(editor.form.windowTitle(), QStringLiteral("rooms.html: other[*] - Talvex Linkweave"));
    // The file has the first move, which was saved, and not the second.
    QCOMPARE(FileText(path), moved);
    // Recent Maps opens the page again, asking which map.
    AnswerNextModal<QInputDialog>([](QInputDialog* dialog) {
        dialog->setTextValue(dialog->comboBoxItems().first());
        dialog->accept();
    });
    editor.form.recentMenu->actions().first()->trigger();
    QCOMPARE(editor.form.windowTitle(), QStringLiteral("rooms.html: rooms[*] - Talvex Linkweave"));
    // Read again from the page: 30 plus the saved 10. With the dropped move it would have been 50.
    QCOMPARE(document.Map.Document.Element(1).Points[1].X, 40);
}

// Save writes a changed description into the picture's alt, and says that
// the display options stay out of the page.
void MapFileCommandsTest::aPageTakesTheDescriptionAndSaysWhatItKeeps()
{
    Editor editor;
    const std::string path = dir.Path("rooms.html");
    OpenTwoMapPage(editor, path);
    TMapEditorDocument& document = editor.form.Editor().Document;
    // The picture on the page has no alt, so the description starts empty.
    QCOMPARE(document.Extension.PictureAlt, std::string());
    document.Extension.PictureAlt = "The rooms";
    // A display option is set as well, to bring up the message about what a page does not take.
    document.Extension.Display.Highlight = true;
    document.SetModified(true);
    QVERIFY(editor.form.Commands().SaveMap());
    std::string described = TwoMapPage;
    // The text replaced is 16 characters long, closing bracket included, so the alt ends up inside
    // the tag. The second picture tag, for the other map, is not touched.
    described.replace(described.find("usemap=\"#rooms\">"), 16, "usemap=\"#rooms\" alt=\"The rooms\">");
    QCOMPARE(QString::fromStdString(FileText(path)), QString::fromStdString(described));
    QCOMPARE(editor.form.statusBar()->currentMessage(),
             QStringLiteral("The page keeps its own script and language: the Page Language and the Modern and SVG Pages "
                            "options of Map Properties are saved only in map files and new pages."));
}

void MapFileCommandsTest::aPageChangedOnDiskAsks()
{
    Editor editor;
    const std::string path = dir.Path("rooms.html");
    OpenTwoMapPage(editor, path);
    // An unsaved change here and another on disk: only with both does the question put something
    // at stake.
    MoveFirstRegion(editor);
    const std::string elsewhere = TwoMapPage + "<p>Added elsewhere</p>\r\n";
    // Writes the file behind the editor's back, with one paragraph more than the page that was
    // opened.
    std::ofstream(path, std::ios::binary) << elsewhere;
    QString question;
    // Enter presses Cancel, never Reload, which would lose the changes.
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // False, since nothing was saved. The file keeps the outside change and the map its own.
    QVERIFY(!editor.form.Commands().SaveMap());
    QVERIFY(question.contains(QStringLiteral("has changed on disk since it was opened")));
    QCOMPARE(FileText(path), elsewhere);
    QVERIFY(editor.form.Editor().Document.Modified());
    // Overwrite: the page as it was opened, with the map.
    PressInNextBox(QMessageBox::Save);
    QVERIFY(editor.form.Commands().SaveMap());
    QVERIFY(FileText(path).find("coords=\"1,2,40,20\"") != std::string::npos);
    // The page is rebuilt from the text read when it was opened, so the paragraph added outside is
    // gone.
    QVERIFY(FileText(path).find("Added elsewhere") == std::string::npos);
    // Reload: the page as it now is, the changes here gone.
    std::ofstream(path, std::ios::binary) << elsewhere;
    // The edge has been at 40 since the first move, so this brings it to 50; the reload then has
    // to return it to the page's 30.
    MoveFirstRegion(editor);
    PressInNextBox(QMessageBox::Reset);
    // Reloading counts as not saved, so a caller waiting for the save, such as closing, does not
    // go on.
    QVERIFY(!editor.form.Commands().SaveMap());
    QCOMPARE(editor.form.Editor().Document.Map.Document.Element(1).Points[1].X, 30);
    QVERIFY(!editor.form.Editor().Document.Modified());
    QCOMPARE(FileText(path), elsewhere);
}

void MapFileCommandsTest::aPageThatCannotTakeTheMapOffersAMapFile()
{
    const std::string path = dir.Path("plan.php");
    // The address holds template code, which the page could not keep if the area were written
    // anew. Opening such a page is allowed; it is the save that is refused.
    const std::string page = "<html><body><map name=\"m\"><area coords=\"1,1,9,9\" href=\"<?= $link ?>\"></map>";
    std::ofstream(path, std::ios::binary) << page;
    Editor editor;
    PressInNextBox(QMessageBox::Ok); // the note that no picture names the map
    editor.form.Commands().OpenGivenFile(path); // a page by its content
    QCOMPARE(editor.form.Editor().Document.Map.Document.ElementCount, 1);
    MoveFirstRegion(editor);
    QString refusal;
    // No leaves everything as it is: the save reports false and the page is untouched.
    PressInNextBox(QMessageBox::No, &refusal);
    QVERIFY(!editor.form.Commands().SaveMap());
    QVERIFY(refusal.contains(QStringLiteral("template code")));
    QCOMPARE(FileText(path), page);
    // Yes saves it as a map file, which the map lives in from then on.
    PressInNextBox(QMessageBox::Yes);
    // The offer leads on to a file dialog, so its answer is armed together with the one for the
    // box.
    AnswerFileDialog(dir.Path("plan.lwm"));
    QVERIFY(editor.form.Commands().SaveMap());
    QVERIFY(QFileInfo::exists(QString::fromStdString(dir.Path("plan.lwm"))));
    // With the page let go, the next Save goes to the map file.
    QVERIFY(!editor.form.Editor().Document.Page);
    QCOMPARE(FileText(path), page);
}

// Save As writes a page: a new one is the modern page, an existing one takes
// the map as splice puts it in, and the map is tied to it after.
void MapFileCommandsTest::saveAsAPage()
{
    // Covers a name that is new and one that exists, both ending in .html, which is what makes
    // SaveMapAs write a page.
    Editor editor;
    editor.Start(dir.Path("red.jpg"), 1);
    AnswerFileDialog(dir.Path("new.html"));
    QVERIFY(editor.form.Commands().SaveMapAs());
    const std::string written = FileText(dir.Path("new.html"));
    QVERIFY(written.starts_with("<!DOCTYPE html>"));
    // Start's single region goes from (0, 0) to (10, 10) with the address u1.
    QVERIFY(written.find("<area shape=\"rect\" coords=\"0,0,10,10\" href=\"u1\"") != std::string::npos);
    QCOMPARE(editor.form.windowTitle(), QStringLiteral("new.html: plan[*] - Talvex Linkweave"));
    // This page already has a map named plan, the same name as the map in the editor, so its area
    // is the one to be replaced.
    std::ofstream(dir.Path("old.html"), std::ios::binary) << "<body>\n<map name=\"plan\"><area coords=\"9,9,19,19\" href=\"x\"></map>\n</body>\n";
    AnswerFileDialog(dir.Path("old.html"));
    PressInNextBox(QMessageBox::Yes); // it exists: replace it
    QVERIFY(editor.form.Commands().SaveMapAs());
    // Just the area inside the map is new; the body tags and line ends around it are those of the
    // old page.
    QCOMPARE(FileText(dir.Path("old.html")),
             std::string("<body>\n<map name=\"plan\"><area shape=\"rect\" coords=\"0,0,10,10\" href=\"u1\" alt=\"\"></map>\n</body>\n"));
}

// A wiki image map opens as a new map on the picture beside it, a map file
// imports, and pasted map text adds its regions.
void MapFileCommandsTest::wikiAndMapFilesOpenImportAndPaste()
{
    // The wiki text gives its picture a width of 40px, the picture's real width, so the
    // coordinates need no scaling.
    std::ofstream(dir.Path("rooms.wiki")) << "<imagemap>\nFile:red.jpg|40px\nrect 1 2 30 20 [[kitchen|The kitchen]]\n"
                                             "circle 30 20 5 [https://example.org/g]\n</imagemap>\n";
    std::ofstream(dir.Path("plan.map")) << "rect /hall 1,1 9,9\ncircle nocontent 20,20 20,25\n";
    Editor editor;
    // Wiki links hold page names only, so the base has to be set before the file is opened to make
    // full addresses of them.
    editor.form.Commands().Output.WikiBase = "https://w.example/wiki/";
    editor.form.Commands().OpenGivenFile(dir.Path("rooms.wiki"));
    TMapEditorDocument& document = editor.form.Editor().Document;
    QCOMPARE(document.Map.Document.ElementCount, 2);
    // The page name gets a capital first letter, as wiki titles have, and is joined to the base.
    QCOMPARE(ReadText(document.Map.Document.Element(1).URL), std::string("https://w.example/wiki/Kitchen"));
    QCOMPARE(ReadText(document.Map.Document.GraphicFile), dir.Path("red.jpg"));
    QCOMPARE(editor.form.Editor().MainImage->Picture().size(), QSize(40, 30));
    // Like an imported page, this is a new map without a file of its own, so it counts as
    // modified.
    QVERIFY(document.Modified());
    QVERIFY(document.FileName().empty());

    // The open map is unsaved, so the import first asks about it, before its file dialog opens.
    AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); }); // not saved
    AnswerFileDialog(dir.Path("plan.map"));
    QString notes;
    PressInNextBox(QMessageBox::Ok, &notes);
    editor.form.Action(QStringLiteral("importHtml"))->trigger();
    QVERIFY(notes.contains(QStringLiteral("names no picture")));
    // The two regions are those of the map file, which replaced the wiki map; adding them to it
    // would have made four.
    QCOMPARE(document.Map.Document.ElementCount, 2);
    // The second line has nocontent in place of an address, which becomes the region's mark for
    // having no link.
    QVERIFY(document.Map.Document.Extra(2).NoLink);

    auto* data = new QMimeData;
    // Plain text this time, with no HTML on the clipboard, so the paste has to recognise the map
    // file's form.
    data->setText(QStringLiteral("rect /more 1,1 5,5\n"));
    QApplication::clipboard()->setMimeData(data);
    editor.form.Action(QStringLiteral("paste"))->trigger();
    QCOMPARE(document.Map.Document.ElementCount, 3);
    QCOMPARE(ReadText(document.Map.Document.Element(3).URL), std::string("/more"));
}

void MapFileCommandsTest::exportWritesTheChosenForm()
{
    Editor editor;
    editor.Start(dir.Path("red.jpg"), 2);
    AnswerNextModal<TExportDialog>([](TExportDialog* dialog) {
        dialog->formatBox->setCurrentIndex(dialog->formatBox->findText(QStringLiteral("MediaWiki image map")));
        // The base can be typed once the MediaWiki format has been chosen, so the format is set
        // first.
        QVERIFY(dialog->wikiBaseEdit->isEnabled());
        dialog->wikiBaseEdit->setText(QStringLiteral("https://w.example/wiki/"));
        dialog->okButton->click();
    });
    // The export dialog is followed by a file dialog, whose answer is armed before the action
    // starts either of them.
    AnswerFileDialog(dir.Path("plan.wiki"));
    editor.form.Action(QStringLiteral("exportMap"))->trigger();
    std::ifstream in(dir.Path("plan.wiki"));
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The addresses u1 and u2 become page names with a capital, and 40px is the picture's own
    // width, so the corners come out unscaled.
    QCOMPARE(written, std::string("<imagemap>\nFile:red.jpg|40px\nrect 0 0 10 10 [[U1]]\nrect 1 1 11 11 [[U2]]\n"
                                  "</imagemap>\n"));
    // The base typed into the dialog is kept in the output settings, which is why the Generate
    // window below gives the same text.
    QCOMPARE(editor.form.Commands().Output.WikiBase, std::string("https://w.example/wiki/"));

    // The Generate window shows the same text on its MediaWiki tab.
    QString wiki;
    AnswerNextModal<TGenerateWindow>([&](TGenerateWindow* window) {
        wiki = window->wikiText->toPlainText();
        window->accept();
    });
    editor.form.Action(QStringLiteral("generateImageMap"))->trigger();
    QCOMPARE(wiki.toStdString(), written);
}

// Copy and Paste, Duplicate and Undo carry a region's other attributes.
void MapFileCommandsTest::otherAttributesTravelWithTheRegions()
{
    Editor editor;
    editor.Start(dir.Path("red.jpg"), 1);
    TImageMap& record = editor.form.Editor().Document.Map.Document;
    // The second value contains quotation marks, so a copy that passes through markup has to
    // escape and restore them correctly.
    const TAttributeList attributes = {{"id", "north"}, {"data-x", "a \"b\""}};
    record.Extra(1).Attributes = attributes;
    editor.form.Editor().Select(1);
    editor.form.Action(QStringLiteral("copy"))->trigger();
    editor.form.Action(QStringLiteral("paste"))->trigger();
    // Pasting may have moved the selection, so the first region is selected again and the
    // duplicate is taken from the original.
    editor.form.Editor().Select(1);
    editor.form.Action(QStringLiteral("duplicate"))->trigger();
    QCOMPARE(record.ElementCount, 3);
    // Regions 2 and 3 are the two copies, one from each command.
    QVERIFY(record.Extra(2).Attributes == attributes);
    QVERIFY(record.Extra(3).Attributes == attributes);
    editor.form.Editor().Select(1);
    editor.form.Action(QStringLiteral("deleteAtOnce"))->trigger();
    QCOMPARE(record.ElementCount, 2);
    // The deleted region comes back to its old place as number 1, with its attributes.
    editor.form.Action(QStringLiteral("undo"))->trigger();
    QVERIFY(record.Extra(1).Attributes == attributes);
}

// File > Import Regions from SVG: into the open map as one step that undo
// takes back whole; with no map open, a new map over the drawing, which
// shows as its picture. What was left out is said in the notes.
void MapFileCommandsTest::svgShapesAddToTheMapOrOpenOverTheDrawing()
{
    // Three shapes with different fates: the rectangle has a link and a title, the circle has
    // neither, and the last one has no fill and so draws nothing.
    std::ofstream(dir.Path("plan.svg")) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40">
        <a href="hall.html"><rect x="2" y="2" width="20" height="10"><title>Hall</title></rect></a>
        <circle cx="40" cy="20" r="10"/><rect width="5" height="5" fill="none"/></svg>)";
    Editor editor;
    editor.Start(dir.Path("red.jpg"), 1);
    const TImageMap& record = editor.form.Editor().Document.Map.Document;
    QString notes;
    AnswerFileDialog(dir.Path("plan.svg"));
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        notes = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    editor.form.Action(QStringLiteral("importSvgRegions"))->trigger();
    // The region that was there and the two shapes that draw something.
    QCOMPARE(record.ElementCount, 3);
    QCOMPARE(record.Element(2).Shape, std::uint8_t{rsCircle}); // the topmost shape first
    // The link around the rectangle gives the address, and its title becomes the alternative text.
    QCOMPARE(ReadText(record.Element(3).URL), std::string("hall.html"));
    QCOMPARE(ReadText(record.Element(3).AltText), std::string("Hall"));
    QVERIFY(notes.contains(QStringLiteral("1 shape that draws nothing")));
    QCOMPARE(editor.form.Action(QStringLiteral("undo"))->text(), QStringLiteral("&Undo Import 2 regions from SVG"));
    // One undo takes both regions out again, leaving the single one from Start.
    editor.form.Action(QStringLiteral("undo"))->trigger();
    QCOMPARE(record.ElementCount, 1);

    // Start is not called here, so there is no map to add to and the same command has to open a
    // new one.
    Editor empty;
    AnswerFileDialog(dir.Path("plan.svg"));
    PressInNextBox(QMessageBox::Ok);
    empty.form.Action(QStringLiteral("importSvgRegions"))->trigger();
    const TMapEditorDocument& document = empty.form.Editor().Document;
    QCOMPARE(document.Map.Document.ElementCount, 2);
    // The drawing itself becomes the map's picture, shown at the 60 by 40 its root element states,
    // and its file name gives the map its name.
    QCOMPARE(ReadText(document.Map.Document.GraphicFile), dir.Path("plan.svg"));
    QCOMPARE(ReadText(document.Map.Document.MapName), std::string("plan"));
    QCOMPARE(empty.form.Editor().MainImage->Picture().size(), QSize(60, 40));
    QVERIFY(document.Modified());
}

#include "MapFileCommandsTest.moc"
