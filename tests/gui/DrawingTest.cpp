/*
 * Drives the editor as a user would, with mouse events on the picture, keys and menu actions, and
 * then checks the stored record, the element list, the undo history and the painted pixels.
 * Dialogs are modal, so whatever is to answer one is set up before the event that opens it; the
 * call that opened it returns once it is answered. Regions come about either through the tools,
 * which record undo steps, or through AddElement, which writes to the map directly and needs
 * RedrawMap afterwards to reach the screen. Element numbers and list selections count from 1, with
 * 0 for no selection, while rows of the list's model count from 0.
 */
#include "EditorFixture.h"
#include "ModalAnswer.h"
#include "StoredRecord.h"

#include "app/Forms.h"
#include "editor/ElementList.h"
#include "editor/PictureView.h"
#include "editor/NewMapDialog.h"
#include "editor/ElementDialog.h"
#include "editor/TraceAllDialog.h"
#include "geometry/Reshape.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QAbstractItemModel>
#include <QPainter>
#include <QSpinBox>
#include <QStatusBar>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// Draws a 20 x 20 rectangle from (x, 10) for each x with the rectangle tool,
// each answered with the URL "uN" for the Nth.
void DrawRectangles(Forms& f, std::initializer_list<int> lefts)
{
    // Must exist before the first release, which opens the element dialog and waits there for an
    // answer.
    ElementDialogAnswerer ok;
    for (const int x : lefts) {
        // Both sides are 20, well over the 5 pixels below which a rectangle is dropped.
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, x, 10});
        Send(f.form.Editor().MainImage, {'r', Qt::LeftButton, x + 20, 30});
    }
}

// The points of element k as pairs, in stored order. A polygon's closing copy of its first corner
// is included, so a triangle gives four points.
Points StoredPoints(const TImageMap& document, int k)
{
    Points points;
    const TMapElement& element = document.Element(k);
    // LastPoint is an index, not a count, hence the <=.
    for (int i = 0; i <= element.LastPoint; ++i) points.emplace_back(element.Points[i].X, element.Points[i].Y);
    return points;
}

} // namespace

// Lets QMetaType carry the type, which is how addColumn stores a value and QFETCH takes it out
// again.
Q_DECLARE_METATYPE(std::vector<Event>)
Q_DECLARE_METATYPE(Points)

class DrawingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in the order declared here. None relies on what an
    // earlier one left, since each builds the forms it needs.
    void traceToolMakesAPolygonAtAClick();
    void traceAllRegionsIsOneStep();
    // The suffix _data makes this the table for gestures, which then runs once for each row; it is
    // not a test of its own.
    void gestures_data();
    void gestures();
    void rubberBandLeavesThePictureAsItWas();
    void redrawHatchesEveryElement();
    void popUpTextIsKeptAndTextsAreCut();
    void cancelledNewAndEditedElements();
    void emptyAndBlankLinks();
    void noLinkIsAnUndoableEdit();
    void deleteTheSecondOfThree();
    void undoAndRedoEveryStep();
    void orderCommands();
    void selectToolGestures();
    void clipboardAndDuplicate();
    void polygonCornersAddedAndRemoved();
    void resizeFromEachHandle();
    void escapeDropsAnOpenPolygon();
    void popupEnablingAndNoSelection();
    void openPolygonIsDroppedByCommands();
    void capacitiesAreRefused();
    void listKeysAndDoubleClick();
};

// One row per gesture: the tool, the zoom, the raw events and what must come of them. Event
// positions are in pixels of the zoomed view, expected points in pixels of the picture.
void DrawingTest::gestures_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<std::vector<Event>>("events");
    // How often the element dialog must open. A gesture that is dropped must not ask for a link
    // first.
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<Points>("points"); // of element 1; empty: no element kept

    const auto L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
    // A plain click with the rectangle tool has no size and must not leave an empty region.
    QTest::newRow("press and release at one point") << int(rsRect) << 1 << std::vector<Event>{{'p', L, 10, 10}, {'r', L, 10, 10}} << 0 << Points{};
    // Both sides must reach 5: the width of 4 is enough to drop it, although the height is 50.
    QTest::newRow("4 x 50 dropped") << int(rsRect) << 1 << std::vector<Event>{{'p', L, 10, 10}, {'m', L, 14, 60}, {'r', L, 14, 60}} << 0 << Points{};
    QTest::newRow("5 x 5 kept") << int(rsRect) << 1 << std::vector<Event>{{'p', L, 10, 10}, {'r', L, 15, 15}} << 1 << Points{{10, 10}, {15, 15}};
    // The limit counts picture pixels, not screen pixels: 2 / 3 gives 0 and 14 / 3 gives 4, so the
    // region would be 4 wide although the drag covered 12 pixels on the screen.
    QTest::newRow("zoom 3 (14, 30) dropped") << int(rsRect) << 3 << std::vector<Event>{{'p', L, 2, 2}, {'r', L, 14, 30}} << 0 << Points{};
    // One screen pixel further 15 / 3 gives 5, which is just enough.
    QTest::newRow("zoom 3 (15, 30) kept") << int(rsRect) << 3 << std::vector<Event>{{'p', L, 2, 2}, {'r', L, 15, 30}} << 1 << Points{{0, 0}, {5, 10}};
    // A circle takes its size from the x movement alone, which is 0 here however far the pointer
    // went down.
    QTest::newRow("circle dragged straight down") << int(rsCircle) << 1 << std::vector<Event>{{'p', L, 20, 10}, {'m', L, 20, 70}, {'r', L, 20, 70}} << 0 << Points{};
    // The release decides, not the move before it: x went from 20 to 30, so the side is 10 and the
    // lower edge lies at 10 + 10 = 20, whatever the release's y of 70.
    QTest::newRow("circle square from the x movement") << int(rsCircle) << 1 << std::vector<Event>{{'p', L, 20, 10}, {'m', L, 40, 12}, {'r', L, 30, 70}} << 1 << Points{{20, 10}, {30, 20}};
    // Corners are stored in the order they were drawn and are not sorted, so code that reads a
    // rectangle cannot take the first point as the top left one.
    QTest::newRow("drag up and left") << int(rsRect) << 1 << std::vector<Event>{{'p', L, 60, 50}, {'r', L, 20, 10}} << 1 << Points{{60, 50}, {20, 10}};
    // Closing appends a copy of the first vertex, so a single vertex is stored as two equal
    // points.
    QTest::newRow("polygon closed after 1 vertex") << int(rsPoly) << 1 << std::vector<Event>{{'p', L, 10, 10}, {'r', L, 10, 10}, {'p', R, 50, 50}} << 1 << Points{{10, 10}, {10, 10}};
    // Two vertices are dropped without a dialog.
    QTest::newRow("polygon closed after 2 vertices") << int(rsPoly) << 1 << std::vector<Event>{{'p', L, 10, 10}, {'p', L, 30, 10}, {'p', R, 50, 50}} << 0 << Points{};
    // The right click only closes the polygon. Its own position (5, 5) appears nowhere in the
    // result; the fourth point is the copy of the first.
    QTest::newRow("polygon closed after 3 vertices") << int(rsPoly) << 1 << std::vector<Event>{{'p', L, 10, 10}, {'r', L, 10, 10}, {'m', L, 40, 10}, {'p', L, 40, 10}, {'r', L, 40, 10}, {'p', L, 40, 40}, {'p', R, 5, 5}} << 1 << Points{{10, 10}, {40, 10}, {40, 40}, {10, 10}};
    // Without a vertex there is nothing to close, and the middle button does not draw.
    QTest::newRow("right and middle clicks alone") << int(rsPoly) << 1 << std::vector<Event>{{'p', R, 10, 10}, {'r', R, 10, 10}, {'p', M, 20, 20}, {'r', M, 20, 20}} << 0 << Points{};
    // Any button's release ends the drag where it happens, at (40, 40). The left release that
    // follows finds no shape in progress and changes nothing.
    QTest::newRow("right release during a left drag") << int(rsRect) << 1 << std::vector<Event>{{'p', L, 10, 10}, {'m', L, 30, 30}, {'r', R, 40, 40}, {'r', L, 60, 60}} << 1 << Points{{10, 10}, {40, 40}};
    // Leaving the picture does not clamp the point. Rounding down gives -3, where plain integer
    // division would cut -2.5 to -2.
    QTest::newRow("release left of the picture at zoom 2") << int(rsRect) << 2 << std::vector<Event>{{'p', L, 60, 60}, {'m', L, 0, 0}, {'r', L, -5, 10}} << 1 << Points{{30, 30}, {-3, 5}}; // floor(-5 / 2)
    // The platform reports the second press of a fast pair as a double click. It has to count as a
    // vertex like another press, which is why (50, 10) is there twice.
    QTest::newRow("double click adds a vertex") << int(rsPoly) << 1 << std::vector<Event>{{'p', L, 10, 10}, {'r', L, 10, 10}, {'p', L, 50, 10}, {'r', L, 50, 10}, {'d', L, 50, 10}, {'r', L, 50, 10}, {'p', R, 0, 0}} << 1 << Points{{10, 10}, {50, 10}, {50, 10}, {10, 10}};
}

void DrawingTest::gestures()
{
    QFETCH(int, tool);
    QFETCH(int, zoom);
    QFETCH(std::vector<Event>, events);
    QFETCH(int, dialogs);
    QFETCH(Points, points);
    Forms f;
    // Zoom comes before the events, because their positions are read at the zoom in force when
    // they arrive.
    f.form.ZoomAction((zoom - 1) + 1)->trigger();
    (tool == rsRect ? f.form.Action(QStringLiteral("rectangleTool")) : tool == rsCircle ? f.form.Action(QStringLiteral("circleTool")) : f.form.Action(QStringLiteral("polygonTool")))->trigger();
    // Also there for the rows that expect no dialog, so that one opened by mistake is counted
    // instead of halting the test.
    ElementDialogAnswerer answerer;
    for (const Event& e : events) Send(f.form.Editor().MainImage, e);
    QCOMPARE(answerer.opened, dialogs);
    // Only a region added changes the map; a gesture that was dropped leaves it as it was.
    QCOMPARE(f.form.Editor().Document.Modified(), !points.empty());
    // Whatever the gesture was, nothing may stay half drawn after its last event.
    QCOMPARE(f.form.Editor().Tool().ShapeInProgress(), false);
    QCOMPARE(f.form.Editor().Document.Map.Document.ElementCount, points.empty() ? 0 : 1);
    // Between gestures CurrentIndex equals ElementCount, with the region kept or dropped.
    QCOMPARE(f.form.Editor().Document.Map.CurrentIndex, f.form.Editor().Document.Map.Document.ElementCount);
    QCOMPARE(f.form.Editor().elementList->model()->rowCount(), f.form.Editor().Document.Map.Document.ElementCount);
    if (!points.empty()) {
        QCOMPARE(int(f.form.Editor().Document.Map.Document.Element(1).Shape), tool);
        QCOMPARE(StoredPoints(f.form.Editor().Document.Map.Document, 1), points);
    }
}

// The band that follows the pointer is drawn over the view only. Each tool is tried on a picture
// where leftovers would show, and the view must come back pixel for pixel once the shape is
// dropped.
void DrawingTest::rubberBandLeavesThePictureAsItWas()
{
    for (const TRegionShape tool : {rsRect, rsCircle, rsPoly}) {
        Forms f;
        // Red grows with x and green with y, so neighbouring pixels differ and a piece restored
        // from the wrong place could not pass unnoticed. Both stay within a byte: 99 * 2 = 198 and
        // 79 * 3 = 237.
        QImage picture(100, 80, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) % 256));
        TMapEditor& editor = f.form.Editor();
        editor.ShowPicture(picture);
        // Taken after the picture is set and before the first press, so it holds no trace of a
        // shape.
        const QImage clean = Shown(f.form);
        f.form.SetTool(tool);
        QTest::mousePress(editor.MainImage, Qt::LeftButton, {}, QPoint(20, 20));
        // A polygon's corner is a full click and its band follows the free pointer; the other
        // tools need the button held.
        if (tool == rsPoly) QTest::mouseRelease(editor.MainImage, Qt::LeftButton, {}, QPoint(20, 20));
        // The pointer goes away from the start, then past it to the upper left, then back, so the
        // band grows, flips over and shrinks.
        for (const QPoint at : {QPoint(60, 50), QPoint(90, 70), QPoint(5, 3), QPoint(40, 41)}) {
            Send(editor.MainImage, {'m', Qt::LeftButton, at.x(), at.y()});
            QVERIFY(Shown(f.form) != clean);
        }
        // The picture itself must be untouched while the band is still on view, or saving or
        // tracing it would take in the band.
        QCOMPARE(editor.MainImage->Picture(), picture);
        editor.DropElementBeingDrawn();
        QVERIFY2(Shown(f.form) == clean, "the band must leave nothing behind");
    }
}

void DrawingTest::redrawHatchesEveryElement()
{
    Forms f;
    TMapDocumentState& map = f.form.Editor().Document.Map;
    // Added directly, without a dialog or an undo step; nothing of it shows until RedrawMap below.
    AddElement(map, rsRect, {{10, 10}, {40, 30}});
    AddElement(map, static_cast<TRegionShape>(7), {{50, 50}, {90, 70}}); // a foreign shape: listed, not drawn
    AddElement(map, rsPoly, {{60, 5}, {95, 5}, {95, 40}, {60, 5}});
    f.form.Editor().Document.RedrawMap();
    const QImage bitmap = Shown(f.form);
    const QRgb red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
    QCOMPARE(bitmap.pixel(10, 20), red); // the outline
    QCOMPARE(bitmap.pixel(40, 20), red); // the edge passes through both corners
    int hatch = 0, clear = 0;
    // 28 pixels of row 20, well inside the rectangle. Too few red ones would mean no hatching, too
    // few others a solid fill that hides the picture.
    for (int x = 11; x < 39; ++x) (bitmap.pixel(x, 20) == red ? hatch : clear)++;
    QVERIFY(hatch > 2 && clear > 10); // cross-hatched, the picture between the lines
    // Column 70 runs down the middle of the foreign shape's box, where an outline or hatching
    // would have to show.
    for (int y = 51; y < 70; ++y) QCOMPARE(bitmap.pixel(70, y), white);
    QCOMPARE(bitmap.pixel(95, 20), red);
    // Regions are painted over the picture, which keeps its own white pixel under the red edge.
    QCOMPARE(f.form.Editor().MainImage->Picture().pixel(10, 20), white);
    // The list has a row for the foreign shape too, so it can still be picked and deleted.
    QCOMPARE(f.form.Editor().elementList->model()->rowCount(), 3);
    // Redrawing the map leaves nothing selected.
    QCOMPARE(f.form.Editor().elementList->SelectedElement(), 0);
}

// The alternative text carries over from one new region to the next, while URL and mouse-over text
// start empty; texts too long for their field are stored cut.
void DrawingTest::popUpTextIsKeptAndTextsAreCut()
{
    Forms f;
    const QString over80(80, QLatin1Char('m'));
    {
        // The answerer notes what the form shows before it calls this function, so the seen texts
        // are those the editor put there, not the ones typed here.
        ElementDialogAnswerer first(true, [&](TElementDialog* form) {
            form->urlEdit->setText(QStringLiteral("https://a.example.org/"));
            form->targetFrameCombo->setEditText(QStringLiteral("_blank"));
            form->mouseOverEdit->setText(over80);
            form->altTextEdit->setText(QStringLiteral("Alt one"));
        });
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 10, 10});
        Send(f.form.Editor().MainImage, {'r', Qt::LeftButton, 30, 30});
        QCOMPARE(first.seenAlt, QString());
    }
    const TMapElement& one = f.form.Editor().Document.Map.Document.Element(1);
    // The field holds 50 bytes, so 30 of the 80 letters are gone.
    QCOMPARE(QString::fromStdString(ReadText(one.MouseOverText)), QString(50, QLatin1Char('m')));
    QCOMPARE(QString::fromStdString(ReadText(one.TargetFrame)), QStringLiteral("_blank"));
    QCOMPARE(f.form.Editor().elementList->model()->index(0, 3).data().toString(), QStringLiteral("Alt one"));

    {
        ElementDialogAnswerer second(true, [](TElementDialog* form) { form->urlEdit->setText(QStringLiteral("two")); });
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 50, 50});
        Send(f.form.Editor().MainImage, {'r', Qt::LeftButton, 70, 70});
        // Only the alternative text is still there from the first region.
        QCOMPARE(second.seenAlt, QStringLiteral("Alt one"));
        QCOMPARE(second.seenUrl, QString());
        QCOMPARE(second.seenMouseOver, QString());
    }
    // The second answer set just the URL, so this text was stored straight from what the dialog
    // carried over.
    QCOMPARE(QString::fromStdString(ReadText(f.form.Editor().Document.Map.Document.Element(2).AltText)), QStringLiteral("Alt one"));

    // Edit shows the stored (cut) texts.
    ElementDialogAnswerer edit(false);
    f.form.Editor().elementList->SelectElement(0 + 1);
    f.form.Action(QStringLiteral("editElement"))->trigger();
    // The full 80 letters are not remembered anywhere in the dialog: it is filled from the record.
    QCOMPARE(edit.seenMouseOver, QString(50, QLatin1Char('m')));
}

// Cancel must undo what a dialog stands for: a new region disappears, an edited one keeps its
// texts. OK without a change counts as no edit either.
void DrawingTest::cancelledNewAndEditedElements()
{
    Forms f;
    {
        ElementDialogAnswerer ok;
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 10, 10});
        Send(f.form.Editor().MainImage, {'r', Qt::LeftButton, 30, 30});
    }
    // Makes the present state the clean one, so that a later Modified can only come from the steps
    // below.
    f.form.Editor().Document.SetModified(false);
    {
        // The rectangle shows while its dialog is open, and goes with Cancel.
        QRgb edgeWhileAsked = 0;
        // Runs while the dialog is open. Pixel (50, 60) is on the left edge of the rectangle from
        // (50, 50) to (70, 70).
        ElementDialogAnswerer cancel(false, [&](TElementDialog*) { edgeWhileAsked = Shown(f.form).pixel(50, 60); });
        Shown(f.form); // painted once before, as on the screen
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 50, 50});
        Send(f.form.Editor().MainImage, {'r', Qt::LeftButton, 70, 70});
        QCOMPARE(cancel.opened, 1);
        QCOMPARE(edgeWhileAsked, qRgb(255, 0, 0));
    }
    QCOMPARE(f.form.Editor().Document.Map.Document.ElementCount, 1);
    QCOMPARE(f.form.Editor().elementList->model()->rowCount(), 1);
    // The edge seen red a moment ago is white again, so Cancel repainted the view as well as
    // removing the region.
    QCOMPARE(Shown(f.form).pixel(50, 60), qRgb(255, 255, 255));

    f.form.Editor().Document.SetModified(false);
    {
        // Types a new URL and then cancels, so a dialog that wrote to the record while typing
        // would be noticed.
        ElementDialogAnswerer cancelEdit(false, [](TElementDialog* form) { form->urlEdit->setText(QStringLiteral("changed")); });
        f.form.Editor().elementList->SelectElement(0 + 1);
        f.form.Commands().EditElement();
        QCOMPARE(cancelEdit.seenUrl, QStringLiteral("u1"));
    }
    QCOMPARE(QString::fromStdString(ReadText(f.form.Editor().Document.Map.Document.Element(1).URL)), QStringLiteral("u1"));
    QCOMPARE(f.form.Editor().Document.Modified(), false);
    QCOMPARE(f.form.Editor().elementList->SelectedElement(), 1); // still the one to work on

    {
        // OK on what is there already is no change and no step.
        ElementDialogAnswerer okAsItIs(true, [](TElementDialog*) {});
        f.form.Commands().EditElement();
    }
    QCOMPARE(f.form.Editor().Document.Modified(), false);
    // The top step is still the drawing, so neither the cancelled edit nor the unchanged OK pushed
    // one.
    QCOMPARE(f.form.Editor().Document.History.undoText(), QStringLiteral("Draw Region 1"));

    ElementDialogAnswerer okEdit(true, [](TElementDialog* form) { form->urlEdit->setText(QStringLiteral("changed")); });
    f.form.Editor().elementList->SelectElement(0 + 1);
    f.form.Commands().EditElement();
    QCOMPARE(QString::fromStdString(ReadText(f.form.Editor().Document.Map.Document.Element(1).URL)), QStringLiteral("changed"));
    QCOMPARE(f.form.Editor().Document.Modified(), true);
}

// OK with an empty URL is refused with a message and keeps the dialog open; a single space is
// enough to be accepted.
void DrawingTest::emptyAndBlankLinks()
{
    TElementDialog form;
    form.urlEdit->clear();
    QString refusal;
    // Set up before exec, since the message box opens from within the dialog's own event loop.
    const auto seen = PressInNextBox(QMessageBox::Ok, &refusal);
    // Fires once exec below runs its events; clicking before that would press OK on a dialog that
    // is not open.
    QTimer::singleShot(0, [&] { form.okButton->click(); });
    // Leaves time for the message box to be answered and closed, so that this click reaches the
    // dialog and not the box.
    QTimer::singleShot(200, [&] {
        QVERIFY(form.isVisible());
        form.urlEdit->setText(QStringLiteral(" "));
        form.okButton->click();
    });
    QCOMPARE(form.exec(), int(QDialog::Accepted));
    // The dialog would also end accepted if the empty URL had passed, so the box itself must have
    // been seen.
    QVERIFY(*seen);
    QCOMPARE(refusal, QStringLiteral("You Must Specify a Link"));
}

// "No link" needs no URL, stores none, and is one step that undo takes back
// with the URL the region had; a new region's dialog opens without it.
void DrawingTest::noLinkIsAnUndoableEdit()
{
    Forms f;
    TMapEditorDocument& document = f.form.Editor().Document;
    // Both helpers read the document anew at each call, because undo and redo change it between
    // the checks.
    const auto url = [&] { return ReadText(document.Map.Document.Element(1).URL); };
    const auto listed = [&] { return f.form.Editor().elementList->model()->index(0, 0).data().toString(); };
    {
        ElementDialogAnswerer ok;
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 5, 10});
        Send(f.form.Editor().MainImage, {'r', Qt::LeftButton, 40, 30});
    }
    {
        ElementDialogAnswerer noLink(true, [](TElementDialog* form) {
            form->urlEdit->clear();
            form->noLinkCheck->setChecked(true);
            // The tick alone disables the URL field, so the two answers cannot be given together.
            QVERIFY(!form->urlEdit->isEnabled());
        });
        f.form.Commands().EditElementInfo({1});
    }
    // The flag is kept beside the element, in Extra; the element's own URL is just empty, and the
    // list shows a note in its place.
    QVERIFY(document.Map.Document.Extra(1).NoLink);
    QCOMPARE(url(), std::string());
    QCOMPARE(listed(), QStringLiteral("(no link)"));
    QCOMPARE(document.History.undoText(), QStringLiteral("Edit Region 1"));

    f.form.Action(QStringLiteral("undo"))->trigger();
    QVERIFY(!document.Map.Document.Extra(1).NoLink);
    // Undo must restore flag and URL together; with one of them alone the region would contradict
    // itself.
    QCOMPARE(url(), std::string("u1"));
    QCOMPARE(listed(), QStringLiteral("u1"));
    f.form.Action(QStringLiteral("redo"))->trigger();
    QVERIFY(document.Map.Document.Extra(1).NoLink);

    // Starts as true so that the check below fails if the dialog never opens.
    bool ticked = true;
    ElementDialogAnswerer next(true, [&](TElementDialog* form) {
        ticked = form->noLinkCheck->isChecked();
        form->urlEdit->setText(QStringLiteral("two.html"));
    });
    Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 50, 10});
    Send(f.form.Editor().MainImage, {'r', Qt::LeftButton, 80, 30});
    // Unlike the alternative text, the tick does not carry over to the next new region.
    QVERIFY(!ticked);
    QVERIFY(!document.Map.Document.Extra(2).NoLink);
}

void DrawingTest::deleteTheSecondOfThree()
{
    Forms f;
    // They cover x from 5 to 25, 35 to 55 and 65 to 85. With no overlap, a pixel on one edge tells
    // about that region alone.
    DrawRectangles(f, {5, 35, 65});
    f.form.Editor().Document.SetModified(false);
    f.form.Editor().elementList->SelectElement(1 + 1);
    QString question;
    // The question must have its answer waiting, because trigger returns only after the box has
    // closed.
    PressInNextBox(QMessageBox::Yes, &question);
    f.form.Action(QStringLiteral("deleteElement"))->trigger();
    QCOMPARE(question, QStringLiteral("Are You Sure You want to Delete the Map Element?"));
    QCOMPARE(f.form.Editor().elementList->model()->rowCount(), 2);
    // The third region moved up into the gap, so numbers above the deleted one drop by one.
    QCOMPARE(f.form.Editor().elementList->model()->index(1, 0).data().toString(), QStringLiteral("u3"));
    QCOMPARE(f.form.Editor().Document.Map.Document.ElementCount, 2);
    QCOMPARE(f.form.Editor().Document.Map.CurrentIndex, 2);
    QCOMPARE(f.form.Editor().Document.Modified(), true);
    QCOMPARE(Shown(f.form).pixel(35, 20), qRgb(255, 255, 255)); // the deleted region's edge
    // The third region is still drawn at its old place, so the repaint did not take its pixels
    // along with the deleted one's.
    QCOMPARE(Shown(f.form).pixel(65, 20), qRgb(255, 0, 0));

    f.form.Editor().elementList->SelectElement(0 + 1);
    // With No the count must stay at 2.
    PressInNextBox(QMessageBox::No);
    f.form.Commands().DeleteElement();
    QCOMPARE(f.form.Editor().Document.Map.Document.ElementCount, 2);
}

// Each change is one named step; undoing them all gives back the record byte
// for byte, redoing them all gives the edited one, and Modified follows the
// history's clean point.
void DrawingTest::undoAndRedoEveryStep()
{
    Forms f;
    TMapEditorDocument& document = f.form.Editor().Document;
    const auto bytes = [&] {
        return Stored(document.Map.Document);
    };
    // The whole record rather than single fields, so an undo that leaves stray bytes behind is
    // caught as well.
    const QByteArray start = bytes();
    QAction* undo = f.form.Action(QStringLiteral("undo"));
    QAction* redo = f.form.Action(QStringLiteral("redo"));
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    {
        ElementDialogAnswerer ok;
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 5, 10});
        Send(f.form.Editor().MainImage, {'r', Qt::LeftButton, 40, 30});
        f.form.SetTool(rsPoly);
        // Three presses set the corners, and the right press after the loop closes the polygon as
        // region 2.
        for (const auto& [x, y] : {std::pair{50, 50}, {90, 50}, {70, 80}})
            Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, x, y});
        Send(f.form.Editor().MainImage, {'p', Qt::RightButton, 70, 80});
    }
    {
        ElementDialogAnswerer edit(true, [](TElementDialog* form) { form->urlEdit->setText(QStringLiteral("edited")); });
        f.form.Commands().EditElementInfo({1});
    }
    f.form.Editor().elementList->SelectElement(2);
    PressInNextBox(QMessageBox::Yes);
    f.form.Action(QStringLiteral("deleteElement"))->trigger();
    QCOMPARE(undo->text(), QStringLiteral("&Undo Delete Region 2"));
    // Taken after all four steps, to be compared again once every step is redone.
    const QByteArray end = bytes();
    QCOMPARE(document.Map.Document.ElementCount, 1);
    // Two drawings, one edit and one deletion: each dialog and each question made exactly one
    // step.
    QCOMPARE(document.History.count(), 4);

    // Newest first, the order in which undo meets them.
    const QStringList steps = {"Delete Region 2", "Edit Region 1", "Draw Region 2", "Draw Region 1"};
    for (const QString& step : steps) {
        QCOMPARE(document.History.undoText(), step);
        undo->trigger();
    }
    QCOMPARE(bytes(), start);
    // Nothing was saved, but the history is back at its starting point, which counts as clean.
    QVERIFY(!document.Modified());
    QCOMPARE(f.form.Editor().elementList->model()->rowCount(), 0);
    while (redo->isEnabled()) redo->trigger();
    QCOMPARE(bytes(), end);
    QVERIFY(document.Modified());
    QCOMPARE(f.form.Editor().elementList->model()->index(0, 0).data().toString(), QStringLiteral("edited"));

    // Saved here: one step back differs from the file, and coming back is clean again.
    document.SetModified(false);
    // The clean point now lies at the end of the history, so even going back one step makes the
    // document differ from it.
    undo->trigger();
    QVERIFY(document.Modified());
    redo->trigger();
    QVERIFY(!document.Modified());
    // A new step after an undo drops the steps that were undone.
    undo->trigger();
    f.form.Editor().elementList->SelectElement(0 + 1);
    PressInNextBox(QMessageBox::Yes);
    f.form.Action(QStringLiteral("deleteElement"))->trigger();
    // Deleting region 1 replaced the undone deletion of region 2, so there is nothing left to
    // redo.
    QVERIFY(!redo->isEnabled());
}

void DrawingTest::popupEnablingAndNoSelection()
{
    Forms f;
    // The commands depend on there being rows at all, so an empty list turns them off.
    f.form.Editor().elementList->EnableRowCommands();
    QVERIFY(!f.form.Action(QStringLiteral("deleteElement"))->isEnabled());
    {
        ElementDialogAnswerer ok;
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 10, 10});
        Send(f.form.Editor().MainImage, {'r', Qt::LeftButton, 30, 30});
    }
    f.form.Editor().elementList->EnableRowCommands();
    // They are enabled although nothing is selected, which is why the commands themselves must
    // cope with no selection, as checked below.
    QVERIFY(f.form.Action(QStringLiteral("deleteElement"))->isEnabled() && f.form.Action(QStringLiteral("editElement"))->isEnabled());
    // Counts dialogs that ought not to open, and would close one that did.
    ElementDialogAnswerer none;
    f.form.Commands().DeleteElement(); // rows, none selected: nothing happens
    f.form.Commands().EditElement();
    QCOMPARE(none.opened, 0);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.form.Editor().Document.Map.Document.ElementCount, 1);
}

// A command given while a polygon is open drops the polygon first. Otherwise later clicks could
// add corners to whatever element the map then takes as current.
void DrawingTest::openPolygonIsDroppedByCommands()
{
    const std::vector<std::pair<const char*, std::function<void(TMainForm&)>>> commands = {
        {"tool change", [](TMainForm& form) { form.Action(QStringLiteral("rectangleTool"))->trigger(); }},
        {"delete", [](TMainForm& form) {
             // Selects the finished region, so the command has a target besides the open polygon.
             form.Editor().elementList->SelectElement(0 + 1);
             PressInNextBox(QMessageBox::Yes);
             form.Action(QStringLiteral("deleteElement"))->trigger();
         }},
        {"edit", [](TMainForm& form) {
             form.Editor().elementList->SelectElement(0 + 1);
             AnswerNextModal<TElementDialog>([](TElementDialog* form) { form->cancelButton->click(); });
             form.Action(QStringLiteral("editElement"))->trigger();
         }},
        {"new", [](TMainForm& form) {
             // Two dialogs follow each other here. The answer for the second is set up inside the
             // first's, before No is clicked, since the wizard can open as soon as the box closes.
             AnswerNextModal<QMessageBox>([](QMessageBox* box) {
                 AnswerNextModal<TNewMapDialog>([](TNewMapDialog* wizard) { wizard->reject(); });
                 box->button(QMessageBox::No)->click();
             });
             form.Action(QStringLiteral("newImageMap"))->trigger();
         }},
    };
    for (const auto& [name, command] : commands) {
        Forms f;
        {
            ElementDialogAnswerer ok;
            Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 10, 10});
            Send(f.form.Editor().MainImage, {'r', Qt::LeftButton, 30, 30});
        }
        // A copy of the element's bytes, not a view, so later clicks that change the slot show up
        // in the comparison.
        const QByteArray before(reinterpret_cast<const char*>(&f.form.Editor().Document.Map.Document.Element(1)), sizeof(TMapElement));
        f.form.Action(QStringLiteral("polygonTool"))->trigger();
        // Two corners and no right click leave the polygon open when the command runs.
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 50, 50});
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 60, 50});
        command(f.form);
        QVERIFY2(!f.form.Editor().Tool().ShapeInProgress(), name);
        // Differs by command: after the deletion no region is left, so the checks below count from
        // here.
        const int count = f.form.Editor().Document.Map.Document.ElementCount;
        QCOMPARE(f.form.Editor().Document.Map.CurrentIndex, count);
        // Later clicks start a new polygon; none lands in another element.
        f.form.Action(QStringLiteral("polygonTool"))->trigger();
        ElementDialogAnswerer later;
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 70, 70});
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 90, 70});
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 90, 75});
        Send(f.form.Editor().MainImage, {'p', Qt::RightButton, 0, 0});
        // After the deletion there is no first region to compare.
        if (count == 1) {
            const QByteArray after(reinterpret_cast<const char*>(&f.form.Editor().Document.Map.Document.Element(1)), sizeof(TMapElement));
            QVERIFY2(before == after, name);
        }
        QCOMPARE(f.form.Editor().Document.Map.Document.ElementCount, count + 1);
        // Exactly the new corners and the closing copy; (50, 50) or (60, 50) in here would come
        // from the dropped polygon.
        QCOMPARE(StoredPoints(f.form.Editor().Document.Map.Document, count + 1), (Points{{70, 70}, {90, 70}, {90, 75}, {70, 70}}));
    }
}

// Three limits in turn: a polygon larger than its fixed slot is kept whole beside it, one at the
// corner limit refuses the next click, and a full map refuses a new region.
void DrawingTest::capacitiesAreRefused()
{
    Forms f;
    f.form.Action(QStringLiteral("polygonTool"))->trigger();
    Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 2, 3});
    // With the first click this makes 230 corners.
    for (int i = 1; i < 230; ++i) Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, i % 100, i % 80});
    {
        ElementDialogAnswerer ok;
        Send(f.form.Editor().MainImage, {'p', Qt::RightButton, 0, 0});
    }
    // Past a slot's 199 corners the polygon is kept whole, as import keeps one.
    const TRegion region = f.form.Editor().Record().Region(1);
    const TShape drawn(region);
    // Corners leaves the closing copy out; Points has it, which is why the last of them equals the
    // first click.
    QCOMPARE(drawn.Corners().size(), std::size_t{230});
    QCOMPARE(drawn.Points.back(), (TPoint{2, 3}));
    // The last click had i = 229, so x is 229 % 100 = 29 and y is 229 % 80 = 69.
    QCOMPARE(drawn.Points[229], (TPoint{29, 69}));
    // The slot itself has a shorter form of the outline that fits, so code that reads only Points
    // sees fewer corners.
    QVERIFY(f.form.Editor().Record().Element(1).LastPoint <= SlotCorners);
    // Up to the polygon's limit, then it says so.
    Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 2, 3});
    // The first click and MaxCorners more make one too many, so the last is the one refused.
    // Dividing i by 100 for y lays the corners out row by row, so neighbouring clicks differ.
    for (int i = 1; i <= MaxCorners; ++i) Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, i % 100, i / 100 % 80});
    // The refused corner does not end the polygon: it can still be closed or dropped.
    QVERIFY(f.form.Editor().Tool().ShapeInProgress());
    QCOMPARE(f.form.statusBar()->currentMessage(), QString::fromLatin1(FullPolygonText));
    f.form.Editor().DropElementBeingDrawn();
    QCOMPARE(f.form.Editor().Record().ElementCount, 1);

    // Fills the map by its count, since drawing that many regions would take too long. The slots
    // must be reserved first, as the count claims that they exist.
    f.form.Editor().Document.Map.Document.ReserveSlots(MaxRegions);
    f.form.Editor().Document.Map.Document.ElementCount = MaxRegions;
    f.form.Editor().Document.Map.CurrentIndex = MaxRegions;
    Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 5, 5});
    // The refusal comes at the press, so nobody draws a shape that cannot be kept.
    QCOMPARE(f.form.Editor().Tool().ShapeInProgress(), false);
    QCOMPARE(f.form.Editor().Document.Map.Document.ElementCount, MaxRegions);
    QVERIFY(f.form.statusBar()->currentMessage().contains(QStringLiteral("10,000")));
}

void DrawingTest::listKeysAndDoubleClick()
{
    Forms f;
    DrawRectangles(f, {5, 45});
    TElementList* list = f.form.Editor().elementList;
    {
        ElementDialogAnswerer edit(false);
        // Row 1 of the model is region 2, so the dialog has to show u2.
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(edit.opened, 1);
        QCOMPARE(edit.seenUrl, QStringLiteral("u2"));
        // visualRect is in viewport coordinates, hence the clicks go to the viewport and not to
        // the list itself.
        const QPoint onRow(20, list->visualRect(list->model()->index(0, 0)).center().y());
        // A double click: a click, then the second press that the platform reports as a double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onRow);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onRow);
        // One more than before: the single click that begins the pair must not open the dialog by
        // itself.
        QCOMPARE(edit.opened, 2);
        QCOMPARE(edit.seenUrl, QStringLiteral("u1"));
    }
    // The Delete key asks nothing: undo brings the region back.
    list->setCurrentIndex(list->model()->index(0, 0));
    // Unlike the delete command in the menu, which asks first.
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.form.Editor().Document.Map.Document.ElementCount, 1);
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("u2"));
    f.form.Action(QStringLiteral("undo"))->trigger();
    // The region comes back in its old row, not at the end.
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("u1"));
}

// The order commands move the selected region in the list, which is the
// order of the AREA lines: the first wins where regions overlap.
void DrawingTest::orderCommands()
{
    Forms f;
    DrawRectangles(f, {5, 35, 65});
    TElementList* list = f.form.Editor().elementList;
    // Reads the order off the list as shown, so a move that changed the record but not the list
    // would fail.
    const auto order = [&] {
        QStringList urls;
        for (int row = 0; row < list->model()->rowCount(); ++row) urls << list->model()->index(row, 0).data().toString();
        return urls.join(QLatin1Char(' '));
    };
    // Each step starts from the order the one before it left. Region 2 in the second step is u1,
    // which goes to the end; in the fourth it is u1 again and comes to the front. The last two sit
    // at an end already and cannot move.
    const struct {
        const char* command;
        int selectedRow; // 1-based
        const char* after;
    } steps[] = {
        {"moveDown", 1, "u2 u1 u3"}, {"sendToBack", 2, "u2 u3 u1"}, {"moveUp", 3, "u2 u1 u3"},
        {"bringToFront", 2, "u1 u2 u3"}, {"moveUp", 1, "u1 u2 u3"}, {"moveDown", 3, "u1 u2 u3"},
    };
    for (const auto& step : steps) {
        list->SelectElement(step.selectedRow);
        f.form.Action(QLatin1String(step.command))->trigger();
        QCOMPARE(order(), QLatin1String(step.after));
        QCOMPARE(f.form.Editor().Document.Map.Document.ElementCount, 3);
    }
    // Names the position the region had before the move. That the later two commands pushed
    // nothing shows here too, as theirs would be on top.
    QCOMPARE(f.form.Editor().Document.History.undoText(), QStringLiteral("Bring Region 2 to Front"));
    QCOMPARE(f.form.Editor().Document.History.count(), 3 + 4); // the last two changed nothing
    // Takes back the four moves and leaves the three drawings.
    for (int i = 0; i < 4; ++i) f.form.Action(QStringLiteral("undo"))->trigger();
    QCOMPARE(order(), QStringLiteral("u1 u2 u3"));
    // Only a region that is selected moves.
    list->SelectElement(0);
    // Nothing is selected, so the order stays.
    f.form.Action(QStringLiteral("sendToBack"))->trigger();
    QCOMPARE(order(), QStringLiteral("u1 u2 u3"));
}

// Picking, Alt-picking, moving (with Shift), dragging a corner, nudging and
// Escape with the Select tool, each change one step that undo takes back.
void DrawingTest::selectToolGestures()
{
    Forms f;
    TMapDocumentState& map = f.form.Editor().Document.Map;
    // The first two overlap from (30, 20) to (50, 40), which gives the picking below a spot with
    // two regions under it.
    AddElement(map, rsRect, {{10, 10}, {50, 40}});
    AddElement(map, rsRect, {{30, 20}, {70, 60}});
    AddElement(map, rsPoly, {{80, 10}, {120, 10}, {100, 50}, {80, 10}});
    StoreText(map.Document.Element(1).URL, "one.html");
    // The link for points outside every region, needed for the status bar checks further down.
    StoreText(map.Document.DefaultURL, "index.html");
    f.form.Editor().Document.RedrawMap();
    f.form.SetSelectTool();
    TPictureView* view = f.form.Editor().MainImage;
    TElementList* list = f.form.Editor().elementList;
    const auto mouse = [view](QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        SendMouse(view, type, at, modifiers);
    };
    const auto click = [&](QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        mouse(QEvent::MouseButtonPress, at, modifiers);
        mouse(QEvent::MouseButtonRelease, at, modifiers);
    };
    const auto drag = [&](QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        mouse(QEvent::MouseButtonPress, from, modifiers);
        mouse(QEvent::MouseMove, to, modifiers);
        mouse(QEvent::MouseButtonRelease, to, modifiers);
    };
    const auto point = [&](int k, int i) {
        // A copy, since the record changes under later events.
        const TPoint p = map.Document.Element(k).Points[i];
        return QPoint(p.X, p.Y);
    };
    QUndoStack& history = f.form.Editor().Document.History;

    // The first region in the list wins; Alt at the same spot goes down the stack, round to the top.
    click({40, 30});
    QCOMPARE(list->SelectedElement(), 1);
    click({40, 30}, Qt::AltModifier);
    QCOMPARE(list->SelectedElement(), 2);
    click({40, 30}, Qt::AltModifier);
    QCOMPARE(list->SelectedElement(), 1);
    // So does a plain click again at that spot (window managers take Alt and a click), and Select Region Below.
    click({40, 30});
    QCOMPARE(list->SelectedElement(), 2);
    // A single pixel away is a new spot, so picking starts at the top region again.
    click({41, 31});
    QCOMPARE(list->SelectedElement(), 1);
    QAction* below = f.form.Action(QStringLiteral("selectRegionBelow"));
    QVERIFY(below->isEnabled());
    below->trigger();
    QCOMPARE(list->SelectedElement(), 2);
    // A double click's first click goes down the stack; the double click edits the region it started on.
    {
        // Region 2 is selected before the pair of clicks and has to be selected after it.
        ElementDialogAnswerer edit(false);
        click({40, 30});
        mouse(QEvent::MouseButtonDblClick, {40, 30});
        mouse(QEvent::MouseButtonRelease, {40, 30});
        QCOMPARE(edit.opened, 1);
        QCOMPARE(list->SelectedElement(), 2);
    }
    // From the pop-up menu it takes the spot of the right click.
    Send(view, {'p', Qt::RightButton, 60, 50});
    Send(view, {'r', Qt::RightButton, 60, 50});
    // The selection is moved to region 1 on purpose, and (60, 50) is inside region 2 only. So the
    // command can arrive at 2 only from the spot of the right click.
    list->SelectElement(1);
    below->trigger();
    QCOMPARE(list->SelectedElement(), 2);
    click({5, 70});
    // No region covers (5, 70), and a click on bare picture clears the selection.
    QCOMPARE(list->SelectedElement(), 0);
    // Selecting is no edit and leaves no step.
    QCOMPARE(history.count(), 0);

    // Moving, and moving level with Shift.
    drag({60, 50}, {70, 55});
    // Both corners move by the same (10, 5), so the size stays 40 by 40.
    QCOMPARE(point(2, 0), QPoint(40, 25));
    QCOMPARE(point(2, 1), QPoint(80, 65));
    QCOMPARE(history.undoText(), QStringLiteral("Move Region 2"));
    QCOMPARE(list->SelectedElement(), 2);
    drag({60, 50}, {70, 53}, Qt::ShiftModifier);
    // The drag was (10, 3). Shift keeps the larger direction, so x goes on from 40 to 50 and y
    // stays at 25.
    QCOMPARE(point(2, 0), QPoint(50, 25));

    // A corner of the polygon; its first corner takes the closing copy along.
    click({100, 20});
    QCOMPARE(list->SelectedElement(), 3);
    // The polygon was selected by the click before; a press on a corner of the selected region
    // drags that corner instead of the whole region.
    drag({80, 10}, {85, 5});
    QCOMPARE(point(3, 0), QPoint(85, 5));
    // Points 0 and 3 are the same corner. If the last did not follow, the outline would no longer
    // close.
    QCOMPARE(point(3, 3), QPoint(85, 5));
    // The other corners stay, which sets a reshape apart from a move.
    QCOMPARE(point(3, 1), QPoint(120, 10));
    QCOMPARE(history.undoText(), QStringLiteral("Reshape Region 3"));

    // Nudges of one region are one step.
    click({15, 15});
    // Counted before the first key, so the check below holds whatever steps came earlier.
    const int steps = history.count();
    for (int i = 0; i < 3; ++i) QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    // Three arrow keys move it 3 to the right, and one with Shift moves it 10 down.
    QCOMPARE(point(1, 0), QPoint(13, 20));
    QCOMPARE(history.count(), steps + 1);
    // Undo and redo keep the region selected, and the next nudge moves it.
    f.form.Action(QStringLiteral("undo"))->trigger();
    // One undo takes back all four key presses, as they share a step.
    QCOMPARE(point(1, 0), QPoint(10, 10));
    QCOMPARE(list->SelectedElement(), 1);
    f.form.Action(QStringLiteral("redo"))->trigger();
    QCOMPARE(list->SelectedElement(), 1);
    f.form.Action(QStringLiteral("undo"))->trigger();
    QTest::keyClick(view, Qt::Key_Right);
    // One pixel from the restored place: nothing of the undone nudges is added in.
    QCOMPARE(point(1, 0), QPoint(11, 10));
    f.form.Action(QStringLiteral("undo"))->trigger();
    // A region deleted and brought back is selected again.
    QTest::keyClick(view, Qt::Key_Delete);
    // No corner is chosen, so Delete removes the region itself.
    QCOMPARE(map.Document.ElementCount, 2);
    f.form.Action(QStringLiteral("undo"))->trigger();
    QCOMPARE(list->SelectedElement(), 1);

    // The status bar names the point under the pointer and the link a browser follows there.
    mouse(QEvent::MouseMove, {40, 30});
    // Where regions overlap this has to follow list order, as a browser does; at this point region
    // 2 has been moved off the spot.
    QCOMPARE(f.form.pointerNote->text(), QStringLiteral("40, 30: one.html"));
    mouse(QEvent::MouseMove, {5, 70});
    QCOMPARE(f.form.pointerNote->text(), QStringLiteral("5, 70: index.html (default)"));

    // A double click on a region edits it.
    {
        ElementDialogAnswerer edit(false);
        mouse(QEvent::MouseButtonPress, {12, 12});
        mouse(QEvent::MouseButtonRelease, {12, 12});
        mouse(QEvent::MouseButtonDblClick, {12, 12});
        mouse(QEvent::MouseButtonRelease, {12, 12});
        QCOMPARE(edit.opened, 1);
        QCOMPARE(edit.seenUrl, QStringLiteral("one.html"));
    }

    // Undo in the middle of a drag puts the dragged region back first.
    mouse(QEvent::MouseButtonPress, {15, 15});
    mouse(QEvent::MouseMove, {25, 25});
    // The region follows the pointer during the drag, so the record already has the new place
    // before the release.
    QCOMPARE(point(1, 0), QPoint(20, 20));
    f.form.Action(QStringLiteral("undo"))->trigger();
    mouse(QEvent::MouseButtonRelease, {25, 25});
    // The release comes after the drag was called off and must not apply it again.
    QCOMPARE(point(1, 0), QPoint(10, 10));
    f.form.Action(QStringLiteral("redo"))->trigger();

    // Escape clears the selection; undoing every step gives the regions back.
    click({100, 20});
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(list->SelectedElement(), 0);
    while (history.canUndo()) history.undo();
    // The regions are still there after every undo because AddElement put them in without a step;
    // only their changes were taken back.
    QCOMPARE(point(2, 0), QPoint(30, 20));
    QCOMPARE(point(3, 0), QPoint(80, 10));
}

// Copy puts a region on the clipboard as JSON and as an AREA line; Paste and
// Duplicate add regions as one step each, within the 100-region capacity;
// Cut removes what it copied.
void DrawingTest::clipboardAndDuplicate()
{
    Forms f;
    TMapEditorDocument& document = f.form.Editor().Document;
    TMapDocumentState& map = document.Map;
    AddElement(map, rsRect, {{10, 10}, {40, 30}});
    StoreText(map.Document.Element(1).URL, "one.html");
    AddElement(map, rsPoly, {{50, 50}, {90, 50}, {70, 80}, {50, 50}});
    document.RedrawMap();
    // Kept for the comparison at the end of the test, taken before any command has run.
    const QByteArray start = Stored(map.Document);
    TElementList* list = f.form.Editor().elementList;
    const auto run = [&](const char* command) { f.form.Action(QLatin1String(command))->trigger(); };

    list->SelectElement(1);
    run("copy");
    // The clipboard owns this object, so it is read at once, before something else is copied.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied->hasFormat(TCommands::RegionsMimeType));
    QCOMPARE(copied->text(), QStringLiteral("   <AREA SHAPE=\"RECT\" COORDS=\"10,10,40,30\" HREF=\"one.html\">\r\n"));
    // Each paste of a copy lands 10 pixels right of and below the last, not over it.
    const auto corners = [&](int k) {
        const TMapElement& e = map.Document.Element(k);
        return std::pair{QPoint(e.Points[0].X, e.Points[0].Y), QPoint(e.Points[1].X, e.Points[1].Y)};
    };
    run("paste");
    QCOMPARE(map.Document.ElementCount, 3);
    // The copied rectangle from (10, 10) to (40, 30), moved 10 both ways.
    QCOMPARE(corners(3), std::pair(QPoint(20, 20), QPoint(50, 40)));
    QCOMPARE(ReadText(map.Document.Element(3).URL), std::string("one.html"));
    // The new region is selected, so it can be moved or edited straight away.
    QCOMPARE(list->SelectedElement(), 3);
    QCOMPARE(document.History.undoText(), QStringLiteral("Paste Region"));
    run("paste");
    // Twice the distance from the original, and so beside the first paste rather than on top of
    // it.
    QCOMPARE(corners(4), std::pair(QPoint(30, 30), QPoint(60, 50)));
    // Leaves three regions, so the duplicate below becomes number 4.
    run("undo");
    list->SelectElement(2);
    run("duplicate");
    QCOMPARE(map.Document.ElementCount, 4);
    // The third corner went from 70 to 80, and the closing point from y 50 to 60, so the outline
    // moved as a whole.
    QCOMPARE(map.Document.Element(4).Points[2].X, 80);
    QCOMPARE(map.Document.Element(4).Points[3].Y, 60);
    list->SelectElement(1);
    run("cut");
    QCOMPARE(map.Document.ElementCount, 3);
    QCOMPARE(document.History.undoText(), QStringLiteral("Cut Region 1"));
    // What was cut comes back where it was.
    run("paste");
    // No shift this time, as the original is gone and nothing lies beneath. The region is back in
    // its place on the picture, but last in the list.
    QCOMPARE(corners(4), std::pair(QPoint(10, 10), QPoint(40, 30)));
    run("undo");

    // A full map takes no more; a clipboard that holds no regions pastes nothing.
    while (map.Document.ElementCount < MaxRegions) AddElement(map, rsRect, {{0, 0}, {5, 5}});
    document.RedrawMap();
    run("paste");
    QCOMPARE(map.Document.ElementCount, MaxRegions);
    QCOMPARE(f.form.statusBar()->currentMessage(), QStringLiteral("A map holds at most 10,000 regions."));
    while (map.Document.ElementCount > 3) map.DeleteElement(map.Document.ElementCount);
    // Not deleted here: setMimeData hands it over to the clipboard.
    auto* damaged = new QMimeData;
    // Valid JSON under the right type, but points is a number where a list belongs, so it gets
    // past the parser and has to fail on its content.
    damaged->setData(TCommands::RegionsMimeType, "{\"elements\": [{\"points\": 5}]}");
    QApplication::clipboard()->setMimeData(damaged);
    QString error;
    PressInNextBox(QMessageBox::Ok, &error);
    run("paste");
    QCOMPARE(error, QStringLiteral("The clipboard: element 1: points must be a list of 1 to 200 points."));
    // Bad data adds nothing, not even a part of it.
    QCOMPARE(map.Document.ElementCount, 3);
    // Far more regions than a map holds are refused from a count, before any is read.
    QByteArray many = "{\"elements\": [{}";
    // With the element before the loop this gives 20,001 of them, and the outer object makes
    // 20,002, one more than the 20,001 the message names.
    for (int i = 0; i < 2 * MaxRegions; ++i) many += ",{}";
    auto* tooMany = new QMimeData;
    tooMany->setData(TCommands::RegionsMimeType, many + "]}");
    QApplication::clipboard()->setMimeData(tooMany);
    PressInNextBox(QMessageBox::Ok, &error);
    run("paste");
    // The editor writes the numbers as the locale writes them.
    QCOMPARE(error, QStringLiteral("The clipboard holds more than %1 objects, more than a document of %2 regions has.")
                        .arg(QLocale().toString(20001), QLocale().toString(10000)));
    QCOMPARE(map.Document.ElementCount, 3);
    // Text with no areas in it says so.
    for (const char* text : {"plain words", "<map name=\"m\"><area shape=\"rect\" coords=\"1\"></map>"}) {
        // The second text does have an area tag, but a rectangle with one coordinate is no usable
        // area, so it is answered like plain words.
        QApplication::clipboard()->setText(QString::fromLatin1(text));
        QString said;
        const auto seen = PressInNextBox(QMessageBox::Ok, &said);
        run("paste");
        QVERIFY2(*seen, text);
        QCOMPARE(said, QStringLiteral("The clipboard holds no image map areas."));
        QCOMPARE(map.Document.ElementCount, 3);
    }

    while (document.History.canUndo()) document.History.undo();
    map.Document.ElementCount = 2; // the regions added by hand above went round the history
    // Only the front of the record is compared. The regions added by hand filled slots further on,
    // which no undo step restores.
    QCOMPARE(Stored(map.Document).left(4 + 3 * 256 + 2 * 2424),
             start.left(4 + 3 * 256 + 2 * 2424));
}

// With the Select tool, a double click on a polygon's edge adds a corner
// there, and Delete removes the selected corner, within 3 to 199 corners.
void DrawingTest::polygonCornersAddedAndRemoved()
{
    Forms f;
    TMapDocumentState& map = f.form.Editor().Document.Map;
    // Four corners and the closing copy of the first.
    AddElement(map, rsPoly, {{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10}});
    map.BeginElement(rsPoly); // 199 corners around a ring, far enough apart to leave room between handles
    // 6.2832 is about two pi, so the steps go once round the ring and stop one short of the first
    // corner.
    for (int i = 0; i < MaxPoints - 1; ++i)
        map.AddPoint(static_cast<int>(550 + 400 * std::cos(i * 6.2832 / 199)),
                     static_cast<int>(550 + 400 * std::sin(i * 6.2832 / 199)));
    // Copied from the stored point and not worked out again, so that it equals the first corner
    // exactly.
    map.AddPoint(map.Document.Element(2).Points[0].X, map.Document.Element(2).Points[0].Y);
    f.form.Editor().Document.RedrawMap();
    f.form.SetSelectTool();
    TPictureView* view = f.form.Editor().MainImage;
    const auto mouse = [view](QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        SendMouse(view, type, at, modifiers);
    };
    const auto click = [&](QPoint at) {
        mouse(QEvent::MouseButtonPress, at);
        mouse(QEvent::MouseButtonRelease, at);
    };
    // The first click is part of the sequence, as on a real platform, so adding a corner has to
    // work after the selection that click causes.
    const auto doubleClick = [&](QPoint at) {
        click(at);
        mouse(QEvent::MouseButtonDblClick, at);
        mouse(QEvent::MouseButtonRelease, at);
    };
    // Counts the corners of the whole shape, without the closing copy, also where the slot has
    // only a shorter form.
    const auto corners = [&](int k) { return CornerCount(map.Document.Shape(k)); };
    QUndoStack& history = f.form.Editor().Document.History;

    click({50, 50});
    // Halfway along the top edge from (10, 10) to (90, 10). The new corner goes between those two
    // and so becomes point 1.
    doubleClick({50, 10});
    QCOMPARE(corners(1), 5);
    QCOMPARE(map.Document.Element(1).Points[1].X, 50);
    QCOMPARE(history.undoText(), QStringLiteral("Add Corner to Region 1"));
    // The last 3 is the refused attempt: a polygon with three corners loses none, and the status
    // bar says so.
    for (const int expected : {4, 3, 3}) {
        click({20, 20}); // the polygon, then its second corner's handle, then Delete
        // Read anew each time, because a deletion moves the next corner into this place.
        const TPoint corner = map.Document.Element(1).Points[1];
        click({corner.X, corner.Y});
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(corners(1), expected);
    }
    QCOMPARE(f.form.statusBar()->currentMessage(), QStringLiteral("A polygon keeps at least 3 corners."));
    // Still closed after the deletions: the last point repeats the first.
    QCOMPARE(map.Document.Element(1).Points[map.Document.Element(1).LastPoint].X, map.Document.Element(1).Points[0].X);

    // A polygon of 199 corners takes a 200th, which its whole outline keeps
    // beside the slot's simplification; undo gives the slot back whole.
    const TPoint a = map.Document.Element(2).Points[0], b = map.Document.Element(2).Points[1];
    // The centre of the ring, away from all handles, so this selects the region and no corner.
    click({550, 550});
    doubleClick({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
    QCOMPARE(corners(2), SlotCorners + 1);
    QVERIFY(map.Document.Extra(2).Outline);
    QVERIFY(map.Document.Element(2).LastPoint <= SlotCorners);
    history.undo();
    // Undo drops the separate outline too. If it stayed behind, it would go on hiding the restored
    // slot.
    QCOMPARE(corners(2), SlotCorners);
    QVERIFY(!map.Document.Extra(2).Outline);
    QCOMPARE(map.Document.Element(2).LastPoint, SlotCorners);

    // With no corner chosen, Delete removes the region at once.
    click({550, 550});
    // The click at the centre chose no corner, so the key acts on the whole region, and without a
    // question.
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(map.Document.ElementCount, 1);
    QVERIFY(!QApplication::activeModalWidget());
}

// Each handle of a rectangle and of a circle, dragged 6 right and 8 down with
// the Select tool, as one step that undo takes back.
void DrawingTest::resizeFromEachHandle()
{
    Forms f;
    TMapDocumentState& map = f.form.Editor().Document.Map;
    AddElement(map, rsRect, {{20, 20}, {60, 50}});
    // The box around a circle with its centre at (120, 40) and a radius of 20.
    AddElement(map, rsCircle, {{100, 20}, {140, 60}});
    f.form.Editor().Document.RedrawMap();
    f.form.SetSelectTool();
    TPictureView* view = f.form.Editor().MainImage;
    const auto mouse = [view](QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        SendMouse(view, type, at, modifiers);
    };
    // A side handle of the rectangle moves just its own side: the top one goes down 8 and ignores
    // the 6. The circle keeps its centre and changes its radius: the left handle moved 6 inwards
    // gives 14, so (106, 26) to (134, 54), and the bottom one moved 8 outwards gives 28.
    const struct {
        int k;
        QPoint handle, inside;
        Points after;
    } drags[] = {
        {1, {20, 20}, {40, 35}, {{26, 28}, {60, 50}}}, {1, {60, 20}, {40, 35}, {{20, 28}, {66, 50}}},
        {1, {60, 50}, {40, 35}, {{20, 20}, {66, 58}}}, {1, {20, 50}, {40, 35}, {{26, 20}, {60, 58}}},
        {1, {40, 20}, {40, 35}, {{20, 28}, {60, 50}}}, {1, {60, 35}, {40, 35}, {{20, 20}, {66, 50}}},
        {1, {40, 50}, {40, 35}, {{20, 20}, {60, 58}}}, {1, {20, 35}, {40, 35}, {{26, 20}, {60, 50}}},
        {2, {100, 40}, {120, 40}, {{106, 26}, {134, 54}}}, {2, {140, 40}, {120, 40}, {{94, 14}, {146, 66}}},
        {2, {120, 20}, {120, 40}, {{108, 28}, {132, 52}}}, {2, {120, 60}, {120, 40}, {{92, 12}, {148, 68}}},
    };
    for (const auto& d : drags) {
        mouse(QEvent::MouseButtonPress, d.inside); // picks the region
        mouse(QEvent::MouseButtonRelease, d.inside);
        // The click before has selected the region, so this press takes hold of the handle.
        mouse(QEvent::MouseButtonPress, d.handle);
        mouse(QEvent::MouseMove, d.handle + QPoint(6, 8));
        mouse(QEvent::MouseButtonRelease, d.handle + QPoint(6, 8));
        QCOMPARE(StoredPoints(map.Document, d.k), d.after);
        QCOMPARE(f.form.Editor().Document.History.undoText(), QStringLiteral("Reshape Region %1").arg(d.k));
        // Puts the shape back, since each row of the table expects the original one.
        f.form.Action(QStringLiteral("undo"))->trigger();
    }
    QCOMPARE(StoredPoints(map.Document, 1), (Points{{20, 20}, {60, 50}}));
}

// Escape drops a polygon being drawn, as a change of tool does.
void DrawingTest::escapeDropsAnOpenPolygon()
{
    Forms f;
    // Three corners would be enough to close this polygon, so it is Escape that drops it and not a
    // lack of corners.
    f.form.SetTool(rsPoly);
    for (const auto& [x, y] : Points{{10, 10}, {50, 10}, {50, 50}})
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, x, y});
    QVERIFY(f.form.Editor().Tool().ShapeInProgress());
    QTest::keyClick(f.form.Editor().MainImage, Qt::Key_Escape);
    QVERIFY(!f.form.Editor().Tool().ShapeInProgress());
    QCOMPARE(f.form.Editor().Document.Map.Document.ElementCount, 0);
    // The polygon was never added, so the document is as clean as before the first click.
    QVERIFY(!f.form.Editor().Document.Modified());
}

// A click with the Trace tool makes the region around it a polygon whose
// texts are asked for as after drawing: OK keeps it as one step, Cancel
// drops it; a click that finds no region says why.
void DrawingTest::traceToolMakesAPolygonAtAClick()
{
    Forms f;
    QImage picture(100, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // picture is handed to the editor.
    QPainter(&picture).fillRect(20, 10, 50, 40, QColor(200, 30, 30));
    f.form.Editor().ShowPicture(picture);
    f.form.Action(QStringLiteral("traceTool"))->trigger();
    QVERIFY(f.form.Editor().Tracing());
    TImageMap& record = f.form.Editor().Document.Map.Document;
    StoreText(record.Element(1).URL, "room2.html"); // left in the free slot by an earlier map
    {
        QStringList listed; // the list's row while the dialog asks
        // Looks at the list while the dialog asks: the region already has a row then, and the old
        // URL of the free slot must not show in it.
        ElementDialogAnswerer cancel(false, [&](TElementDialog*) {
            const QAbstractItemModel* rows = f.form.Editor().elementList->model();
            if (rows->rowCount() > 0) listed << rows->index(0, 0).data().toString();
        });
        // The press alone traces. There is no shape to drag out.
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 40, 30});
        QCOMPARE(cancel.opened, 1);
        // Exactly one row, with an empty link.
        QCOMPARE(listed, QStringList({QString()}));
    }
    QCOMPARE(record.ElementCount, 0);
    {
        ElementDialogAnswerer ok;
        Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 40, 30});
        Send(f.form.Editor().MainImage, {'r', Qt::LeftButton, 40, 30});
    }
    QCOMPARE(record.ElementCount, 1);
    // The filled block starts at (20, 10) and is 50 by 40, so the outline runs to 70 and 50, the
    // outer edges of its last pixels.
    QCOMPARE(StoredPoints(record, 1), Points({{20, 10}, {20, 50}, {70, 50}, {70, 10}, {20, 10}})); // its pixel edges
    QCOMPARE(f.form.Action(QStringLiteral("undo"))->text(), QStringLiteral("&Undo Draw Region 1"));

    // At this tolerance the white ground and the red block count as the same, so no edge is left
    // to follow.
    f.form.traceTolerance->setValue(255); // everything is one colour now
    Send(f.form.Editor().MainImage, {'p', Qt::LeftButton, 5, 5});
    QCOMPARE(record.ElementCount, 1);
    QVERIFY(f.form.statusBar()->currentMessage().startsWith(QStringLiteral("no region with clear edges here")));
}

// Trace All Regions with the dialog's preview: OK once the preview is
// there adds every area as one step, which one undo takes back whole; a
// selection band limits the search to the part it marked.
void DrawingTest::traceAllRegionsIsOneStep()
{
    Forms f;
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.fillRect(20, 20, 50, 40, QColor(200, 30, 30));
        painter.fillRect(100, 20, 60, 40, QColor(30, 200, 30));
        painter.fillRect(40, 90, 120, 40, QColor(30, 30, 200));
    }
    f.form.Editor().ShowPicture(picture);
    TImageMap& record = f.form.Editor().Document.Map.Document;
    // A region that is there already: the traced ones must come after it, and undo must leave it
    // alone.
    AddElement(f.form.Editor().Document.Map, rsRect, {{1, 1}, {5, 5}});
    f.form.Editor().Document.RedrawMap();
    // Runs Trace All and keeps what its dialog showed when OK was pressed.
    struct TShown {
        bool seen = false;
        QString counted;
        bool banded = false;
    };
    const auto traceAll = [&f] {
        // Shared with the function below, which fills it while the dialog is open.
        auto shown = std::make_shared<TShown>();
        AnswerNextModal<TTraceAllDialog>([shown](TTraceAllDialog* dialog) {
            QPushButton* ok = dialog->buttons->button(QDialogButtonBox::Ok);
            // The preview is worked out while the dialog is showing, so events must go on running
            // until it enables OK. The deadline keeps a preview that never arrives from blocking
            // for good.
            for (QDeadlineTimer wait(10000); !ok->isEnabled() && !wait.hasExpired();)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            *shown = {true, dialog->countLabel->text(), dialog->onlyInBand->isChecked()};
            ok->click();
        });
        f.form.Action(QStringLiteral("traceAllRegions"))->trigger();
        // Filled by now, as trigger returns only when the dialog has closed.
        return *shown;
    };
    TShown shown = traceAll();
    QVERIFY(shown.seen);
    QCOMPARE(shown.counted, QStringLiteral("3 regions"));
    QVERIFY(!shown.banded);
    // The region from before and the three blocks.
    QCOMPARE(record.ElementCount, 4);
    QCOMPARE(StoredPoints(record, 2), Points({{20, 20}, {20, 60}, {70, 60}, {70, 20}, {20, 20}}));
    // The step's name has the count, and a single undo covers all three.
    QCOMPARE(f.form.Action(QStringLiteral("undo"))->text(), QStringLiteral("&Undo Trace All Regions (3 regions)"));
    f.form.Action(QStringLiteral("undo"))->trigger();
    QCOMPARE(record.ElementCount, 1);
    f.form.Action(QStringLiteral("redo"))->trigger();
    QCOMPARE(record.ElementCount, 4);
    // Back to the one region, so the second search starts from the same state as the first.
    f.form.Action(QStringLiteral("undo"))->trigger();

    f.form.Action(QStringLiteral("selectTool"))->trigger();
    TPictureView* view = f.form.Editor().MainImage;
    // Starts on bare picture. A press on a region would move it instead of drawing a band.
    SendMouse(view, QEvent::MouseButtonPress, {90, 10});
    SendMouse(view, QEvent::MouseMove, {130, 40});
    SendMouse(view, QEvent::MouseMove, {180, 80});
    SendMouse(view, QEvent::MouseButtonRelease, {180, 80});
    shown = traceAll();
    // The band from (90, 10) to (180, 80) holds only the green block: the red one ends at x 70 and
    // the blue one begins at y 90.
    QCOMPARE(shown.counted, QStringLiteral("1 region"));
    // The dialog ticks this by itself when there is a band; the test never sets it.
    QVERIFY(shown.banded);
    QCOMPARE(record.ElementCount, 2);
    QCOMPARE(StoredPoints(record, 2), Points({{100, 20}, {100, 60}, {160, 60}, {160, 20}, {100, 20}}));
}

// Supplies main with an application object. The moc output is included after it because the
// Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(DrawingTest)
#include "DrawingTest.moc"
