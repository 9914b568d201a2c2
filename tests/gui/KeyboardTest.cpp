// The picture without a mouse: drawing with the keyboard's crosshair, the
// Select tool's handles from the keyboard, and what assistive technology
// is told of the regions.
#include "EditorFixture.h"
#include "StoredRecord.h"

#include "editor/MapPropertiesDialog.h"
#include "editor/NewMapDialog.h"
#include "editor/PictureAccessible.h"
#include "output/GenerateWindow.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>

namespace {

// Drives the picture view by key presses alone and checks the result in the map record, the undo
// history and the accessibility tree. Each test builds its own editor over the fixture's blank 100
// by 80 picture, so no state passes from one test to the next. Regions come either from simulated
// drawing, which opens the element dialog and needs an answerer alive to close it, or straight
// from the record, which is then followed by a redraw. Keys go directly to the view widget, and
// some tests first wait for the window to be active or the view focused. Regions are numbered from
// 1 in the editor but from 0 as accessible children.
struct Editor : Forms {
    TPictureView* View() { return form.Editor().MainImage; }
    TImageMap& Record() { return form.Editor().Record(); }
    QUndoStack& History() { return form.Editor().Document.History; }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(View(), Qt::Key(key), modifiers); }

    // The crosshair to picture point (x, y): into the top-left corner, where
    // it stops, then across by tens and ones.
    void CrosshairTo(int x, int y)
    {
        // Twelve steps of ten cover 120 pixels, more than the picture's 100 by 80, so the corner
        // is reached from any start. A wider fixture picture would need more presses.
        for (int i = 0; i < 12; ++i) Key(Qt::Key_Left, Qt::ShiftModifier), Key(Qt::Key_Up, Qt::ShiftModifier);
        // For x = 43 this gives four Shift+Right and then three plain Right.
        for (int i = 0; i < x / 10; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
        for (int i = 0; i < x % 10; ++i) Key(Qt::Key_Right);
        for (int i = 0; i < y / 10; ++i) Key(Qt::Key_Down, Qt::ShiftModifier);
        for (int i = 0; i < y % 10; ++i) Key(Qt::Key_Down);
    }

    // Puts rectangles with these URLs and ALT texts side by side, without drawing or a dialog.
    // Each is 20 wide and starts 30 after the last: 5 to 25, 35 to 55, 65 to 85. A fourth would
    // run from 95 to 115, past the picture's right edge.
    void AddRegions(const std::vector<std::pair<const char*, const char*>>& urlsAndAlts)
    {
        TMapDocumentState& map = form.Editor().Document.Map;
        int x = 5;
        for (const auto& [url, alt] : urlsAndAlts) {
            AddElement(map, rsRect, {{x, 10}, {x + 20, 30}});
            // CurrentIndex is the element just added, so the texts must be stored before the next
            // one begins.
            StoreText(map.Document.Element(map.CurrentIndex).URL, url);
            StoreText(map.Document.Element(map.CurrentIndex).AltText, alt);
            x += 30;
        }
        form.Editor().Document.RedrawMap();
    }
};

using Corners = std::vector<QPoint>;

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void drawingFromTheKeyboard_data();
    void drawingFromTheKeyboard();
    void handlesFromTheKeyboard();
    void accessibleRegionsFollowTheMap();
    void tabAnnouncesTheRegion();
    void everyWidgetHasAName();
};

// Corners are picture points in the order they are placed. The shape and the key travel as int and
// are cast back where they are used.
void KeyboardTest::drawingFromTheKeyboard_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("toolKey");
    QTest::addColumn<Corners>("corners");
    QTest::newRow("rectangle") << int(rsRect) << int(Qt::Key_R) << Corners{{10, 12}, {43, 31}};
    QTest::newRow("circle") << int(rsCircle) << int(Qt::Key_C) << Corners{{20, 20}, {35, 20}};
    QTest::newRow("polygon") << int(rsPoly) << int(Qt::Key_P) << Corners{{10, 10}, {60, 12}, {47, 55}, {12, 40}};
}

// The same figure drawn with the pointer and with the crosshair, its tool
// taken with its key, gives the same bytes.
void KeyboardTest::drawingFromTheKeyboard()
{
    QFETCH(int, tool);
    QFETCH(int, toolKey);
    QFETCH(Corners, corners);
    const auto shape = static_cast<TRegionShape>(tool);

    Editor byPointer;
    {
        ElementDialogAnswerer answer;
        byPointer.form.SetTool(shape);
        TPictureView* view = byPointer.View();
        if (shape == rsPoly) {
            for (const QPoint at : corners) Send(view, {'p', Qt::LeftButton, at.x(), at.y()});
            // A right press on the last corner ends the polygon; the other shapes end with the
            // button's release.
            Send(view, {'p', Qt::RightButton, corners.back().x(), corners.back().y()});
        } else {
            Send(view, {'p', Qt::LeftButton, corners[0].x(), corners[0].y()});
            Send(view, {'m', Qt::LeftButton, corners[1].x(), corners[1].y()});
            Send(view, {'r', Qt::LeftButton, corners[1].x(), corners[1].y()});
        }
        // Keeps events running until the answerer's timer has found the dialog, and fails if none
        // opens.
        QTRY_COMPARE(answer.opened, 1);
    }

    Editor byKeyboard;
    {
        // A new answerer counts from 1 again, so this region also gets the URL "u1". Sharing the
        // first one would give "u2", and the stored bytes would differ.
        ElementDialogAnswerer answer;
        // Starting from the Select tool means that the figure can only come out right if the tool
        // key really switches tools.
        byKeyboard.form.SetSelectTool();
        byKeyboard.form.activateWindow();
        // Qt gives keyboard focus to the active window only, so activation has to finish before
        // the view takes the focus and the tool key is sent.
        QVERIFY(QTest::qWaitForWindowActive(&byKeyboard.form));
        byKeyboard.View()->setFocus();
        byKeyboard.Key(toolKey);
        for (const QPoint at : corners) {
            byKeyboard.CrosshairTo(at.x(), at.y());
            // Checked before Space fixes the corner, so a stray crosshair fails here and not as an
            // unexplained difference in bytes.
            QCOMPARE(byKeyboard.View()->KeyboardCursor(), (TPoint{at.x(), at.y()}));
            byKeyboard.Key(Qt::Key_Space);
        }
        // A rectangle or circle is complete at its second Space; a polygon takes any number of
        // corners and needs Return to end.
        if (shape == rsPoly) byKeyboard.Key(Qt::Key_Return);
        QTRY_COMPARE(answer.opened, 1);
    }

    // Two empty records would also compare equal, so the count is checked first.
    QCOMPARE(byKeyboard.Record().ElementCount, 1);
    QCOMPARE(Stored(byKeyboard.Record()), Stored(byPointer.Record()));
}

// ] picks a handle, the arrows move it as one step, Escape lets it go and the arrows nudge again.
void KeyboardTest::handlesFromTheKeyboard()
{
    Editor editor;
    // A closed triangle: the fourth point repeats the first, and the two must move together.
    AddElement(editor.form.Editor().Document.Map, rsPoly, {{10, 10}, {50, 10}, {30, 40}, {10, 10}});
    editor.form.Editor().Document.RedrawMap();
    editor.form.SetSelectTool();
    editor.form.Editor().Select(1);
    editor.View()->setFocus();
    const int stepsBefore = editor.History().count();

    editor.Key(Qt::Key_BracketRight);
    editor.Key(Qt::Key_BracketRight); // the second corner
    editor.Key(Qt::Key_Right, Qt::ShiftModifier);
    editor.Key(Qt::Key_Down);
    // A reference to the live element, so the later checks see each key press and undo without
    // fetching it again.
    const TMapElement& polygon = editor.Record().Element(1);
    QCOMPARE(polygon.Points[1], (TPoint{60, 11}));
    QCOMPARE(polygon.Points[0], (TPoint{10, 10}));
    // Shift+Right and Down took the corner from (50, 10) to (60, 11), yet both presses share one
    // undo step.
    QCOMPARE(editor.History().count(), stepsBefore + 1);

    editor.Key(Qt::Key_BracketLeft); // back to the first, whose closing copy follows it
    editor.Key(Qt::Key_Up);
    QCOMPARE(polygon.Points[0], (TPoint{10, 9}));
    QCOMPARE(polygon.Points[3], (TPoint{10, 9}));

    editor.Key(Qt::Key_Escape);
    editor.Key(Qt::Key_Left); // a nudge of the whole region
    QCOMPARE(polygon.Points[0], (TPoint{9, 9}));
    QCOMPARE(polygon.Points[1], (TPoint{59, 11}));
    // Escape let go of the handle only; the region stays selected, which is why Left could move
    // it.
    QCOMPARE(editor.form.Editor().Selected(), 1);

    // One undo each for the nudge, the first corner's move and the second corner's move. Only the
    // third brings Points[1] from (60, 11) back to (50, 10).
    editor.History().undo();
    editor.History().undo();
    editor.History().undo();
    QCOMPARE(polygon.Points[1], (TPoint{50, 10}));
}

// The interface is fetched once and asked again after a selection, a deletion and an undo, so it
// has to answer from the current map and not from a copy made at the start.
void KeyboardTest::accessibleRegionsFollowTheMap()
{
    Editor editor;
    editor.AddRegions({{"https://example.org/kitchen", "Kitchen"}, {"https://example.org/hall", ""}, {"x", "Garden"}});
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(editor.View());
    QVERIFY(picture);
    QCOMPARE(picture->childCount(), 3);
    const auto names = [&] {
        QStringList all;
        for (int i = 0; i < picture->childCount(); ++i) all << picture->child(i)->text(QAccessible::Name);
        return all;
    };
    // The ALT text is the name; the second region has none and falls back to its URL.
    QCOMPARE(names(), (QStringList{"Kitchen", "https://example.org/hall", "Garden"}));
    QCOMPARE(picture->child(0)->role(), QAccessible::Link);
    QCOMPARE(picture->child(2)->text(QAccessible::Description), QStringLiteral("Region 3 of 3, Garden, rectangle"));
    QCOMPARE(picture->indexOfChild(picture->child(1)), 1);

    // Region 2 of the editor is child 1 here. It is also the one that the delete action below
    // removes.
    editor.form.Editor().Select(2);
    QVERIFY(picture->child(1)->state().selected);
    QVERIFY(!picture->child(0)->state().selected);

    editor.form.Action(QStringLiteral("deleteAtOnce"))->trigger();
    QCOMPARE(picture->childCount(), 2);
    QCOMPARE(names(), (QStringList{"Kitchen", "Garden"}));
    editor.History().undo();
    QCOMPARE(picture->childCount(), 3);
    QCOMPARE(names(), (QStringList{"Kitchen", "https://example.org/hall", "Garden"}));
    QVERIFY(picture->child(1)->state().selected); // undo selects what it brought back
}

// A screen reader is told of the region Tab moves to: it takes the focus.
void KeyboardTest::tabAnnouncesTheRegion()
{
    Editor editor;
    editor.AddRegions({{"a", "Kitchen"}, {"b", "Hall"}});
    editor.form.SetSelectTool();
    editor.View()->setFocus();
    QTRY_VERIFY(editor.View()->hasFocus());
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(editor.View());
    QStringList heard;
    // Three Tabs over two regions, so the last one shows that the order wraps round to the first.
    for (int i = 0; i < 3; ++i) {
        editor.Key(Qt::Key_Tab);
        QVERIFY(picture->focusChild());
        heard << picture->focusChild()->text(QAccessible::Description);
    }
    QCOMPARE(heard, (QStringList{"Region 1 of 2, Kitchen, rectangle", "Region 2 of 2, Hall, rectangle",
                                 "Region 1 of 2, Kitchen, rectangle"}));
    QVERIFY(picture->focusChild()->state().focused);
}

// Every widget that takes the focus, in the window and in its dialogs, has a
// name that a screen reader can say.
void KeyboardTest::everyWidgetHasAName()
{
    Editor editor;
    TApplicationForms& forms = editor.forms;
    // Names are gathered over all the windows and compared at the end, so one nameless widget
    // doesn't hide the rest.
    QStringList nameless;
    const std::vector<QWidget*> windows{forms.MainForm.get(), forms.ElementDialog, forms.NewMapDialog, forms.GenerateWindow,
                                        forms.PropertiesDialog};
    for (QWidget* window : windows) {
        // Children of a hidden window don't count as visible and would all be skipped below, so
        // the window is shown first. show() doesn't block as a modal exec() would.
        window->show();
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // A combo box's or a spin box's own line edit is named through its owner.
            const bool part = qobject_cast<QComboBox*>(widget->parentWidget()) || qobject_cast<QAbstractSpinBox*>(widget->parentWidget());
            // A label is named by its own text.
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible() || widget->focusProxy() || part ||
                qobject_cast<QLabel*>(widget))
                continue;
            const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            // A name of nothing but spaces counts as missing. A widget without an accessible
            // interface is passed over.
            if (accessible && accessible->text(QAccessible::Name).trimmed().isEmpty())
                nameless << QStringLiteral("%1 %2 (%4) in %3")
                                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                                     QString::fromLatin1(window->metaObject()->className()),
                                     QString::fromLatin1(widget->parentWidget()->metaObject()->className()));
        }
        if (window != forms.MainForm.get()) window->hide();
    }
    QCOMPARE(nameless, QStringList());
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
