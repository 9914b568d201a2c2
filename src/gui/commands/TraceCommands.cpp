// Map > Trace All Regions: the areas of the picture as regions, one step.
#include "commands/Commands.h"

#include "editor/MapEditor.h"
#include "editor/SelectTool.h"
#include "editor/TraceAllDialog.h"
#include "editor/TraceTool.h"
#include "geometry/Simplify.h"

#include <QCoreApplication>
#include <QMainWindow>

void TCommands::TraceAllRegions()
{
    editor_.DropElementBeingDrawn();
    // The last band counts only while the select tool is in use; with another tool no part is
    // passed on.
    const std::optional<TBounds> band = editor_.Selecting() ? editor_.SelectTool().LastBand() : std::nullopt;
    // Width and height are plain differences: a band from Left 10 to Right 60 is 50 wide.
    const std::optional<QRect> part =
        band ? std::optional(QRect(int(band->Left), int(band->Top), int(band->Right - band->Left), int(band->Bottom - band->Top)))
             : std::nullopt;
    TTraceAllDialog dialog(&window_, editor_.MainImage->Picture(), editor_.TraceTool().Tolerance, part);
    if (dialog.exec() != QDialog::Accepted) return;
    std::vector<TRegion> regions;
    // Each outline found becomes one polygon, and all go in by a single call, under one name.
    for (const std::vector<TPoint>& outline : dialog.Found().Outlines) regions.push_back(PolygonRegion(outline));
    AddElementsThatFit(std::move(regions), QCoreApplication::translate("TCommands", "Trace All Regions (%1)"));
}
