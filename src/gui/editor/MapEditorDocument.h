#pragma once

#include "document/MapDocument.h"
#include "document/MapExtension.h"
#include "document/RecordEdit.h"
#include "geometry/RegionIndex.h"

#include <QCoreApplication>
#include <QObject>
#include <QUndoStack>

#include <optional>
#include <vector>

#include <string>

// The map's own fields, as Map Properties edits them: the record's header
// texts, whole with their bytes, and what the extension block holds.
struct TMapProperties {
    TShortString<255> GraphicFile;
    TShortString<255> MapName;
    TShortString<255> DefaultURL;
    TMapExtension Extension;
};

// The page a map was opened from, to be saved back into (PageSplice.h):
// the file, the map's name in it, and the page's bytes as they were read or
// last written, which the saving splices into and compares with the file.
struct TPageSource {
    std::string Path;
    std::string MapName;
    std::vector<std::uint8_t> Bytes;
};

// The history's name of a step on regions `ks`: `oneRegion` with the
// region's number ("Move Region %1"), or `regions` with their count ("Move %n
// Regions"); both English texts, marked with QT_TRANSLATE_NOOP in the
// context "StepText" and translated here.
inline QString StepText(const char* oneRegion, const char* regions, const std::vector<std::int32_t>& ks)
{
    return ks.size() == 1 ? QCoreApplication::translate("StepText", oneRegion).arg(ks.front())
                          : QCoreApplication::translate("StepText", regions, "", static_cast<int>(ks.size()));
}

// The map being edited: the record with the counters of the element being
// drawn, what the map holds beyond the record, the history of its changes, whether it differs from the map last
// created, opened or saved, and the map file it belongs to. Every change of
// the regions is one step of `History` (Perform); the view and the element
// list follow the Changed signal, the window's title NameChanged and
// ModifiedChanged.
class TMapEditorDocument : public QObject {
    Q_OBJECT

public:
    TMapEditorDocument();

    TMapDocumentState Map;
    TMapExtension Extension;
    QUndoStack History;
    // The page the map lives in, when it was opened from one (FileName is then the page's path).
    std::optional<TPageSource> Page;

    // The record itself, for those that read or change the regions.
    TImageMap& Record() { return Map.Document; }
    const TImageMap& Record() const { return Map.Document; }

    // True when the map differs from the one last created, opened or saved:
    // the history is away from its clean point, or a change it does not hold
    // was made.
    bool Modified() const { return changedOutsideHistory_ || !History.isClean(); }
    // true: a change the history does not hold (a located picture). false:
    // the map as it now is was saved, opened or created (the clean point).
    void SetModified(bool modified);
    // New, Open and Import: another map replaces this one; the history
    // starts again, with nothing changed. Announced as Started.
    void StartHistory();

    // Steps that join the step before them when both are of the kind.
    // Which steps join the one before them: nudges of the same regions, and
    // moves of the same region's handle from the keyboard.
    enum class TMerge { None, NudgesOf, HandleMovesOf };
    // Makes `edit` one step of the history, named `text` ("Delete Region 3"),
    // and applies it. A nudge joins the nudge of the same region before it.
    void Perform(const QString& text, TRecordEdit edit, TMerge merge = TMerge::None);
    // The map's fields as they are. ChangeProperties makes them `changed` as
    // one step of the history, SetProperties at once (the step's own work);
    // PictureChanged follows when that changes the picture path.
    TMapProperties Properties() const;
    void ChangeProperties(const TMapProperties& changed);
    void SetProperties(const TMapProperties& properties);

    // The step that makes region k (1 to ElementCount) `changed`.
    void ChangeRegion(const QString& text, std::int32_t k, const TRegion& changed, TMerge merge = TMerge::None);
    // The step that moves regions `ks` by (dx, dy), held as the offset alone;
    // nothing for a move by nothing. A nudge joins the nudge of the same
    // regions before it.
    void MoveRegions(const QString& text, const std::vector<std::int32_t>& ks, std::int64_t dx, std::int64_t dy,
                     TMerge merge = TMerge::None);
    // The step that makes regions `ks` `changed`, one for one; nothing when
    // none of them changes. A nudge joins the nudge of the same regions before it.
    void ChangeRegions(const QString& text, const std::vector<std::int32_t>& ks, const std::vector<TRegion>& changed,
                       TMerge merge = TMerge::None);

    // Drawing: BeginElement keeps the bytes of the slot the new element takes,
    // so that the step CommitDrawnElement makes can give them back;
    // DiscardDrawnElement drops the element instead.
    void BeginElement(TRegionShape shape);
    void CommitDrawnElement();
    void DiscardDrawnElement();
    // The element begun and neither committed nor discarded, or 0. Its texts
    // are still the slot's old ones until the element dialog sets them.
    std::int32_t ElementBeingDrawn() const { return drawn_; }

    // What the history may hold in memory. When a step takes it past that,
    // the oldest steps go, never the newest, and HistoryTrimmed says so.
    static constexpr std::size_t DefaultHistoryBudget = std::size_t{256} << 20;
    void SetHistoryBudget(std::size_t bytes) { historyBudget_ = bytes; }
    std::size_t HistoryBudget() const { return historyBudget_; }

    // The map file saved to or opened from; empty for a map never saved.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName)
    {
        fileName_ = fileName;
        emit NameChanged();
    }

    // Announces a change of the regions or their texts: the element list is
    // rebuilt and the view repaints.
    void RedrawMap() { RedrawRegions(std::nullopt); }
    // The same for a change that shows only within `area` (picture pixels),
    // which ChangedArea gives while Changed is announced; everywhere for nothing.
    void RedrawRegions(std::optional<TBounds> area)
    {
        index_.reset();
        changedArea_ = area;
        emit Changed();
        changedArea_.reset();
    }
    const std::optional<TBounds>& ChangedArea() const { return changedArea_; }
    // The regions found by their boxes, as the map now is (made when first
    // asked after a change).
    const TRegionIndex& Index() const;
    // Where regions `ks` show on the picture (ShownBounds), together; those
    // past the last region are passed by. Nothing where none shows.
    std::optional<TBounds> ShownArea(const std::vector<std::int32_t>& ks) const;

signals:
    void Changed();
    // Another map has replaced the one before (StartHistory).
    void Started();
    void ModifiedChanged(bool modified);
    // The file name or the map name may have changed.
    void NameChanged();
    // Map Properties, or undoing them, gave the map another picture path.
    void PictureChanged();
    // Undo or redo of a region step: elements `ks` (perhaps none) are the ones to select.
    void SelectionRestored(const std::vector<std::int32_t>& ks);
    // The oldest `steps` steps of the history went, to keep it within its budget.
    void HistoryTrimmed(int steps);

public:
    // True while the history is being laid again without its oldest steps:
    // the steps then leave the map as it is.
    bool Relaying() const { return relaying_; }

private:
    mutable std::optional<TRegionIndex> index_;
    void AnnounceModified();
    void Push(QUndoCommand* step);
    void KeepHistoryWithinBudget();

    std::optional<TBounds> changedArea_;
    std::size_t historyBudget_ = DefaultHistoryBudget;
    bool relaying_ = false;

    bool changedOutsideHistory_ = false;
    bool announced_ = false; // the Modified() last announced
    TRegion slotBeforeDrawing_{};
    std::int32_t drawn_ = 0;
    std::string fileName_;
};
