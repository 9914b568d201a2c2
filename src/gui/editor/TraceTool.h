#pragma once

#include "editor/RegionTool.h"
#include "picture/Tracer.h"

// Tracing: a left press on the picture traces the region around that point
// (TraceRegion, within `Tolerance`) and makes it a polygon at once, whose
// texts are then asked for as after drawing. A press that finds no region
// says why in the status bar.
class TTraceTool : public TRegionTool {
public:
    using TRegionTool::TRegionTool;

    int Tolerance = DefaultTraceTolerance;

    void MainImageMouseDown(Qt::MouseButton button, TPoint p) override;
    void MainImageMouseMove(TPoint) override {}
    void MainImageMouseUp(Qt::MouseButton, TPoint) override {}
    // A double click traces once.
    void MainImageDoubleClick(Qt::MouseButton, TPoint) override {}
    bool ShapeInProgress() const override { return false; }
    void PaintOverlay(QPainter&, TZoom) const override {}

protected:
    void Reset() override {}
};
