#pragma once

#include "editor/RegionTool.h"

// Polygons: each left press adds a corner (the second press of a double
// click too), a right press closes the ring by repeating the first corner. A
// ring of two corners is dropped. A polygon drawn so goes past the 199
// corners of a slot, kept whole as import keeps one, up to MaxCorners and
// the map's MaxMapCorners.
class TPolygonTool : public TRegionTool {
public:
    using TRegionTool::TRegionTool;

    void MainImageMouseDown(Qt::MouseButton button, TPoint p) override;
    void MainImageMouseMove(TPoint p) override;
    void MainImageMouseUp(Qt::MouseButton, TPoint) override {}
    bool ShapeInProgress() const override { return State_ == State::Open; }
    // Space sets a corner; Enter closes an open polygon, as the right button does.
    void KeyboardCorner(TPoint p, bool finish) override;
    void PaintOverlay(QPainter& painter, TZoom zoom) const override;

protected:
    void Reset() override
    {
        State_ = State::Idle;
        corners_.clear();
    }

private:
    enum class State { Idle, Open };

    void AddVertex(TPoint p);
    void ClosePolygon();

    State State_ = State::Idle;
    TOutlinePoints corners_;            // of the polygon being drawn, its first one first
    std::int64_t othersCorners_ = 0;    // the other polygons' together, as it began
};
