#include "app/MainForm.h"

#include "app/MessageBox.h"
#include "app/SplashScreen.h"
#include "document/PathName.h"
#include "picture/LoadGraphic.h"
#include "editor/NewWiz.h"
#include "editor/OpenPictureDialog.h"
#include "editor/PictureView.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

TMainForm::TMainForm(int startupWaitMs)
{
    setWindowTitle(QStringLiteral("Talvex Linkweave"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/linkweave.svg")));
    resize(614, 441);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateCentralArea();
    OpenPDialog = new TOpenPictureDialog(this);
    CreateMapFileDialogs();

    auto* splash = new TSplashScreen(this);
    splash->show();
    SetTool(rsRect);
    ShapeColor = QColor(255, 0, 0);
    SetZoom(1);
    ShapeInProgress = false;
    Map.PointCount = 0;
    Map.CurrentIndex = 0;
    WorkBitmap = QImage();
    Delay(startupWaitMs);
    delete splash;
}

TMainForm::~TMainForm() = default;

void TMainForm::Delay(int ms)
{
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

template <class Handler>
void TMainForm::OnTriggered(QAction* action, Handler handler)
{
    connect(action, &QAction::triggered, this, [this, handler] { Guarded(this, [&] { handler(); }); });
}

QAction* TMainForm::MakeAction(const QString& text, const QString& icon)
{
    auto* action = new QAction(text, this);
    if (!icon.isEmpty()) action->setIcon(QIcon(QStringLiteral(":/icons/") + icon + QStringLiteral(".svg")));
    return action;
}

void TMainForm::CreateActions()
{
    NewImageMap1 = MakeAction(QStringLiteral("&New Image Map"), QStringLiteral("new"));
    NewImageMap1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    FileOpenMap = MakeAction(QStringLiteral("&Open Image Map"), QStringLiteral("open"));
    FileOpenMap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    FileSaveMap = MakeAction(QStringLiteral("&Save Image Map File"), QStringLiteral("save"));
    FileSaveMap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Exit1 = MakeAction(QStringLiteral("E&xit"));
    GenerateImageMap1 = MakeAction(QStringLiteral("&Generate Image Map"), QStringLiteral("generate"));
    GenerateImageMap1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));

    // The toolbar's push buttons share their command with the menu item.
    ToolButton2 = MakeAction(QStringLiteral("New Image Map"), QStringLiteral("new"));
    ToolButton4 = MakeAction(QStringLiteral("Open Image Map"), QStringLiteral("open"));
    ToolButton5 = MakeAction(QStringLiteral("Save Image Map"), QStringLiteral("save"));
    btGenerate = MakeAction(QStringLiteral("Generate Image Map"), QStringLiteral("generate"));
    ToolButton7 = MakeAction(QStringLiteral("Preview in Browser"), QStringLiteral("preview"));

    btRect = MakeAction(QStringLiteral("Rectangular Region"), QStringLiteral("rect"));
    btCircle = MakeAction(QStringLiteral("Circlular Region"), QStringLiteral("circle"));
    btPoly = MakeAction(QStringLiteral("Polygon Region"), QStringLiteral("poly"));
    auto* tools = new QActionGroup(this);
    tools->setExclusive(true);
    for (QAction* tool : {btRect, btCircle, btPoly}) {
        tool->setCheckable(true);
        tools->addAction(tool);
    }
    Rectangle1 = MakeAction(QStringLiteral("Rectangle Region"));
    Circle1 = MakeAction(QStringLiteral("Circle Region"));
    Polygon1 = MakeAction(QStringLiteral("Polygon Region"));
    for (QAction* item : {Rectangle1, Circle1, Polygon1}) item->setCheckable(true);
    OnTriggered(btRect, [this] { btRectClick(); });
    OnTriggered(btCircle, [this] { btCircleClick(); });
    OnTriggered(btPoly, [this] { btPolyClick(); });
    OnTriggered(Rectangle1, [this] { Rectangle1Click(); });
    OnTriggered(Circle1, [this] { Circle1Click(); });
    OnTriggered(Polygon1, [this] { Polygon1Click(); });

    Normal1 = MakeAction(QStringLiteral("Normal View"));
    ZoomItems[0] = Normal1;
    for (int zoom = 2; zoom <= 7; ++zoom) ZoomItems[zoom - 1] = MakeAction(QStringLiteral("Zoom *%1").arg(zoom));
    for (int zoom = 1; zoom <= 7; ++zoom) {
        ZoomItems[zoom - 1]->setCheckable(true);
        OnTriggered(ZoomItems[zoom - 1], [this, zoom] { SetZoom(zoom); });
    }

    Contents1 = MakeAction(QStringLiteral("View HTML Help"));
    TalvexOnline1 = MakeAction(QStringLiteral("Visit Talvex Online"));
    SendaSupportRequesttoTalvex1 = MakeAction(QStringLiteral("Send a Support Request to Talvex"));
    About1 = MakeAction(QStringLiteral("&About Linkweave"));
    OnTriggered(Exit1, [this] { Exit1Click(); });
    OnTriggered(Contents1, [this] { Contents1Click(); });
    OnTriggered(TalvexOnline1, [this] { TalvexOnline1Click(); });
    OnTriggered(SendaSupportRequesttoTalvex1, [this] { SendaSupportRequesttoTalvex1Click(); });
    OnTriggered(About1, [this] { About1Click(); });

    Delete1 = MakeAction(QStringLiteral("Delete Map Element"));
    Edit1 = MakeAction(QStringLiteral("Edit Map Element"));
    OnTriggered(Delete1, [this] { Delete1Click(); });
    OnTriggered(Edit1, [this] { Edit1Click(); });
    // A menu item and its toolbar button share one command.
    for (QAction* action : {NewImageMap1, ToolButton2}) OnTriggered(action, [this] { NewImageMap1Click(); });
    for (QAction* action : {FileSaveMap, ToolButton5}) OnTriggered(action, [this] { FileSaveMapClick(); });
    for (QAction* action : {FileOpenMap, ToolButton4}) OnTriggered(action, [this] { FileOpenMapClick(); });
    for (QAction* action : {GenerateImageMap1, btGenerate}) OnTriggered(action, [this] { btGenerateClick(); });
    OnTriggered(ToolButton7, [this] { ToolButton7Click(); });
}

void TMainForm::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions({NewImageMap1, FileOpenMap, FileSaveMap});
    file->addSeparator();
    file->addAction(Exit1);
    QMenu* imageMap = menuBar()->addMenu(QStringLiteral("&Image Map"));
    imageMap->addActions({Rectangle1, Circle1, Polygon1});
    imageMap->addSeparator();
    imageMap->addAction(GenerateImageMap1);
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(Normal1);
    view->addSeparator();
    for (int zoom = 2; zoom <= 7; ++zoom) view->addAction(ZoomItems[zoom - 1]);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(Contents1);
    help->addSeparator();
    help->addActions({TalvexOnline1, SendaSupportRequesttoTalvex1});
    help->addSeparator();
    help->addAction(About1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addActions({Delete1, Edit1});
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
}

void TMainForm::CreateToolBar()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFixedHeight(28);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->addAction(ToolButton2);
    ToolBar1->addSeparator(); // ToolButton3
    ToolBar1->addActions({ToolButton4, ToolButton5});
    ToolBar1->addSeparator(); // ToolButton6
    ToolBar1->addActions({btRect, btCircle, btPoly});
    ToolBar1->addSeparator(); // ToolButton1
    ToolBar1->addActions({btGenerate, ToolButton7});
}

void TMainForm::CreateCentralArea()
{
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MainImage = new TPictureView;
    MainImage->setEnabled(false);
    connect(MainImage, &TPictureView::MouseDown, this,
            [this](Qt::MouseButton button, int x, int y) { Guarded(this, [&] { MainImageMouseDown(button, x, y); }); });
    connect(MainImage, &TPictureView::MouseMove, this,
            [this](int x, int y) { Guarded(this, [&] { MainImageMouseMove(x, y); }); });
    connect(MainImage, &TPictureView::MouseUp, this,
            [this](Qt::MouseButton button, int x, int y) { Guarded(this, [&] { MainImageMouseUp(button, x, y); }); });
    ScrollBox1->setWidget(MainImage);
    ScrollBox1->setWidgetResizable(false);

    ListBox2 = new QTreeWidget;
    ListBox2->setHeaderLabels({QStringLiteral("URL"), QStringLiteral("Target Frame"), QStringLiteral("OnMouseOver"),
                               QStringLiteral("ALT")});
    for (int column = 0; column < 4; ++column) ListBox2->setColumnWidth(column, 150);
    ListBox2->setRootIsDecorated(false);
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox2->setIconSize(QSize(16, 16));
    ListBox2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(ListBox2->viewport()->mapToGlobal(at)); });

    Splitter1 = new QSplitter(Qt::Vertical);
    Splitter1->setHandleWidth(3);
    Splitter1->addWidget(ScrollBox1);
    Splitter1->addWidget(ListBox2);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setSizes({1000, 256});
    setCentralWidget(Splitter1);

    statusBar()->setObjectName(QStringLiteral("StatusLine"));
    statusBar()->setSizeGripEnabled(false);
}

void TMainForm::SetTool(TRegionShape tool)
{
    DropElementBeingDrawn();
    CurrentTool = tool;
    btRect->setChecked(tool == rsRect);
    btCircle->setChecked(tool == rsCircle);
    btPoly->setChecked(tool == rsPoly);
    Circle1->setChecked(btCircle->isChecked());
    Polygon1->setChecked(btPoly->isChecked());
    Rectangle1->setChecked(btRect->isChecked());
}

void TMainForm::SetZoom(int zoom)
{
    ZoomFactor = zoom;
    MainImage->SetZoom(zoom);
    for (int k = 1; k <= 7; ++k) ZoomItems[k - 1]->setChecked(k == zoom);
}

void TMainForm::ShowPicture(const QImage& picture)
{
    MainImage->SetPicture(picture);
    Image2 = MainImage->Bitmap().copy();
    ImageHeight = picture.height();
    ImageWidth = picture.width();
}

bool TMainForm::FormCloseQuery() { return AskToSaveChanges(); }

bool TMainForm::AskToSaveChanges()
{
    if (!Modified) return true;
    const auto answer = ShowMessage(this, TMessageKind::Confirm,
                                    QStringLiteral("'%1' has been modified, save?").arg(QStringLiteral("Image Map")),
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No) return true;
    return answer == QMessageBox::Yes && FileSaveMapClick();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    Guarded(this, [&] { mayClose = FormCloseQuery(); });
    if (mayClose) event->accept();
    else event->ignore();
}

void TMainForm::NewImageMap1Click()
{
    DropElementBeingDrawn();
    if (!AskToSaveChanges()) return;
    OpenPDialog->Filter = PictureFilter;
    TNewWizard& wizard = *Dialogs.NewWizard;
    if (wizard.exec() != QDialog::Accepted) return;
    Modified = false;
    MainImage->setEnabled(true);
    ListBox2->clear();
    TMapDocument& document = Map.Document;
    StoreText(document.GraphicFile, wizard.Edit1->text().toStdString());
    StoreText(document.DefaultURL, wizard.Edit3->text().toStdString());
    StoreText(document.MapName, wizard.Edit2->text().toStdString());
    const std::string path = ReadText(document.GraphicFile);
    const TGraphicKind kind = GraphicKind(path);
    if (kind == gkNone) return;
    LoadGraphic(path, kind, WorkBitmap);
    ShowPicture(WorkBitmap);
    document.ElementCount = 0;
    Map.CurrentIndex = 0;
    Map.PointCount = 0;
}

void TMainForm::Contents1Click() { HHGateway.DisplayTopic(QStringLiteral("main.html")); }

void TMainForm::About1Click()
{
    QMessageBox::about(this, QStringLiteral("About Linkweave"),
                       QStringLiteral("<b>Talvex Linkweave</b><br>Version 1.3<br><br>"
                                      "An editor for client-side HTML image maps."));
}

void TMainForm::PopupMenu1Popup()
{
    const bool hasRows = ListBox2->topLevelItemCount() > 0;
    Delete1->setEnabled(hasRows);
    Edit1->setEnabled(hasRows);
}
