// Maps that live in pages: opening a page's map, saving it back into the
// page, another map of the same page, and saving into a page.
#include "commands/Commands.h"

#include "base/BackgroundWork.h"
#include "base/MessageBox.h"
#include "base/Translated.h"
#include "editor/MapEditor.h"
#include "html/OutputStyle.h"
#include "import/HtmlImport.h"
#include "import/PageSplice.h"
#include "storage/AtomicSave.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>
#include <QStringList>

#include <memory>

namespace {

// What the status bar says of a save into a page: where the map went, when
// the page had none of its name, and what of the map the page does not take.
void ShowSpliceOutcome(QMainWindow& window, const TSplicedPage& spliced, const std::string& mapName)
{
    // Where the map went comes before what was left out of it, and both share one line, joined by
    // a space.
    QStringList sentences;
    if (spliced.Inserted)
        sentences << QCoreApplication::translate("TCommands", "The page had no image map named \"%1\"; the picture and the map went in before its </body>.")
                         .arg(QString::fromStdString(mapName));
    sentences << Translated(spliced.Notes);
    // A splice with nothing to tell leaves the status bar as it was.
    if (!sentences.isEmpty()) window.statusBar()->showMessage(sentences.join(QLatin1Char(' ')));
}

} // namespace

// Reads the page, settles which map is meant, then imports that map; the caller puts the result
// into the editor. An empty `mapName` asks the user. A non-empty `other` names the map to leave
// out of the choice. Nothing comes back when a step is given up or when no other map is left.
std::optional<TCommands::TPageRead> TCommands::ReadPageMap(const std::string& path, const QString& title,
                                                           std::string mapName, const std::string& other)
{
    // Shared, so that the background job holds the bytes without a copy. They are also returned
    // with the map, because SavePage compares them with the disk and splices into them.
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(ReadPageFile(path));
    // A large page takes a while to read: the window goes on painting meanwhile.
    const auto tags = RunInBackground<std::shared_ptr<const TPageTags>>(
        &window_, QCoreApplication::translate("TCommands", "Reading the page..."),
        [bytes, path](TWorkProgress&) { return std::make_shared<const TPageTags>(ReadPage(*bytes, path)); });
    if (!tags) return std::nullopt;
    std::vector<TPageMap> maps = PageMaps(**tags);
    // An empty `other` skips this block, and all the page's maps stay in the choice.
    if (!other.empty()) {
        std::erase_if(maps, [&](const TPageMap& map) { return map.Name == other; });
        if (maps.empty()) {
            ShowMessage(&window_, TMessageKind::Information,
                        QCoreApplication::translate("TCommands", "%1 holds no other image map.").arg(QFileInfo(QString::fromStdString(path)).fileName()));
            return std::nullopt;
        }
        // With maps A and B in the page and A open, only B is left and opens without a question;
        // with a third map the user still chooses between two.
        if (maps.size() == 1) mapName = maps.front().Name;
    }
    // A name given by the caller, or settled just above, goes straight to the importer.
    if (mapName.empty()) {
        const std::optional<std::string> chosen = ChooseMap(maps, title);
        if (!chosen) return std::nullopt;
        mapName = *chosen;
    }
    // The job takes the tags already read, so the page is not parsed a second time, and its shared
    // pointer keeps them alive while it runs.
    auto imported = RunInBackground<TImportedMap>(
        &window_, QCoreApplication::translate("TCommands", "Reading the map..."),
        [tags = *tags, path, mapName](TWorkProgress&) { return ImportHtmlMap(*tags, path, mapName); });
    if (!imported) return std::nullopt;
    // The map as the page names it, whichever the importer took.
    const TTag& map = (*tags)->Maps[imported->Map].Map;
    // The name attribute goes before the id: a map with only id "nav" is called "nav". SavePage
    // later looks for the map in the page by this name.
    std::string name = map.Has("name") ? map.Get("name") : map.Get("id");
    // The bytes are copied, since the shared vector is const and cannot be moved from; the
    // imported map can be moved.
    return TPageRead{*bytes, std::move(*imported), std::move(name)};
}

// Runs after StartMap, because the picture's name is taken from the record that is then in the
// editor.
void TCommands::ShowPageMapPicture(const std::string& path)
{
    // A picture the page names that cannot be shown (a web address, say) may be located, as on Open.
    const QString failure = TryShowMapPicture();
    const bool named = editor_.Record().GraphicFile.Length > 0;
    // Locating is offered only when the map names a picture. The plain canvas is the last resort:
    // no picture is named, or none was located.
    if (!failure.isEmpty() && !(named && LocateMapPicture(path, failure))) ShowPlainCanvas();
    editor_.Document.RedrawMap();
}

// Reading ends before StartMap is called, so giving up while the page is read or a map is chosen
// leaves the current map in place. It does not ask about unsaved changes; OtherMapOfPage does that
// before calling.
void TCommands::OpenPage(const std::string& path, const std::string& mapName, const std::string& other)
{
    auto read = ReadPageMap(path, other.empty() ? QCoreApplication::translate("TCommands", "Open Image Map") : QCoreApplication::translate("TCommands", "Other Map of This Page"),
                            mapName, other);
    if (!read) return;
    StartMap(*read->Imported.Record, read->Imported.Extension, path,
             TPageSource{path, read->MapName, std::move(read->Bytes)});
    MapFolderIs(path);
    ShowPageMapPicture(path);
    ShowImportNotes(read->Imported.Notes); // beside the map, once it shows whole
}

void TCommands::OtherMapOfPage()
{
    editor_.DropElementBeingDrawn();
    if (!editor_.Document.Page) return;
    // A copy, because a save replaces the document's Page, and OpenPage takes its strings by
    // reference while it starts a new map.
    const TPageSource page = *editor_.Document.Page;
    if (AskToSaveChanges()) OpenPage(page.Path, {}, page.MapName);
}

// The document must have a Page, which is dereferenced unchecked. True means the page was written;
// false covers cancelling, reloading, and a failed splice not followed by a saved map file.
bool TCommands::SavePage()
{
    TMapEditorDocument& document = editor_.Document;
    // Copied, since OpenPage and the assignment near the end both replace the document's Page
    // while these values are in use.
    const TPageSource page = *document.Page;
    const QString file = QString::fromStdString(page.Path);
    // The whole content is compared, not a time stamp. A page that is gone from the disk raises no
    // question and is written again from the bytes in memory.
    if (QFileInfo::exists(file) && ReadPageFile(page.Path) != page.Bytes) {
        const auto answer = ShowMessage(
            &window_, TMessageKind::Confirm,
            QCoreApplication::translate("TCommands", "%1 has changed on disk since it was opened.\n\nOverwrite it with this map in the page as it "
                           "was opened, reload it and lose the changes made here, or cancel?").arg(file),
            QMessageBox::Save | QMessageBox::Reset | QMessageBox::Cancel,
            {{QMessageBox::Save, QCoreApplication::translate("TCommands", "Overwrite")}, {QMessageBox::Reset, QCoreApplication::translate("TCommands", "Reload")}});
        if (answer == QMessageBox::Reset) {
            document.SetModified(false); // the user chose to lose them
            OpenPage(page.Path, page.MapName);
        }
        // A reload ends here too: the page was read again but nothing was saved, so the answer is
        // false, as for Cancel.
        if (answer != QMessageBox::Save) return false;
    }
    // The job works on a copy of the record, apart from the one the editor holds.
    const auto map = std::make_shared<const TImageMap>(editor_.Record());
    const auto extension = document.Extension;
    std::optional<TSplicedPage> spliced;
    try {
        spliced = RunInBackground<TSplicedPage>(&window_, QCoreApplication::translate("TCommands", "Writing the page..."), [page, map, extension](TWorkProgress&) {
            // The map goes into the bytes as they were opened, so Overwrite drops what others
            // changed on disk. It is looked for under the name it had then: a map opened as "nav"
            // and renamed since is still found as "nav".
            return SpliceMap(page.Bytes, page.Path, page.MapName, *map, extension);
        });
    } catch (const std::exception& error) {
        // Only a failed splice leads here; an exception from writing the file goes on to the
        // caller. The result is then that of saving as a map file.
        const auto answer = ShowMessage(&window_, TMessageKind::Warning,
                                        ErrorMessage(error) +
                                            QCoreApplication::translate("TCommands", "\n\nDo you want to save the map as a map file?"),
                                        QMessageBox::Yes | QMessageBox::No);
        return answer == QMessageBox::Yes && SaveMapAs(false);
    }
    if (!spliced) return false;
    // Written before the document changes: if this throws, the map still counts as modified and
    // keeps its old page bytes.
    SaveFileAtomically(page.Path, spliced->Page);
    ShowSpliceOutcome(window_, *spliced, page.MapName);
    // The new name and bytes become the base of the next save, which would otherwise find the file
    // changed on disk and look for the map under its old name.
    document.Page = TPageSource{page.Path, ReadText(editor_.Record().MapName), std::move(spliced->Page)};
    document.SetModified(false);
    document.SetFileName(page.Path); // the title follows a new map name
    return true;
}

// Puts the map into an existing page, or writes a new page around it when there is no file at
// `path`. Either way the document then belongs to that page, and later saves can go through
// SavePage.
bool TCommands::SaveToPage(const std::string& path)
{
    TMapEditorDocument& document = editor_.Document;
    const std::string mapName = ReadText(editor_.Record().MapName);
    std::vector<std::uint8_t> bytes;
    if (QFileInfo::exists(QString::fromStdString(path))) {
        const auto map = std::make_shared<const TImageMap>(editor_.Record());
        const auto spliced = RunInBackground<TSplicedPage>(
            &window_, QCoreApplication::translate("TCommands", "Writing the page..."),
            [page = ReadPageFile(path), path, mapName, map, extension = document.Extension](TWorkProgress&) {
                return SpliceMap(page, path, mapName, *map, extension, true);
            });
        if (!spliced) return false;
        ShowSpliceOutcome(window_, *spliced, mapName);
        bytes = spliced->Page;
    } else {
        const TOutputContext context = OutputContext();
        std::string text;
        for (const std::string& line : StyledPageLines(TOutputStyle::Modern, editor_.Record(), context)) text += line + "\n";
        bytes.assign(text.begin(), text.end());
    }
    SaveFileAtomically(path, bytes);
    // The bytes are moved only after they were written, and they are what SavePage will compare
    // the file with.
    document.Page = TPageSource{path, mapName, std::move(bytes)};
    document.SetModified(false);
    document.SetFileName(path);
    MapFolderIs(path);
    return true;
}
