#include "app/Actions.h"

#include "app/MainForm.h"
#include "geometry/Arrange.h"

#include <algorithm>

namespace {

using TGroup = TCommandEntry::TGroup;

std::function<void(TMainForm&)> Run(void (TCommands::*command)())
{
    return [command](TMainForm& form) { (form.Commands().*command)(); };
}

std::function<void(TMainForm&)> Zoom(TZoom zoom)
{
    return [zoom](TMainForm& form) { form.SetZoom(zoom); };
}

std::function<void(TMainForm&)> Order(TOrder order)
{
    return [order](TMainForm& form) { form.Commands().Order(order); };
}

template <class How>
std::function<void(TMainForm&)> Arrange(const char* step, std::vector<TRegion> (*arrange)(const std::vector<TRegion>&, How),
                                        How how)
{
    return [=](TMainForm& form) {
        form.Commands().Arrange(QString::fromLatin1(step), [=](const std::vector<TRegion>& regions) { return arrange(regions, how); });
    };
}

std::function<void(TMainForm&)> Tool(TRegionShape tool)
{
    return [tool](TMainForm& form) { form.SetTool(tool); };
}

} // namespace

const std::vector<TCommandEntry>& CommandTable()
{
    static const std::vector<TCommandEntry> table = {
        {"newImageMap", "&New Image Map", "New Image Map", QKeySequence(Qt::CTRL | Qt::Key_N), "new",
         TGroup::None, Run(&TCommands::NewImageMap)},
        {"openMap", "&Open Image Map", "Open Image Map", QKeySequence(Qt::CTRL | Qt::Key_O), "open",
         TGroup::None, Run(&TCommands::OpenMap)},
        {"saveMap", "&Save Image Map File", "Save Image Map", QKeySequence(Qt::CTRL | Qt::Key_S),
         "save", TGroup::None, [](TMainForm& form) { form.Commands().SaveMap(); }},
        {"saveMapAs", "Save Image Map File &As...", {}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), nullptr,
         TGroup::None, [](TMainForm& form) { form.Commands().SaveMapAs(); }},
        {"importSvgRegions", "Import Regions from S&VG...", {}, {}, nullptr, TGroup::None,
         Run(&TCommands::ImportSvgRegions)},
        {"importHtml", "&Import HTML Map...", {}, {}, nullptr, TGroup::None,
         Run(&TCommands::ImportHtml)},
        {"exportMap", "&Export...", {}, {}, nullptr, TGroup::None, Run(&TCommands::ExportMap)},
        {"exit", "E&xit", {}, QKeySequence(Qt::CTRL | Qt::Key_Q), nullptr, TGroup::None,
         [](TMainForm& form) { form.close(); }},
        {"undo", "&Undo", {}, QKeySequence(Qt::CTRL | Qt::Key_Z), nullptr, TGroup::None,
         Run(&TCommands::Undo)},
        {"redo", "&Redo", {}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), nullptr, TGroup::None,
         Run(&TCommands::Redo)},
        {"cut", "Cu&t", {}, QKeySequence(Qt::CTRL | Qt::Key_X), nullptr, TGroup::None, Run(&TCommands::Cut)},
        {"copy", "&Copy", {}, QKeySequence(Qt::CTRL | Qt::Key_C), nullptr, TGroup::None, Run(&TCommands::Copy)},
        {"paste", "&Paste", {}, QKeySequence(Qt::CTRL | Qt::Key_V), nullptr, TGroup::None,
         Run(&TCommands::Paste)},
        {"removeCorner", "Remove C&orner", {}, {}, nullptr, TGroup::None,
         [](TMainForm& form) { form.Editor().SelectTool().RemoveSelectedCorner(); }},
        {"selectRegionBelow", "Select Region &Below", "Select the Next Region under the Last Click (Ctrl+B)",
         QKeySequence(Qt::CTRL | Qt::Key_B), nullptr, TGroup::None,
         [](TMainForm& form) { form.Editor().SelectTool().SelectRegionBelow(); }},
        {"duplicate", "D&uplicate", {}, QKeySequence(Qt::CTRL | Qt::Key_D), nullptr, TGroup::None,
         Run(&TCommands::Duplicate)},
        {"selectAll", "Select &All", {}, QKeySequence(Qt::CTRL | Qt::Key_A), nullptr, TGroup::None,
         [](TMainForm& form) {
             form.SetSelectTool();
             form.Editor().SelectAll();
         }},
        {"alignLeft", "Align &Left", {}, {}, nullptr, TGroup::None, Arrange("Align Left", &Aligned, TAlign::Left)},
        {"alignRight", "Align &Right", {}, {}, nullptr, TGroup::None, Arrange("Align Right", &Aligned, TAlign::Right)},
        {"alignTop", "Align &Top", {}, {}, nullptr, TGroup::None, Arrange("Align Top", &Aligned, TAlign::Top)},
        {"alignBottom", "Align &Bottom", {}, {}, nullptr, TGroup::None,
         Arrange("Align Bottom", &Aligned, TAlign::Bottom)},
        {"alignHorizontalCentres", "Align Horizontal &Centres", {}, {}, nullptr, TGroup::None,
         Arrange("Align Horizontal Centres", &Aligned, TAlign::HorizontalCentres)},
        {"alignVerticalCentres", "Align Vertical Ce&ntres", {}, {}, nullptr, TGroup::None,
         Arrange("Align Vertical Centres", &Aligned, TAlign::VerticalCentres)},
        {"distributeHorizontally", "&Distribute Horizontally", {}, {}, nullptr, TGroup::None,
         Arrange("Distribute Horizontally", &Distributed, TAxis::Horizontal)},
        {"distributeVertically", "Distribute &Vertically", {}, {}, nullptr, TGroup::None,
         Arrange("Distribute Vertically", &Distributed, TAxis::Vertical)},
        {"sameWidth", "Same &Width", {}, {}, nullptr, TGroup::None,
         Arrange("Same Width", &SameSize, TAxis::Horizontal)},
        {"sameHeight", "Same &Height", {}, {}, nullptr, TGroup::None,
         Arrange("Same Height", &SameSize, TAxis::Vertical)},
        {"showGrid", "Show &Grid", {}, QKeySequence(Qt::CTRL | Qt::Key_Apostrophe), nullptr, TGroup::Toggle,
         [](TMainForm& form) { form.ShowGrid(form.Action(QStringLiteral("showGrid"))->isChecked()); }},
        {"gridSpacing", "Grid &Spacing...", {}, {}, nullptr, TGroup::None, [](TMainForm& form) { form.AskGridSpacing(); }},
        {"snap", "S&nap", "Snap to the Grid, the Regions and the Picture's Edges (Alt: not)",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Apostrophe), nullptr, TGroup::Toggle,
         [](TMainForm& form) { form.Editor().MainImage->Snapping = form.Action(QStringLiteral("snap"))->isChecked(); }},
        {"selectTool", "&Select Region", "Select and Reshape Regions (V)", QKeySequence(Qt::Key_V),
         "select", TGroup::Tool, [](TMainForm& form) { form.SetSelectTool(); }},
        {"rectangleTool", "Rectangle Region", "Rectangular Region", {}, "rect", TGroup::Tool, Tool(rsRect)},
        {"circleTool", "Circle Region", "Circlular Region", {}, "circle", TGroup::Tool, Tool(rsCircle)},
        {"polygonTool", "Polygon Region", "Polygon Region", {}, "poly", TGroup::Tool, Tool(rsPoly)},
        {"traceTool", "&Trace Region", "Trace a Region from the Picture (T)", QKeySequence(Qt::Key_T), "trace",
         TGroup::Tool, [](TMainForm& form) { form.SetTraceTool(); }},
        {"traceAllRegions", "Trace &All Regions...", {}, {}, nullptr, TGroup::None, Run(&TCommands::TraceAllRegions)},
        {"mapProperties", "Map &Properties...", {}, {}, nullptr, TGroup::None,
         Run(&TCommands::MapProperties)},
        {"otherMapOfPage", "Other Map of This Page...", {}, {}, nullptr, TGroup::None,
         Run(&TCommands::OtherMapOfPage)},
        {"generateImageMap", "&Generate Image Map", "Generate Image Map",
         QKeySequence(Qt::CTRL | Qt::Key_G), "generate", TGroup::None, Run(&TCommands::GenerateImageMap)},
        {"previewInBrowser", "Preview in Browser", "Preview in Browser", {}, "preview", TGroup::None,
         Run(&TCommands::PreviewInBrowser)},
        {"zoomToEighth", "Zoom 1/8", {}, {}, nullptr, TGroup::Zoom, Zoom(TZoom::Reduced(8))},
        {"zoomToQuarter", "Zoom 1/4", {}, {}, nullptr, TGroup::Zoom, Zoom(TZoom::Reduced(4))},
        {"zoomToHalf", "Zoom 1/2", {}, {}, nullptr, TGroup::Zoom, Zoom(TZoom::Reduced(2))},
        {"zoomTo1", "Normal View", {}, QKeySequence(Qt::CTRL | Qt::Key_0), nullptr, TGroup::Zoom, Zoom(1)},
        {"zoomTo2", "Zoom *2", {}, {}, nullptr, TGroup::Zoom, Zoom(2)},
        {"zoomTo3", "Zoom *3", {}, {}, nullptr, TGroup::Zoom, Zoom(3)},
        {"zoomTo4", "Zoom *4", {}, {}, nullptr, TGroup::Zoom, Zoom(4)},
        {"zoomTo5", "Zoom *5", {}, {}, nullptr, TGroup::Zoom, Zoom(5)},
        {"zoomTo6", "Zoom *6", {}, {}, nullptr, TGroup::Zoom, Zoom(6)},
        {"zoomTo7", "Zoom *7", {}, {}, nullptr, TGroup::Zoom, Zoom(7)},
        {"zoomIn", "Zoom &In", {}, QKeySequence(QKeySequence::ZoomIn), nullptr, TGroup::None,
         [](TMainForm& form) { form.StepZoom(1); }},
        {"zoomOut", "Zoom &Out", {}, QKeySequence(QKeySequence::ZoomOut), nullptr, TGroup::None,
         [](TMainForm& form) { form.StepZoom(-1); }},
        {"fitToWindow", "&Fit to Window", {}, {}, nullptr, TGroup::None,
         [](TMainForm& form) { form.FitToWindow(); }},
        {"helpContents", "View HTML Help", {}, QKeySequence(Qt::Key_F1), nullptr, TGroup::None, Run(&TCommands::ShowHelp)},
        {"visitTalvexOnline", "Visit Talvex Online", {}, {}, nullptr, TGroup::None,
         Run(&TCommands::VisitTalvexOnline)},
        {"sendSupportRequest", "Send a Support Request to Talvex", {}, {}, nullptr, TGroup::None,
         Run(&TCommands::SendSupportRequest)},
        {"about", "&About Linkweave", {}, {}, nullptr, TGroup::None, Run(&TCommands::About)},
        {"deleteElement", "Delete Map Element", {}, {}, nullptr, TGroup::None, Run(&TCommands::DeleteElement)},
        {"editElement", "Edit Map Element", {}, {}, nullptr, TGroup::None, Run(&TCommands::EditElement)},
        {"deleteAtOnce", "Delete Map Element", {}, {}, nullptr, TGroup::None,
         Run(&TCommands::DeleteAtOnce)},
        {"bringToFront", "Bring to &Front", {}, {}, nullptr, TGroup::None, Order(TOrder::Front)},
        {"moveUp", "Move &Up", {}, {}, nullptr, TGroup::None, Order(TOrder::Up)},
        {"moveDown", "Move &Down", {}, {}, nullptr, TGroup::None, Order(TOrder::Down)},
        {"sendToBack", "Send to &Back", {}, {}, nullptr, TGroup::None, Order(TOrder::Back)},
    };
    return table;
}
