#pragma once

#include "document/MapDocument.h"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

// Where the order commands put the selected regions: first (in front, where
// regions overlap), one place up or down, or last. Selected regions keep
// their order among themselves.
enum class TOrder { Front, Up, Down, Back };

// Whether `order` moves any of regions `selected` (distinct, 1 to `count`):
// Front and Up do unless they are the first regions already, Down and Back
// unless they are the last; none moves on a map of one region.
bool OrderMoves(std::int32_t count, std::vector<std::int32_t> selected, TOrder order);

// One reversible change of a record's elements. It holds only the regions
// (slots with their extras) it touches, never a copy of the record, and Revert gives back every
// byte Apply changed, the slots beyond ElementCount included (they are saved
// to map files as they lie). Applying an edit to a record in the state it was
// made for, or reverting it from the state Apply leaves, is the caller's
// to keep.
class TRecordEdit {
public:
    // Slot k becomes `after` and the record counts `countAfter` elements;
    // `before` and `countBefore` are what the record held before.
    static TRecordEdit SetElement(std::int32_t k, const TRegion& before, const TRegion& after,
                                  std::int32_t countBefore, std::int32_t countAfter);
    // Regions `ks` of `record` (distinct, 1 to ElementCount) become `after`,
    // one for one.
    static TRecordEdit SetElements(const TImageMap& record, const std::vector<std::int32_t>& ks,
                                   const std::vector<TRegion>& after);
    // `added` follow the record's regions; their slots exist already
    // (ReserveSlots) and are given back as they lay on Revert.
    static TRecordEdit AppendElements(const TImageMap& record, const std::vector<TRegion>& added);
    // Moves regions `ks` (distinct, 1 to ElementCount) of `record` by (dx,
    // dy), their whole outlines too. The edit holds only the offset, never
    // copies of the regions, when every point stays within the 32-bit range
    // and so moves back to its own bytes; otherwise the regions before and
    // after, as SetElements holds them.
    static TRecordEdit MoveElements(const TImageMap& record, const std::vector<std::int32_t>& ks, std::int64_t dx,
                                    std::int64_t dy);
    // Removes elements `ks` (distinct, 1 to ElementCount) of `record` and
    // closes the gaps, each as TMapDocumentState::DeleteElement does.
    static TRecordEdit RemoveElements(const TImageMap& record, std::vector<std::int32_t> ks);
    // Puts elements `selected` (distinct, 1 to ElementCount) where `order`
    // says; the others keep their order among themselves.
    static TRecordEdit ReorderElements(const TImageMap& record, std::vector<std::int32_t> selected, TOrder order);

    void Apply(TImageMap& record) const;
    void Revert(TImageMap& record) const;
    // Whether Apply changes nothing (regions set as they are, an order that
    // leaves every region in place, a move by nothing or of none).
    bool Empty() const;
    // About how many bytes of memory the edit holds, counting every region
    // and outline it refers to as its own, though the record or other edits
    // may share them.
    std::size_t Bytes() const;
    // The elements the edit leaves in view after Apply (`applied`) or after
    // Revert, for the editor to select: those set, moved or given back, in
    // the order they were given; none where none is left (elements removed,
    // or drawn and undone).
    std::vector<std::int32_t> Affected(bool applied) const;
    // Takes `later` into this edit when both set, or both move, the same
    // slots, so that the two are one: Apply gives later's result, Revert
    // this one's start.
    // False, and nothing changed, otherwise.
    bool Absorb(const TRecordEdit& later);

private:
    struct Slot {
        std::int32_t k;
        std::shared_ptr<const TRegion> before, after;
    };
    struct Set {
        std::int32_t countBefore, countAfter;
        std::vector<Slot> changes;
    };
    struct Removed {
        std::int32_t k;
        std::shared_ptr<const TRegion> region;
    };
    struct Remove {
        std::vector<Removed> removed; // ascending
    };
    struct Move {
        std::vector<std::int32_t> ks;
        std::int64_t dx, dy;
    };
    struct Reorder {
        std::vector<std::int32_t> order; // order[i]: the old place of the element that comes to place i + 1
        std::vector<std::int32_t> selected; // their old places, as given
    };
    explicit TRecordEdit(std::variant<Set, Remove, Move, Reorder> change) : change_(std::move(change)) {}

    std::variant<Set, Remove, Move, Reorder> change_;
};

// Removes element k (1 to ElementCount) and closes the gap; the slot after
// the new last element keeps its bytes, a copy of the old last element.
void RemoveElementSlot(TImageMap& record, std::int32_t k);
