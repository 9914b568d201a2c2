/*
 * Runs the Generate and Preview commands and the checks panel through their real windows, and
 * compares what they show and write with what the HTML writers return for the same map. Apart from
 * the stale-check test, the tests build an Editor over a temporary folder, trigger a command, then
 * look at the Generate window's text, the files in the preview folder and the addresses that would
 * have gone to a browser. A modal window blocks the command that shows it, so its answer must be
 * queued before the command is triggered. The preview folder lies under one TMPDIR for the whole
 * run, so files from an earlier test can still be there.
 */
#include "ModalAnswer.h"
#include "PictureFixtures.h"
#include "TempDir.h"

#include "app/Forms.h"
#include "base/UrlOpener.h"
#include "editor/PictureView.h"
#include "output/ChecksPanel.h"
#include "output/GenerateWindow.h"
#include "base/DisplayOptions.h"
#include "editor/MapPropertiesDialog.h"
#include "html/PageScript.h"
#include "editor/NewMapDialog.h"
#include "html/ImageMapHtml.h"
#include "output/Preview.h"

#include <QCheckBox>
#include <QClipboard>
#include <QSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A main window with a picture on disk and one rectangle in its map.
struct Editor {
    // Only a reference: the TempDir must be declared before the Editor so that it outlives it.
    TempDir& dir;
    // Must stay above `form`, which is initialised from it: members are built in the order they
    // are declared.
    TApplicationForms forms{0};
    TMainForm& form = *forms.MainForm;
    std::string picture;
    // The addresses passed to the opener, in order; a test that previews more than once counts
    // them all unless it clears the list.
    QList<QUrl> opened;

    // Fills the map directly instead of through dialogs, so that a test starts with a known state:
    // a 50 by 40 white picture and one rectangle from (1, 2) to (30, 20). The region has a URL but
    // no alternative text, and the checks tests count on that.
    Editor(TempDir& folder, const std::string& pictureName) : dir(folder), picture(folder.Path(pictureName))
    {
        QImage image(50, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        WriteJpeg(picture, image, TJpegKind::Colour);
        StoreText(form.Editor().Document.Map.Document.GraphicFile, picture);
        StoreText(form.Editor().Document.Map.Document.MapName, "plan");
        form.Editor().Document.Map.BeginElement(rsRect);
        form.Editor().Document.Map.AddPoint(1, 2);
        form.Editor().Document.Map.AddPoint(30, 20);
        StoreText(form.Editor().Document.Map.Document.Element(1).URL, "a.html");
        form.Editor().ShowPicture(image);
        form.Editor().MainImage->setEnabled(true);
        form.Editor().Document.StartHistory();
        form.Editor().Document.RedrawMap();
        // Stands in for the browser and reports success. The lambda holds `this`, so an Editor
        // must not be copied or moved while it is installed.
        SetUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    // Takes the opener away again, since it points into this object and would outlive it.
    ~Editor() { SetUrlOpener({}); }

    // Reads the window's text whether or not it is showing, which is how the tests see what a
    // preview left there.
    QString Memo() const { return forms.GenerateWindow->WholeText(); }
};

QString Expected(const std::vector<std::string>& lines) { return QString::fromStdString(JoinLines(lines)); }

// A file that cannot be opened reads as empty, so a comparison with expected text fails without a
// separate check that the file exists.
QByteArray FileText(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase. The order
// matters: the first test expects that no preview folder has been made yet.
class OutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void guardWithNoRows();
    void generateShowsAndCopiesTheFragment();
    void previewWritesCopiesAndOpens();
    void previewAfterGenerateAndGenerateAfterPreview();
    void previewOfThePictureInThePreviewFolder();
    void previewWithoutAPictureFile();
    void previewOfAMissingPicture();
    void pageThatCannotBeCreated();
    void aTakenFolderGivesWayToAFreshOne();
    void generateAndPreviewWriteTheChosenStyle();
    void checksFollowTheMapAndLeadToTheRegion();
    void checksOfAnotherMapGoAtOnce();
    void aStaleCheckIsStoppedAndDropped();
    void displayOptionsInMapPropertiesAndTheGenerateWindow();
    void previewOfAScalingMapHasAWidthControl();

private:
    TempDir tmp; // the system's temporary folder for these tests
};

// Has to come before anything asks for the preview folder, so that the folder is made inside `tmp`
// and not in the real temporary folder.
void OutputTest::initTestCase() { qputenv("TMPDIR", QByteArray::fromStdString(tmp.Path(""))); }

// With no regions both commands must stop at the message and leave no trace: no new text, no
// address opened and no folder made.
void OutputTest::guardWithNoRows()
{
    TempDir dir;
    Editor editor(dir, "plan.jpg");
    editor.forms.GenerateWindow->SetLines({"kept"});
    editor.form.Editor().Document.Map.Document.ElementCount = 0; // the document decides, not the list
    for (QAction* command : {editor.form.Action(QStringLiteral("generateImageMap")), editor.form.Action(QStringLiteral("previewInBrowser"))}) {
        QString text, caption;
        // Queued first, because trigger() returns only after the box is closed; by then `text` and
        // `caption` are filled.
        PressInNextBox(QMessageBox::Ok, &text, &caption);
        command->trigger();
        QCOMPARE(text, QStringLiteral("There is No Map Elements in this Image Map"));
        QCOMPARE(caption, QStringLiteral("Information - Talvex Linkweave"));
    }
    // The text set above is still there, with the line end that WholeText gives each line.
    QCOMPARE(editor.Memo(), QStringLiteral("kept\r\n"));
    QVERIFY(editor.opened.isEmpty());
    // Holds only while no earlier test has previewed, since the folder is kept between tests.
    QVERIFY(!std::filesystem::exists(tmp.Path("linkweave-" + std::to_string(getuid()))));
}

void OutputTest::generateShowsAndCopiesTheFragment()
{
    TempDir dir;
    Editor editor(dir, "plan.jpg");
    QString confirmation;
    QString memo;
    bool selectedWhole = false;
    // Two modal windows are nested here: the copy button opens a message box on top of the
    // Generate window. The inner answer is queued before the click, and its timer ignores the
    // Generate window, which is no QMessageBox, until the box is up.
    AnswerNextModal<TGenerateWindow>([&](TGenerateWindow* window) {
        QVERIFY(window->htmlText->isReadOnly());
        memo = window->WholeText();
        PressInNextBox(QMessageBox::Ok, &confirmation);
        window->copyButton->click();
        // Compares lengths, not texts: QTextCursor gives paragraph breaks as U+2029 where
        // toPlainText gives a newline, one character for one.
        selectedWhole = window->htmlText->textCursor().selectedText().size() == window->htmlText->toPlainText().size();
        window->okButton->click();
    });
    editor.form.Action(QStringLiteral("generateImageMap"))->trigger();
    QCOMPARE(memo, Expected(FragmentLines(editor.form.Editor().Document.Map.Document)));
    QCOMPARE(QGuiApplication::clipboard()->text(), memo);
    QVERIFY(memo.endsWith(QStringLiteral("<!-- End Image Map -->\r\n")));
    QCOMPARE(confirmation, QStringLiteral("Your Image Map has been Copied to the Clipboard"));
    QVERIFY(selectedWhole);
}

// The name with a space shows that the page refers to the picture by its bare file name, in
// quotes, and that the copy keeps that name.
void OutputTest::previewWritesCopiesAndOpens()
{
    TempDir dir;
    Editor editor(dir, "site plan.jpg");
    editor.form.Action(QStringLiteral("previewInBrowser"))->trigger();
    const std::string folder = GetTempDir();
    const std::string page = folder + "/linkweave.html";
    QCOMPARE(FileText(page), QByteArray::fromStdString(JoinLines(PageLines(editor.form.Editor().Document.Map.Document))));
    QVERIFY(FileText(page).contains("<IMG SRC=\"site plan.jpg\""));
    QCOMPARE(FileText(folder + "/site plan.jpg"), FileText(editor.picture));
    QCOMPARE(editor.opened, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(page))});
    struct stat info {};
    QCOMPARE(::stat(folder.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: 0700 gives the owner full
    // access and everyone else none.
    QCOMPARE(info.st_mode & 0777, 0700u);

    // A second preview with a changed map replaces both files.
    StoreText(editor.form.Editor().Document.Map.Document.Element(1).URL, "b.html");
    // Differs from the first picture in size and colour, so the comparison below fails if the old
    // copy is left in place.
    QImage other(8, 8, QImage::Format_RGB32);
    other.fill(Qt::black);
    WriteJpeg(editor.picture, other, TJpegKind::Colour);
    editor.form.Commands().PreviewInBrowser();
    QVERIFY(FileText(page).contains("HREF=\"b.html\""));
    QCOMPARE(FileText(folder + "/site plan.jpg"), FileText(editor.picture));
}

// Both commands put their text in the same Generate window, so each must replace what the other
// left: the whole page after a preview, the fragment alone after Generate.
void OutputTest::previewAfterGenerateAndGenerateAfterPreview()
{
    TempDir dir;
    Editor editor(dir, "plan.jpg");
    AnswerNextModal<TGenerateWindow>([](TGenerateWindow* window) { window->accept(); });
    editor.form.Commands().GenerateImageMap();
    editor.form.Commands().PreviewInBrowser();
    QCOMPARE(editor.Memo(), Expected(PageLines(editor.form.Editor().Document.Map.Document)));
    // The preview fills the window's text without showing it.
    QVERIFY(!editor.forms.GenerateWindow->isVisible());
    QString shown;
    AnswerNextModal<TGenerateWindow>([&](TGenerateWindow* window) {
        shown = window->WholeText();
        window->accept();
    });
    editor.form.Commands().GenerateImageMap();
    QCOMPARE(shown, Expected(FragmentLines(editor.form.Editor().Document.Map.Document)));
}

// The picture already lies where the preview would copy it, so source and target are one file.
// Opening the target for writing first would empty the picture, hence the comparison with its
// bytes from before.
void OutputTest::previewOfThePictureInThePreviewFolder()
{
    const std::string folder = GetTempDir();
    // copy_file throws if its target exists, so a leftover goes first; remove does nothing when
    // there is none.
    std::filesystem::remove(folder + "/own.jpg");
    TempDir dir;
    Editor editor(dir, "own.jpg");
    std::filesystem::copy_file(editor.picture, folder + "/own.jpg");
    StoreText(editor.form.Editor().Document.Map.Document.GraphicFile, folder + "/own.jpg");
    const QByteArray before = FileText(folder + "/own.jpg");
    editor.form.Commands().PreviewInBrowser();
    QCOMPARE(FileText(folder + "/own.jpg"), before);
    QCOMPARE(editor.opened.size(), 1);
}

void OutputTest::previewWithoutAPictureFile()
{
    TempDir dir;
    Editor editor(dir, "plan.jpg");
    const std::string folder = GetTempDir();
    // Two ways to name no file: an empty name, and a path that ends in a slash and so has a folder
    // but no file name.
    for (const std::string& named : {std::string(), dir.Path("pictures") + "/"}) {
        StoreText(editor.form.Editor().Document.Map.Document.GraphicFile, named);
        // Emptied in each round so that the count of one below belongs to this round alone.
        editor.opened.clear();
        QString note;
        PressInNextBox(QMessageBox::Ok, &note);
        editor.form.Action(QStringLiteral("previewInBrowser"))->trigger();
        QCOMPARE(note, QStringLiteral("This map names no picture file, so the preview shows no picture."));
        QVERIFY(std::filesystem::is_directory(folder));
        // The note does not stop the preview: the page is still written in full and opened.
        QCOMPARE(FileText(folder + "/linkweave.html"), QByteArray::fromStdString(JoinLines(PageLines(editor.form.Editor().Document.Map.Document))));
        QCOMPARE(editor.opened.size(), 1);
    }
}

// The picture is deleted after it was loaded, so the map still names it but the copy fails. The
// message must give the path and the system's reason, and the page opens all the same.
void OutputTest::previewOfAMissingPicture()
{
    TempDir dir;
    Editor editor(dir, "plan.jpg");
    std::filesystem::remove(editor.picture);
    QString error;
    PressInNextBox(QMessageBox::Ok, &error);
    editor.form.Action(QStringLiteral("previewInBrowser"))->trigger();
    QVERIFY2(error.startsWith(QString::fromStdString("Cannot copy " + editor.picture + " to ")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("No such file or directory")), qPrintable(error));
    QCOMPARE(editor.opened.size(), 1);
}

// A folder with the page's name stands in the way, so the page cannot be created. The command must
// then stop before it copies the picture or opens anything.
void OutputTest::pageThatCannotBeCreated()
{
    TempDir dir;
    Editor editor(dir, "plan.jpg");
    const std::string folder = GetTempDir();
    std::filesystem::remove_all(folder + "/linkweave.html");
    // Clears a copy left by an earlier test; otherwise the check below that no picture was copied
    // would fail.
    std::filesystem::remove_all(folder + "/plan.jpg");
    std::filesystem::create_directory(folder + "/linkweave.html");
    QString error;
    PressInNextBox(QMessageBox::Ok, &error);
    editor.form.Action(QStringLiteral("previewInBrowser"))->trigger();
    // The last full stop belongs to the message, not to the file name.
    QCOMPARE(error, QStringLiteral("Cannot create file ") + QString::fromStdString(folder + "/linkweave.html."));
    QVERIFY(!std::filesystem::exists(folder + "/plan.jpg"));
    QVERIFY(editor.opened.isEmpty());
    // The text reaches the window even though the file could not be written.
    QCOMPARE(editor.Memo(), Expected(PageLines(editor.form.Editor().Document.Map.Document)));
    // Removes the folder in the way, or later previews in the same folder would fail too.
    std::filesystem::remove(folder + "/linkweave.html");
}

// Runs last: from here on the run keeps using the fresh folder.
void OutputTest::aTakenFolderGivesWayToAFreshOne()
{
    TempDir dir;
    Editor editor(dir, "plan.jpg");
    const std::string usual = tmp.Path("linkweave-" + std::to_string(getuid()));
    std::filesystem::remove_all(usual);
    const std::string target = dir.Path("elsewhere");
    std::filesystem::create_directory(target);
    // The usual name now leads to a folder that the program did not make; files written through
    // the link would land in `target`.
    std::filesystem::create_directory_symlink(target, usual);
    // The name where a shared-folder preview page would go is a planted link as well.
    std::filesystem::create_symlink(dir.Path("victim.html"), tmp.Path("linkweave.html"));
    editor.form.Action(QStringLiteral("previewInBrowser"))->trigger(); // no message: a message box here would never be answered
    const std::string fresh = GetTempDir();
    QVERIFY(fresh != usual);
    // rfind with position 0 matches only at the start, so this asks whether the fresh name is the
    // usual one followed by a dash and more.
    QCOMPARE(fresh.rfind(usual + "-", 0), 0u);
    struct stat info {};
    // lstat looks at the entry itself and not at what a link points to, so a link to a private
    // folder would not be mistaken for one.
    QCOMPARE(::lstat(fresh.c_str(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0700u);
    QCOMPARE(editor.opened, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(fresh + "/linkweave.html"))});
    QCOMPARE(FileText(fresh + "/plan.jpg"), FileText(editor.picture));
    // Nothing was written through either link: the folder behind the first is empty, and the file
    // that the second names was never created.
    QVERIFY(std::filesystem::is_empty(target));
    QVERIFY(!std::filesystem::exists(dir.Path("victim.html")));
    // remove deletes the link itself and leaves its target alone.
    std::filesystem::remove(usual);
    std::filesystem::remove(tmp.Path("linkweave.html"));
}

// The Generate window's selector rewrites its text at once, and the toolbar's
// follows; the preview writes the whole page in the chosen style.
void OutputTest::generateAndPreviewWriteTheChosenStyle()
{
    TempDir dir;
    Editor editor(dir, "plan.jpg");
    editor.form.Editor().Document.Extension.PictureAlt = "a plan";
    QString classic, modern;
    AnswerNextModal<TGenerateWindow>([&](TGenerateWindow* window) {
        classic = window->WholeText();
        window->styleBox->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only when a user chooses an
        // entry, so the test sends it itself. The same goes for the toolbar's box below.
        emit window->styleBox->activated(1);
        modern = window->WholeText();
        window->accept();
    });
    editor.form.Commands().GenerateImageMap();
    const TImageMap& record = editor.form.Editor().Document.Map.Document;
    QCOMPARE(classic, Expected(FragmentLines(record)));
    QCOMPARE(modern, Expected(StyledFragmentLines(TOutputStyle::Modern, record, editor.form.Commands().OutputContext())));
    // The width and height are those of the 50 by 40 picture shown in the Editor.
    QVERIFY(modern.startsWith(QStringLiteral("<img src=\"plan.jpg\" width=\"50\" height=\"40\" alt=\"a plan\"")));
    QCOMPARE(editor.form.styleBox->currentText(), QStringLiteral("Modern"));

    editor.form.styleBox->setCurrentIndex(2);
    emit editor.form.styleBox->activated(2);
    editor.form.Commands().PreviewInBrowser();
    const QByteArray page = FileText(GetTempDir() + "/linkweave.html");
    QVERIFY(page.startsWith("<!DOCTYPE html>\r\n"));
    QVERIFY(page.contains("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 50 40\""));
}

// The panel follows the map a moment after it changes; activating a
// region's finding selects that region.
void OutputTest::checksFollowTheMapAndLeadToTheRegion()
{
    TempDir dir;
    Editor editor(dir, "plan.jpg");
    editor.form.Editor().MainImage->setEnabled(true);
    editor.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor.form));
    TChecksPanel& checks = *editor.form.checksPanel;
    // Reads the list anew at each call, as "Region 1 missing-alt" and so on, because QTRY_COMPARE
    // evaluates it again and again until it matches or time runs out.
    const auto rows = [&] {
        QStringList found;
        for (int i = 0; i < checks.findingList->topLevelItemCount(); ++i)
            found << checks.findingList->topLevelItem(i)->text(0) + QLatin1Char(' ') + checks.findingList->topLevelItem(i)->text(1);
        return found;
    };
    QTRY_COMPARE(rows(), QStringList({"Region 1 missing-alt"}));

    TMapEditorDocument& document = editor.form.Editor().Document;
    // Starts as a copy of region 1. Its new corners (5, 5) and (10, 10) lie wholly inside region
    // 1, from (1, 2) to (30, 20), so as the later region it can never be reached. It gets
    // alternative text so that this is its only finding.
    TMapElement covered = document.Map.Document.Element(1);
    covered.Shape = rsRect;
    covered.Points[0] = {5, 5};
    covered.Points[1] = {10, 10};
    StoreText(covered.AltText, "inside");
    document.Perform(QStringLiteral("Draw Region 2"),
                     TRecordEdit::SetElement(2, document.Map.Document.Region(2), {covered, {}}, 1, 2));
    QTRY_COMPARE(rows(), QStringList({"Region 1 missing-alt", "Region 2 unreachable"}));
    QVERIFY(checks.windowTitle().contains(QStringLiteral("2 found")));

    // Rows count from 0, so item 1 is the finding for region 2, and row 1 of the region list is
    // that region.
    emit checks.findingList->itemActivated(checks.findingList->topLevelItem(1), 0);
    QCOMPARE(editor.form.Editor().elementList->currentIndex().row(), 1);
}

// After New the panel never shows the findings of the map before.
void OutputTest::checksOfAnotherMapGoAtOnce()
{
    TempDir dir;
    Editor editor(dir, "plan.jpg");
    editor.form.Editor().MainImage->setEnabled(true);
    editor.form.show();
    TChecksPanel& checks = *editor.form.checksPanel;
    // Waits until the old map's finding is really there; without it, the empty list after New
    // would prove nothing.
    QTRY_COMPARE(checks.findingList->topLevelItemCount(), 1);
    AnswerNextModal<TNewMapDialog>([&](TNewMapDialog* dialog) {
        dialog->picturePathEdit->setText(QString::fromStdString(editor.picture));
        dialog->mapNameEdit->setText(QStringLiteral("second"));
        dialog->okButton->click();
    });
    editor.form.Editor().Document.SetModified(false);
    editor.form.Commands().NewImageMap();
    // A plain comparison and not a QTRY one: the old finding must be gone by the time the command
    // returns, not a moment later.
    QCOMPARE(checks.findingList->topLevelItemCount(), 0);
    QSignalSpy shown(&checks, &TChecksPanel::Shown);
    // Waits for the new map's own check. That map has no regions, so the list stays empty and only
    // the title changes.
    QVERIFY(shown.wait());
    QCOMPARE(checks.findingList->topLevelItemCount(), 0);
    QCOMPARE(checks.windowTitle(), QStringLiteral("Checks: nothing found"));
}

// A check that the map moves on from while it runs stops between rows, and
// its findings are never shown: only the findings of the map as it now is.
void OutputTest::aStaleCheckIsStoppedAndDropped()
{
    // Copies of one outline over a large picture: each copy is checked
    // row by row to its last row, seconds of work in all.
    auto slow = std::make_shared<TImageMap>();
    TMapElement tangle{};
    tangle.Shape = rsPoly;
    tangle.LastPoint = MaxPoints - 1;
    // Scatters the points in a repeatable way over 0 to 19999: point 0 is (0, 0), point 1 is
    // (7919, 4729), point 2 is (15838, 9458). Long edges that cross each other make each row
    // costly. The last point is then set equal to the first to close the outline.
    for (std::int32_t i = 0; i < MaxPoints - 1; ++i) tangle.Points[i] = {(i * 7919) % 20000, (i * 104729) % 20000};
    tangle.Points[MaxPoints - 1] = tangle.Points[0];
    StoreText(tangle.URL, "a.html");
    StoreText(tangle.AltText, "a");
    // Elements are numbered from 1, so the count is raised first and the new element is filled
    // under the new count.
    for (slow->ElementCount = 0; slow->ElementCount < MaxElements;) slow->Element(++slow->ElementCount) = tangle;
    auto quick = std::make_shared<TImageMap>();
    quick->Element(++quick->ElementCount) = tangle;
    // Without its text this map has exactly one finding, missing-alt, which the slow map cannot
    // have; that tells the two results apart.
    quick->Element(1).AltText.Length = 0;

    std::shared_ptr<const TImageMap> map = slow;
    // The panel calls this to get its input. It captures `map` by reference, so assigning `map`
    // changes what the next check works on, while the slow map stays alive through `slow`.
    TChecksPanel checks(nullptr, [&]() -> std::optional<TCheckInput> {
        return TCheckInput{TOutputStyle::Modern, map, {{"a plan", ""}, TPictureSize{20000, 20000}, "en"}};
    });
    QSignalSpy shown(&checks, &TChecksPanel::Shown);
    checks.show(); // starts the slow run
    QVERIFY(checks.Checking());
    QVERIFY(checks.statusLabel->isVisibleTo(&checks));
    // Must come before Schedule, so that the newly requested check finds the quick map.
    map = quick;
    checks.Schedule();
    QVERIFY(shown.wait(20000));
    QTest::qWait(300); // time for the stale run to come back, were it shown
    // One signal in all: the quick map's. A second would mean that the slow check had reported as
    // well.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(checks.findingList->topLevelItemCount(), 1);
    QCOMPARE(checks.findingList->topLevelItem(0)->text(1), QStringLiteral("missing-alt"));
    QVERIFY(!checks.statusLabel->isVisibleTo(&checks));
}

// Map Properties sets all four display options, the Generate window the
// two that decide what it writes; each change is one step of the history,
// and the text follows it, the script inline or in a file of its own.
void OutputTest::displayOptionsInMapPropertiesAndTheGenerateWindow()
{
    TempDir dir;
    Editor editor(dir, "plan.jpg");
    TMapEditorDocument& document = editor.form.Editor().Document;
    AnswerNextModal<TMapPropertiesDialog>([&](TMapPropertiesDialog* form) {
        TDisplayOptions& options = *form->displayOptions;
        // Colour and opacity can be set only while highlighting is on. The box is clicked, not
        // set, so that its clicked signal goes out as for a user.
        QVERIFY(!options.colourButton->isEnabled() && !options.opacityBox->isEnabled());
        options.highlightBox->click();
        QVERIFY(options.colourButton->isEnabled() && options.opacityBox->isEnabled());
        options.SetColour(0x00aa55);
        options.opacityBox->setValue(45);
        form->okButton->click();
    });
    editor.form.Action(QStringLiteral("mapProperties"))->trigger();
    // The fields are scale, highlight, colour and opacity, as the values after the scale box is
    // clicked below show.
    QCOMPARE(document.Extension.Display, (TMapDisplay{false, true, 0x00aa55, 45}));
    QCOMPARE(editor.form.Action(QStringLiteral("undo"))->text(), QStringLiteral("&Undo Map Properties"));

    editor.form.styleBox->setCurrentIndex(1);
    emit editor.form.styleBox->activated(1);
    QString scaled, separate;
    AnswerNextModal<TGenerateWindow>([&](TGenerateWindow* window) {
        QVERIFY(window->displayOptions->highlightBox->isChecked() && !window->displayOptions->scaleBox->isChecked());
        window->displayOptions->scaleBox->click();
        // Read right after the click, so the text must be rewritten within it, while the window is
        // still open.
        scaled = window->WholeText();
        window->scriptFileBox->click();
        separate = window->WholeText();
        window->accept();
    });
    editor.form.Commands().GenerateImageMap();
    QCOMPARE(document.Extension.Display, (TMapDisplay{true, true, 0x00aa55, 45}));
    QVERIFY2(scaled.contains(QStringLiteral("data-linkweave=\"scale\"")), qPrintable(scaled));
    // The colour 0x00aa55 is written as six hex digits, and the opacity of 45 per cent as 0.45.
    QVERIFY(scaled.contains(QStringLiteral("fill: #00aa55; fill-opacity: 0.45;")));
    QVERIFY(scaled.contains(QStringLiteral("<script>\r\n")));
    QVERIFY(separate.endsWith(QStringLiteral("<script src=\"linkweave-map.js\"></script>\r\n")));
    // One undo takes back the scale option alone and leaves the highlight from Map Properties, so
    // the two windows made separate steps.
    editor.form.Action(QStringLiteral("undo"))->trigger();
    QCOMPARE(document.Extension.Display, (TMapDisplay{false, true, 0x00aa55, 45}));
}

// The preview of a map that scales lets the reader change the page's width.
void OutputTest::previewOfAScalingMapHasAWidthControl()
{
    TempDir dir;
    Editor editor(dir, "plan.jpg");
    editor.form.styleBox->setCurrentIndex(1);
    emit editor.form.styleBox->activated(1);
    // Previews again at each call, so it returns the page for the options as they are at that
    // moment.
    const auto previewed = [&] {
        editor.form.Commands().PreviewInBrowser();
        return FileText(GetTempDir() + "/linkweave.html");
    };
    QVERIFY(!previewed().contains("linkweave-width"));
    editor.form.Editor().Document.Extension.Display.Scale = true;
    const QByteArray page = previewed();
    QVERIFY(page.contains("<input type=\"range\" id=\"linkweave-width\""));
    // The script is kept with bare line feeds, while the page ends its lines with CR LF, so the
    // expected text is converted first. The length is passed explicitly, so the data need not end
    // in a null.
    QVERIFY(page.contains(QByteArray(MapScriptText.data(), static_cast<qsizetype>(MapScriptText.size())).replace("\n", "\r\n")));
}

// Makes the QApplication that the windows need and runs the slots. The moc file is included after
// it because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(OutputTest)
#include "OutputTest.moc"
