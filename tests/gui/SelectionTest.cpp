// Several regions at once: selecting them, the steps that work on them, the
// element dialog for several, and the grid and snapping.
#include "EditorFixture.h"
#include "StoredRecord.h"

#include "editor/CoordinateTable.h"
#include "editor/ElementList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QLabel>
#include <QStatusBar>

namespace {

using Selection = std::vector<std::int32_t>;

// Four 20 x 20 rectangles: three in a row along the top, one below the first.
struct Four : Forms {
    // Regions are numbered from 1 in the order added, and each gets "u" and its number as its URL.
    // The URL goes along when the list is reordered, so Urls() can tell which region ended up
    // where.
    Four()
    {
        TMapDocumentState& map = form.Editor().Document.Map;
        // Region 1 spans (10, 10) to (30, 30), region 2 starts at (40, 10), region 3 at (70, 10)
        // and region 4 at (10, 40). The tests' points follow from this: (20, 20) hits 1, (50, 20)
        // hits 2, (80, 20) hits 3 and (20, 50) hits 4.
        for (const auto& [x, y] : {std::pair{10, 10}, {40, 10}, {70, 10}, {10, 40}}) {
            AddElement(map, rsRect, {{x, y}, {x + 20, y + 20}});
            StoreText(map.Document.Element(map.CurrentIndex).URL, std::string("u").append(std::to_string(map.CurrentIndex)));
        }
        // The regions were written straight into the record, past the undo history, so the picture
        // has to be redrawn by hand and the history starts at zero steps.
        form.Editor().Document.RedrawMap();
        form.SetSelectTool();
    }
    TPictureView* View() { return form.Editor().MainImage; }
    Selection Selected() { return form.Editor().Selection(); }
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        SendMouse(View(), QEvent::MouseButtonPress, at, modifiers);
        SendMouse(View(), QEvent::MouseButtonRelease, at, modifiers);
    }
    // The stop halfway gives the view two moves between press and release, so a step that grew
    // with every move instead of following the pointer would show.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        SendMouse(View(), QEvent::MouseButtonPress, from, modifiers);
        SendMouse(View(), QEvent::MouseMove, (from + to) / 2, modifiers);
        SendMouse(View(), QEvent::MouseMove, to, modifiers);
        SendMouse(View(), QEvent::MouseButtonRelease, to, modifiers);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(View(), Qt::Key(key), modifiers); }
    // A disabled action ignores trigger() without a word, so callers have to check the effect.
    void Run(const char* command) { form.Action(QLatin1String(command))->trigger(); }
    QUndoStack& History() { return form.Editor().Document.History; }
    TImageMap& Record() { return form.Editor().Record(); }
    // Reads the list front to back from element 1; after regions 1 and 3 are deleted it gives "u2
    // u4".
    QString Urls()
    {
        QStringList urls;
        for (std::int32_t k = 1; k <= Record().ElementCount; ++k) urls << QString::fromStdString(ReadText(Record().Element(k).URL));
        return urls.join(QLatin1Char(' '));
    }
    // The index counts points as stored. For the rectangles made above, 0 is the top left corner,
    // but a drawn one keeps the order of its drag.
    QPoint Corner(std::int32_t k, int i)
    {
        const TPoint p = Record().Element(k).Points[i];
        return {p.X, p.Y};
    }
};

// The union of what a widget was asked to paint, from when it is made.
class PaintedArea : public QObject {
public:
    // Qt drops the filter when this object goes, so a PaintedArea in a loop body counts for that
    // one pass.
    explicit PaintedArea(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        // False lets the event through, so the widget still paints.
        return false;
    }
};

} // namespace

// Lets the tables below hold a gesture as a column. The macro must stand at global scope, hence
// after the unnamed namespace; Selection needs none, as Qt handles vectors of known types itself.
Q_DECLARE_METATYPE(std::function<void(Four&)>)

class SelectionTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, and a slot with a matching _data slot once for
    // every row of that table, so the names must stay paired.
    void gestures_data();
    void gestures();
    void groupStepsAreOneStepEach_data();
    void groupStepsAreOneStepEach();
    void elementDialogForSeveral();
    void arrangeFromTheMenus();
    void gridAndSnapping();
    void historyKeepsWithinItsBudget();
    void stepsRepaintOnlyWhereTheRegionsWereAndAre();
    void keptRegionsPaintAsFreshOnes();
};

void SelectionTest::gestures_data()
{
    QTest::addColumn<std::function<void(Four&)>>("gesture");
    // Compared as a vector, so the order of selecting counts too, not just which regions are in
    // it.
    QTest::addColumn<Selection>("selected");
    using F = std::function<void(Four&)>;
    // The F around the lambda is needed: a row's value must have exactly the column's type, and a
    // bare lambda has a type of its own.
    QTest::newRow("a click picks one") << F([](Four& f) { f.Click({20, 20}); }) << Selection{1};
    QTest::newRow("Shift and a click adds") << F([](Four& f) {
        f.Click({20, 20});
        f.Click({50, 20}, Qt::ShiftModifier);
    }) << Selection{1, 2};
    QTest::newRow("Shift and a click takes out") << F([](Four& f) {
        f.Click({20, 20});
        f.Click({50, 20}, Qt::ShiftModifier);
        f.Click({20, 20}, Qt::ShiftModifier);
    }) << Selection{2};
    // The drag starts off every region, so it draws a band. Regions 1 and 2 lie within x 5 to 75
    // and y 5 to 35; region 3 runs from 70 to 90 and sticks out, and region 4 starts at y 40.
    QTest::newRow("a band takes those wholly inside") << F([](Four& f) { f.Drag({5, 5}, {75, 35}); }) << Selection{1, 2};
    QTest::newRow("Ctrl: those it touches") << F([](Four& f) { f.Drag({5, 5}, {75, 35}, Qt::ControlModifier); })
                                            << Selection{1, 2, 3};
    // Region 4 was picked first, so it stays ahead of the one the band adds.
    QTest::newRow("Shift: the band adds") << F([](Four& f) {
        f.Click({20, 50});
        f.Drag({5, 5}, {35, 35}, Qt::ShiftModifier);
    }) << Selection{4, 1};
    QTest::newRow("a click on one of several selects it alone") << F([](Four& f) {
        f.Run("selectAll");
        f.Click({50, 20});
    }) << Selection{2};
    QTest::newRow("a click on an empty spot clears") << F([](Four& f) {
        f.Drag({5, 5}, {75, 35});
        f.Click({95, 75});
    }) << Selection{};
    QTest::newRow("Ctrl+A selects all") << F([](Four& f) { f.Run("selectAll"); }) << Selection{1, 2, 3, 4};
    QTest::newRow("Escape clears") << F([](Four& f) {
        f.Run("selectAll");
        f.Key(Qt::Key_Escape);
    }) << Selection{};
    // From 2 the three presses go to 3, to 4 and round to 1.
    QTest::newRow("Tab goes on in list order, round") << F([](Four& f) {
        f.Click({50, 20});
        f.Key(Qt::Key_Tab);
        f.Key(Qt::Key_Tab);
        f.Key(Qt::Key_Tab);
    }) << Selection{1};
    QTest::newRow("Shift+Tab goes back, round") << F([](Four& f) {
        f.Click({20, 20});
        f.Key(Qt::Key_Tab, Qt::ShiftModifier);
    }) << Selection{4};
    // Rows count from 0 and regions from 1: row 2 is region 3 and row 0 is region 1.
    QTest::newRow("the list selects several, in the order clicked") << F([](Four& f) {
        TElementList* list = f.form.Editor().elementList;
        const auto rowCentre = [&](int row) { return list->visualRect(list->model()->index(row, 0)).center(); };
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(0));
    }) << Selection{3, 1};
}

void SelectionTest::gestures()
{
    QFETCH(std::function<void(Four&)>, gesture);
    QFETCH(Selection, selected);
    Four f;
    gesture(f);
    QCOMPARE(f.Selected(), selected);
    // Selecting is not a step to undo.
    QCOMPARE(f.History().count(), 0);
}

// Every row starts with regions 1 and 3 selected, which groupStepsAreOneStepEach() sees to before
// it runs the step.
void SelectionTest::groupStepsAreOneStepEach_data()
{
    QTest::addColumn<std::function<void(Four&)>>("step");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("urls"); // after the step
    QTest::addColumn<Selection>("selected"); // after the step
    QTest::addColumn<Selection>("undone"); // selected after undo
    using F = std::function<void(Four&)>;
    // The press lands on region 1, which is already selected, so the drag keeps both and moves
    // them together by (5, 7).
    QTest::newRow("drag") << F([](Four& f) { f.Drag({20, 20}, {25, 27}); }) << "Move 2 Regions" << "u1 u2 u3 u4"
                          << Selection{1, 3} << Selection{1, 3};
    // Three key presses, one of them with Shift, must merge into a single step, since the count is
    // compared with 1.
    QTest::newRow("nudges") << F([](Four& f) {
        f.Key(Qt::Key_Right);
        f.Key(Qt::Key_Right, Qt::ShiftModifier);
        f.Key(Qt::Key_Down);
    }) << "Nudge 2 Regions" << "u1 u2 u3 u4" << Selection{1, 3} << Selection{1, 3};
    QTest::newRow("delete") << F([](Four& f) { f.Key(Qt::Key_Delete); }) << "Delete 2 Regions" << "u2 u4" << Selection{} << Selection{1, 3};
    QTest::newRow("cut") << F([](Four& f) { f.Run("cut"); }) << "Cut 2 Regions" << "u2 u4" << Selection{} << Selection{1, 3};
    // The copies go to the end of the list as 5 and 6 and become the selection. Undo takes them
    // away and leaves nothing selected, unlike the steps on existing regions, which give back 1
    // and 3.
    QTest::newRow("paste") << F([](Four& f) {
        f.Run("copy");
        f.Run("paste");
    }) << "Paste 2 Regions" << "u1 u2 u3 u4 u1 u3" << Selection{5, 6} << Selection{};
    QTest::newRow("duplicate") << F([](Four& f) { f.Run("duplicate"); }) << "Duplicate 2 Regions"
                               << "u1 u2 u3 u4 u1 u3" << Selection{5, 6} << Selection{};
    // The front is the head of the list. The selection follows the regions to their new numbers,
    // here 1 and 2.
    QTest::newRow("to the front, in their order") << F([](Four& f) { f.Run("bringToFront"); })
                                                  << "Bring 2 Regions to Front" << "u1 u3 u2 u4" << Selection{1, 2} << Selection{1, 3};
    QTest::newRow("to the back") << F([](Four& f) { f.Run("sendToBack"); }) << "Send 2 Regions to Back"
                                 << "u2 u4 u1 u3" << Selection{3, 4} << Selection{1, 3};
    // Region 1 changes places with 2, and 3 with 4, so the selected ones end up as 2 and 4.
    QTest::newRow("down, the last held") << F([](Four& f) { f.Run("moveDown"); }) << "Move 2 Regions Down"
                                         << "u2 u1 u4 u3" << Selection{2, 4} << Selection{1, 3};
}

void SelectionTest::groupStepsAreOneStepEach()
{
    QFETCH(std::function<void(Four&)>, step);
    QFETCH(QString, name);
    QFETCH(QString, urls);
    QFETCH(Selection, selected);
    QFETCH(Selection, undone);
    Four f;
    // Taken before the clicks, so the comparison after undo also shows that selecting leaves the
    // stored bytes alone.
    const QByteArray before = Stored(f.Record());
    f.Click({20, 20});
    f.Click({80, 20}, Qt::ShiftModifier);
    QCOMPARE(f.Selected(), (Selection{1, 3}));
    step(f);
    QCOMPARE(f.History().count(), 1);
    QCOMPARE(f.History().undoText(), name);
    QCOMPARE(f.Urls(), urls);
    QCOMPARE(f.Selected(), selected);
    const QByteArray after = Stored(f.Record());
    // Without this, a step that did nothing would pass the undo comparison below.
    QVERIFY(after != before);
    f.Run("undo");
    QCOMPARE(Stored(f.Record()), before);
    QCOMPARE(f.Selected(), undone);
    f.Run("redo");
    QCOMPARE(Stored(f.Record()), after);
}

// A text the regions share shows and is kept; one that differs shows as
// "(several)" and changes nothing unless edited; no coordinates show.
void SelectionTest::elementDialogForSeveral()
{
    Four f;
    TImageMap& record = f.Record();
    // Regions 1 and 2 now share a target frame but differ in ALT text, in link and in whether they
    // link at all, which covers the cases of a shared and a mixed field.
    for (const std::int32_t k : {1, 2}) StoreText(record.Element(k).TargetFrame, "_blank");
    StoreText(record.Element(1).AltText, "first");
    record.Extra(2).NoLink = true;
    StoreText(record.Element(2).URL, "");
    f.form.Editor().Document.RedrawMap();
    f.form.Editor().SelectRegions({1, 2});
    {
        // The answerer must be in place before the action runs. A failed QCOMPARE in the lambda
        // leaves just the lambda, though the test is still marked as failed; the count of dialogs
        // opened shows that the checks ran at all.
        ElementDialogAnswerer ok(true, [](TElementDialog* form) {
            QCOMPARE(form->urlEdit->text(), QStringLiteral("u1")); // the one region that links
            QCOMPARE(form->noLinkCheck->checkState(), Qt::PartiallyChecked);
            QCOMPARE(form->targetFrameCombo->currentText(), QStringLiteral("_blank"));
            QCOMPARE(form->altTextEdit->text(), QString());
            QCOMPARE(form->altTextEdit->placeholderText(), QStringLiteral("(several)"));
            QVERIFY(!form->coordinateTable->isVisible());
            form->mouseOverEdit->setText(QStringLiteral("both"));
            // setText() clears the modified flag, so it is set by hand to pass for typing.
            form->mouseOverEdit->setModified(true);
        });
        f.Run("editElement");
        QCOMPARE(ok.opened, 1);
    }
    QCOMPARE(f.History().undoText(), QStringLiteral("Edit 2 Regions"));
    QCOMPARE(ReadText(record.Element(1).AltText), std::string("first"));
    QCOMPARE(ReadText(record.Element(2).AltText), std::string());
    // The half-checked box was left alone, so each region keeps its own setting, and region 2 does
    // not take over the "u1" that the dialog showed.
    QVERIFY(record.Extra(2).NoLink && !record.Extra(1).NoLink);
    QCOMPARE(ReadText(record.Element(2).URL), std::string());
    for (const std::int32_t k : {1, 2}) QCOMPARE(ReadText(record.Element(k).MouseOverText), std::string("both"));
    // An alt text typed away to nothing is an edit: both lose theirs.
    {
        ElementDialogAnswerer ok(true, [](TElementDialog* form) {
            // The field starts out empty because the texts differ, so its content is the same
            // before and after. The modified flag alone tells an erased text from an untouched
            // one, and it must come after clear(), which resets it.
            form->altTextEdit->setText(QStringLiteral("x"));
            form->altTextEdit->clear();
            form->altTextEdit->setModified(true);
        });
        f.Run("editElement");
    }
    QCOMPARE(ReadText(record.Element(1).AltText), std::string());
    // OK on what all share changes nothing.
    const int steps = f.History().count();
    {
        ElementDialogAnswerer ok(true, [](TElementDialog*) {});
        f.Run("editElement");
    }
    QCOMPARE(f.History().count(), steps);
    // Regions that share an empty link, as traced ones do, take an ALT text without one.
    for (const std::int32_t k : {3, 4}) StoreText(record.Element(k).URL, "");
    f.form.Editor().SelectRegions({3, 4});
    {
        ElementDialogAnswerer ok(true, [](TElementDialog* form) {
            form->altTextEdit->setText(QStringLiteral("room"));
            form->altTextEdit->setModified(true);
        });
        f.Run("editElement");
        QCOMPARE(ok.opened, 1);
    }
    for (const std::int32_t k : {3, 4}) QCOMPARE(ReadText(record.Element(k).AltText), std::string("room"));
}

void SelectionTest::arrangeFromTheMenus()
{
    Four f;
    QAction* alignTop = f.form.Action(QStringLiteral("alignTop"));
    QMenu* pictureMenu = nullptr;
    // The picture's context menu must offer the very same menu object as the menu bar's, not a
    // copy.
    for (QAction* item : f.View()->actions())
        if (item->menu() == f.form.arrangeMenu) pictureMenu = item->menu();
    QVERIFY(pictureMenu);
    QVERIFY(f.form.arrangeMenu->actions().contains(alignTop));
    // Aligning needs two regions, and distributing needs more than two. Region 4 is picked first,
    // which makes it the one the others align to.
    f.Click({20, 50});
    QVERIFY(!alignTop->isEnabled());
    f.Click({80, 20}, Qt::ShiftModifier);
    QVERIFY(alignTop->isEnabled());
    QVERIFY(!f.form.Action(QStringLiteral("distributeHorizontally"))->isEnabled());
    alignTop->trigger(); // the first selected stays: the fourth's top is 40
    // Just the top changes, from 10 to 40; the left side stays at 70.
    QCOMPARE(f.Corner(3, 0), QPoint(70, 40));
    QCOMPARE(f.Corner(4, 0), QPoint(10, 40));
    QCOMPARE(f.History().undoText(), QStringLiteral("Align Top"));
    QCOMPARE(f.Selected(), (Selection{4, 3}));
}

// Drawing and moving snap to the grid, to other regions' corners and to the
// picture's edges, with the marker shown; Alt turns snapping off.
void SelectionTest::gridAndSnapping()
{
    Forms f;
    TMapDocumentState& map = f.form.Editor().Document.Map;
    AddElement(map, rsRect, {{40, 40}, {60, 60}});
    f.form.Editor().Document.RedrawMap();
    TPictureView* view = f.form.Editor().MainImage;
    // Starts from a hidden grid, so that triggering showGrid turns it on.
    view->SetGrid(false, 10);
    f.form.Action(QStringLiteral("showGrid"))->trigger();
    f.form.Action(QStringLiteral("snap"))->trigger();
    QVERIFY(view->GridShown() && view->Snapping);
    // The grid shows where its lines lie 4 view pixels apart or more.
    QVERIFY(Shown(f.form).pixel(10, 5) != qRgb(255, 255, 255));
    view->SetGrid(true, 3);
    QCOMPARE(Shown(f.form).pixel(3, 5), qRgb(255, 255, 255));
    view->SetGrid(true, 10);

    // Draws a rectangle and accepts the dialog that comes with it. The marker has to be read
    // before the release, which clears it; the result is true if it showed during the drag and was
    // gone afterwards.
    const auto draw = [&](QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        ElementDialogAnswerer ok;
        f.form.SetTool(rsRect);
        SendMouse(view, QEvent::MouseButtonPress, from, modifiers);
        SendMouse(view, QEvent::MouseMove, to, modifiers);
        const bool marked = view->SnapMarker().has_value();
        SendMouse(view, QEvent::MouseButtonRelease, to, modifiers);
        return marked && !view->SnapMarker();
    };
    const auto corners = [&](std::int32_t k) {
        const TMapElement& e = map.Document.Element(k);
        return std::pair{QPoint(e.Points[0].X, e.Points[0].Y), QPoint(e.Points[1].X, e.Points[1].Y)};
    };
    QVERIFY(draw({13, 12}, {57, 38})); // the grid, then the rectangle's top right corner
    QCOMPARE(corners(2), std::pair(QPoint(10, 10), QPoint(60, 40)));
    QVERIFY(f.form.pointerNote->text().startsWith(QStringLiteral("60, 40"))); // the point snapped to
    // The last column is 99 and the last row 79, so the grid's 100 and 80 lie outside and the
    // edges take over: 97 goes to 99 and 77 to 79, while 3 goes to 0 and 83 to 80. The points stay
    // in the order drawn, not sorted.
    draw({97, 3}, {83, 77}); // the picture's edges, and the grid
    QCOMPARE(corners(3), std::pair(QPoint(99, 0), QPoint(80, 79)));
    // With Alt no marker shows, so draw() gives false and the points stay as the pointer had them.
    QVERIFY(!draw({13, 12}, {37, 33}, Qt::AltModifier));
    QCOMPARE(corners(4), std::pair(QPoint(13, 12), QPoint(37, 33)));
    QVERIFY(f.form.pointerNote->text().startsWith(QStringLiteral("37, 33")));

    // A move snaps the box: its corner nearest a pull goes there.
    f.form.SetSelectTool();
    f.form.Editor().Select(1);
    // The pointer moves by (6, 7), which would put the box at (46, 47). The grid point (50, 50)
    // pulls its corner, and the whole box goes along, so it keeps its size of 20 x 20.
    SendMouse(view, QEvent::MouseButtonPress, {50, 50});
    SendMouse(view, QEvent::MouseMove, {56, 57});
    SendMouse(view, QEvent::MouseButtonRelease, {56, 57});
    QCOMPARE(corners(1), std::pair(QPoint(50, 50), QPoint(70, 70)));
    // With Alt the box moves by exactly (2, 3), off the grid.
    SendMouse(view, QEvent::MouseButtonPress, {60, 60}, Qt::AltModifier);
    SendMouse(view, QEvent::MouseMove, {62, 63}, Qt::AltModifier);
    SendMouse(view, QEvent::MouseButtonRelease, {62, 63}, Qt::AltModifier);
    QCOMPARE(corners(1), std::pair(QPoint(52, 53), QPoint(72, 73)));
    QVERIFY(!view->SnapMarker());
}

// With room for one step only, each step lets the one before it go, with a
// note; what stays undoes to the same bytes, and the saved point stays
// where it was while its step does.
void SelectionTest::historyKeepsWithinItsBudget()
{
    Four f;
    TMapEditorDocument& document = f.form.Editor().Document;
    // A step takes more than this, yet the newest one is kept, so the history holds one step
    // rather than none.
    document.SetHistoryBudget(1);
    f.Drag({20, 20}, {22, 21});
    QCOMPARE(f.History().count(), 1);
    const QByteArray afterFirst = Stored(f.Record());
    f.Drag({50, 20}, {53, 24});
    QCOMPARE(f.History().count(), 1);
    QCOMPARE(f.History().undoText(), QStringLiteral("Move Region 2"));
    QVERIFY(f.form.statusBar()->currentMessage().contains(QStringLiteral("oldest step")));
    const QByteArray afterSecond = Stored(f.Record());
    f.Run("undo");
    // Undo goes back to the state after the first drag and no further, since the first step is
    // gone.
    QCOMPARE(Stored(f.Record()), afterFirst);
    QVERIFY(!f.History().canUndo());
    QVERIFY(document.Modified()); // the map as opened is no longer in the history
    f.Run("redo");
    QCOMPARE(Stored(f.Record()), afterSecond);

    // The saved point lies after the second step. The next drag pushes that step out, which leaves
    // the saved point at the very start of the history, where one undo reaches it.
    document.SetModified(false); // saved here
    f.Drag({80, 20}, {81, 25});
    QCOMPARE(f.History().count(), 1);
    QVERIFY(document.Modified());
    f.Run("undo");
    QVERIFY(!document.Modified());
    QCOMPARE(Stored(f.Record()), afterSecond);
}

// A nudge, an undo and a redo each repaint the region where it was and is,
// with its handles, and nothing of the regions beside it or of the picture
// around.
void SelectionTest::stepsRepaintOnlyWhereTheRegionsWereAndAre()
{
    Four f;
    f.Click({20, 20});
    // Paints still due from the set-up and the click must be done before measuring, or they would
    // count towards the first step.
    QCoreApplication::processEvents();
    for (const char* step : {"nudge", "undo", "redo"}) {
        PaintedArea area(f.View());
        // The std::string makes this compare the text and not the pointers.
        if (step == std::string("nudge")) f.Key(Qt::Key_Right);
        else f.Run(step);
        QCoreApplication::processEvents();
        // (31, 31) lies just off the region's bottom right corner at (30, 30), where its handle
        // reaches.
        QVERIFY2(area.painted.contains(QPoint(20, 20)) && area.painted.contains(QPoint(31, 31)), step);
        // One point inside each of the other three regions, and one on the bare picture.
        for (const QPoint elsewhere : {QPoint(50, 20), QPoint(80, 20), QPoint(20, 50), QPoint(60, 70)})
            QVERIFY2(!area.painted.contains(elsewhere), step);
    }
}

// Regions the view keeps, as it does for a map that paints slowly, show as
// painted afresh, over the whole view and any part of it, and a step makes
// the view paint them anew.
void SelectionTest::keptRegionsPaintAsFreshOnes()
{
    Four f;
    TPictureView* view = f.View();
    // The part cuts through regions 1 and 2 and does not start at the origin, so a wrong offset in
    // the kept picture would show.
    const QRect whole(0, 0, 100, 80), part(15, 5, 40, 30);
    const auto paint = [&](const QRect& area) {
        // A new QImage holds undefined pixels, so the comparisons hold only if Paint() fills the
        // whole frame.
        QImage frame(area.size(), QImage::Format_RGB32);
        view->Paint(frame, area);
        return frame;
    };
    // The reference is painted before the limit is lowered, with nothing selected.
    const QImage fresh = paint(whole);
    // With a limit of 0 any paint counts as slow.
    view->KeepRegionsAfter(0);
    for (int i = 0; i < 3; ++i) QCOMPARE(paint(whole), fresh); // found slow twice: kept from the third paint on
    QCOMPARE(paint(part), fresh.copy(part));
    f.Click({20, 20});
    f.Key(Qt::Key_Right);
    // Escape takes the handles away again, so the moved region is what differs from the first
    // reference.
    f.Key(Qt::Key_Escape);
    view->KeepRegionsAfter(TPictureView::KeepRegionsAfterMs);
    const QImage moved = paint(whole);
    // Fails if the view still showed the regions it kept before the nudge.
    QVERIFY(moved != fresh);
    view->KeepRegionsAfter(0);
    for (int i = 0; i < 3; ++i) QCOMPARE(paint(whole), moved);
    QCOMPARE(paint(part), moved.copy(part));
}

// Makes the application object that widgets need and runs the slots. The .moc file has to be
// included after the class, as Q_OBJECT stands in a source file here.
QTEST_MAIN(SelectionTest)
#include "SelectionTest.moc"
