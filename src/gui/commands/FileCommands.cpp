// The File menu: New Image Map, Open Image Map, Save Image Map File, and the
// close question.
#include "commands/Commands.h"

#include "base/BackgroundWork.h"
#include "base/FileDialogs.h"
#include "base/Exception.h"
#include "base/Translatable.h"
#include "base/MessageBox.h"
#include "document/PathName.h"
#include "editor/MapEditor.h"
#include "editor/NewMapDialog.h"
#include "editor/OpenPictureDialog.h"
#include "import/HtmlImport.h"
#include "import/PageKind.h"
#include "output/GenerateWindow.h"
#include "picture/LoadGraphic.h"
#include "storage/MapFile.h"
#include "storage/RegularFile.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

#include <fstream>
#include <utility>

namespace {

// Made when asked, not at start-up, so that they are in the language the
// editor speaks by then.
QString MapFileFilter() { return QCoreApplication::translate("TCommands", "Talvex Map File (*.lwm)"); }
// The trailing (*) pattern accepts names with any ending or none.
QString AllFilesFilter() { return QCoreApplication::translate("TCommands", "All Files (*)"); }
QString MapTextFilter() { return QCoreApplication::translate("TCommands", "Wiki and Map Files (*.wiki *.txt *.map)"); }
QString PageFilter() { return QCoreApplication::translate("TCommands", "HTML Pages (*.html *.htm *.xhtml *.shtml)"); }
QStringList PageFilters() { return {PageFilter(), MapTextFilter(), AllFilesFilter()}; }
// The combined entry comes first because QFileDialog preselects the first filter, so maps and
// pages are both listed without a choice. Its patterns repeat those of the single filters below it
// and have to be changed together with them.
QStringList OpenFilters()
{
    return {QCoreApplication::translate("TCommands", "Maps and Pages (*.lwm *.html *.htm *.xhtml *.shtml *.wiki *.txt *.map)"),
            MapFileFilter(), PageFilter(), MapTextFilter(), AllFilesFilter()};
}
QStringList SaveFilters() { return {MapFileFilter(), PageFilter()}; }

// Compares the whole translated filter text, so the argument has to come from PageFilter in the
// same language. Any other text, the map filter included, gives "lwm".
QString SuffixOf(const QString& saveFilter) { return saveFilter == PageFilter() ? QStringLiteral("html") : QStringLiteral("lwm"); }

// A page by its name, or by its first bytes where the name says neither map nor page.
bool IsPage(const std::string& path)
{
    // The name decides first, and the file is opened only when it leaves the question open. A name
    // that WithMapExtension leaves as it is already has the map ending, so such a file is never
    // sniffed here.
    if (IsPageName(path)) return true;
    if (WithMapExtension(path) == path) return false;
    std::ifstream file(path, std::ios::binary);
    std::vector<char> head(512);
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // gcount is what was really read, so a file of 40 bytes passes 40 and not the whole buffer of
    // 512. A file that could not be opened passes an empty range.
    return SniffsAsHtml({reinterpret_cast<const std::uint8_t*>(head.data()), static_cast<std::size_t>(file.gcount())});
}

// Names a wiki image map or a server map file is kept under.
bool IsMapTextName(const std::string& path)
{
    std::string extension(ExtensionOf(path));
    // tolower is defined only for unsigned char values and EOF, hence the inner cast for names
    // with bytes above 127. "notes.WIKI" becomes ".wiki" and matches.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".map" || extension == ".wiki" || extension == ".txt";
}

} // namespace

// Both connections have the window as their context object, so they end with it. A new output
// style refills the generate window only while that is open; otherwise the next GenerateImageMap
// reads the style itself.
TCommands::TCommands(QMainWindow& window, TMapEditor& editor)
    : PictureDialog(new TOpenPictureDialog(&window)), window_(window), editor_(editor)
{
    CreateMapFileDialogs();
    QObject::connect(&Output, &TOutputChoice::StyleChanged, &window_, [this] {
        if (Dialogs.GenerateWindow && Dialogs.GenerateWindow->isVisible()) GenerateImageMap();
    });
    // Here nobody is asked to locate a picture that fails to load: a non-empty result is the error
    // text, and the plain canvas takes its place.
    QObject::connect(&editor_.Document, &TMapEditorDocument::PictureChanged, &window_, [this] {
        if (!TryShowMapPicture().isEmpty()) ShowPlainCanvas();
    });
}

TCommands::~TCommands() = default;

// Both dialogs are made once and reused by the commands, so folders set by MapFolderIs carry over
// from one command to the next. Filters are left out here, as each command sets them when it runs.
void TCommands::CreateMapFileDialogs()
{
    SaveDialog = new QFileDialog(&window_, QCoreApplication::translate("TCommands", "Save Image Map File"));
    SaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setDefaultSuffix(QStringLiteral("lwm"));
    // A name typed without an ending gets the one of the kind chosen.
    QObject::connect(SaveDialog, &QFileDialog::filterSelected, SaveDialog,
                     [this](const QString& filter) { SaveDialog->setDefaultSuffix(SuffixOf(filter)); });
    OpenDialog = new QFileDialog(&window_, QCoreApplication::translate("TCommands", "Open Image Map"));
    OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog->setFileMode(QFileDialog::ExistingFile);
    // The window keeps painting while a map is compressed or restored, but
    // takes no input, so no second command can start meanwhile.
    Compressor.OnProcessMessages = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
}

// True means the caller may replace the document: nothing was modified, the user answered No, or
// the save went through. Cancel gives false, and so does Yes followed by backing out of the save
// dialog, so the changes are not lost that way.
bool TCommands::AskToSaveChanges()
{
    if (!editor_.Document.Modified()) return true;
    const std::string& file = editor_.Document.FileName();
    // A document kept in "/maps/plan.lwm" is asked about as 'plan.lwm', one without a file by its
    // map name, and one with neither as 'Image Map'.
    QString name = file.empty() ? QString::fromStdString(ReadText(editor_.Record().MapName))
                                : QFileInfo(QString::fromStdString(file)).fileName();
    if (name.isEmpty()) name = QCoreApplication::translate("TCommands", "Image Map");
    const auto answer = ShowMessage(&window_, TMessageKind::Confirm, QCoreApplication::translate("TCommands", "'%1' has been modified, save?").arg(name),
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No) return true;
    return answer == QMessageBox::Yes && SaveMap();
}

// The save question and the wizard both come before the first change to the document, so backing
// out of either keeps the current map.
void TCommands::NewImageMap()
{
    editor_.DropElementBeingDrawn();
    if (!AskToSaveChanges()) return;
    PictureDialog->Filter = PictureFilter();
    TNewMapDialog& wizard = *Dialogs.NewMapDialog;
    if (wizard.exec() != QDialog::Accepted) return;
    TMapEditorDocument& document = editor_.Document;
    editor_.MainImage->setEnabled(true); // before the start, which sets what the commands may do
    editor_.MainImage->setFocus(); // where the tools' keys and the arrows work
    document.StartHistory();
    editor_.elementList->ClearRows();
    TImageMap& record = document.Record();
    StoreText(record.GraphicFile, wizard.picturePathEdit->text().toStdString());
    StoreText(record.DefaultURL, wizard.defaultUrlEdit->text().toStdString());
    StoreText(record.MapName, wizard.mapNameEdit->text().toStdString());
    document.Extension = {};
    document.Page.reset();
    document.SetFileName({});
    editor_.ShowPicture(LoadPicture(ReadText(record.GraphicFile)));
    record.ElementCount = 0;
    document.Map.ResetCounters();
    document.RedrawMap();
}

// The file chosen may also be a wiki text or a server map, which OpenIfMapText recognises by its
// contents and imports completely, so there is nothing left to do when it returns true.
void TCommands::ImportHtml()
{
    editor_.DropElementBeingDrawn();
    if (!AskToSaveChanges()) return;
    const std::optional<std::string> chosen = ChooseFileToOpen(QCoreApplication::translate("TCommands", "Import HTML Map"), PageFilters());
    if (!chosen) return;
    const std::string& page = *chosen;
    if (OpenIfMapText(page, false)) return;
    const auto read = ReadPageMap(page, QCoreApplication::translate("TCommands", "Import HTML Map"));
    if (!read) return;
    StartImportedMap(*read->Imported.Record, read->Imported.Extension, read->Imported.Notes, page);
}

// The map starts with an empty file name, so the first SaveMap asks for one instead of writing
// over the source that was imported. The path serves only to find the picture.
void TCommands::StartImportedMap(const TImageMap& record, const TMapExtension& extension,
                                 const std::vector<TMessage>& notes, const std::string& path)
{
    StartMap(record, extension, {});
    editor_.Document.SetModified(true); // never saved
    ShowPageMapPicture(path);
    // Once the window shows the new map whole, so that the notes are read beside it.
    ShowImportNotes(notes);
}

// There are three results: a name picks that map, an empty string leaves the choice to the
// importer, and nullopt means the user cancelled. Callers have to tell the last two apart.
std::optional<std::string> TCommands::ChooseMap(const std::vector<TPageMap>& maps, const QString& title)
{
    if (maps.size() <= 1) return std::string(); // the importer finds it, or says there is none
    QStringList items;
    // Builds one line for each map, in the order of the vector, such as "Harbour (3 areas) on
    // harbour.png". The single area has its own text because %n without a loaded translation would
    // give "1 areas".
    for (const TPageMap& map : maps)
        items << QStringLiteral("%1 (%2) %3")
                     .arg(QString::fromStdString(map.Name))
                     .arg(map.AreaCount == 1 ? QCoreApplication::translate("TCommands", "1 area") : QCoreApplication::translate("TCommands", "%n areas", "", map.AreaCount))
                     .arg(map.Picture.empty() ? QCoreApplication::translate("TCommands", "without a picture")
                                              : QCoreApplication::translate("TCommands", "on %1").arg(QString::fromStdString(map.Picture)));
    bool ok = false;
    const int count = static_cast<int>(maps.size());
    // The false makes the list not editable, so the text returned is one of the items and indexOf
    // finds it. Its position is also the position in maps.
    const QString item = QInputDialog::getItem(&window_, title,
                                               QCoreApplication::translate("TCommands", "This page holds %n image maps. Which one?", "", count),
                                               items, 0, false, &ok);
    if (!ok) return std::nullopt;
    return maps[static_cast<std::size_t>(items.indexOf(item))].Name;
}

// Borrows the dialog that OpenMap uses, with another title and other filters. Both are put back
// before either return, so a cancelled choice does not leave the import title on the Open command.
std::optional<std::string> TCommands::ChooseFileToOpen(const QString& title, const QStringList& filters)
{
    OpenDialog->setNameFilters(filters);
    OpenDialog->setWindowTitle(title);
    const bool chosen = ExecFileDialog(*OpenDialog) == QDialog::Accepted && !OpenDialog->selectedFiles().isEmpty();
    OpenDialog->setNameFilters(OpenFilters());
    OpenDialog->setWindowTitle(QCoreApplication::translate("TCommands", "Open Image Map"));
    if (!chosen) return std::nullopt;
    return OpenDialog->selectedFiles().constFirst().toStdString();
}

void TCommands::ShowImportNotes(const std::vector<TMessage>& notes)
{
    ShowNotes(QCoreApplication::translate("TCommands", "The map was imported with these changes:\n"), notes);
}

// Shows nothing when there are no notes. The headings passed in end with a line break, and the one
// added here makes an empty line between heading and notes.
void TCommands::ShowNotes(const QString& heading, const std::vector<TMessage>& notes)
{
    if (notes.empty()) return;
    ShowMessage(&window_, TMessageKind::Information, heading + QLatin1Char('\n') + Translated(notes).join(QLatin1Char('\n')));
}

// False means the user backed out. The page is tested before the file name because a map that
// lives in a page is written back into it, while SaveTo would write a map file and drop the page.
bool TCommands::SaveMap()
{
    editor_.DropElementBeingDrawn();
    if (editor_.Document.Page) return SavePage();
    if (editor_.Document.FileName().empty()) return SaveMapAs();
    SaveTo(editor_.Document.FileName());
    return true;
}

// Starts with the kind the document is kept in now: the page filter for a map from a page, the map
// filter otherwise.
bool TCommands::SaveMapAs() { return SaveMapAs(editor_.Document.Page.has_value()); }

// The page argument only preselects a filter; what is written depends on the name and filter the
// user ends with. The suffix is set here as well, so that it matches the preselected kind before
// the user touches the filter list.
bool TCommands::SaveMapAs(bool page)
{
    editor_.DropElementBeingDrawn();
    SaveDialog->setNameFilters(SaveFilters());
    const QString kind = page ? PageFilter() : MapFileFilter();
    SaveDialog->selectNameFilter(kind);
    SaveDialog->setDefaultSuffix(SuffixOf(kind));
    SuggestSaveName();
    if (ExecFileDialog(*SaveDialog) != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty()) return false;
    // With the page filter chosen, "plan.lwm" is still saved as a map file, since its ending wins,
    // and "plan.txt" is saved as a page. With the map filter chosen, "plan.html" is saved as a
    // page.
    const std::string typed = SaveDialog->selectedFiles().constFirst().toStdString();
    // The name's ending says which, else the kind chosen in the dialog.
    if (IsPageName(typed) || (WithMapExtension(typed) != typed && SaveDialog->selectedNameFilter() == PageFilter())) {
        return SaveToPage(typed);
    }
    const std::string name = WithMapExtension(typed);
    // The dialog asked about the name as typed; ".lwm" may have made it another, existing one.
    if (name != typed && QFileInfo::exists(QString::fromStdString(name)) &&
        ShowMessage(&window_, TMessageKind::Confirm,
                    QCoreApplication::translate("TCommands", "%1 already exists.\nDo you want to replace it?").arg(QString::fromStdString(name)),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    SaveTo(name);
    return true;
}

// A document with a file is offered its own folder and name. Without one the folder stays as it
// was and the map's name is offered; if that is empty too, an empty name is passed rather than a
// made-up one.
void TCommands::SuggestSaveName()
{
    const std::string& file = editor_.Document.FileName();
    if (!file.empty()) {
        const QFileInfo saved(QString::fromStdString(file));
        SaveDialog->setDirectory(saved.absolutePath());
        SaveDialog->selectFile(saved.fileName());
        return;
    }
    const std::string name = ReadText(editor_.Record().MapName);
    SaveDialog->selectFile(name.empty() ? QString() : QString::fromStdString(WithMapExtension(name)));
}

// Keeps the open and save dialogs in the same folder, the one of the map last opened or saved.
// ExportMap starts from the save dialog's folder and so follows too.
void TCommands::MapFolderIs(const std::string& mapPath)
{
    const QString folder = QFileInfo(QString::fromStdString(mapPath)).absolutePath();
    OpenDialog->setDirectory(folder);
    SaveDialog->setDirectory(folder);
}

// The file is written first. If that throws, the document keeps its modified mark, its page and
// its old name, and the user can save again elsewhere.
void TCommands::SaveTo(const std::string& path)
{
    SaveMapFile(editor_.Record(), path, Compressor, editor_.Document.Extension);
    editor_.Document.SetModified(false); // the clean point of the history
    editor_.Document.Page.reset(); // the map lives in its map file from now on
    editor_.Document.SetFileName(path);
    MapFolderIs(path);
}

// The filters are set on each run, which also brings them into the current language.
void TCommands::OpenMap()
{
    editor_.DropElementBeingDrawn();
    if (!AskToSaveChanges()) return;
    OpenDialog->setNameFilters(OpenFilters());
    if (ExecFileDialog(*OpenDialog) != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty()) return;
    OpenFileOfAnyKind(OpenDialog->selectedFiles().constFirst().toStdString());
}

// Tries the kinds from the surest sign to the weakest: text recognised as a map, then a page, then
// a map file. A name with the map ending skips the text test, and IsPage does not sniff it, so it
// goes on to OpenMapFile.
void TCommands::OpenFileOfAnyKind(const std::string& path)
{
    // A wiki text before a page: its <imagemap> tag looks like HTML.
    if (WithMapExtension(path) != path && OpenIfMapText(path, false)) return;
    if (IsPage(path)) OpenPage(path);
    else OpenMapFile(path);
}

// Takes a path that did not come through the open dialog, so existence is checked here. Maps and
// pages are opened; anything else is taken for a picture and starts a new map over it.
void TCommands::OpenGivenFile(const std::string& path)
{
    if (!QFileInfo::exists(QString::fromStdString(path))) throw Exception({TRANSLATABLE("TMessage", "%1 does not exist"), {path}});
    // The three tests cover the map ending, the text endings and pages. "photo.png" passes none of
    // them unless its first bytes look like HTML, and goes on to the New Image Map dialog with its
    // path filled in.
    if (WithMapExtension(path) == path || IsMapTextName(path) || IsPage(path)) {
        editor_.DropElementBeingDrawn();
        if (AskToSaveChanges()) OpenFileOfAnyKind(path);
        return;
    }
    ReadPictureSize(path); // says at once why a file is no picture to make a map over
    Dialogs.NewMapDialog->ChoosePictureOnShow(QString::fromStdString(path));
    NewImageMap();
}

// The file is read completely into a separate record before StartMap touches the document, so a
// file that cannot be read leaves the current map in place.
void TCommands::OpenMapFile(const std::string& path)
{
    TExtensionRead extension;
    std::unique_ptr<TImageMap> opened;
    try {
        // Only ELzrw1Exception leads to the second look at the file; other exceptions go straight
        // to the caller.
        opened = LoadMapFile(path, Compressor, &extension);
    } catch (const ELzrw1Exception&) {
        // A picture chosen in place of a map: say what to do with it.
        const TPictureFormat format = PictureFormatOf(ReadPictureFile(path));
        // A file named .wiki, .txt or .map is imported by its name here, even though its contents
        // were not recognised earlier, so that the user gets the importer's own error. Other names
        // must still be recognised by content, and if they are not, the first exception goes on.
        if (format == TPictureFormat::None && OpenIfMapText(path, IsMapTextName(path))) return;
        if (format == TPictureFormat::None) throw;
        const std::string kind = PictureFormatName(format);
        // English needs "an" before some format names and "a" before others, so there are two
        // whole sentences to translate rather than one with the article put in.
        const bool an = SaidWithAn(format);
        throw Exception(
            {an ? TRANSLATABLE("TMessage", "%1 is an %2 picture, not a map file. To draw a map over it, use File > New Image Map")
                : TRANSLATABLE("TMessage", "%1 is a %2 picture, not a map file. To draw a map over it, use File > New Image Map"),
             {path, kind}});
    }
    StartMap(*opened, extension.Extension, path);
    MapFolderIs(path);
    // An empty text means the picture is shown, or the user stopped the loading and already has
    // the plain canvas. Only a real failure leads to the question where the picture is, and only
    // an unsuccessful answer to the plain canvas.
    const QString failure = TryShowMapPicture();
    if (!failure.isEmpty() && !LocateMapPicture(path, failure)) ShowPlainCanvas();
    // Comes after the picture because a status bar message replaces the one before it, so the note
    // about the file wins over the one about the plain canvas.
    if (extension.Note) window_.statusBar()->showMessage(Translated(*extension.Note));
    editor_.Document.RedrawMap();
}

// Puts a whole map into the document, for imports and map files alike. The order matters: record,
// extension and page are in place before the name and the history start. Showing the picture is
// left to the caller.
void TCommands::StartMap(const TImageMap& record, const TMapExtension& extension, const std::string& fileName,
                         std::optional<TPageSource> page)
{
    TMapEditorDocument& document = editor_.Document;
    document.Record() = record;
    document.Extension = extension;
    document.Page = std::move(page); // before the name, which the title reads with it
    document.SetFileName(fileName);
    // Whatever the picture does, the next region goes after the map's.
    document.Map.ResetCounters();
    editor_.MainImage->setEnabled(true); // before the start, which sets what the commands may do
    editor_.MainImage->setFocus(); // where the tools' keys and the arrows work
    window_.statusBar()->clearMessage(); // before the start, whose notes stay
    document.StartHistory();
}

void TCommands::ShowPlainCanvas()
{
    editor_.ShowPlainCanvas();
    window_.statusBar()->showMessage(
        QCoreApplication::translate("TCommands", "The map's picture cannot be shown; its regions are drawn on a plain canvas."));
}

// Returns the error text, or an empty string when nothing is left to do. Stopping the load counts
// as done: the canvas is set here, so callers do not ask about a picture the user has just
// declined to wait for.
QString TCommands::TryShowMapPicture()
{
    try {
        editor_.ShowPicture(LoadMapPicture(ReadText(editor_.Record().GraphicFile)));
    } catch (const ECancelled&) {
        ShowPlainCanvas(); // the user chose not to wait for it: nothing to ask
    } catch (const std::exception& error) {
        return ErrorMessage(error);
    }
    return {};
}

// An empty path becomes an exception, so a map without a picture takes the same way through
// TryShowMapPicture as one whose picture is unreadable.
TLoadedPicture TCommands::LoadMapPicture(const std::string& path)
{
    if (path.empty()) throw Exception(TRANSLATABLE("TMessage", "The map names no picture"));
    return LoadPicture(path);
}

// The file is decoded in background work that holds its own copy of the path. No result means the
// work was stopped, which leaves as ECancelled so that callers can tell it from a picture that is
// broken.
TLoadedPicture TCommands::LoadPicture(const std::string& path)
{
    const auto picture = RunInBackground<TLoadedPicture>(&window_, QCoreApplication::translate("TCommands", "Reading the picture..."),
                                                         [path](TWorkProgress& progress) {
                                                             TLoadedPicture loaded;
                                                             // The callback reports the share done and returns
                                                             // false once a stop is requested, which is how the
                                                             // request reaches the decoder.
                                                             LoadGraphic(path, loaded.Bitmap, [&progress](double done) {
                                                                 progress.Report(done);
                                                                 return !progress.StopRequested();
                                                             }, &loaded.Drawing);
                                                             return loaded;
                                                         });
    if (!picture) throw ECancelled();
    return *picture;
}

// True means a new picture is on show and its path is in the record. On false the record still
// names the old picture, and the caller has to provide the canvas.
bool TCommands::LocateMapPicture(const std::string& mapPath, const QString& failure)
{
    const QString question =
        QCoreApplication::translate("TCommands", "The picture of this map cannot be shown:\n%1\n\nDo you want to locate it?").arg(failure);
    if (ShowMessage(&window_, TMessageKind::Confirm, question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    PictureDialog->Filter = PictureFilter();
    // The dialog is shared with other commands, so its title is swapped for this one run and put
    // back before the result is looked at.
    const QString title = std::exchange(PictureDialog->Title, QCoreApplication::translate("TCommands", "Locate the Map's Picture"));
    const bool chosen = PictureDialog->Execute(QFileInfo(QString::fromStdString(mapPath)).absolutePath());
    PictureDialog->Title = title;
    if (!chosen) return false;
    const std::string picturePath = PictureDialog->FileName.toStdString();
    TImageMap& record = editor_.Record();
    // The limit counts bytes and not characters: a path of 200 characters, 60 of them two-byte
    // letters, takes 260 bytes and is refused. This is tested before loading, so no picture is
    // shown whose path cannot be stored.
    if (picturePath.size() > sizeof record.GraphicFile.Chars) {
        ShowError(&window_, QCoreApplication::translate("TCommands", "%1 is a longer path than the 255 bytes a map holds")
                                .arg(QString::fromStdString(picturePath)));
        return false;
    }
    try {
        editor_.ShowPicture(LoadMapPicture(picturePath));
    } catch (const std::exception& error) {
        ShowError(&window_, ErrorMessage(error));
        return false;
    }
    // Stored only after the picture has loaded. The map then counts as modified, because its file
    // still names the old path.
    StoreText(record.GraphicFile, picturePath);
    editor_.Document.SetModified(true);
    return true;
}
