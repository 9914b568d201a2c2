#include "editor/MapEditorDocument.h"

#include "geometry/Geometry.h"

#include <QUndoCommand>

namespace {

// A step of the map's history, as its budget counts and keeps it.
class THistoryStep : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
    // About how many bytes the step holds.
    virtual std::size_t Bytes() const = 0;
    // The same step, for the history laid again without its oldest steps.
    virtual THistoryStep* Copy() const = 0;
};

// One step of the history: a record edit, applied on redo and reverted on
// undo, after which no element is being drawn. Undo and redo select the
// element they touched, so that work on it goes on; the first redo, the
// edit itself, leaves the selection to whoever made it.
class TRecordStep : public THistoryStep {
public:
    TRecordStep(TMapEditorDocument& document, const QString& text, TRecordEdit edit, TMapEditorDocument::TMerge merge)
        : THistoryStep(text), document_(document), edit_(std::move(edit)), merge_(merge)
    {
    }
    std::size_t Bytes() const override { return sizeof *this + edit_.Bytes(); }
    THistoryStep* Copy() const override { return new TRecordStep(document_, text(), edit_, merge_); }
    void redo() override
    {
        if (document_.Relaying()) {
            firstRedo_ = false;
            return;
        }
        Done(true, [this] { edit_.Apply(document_.Record()); });
        if (!firstRedo_) emit document_.SelectionRestored(edit_.Affected(true));
        firstRedo_ = false;
    }
    void undo() override
    {
        if (document_.Relaying()) return;
        Done(false, [this] { edit_.Revert(document_.Record()); });
        emit document_.SelectionRestored(edit_.Affected(false));
    }
    int id() const override
    {
        const bool merges = merge_ != TMapEditorDocument::TMerge::None && !document_.Relaying();
        return merges ? static_cast<int>(merge_) : -1;
    }
    bool mergeWith(const QUndoCommand* other) override
    {
        return edit_.Absorb(static_cast<const TRecordStep*>(other)->edit_);
    }

private:
    // Where the regions the change touches lie before it and after it is
    // all of the map that looks different.
    template <class Change>
    void Done(bool applying, Change change)
    {
        std::optional<TBounds> area = document_.ShownArea(edit_.Affected(!applying));
        change();
        area = Together(area, document_.ShownArea(edit_.Affected(applying)));
        document_.Map.ResetCounters();
        document_.RedrawRegions(area);
    }

    TMapEditorDocument& document_;
    TRecordEdit edit_;
    TMapEditorDocument::TMerge merge_;
    bool firstRedo_ = true;
};

// One step of the history that sets the map's own fields.
class TPropertiesStep : public THistoryStep {
public:
    TPropertiesStep(TMapEditorDocument& document, TMapProperties before, TMapProperties after)
        : THistoryStep(QCoreApplication::translate("StepText", "Map Properties")), document_(document), before_(std::move(before)),
          after_(std::move(after))
    {
    }
    std::size_t Bytes() const override
    {
        return sizeof *this + before_.Extension.PictureAlt.size() + before_.Extension.Lang.size() +
               after_.Extension.PictureAlt.size() + after_.Extension.Lang.size();
    }
    THistoryStep* Copy() const override { return new TPropertiesStep(document_, before_, after_); }
    void redo() override
    {
        if (!document_.Relaying()) document_.SetProperties(after_);
    }
    void undo() override
    {
        if (!document_.Relaying()) document_.SetProperties(before_);
    }

private:
    TMapEditorDocument& document_;
    TMapProperties before_, after_;
};

} // namespace

TMapEditorDocument::TMapEditorDocument()
{
    connect(&History, &QUndoStack::cleanChanged, this, &TMapEditorDocument::AnnounceModified);
}

void TMapEditorDocument::SetModified(bool modified)
{
    changedOutsideHistory_ = modified;
    // Marks the present place in the history as clean, so undoing or redoing back to it makes the
    // stack clean again.
    if (!modified) History.setClean();
    AnnounceModified();
}

void TMapEditorDocument::StartHistory()
{
    History.clear();
    index_.reset();
    drawn_ = 0;
    SetModified(false);
    emit Started();
}

const TRegionIndex& TMapEditorDocument::Index() const
{
    // Built at the first request and kept until index_ is reset, so callers should not hold the
    // reference across a change of the map.
    if (!index_) index_.emplace(Record());
    return *index_;
}

std::optional<TBounds> TMapEditorDocument::ShownArea(const std::vector<std::int32_t>& ks) const
{
    std::optional<TBounds> area;
    for (const std::int32_t k : ks)
        if (k <= Record().ElementCount) area = Together(area, ShownBounds(Record().Shape(k)));
    return area;
}

void TMapEditorDocument::Perform(const QString& text, TRecordEdit edit, TMerge merge)
{
    Push(new TRecordStep(*this, text, std::move(edit), merge));
}

void TMapEditorDocument::Push(QUndoCommand* step)
{
    History.push(step);
    KeepHistoryWithinBudget();
}

void TMapEditorDocument::KeepHistoryWithinBudget()
{
    // A push leaves the history at its newest step, with nothing to redo.
    const int count = History.count();
    std::vector<std::size_t> bytes;
    std::size_t total = 0;
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<const THistoryStep*>(History.command(i))->Bytes());
        total += bytes.back();
    }
    int dropped = 0;
    while (total > historyBudget_ && dropped < count - 1) total -= bytes[static_cast<std::size_t>(dropped++)];
    if (dropped == 0) return;
    // A QUndoStack lets no step go but through clear(), so the steps that
    // stay are laid again, each as it stands, leaving the map as it is.
    std::vector<THistoryStep*> kept;
    for (int i = dropped; i < count; ++i) kept.push_back(static_cast<const THistoryStep*>(History.command(i))->Copy());
    const int clean = History.cleanIndex();
    relaying_ = true;
    History.clear();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (static_cast<int>(i) + dropped == clean) History.setClean();
        History.push(kept[i]);
    }
    if (clean == count) History.setClean();
    else if (clean < dropped) History.resetClean();
    relaying_ = false;
    AnnounceModified();
    emit HistoryTrimmed(dropped);
}

void TMapEditorDocument::ChangeRegion(const QString& text, std::int32_t k, const TRegion& changed, TMerge merge)
{
    ChangeRegions(text, {k}, {changed}, merge);
}

void TMapEditorDocument::ChangeRegions(const QString& text, const std::vector<std::int32_t>& ks,
                                       const std::vector<TRegion>& changed, TMerge merge)
{
    // The two lists run in parallel, changed[i] belonging to ks[i]. If no region differs, or ks is
    // empty, no step is pushed, so pressing OK without an edit adds nothing to undo.
    bool same = true;
    for (std::size_t i = 0; i < ks.size() && same; ++i) same = SameRegion(Record().Region(ks[i]), changed[i]);
    if (!same) Perform(text, TRecordEdit::SetElements(Record(), ks, changed), merge);
}

void TMapEditorDocument::MoveRegions(const QString& text, const std::vector<std::int32_t>& ks, std::int64_t dx,
                                     std::int64_t dy, TMerge merge)
{
    TRecordEdit edit = TRecordEdit::MoveElements(Record(), ks, dx, dy);
    if (!edit.Empty()) Perform(text, std::move(edit), merge);
}

TMapProperties TMapEditorDocument::Properties() const
{
    const TImageMap& record = Record();
    return {record.GraphicFile, record.MapName, record.DefaultURL, Extension};
}

void TMapEditorDocument::ChangeProperties(const TMapProperties& changed)
{
    Push(new TPropertiesStep(*this, Properties(), changed));
}

void TMapEditorDocument::SetProperties(const TMapProperties& properties)
{
    TImageMap& record = Record();
    // Compared before the assignment below, after which the two names would be equal. The signals
    // wait until all four fields are set, so listeners see them together.
    const bool newPicture = record.GraphicFile.Bytes() != properties.GraphicFile.Bytes();
    record.GraphicFile = properties.GraphicFile;
    record.MapName = properties.MapName;
    record.DefaultURL = properties.DefaultURL;
    Extension = properties.Extension;
    emit NameChanged();
    if (newPicture) emit PictureChanged();
    RedrawMap();
}

void TMapEditorDocument::BeginElement(TRegionShape shape)
{
    // Makes sure the slot past the last element exists, then saves its contents, which the drawing
    // overwrites and an undo has to put back.
    Record().ReserveSlots(Record().ElementCount + 1);
    slotBeforeDrawing_ = Record().Region(Record().ElementCount + 1);
    Map.BeginElement(shape);
    drawn_ = Map.CurrentIndex;
}

void TMapEditorDocument::DiscardDrawnElement()
{
    Map.DiscardElement();
    drawn_ = 0;
}

void TMapEditorDocument::CommitDrawnElement()
{
    const std::int32_t k = Map.CurrentIndex;
    drawn_ = 0;
    Perform(tr("Draw Region %1").arg(k),
            TRecordEdit::SetElement(k, slotBeforeDrawing_, Record().Region(k), k - 1, k));
}

void TMapEditorDocument::AnnounceModified()
{
    if (relaying_ || Modified() == announced_) return;
    announced_ = Modified();
    emit ModifiedChanged(announced_);
}
