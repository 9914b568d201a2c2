#pragma once

#include "app/GoToWeb.h"
#include "app/HtmlHelpGateway.h"
#include "document/MapDocument.h"
#include "storage/LZRW1.h"

#include <QColor>
#include <QImage>
#include <QMainWindow>

class QAction;
class QFileDialog;
class QActionGroup;
class QPainter;
class QMenu;
class QScrollArea;
class QSplitter;
class QTreeWidget;
class QToolBar;
class TOpenPictureDialog;
class TPictureView;
class TURLForm;
class TNewWizard;
class TGenForm;

// The three dialogs, created after the main window and handed to it.
struct TDialogs {
    TURLForm* URLForm = nullptr;
    TNewWizard* NewWizard = nullptr;
    TGenForm* GenForm = nullptr;
};

// The main window: it owns the document, the editor state beside it, the
// picture controls, the element list and every command of the program.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // Shows the splash window for at least `startupWaitMs` while it is made.
    explicit TMainForm(int startupWaitMs = 4000);
    ~TMainForm() override;

    void SetDialogs(const TDialogs& dialogs) { Dialogs = dialogs; }

    // Waits at least `ms` milliseconds while the event loop runs.
    static void Delay(int ms);

    // ---- the document and the editor state ----
    TMapDocumentState Map;
    TRegionShape CurrentTool = rsRect;
    std::int32_t ZoomFactor = 1;
    std::int32_t ImageWidth = 0;
    std::int32_t ImageHeight = 0;
    bool Modified = false;
    bool ShapeInProgress = false;
    bool Dragging = false;
    QImage WorkBitmap;
    QColor ShapeColor = QColor(255, 0, 0);
    TPoint StartPoint{};
    TPoint AnchorPoint{};
    TPoint RubberEnd{};

    // ---- controls ----
    QToolBar* ToolBar1;
    QScrollArea* ScrollBox1;
    TPictureView* MainImage;
    QImage Image2; // the clean picture, never shown
    QSplitter* Splitter1;
    QTreeWidget* ListBox2;
    QMenu* PopupMenu1;
    QAction* Delete1;
    QAction* Edit1;
    Tlzrw1 Compressor;
    TOpenPictureDialog* OpenPDialog;
    QFileDialog* OpenDialog;
    QFileDialog* SaveDialog;
    TGoToWeb GoToWeb1;
    THtmlHelpGateway HHGateway;
    TDialogs Dialogs;

    // ---- actions: toolbar buttons and menu items ----
    QAction* ToolButton2; // New
    QAction* ToolButton4; // Open
    QAction* ToolButton5; // Save
    QAction* btRect;
    QAction* btCircle;
    QAction* btPoly;
    QAction* btGenerate;
    QAction* ToolButton7; // Preview
    QAction* NewImageMap1;
    QAction* FileOpenMap;
    QAction* FileSaveMap;
    QAction* Exit1;
    QAction* Rectangle1;
    QAction* Circle1;
    QAction* Polygon1;
    QAction* GenerateImageMap1;
    QAction* Normal1;
    QAction* ZoomItems[7]; // Normal1, N211 ... N711
    QAction* Contents1;
    QAction* TalvexOnline1;
    QAction* SendaSupportRequesttoTalvex1;
    QAction* About1;

    // ---- commands ----
    void NewImageMap1Click();
    // False when the user cancelled the dialog.
    bool FileSaveMapClick();
    void FileOpenMapClick();
    void btGenerateClick();
    void ToolButton7Click();
    void btRectClick() { SetTool(rsRect); }
    void btCircleClick() { SetTool(rsCircle); }
    void btPolyClick() { SetTool(rsPoly); }
    void Rectangle1Click() { btRectClick(); }
    void Circle1Click() { btCircleClick(); }
    void Polygon1Click() { btPolyClick(); }
    void SetZoom(int zoom);
    void Exit1Click() { close(); }
    bool FormCloseQuery();
    void Contents1Click();
    void TalvexOnline1Click() { GoToWeb1.Visit(); }
    void SendaSupportRequesttoTalvex1Click() { GoToWeb1.SendMail(); }
    void About1Click();
    void PopupMenu1Popup();

    // ---- region drawing ----
    void MainImageMouseDown(Qt::MouseButton button, int x, int y);
    void MainImageMouseMove(int x, int y);
    void MainImageMouseUp(Qt::MouseButton button, int x, int y);
    void DrawRubberBand(std::int32_t x, std::int32_t y);
    void RedrawMap();
    // Drops an element still being drawn, as a too small shape is dropped,
    // before a command that could move the elements under it.
    void DropElementBeingDrawn();

    // ---- the element list and its dialogs ----
    void FillElementList();
    void AskElementInfo();
    void EditElementInfo(std::int32_t k);
    void Delete1Click();
    void Edit1Click();

    // The close question, also asked before New and Open: false when the
    // user cancels (or cancels the save it asked for).
    bool AskToSaveChanges();

    // A decoded picture becomes the shown one and the clean copy.
    void ShowPicture(const QImage& picture);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateCentralArea();
    void CreateMapFileDialogs();
    void SetTool(TRegionShape tool);
    void FinishBox(TPoint end);
    void ClosePolygon();
    void AddVertex(TPoint p);
    void BeginRegion(TPoint p);
    void DrawFigure(QPainter& painter, TPoint a, TPoint b) const;
    void DrawSolidFigure(TPoint a, TPoint b);
    void UpdateFigure(TPoint a, TPoint b);
    void StoreElementTexts(std::int32_t k);
    int SelectedRow() const;
    // False, after saying so, when the element list has no rows.
    bool HasMapElements();
    QAction* MakeAction(const QString& text, const QString& icon = {});
    template <class Handler>
    void OnTriggered(QAction* action, Handler handler);
};
