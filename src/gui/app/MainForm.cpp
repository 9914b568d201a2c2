/*
 * Builds the main window round the table of commands: each entry becomes one QAction, which the
 * menus, the toolbar and the pop-ups share and find by its name. A triggered action runs its
 * entry's handler with the form; signals of the document, the picture and the list then bring the
 * title, the enabled actions and the capacity banner up to date. The setters for tool and zoom
 * pass the choice to the editor and check the matching action, whoever calls them. The remaining
 * code scrolls and zooms the picture, takes dropped files and decides whether the window may
 * close.
 */
#include "app/MainForm.h"

#include "app/Actions.h"
#include "app/Remembered.h"
#include "app/SplashScreen.h"
#include "base/PlainKeyShortcuts.h"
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
#include <QCoreApplication>
#include <QLabel>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

// The class declares actions_, editor_ and commands_ in this order, and they are built in it: the
// editor takes three of the actions, and the commands take the editor. A new order there would
// hand out actions that do not exist yet.
TMainForm::TMainForm(int splashMs)
    : actions_(CreateActions(*this)), editor_(Action(QStringLiteral("deleteElement")), Action(QStringLiteral("editElement")), Action(QStringLiteral("deleteAtOnce"))),
      commands_(*this, editor_), splashMs_(splashMs)
{
    setWindowTitle(QStringLiteral("Talvex Linkweave"));
    resize(614, 441);
    // The panel comes before the menus, because the View menu takes its toggle action; the menus
    // come before the pop-ups below, which take arrangeMenu.
    CreateChecksPanel();
    CreateMenus();
    CreateToolBar();
    CreateCentralArea();
    editor_.SetToolCallbacks([this] { commands_.AskElementInfo(); },
                             [this](const QString& note) { statusBar()->showMessage(note, 5000); });
    connect(&editor_.Document, &TMapEditorDocument::NameChanged, this, &TMainForm::UpdateTitle);
    connect(&editor_.Document, &TMapEditorDocument::NameChanged, this, &TMainForm::UpdateCommandStates); // the page it lives in
    connect(&editor_.Document, &TMapEditorDocument::Changed, this, &TMainForm::UpdateTitle);
    connect(&editor_.Document, &TMapEditorDocument::ModifiedChanged, this, &QWidget::setWindowModified);
    connect(editor_.MainImage, &TPictureView::ZoomRequested, this, &TMainForm::ZoomAround);
    FollowHistory();
    AddAlternateShortcuts();
    new TPlainKeyShortcuts(*this);
    // Started comes with another map and Changed with an edit; either can alter what the commands
    // may act on and whether the map fits the record.
    for (const auto signal : {&TMapEditorDocument::Changed, &TMapEditorDocument::Started}) {
        connect(&editor_.Document, signal, this, &TMainForm::UpdateCommandStates);
        connect(&editor_.Document, signal, this, &TMainForm::NoteRecordCapacity);
    }
    connect(editor_.elementList, &TElementList::SelectionChanged, this, &TMainForm::UpdateCommandStates);
    connect(editor_.MainImage, &TPictureView::MouseUp, this, &TMainForm::UpdateCommandStates);
    // No signal has come yet, so the states for a window without a map are set by hand.
    UpdateCommandStates();
    // These are the entries of the picture's pop-up menu, in this order; Qt shows a widget's
    // actions there while its policy is ActionsContextMenu, which SetSelectTool sets.
    editor_.MainImage->addActions(Actions({"editElement", "selectRegionBelow", "removeCorner", "deleteAtOnce"}));
    auto* separator = new QAction(editor_.MainImage);
    separator->setSeparator(true);
    editor_.MainImage->addActions({separator, arrangeMenu->menuAction()});
    editor_.elementList->AddRowCommands(Actions({"bringToFront", "moveUp", "moveDown", "sendToBack"}), arrangeMenu,
                                        Action(QStringLiteral("deleteAtOnce")));

    setAcceptDrops(true);
    // Set through the form rather than the editor, so that the actions of the starting tool and
    // zoom are checked too.
    SetTool(rsRect);
    SetZoom(1);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (splashMs_ <= 0) return;
    // Over the window, which is usable meanwhile; it goes by itself, or at a click or a key.
    auto* splash = new TSplashScreen(this);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash_ = splash;
    // Once the window manager has placed the window (maximized, say), so that it goes on top.
    QTimer::singleShot(0, splash, [this, splash] {
        splash->adjustSize();
        if (const QScreen* shown = screen()) splash->move(shown->availableGeometry().center() - splash->rect().center());
        splash->show();
        splash->raise();
    });
    // The splash is the timer's context: if a click closes and deletes it earlier, the timer goes
    // with it and no call reaches a deleted widget.
    QTimer::singleShot(splashMs_, splash, &QWidget::close);
    // The window gets a show event again when it is hidden and shown; with 0 here, those return at
    // the test above.
    splashMs_ = 0;
}

// The view and the list refer to the editor, which goes before the window's children.
TMainForm::~TMainForm()
{
    // The pointer is a QPointer, null once the splash has deleted itself, so this does nothing
    // then.
    delete splash_;
    // Taking the central widget passes its ownership here. Deleting it takes the splitter, the
    // picture and the list along while editor_ still exists; members are destroyed after this
    // body, and the base class's children later still.
    delete takeCentralWidget();
}

// Static, because it runs while actions_ is still being initialised: it must not use the form's
// members, and only passes the form on as parent and as the handlers' argument.
QHash<QString, QAction*> TMainForm::CreateActions(TMainForm& form)
{
    QHash<QString, QAction*> actions;
    // An action group is exclusive by default, so checking one of its actions unchecks the one
    // before; the setters need not clear the old tool or zoom.
    auto* tools = new QActionGroup(&form);
    auto* zooms = new QActionGroup(&form);
    for (const TCommandEntry& entry : CommandTable()) {
        auto* action = new QAction(QCoreApplication::translate("TCommandEntry", entry.Text), &form);
        if (entry.Hint) action->setToolTip(QCoreApplication::translate("TCommandEntry", entry.Hint));
        action->setShortcut(entry.Shortcut);
        if (entry.Icon) action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(entry.Icon))));
        if (entry.Group != TCommandEntry::TGroup::None) action->setCheckable(true);
        if (entry.Group == TCommandEntry::TGroup::Tool) tools->addAction(action);
        if (entry.Group == TCommandEntry::TGroup::Zoom) zooms->addAction(action);
        const auto handler = entry.Handler;
        // Bound to triggered, which setChecked does not emit: SetTool, SetZoom and ShowGrid can
        // check their action without starting its handler again. The handler is copied into the
        // lambda, and the form is the receiver.
        connect(action, &QAction::triggered, &form, [&form, handler] { Guarded(&form, [&] { handler(form); }); });
        action->setObjectName(QLatin1String(entry.Name));
        actions.insert(QLatin1String(entry.Name), action);
    }
    return actions;
}

// Keeps the order of the names, which is the order shown in the menus. A name that the table lacks
// would put a null pointer in the list, so a command renamed there must be renamed in these lists
// too.
QList<QAction*> TMainForm::Actions(std::initializer_list<const char*> names) const
{
    QList<QAction*> list;
    for (const char* name : names) list << Action(QLatin1String(name));
    return list;
}

void TMainForm::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addActions(Actions({"newImageMap", "openMap", "saveMap", "saveMapAs"}));
    file->addSeparator();
    file->addActions(Actions({"importHtml", "importSvgRegions", "exportMap"}));
    file->addSeparator();
    recentMenu = file->addMenu(tr("Recent &Maps"));
    // It has no entries yet, and a disabled item does not open on an empty menu.
    recentMenu->setEnabled(false);
    file->addSeparator();
    file->addActions(Actions({"exit"}));
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addActions(Actions({"undo", "redo"}));
    edit->addSeparator();
    edit->addActions(Actions({"cut", "copy", "paste", "duplicate", "selectAll", "selectRegionBelow", "removeCorner"}));
    edit->addSeparator();
    edit->addActions(Actions({"bringToFront", "moveUp", "moveDown", "sendToBack"}));
    QMenu* imageMap = menuBar()->addMenu(tr("&Image Map"));
    imageMap->addActions(Actions({"selectTool", "rectangleTool", "circleTool", "polygonTool", "traceTool"}));
    imageMap->addActions(Actions({"traceAllRegions"}));
    imageMap->addSeparator();
    imageMap->addActions(Actions({"mapProperties", "otherMapOfPage"}));
    imageMap->addSeparator();
    imageMap->addActions(Actions({"generateImageMap"}));
    arrangeMenu = menuBar()->addMenu(tr("&Arrange"));
    arrangeMenu->addActions(Actions({"alignLeft", "alignRight", "alignTop", "alignBottom"}));
    arrangeMenu->addSeparator();
    arrangeMenu->addActions(Actions({"alignHorizontalCentres", "alignVerticalCentres"}));
    arrangeMenu->addSeparator();
    arrangeMenu->addActions(Actions({"distributeHorizontally", "distributeVertically"}));
    arrangeMenu->addSeparator();
    arrangeMenu->addActions(Actions({"sameWidth", "sameHeight"}));
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addActions(Actions({"zoomToEighth", "zoomToQuarter", "zoomToHalf", "zoomTo1"}));
    view->addSeparator();
    view->addActions(Actions({"zoomTo2", "zoomTo3", "zoomTo4", "zoomTo5", "zoomTo6", "zoomTo7"}));
    view->addSeparator();
    view->addActions(Actions({"zoomIn", "zoomOut", "fitToWindow"}));
    view->addSeparator();
    view->addActions(Actions({"showGrid", "gridSpacing", "snap"}));
    view->addSeparator();
    // This action is the dock widget's own and not from the table; Qt keeps its check mark in step
    // when the panel is closed by its title bar.
    view->addAction(checksPanel->toggleViewAction());
    view->addSeparator();
    languageMenu = view->addMenu(tr("&Language"));
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addActions(Actions({"helpContents"}));
    help->addSeparator();
    help->addActions(Actions({"visitTalvexOnline", "sendSupportRequest"}));
    help->addSeparator();
    help->addActions(Actions({"about"}));
}

void TMainForm::CreateToolBar()
{
    toolBar = addToolBar(tr("Tools"));
    toolBar->setObjectName(QStringLiteral("toolBar")); // the window's remembered state names it
    toolBar->setMovable(false);
    toolBar->setFixedHeight(28);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->addActions(Actions({"newImageMap"}));
    toolBar->addSeparator();
    toolBar->addActions(Actions({"openMap", "saveMap"}));
    toolBar->addSeparator();
    toolBar->addActions(Actions({"selectTool", "rectangleTool", "circleTool", "polygonTool", "traceTool"}));
    traceTolerance = new QSpinBox(toolBar);
    traceTolerance->setObjectName(QStringLiteral("traceTolerance"));
    traceTolerance->setAccessibleName(tr("Trace tolerance"));
    traceTolerance->setRange(0, MaxTraceTolerance);
    traceTolerance->setValue(DefaultTraceTolerance);
    traceTolerance->setToolTip(tr("Trace tolerance: how far a colour may differ from the clicked one "
                                              "(0 to 255) and still belong to the traced region"));
    connect(traceTolerance, &QSpinBox::valueChanged, this, [this](int value) { editor_.TraceTool().Tolerance = value; });
    // Taken by a click, never at the start or by Tab, and Enter gives the keys back to the picture.
    traceTolerance->setFocusPolicy(Qt::ClickFocus);
    // Qt sends editingFinished for Enter and also when the box loses the focus. The box still has
    // the focus only in the first case; in the second the user has already moved elsewhere, and
    // the focus must stay there.
    connect(traceTolerance, &QSpinBox::editingFinished, this, [this] {
        if (traceTolerance->hasFocus()) editor_.MainImage->setFocus();
    });
    toolBar->addWidget(traceTolerance);
    toolBar->addSeparator();
    toolBar->addActions(Actions({"generateImageMap", "previewInBrowser"}));
    styleBox = commands_.Output.NewSelector(toolBar);
    styleBox->setObjectName(QStringLiteral("styleBox"));
    // Picking a style with the mouse leaves the keyboard with the picture.
    styleBox->setFocusPolicy(Qt::NoFocus);
    toolBar->addWidget(styleBox);
}

void TMainForm::CreateChecksPanel()
{
    // The panel gets a function rather than the data, so that each check reads the map as it is at
    // that moment.
    checksPanel = new TChecksPanel(this, [this]() -> std::optional<TCheckInput> {
        // Before the first map is made or opened there is nothing to check.
        if (!editor_.MainImage->isEnabled()) return std::nullopt;
        return commands_.CheckInput();
    });
    addDockWidget(Qt::RightDockWidgetArea, checksPanel);
    connect(&editor_.Document, &TMapEditorDocument::Changed, checksPanel, &TChecksPanel::Schedule);
    connect(&editor_.Document, &TMapEditorDocument::Started, checksPanel, &TChecksPanel::Restart);
    connect(&commands_.Output, &TOutputChoice::StyleChanged, checksPanel, &TChecksPanel::Schedule);
    // A finding can be older than the map: if regions have been deleted since the check, its
    // number may lie past the last one, and such a choice is ignored. ShowRegion itself refuses
    // numbers below 1.
    connect(checksPanel, &TChecksPanel::RegionChosen, this, [this](std::int32_t k) {
        if (k > editor_.Record().ElementCount) return;
        editor_.Select(k);
        ShowRegion(k);
    });
    // The panel's title counts the findings; the menu names the panel, whatever its title.
    const auto nameMenuItem = [this] { checksPanel->toggleViewAction()->setText(tr("&Checks Panel")); };
    // QDockWidget writes a new title into its toggle action as well, so the menu's name has to be
    // put back after each change.
    connect(checksPanel, &QWidget::windowTitleChanged, this, nameMenuItem);
    nameMenuItem();
}

void TMainForm::CreateCentralArea()
{
    scrollArea = new QScrollArea;
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea->setWidget(editor_.MainImage);
    // The picture keeps the size its zoom gives it, and the scroll bars cover the rest; a
    // resizable widget would be stretched to the viewport.
    scrollArea->setWidgetResizable(false);
    scrollArea->setFocusPolicy(Qt::NoFocus); // the picture in it takes the keys, and scrolls to its crosshair
    // The picture's frame shows where the keys go, as a focused field's does;
    // both frames are as wide, so that the picture does not move.
    scrollArea->setObjectName(QStringLiteral("pictureArea"));
    const auto frameFocus = [this](bool focused) {
        scrollArea->setStyleSheet(QStringLiteral("#pictureArea { border: 2px solid palette(%1); }")
                                      .arg(focused ? QStringLiteral("highlight") : QStringLiteral("mid")));
    };
    connect(editor_.MainImage, &TPictureView::FocusChanged, scrollArea, frameFocus);
    // The style sheet is set at once, so that the border takes its 2 pixels from the start and not
    // at the first change of focus.
    frameFocus(false);
    new TAutoScroll(*scrollArea);
    // ensureVisible takes a point and a margin on each side of it. Half the size plus 8 shows the
    // whole area with a rim: for one 40 pixels wide the margin is 28 to the left and right of its
    // centre.
    connect(editor_.MainImage, &TPictureView::ShowArea, scrollArea, [this](QRect area) {
        scrollArea->ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + 8, area.height() / 2 + 8);
    });

    // Above the picture, so that the whole note is read, for as long as the map needs it.
    capacityBanner = new QLabel;
    capacityBanner->setObjectName(QStringLiteral("capacityBanner"));
    capacityBanner->setWordWrap(true);
    capacityBanner->setMargin(6);
    capacityBanner->setFrameShape(QFrame::StyledPanel);
    capacityBanner->setBackgroundRole(QPalette::ToolTipBase);
    capacityBanner->setForegroundRole(QPalette::ToolTipText);
    capacityBanner->setAutoFillBackground(true);
    capacityBanner->hide();
    auto* pictureSide = new QWidget;
    auto* pictureLayout = new QVBoxLayout(pictureSide);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->setSpacing(0);
    pictureLayout->addWidget(capacityBanner);
    // The stretch of 1 gives the scroll area the height that the banner does not need.
    pictureLayout->addWidget(scrollArea, 1);

    splitter = new QSplitter(Qt::Vertical);
    splitter->setHandleWidth(3);
    splitter->addWidget(pictureSide);
    splitter->addWidget(editor_.elementList);
    // When the window grows, the picture takes the added height and the list keeps its own.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({1000, 256});
    setCentralWidget(splitter);

    statusBar()->setObjectName(QStringLiteral("StatusLine"));
    statusBar()->setSizeGripEnabled(false);
    pointerNote = new QLabel;
    pointerNote->setObjectName(QStringLiteral("pointerNote"));
    statusBar()->addPermanentWidget(pointerNote);
    connect(&editor_, &TMapEditor::PointerMoved, pointerNote,
            [this](TPoint at) { pointerNote->setText(editor_.PointNote(at)); });
    // The point and the link under the pointer were the map's before.
    connect(&editor_.Document, &TMapEditorDocument::Started, pointerNote, &QLabel::clear);
    // Picking a row scrolls the picture to its region, as choosing a finding in the checks panel
    // does.
    connect(editor_.elementList, &TElementList::RowPicked, this, &TMainForm::ShowRegion);
}

// Runs after each change and each new map, and builds the text afresh: both notes can apply at
// once, and the banner hides again as soon as neither does.
void TMainForm::NoteRecordCapacity()
{
    QStringList notes;
    if (editor_.Record().ElementCount > MaxElements) notes << QCoreApplication::translate("TImageMap", PastRecordText);
    if (editor_.Record().HasOutlines()) notes << QCoreApplication::translate("TImageMap", PastSlotText);
    capacityBanner->setText(notes.join(QLatin1Char(' ')));
    capacityBanner->setVisible(!notes.isEmpty());
}

void TMainForm::ShowRegion(std::int32_t k)
{
    // Regions count from 1, so 0, which means no selection, stops here like a number past the end.
    if (k < 1 || k > editor_.Record().ElementCount) return;
    const std::optional<TBounds> box = ShownBounds(editor_.Record().Shape(k));
    if (!box) return;
    // From picture pixels to view pixels, the units in which the scroll area works.
    const QRect area = editor_.MainImage->ViewArea(*box, 0);
    // The middle of the region, with as much of it around as the viewport holds.
    const QSize room = scrollArea->viewport()->size();
    // Half the region plus one, but at most half the viewport. In a viewport 400 wide, a region of
    // 100 gives min(51, 200) = 51 and shows whole; one of 1000 gives min(501, 200) = 200, which
    // puts its middle in the middle of the viewport.
    const auto margin = [](int length, int shown) { return std::min(length / 2 + 1, shown / 2); };
    scrollArea->ensureVisible(area.center().x(), area.center().y(), margin(area.width(), room.width()),
                              margin(area.height(), room.height()));
}

// Works out each state from the map, the selection and the tool instead of following single
// changes, so it can be called at any time and more often than needed. Undo and Redo are left out,
// as FollowHistory keeps them. A disabled action's shortcut does not work either.
void TMainForm::UpdateCommandStates()
{
    // The picture widget is enabled once a map has been made or opened, and this serves as the
    // sign that there is one.
    const bool map = editor_.MainImage->isEnabled();
    const bool regions = map && editor_.Record().ElementCount > 0;
    const bool selected = map && editor_.Selected() != 0;
    const auto enable = [this](std::initializer_list<const char*> names, bool enabled) {
        for (const char* name : names) Action(QLatin1String(name))->setEnabled(enabled);
    };
    enable({"paste", "mapProperties", "generateImageMap", "previewInBrowser", "exportMap"}, map);
    enable({"otherMapOfPage"}, map && editor_.Document.Page.has_value());
    enable({"traceAllRegions"}, map && !editor_.MainImage->Picture().isNull());
    // Counts as 0 without a map, so the tests on it below need not ask for the map again.
    const std::size_t selection = map ? editor_.Selection().size() : 0;
    enable({"cut", "copy", "duplicate"}, selection > 0);
    enable({"selectAll"}, regions);
    enable({"alignLeft", "alignRight", "alignTop", "alignBottom", "alignHorizontalCentres", "alignVerticalCentres",
            "sameWidth", "sameHeight"},
           selection >= 2);
    // Even spacing needs at least one region between two outer ones.
    enable({"distributeHorizontally", "distributeVertically"}, selection >= 3);
    enable({"deleteElement", "editElement", "deleteAtOnce"}, regions);
    const std::pair<const char*, TOrder> orders[] = {
        {"bringToFront", TOrder::Front}, {"moveUp", TOrder::Up}, {"moveDown", TOrder::Down}, {"sendToBack", TOrder::Back}};
    // The four orders are tested one by one, since a selection may be able to move one way and not
    // the other.
    for (const auto& [name, order] : orders)
        enable({name}, selection > 0 && OrderMoves(editor_.Record().ElementCount, editor_.Selection(), order));
    enable({"removeCorner"}, selected && editor_.Selecting() && editor_.SelectTool().HasSelectedCorner());
    enable({"selectRegionBelow"}, regions && editor_.Selecting());
}

void TMainForm::ShowGrid(bool shown)
{
    // Needed when the grid is switched by a caller other than the menu item, which checks itself
    // on a click.
    Action(QStringLiteral("showGrid"))->setChecked(shown);
    editor_.MainImage->SetGrid(shown, editor_.MainImage->GridSpacing());
}

void TMainForm::AskGridSpacing()
{
    TPictureView& view = *editor_.MainImage;
    bool ok = false;
    const int spacing = QInputDialog::getInt(this, tr("Grid Spacing"),
                                             tr("Grid spacing in picture pixels:"), view.GridSpacing(), 1,
                                             TPictureView::MaxGridSpacing, 1, &ok);
    // Cancel leaves the view as it was. A new spacing does not turn the grid on: whether it shows
    // is passed on unchanged.
    if (ok) view.SetGrid(view.GridShown(), spacing);
}

// setShortcuts replaces the shortcut that CreateActions set, so each list repeats the main one. It
// stands first because menus show the first of the list.
void TMainForm::AddAlternateShortcuts()
{
    Action(QStringLiteral("redo"))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Ctrl and the key that has "+" above "=" zooms in without Shift too.
    Action(QStringLiteral("zoomIn"))->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
}

void TMainForm::FollowHistory()
{
    QUndoStack& history = editor_.Document.History;
    QAction* undo = Action(QStringLiteral("undo"));
    QAction* redo = Action(QStringLiteral("redo"));

    // "Undo Move Region 3": the command's own text, then the step's.
    const auto name = [](QAction* action, const QString& withStep, const char* alone, const QString& step) {
        action->setText(step.isEmpty() ? QCoreApplication::translate("TCommandEntry", alone) : withStep.arg(step));
    };
    connect(&history, &QUndoStack::undoTextChanged, undo,
            [=](const QString& step) { name(undo, tr("&Undo %1"), "&Undo", step); });
    connect(&history, &QUndoStack::redoTextChanged, redo,
            [=](const QString& step) { name(redo, tr("&Redo %1"), "&Redo", step); });
    connect(&history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    // The stack signals changes only, and it starts with nothing to undo or redo, so the first
    // state is set here.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(&editor_.Document, &TMapEditorDocument::HistoryTrimmed, this, [this](int steps) {
        // English's singular stands apart; the other languages' plural forms come with %n.
        const QString note =
            steps == 1 ? tr("The oldest step of the history can no longer be undone: it holds at most %1 MB.")
                       : tr("The %n oldest steps of the history can no longer be undone: it holds at most %1 MB.", "", steps);
        // tr has already filled in %n and left %1 for arg. Shifting right by 20 turns bytes into
        // megabytes: 67,108,864 >> 20 is 64.
        statusBar()->showMessage(note.arg(QLocale().toString(editor_.Document.HistoryBudget() >> 20)), 10000);
    });
}

void TMainForm::SetSelectTool()
{
    editor_.SetSelectTool();
    Action(QStringLiteral("selectTool"))->setChecked(true);
    // A right click on the picture opens the pop-up menu; drawing keeps it for closing polygons.
    editor_.MainImage->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Remove Corner and Select Region Below depend on the Select tool, so each change of tool ends
    // with this call.
    UpdateCommandStates();
}

void TMainForm::SetTraceTool()
{
    // With this policy Qt delivers right clicks to the picture as plain mouse events and opens no
    // menu, neither its own nor a parent's.
    editor_.MainImage->setContextMenuPolicy(Qt::PreventContextMenu);
    editor_.SetTraceTool();
    Action(QStringLiteral("traceTool"))->setChecked(true);
    UpdateCommandStates();
}

void TMainForm::SetTool(TRegionShape tool)
{
    editor_.MainImage->setContextMenuPolicy(Qt::PreventContextMenu);
    editor_.SetTool(tool);
    // Shapes other than rectangle and circle count as the polygon tool. The action group unchecks
    // the tool used before.
    Action(QLatin1String(tool == rsRect ? "rectangleTool" : tool == rsCircle ? "circleTool" : "polygonTool"))->setChecked(true);
    UpdateCommandStates();
}

namespace {

// The position of `zoom` in ZoomLevels(). It must be one of those levels: for another value the
// result is the number of levels, one past the last valid index.
int LevelOf(TZoom zoom)
{
    const auto& levels = ZoomLevels();
    return static_cast<int>(std::find(levels.begin(), levels.end(), zoom) - levels.begin());
}

} // namespace

QAction* TMainForm::ZoomAction(TZoom zoom) const
{
    // In the order of ZoomLevels(), since the level's position picks the name: 1/8 is at 0 and
    // gives "zoomToEighth", 1 is at 3 and gives "zoomTo1". A level added there needs its name at
    // the same place here.
    static const char* const names[] = {"zoomToEighth", "zoomToQuarter", "zoomToHalf", "zoomTo1", "zoomTo2",
                                        "zoomTo3",      "zoomTo4",       "zoomTo5",    "zoomTo6", "zoomTo7"};
    return Action(QLatin1String(names[LevelOf(zoom)]));
}

void TMainForm::SetZoom(TZoom zoom)
{
    editor_.SetZoom(zoom);
    ZoomAction(zoom)->setChecked(true);
}

void TMainForm::FitToWindow()
{
    const QSize picture = editor_.MainImage->Picture().size();
    // The viewport's size as if no scroll bars showed. The current size would shrink by bars that
    // are gone once the picture fits.
    const QSize room = scrollArea->maximumViewportSize();
    const auto& levels = ZoomLevels();
    auto fits = levels.rend() - 1; // the smallest level, whatever fits
    // From the largest level down, so the first that fits in both directions is the largest. A
    // picture of 300 by 200 in a room of 800 by 500 is 900 wide at 3, which is too much, and 600
    // by 400 at 2, which is taken.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level)
        if (level->ViewLength(picture.width()) <= room.width() && level->ViewLength(picture.height()) <= room.height()) {
            fits = level;
            break;
        }
    SetZoom(*fits);
}

void TMainForm::StepZoom(int steps)
{
    const QSize room = scrollArea->viewport()->size();
    // The scroll position plus half the viewport: ZoomAround expects a point of the whole zoomed
    // picture, not of the viewport.
    const QPoint middle(scrollArea->horizontalScrollBar()->value() + room.width() / 2,
                        scrollArea->verticalScrollBar()->value() + room.height() / 2);
    ZoomAround(steps, middle);
}

void TMainForm::ZoomAround(int steps, QPoint at)
{
    const TZoom before = editor_.MainImage->ZoomFactor();
    // Steps beyond either end stop at the last level there; when that is the current one, the
    // return below leaves the scroll position alone too.
    const int level = std::clamp(LevelOf(before) + steps, 0, static_cast<int>(ZoomLevels().size()) - 1);
    const TZoom after = ZoomLevels()[static_cast<std::size_t>(level)];
    if (after == before) return;
    // Where `at` is in the viewport now, and the picture point it shows.
    const QPoint onScreen = at - QPoint(scrollArea->horizontalScrollBar()->value(), scrollArea->verticalScrollBar()->value());
    // With `at` (300, 200) at zoom 1 and the bars at (100, 50), the point is at (200, 150) on the
    // screen. At zoom 2 it moves to (600, 400), so the bars go to (400, 250), and it stays at
    // (200, 150).
    const QPointF picturePoint = QPointF(at) / before.Factor();
    // Before the bars are set: they clamp a value to their range, which follows the size of the
    // zoomed picture. Near an edge that clamping can still shift the point.
    SetZoom(after);
    const QPointF moved = picturePoint * after.Factor();
    scrollArea->horizontalScrollBar()->setValue(qRound(moved.x()) - onScreen.x());
    scrollArea->verticalScrollBar()->setValue(qRound(moved.y()) - onScreen.y());
}

void TMainForm::UpdateTitle()
{
    const std::string& file = editor_.Document.FileName();
    const QString mapName = QString::fromStdString(ReadText(editor_.Record().MapName));
    QString name = file.empty() ? mapName : QFileInfo(QString::fromStdString(file)).fileName();
    // For a map in the page "shop.html" with the name "menu" this gives "shop.html: menu".
    if (editor_.Document.Page) name += QStringLiteral(": ") + mapName; // the page and its map
    // Qt shows its modified mark at "[*]" while setWindowModified is on, which the document's
    // ModifiedChanged drives. A window without a name gets no place for the mark.
    setWindowTitle(name.isEmpty() ? QStringLiteral("Talvex Linkweave")
                                  : name + QStringLiteral("[*] - Talvex Linkweave"));
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Qt sends the drop only if the entering drag was accepted, so several files at once, or a web
    // address, are turned away here.
    if (urls.size() == 1 && urls.constFirst().isLocalFile()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return;
    event->acceptProposedAction();
    // Copied out now, because the event and its data are gone when the timer fires.
    const std::string path = urls.constFirst().toLocalFile().toStdString();
    // After the drop has finished, so that the dialogs it opens do not run inside it.
    QTimer::singleShot(0, this, [this, path] { Guarded(this, [&] { commands_.OpenGivenFile(path); }); });
}

bool TMainForm::UseSettings(QSettings& settings)
{
    // Null on the first call, where delete does nothing; a later call replaces the object that
    // keeps the earlier settings.
    delete remembered_;
    remembered_ = new TRemembered(*this, settings);
    return remembered_->PlacedTheWindow();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Starts as false, so the window closes only if the question runs to its end and answers yes;
    // if it breaks off, the window and the map stay.
    bool mayClose = false;
    Guarded(this, [&] { mayClose = commands_.FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // Saved once the close is certain, so a cancelled one stores nothing. Null if UseSettings was
    // never called.
    if (remembered_) remembered_->Save();
    event->accept();
}
