/*
 * Keeps the undo history of the map, its modified state and the element being drawn. An edit
 * becomes a command pushed on History, and the push itself runs redo, which carries the edit out.
 * Record edits go through TRecordStep and the map's own fields through TPropertiesStep. Drawing
 * works on the record directly and enters the history only when CommitDrawnElement turns the
 * finished element into a step.
 */
#include "editor/MapEditorDocument.h"

#include <QUndoCommand>

namespace {

// One step of the history: a record edit, applied on redo and reverted on
// undo, after which no element is being drawn. Undo and redo select the
// element they touched, so that work on it goes on; the first redo, the
// edit itself, leaves the selection to whoever made it.
class TRecordStep : public QUndoCommand {
public:
    TRecordStep(TMapEditorDocument& document, const QString& text, TRecordEdit edit, TMapEditorDocument::TMerge merge)
        : QUndoCommand(text), document_(document), edit_(std::move(edit)), merge_(merge)
    {
    }
    void redo() override
    {
        Done([this] { edit_.Apply(document_.Record()); });
        // Sent after the redraw, because a refill of the element list drops its selection. The
        // first redo is the one made by the push.
        if (!firstRedo_) emit document_.SelectionRestored(edit_.Affected(true));
        firstRedo_ = false;
    }
    void undo() override
    {
        Done([this] { edit_.Revert(document_.Record()); });
        emit document_.SelectionRestored(edit_.Affected(false));
    }
    // Qt tries to merge two steps only when their ids are equal and not -1, so a step with
    // TMerge::None stays separate.
    int id() const override { return merge_ == TMapEditorDocument::TMerge::None ? -1 : static_cast<int>(merge_); }
    bool mergeWith(const QUndoCommand* other) override
    {
        // The cast relies on equal ids meaning equal classes; TPropertiesStep keeps the default id
        // of -1 and so never arrives here.
        return edit_.Absorb(static_cast<const TRecordStep*>(other)->edit_);
    }

private:
    template <class Change>
    void Done(Change change)
    {
        change();
        document_.Map.ResetCounters();
        document_.RedrawMap();
    }

    TMapEditorDocument& document_;
    TRecordEdit edit_;
    TMapEditorDocument::TMerge merge_;
    bool firstRedo_ = true;
};

// One step of the history that sets the map's own fields.
class TPropertiesStep : public QUndoCommand {
public:
    TPropertiesStep(TMapEditorDocument& document, TMapProperties before, TMapProperties after)
        : QUndoCommand(QStringLiteral("Map Properties")), document_(document), before_(std::move(before)),
          after_(std::move(after))
    {
    }
    void redo() override { document_.SetProperties(after_); }
    void undo() override { document_.SetProperties(before_); }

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

void TMapEditorDocument::Perform(const QString& text, TRecordEdit edit, TMerge merge)
{
    History.push(new TRecordStep(*this, text, std::move(edit), merge));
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

TMapProperties TMapEditorDocument::Properties() const
{
    const TImageMap& record = Record();
    return {record.GraphicFile, record.MapName, record.DefaultURL, Extension};
}

void TMapEditorDocument::ChangeProperties(const TMapProperties& changed)
{
    // Properties() is read before the push, whose redo overwrites the fields with the new values.
    History.push(new TPropertiesStep(*this, Properties(), changed));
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
    // Cleared before the push, whose redo redraws at once, so that the finished element is no
    // longer treated as being drawn.
    drawn_ = 0;
    // The edit holds the slot before and after drawing, with the element counts on either side:
    // for the fifth region these are 4 and 5.
    Perform(QStringLiteral("Draw Region %1").arg(k),
            TRecordEdit::SetElement(k, slotBeforeDrawing_, Record().Region(k), k - 1, k));
}

void TMapEditorDocument::AnnounceModified()
{
    // Several paths lead here for one change, such as setClean and SetModified, so only a real
    // difference is signalled. The new state is stored before the signal, which keeps a nested
    // call quiet.
    if (Modified() == announced_) return;
    announced_ = Modified();
    emit ModifiedChanged(announced_);
}
