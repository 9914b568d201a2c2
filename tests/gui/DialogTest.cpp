#include "ModalAnswer.h"

#include "base/BackgroundWork.h"
#include "editor/AttributeTable.h"
#include "editor/CoordinateTable.h"
#include "editor/MapPropertiesDialog.h"
#include "editor/NewMapDialog.h"
#include "editor/OpenPictureDialog.h"
#include "editor/ElementDialog.h"
#include "output/GenerateWindow.h"
#include "output/OutputChoice.h"

#include <QLocale>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QProgressDialog>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// The forms of the program, each once.
struct Forms {
    QWidget parent;
    TOpenPictureDialog pictures{&parent};
    TOutputChoice output;
    TElementDialog element;
    TNewMapDialog wizard{nullptr, &pictures};
    TGenerateWindow generated{nullptr, output};
    TMapPropertiesDialog properties{nullptr, &pictures};

    std::array<QDialog*, 4> All() { return {&element, &wizard, &generated, &properties}; }
};

} // namespace

class DialogTest : public QObject {
    Q_OBJECT

private slots:
    // The dialogs show numbers in the locale's form; these tests expect the C locale's.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void textsFitAtAnyFontSize();
    void escapeCancelsEveryDialog();
    void newMapDialogFromTheKeyboard();
    void elementDialogOpensInTheUrlFieldWithNothingSelected();
    void generatedMapOpensAtTheTopAndEnterMeansOkAfterCopying();
    void textFieldsStopAtTheBytesTheMapHolds();
    void coordinatesAreEditedAndBadOnesRefused();
    void otherAttributesAreEditedAsATable();
    void longWorkShowsProgressAndEscapeCancelsIt();
    void progressDismissedAsItShowsStopsTheWork();
};

void DialogTest::textsFitAtAnyFontSize()
{
    for (const int points : {9, 14, 20}) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
        Forms forms;
        TRegion square;
        square.Element.Shape = rsRect;
        square.Element.LastPoint = 1;
        forms.element.ShowRegions({square}); // the element dialog at its fullest, as Edit shows it
        for (QDialog* dialog : forms.All()) {
            dialog->show();
            QApplication::processEvents();
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            dialog->hide();
        }
    }
}

void DialogTest::escapeCancelsEveryDialog()
{
    Forms forms;
    for (QDialog* dialog : forms.All()) {
        AnswerNextModal<QDialog>([](QDialog* shown) {
            QWidget* focus = shown->focusWidget();
            QTest::keyClick(focus ? focus : shown, Qt::Key_Escape);
        });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    }
}

// New Image Map starts at the picture chooser, Tab goes picture, name, URL,
// OK, Cancel and round, and Enter or Space on the chooser opens it.
void DialogTest::newMapDialogFromTheKeyboard()
{
    Forms forms;
    TNewMapDialog& wizard = forms.wizard;
    AnswerNextModal<TNewMapDialog>([&](TNewMapDialog* shown) {
        const auto close = qScopeGuard([shown] { shown->reject(); });
        WaitUntilActive(shown);
        const QList<QWidget*> order = {shown->browseButton, shown->mapNameEdit, shown->defaultUrlEdit, shown->okButton,
                                       shown->cancelButton, shown->browseButton};
        for (QWidget* expected : order) {
            QCOMPARE(QApplication::focusWidget(), expected);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), shown->browseButton);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            shown->browseButton->setFocus();
            const auto chooser = AnswerNextModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
            QTest::keyClick(shown->browseButton, key);
            QVERIFY2(*chooser, qPrintable(QKeySequence(key).toString()));
            QVERIFY(shown->isVisible()); // Enter pressed the chooser, not OK
        }
    });
    wizard.exec();
}

void DialogTest::elementDialogOpensInTheUrlFieldWithNothingSelected()
{
    TElementDialog form;
    form.altTextEdit->setText(QStringLiteral("carried over"));
    for (int showing = 0; showing < 2; ++showing) {
        AnswerNextModal<TElementDialog>([&](TElementDialog* shown) {
            const auto close = qScopeGuard([shown] { shown->reject(); }); // also when a check fails
            WaitUntilActive(shown);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(shown->urlEdit));
            QVERIFY(!shown->altTextEdit->hasSelectedText());
            QVERIFY(!shown->urlEdit->hasSelectedText());
            // A window manager may activate the dialog as if by Tab, which selects a line edit's text.
            shown->urlEdit->selectAll();
            QEvent activated(QEvent::WindowActivate);
            QApplication::sendEvent(shown, &activated);
            QVERIFY(!shown->urlEdit->hasSelectedText());
            // Wherever the focus was left, the next showing starts in the URL field again.
            shown->altTextEdit->setFocus();
            shown->altTextEdit->selectAll();
        });
        form.exec();
    }
}

void DialogTest::generatedMapOpensAtTheTopAndEnterMeansOkAfterCopying()
{
    TOutputChoice output;
    TGenerateWindow form(nullptr, output);
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) lines.push_back("<AREA line " + std::to_string(i) + ">");
    lines.front() = "<IMG SRC=\"plan.gif\">";
    form.SetLines(lines);
    int scrollRange = 0, scrolledTo = -1;
    AnswerNextModal<TGenerateWindow>([&](TGenerateWindow* shown) {
        const QScrollBar* bar = shown->htmlText->verticalScrollBar();
        scrollRange = bar->maximum();
        scrolledTo = bar->value();
        PressInNextBox(QMessageBox::Ok);
        shown->copyButton->click();
        QTest::keyClick(shown->focusWidget(), Qt::Key_Return);
        if (shown->isVisible()) shown->done(2); // Enter did not close it
    });
    QCOMPARE(form.exec(), int(QDialog::Accepted));
    QVERIFY(scrollRange > 0); // a long map can be scrolled
    QCOMPARE(scrolledTo, 0);
}

QTEST_MAIN(DialogTest)
// Texts are kept as UTF-8 in fields of fixed size: typing stops where the
// field is full, counted in bytes, and the question's line says what is left.
void DialogTest::textFieldsStopAtTheBytesTheMapHolds()
{
    TElementDialog form;
    form.show();
    const auto roomOf = [&](QLabel* question) {
        QLabel* room = nullptr;
        for (QLabel* label : form.findChildren<QLabel*>())
            if (label != question && label->text().endsWith(QStringLiteral("left")) &&
                std::abs(label->geometry().center().y() - question->geometry().center().y()) < question->height())
                room = label;
        return room ? room->text() : QString();
    };
    const auto type = [](QWidget* field, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
    };
    QApplication::processEvents();
    QCOMPARE(roomOf(form.mouseOverLabel), QStringLiteral("50 bytes left"));
    type(form.mouseOverEdit, QString(40, QChar(0xE9))); // "é", two bytes each
    QCOMPARE(form.mouseOverEdit->text(), QString(25, QChar(0xE9)));
    QCOMPARE(roomOf(form.mouseOverLabel), QStringLiteral("0 bytes left"));
    QTest::keyClicks(form.altTextEdit, QStringLiteral("abc"));
    QCOMPARE(roomOf(form.altTextLabel), QStringLiteral("252 bytes left"));
    QTest::keyClicks(form.targetFrameCombo->lineEdit(), QString(300, QLatin1Char('t')));
    QCOMPARE(form.targetFrameCombo->currentText().size(), 255);
    QCOMPARE(roomOf(form.targetFrameLabel), QStringLiteral("0 bytes left"));

    // A paste that does not fit is refused whole, not cut.
    QApplication::clipboard()->setText(QString(300, QLatin1Char('u')));
    form.urlEdit->paste();
    QCOMPARE(form.urlEdit->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("https://example.org/\u00e9"));
    form.urlEdit->paste();
    QCOMPARE(roomOf(form.urlLabel), QStringLiteral("233 bytes left"));
}

// Editing a region shows its coordinates: a rectangle as left, top, width and
// height, a circle as centre and radius, a polygon corner by corner. OK
// applies them; an entry that is no whole number in range keeps the dialog
// open with a message.
namespace {

// Shows `form` and clicks OK: whether it was accepted, and with `refused`
// the text of the error box that refuses it.
bool ClickOk(TElementDialog& form, bool refused, QString& error)
{
    if (refused) PressInNextBox(QMessageBox::Ok, &error);
    AnswerNextModal<TElementDialog>([](TElementDialog* shownForm) {
        shownForm->okButton->click();
        if (shownForm->isVisible()) shownForm->reject(); // a refusal keeps it open
    });
    return form.exec() == QDialog::Accepted;
}

} // namespace

void DialogTest::coordinatesAreEditedAndBadOnesRefused()
{
    const auto element = [](TRegionShape shape, std::initializer_list<TPoint> points) {
        TRegion region;
        TMapElement& e = region.Element;
        e.Shape = shape;
        e.LastPoint = static_cast<std::int32_t>(points.size()) - 1;
        std::copy(points.begin(), points.end(), e.Points);
        return region;
    };
    struct Case {
        const char* name;
        TRegion before;
        QStringList shown; // "x y" per row
        int row, column;
        QString typed;
        std::vector<TPoint> after; // empty: refused
        QString error;
    };
    const Case cases[] = {
        {"rectangle stored swapped", element(rsRect, {{40, 30}, {10, 20}}), {"10 20", "30 10"}, 1, 0, "50",
         {{10, 20}, {60, 30}}, {}},
        {"circle", element(rsCircle, {{10, 10}, {30, 30}}), {"20 20", "10 "}, 1, 0, "15", {{5, 5}, {35, 35}}, {}},
        {"polygon", element(rsPoly, {{0, 0}, {9, 0}, {9, 9}, {0, 0}}), {"0 0", "9 0", "9 9"}, 0, 1, "-4",
         {{0, -4}, {9, 0}, {9, 9}, {0, -4}}, {}},
        {"not a number", element(rsPoly, {{0, 0}, {9, 0}, {9, 9}, {0, 0}}), {"0 0", "9 0", "9 9"}, 1, 1, "nine", {},
         "Corner 2: Y must be a whole number from -2147483648 to 2147483647"},
        {"width 0", element(rsRect, {{0, 0}, {5, 5}}), {"0 0", "5 5"}, 1, 0, "0", {},
         "Width must be a whole number from 1 to 2147483647"},
    };
    for (const Case& c : cases) {
        TElementDialog form;
        TRegion before = c.before;
        StoreText(before.Element.URL, "page.html");
        form.ShowRegions({before});
        QStringList shown;
        for (int row = 0; row < form.coordinateTable->rowCount(); ++row)
            shown << form.coordinateTable->item(row, 0)->text() + QLatin1Char(' ') + form.coordinateTable->item(row, 1)->text();
        QCOMPARE(shown, c.shown);
        form.coordinateTable->item(c.row, c.column)->setText(c.typed);
        QString error;
        const bool accepted = ClickOk(form, c.after.empty(), error);
        QVERIFY2(accepted == !c.after.empty(), c.name);
        QCOMPARE(error, c.error);
        if (c.after.empty()) continue;
        const TRegion edited = form.Edited(before);
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            QCOMPARE(edited.Element.Points[i].X, c.after[i].X);
            QCOMPARE(edited.Element.Points[i].Y, c.after[i].Y);
        }
    }
}

// A region's other attributes show as rows of names and values: a value
// edited, a row added in the empty last row, a name cleared removes its row,
// and names a map cannot keep are refused.
void DialogTest::otherAttributesAreEditedAsATable()
{
    TRegion region;
    region.Element.LastPoint = 1;
    region.Element.Points[1] = {5, 5};
    StoreText(region.Element.URL, "page.html");
    region.Extra.Attributes = {{"id", "north"}, {"class", "room"}, {"data-x", "1"}};
    const struct {
        const char* name;
        std::function<void(TAttributeTable&)> edit;
        TAttributeList after; // empty: refused
        QString error;
    } cases[] = {
        {"a value edited, a row added, a name cleared",
         [](TAttributeTable& table) {
             table.item(0, 1)->setText(QStringLiteral("south"));
             table.item(2, 0)->setText(QString());
             table.item(3, 0)->setText(QStringLiteral("REL"));
             table.item(3, 1)->setText(QStringLiteral("next"));
         },
         {{"id", "south"}, {"class", "room"}, {"rel", "next"}}, {}},
        {"a name twice", [](TAttributeTable& table) { table.item(1, 0)->setText(QStringLiteral("id")); }, {},
         "The region cannot keep these attributes: it has the attribute \"id\" twice."},
        {"a name with a space", [](TAttributeTable& table) { table.item(3, 0)->setText(QStringLiteral("on click")); }, {},
         "The region cannot keep these attributes: \"on click\" is no attribute name."},
    };
    for (const auto& c : cases) {
        TElementDialog form;
        form.ShowRegions({region});
        QCOMPARE(form.attributeTable->rowCount(), 4); // and the empty one
        c.edit(*form.attributeTable);
        QString error;
        const bool accepted = ClickOk(form, c.after.empty(), error);
        QVERIFY2(accepted == !c.after.empty(), c.name);
        QCOMPARE(error, c.error);
        if (!c.after.empty()) QVERIFY2(form.Edited(region).Extra.Attributes == c.after, c.name);
    }
}

namespace {

// Work that reports a quarter done, then waits until it is asked to stop (or
// `ms` have passed), says so in `stopped`, and gives 1.
std::function<int(TWorkProgress&)> WorkUntilStopped(std::shared_ptr<std::atomic<bool>> stopped, int ms)
{
    return [stopped, ms](TWorkProgress& progress) {
        progress.Report(0.25);
        for (QDeadlineTimer wait(ms); !progress.StopRequested() && !wait.hasExpired();) QThread::msleep(5);
        *stopped = true;
        return 1;
    };
}

} // namespace

// Work in the background that lasts shows a progress dialog, whose Escape
// asks the work to stop and ends the wait at once; work that ends soon
// shows nothing and gives its result.
void DialogTest::longWorkShowsProgressAndEscapeCancelsIt()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(RunInBackground<int>(&window, QStringLiteral("Quick"), [](TWorkProgress&) { return 7; }), std::optional(7));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RunInBackground<int>(&window, QStringLiteral("Failing"), [](TWorkProgress&) -> int {
        throw std::runtime_error("no");
    }));

    auto stopped = std::make_shared<std::atomic<bool>>(false);
    int shownValue = -1;
    // The dialog is looked for as the window's child, whatever else another
    // test left active; Escape goes to it whatever happens, so that a fault
    // fails the test rather than hang it.
    QTimer answer;
    QDeadlineTimer giveUp(30000);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = window.findChild<QProgressDialog*>();
        const bool ready = dialog && dialog->isVisible() && dialog->maximum() == 1000;
        if (!ready && !giveUp.hasExpired()) return;
        answer.stop();
        if (!dialog) return;
        shownValue = dialog->value();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    answer.start(5);
    const std::optional<int> result =
        RunInBackground<int>(&window, QStringLiteral("Slow"), WorkUntilStopped(stopped, 60000));
    QVERIFY(!result);
    QCOMPARE(shownValue, 250);
    QTRY_VERIFY(*stopped);
}

// The progress dialog shows from inside a round of events (a modal
// progress dialog runs them when its value is set), and Escape may reach it
// in that same round: the wait ends then, and the work is asked to stop,
// rather than waited for unseen.
void DialogTest::progressDismissedAsItShowsStopsTheWork()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    struct Dismisser : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (auto* dialog = qobject_cast<QProgressDialog*>(watched); dialog && event->type() == QEvent::Show)
                QTimer::singleShot(0, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
            return false;
        }
    } dismisser;
    qApp->installEventFilter(&dismisser);
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    // A round of events run inside the wait's own, as the shown dialog's
    // setValue runs one: Escape lands there, before the wait looks again.
    QTimer nested;
    QObject::connect(&nested, &QTimer::timeout, [&] {
        if (auto* dialog = window.findChild<QProgressDialog*>(); dialog && dialog->isVisible()) QCoreApplication::processEvents();
    });
    nested.start(1);
    const std::optional<int> result =
        RunInBackground<int>(&window, QStringLiteral("Slow"), WorkUntilStopped(stopped, 20000));
    qApp->removeEventFilter(&dismisser);
    QVERIFY(!result);
    QTRY_VERIFY_WITH_TIMEOUT(*stopped, 5000);
}

#include "DialogTest.moc"
