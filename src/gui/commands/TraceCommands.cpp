// Map > Trace All Regions: the areas of the picture as regions, one step.
#include "commands/Commands.h"

#include "editor/MapEditor.h"
#include "editor/SelectTool.h"
#include "editor/TraceAllDialog.h"
#include "editor/TraceTool.h"
#include "geometry/Simplify.h"

#include <QMainWindow>
#include <QStatusBar>

void TCommands::TraceAllRegions()
{
    editor_.DropElementBeingDrawn();
    const std::optional<TBounds> band = editor_.Selecting() ? editor_.SelectTool().LastBand() : std::nullopt;
    const std::optional<QRect> part =
        band ? std::optional(QRect(int(band->Left), int(band->Top), int(band->Right - band->Left), int(band->Bottom - band->Top)))
             : std::nullopt;
    TTraceAllDialog dialog(&window_, editor_.MainImage->Picture(), editor_.TraceTool().Tolerance, part);
    if (dialog.exec() != QDialog::Accepted) return;
    const TImageMap& record = editor_.Record();
    std::vector<TRegion> regions;
    std::int64_t corners = record.CornerTotal();
    for (const std::vector<TPoint>& outline : dialog.Found().Outlines) {
        if (record.ElementCount + static_cast<std::int64_t>(regions.size()) >= MaxRegions ||
            corners + static_cast<std::int64_t>(outline.size()) + 1 > MaxMapCorners)
            break;
        corners += static_cast<std::int64_t>(outline.size()) + 1;
        regions.push_back(PolygonRegion(outline));
    }
    const std::size_t leftOut = dialog.Found().Outlines.size() - regions.size();
    AddElements(regions, regions.size() == 1 ? QStringLiteral("Trace All Regions (1 region)")
                                             : QStringLiteral("Trace All Regions (%1 regions)").arg(regions.size()));
    if (leftOut > 0)
        window_.statusBar()->showMessage(
            QStringLiteral("%1 traced regions left out: the map holds no more.").arg(leftOut), 10000);
}
