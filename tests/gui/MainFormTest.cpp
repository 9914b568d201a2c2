/*
 * Drives the main window through its actions, key presses and mouse events, and checks what the
 * editor, menus, zoom and message boxes then show. The tests of the window build a
 * TApplicationForms of their own and take MainForm from it, so windows, maps and tools start
 * fresh. What outlives a test is the clipboard, the URL opener and the launcher, and the last two
 * are put back by the tests that change them. A modal box blocks the call that opens it, so its
 * answer is armed first with PressInNextBox or AnswerNextModal, and the returned flag tells
 * afterwards whether the box came.
 */
#include "ModalAnswer.h"
#include "editor/ElementDialog.h"

#include "app/Forms.h"
#include "base/MessageBox.h"
#include "base/UrlOpener.h"
#include "editor/AutoScroll.h"
#include "editor/NewMapDialog.h"
#include "editor/PictureView.h"
#include "editor/ElementDialog.h"
#include "output/ChecksPanel.h"
#include "output/GenerateWindow.h"
#include "picture/Tracer.h"

#include <QClipboard>
#include <QComboBox>
#include <QSpinBox>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Gives the view a picture without any file or map record behind it, enough for tests of size,
// scrolling and drawing. The view starts disabled, so the tests that send it mouse or wheel events
// also enable it themselves.
void ShowWhitePicture(TMainForm& form, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // A QImage made from a size alone has uninitialised pixels, so it is filled before it is
    // shown.
    picture.fill(Qt::white);
    form.Editor().ShowPicture(picture);
}

} // namespace

// Qt Test makes one object of this class and runs its private slots in the order they are
// declared. There is no init or cleanup slot here, so a test that changes something process-wide
// has to restore it itself.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void startsInItsInitialState();
    void theSplashShowsOverAUsableWindow();
    void toolBarAndMenus();
    void toolsStayOneDown();
    void zoomSizesTheControl();
    void zoomBeforeAnyPictureGivesAnEmptyControl();
    void commandsAndKeysWhereTheyAct();
    void closingWithoutChangesAsksNothing();
    // Qt Test calls this before closeQuestionPaths, matching the two by the _data ending, and runs
    // that test once for each row it adds.
    void closeQuestionPaths_data();
    void closeQuestionPaths();
    void errorGuardShowsTheMessageOnce();
    void escapeClosesEveryMessageBox();
    void helpAndWebCommands();
    void addressesNoProgramTakes();
    void zoomKeysFitAndWheel();
    void draggingPastTheEdgeScrolls();
    void aRowPickedInTheListScrollsToItsRegion();
    void belowOneTheViewAveragesAndClicksMapToPixels();
    void transparentPartsShowOverAChequerboard();
};

// Fixes the state a user meets before any map or picture is there. The constructor's number is the
// splash time in milliseconds, as the next test uses it; tests not about the splash pass 0.
void MainFormTest::startsInItsInitialState()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    QCOMPARE(form.windowTitle(), QStringLiteral("Talvex Linkweave"));
    QCOMPARE(form.Editor().CurrentTool(), rsRect);
    // The factor in the view and the checked action in the menu are two records of one zoom, so
    // both are compared, the action further down.
    QCOMPARE(form.Editor().MainImage->ZoomFactor(), TZoom(1));
    QCOMPARE(form.Editor().MainImage->Picture().width(), 0);
    QCOMPARE(form.Editor().Document.Modified(), false);
    QCOMPARE(form.Editor().Tool().ShapeInProgress(), false);
    // Elements are numbered from 1, so a current index of 0 goes with an empty map.
    QCOMPARE(form.Editor().Document.Map.CurrentIndex, 0);
    QCOMPARE(form.Editor().Document.Map.PointCount, 0);
    QCOMPARE(form.Editor().Document.Map.Document.ElementCount, 0);
    QCOMPARE(form.Editor().MainImage->ShapeColor, QColor(255, 0, 0));
    QVERIFY(form.Editor().MainImage->Picture().isNull());
    QVERIFY(!form.Editor().MainImage->isEnabled());
    // A null picture gives the view no extent at all, so there is nothing for the scroll area to
    // show.
    QCOMPARE(form.Editor().MainImage->size(), QSize(0, 0));
    QCOMPARE(form.Editor().elementList->model()->rowCount(), 0);
    QVERIFY(form.Action(QStringLiteral("zoomTo1"))->isChecked());
    QVERIFY(forms.ElementDialog && forms.NewMapDialog && forms.GenerateWindow);
    // A Qt parent deletes its children, so this dialog lives as long as the main window and must
    // not be deleted on its own.
    QCOMPARE(forms.ElementDialog->parent(), &form);
}

// The splash is a frameless splash screen of its own, not kept above the
// window, which is usable all the while; it goes by itself, or at the first
// click or key in the window.
void MainFormTest::theSplashShowsOverAUsableWindow()
{
    // The two rounds tell the ways of closing apart. With 300 ms the splash runs out well within
    // the five seconds QTRY_VERIFY waits; with 60000 ms it can't, so only the click can have ended
    // it.
    for (const bool byClick : {false, true}) {
        TApplicationForms forms(byClick ? 60000 : 300);
        TMainForm& form = *forms.MainForm;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The splash may come after the window is exposed, hence the retrying check.
        // SplashScreen() is null once the splash is gone, so the pointer is tested before it is
        // used.
        QTRY_VERIFY(form.SplashScreen() && form.SplashScreen()->isVisible());
        const Qt::WindowFlags flags = form.SplashScreen()->windowFlags();
        // Window types share bits with one another, so the whole type field is masked out and
        // compared; testing for the splash bits alone would also accept part of another type.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::SplashScreen);
        QVERIFY((flags & Qt::FramelessWindowHint) && !(flags & Qt::WindowStaysOnTopHint));
        // A window with a parent stays stacked above that parent, so having none matters as much
        // as lacking the stay-on-top flag.
        QVERIFY(!form.SplashScreen()->parentWidget());
        form.Action(QStringLiteral("zoomTo2"))->trigger(); // no wait for it
        QCOMPARE(form.Editor().MainImage->ZoomFactor(), TZoom(2));
        // Item views receive their mouse events through the viewport, so the click is sent there
        // and not to the list itself.
        if (byClick) QTest::mouseClick(form.Editor().elementList->viewport(), Qt::LeftButton);
        // Waits until the pointer itself is null, which means more than the splash being hidden.
        QTRY_VERIFY(!form.SplashScreen());
    }
}

// Checks the visible layout and the shortcuts as a user reads them. The texts are compared
// exactly, including the ampersands that mark the menu letters, so a reworded command or a moved
// button has to be changed here too.
void MainFormTest::toolBarAndMenus()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    QList<QAction*> items = form.toolBar->actions();
    QCOMPARE(items.size(), 15);
    // Two entries are embedded widgets without a hint of their own, so they are taken out before
    // the hints are compared. That leaves 13 of the 15 entries, one for each string in the list
    // below.
    QCOMPARE(form.toolBar->widgetForAction(items.takeLast()), form.styleBox);
    // The tolerance box sits at index 10, right after the trace tool at index 9. Taking it out
    // moves the next separator to index 10, where the hint list has its last empty string.
    QCOMPARE(form.toolBar->widgetForAction(items.takeAt(10)), form.traceTolerance);
    const QStringList hints = {"New Image Map", "", "Open Image Map", "Save Image Map", "",
                               "Select and Reshape Regions (V)", "Rectangular Region",
                               "Circlular Region", "Polygon Region", "Trace a Region from the Picture (T)", "",
                               "Generate Image Map", "Preview in Browser"};
    for (int i = 0; i < items.size(); ++i) {
        // An empty hint stands for a separator, so this line checks the grouping of the buttons as
        // well as their order.
        QCOMPARE(items[i]->isSeparator(), hints[i].isEmpty());
        if (!hints[i].isEmpty()) QCOMPARE(items[i]->toolTip(), hints[i]);
    }
    QStringList menus;
    for (QAction* menu : form.menuBar()->actions()) menus << menu->text();
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&Image Map", "&Arrange", "&View", "&Help"}));
    QCOMPARE(form.Action(QStringLiteral("newImageMap"))->shortcut(), QKeySequence("Ctrl+N"));
    QCOMPARE(form.Action(QStringLiteral("openMap"))->shortcut(), QKeySequence("Ctrl+O"));
    QCOMPARE(form.Action(QStringLiteral("saveMap"))->text(), QStringLiteral("&Save Image Map File"));
    QCOMPARE(form.Action(QStringLiteral("saveMap"))->shortcut(), QKeySequence("Ctrl+S"));
    // The standard Save As keys, also where the platform theme names none.
    QCOMPARE(form.Action(QStringLiteral("saveMapAs"))->shortcut(), QKeySequence("Ctrl+Shift+S"));
    QCOMPARE(form.Action(QStringLiteral("generateImageMap"))->shortcut(), QKeySequence("Ctrl+G"));
    QCOMPARE(form.Action(QStringLiteral("exit"))->shortcut(), QKeySequence("Ctrl+Q"));
    QCOMPARE(form.Action(QStringLiteral("helpContents"))->shortcut(), QKeySequence("F1"));
    // ZoomAction takes the zoom factor itself, not an index from 0: the argument here is 7 and the
    // text is "Zoom *7".
    QCOMPARE(form.ZoomAction((6) + 1)->text(), QStringLiteral("Zoom *7"));
    QCOMPARE(form.Editor().elementList->model()->columnCount(), 4);
    for (int column = 0; column < 4; ++column) QCOMPARE(form.Editor().elementList->columnWidth(column), 150);
    // Column numbers start at 0, so 2 is the third of the four columns.
    QCOMPARE(form.Editor().elementList->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("OnMouseOver"));
    // Brings the row commands up to date with the list as it now is. There is no row to act on in
    // an empty map, so both have to come out disabled.
    form.Editor().elementList->EnableRowCommands();
    QVERIFY(!form.Action(QStringLiteral("deleteElement"))->isEnabled() && !form.Action(QStringLiteral("editElement"))->isEnabled());
    QCOMPARE(form.Action(QStringLiteral("deleteElement"))->text(), QStringLiteral("Delete Map Element"));
}

// Triggers the tools in turn and compares the current tool with the checked states of the actions,
// which have to agree after every step.
void MainFormTest::toolsStayOneDown()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    // A tool is listed twice in a row because triggering a plain checkable action again would
    // uncheck it. Here the second trigger has to leave the tool chosen and its button down.
    const struct {
        QAction* clicked;
        TRegionShape tool;
    } clicks[] = {{form.Action(QStringLiteral("circleTool")), rsCircle}, {form.Action(QStringLiteral("circleTool")), rsCircle}, {form.Action(QStringLiteral("polygonTool")), rsPoly},
                  {form.Action(QStringLiteral("polygonTool")), rsPoly},   {form.Action(QStringLiteral("rectangleTool")), rsRect}, {form.Action(QStringLiteral("rectangleTool")), rsRect},
                  {form.Action(QStringLiteral("circleTool")), rsCircle}};
    for (const auto& click : clicks) {
        click.clicked->trigger();
        QCOMPARE(form.Editor().CurrentTool(), click.tool);
        // All three actions are compared each time, so a tool that stayed checked beside the new
        // one would be noticed as well.
        QCOMPARE(form.Action(QStringLiteral("rectangleTool"))->isChecked(), click.tool == rsRect);
        QCOMPARE(form.Action(QStringLiteral("circleTool"))->isChecked(), click.tool == rsCircle);
        QCOMPARE(form.Action(QStringLiteral("polygonTool"))->isChecked(), click.tool == rsPoly);
        QCOMPARE(form.Action(QStringLiteral("rectangleTool"))->isChecked(), click.tool == rsRect);
        QCOMPARE(form.Action(QStringLiteral("circleTool"))->isChecked(), click.tool == rsCircle);
        QCOMPARE(form.Action(QStringLiteral("polygonTool"))->isChecked(), click.tool == rsPoly);
    }
    // The Select tool sits in the same group, on the V key.
    QCOMPARE(form.Action(QStringLiteral("selectTool"))->shortcut(), QKeySequence(Qt::Key_V));
    form.Action(QStringLiteral("selectTool"))->trigger();
    // Selecting is asked separately from CurrentTool, which reports the shape to draw. The circle,
    // the last tool of the loop above, has to come up.
    QVERIFY(form.Editor().Selecting());
    QVERIFY(!form.Action(QStringLiteral("circleTool"))->isChecked());
    form.Action(QStringLiteral("polygonTool"))->trigger();
    // Choosing a drawing tool has to end selecting both in the editor and on the button.
    QVERIFY(!form.Editor().Selecting() && !form.Action(QStringLiteral("selectTool"))->isChecked());
}

// The control grows with the zoom while the picture keeps its own size: 700 by 500 at 7x makes a
// view of 4900 by 3500, and 1x brings back 700 by 500.
void MainFormTest::zoomSizesTheControl()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    ShowWhitePicture(form, 700, 500);
    QCOMPARE(form.Editor().MainImage->size(), QSize(700, 500));
    form.ZoomAction((6) + 1)->trigger();
    QCOMPARE(form.Editor().MainImage->ZoomFactor(), TZoom(7));
    QCOMPARE(form.Editor().MainImage->size(), QSize(4900, 3500));
    QCOMPARE(form.Editor().MainImage->Picture().size(), QSize(700, 500));
    // Runs through the seven whole zooms and finds just the last one checked, so the actions
    // behave as one exclusive choice.
    for (int k = 1; k <= 7; ++k) QCOMPARE(form.ZoomAction((k - 1) + 1)->isChecked(), k == 7);
    form.Action(QStringLiteral("zoomTo1"))->trigger();
    QCOMPARE(form.Editor().MainImage->size(), QSize(700, 500));
    QVERIFY(form.Action(QStringLiteral("zoomTo1"))->isChecked() && !form.ZoomAction((6) + 1)->isChecked());
}

// With no picture any factor times nothing is still nothing, so 3x must neither fail nor leave a
// size behind. A picture shown later at 1x gets its own size.
void MainFormTest::zoomBeforeAnyPictureGivesAnEmptyControl()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    form.ZoomAction((2) + 1)->trigger();
    QCOMPARE(form.Editor().MainImage->size(), QSize(0, 0));
    form.Action(QStringLiteral("zoomTo1"))->trigger();
    // The pixels are left unset on purpose of economy: nothing here looks at them, only at the
    // size.
    form.Editor().ShowPicture(QImage(40, 30, QImage::Format_RGB32));
    QCOMPARE(form.Editor().MainImage->size(), QSize(40, 30));
}

// With no map the Edit menu's commands are off; Remove Corner is on only
// for a selected corner of a polygon, the order commands where they move it. The usual second keys work, and the
// tools' letters reach the tools from the tolerance box and the findings.
void MainFormTest::commandsAndKeysWhereTheyAct()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    // Looks the action up by its object name and reads its state at the time of the call, so it
    // can be used again after each change below.
    const auto enabled = [&form](const char* name) { return form.Action(QLatin1String(name))->isEnabled(); };
    // These commands need a map or a selection, and neither is there yet. The name is passed on as
    // the failure message, since the loop would otherwise not tell which command was on.
    for (const char* name : {"cut", "copy", "paste", "duplicate", "selectRegionBelow", "removeCorner", "mapProperties",
                             "generateImageMap", "previewInBrowser"})
        QVERIFY2(!enabled(name), name);
    QCOMPARE(form.toolBar->objectName(), QStringLiteral("toolBar"));

    ShowWhitePicture(form, 200, 100);
    form.Editor().MainImage->setEnabled(true);
    form.Editor().Document.StartHistory();
    TMapDocumentState& map = form.Editor().Document.Map;
    // The regions go straight into the map state, not through drawing, so RedrawMap has to follow
    // before the list and view are used. The rectangle becomes region 1 and the polygon region 2.
    map.BeginElement(rsRect);
    map.AddPoint(10, 10);
    map.AddPoint(50, 40);
    map.BeginElement(rsPoly);
    // The fourth point repeats the first, so the outline ends at (60, 10) where it began, leaving
    // three distinct corners.
    for (const auto& [x, y] : {std::pair{60, 10}, {90, 10}, {75, 40}, {60, 10}}) map.AddPoint(x, y);
    form.Editor().Document.RedrawMap();
    form.SetSelectTool();
    // Paste and Generate need only a map, whereas Cut needs a selected region, and none is
    // selected yet.
    QVERIFY(enabled("paste") && enabled("generateImageMap") && !enabled("cut"));
    // The order commands, only where they would move the selection.
    const auto orders = [&] {
        return QList<bool>{enabled("bringToFront"), enabled("moveUp"), enabled("moveDown"), enabled("sendToBack")};
    };
    // Without a selection there is nothing to move, so all four are off.
    QCOMPARE(orders(), QList<bool>({false, false, false, false}));
    form.Editor().Select(2);
    // Region 1 is the front one. Region 2 of 2 is therefore at the back: it can go up or to the
    // front, but no further down. Region 1 below gives the mirror image.
    QCOMPARE(orders(), QList<bool>({true, true, false, false}));
    form.Editor().Select(1);
    QCOMPARE(orders(), QList<bool>({false, false, true, true}));
    QVERIFY(enabled("cut") && enabled("duplicate") && !enabled("removeCorner"));
    TPictureView* view = form.Editor().MainImage;
    form.Editor().Select(2);
    // At 1x a view pixel is a picture pixel, so (90, 10) is the polygon's second corner. Region 2
    // was selected just before, since a click on a handle needs the handles of the selected
    // region.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(90, 10)); // a corner's handle
    QVERIFY(enabled("removeCorner"));

    form.show();
    // Shortcuts go to the active window, so the keys below would have no effect before the window
    // is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_Equal));
    // One step from 1x gives 2x, which shows that Ctrl with the equals key works as a second key
    // for zooming in.
    QCOMPARE(view->ZoomFactor(), TZoom(2));
    QVERIFY(form.Action(QStringLiteral("redo"))->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));

    // Leaves the Select tool first; otherwise the V typed into the tolerance box would prove
    // nothing.
    form.Action(QStringLiteral("rectangleTool"))->trigger();
    form.traceTolerance->setFocus();
    QTest::keyClick(form.traceTolerance, Qt::Key_V);
    QVERIFY(form.Editor().Selecting());
    // The letter must reach the tool without changing the number in the box that had the focus.
    QCOMPARE(form.traceTolerance->value(), DefaultTraceTolerance);
    QTest::keyClick(form.traceTolerance, Qt::Key_Return);
    // Return hands the keyboard back to the picture, so keys typed afterwards act on the view and
    // not on the tolerance.
    QVERIFY(view->hasFocus());
    form.checksPanel->toggleViewAction()->trigger();
    form.checksPanel->findingList->setFocus();
    QTest::keyClick(form.checksPanel->findingList, Qt::Key_T);
    QVERIFY(form.Editor().Tracing());
}

// No answer is armed here: if close() asked a question, the box would block the call instead of
// letting it return true.
void MainFormTest::closingWithoutChangesAsksNothing()
{
    TApplicationForms forms(0);
    forms.MainForm->show();
    QVERIFY(forms.MainForm->close());
}

// The rows cover the two answers that write nothing. Yes leads on to a file dialog and is covered
// by closeQuestionYes in the map file tests.
void MainFormTest::closeQuestionPaths_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    // The button is stored as a plain int and cast back in the test, because the column was added
    // with that type; the type streamed in has to match it exactly.
    QTest::newRow("Cancel keeps it open") << int(QMessageBox::Cancel) << false;
    QTest::newRow("No closes") << int(QMessageBox::No) << true;
}

// Runs once per row. The answer has to be armed before close(), which returns only after the
// question has been answered.
void MainFormTest::closeQuestionPaths()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    form.show();
    StoreText(form.Editor().Document.Record().MapName, "plan"); // a new map, never saved, goes by its name
    // Sets the flag by hand, since no editing command has run; without it close() would have
    // nothing to ask about.
    form.Editor().Document.SetModified(true);
    QString question, caption;
    const auto asked = PressInNextBox(QMessageBox::StandardButton(answer), &question, &caption);
    QCOMPARE(form.close(), closes);
    // The flag shows that a box really came, so a window that closed without asking can't pass as
    // the No case.
    QVERIFY(*asked);
    QCOMPARE(question, QStringLiteral("'plan' has been modified, save?"));
    QCOMPARE(caption, QStringLiteral("Confirm - Talvex Linkweave"));
    // Neither answer saves, so the map still counts as modified, even after the window has closed.
    QCOMPARE(form.Editor().Document.Modified(), true);
}

// Guarded runs the function it is given and turns an exception into a message box instead of
// letting it out, so the code after the call goes on as usual.
void MainFormTest::errorGuardShowsTheMessageOnce()
{
    QWidget parent;
    QString text, caption;
    const auto shown = PressInNextBox(QMessageBox::Ok, &text, &caption);
    bool after = false;
    Guarded(&parent, [&] {
        throw std::runtime_error("Cannot open file x.gif");
        after = true;
    });
    QVERIFY(*shown);
    // Still false, because the exception leaves the function at the throw and the assignment
    // behind it is not reached.
    QVERIFY(!after);
    // The exception's text has no full stop; the box adds one. Messages thrown inside guarded code
    // are therefore written without it.
    QCOMPARE(text, QStringLiteral("Cannot open file x.gif."));
    QCOMPARE(caption, QStringLiteral("Talvex Linkweave 1.3"));
}

// Escape answers as Cancel where there is one, else as No, else as OK.
void MainFormTest::escapeClosesEveryMessageBox()
{
    using B = QMessageBox;
    // Each pair holds the buttons offered and the answer expected from Escape. With Yes, No and
    // Cancel together the result is Cancel, so No counts only where Cancel is absent.
    const std::pair<B::StandardButtons, B::StandardButton> cases[] = {
        {B::Ok, B::Ok}, {B::Yes | B::No, B::No}, {B::Yes | B::No | B::Cancel, B::Cancel}, {B::Ok | B::Cancel, B::Cancel}};
    for (const auto& [buttons, answer] : cases) {
        QString caption;
        const auto seen = AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            // The caption is copied while the box is open, since the pointer is of no use once
            // ShowMessage has returned.
            caption = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // This call blocks until the handler above has pressed Escape, and returns the button that
        // Escape stood for.
        QCOMPARE(ShowMessage(nullptr, TMessageKind::Confirm, QStringLiteral("Go on?"), buttons), answer);
        QVERIFY(*seen);
        QCOMPARE(caption, QStringLiteral("Confirm - Talvex Linkweave"));
    }
}

void MainFormTest::helpAndWebCommands()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    QList<QUrl> opened;
    // Replaces the opener so that no browser or mail program starts; the addresses are just
    // collected. Returning true reports each one as taken.
    SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    form.Action(QStringLiteral("visitTalvexOnline"))->trigger();
    form.Action(QStringLiteral("sendSupportRequest"))->trigger();
    // The opener above refers to a local list, so it is removed as soon as both commands have run.
    // It comes before the comparisons because a failed comparison leaves the function at once.
    SetUrlOpener({});
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0], QUrl(form.Commands().Web.Url));
    // Mail goes through the same opener as web pages, told apart by the mailto: scheme put before
    // the plain address.
    QCOMPARE(opened[1].toString(), QStringLiteral("mailto:") + form.Commands().Web.EMail);

    form.Action(QStringLiteral("helpContents"))->trigger();
    QTextBrowser* help = form.Commands().HelpGateway.Window();
    QVERIFY(help && help->isVisible());
    QVERIFY(help->toPlainText().contains(QStringLiteral("Talvex Linkweave 1.3")));
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // The previous key closed the window, so it is shown again for each round, and has to be
        // active before it can take keys.
        help->show();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keySequence(help, keys);
        QVERIFY2(!help->isVisible(), qPrintable(keys.toString()));
    }
}

// A launcher that starts but fails (here a real program that says so and
// ends with an error) is reported: the box gives its words and the address,
// selectable, with a button that copies it; OK or Escape closes it.
void MainFormTest::addressesNoProgramTakes()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    SetLauncher(QStringLiteral("/bin/ls")); // fails on an address it takes for a missing file
    for (const char* command : {"visitTalvexOnline", "sendSupportRequest"}) {
        QString text, caption;
        bool selectable = false;
        QString copied;
        // The first command's box is closed with OK and the second with Escape, so one loop covers
        // both ways out.
        const bool byEscape = QLatin1String(command) == QLatin1String("sendSupportRequest");
        const auto seen = AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            caption = box->windowTitle();
            selectable = box->textInteractionFlags() & Qt::TextSelectableByMouse;
            // The copy button is found by its text, as it is not one of the standard buttons. It
            // has to be pressed before the clipboard is read in the next step.
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("&Copy")) button->click();
            copied = QGuiApplication::clipboard()->text();
            if (byEscape) QTest::keyClick(box, Qt::Key_Escape);
            else box->button(QMessageBox::Ok)->click();
        });
        form.Action(QLatin1String(command))->trigger();
        // The launcher is a separate process and its failure arrives later, so the box is waited
        // for with the event loop running, for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(*seen, 10000);
        // For mail the box shows the bare address, without the mailto: that the opener gets, and
        // the copied text has to be the same.
        const QString address = QLatin1String(command) == QLatin1String("visitTalvexOnline")
                                    ? form.Commands().Web.Url
                                    : form.Commands().Web.EMail;
        QVERIFY2(text.endsWith(address), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("No such file or directory")), qPrintable(text));
        QVERIFY(selectable);
        QCOMPARE(copied, address);
        QCOMPARE(caption, QStringLiteral("Information - Talvex Linkweave"));
        // Copying leaves the box open and OK or Escape closes it, so no modal window may remain
        // for the next round.
        QVERIFY(!QApplication::activeModalWidget());
    }
    // The launcher outlives this test, so the command that fails is replaced again before other
    // tests run.
    SetLauncher(QStringLiteral("xdg-open"));
}

// A row picked in the element list, by a click or a key, brings its region into view.
void MainFormTest::aRowPickedInTheListScrollsToItsRegion()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    ShowWhitePicture(form, 3000, 2000);
    form.Editor().MainImage->setEnabled(true);
    TMapDocumentState& map = form.Editor().Document.Map;
    // QRect takes left, top, width and height. The first region lies far down to the right and the
    // second near the top left, so a 600 by 500 window can't show both at once.
    const QRect regions[] = {{2800, 1800, 60, 50}, {20, 30, 50, 40}};
    for (const QRect& region : regions) {
        map.BeginElement(rsRect);
        map.AddPoint(region.left(), region.top());
        // For QRect the right edge is left plus width minus one, so the first region ends at
        // (2859, 1849) and the rectangle covers just the pixels of the QRect.
        map.AddPoint(region.right(), region.bottom());
    }
    form.Editor().Document.RedrawMap();
    form.resize(600, 500);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // At 1x view and picture pixels are the same, so the visible part is the viewport's size
    // placed at the two scroll positions. A region counts as in view only if it is wholly inside.
    const auto inView = [&](const QRect& region) {
        const QRect shown(QPoint(form.scrollArea->horizontalScrollBar()->value(), form.scrollArea->verticalScrollBar()->value()),
                          form.scrollArea->viewport()->size());
        return shown.contains(region);
    };
    TElementList* list = form.Editor().elementList;
    QVERIFY(inView(regions[1]) && !inView(regions[0]));
    // Tab into the list makes its first row current, which no one picked: the picture stays.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    list->setFocus(Qt::TabFocusReason);
    // Confirms that gaining the focus did make a row current; otherwise the unmoved picture below
    // would show nothing.
    QVERIFY(list->currentIndex().isValid());
    QVERIFY(inView(regions[1]));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    // List rows start at 0 and elements at 1, so clicking row 0 selects element 1.
    QCOMPARE(list->SelectedElement(), 1);
    QVERIFY(inView(regions[0]));
    // The Down key moves from the first region to the second and must scroll the view all the way
    // back to the top left.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->SelectedElement(), 2);
    QVERIFY(inView(regions[1]));
}

// A rectangle dragged past the bottom right of what shows scrolls the view,
// and its rubber band follows; letting go stops the scrolling.
void MainFormTest::draggingPastTheEdgeScrolls()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    ShowWhitePicture(form, 2000, 1500);
    form.Editor().MainImage->setEnabled(true);
    form.resize(600, 500);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TPictureView* view = form.Editor().MainImage;
    QWidget* viewport = form.scrollArea->viewport();
    // Takes positions in the viewport and maps them to the view at the time of the call. The view
    // slides under the viewport as it scrolls, so the same viewport point means another view point
    // later.
    const auto mouse = [&](QEvent::Type type, QPoint inViewport, Qt::MouseButtons buttons) {
        const QPointF at = view->mapFrom(viewport, inViewport);
        // In a move event no button is the cause, so it carries NoButton, while the set of held
        // buttons still says that the left one is down.
        QMouseEvent event(type, at, view->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };
    // No tool is chosen first: the rectangle is the tool the window starts with.
    mouse(QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton);
    const QPoint past(viewport->width() + 30, viewport->height() + 30);
    mouse(QEvent::MouseMove, past, Qt::LeftButton);
    // The pointer now rests outside and no further move is sent, so any scrolling in these ten
    // ticks comes from the timer.
    QTest::qWait(10 * TAutoScroll::TickMs);
    QScrollBar* across = form.scrollArea->horizontalScrollBar();
    QScrollBar* down = form.scrollArea->verticalScrollBar();
    QVERIFY(across->value() > 0 && down->value() > 0);
    // The band's far corner is where the pointer now is over the picture.
    AnswerNextModal<TElementDialog>([](TElementDialog* element) {
        // The release below opens this dialog and waits inside it, so the answer is armed
        // beforehand. Pressing OK keeps the new region.
        element->urlEdit->setText(QStringLiteral("far.html"));
        element->okButton->click();
    });
    mouse(QEvent::MouseButtonRelease, past, Qt::NoButton);
    const int scrolled = across->value();
    QTest::qWait(4 * TAutoScroll::TickMs);
    // Four more ticks after the release must not move the view, so the timer has ended with the
    // drag.
    QCOMPARE(across->value(), scrolled);
    const TPoint corner = form.Editor().Document.Map.Document.Element(1).Points[1];
    // At 1x the corner is the scroll position plus the pointer's place in the viewport. Scrolled
    // by 100 with the pointer at 590, for example, its X is 690.
    QCOMPARE(corner.X, scrolled + past.x());
    QCOMPARE(corner.Y, down->value() + past.y());
}

void MainFormTest::zoomKeysFitAndWheel()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    ShowWhitePicture(form, 200, 100);
    form.resize(900, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TPictureView* view = form.Editor().MainImage;
    QCOMPARE(form.Action(QStringLiteral("zoomIn"))->shortcut(), QKeySequence(QKeySequence::ZoomIn));
    QCOMPARE(form.Action(QStringLiteral("zoomOut"))->shortcut(), QKeySequence(QKeySequence::ZoomOut));
    QCOMPARE(form.Action(QStringLiteral("zoomTo1"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    // Six steps lead from 1x to 7x; the other two find the zoom at its upper end and must leave it
    // there.
    for (int i = 0; i < 8; ++i) form.Action(QStringLiteral("zoomIn"))->trigger();
    QCOMPARE(view->ZoomFactor(), TZoom(7));
    QVERIFY(form.ZoomAction(7)->isChecked());
    form.Action(QStringLiteral("zoomOut"))->trigger();
    QCOMPARE(view->ZoomFactor(), TZoom(6));
    QVERIFY(form.ZoomAction(6)->isChecked() && !form.ZoomAction(7)->isChecked());

    // The largest whole zoom at which the picture fits what the scroll area shows.
    form.Action(QStringLiteral("fitToWindow"))->trigger();
    // This is the viewport's size with no scroll bars showing. The current size could be smaller
    // by the bars, which a fitted picture does not need.
    const QSize room = form.scrollArea->maximumViewportSize();
    const int fit = view->ZoomFactor().Times;
    QVERIFY(200 * fit <= room.width() && 100 * fit <= room.height());
    // Either the zoom is at its maximum or the next one would not fit. In a room of 850 by 650 a
    // 200 by 100 picture fits at 4x (800 by 400), while 5x would need a width of 1000.
    QVERIFY(fit == 7 || 200 * (fit + 1) > room.width() || 100 * (fit + 1) > room.height());

    // Ctrl and the wheel zoom around the pointer: the picture point under it stays put.
    ShowWhitePicture(form, 400, 300);
    view->setEnabled(true);
    form.SetZoom(4);
    // Lets the scroll area take in the new size of 1600 by 1200. Until then the bars have their
    // old ranges and would cut down the values set below.
    QApplication::processEvents();
    QScrollBar* across = form.scrollArea->horizontalScrollBar();
    QScrollBar* down = form.scrollArea->verticalScrollBar();
    across->setValue(150);
    down->setValue(100);
    const QPoint at(150 + 122, 100 + 202); // view pixels at zoom 4: picture point (68.0, 75.5)
    // The pointer's place in the viewport is (122, 202); the picture point under it has to be
    // there again after the zoom.
    const QPoint onScreen = at - QPoint(across->value(), down->value());
    // An angle of 120 is one notch of the wheel, which with Ctrl held makes one zoom step, from 4x
    // to 5x.
    QWheelEvent wheel(at, view->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    QCOMPARE(view->ZoomFactor(), TZoom(5));
    // At 5x the same picture point is at (340, 378) in the view, 377.5 being rounded up. Less the
    // new scroll positions it should give about (122, 202).
    const QPoint after = QPoint(qRound(68.0 * 5), qRound(75.5 * 5)) - QPoint(across->value(), down->value());
    // One pixel of difference over both axes is allowed, because scroll positions are whole
    // numbers.
    QVERIFY2((after - onScreen).manhattanLength() <= 1, qPrintable(QStringLiteral("%1,%2").arg(after.x()).arg(after.y())));
}

// Below 1x the picture shows averaged (a picture of one-pixel black and
// white stripes shows grey, not stripes), regions are drawn and picked by
// floor(view / zoom), and Fit to Window takes the largest level that fits.
void MainFormTest::belowOneTheViewAveragesAndClicksMapToPixels()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    QImage stripes(1200, 900, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y) stripes.setPixel(x, y, x % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    form.Editor().ShowPicture(stripes);
    form.Editor().MainImage->setEnabled(true);
    form.resize(900, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TPictureView* view = form.Editor().MainImage;
    form.Action(QStringLiteral("fitToWindow"))->trigger();
    const QSize room = form.scrollArea->maximumViewportSize();
    const TZoom fit = view->ZoomFactor();
    // The picture is 1200 wide and the window 900, so nothing from 1x up can fit and the zoom has
    // to be a reduction.
    QVERIFY(fit.Divisor > 1);
    QVERIFY2(fit.ViewLength(1200) <= room.width() && fit.ViewLength(900) <= room.height(),
             qPrintable(QStringLiteral("1/%1 in %2 x %3").arg(fit.Divisor).arg(room.width()).arg(room.height())));
    // The reductions go by halves, so the next larger one has half the divisor: 1/4 is followed by
    // 1/2, and 1/2 by 1x. At that level at least one side has to be too long.
    const TZoom larger = fit.Divisor > 2 ? TZoom::Reduced(fit.Divisor / 2) : TZoom();
    QVERIFY(larger.ViewLength(1200) > room.width() || larger.ViewLength(900) > room.height());
    form.Action(QStringLiteral("zoomToQuarter"))->trigger();
    // A quarter of 1200 by 900 is 300 by 225.
    QCOMPARE(view->size(), QSize(300, 225));
    // The averaged picture isn't ready at once after the zoom changes. The event loop runs until
    // it is, since painting earlier need not show the averaged pixels.
    QTRY_VERIFY(!view->Reducing());
    QImage frame(40, 40, QImage::Format_RGB32);
    // Paints the part of the view starting at (100, 100) into a frame of its own, so the frame's
    // pixel (20, 20) is the view's (120, 120).
    view->Paint(frame, QRect(100, 100, 40, 40));
    // Black and white in equal parts average 127.5, which comes out as 128. The pixel beside it
    // has the same value, so no trace of the stripes is left.
    QCOMPARE(qRed(frame.pixel(20, 20)), 128);
    QCOMPARE(qRed(frame.pixel(21, 20)), 128);

    // A rectangle drawn at 1/4: view (10, 7) to (30, 20) is picture (40, 28) to (120, 80).
    form.SetTool(rsRect);
    // The zero timer puts off arming the answer until the event loop next runs. The release below
    // is what opens the dialog.
    QTimer::singleShot(0, [] {
        AnswerNextModal<TElementDialog>([](TElementDialog* dialog) {
            dialog->urlEdit->setText(QStringLiteral("room.html"));
            dialog->okButton->click();
        });
    });
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(10, 7));
    QTest::mouseMove(view, QPoint(30, 20));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(30, 20));
    const TMapElement& drawn = form.Editor().Record().Element(1);
    QCOMPARE(form.Editor().Record().ElementCount, 1);
    QCOMPARE(QPoint(drawn.Points[0].X, drawn.Points[0].Y), QPoint(40, 28));
    QCOMPARE(QPoint(drawn.Points[1].X, drawn.Points[1].Y), QPoint(120, 80));
    // The point is in picture pixels and inside the new region, so its note gives the position and
    // the address typed into the dialog.
    QCOMPARE(form.Editor().PointNote({50, 40}), QStringLiteral("50, 40: room.html"));
}

// Transparent parts of a picture show over a light chequerboard, and the
// regions over them as anywhere.
void MainFormTest::transparentPartsShowOverAChequerboard()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    // The format needs an alpha channel. The left half stays fully transparent and the right half
    // becomes opaque blue.
    QImage picture(64, 32, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x) picture.setPixel(x, y, qRgb(0, 0, 200));
    form.Editor().ShowPicture(picture);
    TMapDocumentState& map = form.Editor().Document.Map;
    // The region is put into the map state alone, without RedrawMap: Paint draws the regions from
    // the map as it now is.
    map.BeginElement(rsRect);
    map.AddPoint(4, 4);
    map.AddPoint(28, 28);
    QImage frame(64, 32, QImage::Format_RGB32);
    form.Editor().MainImage->Paint(frame, QRect(0, 0, 64, 32));
    QSet<QRgb> under;
    // All four points are in the transparent half and off the rectangle's outline. Gathered in a
    // set, they have to give both tones of the board and no third colour.
    for (const QPoint at : {QPoint(1, 1), QPoint(9, 1), QPoint(1, 9), QPoint(30, 30)}) under.insert(frame.pixel(at));
    QCOMPARE(under, QSet<QRgb>({qRgb(255, 255, 255), qRgb(204, 204, 204)}));
    // An opaque pixel shows its own colour, with nothing of the board mixed in.
    QCOMPARE(frame.pixel(40, 20), qRgb(0, 0, 200));
    QCOMPARE(frame.pixel(4, 10), qRgb(255, 0, 0)); // the rectangle's outline
}

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
