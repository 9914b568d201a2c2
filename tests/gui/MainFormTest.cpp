#include "ModalAnswer.h"

#include "app/Forms.h"
#include "app/MessageBox.h"
#include "app/UrlOpener.h"
#include "editor/NewWiz.h"
#include "editor/PictureView.h"
#include "editor/URLForm.h"
#include "output/GenWin.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void startsInItsInitialState();
    void delayWaitsAtLeastWhatItIsGiven();
    void toolBarAndMenus();
    void toolsStayOneDown();
    void zoomSizesTheControl();
    void zoomBeforeAnyPictureGivesAnEmptyControl();
    void closingWithoutChangesAsksNothing();
    void closeQuestionPaths_data();
    void closeQuestionPaths();
    void errorGuardShowsTheMessageOnce();
    void helpAndWebCommands();
};

void MainFormTest::startsInItsInitialState()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    QCOMPARE(form.windowTitle(), QStringLiteral("Talvex Linkweave"));
    QCOMPARE(form.CurrentTool, rsRect);
    QCOMPARE(form.ZoomFactor, 1);
    QCOMPARE(form.ImageWidth, 0);
    QCOMPARE(form.Modified, false);
    QCOMPARE(form.ShapeInProgress, false);
    QCOMPARE(form.Dragging, false);
    QCOMPARE(form.Map.CurrentIndex, 0);
    QCOMPARE(form.Map.PointCount, 0);
    QCOMPARE(form.Map.Document.ElementCount, 0);
    QCOMPARE(form.ShapeColor, QColor(255, 0, 0));
    QVERIFY(form.WorkBitmap.isNull());
    QVERIFY(!form.MainImage->isEnabled());
    QCOMPARE(form.MainImage->size(), QSize(0, 0));
    QCOMPARE(form.ListBox2->topLevelItemCount(), 0);
    QVERIFY(form.Normal1->isChecked());
    QVERIFY(forms.URLForm && forms.NewWizard && forms.GenForm);
    QCOMPARE(forms.URLForm->parent(), &form);
}

void MainFormTest::delayWaitsAtLeastWhatItIsGiven()
{
    bool eventHandled = false;
    QTimer::singleShot(10, [&] { eventHandled = true; });
    QElapsedTimer clock;
    clock.start();
    TMainForm::Delay(120);
    QVERIFY(clock.elapsed() >= 120);
    QVERIFY(eventHandled);
}

void MainFormTest::toolBarAndMenus()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    const QList<QAction*> items = form.ToolBar1->actions();
    QCOMPARE(items.size(), 11);
    const QStringList hints = {"New Image Map", "", "Open Image Map", "Save Image Map", "", "Rectangular Region",
                               "Circlular Region", "Polygon Region", "", "Generate Image Map", "Preview in Browser"};
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->isSeparator(), hints[i].isEmpty());
        if (!hints[i].isEmpty()) QCOMPARE(items[i]->toolTip(), hints[i]);
    }
    QStringList menus;
    for (QAction* menu : form.menuBar()->actions()) menus << menu->text();
    QCOMPARE(menus, QStringList({"&File", "&Image Map", "&View", "&Help"}));
    QCOMPARE(form.NewImageMap1->shortcut(), QKeySequence("Ctrl+N"));
    QCOMPARE(form.FileOpenMap->shortcut(), QKeySequence("Ctrl+O"));
    QCOMPARE(form.FileSaveMap->text(), QStringLiteral("&Save Image Map File"));
    QCOMPARE(form.FileSaveMap->shortcut(), QKeySequence("Ctrl+S"));
    QCOMPARE(form.GenerateImageMap1->shortcut(), QKeySequence("Ctrl+G"));
    QCOMPARE(form.ZoomItems[6]->text(), QStringLiteral("Zoom *7"));
    QCOMPARE(form.ListBox2->columnCount(), 4);
    for (int column = 0; column < 4; ++column) QCOMPARE(form.ListBox2->columnWidth(column), 150);
    QCOMPARE(form.ListBox2->headerItem()->text(2), QStringLiteral("OnMouseOver"));
    form.PopupMenu1Popup();
    QVERIFY(!form.Delete1->isEnabled() && !form.Edit1->isEnabled());
    QCOMPARE(form.Delete1->text(), QStringLiteral("Delete Map Element"));
}

void MainFormTest::toolsStayOneDown()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    const struct {
        QAction* clicked;
        TRegionShape tool;
    } clicks[] = {{form.btCircle, rsCircle}, {form.btCircle, rsCircle}, {form.Polygon1, rsPoly},
                  {form.Polygon1, rsPoly},   {form.Rectangle1, rsRect}, {form.btRect, rsRect},
                  {form.Circle1, rsCircle}};
    for (const auto& click : clicks) {
        click.clicked->trigger();
        QCOMPARE(form.CurrentTool, click.tool);
        QCOMPARE(form.btRect->isChecked(), click.tool == rsRect);
        QCOMPARE(form.btCircle->isChecked(), click.tool == rsCircle);
        QCOMPARE(form.btPoly->isChecked(), click.tool == rsPoly);
        QCOMPARE(form.Rectangle1->isChecked(), click.tool == rsRect);
        QCOMPARE(form.Circle1->isChecked(), click.tool == rsCircle);
        QCOMPARE(form.Polygon1->isChecked(), click.tool == rsPoly);
    }
}

void MainFormTest::zoomSizesTheControl()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    QImage picture(700, 500, QImage::Format_RGB32);
    picture.fill(Qt::white);
    form.ShowPicture(picture);
    QCOMPARE(form.MainImage->size(), QSize(700, 500));
    form.ZoomItems[6]->trigger();
    QCOMPARE(form.ZoomFactor, 7);
    QCOMPARE(form.MainImage->size(), QSize(4900, 3500));
    QCOMPARE(form.MainImage->Bitmap().size(), QSize(700, 500));
    for (int k = 1; k <= 7; ++k) QCOMPARE(form.ZoomItems[k - 1]->isChecked(), k == 7);
    form.Normal1->trigger();
    QCOMPARE(form.MainImage->size(), QSize(700, 500));
    QVERIFY(form.Normal1->isChecked() && !form.ZoomItems[6]->isChecked());
}

void MainFormTest::zoomBeforeAnyPictureGivesAnEmptyControl()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    form.ZoomItems[2]->trigger();
    QCOMPARE(form.MainImage->size(), QSize(0, 0));
    form.Normal1->trigger();
    form.ShowPicture(QImage(40, 30, QImage::Format_RGB32));
    QCOMPARE(form.MainImage->size(), QSize(40, 30));
}

void MainFormTest::closingWithoutChangesAsksNothing()
{
    TApplicationForms forms(0);
    forms.MainForm->show();
    QVERIFY(forms.MainForm->close());
}

void MainFormTest::closeQuestionPaths_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Cancel keeps it open") << int(QMessageBox::Cancel) << false;
    QTest::newRow("No closes") << int(QMessageBox::No) << true;
}

void MainFormTest::closeQuestionPaths()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    form.show();
    form.Modified = true;
    QString question, caption;
    const auto asked = PressInNextBox(QMessageBox::StandardButton(answer), &question, &caption);
    QCOMPARE(form.close(), closes);
    QVERIFY(*asked);
    QCOMPARE(question, QStringLiteral("'Image Map' has been modified, save?"));
    QCOMPARE(caption, QStringLiteral("Confirm"));
    QCOMPARE(form.Modified, true);
}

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
    QVERIFY(!after);
    QCOMPARE(text, QStringLiteral("Cannot open file x.gif."));
    QCOMPARE(caption, QStringLiteral("Talvex Linkweave 1.3"));
}

void MainFormTest::helpAndWebCommands()
{
    TApplicationForms forms(0);
    TMainForm& form = *forms.MainForm;
    QList<QUrl> opened;
    SetUrlOpener([&](const QUrl& url) { opened << url; });
    form.TalvexOnline1->trigger();
    form.SendaSupportRequesttoTalvex1->trigger();
    SetUrlOpener({});
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0], QUrl(form.GoToWeb1.Url));
    QCOMPARE(opened[1].toString(), QStringLiteral("mailto:") + form.GoToWeb1.EMail);

    form.Contents1->trigger();
    QTextBrowser* help = form.HHGateway.Window();
    QVERIFY(help && help->isVisible());
    QVERIFY(help->toPlainText().contains(QStringLiteral("Talvex Linkweave 1.3")));
}

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
