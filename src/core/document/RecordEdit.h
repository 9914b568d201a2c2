#pragma once

#include "document/MapDocument.h"

#include <cstdint>
#include <memory>
#include <variant>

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
    // Removes element k of `record` and closes the gap, as
    // TMapDocumentState::DeleteElement does.
    static TRecordEdit RemoveElement(const TImageMap& record, std::int32_t k);
    // Element `from` goes to place `to` (both 1 to ElementCount); those
    // between move one place towards `from`.
    static TRecordEdit MoveElement(std::int32_t from, std::int32_t to);

    void Apply(TImageMap& record) const;
    void Revert(TImageMap& record) const;
    // The element the edit leaves in view after Apply (`applied`) or after
    // Revert, for the editor to select: the one set, moved or given back; 0
    // where none is left (an element removed, or one drawn and undone).
    std::int32_t Affected(bool applied) const;
    // Takes `later` into this edit when both set the same slot, so that the
    // two are one: Apply gives later's result, Revert this one's start.
    // False, and nothing changed, otherwise.
    bool Absorb(const TRecordEdit& later);

private:
    struct Set {
        std::int32_t k, countBefore, countAfter;
        std::shared_ptr<const TRegion> before, after;
    };
    struct Remove {
        std::int32_t k;
        std::shared_ptr<const TRegion> removed;
    };
    struct Move {
        std::int32_t from, to;
    };
    explicit TRecordEdit(std::variant<Set, Remove, Move> change) : change_(std::move(change)) {}

    std::variant<Set, Remove, Move> change_;
};

// Removes element k (1 to ElementCount) and closes the gap; the slot after
// the new last element keeps its bytes, a copy of the old last element.
void RemoveElementSlot(TImageMap& record, std::int32_t k);
