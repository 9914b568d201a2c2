#pragma once

#include "editor/RegionTool.h"

// Rectangles and circles: press at one corner, drag, release at the other.
// A box narrower or lower than 5 pixels is dropped.
class TBoxTool : public TRegionTool {
public:
    using TRegionTool::TRegionTool;

    void MainImageMouseDown(Qt::MouseButton button, TPoint p) override;
    void MainImageMouseMove(TPoint p) override;
    void MainImageMouseUp(Qt::MouseButton button, TPoint p) override;
    bool ShapeInProgress() const override { return State_ == State::Dragging; }
    // The first corner sets where the box starts, the second where it ends.
    void KeyboardCorner(TPoint p, bool finish) override;
    void PaintOverlay(QPainter& painter, TZoom zoom) const override;

protected:
    virtual TRegionShape FigureShape() const = 0;
    // Where the box's free corner goes for the pointer at p.
    virtual TPoint EndPoint(TPoint p) const { return p; }
    void Reset() override { State_ = State::Idle; }

private:
    enum class State { Idle, Dragging };

    void FinishBox(TPoint end);

    State State_ = State::Idle;
};

class TRectangleTool : public TBoxTool {
public:
    using TBoxTool::TBoxTool;

protected:
    TRegionShape FigureShape() const override { return rsRect; }
};

// The circle's box is square, sized by the pointer's horizontal movement.
class TCircleTool : public TBoxTool {
public:
    using TBoxTool::TBoxTool;

protected:
    TRegionShape FigureShape() const override { return rsCircle; }
    TPoint EndPoint(TPoint p) const override { return TPoint{p.X, StartPoint.Y + p.X - StartPoint.X}; }
};
