#include "app/Actions.h"

#include "app/MainForm.h"

#include <algorithm>

namespace {

using TGroup = TCommandEntry::TGroup;

std::function<void(TMainForm&)> Run(void (TCommands::*command)())
{
    return [command](TMainForm& form) { (form.Commands().*command)(); };
}

std::function<void(TMainForm&)> Zoom(int zoom)
{
    return [zoom](TMainForm& form) { form.SetZoom(zoom); };
}

std::function<void(TMainForm&)> Order(TOrder order)
{
    return [order](TMainForm& form) { form.Commands().OrderClick(order); };
}

std::function<void(TMainForm&)> Tool(TRegionShape tool)
{
    return [tool](TMainForm& form) { form.SetTool(tool); };
}

} // namespace

const std::vector<TCommandEntry>& CommandTable()
{
    static const std::vector<TCommandEntry> table = {
        {"NewImageMap1", "ToolButton2", "&New Image Map", "New Image Map", QKeySequence(Qt::CTRL | Qt::Key_N), "new",
         TGroup::None, Run(&TCommands::NewImageMap1Click)},
        {"FileOpenMap", "ToolButton4", "&Open Image Map", "Open Image Map", QKeySequence(Qt::CTRL | Qt::Key_O), "open",
         TGroup::None, Run(&TCommands::FileOpenMapClick)},
        {"FileSaveMap", "ToolButton5", "&Save Image Map File", "Save Image Map", QKeySequence(Qt::CTRL | Qt::Key_S),
         "save", TGroup::None, [](TMainForm& form) { form.Commands().FileSaveMapClick(); }},
        {"FileSaveMapAs", nullptr, "Save Image Map File &As...", {}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), nullptr,
         TGroup::None, [](TMainForm& form) { form.Commands().FileSaveMapAsClick(); }},
        {"ImportHtml1", nullptr, "&Import HTML Map...", {}, {}, nullptr, TGroup::None,
         Run(&TCommands::ImportHtml1Click)},
        {"Exit1", nullptr, "E&xit", {}, {}, nullptr, TGroup::None, [](TMainForm& form) { form.Exit1Click(); }},
        {"Undo1", nullptr, "&Undo", {}, QKeySequence(Qt::CTRL | Qt::Key_Z), nullptr, TGroup::None,
         Run(&TCommands::Undo1Click)},
        {"Redo1", nullptr, "&Redo", {}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), nullptr, TGroup::None,
         Run(&TCommands::Redo1Click)},
        {"Cut1", nullptr, "Cu&t", {}, QKeySequence(Qt::CTRL | Qt::Key_X), nullptr, TGroup::None, Run(&TCommands::Cut1Click)},
        {"Copy1", nullptr, "&Copy", {}, QKeySequence(Qt::CTRL | Qt::Key_C), nullptr, TGroup::None, Run(&TCommands::Copy1Click)},
        {"Paste1", nullptr, "&Paste", {}, QKeySequence(Qt::CTRL | Qt::Key_V), nullptr, TGroup::None,
         Run(&TCommands::Paste1Click)},
        {"RemoveCorner1", nullptr, "Remove C&orner", {}, {}, nullptr, TGroup::None,
         [](TMainForm& form) { form.Editor().SelectTool().RemoveSelectedCorner(); }},
        {"Duplicate1", nullptr, "D&uplicate", {}, QKeySequence(Qt::CTRL | Qt::Key_D), nullptr, TGroup::None,
         Run(&TCommands::Duplicate1Click)},
        {"Select1", "btSelect", "&Select Region", "Select and Reshape Regions (V)", QKeySequence(Qt::Key_V),
         "select", TGroup::Tool, [](TMainForm& form) { form.SetSelectTool(); }},
        {"Rectangle1", "btRect", "Rectangle Region", "Rectangular Region", {}, "rect", TGroup::Tool, Tool(rsRect)},
        {"Circle1", "btCircle", "Circle Region", "Circlular Region", {}, "circle", TGroup::Tool, Tool(rsCircle)},
        {"Polygon1", "btPoly", "Polygon Region", "Polygon Region", {}, "poly", TGroup::Tool, Tool(rsPoly)},
        {"Trace1", "btTrace", "&Trace Region", "Trace a Region from the Picture (T)", QKeySequence(Qt::Key_T), "trace",
         TGroup::Tool, [](TMainForm& form) { form.SetTraceTool(); }},
        {"MapProperties1", nullptr, "Map &Properties...", {}, {}, nullptr, TGroup::None,
         Run(&TCommands::MapProperties1Click)},
        {"GenerateImageMap1", "btGenerate", "&Generate Image Map", "Generate Image Map",
         QKeySequence(Qt::CTRL | Qt::Key_G), "generate", TGroup::None, Run(&TCommands::btGenerateClick)},
        {nullptr, "ToolButton7", "Preview in Browser", "Preview in Browser", {}, "preview", TGroup::None,
         Run(&TCommands::ToolButton7Click)},
        {"Normal1", nullptr, "Normal View", {}, QKeySequence(Qt::CTRL | Qt::Key_0), nullptr, TGroup::Zoom, Zoom(1)},
        {"N211", nullptr, "Zoom *2", {}, {}, nullptr, TGroup::Zoom, Zoom(2)},
        {"N311", nullptr, "Zoom *3", {}, {}, nullptr, TGroup::Zoom, Zoom(3)},
        {"N411", nullptr, "Zoom *4", {}, {}, nullptr, TGroup::Zoom, Zoom(4)},
        {"N511", nullptr, "Zoom *5", {}, {}, nullptr, TGroup::Zoom, Zoom(5)},
        {"N611", nullptr, "Zoom *6", {}, {}, nullptr, TGroup::Zoom, Zoom(6)},
        {"N711", nullptr, "Zoom *7", {}, {}, nullptr, TGroup::Zoom, Zoom(7)},
        {"ZoomIn1", nullptr, "Zoom &In", {}, QKeySequence(QKeySequence::ZoomIn), nullptr, TGroup::None,
         [](TMainForm& form) { form.SetZoom(std::min(form.Editor().MainImage->ZoomFactor() + 1, 7)); }},
        {"ZoomOut1", nullptr, "Zoom &Out", {}, QKeySequence(QKeySequence::ZoomOut), nullptr, TGroup::None,
         [](TMainForm& form) { form.SetZoom(std::max(form.Editor().MainImage->ZoomFactor() - 1, 1)); }},
        {"FitToWindow1", nullptr, "&Fit to Window", {}, {}, nullptr, TGroup::None,
         [](TMainForm& form) { form.FitToWindow(); }},
        {"Contents1", nullptr, "View HTML Help", {}, {}, nullptr, TGroup::None, Run(&TCommands::Contents1Click)},
        {"TalvexOnline1", nullptr, "Visit Talvex Online", {}, {}, nullptr, TGroup::None,
         Run(&TCommands::TalvexOnline1Click)},
        {"SendaSupportRequesttoTalvex1", nullptr, "Send a Support Request to Talvex", {}, {}, nullptr, TGroup::None,
         Run(&TCommands::SendaSupportRequesttoTalvex1Click)},
        {"About1", nullptr, "&About Linkweave", {}, {}, nullptr, TGroup::None, Run(&TCommands::About1Click)},
        {"Delete1", nullptr, "Delete Map Element", {}, {}, nullptr, TGroup::None, Run(&TCommands::Delete1Click)},
        {"Edit1", nullptr, "Edit Map Element", {}, {}, nullptr, TGroup::None, Run(&TCommands::Edit1Click)},
        {"DeleteAtOnce1", nullptr, "Delete Map Element", {}, {}, nullptr, TGroup::None,
         Run(&TCommands::DeleteAtOnce1Click)},
        {"BringToFront1", nullptr, "Bring to &Front", {}, {}, nullptr, TGroup::None, Order(TOrder::Front)},
        {"MoveUp1", nullptr, "Move &Up", {}, {}, nullptr, TGroup::None, Order(TOrder::Up)},
        {"MoveDown1", nullptr, "Move &Down", {}, {}, nullptr, TGroup::None, Order(TOrder::Down)},
        {"SendToBack1", nullptr, "Send to &Back", {}, {}, nullptr, TGroup::None, Order(TOrder::Back)},
    };
    return table;
}
