/*
 * Builds the table of the program's user commands: each row ties an id, its texts, a shortcut, a
 * group and a handler that takes the main form. Most handlers come from small factories in the
 * unnamed namespace, which wrap a command method, a zoom, a stacking order, an arrangement or a
 * region shape in a closure; the rest are lambdas written in their row. The rows hold no form:
 * whoever triggers a command passes one in, and the handler reaches the commands or the editor
 * through it. The texts are stored untranslated, marked for translation under the context
 * "TCommandEntry".
 */
#include "app/Actions.h"

#include "app/MainForm.h"
#include "geometry/Arrange.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using TGroup = TCommandEntry::TGroup;

// Only void members of TCommands without parameters fit this pointer type. A command that returns
// a value or takes arguments does not compile here and needs a lambda in its row instead.
std::function<void(TMainForm&)> Run(void (TCommands::*command)())
{
    // The parentheses round the member access are required, since a call binds tighter than `.*`.
    // Commands() is asked for at each run, so nothing belonging to a form is kept in the closure.
    return [command](TMainForm& form) { (form.Commands().*command)(); };
}

// Covers the fixed zooms. A plain number converts to TZoom, so the "Zoom *3" row passes 3, while
// the fractions go through TZoom::Reduced, as 8 does for "Zoom 1/8". The zoomIn and zoomOut rows
// don't come through here: they call StepZoom with 1 and -1, having no fixed zoom to name.
std::function<void(TMainForm&)> Zoom(TZoom zoom)
{
    // Captured by value because the parameter is gone once this factory returns, while the closure
    // stays in the table. A reference capture would dangle; the same holds for the other
    // factories.
    return [zoom](TMainForm& form) { form.SetZoom(zoom); };
}

// Serves the four stacking rows, bringToFront, moveUp, moveDown and sendToBack, which differ only
// in the TOrder they pass.
std::function<void(TMainForm&)> Order(TOrder order)
{
    // The inner Order is the method of TCommands, not this factory, although both share the name.
    return [order](TMainForm& form) { form.Commands().Order(order); };
}

// How is deduced from both the function pointer and the last argument, and the two must agree:
// `&Aligned` goes with a TAlign, `&Distributed` and `&SameSize` with a TAxis. Pairing `&Aligned`
// with TAxis::Vertical is therefore a compile error, not a wrong arrangement. `step` is the
// command's name without the menu's ampersand; only its pointer is kept, so it has to be a string
// literal or something else that lives as long as the table.
template <class How>
std::function<void(TMainForm&)> Arrange(const char* step, std::vector<TRegion> (*arrange)(const std::vector<TRegion>&, How),
                                        How how)
{
    // Here `=` copies the step pointer, the function pointer and the choice, all three of which
    // are needed again at each run.
    return [=](TMainForm& form) {
        // The step's name is translated when the command runs, not when the table is built, so it
        // follows the translator installed at that moment. The context must equal the one in the
        // QT_TRANSLATE_NOOP marks, or the lookup finds nothing and gives the English text back.
        // The inner lambda reduces the two-argument function to one taking only the regions: for
        // alignLeft it returns `Aligned(regions, TAlign::Left)`. It has its own copies of
        // `arrange` and `how`, so it doesn't depend on the outer closure.
        form.Commands().Arrange(QCoreApplication::translate("TCommandEntry", step), [=](const std::vector<TRegion>& regions) { return arrange(regions, how); });
    };
}

// For the tools that draw a shape: rsRect, rsCircle and rsPoly. The select and trace rows have no
// shape to pass and call their own methods of the form.
std::function<void(TMainForm&)> Tool(TRegionShape tool)
{
    return [tool](TMainForm& form) { form.SetTool(tool); };
}

} // namespace

// Every call returns the same table, built on the first call and constant from then on, so
// references to its rows stay valid until the program ends. The zoomIn and zoomOut shortcuts are
// standard keys, which Qt resolves from the platform's bindings as the table is built; the first
// call therefore belongs after the application object has been created.
const std::vector<TCommandEntry>& CommandTable()
{
    // Rows are filled by position, so a new field in TCommandEntry has to keep this order. An
    // empty `{}` means no second text or no shortcut. The ids are also used for lookup: the
    // showGrid and snap handlers fetch their own action by id and read its checked state rather
    // than flipping a flag, so renaming either id means changing the string in its handler too.
    static const std::vector<TCommandEntry> table = {
        {"newImageMap", QT_TRANSLATE_NOOP("TCommandEntry", "&New Image Map"), QT_TRANSLATE_NOOP("TCommandEntry", "New Image Map"), QKeySequence(Qt::CTRL | Qt::Key_N), "new",
         TGroup::None, Run(&TCommands::NewImageMap)},
        {"openMap", QT_TRANSLATE_NOOP("TCommandEntry", "&Open Image Map"), QT_TRANSLATE_NOOP("TCommandEntry", "Open Image Map"), QKeySequence(Qt::CTRL | Qt::Key_O), "open",
         TGroup::None, Run(&TCommands::OpenMap)},
        {"saveMap", QT_TRANSLATE_NOOP("TCommandEntry", "&Save Image Map File"), QT_TRANSLATE_NOOP("TCommandEntry", "Save Image Map"), QKeySequence(Qt::CTRL | Qt::Key_S),
         "save", TGroup::None, [](TMainForm& form) { form.Commands().SaveMap(); }},
        {"saveMapAs", QT_TRANSLATE_NOOP("TCommandEntry", "Save Image Map File &As..."), {}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), nullptr,
         TGroup::None, [](TMainForm& form) { form.Commands().SaveMapAs(); }},
        {"importSvgRegions", QT_TRANSLATE_NOOP("TCommandEntry", "Import Regions from S&VG..."), {}, {}, nullptr, TGroup::None,
         Run(&TCommands::ImportSvgRegions)},
        {"importHtml", QT_TRANSLATE_NOOP("TCommandEntry", "&Import HTML Map..."), {}, {}, nullptr, TGroup::None,
         Run(&TCommands::ImportHtml)},
        {"exportMap", QT_TRANSLATE_NOOP("TCommandEntry", "&Export..."), {}, {}, nullptr, TGroup::None, Run(&TCommands::ExportMap)},
        {"exit", QT_TRANSLATE_NOOP("TCommandEntry", "E&xit"), {}, QKeySequence(Qt::CTRL | Qt::Key_Q), nullptr, TGroup::None,
         [](TMainForm& form) { form.close(); }},
        {"undo", QT_TRANSLATE_NOOP("TCommandEntry", "&Undo"), {}, QKeySequence(Qt::CTRL | Qt::Key_Z), nullptr, TGroup::None,
         Run(&TCommands::Undo)},
        {"redo", QT_TRANSLATE_NOOP("TCommandEntry", "&Redo"), {}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), nullptr, TGroup::None,
         Run(&TCommands::Redo)},
        {"cut", QT_TRANSLATE_NOOP("TCommandEntry", "Cu&t"), {}, QKeySequence(Qt::CTRL | Qt::Key_X), nullptr, TGroup::None, Run(&TCommands::Cut)},
        {"copy", QT_TRANSLATE_NOOP("TCommandEntry", "&Copy"), {}, QKeySequence(Qt::CTRL | Qt::Key_C), nullptr, TGroup::None, Run(&TCommands::Copy)},
        {"paste", QT_TRANSLATE_NOOP("TCommandEntry", "&Paste"), {}, QKeySequence(Qt::CTRL | Qt::Key_V), nullptr, TGroup::None,
         Run(&TCommands::Paste)},
        {"removeCorner", QT_TRANSLATE_NOOP("TCommandEntry", "Remove C&orner"), {}, {}, nullptr, TGroup::None,
         [](TMainForm& form) { form.Editor().SelectTool().RemoveSelectedCorner(); }},
        {"selectRegionBelow", QT_TRANSLATE_NOOP("TCommandEntry", "Select Region &Below"), QT_TRANSLATE_NOOP("TCommandEntry", "Select the Next Region under the Last Click (Ctrl+B)"),
         QKeySequence(Qt::CTRL | Qt::Key_B), nullptr, TGroup::None,
         [](TMainForm& form) { form.Editor().SelectTool().SelectRegionBelow(); }},
        {"duplicate", QT_TRANSLATE_NOOP("TCommandEntry", "D&uplicate"), {}, QKeySequence(Qt::CTRL | Qt::Key_D), nullptr, TGroup::None,
         Run(&TCommands::Duplicate)},
        {"selectAll", QT_TRANSLATE_NOOP("TCommandEntry", "Select &All"), {}, QKeySequence(Qt::CTRL | Qt::Key_A), nullptr, TGroup::None,
         [](TMainForm& form) {
             // The tool is switched before anything is selected, so the command ends with the
             // select tool active, whichever tool was in use when it was triggered.
             form.SetSelectTool();
             form.Editor().SelectAll();
         }},
        {"alignLeft", QT_TRANSLATE_NOOP("TCommandEntry", "Align &Left"), {}, {}, nullptr, TGroup::None, Arrange(QT_TRANSLATE_NOOP("TCommandEntry", "Align Left"), &Aligned, TAlign::Left)},
        {"alignRight", QT_TRANSLATE_NOOP("TCommandEntry", "Align &Right"), {}, {}, nullptr, TGroup::None, Arrange(QT_TRANSLATE_NOOP("TCommandEntry", "Align Right"), &Aligned, TAlign::Right)},
        {"alignTop", QT_TRANSLATE_NOOP("TCommandEntry", "Align &Top"), {}, {}, nullptr, TGroup::None, Arrange(QT_TRANSLATE_NOOP("TCommandEntry", "Align Top"), &Aligned, TAlign::Top)},
        {"alignBottom", QT_TRANSLATE_NOOP("TCommandEntry", "Align &Bottom"), {}, {}, nullptr, TGroup::None,
         Arrange(QT_TRANSLATE_NOOP("TCommandEntry", "Align Bottom"), &Aligned, TAlign::Bottom)},
        {"alignHorizontalCentres", QT_TRANSLATE_NOOP("TCommandEntry", "Align Horizontal &Centres"), {}, {}, nullptr, TGroup::None,
         Arrange(QT_TRANSLATE_NOOP("TCommandEntry", "Align Horizontal Centres"), &Aligned, TAlign::HorizontalCentres)},
        {"alignVerticalCentres", QT_TRANSLATE_NOOP("TCommandEntry", "Align Vertical Ce&ntres"), {}, {}, nullptr, TGroup::None,
         Arrange(QT_TRANSLATE_NOOP("TCommandEntry", "Align Vertical Centres"), &Aligned, TAlign::VerticalCentres)},
        {"distributeHorizontally", QT_TRANSLATE_NOOP("TCommandEntry", "&Distribute Horizontally"), {}, {}, nullptr, TGroup::None,
         Arrange(QT_TRANSLATE_NOOP("TCommandEntry", "Distribute Horizontally"), &Distributed, TAxis::Horizontal)},
        {"distributeVertically", QT_TRANSLATE_NOOP("TCommandEntry", "Distribute &Vertically"), {}, {}, nullptr, TGroup::None,
         Arrange(QT_TRANSLATE_NOOP("TCommandEntry", "Distribute Vertically"), &Distributed, TAxis::Vertical)},
        {"sameWidth", QT_TRANSLATE_NOOP("TCommandEntry", "Same &Width"), {}, {}, nullptr, TGroup::None,
         Arrange(QT_TRANSLATE_NOOP("TCommandEntry", "Same Width"), &SameSize, TAxis::Horizontal)},
        {"sameHeight", QT_TRANSLATE_NOOP("TCommandEntry", "Same &Height"), {}, {}, nullptr, TGroup::None,
         Arrange(QT_TRANSLATE_NOOP("TCommandEntry", "Same Height"), &SameSize, TAxis::Vertical)},
        {"showGrid", QT_TRANSLATE_NOOP("TCommandEntry", "Show &Grid"), {}, QKeySequence(Qt::CTRL | Qt::Key_Apostrophe), nullptr, TGroup::Toggle,
         [](TMainForm& form) { form.ShowGrid(form.Action(QStringLiteral("showGrid"))->isChecked()); }},
        {"gridSpacing", QT_TRANSLATE_NOOP("TCommandEntry", "Grid &Spacing..."), {}, {}, nullptr, TGroup::None, [](TMainForm& form) { form.AskGridSpacing(); }},
        {"snap", QT_TRANSLATE_NOOP("TCommandEntry", "S&nap"), QT_TRANSLATE_NOOP("TCommandEntry", "Snap to the Grid, the Regions and the Picture's Edges (Alt: not)"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Apostrophe), nullptr, TGroup::Toggle,
         [](TMainForm& form) { form.Editor().MainImage->Snapping = form.Action(QStringLiteral("snap"))->isChecked(); }},
        {"selectTool", QT_TRANSLATE_NOOP("TCommandEntry", "&Select Region"), QT_TRANSLATE_NOOP("TCommandEntry", "Select and Reshape Regions (V)"), QKeySequence(Qt::Key_V),
         "select", TGroup::Tool, [](TMainForm& form) { form.SetSelectTool(); }},
        {"rectangleTool", QT_TRANSLATE_NOOP("TCommandEntry", "Rectangle Region"), QT_TRANSLATE_NOOP("TCommandEntry", "Rectangular Region"), QKeySequence(Qt::Key_R), "rect", TGroup::Tool, Tool(rsRect)},
        {"circleTool", QT_TRANSLATE_NOOP("TCommandEntry", "Circle Region"), QT_TRANSLATE_NOOP("TCommandEntry", "Circlular Region"), QKeySequence(Qt::Key_C), "circle", TGroup::Tool, Tool(rsCircle)},
        {"polygonTool", QT_TRANSLATE_NOOP("TCommandEntry", "Polygon Region"), QT_TRANSLATE_NOOP("TCommandEntry", "Polygon Region"), QKeySequence(Qt::Key_P), "poly", TGroup::Tool, Tool(rsPoly)},
        {"traceTool", QT_TRANSLATE_NOOP("TCommandEntry", "&Trace Region"), QT_TRANSLATE_NOOP("TCommandEntry", "Trace a Region from the Picture (T)"), QKeySequence(Qt::Key_T), "trace",
         TGroup::Tool, [](TMainForm& form) { form.SetTraceTool(); }},
        {"traceAllRegions", QT_TRANSLATE_NOOP("TCommandEntry", "Trace &All Regions..."), {}, {}, nullptr, TGroup::None, Run(&TCommands::TraceAllRegions)},
        {"mapProperties", QT_TRANSLATE_NOOP("TCommandEntry", "Map &Properties..."), {}, {}, nullptr, TGroup::None,
         Run(&TCommands::MapProperties)},
        {"otherMapOfPage", QT_TRANSLATE_NOOP("TCommandEntry", "Other Map of This Page..."), {}, {}, nullptr, TGroup::None,
         Run(&TCommands::OtherMapOfPage)},
        {"generateImageMap", QT_TRANSLATE_NOOP("TCommandEntry", "&Generate Image Map"), QT_TRANSLATE_NOOP("TCommandEntry", "Generate Image Map"),
         QKeySequence(Qt::CTRL | Qt::Key_G), "generate", TGroup::None, Run(&TCommands::GenerateImageMap)},
        {"previewInBrowser", QT_TRANSLATE_NOOP("TCommandEntry", "Preview in Browser"), QT_TRANSLATE_NOOP("TCommandEntry", "Preview in Browser"), {}, "preview", TGroup::None,
         Run(&TCommands::PreviewInBrowser)},
        {"zoomToEighth", QT_TRANSLATE_NOOP("TCommandEntry", "Zoom 1/8"), {}, {}, nullptr, TGroup::Zoom, Zoom(TZoom::Reduced(8))},
        {"zoomToQuarter", QT_TRANSLATE_NOOP("TCommandEntry", "Zoom 1/4"), {}, {}, nullptr, TGroup::Zoom, Zoom(TZoom::Reduced(4))},
        {"zoomToHalf", QT_TRANSLATE_NOOP("TCommandEntry", "Zoom 1/2"), {}, {}, nullptr, TGroup::Zoom, Zoom(TZoom::Reduced(2))},
        {"zoomTo1", QT_TRANSLATE_NOOP("TCommandEntry", "Normal View"), {}, QKeySequence(Qt::CTRL | Qt::Key_0), nullptr, TGroup::Zoom, Zoom(1)},
        {"zoomTo2", QT_TRANSLATE_NOOP("TCommandEntry", "Zoom *2"), {}, {}, nullptr, TGroup::Zoom, Zoom(2)},
        {"zoomTo3", QT_TRANSLATE_NOOP("TCommandEntry", "Zoom *3"), {}, {}, nullptr, TGroup::Zoom, Zoom(3)},
        {"zoomTo4", QT_TRANSLATE_NOOP("TCommandEntry", "Zoom *4"), {}, {}, nullptr, TGroup::Zoom, Zoom(4)},
        {"zoomTo5", QT_TRANSLATE_NOOP("TCommandEntry", "Zoom *5"), {}, {}, nullptr, TGroup::Zoom, Zoom(5)},
        {"zoomTo6", QT_TRANSLATE_NOOP("TCommandEntry", "Zoom *6"), {}, {}, nullptr, TGroup::Zoom, Zoom(6)},
        {"zoomTo7", QT_TRANSLATE_NOOP("TCommandEntry", "Zoom *7"), {}, {}, nullptr, TGroup::Zoom, Zoom(7)},
        {"zoomIn", QT_TRANSLATE_NOOP("TCommandEntry", "Zoom &In"), {}, QKeySequence(QKeySequence::ZoomIn), nullptr, TGroup::None,
         [](TMainForm& form) { form.StepZoom(1); }},
        {"zoomOut", QT_TRANSLATE_NOOP("TCommandEntry", "Zoom &Out"), {}, QKeySequence(QKeySequence::ZoomOut), nullptr, TGroup::None,
         [](TMainForm& form) { form.StepZoom(-1); }},
        {"fitToWindow", QT_TRANSLATE_NOOP("TCommandEntry", "&Fit to Window"), {}, {}, nullptr, TGroup::None,
         [](TMainForm& form) { form.FitToWindow(); }},
        {"helpContents", QT_TRANSLATE_NOOP("TCommandEntry", "View HTML Help"), {}, QKeySequence(Qt::Key_F1), nullptr, TGroup::None, Run(&TCommands::ShowHelp)},
        {"visitTalvexOnline", QT_TRANSLATE_NOOP("TCommandEntry", "Visit Talvex Online"), {}, {}, nullptr, TGroup::None,
         Run(&TCommands::VisitTalvexOnline)},
        {"sendSupportRequest", QT_TRANSLATE_NOOP("TCommandEntry", "Send a Support Request to Talvex"), {}, {}, nullptr, TGroup::None,
         Run(&TCommands::SendSupportRequest)},
        {"about", QT_TRANSLATE_NOOP("TCommandEntry", "&About Linkweave"), {}, {}, nullptr, TGroup::None, Run(&TCommands::About)},
        {"deleteElement", QT_TRANSLATE_NOOP("TCommandEntry", "Delete Map Element"), {}, {}, nullptr, TGroup::None, Run(&TCommands::DeleteElement)},
        {"editElement", QT_TRANSLATE_NOOP("TCommandEntry", "Edit Map Element"), {}, {}, nullptr, TGroup::None, Run(&TCommands::EditElement)},
        {"deleteAtOnce", QT_TRANSLATE_NOOP("TCommandEntry", "Delete Map Element"), {}, {}, nullptr, TGroup::None,
         Run(&TCommands::DeleteAtOnce)},
        {"bringToFront", QT_TRANSLATE_NOOP("TCommandEntry", "Bring to &Front"), {}, {}, nullptr, TGroup::None, Order(TOrder::Front)},
        {"moveUp", QT_TRANSLATE_NOOP("TCommandEntry", "Move &Up"), {}, {}, nullptr, TGroup::None, Order(TOrder::Up)},
        {"moveDown", QT_TRANSLATE_NOOP("TCommandEntry", "Move &Down"), {}, {}, nullptr, TGroup::None, Order(TOrder::Down)},
        {"sendToBack", QT_TRANSLATE_NOOP("TCommandEntry", "Send to &Back"), {}, {}, nullptr, TGroup::None, Order(TOrder::Back)},
    };
    return table;
}
