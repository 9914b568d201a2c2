// File > Import Regions from SVG: an SVG drawing's shapes as regions.
#include "commands/Commands.h"

#include "base/BackgroundWork.h"
#include "base/Translatable.h"
#include "editor/MapEditor.h"
#include "import/SvgDocument.h"
#include "picture/SvgDrawingMap.h"
#include "storage/RegularFile.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace {

// Made when asked, so that they are in the language the editor speaks by then.
QStringList SvgFilters()
{
    return {QCoreApplication::translate("TCommands", "SVG Drawings (*.svg)"), QCoreApplication::translate("TCommands", "All Files (*)")};
}

} // namespace

// Adds the drawing's shapes to the map at hand, or starts a new map from them when no picture is
// active.
void TCommands::ImportSvgRegions()
{
    editor_.DropElementBeingDrawn();
    // An enabled image area stands for a map to add to. That map is kept, so only the other case
    // asks about unsaved changes.
    const bool adding = editor_.MainImage->isEnabled();
    if (!adding && !AskToSaveChanges()) return;
    const std::optional<std::string> chosen = ChooseFileToOpen(QCoreApplication::translate("TCommands", "Import Regions from SVG"), SvgFilters());
    if (!chosen) return;
    const std::string path = *chosen;
    // The file is read here, up to MaxSvgBytes, and only its parsing runs in the background.
    auto svg = std::make_shared<const std::vector<std::uint8_t>>(
        ReadRegularFile(path, MaxSvgBytes, TRANSLATABLE("TMessage", "an SVG drawing"), CannotOpenFile(path)));
    const auto imported = RunInBackground<TImportedMap>(
        &window_, QCoreApplication::translate("TCommands", "Reading the drawing..."),
        [svg, path](TWorkProgress&) { return ImportSvgDrawing(*svg, path, {}); });
    if (!imported) return;
    // A new map takes over the whole imported record; an existing one takes only its regions.
    if (!adding) {
        StartImportedMap(*imported->Record, {}, imported->Notes, path);
        return;
    }
    std::vector<TRegion> regions;
    // Regions count from 1, so the last one is ElementCount itself.
    for (std::int32_t k = 1; k <= imported->Record->ElementCount; ++k) regions.push_back(imported->Record->Region(k));
    AddElementsThatFit(std::move(regions), QCoreApplication::translate("TCommands", "Import %1 from SVG"));
    ShowImportNotes(imported->Notes);
}
