#include "editor/MapEditor.h"

TMapEditor::TMapEditor(QAction* deleteElement, QAction* editElement)
    : MainImage(new TPictureView(Document.Map.Document)),
      ListBox2(new TElementList(Document.Map.Document, deleteElement, editElement)),
      context_{Document, *MainImage, {}, {}}, rectangle_(context_), circle_(context_), polygon_(context_),
      tools_{&rectangle_, &circle_, &polygon_}
{
    MainImage->setObjectName(QStringLiteral("MainImage"));
    MainImage->setEnabled(false);
    MainImage->SetOverlay(&Tool());
    connect(&Document, &TMapEditorDocument::Changed, MainImage, &TPictureView::RedrawMap);
    connect(&Document, &TMapEditorDocument::Changed, ListBox2, &TElementList::FillElementList);
    connect(MainImage, &TPictureView::MouseDown, this,
            [this](Qt::MouseButton button, TPoint at) { Tool().MainImageMouseDown(button, at); });
    connect(MainImage, &TPictureView::MouseMove, this, [this](TPoint at) { Tool().MainImageMouseMove(at); });
    connect(MainImage, &TPictureView::MouseUp, this,
            [this](Qt::MouseButton button, TPoint at) { Tool().MainImageMouseUp(button, at); });
}

void TMapEditor::SetToolCallbacks(std::function<void()> askElementInfo, std::function<void(const QString&)> note)
{
    context_.AskElementInfo = std::move(askElementInfo);
    context_.Note = std::move(note);
}

void TMapEditor::SetTool(TRegionShape tool)
{
    DropElementBeingDrawn();
    currentTool_ = tool;
    MainImage->SetOverlay(&Tool());
}
