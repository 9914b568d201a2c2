#include "app/MainForm.h"

#include "app/Actions.h"
#include "app/Remembered.h"
#include "app/SplashScreen.h"
#include "base/MessageBox.h"
#include "editor/AutoScroll.h"
#include "output/ChecksPanel.h"

#include <QActionGroup>

#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

TMainForm::TMainForm(int startupWaitMs)
    : actions_(CreateActions(*this)), editor_(Action(QStringLiteral("Delete1")), Action(QStringLiteral("Edit1")), Action(QStringLiteral("DeleteAtOnce1"))),
      commands_(*this, editor_)
{
    setWindowTitle(QStringLiteral("Talvex Linkweave"));
    resize(614, 441);
    CreateChecksPanel();
    CreateMenus();
    CreateToolBar();
    CreateCentralArea();
    editor_.SetToolCallbacks([this] { commands_.AskElementInfo(); },
                             [this](const QString& note) { statusBar()->showMessage(note, 5000); });
    connect(&editor_.Document, &TMapEditorDocument::NameChanged, this, &TMainForm::UpdateTitle);
    connect(&editor_.Document, &TMapEditorDocument::Changed, this, &TMainForm::UpdateTitle);
    connect(&editor_.Document, &TMapEditorDocument::ModifiedChanged, this, &QWidget::setWindowModified);
    connect(editor_.MainImage, &TPictureView::ZoomRequested, this, &TMainForm::ZoomAround);
    FollowHistory();
    editor_.MainImage->addActions(Actions({"Edit1", "RemoveCorner1", "DeleteAtOnce1"}));
    editor_.ListBox2->AddRowCommands(Actions({"BringToFront1", "MoveUp1", "MoveDown1", "SendToBack1"}),
                                     Action(QStringLiteral("DeleteAtOnce1")));

    setAcceptDrops(true);
    auto* splash = new TSplashScreen(this);
    splash->show();
    SetTool(rsRect);
    SetZoom(1);
    Delay(startupWaitMs);
    delete splash;
}

// The view and the list refer to the editor, which goes before the window's children.
TMainForm::~TMainForm() { delete takeCentralWidget(); }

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

QHash<QString, QAction*> TMainForm::CreateActions(TMainForm& form)
{
    QHash<QString, QAction*> actions;
    auto* tools = new QActionGroup(&form);
    auto* zooms = new QActionGroup(&form);
    for (const TCommandEntry& entry : CommandTable()) {
        auto* action = new QAction(entry.Text, &form);
        if (!entry.Hint.isEmpty()) action->setToolTip(entry.Hint);
        action->setShortcut(entry.Shortcut);
        if (entry.Icon) action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(entry.Icon))));
        if (entry.Group != TCommandEntry::TGroup::None) {
            action->setCheckable(true);
            (entry.Group == TCommandEntry::TGroup::Tool ? tools : zooms)->addAction(action);
        }
        const auto handler = entry.Handler;
        connect(action, &QAction::triggered, &form, [&form, handler] { Guarded(&form, [&] { handler(form); }); });
        for (const char* name : {entry.MenuName, entry.ToolbarName}) {
            if (!name) continue;
            if (action->objectName().isEmpty()) action->setObjectName(QLatin1String(name));
            actions.insert(QLatin1String(name), action);
        }
    }
    return actions;
}

QList<QAction*> TMainForm::Actions(std::initializer_list<const char*> names) const
{
    QList<QAction*> list;
    for (const char* name : names) list << Action(QLatin1String(name));
    return list;
}

void TMainForm::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions(Actions({"NewImageMap1", "FileOpenMap", "FileSaveMap", "FileSaveMapAs"}));
    file->addSeparator();
    file->addActions(Actions({"ImportHtml1"}));
    file->addSeparator();
    RecentMenu = file->addMenu(QStringLiteral("Recent &Maps"));
    RecentMenu->setEnabled(false);
    file->addSeparator();
    file->addActions(Actions({"Exit1"}));
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addActions(Actions({"Undo1", "Redo1"}));
    edit->addSeparator();
    edit->addActions(Actions({"Cut1", "Copy1", "Paste1", "Duplicate1", "RemoveCorner1"}));
    edit->addSeparator();
    edit->addActions(Actions({"BringToFront1", "MoveUp1", "MoveDown1", "SendToBack1"}));
    QMenu* imageMap = menuBar()->addMenu(QStringLiteral("&Image Map"));
    imageMap->addActions(Actions({"Select1", "Rectangle1", "Circle1", "Polygon1", "Trace1"}));
    imageMap->addSeparator();
    imageMap->addActions(Actions({"MapProperties1"}));
    imageMap->addSeparator();
    imageMap->addActions(Actions({"GenerateImageMap1"}));
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addActions(Actions({"Normal1"}));
    view->addSeparator();
    view->addActions(Actions({"N211", "N311", "N411", "N511", "N611", "N711"}));
    view->addSeparator();
    view->addActions(Actions({"ZoomIn1", "ZoomOut1", "FitToWindow1"}));
    view->addSeparator();
    view->addAction(Checks->toggleViewAction());
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addActions(Actions({"Contents1"}));
    help->addSeparator();
    help->addActions(Actions({"TalvexOnline1", "SendaSupportRequesttoTalvex1"}));
    help->addSeparator();
    help->addActions(Actions({"About1"}));
}

void TMainForm::CreateToolBar()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFixedHeight(28);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->addActions(Actions({"ToolButton2"}));
    ToolBar1->addSeparator(); // ToolButton3
    ToolBar1->addActions(Actions({"ToolButton4", "ToolButton5"}));
    ToolBar1->addSeparator(); // ToolButton6
    ToolBar1->addActions(Actions({"btSelect", "btRect", "btCircle", "btPoly", "btTrace"}));
    TraceTolerance = new QSpinBox(ToolBar1);
    TraceTolerance->setObjectName(QStringLiteral("TraceTolerance"));
    TraceTolerance->setRange(0, MaxTraceTolerance);
    TraceTolerance->setValue(DefaultTraceTolerance);
    TraceTolerance->setToolTip(QStringLiteral("Trace tolerance: how far a colour may differ from the clicked one "
                                              "(0 to 255) and still belong to the traced region"));
    connect(TraceTolerance, &QSpinBox::valueChanged, this, [this](int value) { editor_.TraceTool().Tolerance = value; });
    ToolBar1->addWidget(TraceTolerance);
    ToolBar1->addSeparator(); // ToolButton1
    ToolBar1->addActions(Actions({"btGenerate", "ToolButton7"}));
    StyleBox = commands_.Output.NewSelector(ToolBar1);
    StyleBox->setObjectName(QStringLiteral("StyleBox"));
    StyleBox->setFocusPolicy(Qt::NoFocus);
    ToolBar1->addWidget(StyleBox);
}

void TMainForm::CreateChecksPanel()
{
    Checks = new TChecksPanel(this, [this] {
        // Before the first map is made or opened there is nothing to check.
        if (!editor_.MainImage->isEnabled()) return std::vector<TFinding>{};
        return commands_.CheckMap();
    });
    addDockWidget(Qt::RightDockWidgetArea, Checks);
    connect(&editor_.Document, &TMapEditorDocument::Changed, Checks, &TChecksPanel::Schedule);
    connect(&commands_.Output, &TOutputChoice::StyleChanged, Checks, &TChecksPanel::Schedule);
    connect(Checks, &TChecksPanel::RegionChosen, this, [this](std::int32_t k) {
        if (k <= editor_.Document.Map.Document.ElementCount) editor_.ListBox2->SelectElement(k);
    });
    Checks->toggleViewAction()->setText(QStringLiteral("&Checks Panel"));
}

void TMainForm::CreateCentralArea()
{
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setWidget(editor_.MainImage);
    ScrollBox1->setWidgetResizable(false);
    new TAutoScroll(*ScrollBox1);

    Splitter1 = new QSplitter(Qt::Vertical);
    Splitter1->setHandleWidth(3);
    Splitter1->addWidget(ScrollBox1);
    Splitter1->addWidget(editor_.ListBox2);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setSizes({1000, 256});
    setCentralWidget(Splitter1);

    statusBar()->setObjectName(QStringLiteral("StatusLine"));
    statusBar()->setSizeGripEnabled(false);
    PointerNote = new QLabel;
    PointerNote->setObjectName(QStringLiteral("PointerNote"));
    statusBar()->addPermanentWidget(PointerNote);
    connect(editor_.MainImage, &TPictureView::MouseMove, PointerNote,
            [this](TPoint at) { PointerNote->setText(editor_.PointNote(at)); });
}

void TMainForm::FollowHistory()
{
    QUndoStack& history = editor_.Document.History;
    QAction* undo = Action(QStringLiteral("Undo1"));
    QAction* redo = Action(QStringLiteral("Redo1"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    const auto name = [](QAction* action, const QString& verb, const QString& step) {
        action->setText(step.isEmpty() ? verb : verb + QLatin1Char(' ') + step);
    };
    connect(&history, &QUndoStack::undoTextChanged, undo, [=](const QString& step) { name(undo, QStringLiteral("&Undo"), step); });
    connect(&history, &QUndoStack::redoTextChanged, redo, [=](const QString& step) { name(redo, QStringLiteral("&Redo"), step); });
    connect(&history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    undo->setEnabled(false);
    redo->setEnabled(false);
}

void TMainForm::SetSelectTool()
{
    editor_.SetSelectTool();
    Action(QStringLiteral("btSelect"))->setChecked(true);
    // A right click on the picture opens the pop-up menu; drawing keeps it for closing polygons.
    editor_.MainImage->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TMainForm::SetTraceTool()
{
    editor_.MainImage->setContextMenuPolicy(Qt::PreventContextMenu);
    editor_.SetTraceTool();
    Action(QStringLiteral("btTrace"))->setChecked(true);
}

void TMainForm::SetTool(TRegionShape tool)
{
    editor_.MainImage->setContextMenuPolicy(Qt::PreventContextMenu);
    editor_.SetTool(tool);
    Action(QLatin1String(tool == rsRect ? "btRect" : tool == rsCircle ? "btCircle" : "btPoly"))->setChecked(true);
}

QAction* TMainForm::ZoomAction(int zoom) const
{
    static const char* const names[] = {"Normal1", "N211", "N311", "N411", "N511", "N611", "N711"};
    return Action(QLatin1String(names[zoom - 1]));
}

void TMainForm::SetZoom(int zoom)
{
    editor_.SetZoom(zoom);
    ZoomAction(zoom)->setChecked(true);
}

void TMainForm::FitToWindow()
{
    const QSize picture = editor_.MainImage->Picture().size();
    const QSize room = ScrollBox1->maximumViewportSize();
    int zoom = 7;
    while (zoom > 1 && (picture.width() * zoom > room.width() || picture.height() * zoom > room.height())) --zoom;
    SetZoom(zoom);
}

void TMainForm::ZoomAround(int steps, QPoint at)
{
    const int before = editor_.MainImage->ZoomFactor();
    const int after = std::clamp(before + steps, 1, 7);
    if (after == before) return;
    // Where `at` is in the viewport now, and the picture point it shows.
    const QPoint onScreen = at - QPoint(ScrollBox1->horizontalScrollBar()->value(), ScrollBox1->verticalScrollBar()->value());
    const QPointF picturePoint = QPointF(at) / before;
    SetZoom(after);
    const QPointF moved = picturePoint * after;
    ScrollBox1->horizontalScrollBar()->setValue(qRound(moved.x()) - onScreen.x());
    ScrollBox1->verticalScrollBar()->setValue(qRound(moved.y()) - onScreen.y());
}

void TMainForm::UpdateTitle()
{
    const std::string& file = editor_.Document.FileName();
    const QString name = file.empty() ? QString::fromStdString(ReadText(editor_.Document.Map.Document.MapName))
                                      : QFileInfo(QString::fromStdString(file)).fileName();
    setWindowTitle(name.isEmpty() ? QStringLiteral("Talvex Linkweave")
                                  : name + QStringLiteral("[*] - Talvex Linkweave"));
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.constFirst().isLocalFile()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return;
    event->acceptProposedAction();
    const std::string path = urls.constFirst().toLocalFile().toStdString();
    // After the drop has finished, so that the dialogs it opens do not run inside it.
    QTimer::singleShot(0, this, [this, path] { Guarded(this, [&] { commands_.OpenGivenFile(path); }); });
}

bool TMainForm::UseSettings(QSettings& settings)
{
    delete remembered_;
    remembered_ = new TRemembered(*this, settings);
    return remembered_->PlacedTheWindow();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    Guarded(this, [&] { mayClose = commands_.FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    if (remembered_) remembered_->Save();
    event->accept();
}
