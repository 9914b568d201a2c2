#pragma once

#include "base/Message.h"
#include "base/GoToWeb.h"
#include "base/HtmlHelpGateway.h"
#include "document/MapDocument.h"
#include "document/MapExtension.h"
#include "document/RecordEdit.h"
#include "editor/MapEditorDocument.h"
#include "html/MapCheck.h"
#include "import/HtmlImport.h"
#include "output/ChecksPanel.h"
#include "output/OutputChoice.h"
#include "picture/LoadGraphic.h"
#include "storage/LZRW1.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QFileDialog;
class QMimeData;
class QMainWindow;
class TGenerateWindow;
class TMapEditor;
class TMapPropertiesDialog;
class TNewMapDialog;
class TExportDialog;
class TOpenPictureDialog;
class TElementDialog;

// The dialogs, created after the main window and handed to the commands.
struct TDialogs {
    TElementDialog* ElementDialog = nullptr;
    TNewMapDialog* NewMapDialog = nullptr;
    TGenerateWindow* GenerateWindow = nullptr;
    TMapPropertiesDialog* PropertiesDialog = nullptr;
};

// Every command of the program, each one step of the user's: what the menu
// items, toolbar buttons and pop-up items run, and the dialogs and services
// they use. A command that could move the elements under one being drawn
// drops that element first. Errors are the caller's to show (the actions
// run each command inside the error guard).
class TCommands {
public:
    TCommands(QMainWindow& window, TMapEditor& editor);
    ~TCommands();

    TDialogs Dialogs;
    Tlzrw1 Compressor;
    TOpenPictureDialog* PictureDialog;
    QFileDialog* OpenDialog;
    QFileDialog* SaveDialog;
    TGoToWeb Web;
    THtmlHelpGateway HelpGateway;
    // The style Generate Image Map and Preview in Browser write in.
    TOutputChoice Output;

    // File
    void NewImageMap();
    void OpenMap();
    // Import HTML Map: a page's image map (asking which when it has
    // several) opens as a new map that was never saved; the import's notes
    // are shown together afterwards.
    void ImportHtml();
    // Export: the map written, as the Export dialog asks, as an HTML page, a
    // MediaWiki image map or an NCSA or CERN map file, to a file the user
    // names; what the form cannot say is shown afterwards.
    void ExportMap();
    // Import Regions from SVG: the shapes of an SVG drawing (RegionsFromSvg)
    // added to the open map as one step, as many as it holds; with no map
    // open, a new map over the drawing as its picture. The notes follow.
    void ImportSvgRegions();
    // A file given on the command line or dropped on the window: a map file
    // (.lwm), a page (IsPageName, SniffsAsHtml), or a wiki image map or
    // server map file (.wiki, .txt, .map, or by content), is opened, a
    // picture starts a New Image Map with it chosen.
    void OpenGivenFile(const std::string& path);
    // Other Map of This Page: after the close question, another map of the
    // page the map was opened from (the user picks it when there are
    // several); a note says when the page holds no other.
    void OtherMapOfPage();
    // Save writes to the map's own file once it has one, and otherwise asks
    // as Save As does; a map opened from a page goes back into the page
    // (SavePage). Save As always asks, suggesting the map's own name, for a
    // map file or a page (an existing page takes the map as
    // linkweave-cli splice puts it in, a new one is the modern preview
    // page), and asks again before replacing any existing file, also one
    // whose name ".lwm" was appended to. Both return false when the user
    // cancelled.
    bool SaveMap();
    bool SaveMapAs();
    // The close question, also asked before New and Open: false when the
    // user cancels (or cancels the save it asked for).
    bool AskToSaveChanges();
    bool FormCloseQuery() { return AskToSaveChanges(); }

    // Edit: the element being drawn is dropped first.
    void Undo();
    void Redo();
    // The selected regions to and from the clipboard, in list order (see
    // ClipboardCommands.cpp); Paste adds what fits the map, or nothing:
    // regions copied here, moved clear of the ones they were copied from, or
    // the areas of HTML copied elsewhere, where they stand; text without
    // regions is said to hold none. Each is one step.
    void Cut();
    void Copy();
    void Paste();
    // Copies of the selected regions, DuplicateOffset pixels right and down.
    void Duplicate();
    static constexpr std::int32_t DuplicateOffset = 10;
    // The clipboard type of regions in the JSON element form.
    static inline const QString RegionsMimeType = QStringLiteral("application/x-linkweave-regions+json");

    // Image Map. Generate Image Map and Preview in Browser write in the
    // chosen style; the Generate window follows a change of it.
    void GenerateImageMap();
    // The map's display options as the Generate window sets them, as one
    // step of the history; the window shows the map written so.
    void ChangeDisplay(const TMapDisplay& display);
    void PreviewInBrowser();
    // Map Properties: the map's own fields, as one step of the history.
    void MapProperties();
    // Trace All Regions: the areas the dialog finds (in the last selection
    // band, if the user wants) added as one step, as many as the map holds;
    // a note says how many were left out.
    void TraceAllRegions();
    // What the writers need beside the record: the extension, the size of
    // the picture shown (none for a plain canvas) and the system's language.
    TOutputContext OutputContext() const;
    // What the checks of the map as the chosen style writes it read, copied.
    TCheckInput CheckInput() const;
    void AskElementInfo();
    // The element dialog for regions `ks`, one step for all on OK.
    void EditElementInfo(const std::vector<std::int32_t>& ks);
    // Delete, Edit and the order commands work on every selected region.
    void DeleteElement();
    // The list's Delete key: no question, since undo brings the regions back.
    void DeleteAtOnce();
    void EditElement();
    void Order(TOrder order);
    // Arrange: the selected regions made `arrange(regions)` (in the order
    // of selection, the first the reference) as one step named `step`, or
    // none where nothing changes (the window enables each command for as
    // many regions as it needs).
    void Arrange(const QString& step, const std::function<std::vector<TRegion>(const std::vector<TRegion>&)>& arrange);

    // Help
    void ShowHelp();
    void VisitTalvexOnline() { Web.Visit(); }
    void SendSupportRequest() { Web.SendMail(); }
    void About();

private:
    // False, after saying so, when the document has no elements.
    bool HasMapElements();
    // The selected regions (in the order of selection), with any figure
    // being drawn dropped.
    std::vector<std::int32_t> SelectedRegions();
    void RemoveRegions(const std::vector<std::int32_t>& ks, const QString& step);
    // Appends `elements` as one step named `step`, and selects them; false,
    // with a note, when they do not fit the map (or there are none).
    bool AddElements(const std::vector<TRegion>& elements, const QString& step);
    // Appends as many of `elements` as the map holds, as AddElements, with
    // a note of how many did not fit; `step` gets the number added.
    void AddElementsThatFit(std::vector<TRegion> elements, const QString& step);
    // The save dialog opens in the map file's folder with its name, or with
    // the map's name before the first save.
    void SuggestSaveName();
    void SaveTo(const std::string& path);
    // The regions of HTML with areas on the clipboard, or of a wiki image map
    // or map file's text; other text raises that it holds none.
    void PasteHtml(const QMimeData& data);
    void PasteMapText(const QByteArray& text);
    // Opens the file at `path` as a new, never saved map when its content is
    // a wiki image map or a server map file, or whatever it holds when
    // `byName` (its name says it is one: the reader then says what is
    // wrong); false for any other file.
    bool OpenIfMapText(const std::string& path, bool byName);
    // Opens a wiki image map or map file, a page, or else a map file at `path`.
    void OpenFileOfAnyKind(const std::string& path);
    // An imported map replaces the document as never saved: its notes shown,
    // its picture shown or offered to be located (beside `path`).
    void StartImportedMap(const TImageMap& record, const TMapExtension& extension,
                          const std::vector<TMessage>& notes, const std::string& path);
    // The notes of an import, in one box; nothing when there are none.
    void ShowImportNotes(const std::vector<TMessage>& notes);
    // Notes in one box below `heading`, which ends its line; nothing when
    // there are none.
    void ShowNotes(const QString& heading, const std::vector<TMessage>& notes);
    // The open dialog with `title` and `filters`, as Open shows it after.
    std::optional<std::string> ChooseFileToOpen(const QString& title, const QStringList& filters);
    // The name of the map to import of a page's `maps`: the only one (or
    // none, for the importer to say so), or the one the user picks; nothing
    // when the user cancels.
    std::optional<std::string> ChooseMap(const std::vector<TPageMap>& maps, const QString& title);
    // A page's map as import reads it, read in the background: the page's
    // bytes, the map, and its name in the page. The user picks the map when
    // `mapName` is empty and the page holds several, leaving out `other` (the
    // map open) when given, which says so when no other is left; nothing
    // when the user cancelled.
    struct TPageRead {
        std::vector<std::uint8_t> Bytes;
        TImportedMap Imported;
        std::string MapName;
    };
    std::optional<TPageRead> ReadPageMap(const std::string& path, const QString& title, std::string mapName = {},
                                         const std::string& other = {});
    // Shows the picture of a map read from the page at `path`, offering to locate it.
    void ShowPageMapPicture(const std::string& path);
    // Opens the map `mapName` (the user picks when empty, leaving out
    // `other`) of the page at `path`, tied to the page.
    void OpenPage(const std::string& path, const std::string& mapName = {}, const std::string& other = {});
    // The map back into its page (SpliceMap): a page changed on disk since
    // it was read asks Overwrite, Reload or Cancel; a page that cannot take
    // the map says why and offers Save As a map file. False when nothing was
    // saved.
    bool SavePage();
    // The map into the page at `path`, a new one or an existing one, which
    // the map is tied to after; false when the user cancelled the writing.
    bool SaveToPage(const std::string& path);
    // Save As with the dialog set to a page (`page`) or a map file.
    bool SaveMapAs(bool page);
    // Open and Save start next in the folder of the map last opened or saved.
    void MapFolderIs(const std::string& mapPath);
    // Opens the map at `path`. When its picture cannot be shown, offers to
    // locate it (a located picture changes the map's picture path, which
    // counts as a change); otherwise the regions are shown on a plain canvas.
    void OpenMapFile(const std::string& path);
    TExportDialog* exportDialog_ = nullptr; // made on the first Export
    // The picture at `path` as a map names it; raises why it cannot be shown.
    TLoadedPicture LoadMapPicture(const std::string& path);
    // Decodes the picture while the window goes on painting; a large one
    // shows its progress, and Cancel ends the command (ECancelled).
    TLoadedPicture LoadPicture(const std::string& path);
    // An opened or imported map replaces the document: no element is being
    // drawn, the history starts again, the status bar is cleared. `page` is
    // the page it lives in, if any.
    void StartMap(const TImageMap& record, const TMapExtension& extension, const std::string& fileName,
                  std::optional<TPageSource> page = std::nullopt);
    // Shows the map's picture; returns why it cannot be shown, or nothing
    // (also when the user cancelled its reading: the plain canvas shows then).
    QString TryShowMapPicture();
    // The regions on a plain canvas, with a note in the status bar.
    void ShowPlainCanvas();
    // True when the user located a picture that could be shown.
    bool LocateMapPicture(const std::string& mapPath, const QString& failure);
    void CreateMapFileDialogs();

    QMainWindow& window_;
    TMapEditor& editor_;
    // How many DuplicateOffset steps the next Paste moves the regions copied
    // here: a copy's first paste lands beside the original, each further one
    // beside the last; a cut's first lands where the regions were.
    std::int32_t pasteSteps_ = 1;
};
