#pragma once

#include "commands/Commands.h"
#include "editor/MapEditor.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QSettings;
class TRemembered;
class QSpinBox;
class QSplitter;
class QToolBar;
class TChecksPanel;

// The main window: the actions (one per command, built from the table in
// Actions.cpp and shared by the menus, the toolbar and the element list's
// pop-up), the menus, the toolbar, the splitter with the picture and the
// element list, the status bar, and the close question. The editing itself
// is the editor's; the commands are TCommands'.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The splash screen shows over the window for `splashMs` once it is
    // first shown, and the window is usable meanwhile; 0 shows none.
    explicit TMainForm(int splashMs = 4000);
    ~TMainForm() override;
    // The splash screen while it shows; null before and after.
    QWidget* SplashScreen() const { return splash_; }

    TMapEditor& Editor() { return editor_; }
    TCommands& Commands() { return commands_; }
    // The action of a command by its name ("newImageMap"); null for none.
    QAction* Action(const QString& name) const { return actions_.value(name); }
    // The View menu's item of a zoom level: Zoom 1/8 to Zoom *7.
    QAction* ZoomAction(TZoom zoom) const;

    QToolBar* toolBar;
    QScrollArea* scrollArea; // scrolls the picture
    QSplitter* splitter;     // between the picture and the element list
    QMenu* recentMenu;       // File > Recent Maps
    QMenu* languageMenu;     // View > Language
    QMenu* arrangeMenu;      // also in the picture's and the list's pop-up menus
    QLabel* pointerNote;     // the status bar's coordinates and link under the pointer
    QLabel* capacityBanner;  // above the picture: what older programs see of a map past the record
    QComboBox* styleBox;     // the output style, beside Preview in Browser
    QSpinBox* traceTolerance; // the Trace tool's colour tolerance, beside the tools
    TChecksPanel* checksPanel; // the map checks' findings, a dock panel

    // Restores what the user's settings keep from earlier runs and keeps
    // them from now on (see TRemembered); `settings` must outlive the
    // window. True when the window's size and place were restored.
    bool UseSettings(QSettings& settings);

    // The tool commands: the element being drawn is dropped first.
    void SetTool(TRegionShape tool);
    void SetSelectTool();
    void SetTraceTool();
    void SetZoom(TZoom zoom);
    // The largest zoom level, 1/8 to 7, at which the picture fits the window.
    void FitToWindow();
    // Zooms by `steps` levels (up or down, within 1/8 to 7): keeping the
    // picture point under the view pixel `at` where it is on the screen, or
    // without one, the middle of what shows.
    void ZoomAround(int steps, QPoint at);
    void StepZoom(int steps);
    // View > Show Grid, and Grid Spacing's question (1 to 1,000 picture pixels).
    void ShowGrid(bool shown);
    void AskGridSpacing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A map file or picture dropped on the window opens as from the command line.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static QHash<QString, QAction*> CreateActions(TMainForm& form);
    void CreateMenus();
    void CreateToolBar();
    void CreateCentralArea();
    // The checks follow the map (its picture included) and the output
    // style; View > Checks Panel shows and hides them.
    void CreateChecksPanel();
    // The map file's name, or the map's name before its first save, with
    // Qt's modified mark.
    void UpdateTitle();
    // Undo and Redo name the step they take and are enabled while there is one.
    void FollowHistory();
    // Redo also on Ctrl+Y, Zoom In also on Ctrl+=.
    void AddAlternateShortcuts();
    // The commands that act on the map or a region are enabled only where
    // they can act: none before a map is made or opened; Cut, Copy and
    // Duplicate with a region selected; Remove Corner with a polygon's
    // corner selected. Kept current as the map, the selection and the tool change.
    void UpdateCommandStates();
    // While the map holds more regions than the record has slots, or
    // polygons of more corners than a slot, the banner says what older
    // programs will see of it.
    void NoteRecordCapacity();
    // Scrolls the picture to region k.
    void ShowRegion(std::int32_t k);
    QList<QAction*> Actions(std::initializer_list<const char*> names) const;

    QHash<QString, QAction*> actions_;
    TMapEditor editor_;
    TCommands commands_;
    TRemembered* remembered_ = nullptr;
    int splashMs_;
    QPointer<QWidget> splash_; // a window of its own, shown once
};
