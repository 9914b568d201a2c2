// Maps in the forms other software keeps them in: File > Export, and wiki
// image maps and server map files opened or imported.
#include "commands/Commands.h"

#include "base/BackgroundWork.h"
#include "base/FileDialogs.h"
#include "base/Translatable.h"
#include "document/PathName.h"
#include "editor/ExportDialog.h"
#include "editor/MapEditor.h"
#include "formats/MapExport.h"
#include "formats/MapTextImport.h"
#include "formats/TextLines.h"
#include "storage/AtomicSave.h"
#include "storage/RegularFile.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QStatusBar>

#include <filesystem>
#include <memory>

namespace {

// The name an export is suggested under: the map file's, else the map's, with the format's extension.
QString ExportName(const std::string& mapFile, const std::string& mapName, TExportFormat format)
{
    // A map file "/maps/plan.lwm" gives the stem "plan", whatever the map itself is called. The
    // fixed "map" keeps the suggestion from being a bare extension when both names are empty.
    const std::string stem = !mapFile.empty() ? std::string(FileNameWithoutExtension(FileNameOf(mapFile)))
                             : !mapName.empty() ? mapName
                                                : std::string("map");
    return QString::fromStdString(stem + ExportFormatExtension(format));
}

} // namespace

// Writes a copy in another format. The document's file name, page and modified mark stay as they
// are, so an export does not count as saving the map.
void TCommands::ExportMap()
{
    editor_.DropElementBeingDrawn();
    if (!HasMapElements()) return;
    // Made at the first export and kept as a child of the window, so later exports use the same
    // dialog.
    if (!exportDialog_) exportDialog_ = new TExportDialog(&window_);
    const std::optional<TExportFormat> format = exportDialog_->Ask(Output.WikiBase);
    if (!format) return;
    QFileDialog dialog(&window_, QCoreApplication::translate("TCommands", "Export"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Both values go into one arg call, which fills the places in a single pass, so a percent sign
    // in a title is not taken for a place.
    dialog.setNameFilters({QStringLiteral("%1 (*%2)")
                               .arg(QCoreApplication::translate("TExportFormat", ExportFormatTitle(*format)),
                                    QString::fromLatin1(ExportFormatExtension(*format))),
                           QCoreApplication::translate("TCommands", "All Files (*)")});
    dialog.setDirectory(SaveDialog->directory());
    dialog.selectFile(ExportName(editor_.Document.FileName(), ReadText(editor_.Record().MapName), *format));
    if (ExecFileDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const std::string path = dialog.selectedFiles().constFirst().toStdString();
    std::vector<TMessage> notes;
    const std::string text = ExportText(*format, editor_.Record(), OutputContext(), Output.WikiBase, notes);
    // The text is built completely before the file is touched. The notes come last, when the file
    // is already written, and the status message goes away after 5000 milliseconds.
    SaveFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    window_.statusBar()->showMessage(QCoreApplication::translate("TCommands", "Exported to %1").arg(QString::fromStdString(path)), 5000);
    ShowNotes(QCoreApplication::translate("TCommands", "The map was exported with these changes:\n"), notes);
}

// With byName false the file has to prove itself: one that is too large, has no readable size or
// shows no known kind returns false, and the caller tries something else. With byName true these
// tests are skipped, so reading or importing reports what is wrong.
bool TCommands::OpenIfMapText(const std::string& path, bool byName)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!byName && (error || size > static_cast<std::uintmax_t>(MaxMapTextBytes))) return false;
    // The bytes are held by a shared pointer, so the background work keeps them alive without
    // copying them. The wiki base is copied into it for the same reason, which leaves the work
    // nothing to read from this object.
    const auto bytes = std::make_shared<const std::vector<std::uint8_t>>(
        ReadRegularFile(path, MaxMapTextBytes, TRANSLATABLE("TMessage", "a map text"), CannotOpenFile(path)));
    if (!byName && !MapTextKindOf({reinterpret_cast<const char*>(bytes->data()), bytes->size()})) return false;
    const auto imported = RunInBackground<std::shared_ptr<const TImportedText>>(
        &window_, QCoreApplication::translate("TCommands", "Importing the map..."), [bytes, path, base = Output.WikiBase](TWorkProgress&) {
            return std::make_shared<const TImportedText>(ImportMapText(*bytes, path, base));
        });
    if (imported) StartImportedMap(*(*imported)->Record, (*imported)->Extension, (*imported)->Notes, path);
    // True means the file was taken as a map text, even if the import was stopped and no map
    // started. Callers then do not go on to try it as a page or a map file.
    return true;
}
