#include "document/RecordEdit.h"

namespace {

// Moves the element in slot `from` to slot `to`, shifting those between.
void RotateSlot(TImageMap& map, std::int32_t from, std::int32_t to)
{
    const TRegion moving = map.Region(from);
    const std::int32_t step = from < to ? 1 : -1;
    for (std::int32_t k = from; k != to; k += step) map.CopySlot(k, k + step);
    map.SetRegion(to, moving);
}

} // namespace

void RemoveElementSlot(TImageMap& map, std::int32_t k)
{
    const std::int32_t count = map.ElementCount;
    for (std::int32_t i = k; i < count; ++i) map.CopySlot(i, i + 1);
    // Slot `count` is left as it was: a copy of the old last element.
    map.ElementCount = count - 1;
}

TRecordEdit TRecordEdit::SetElement(std::int32_t k, const TRegion& before, const TRegion& after,
                                    std::int32_t countBefore, std::int32_t countAfter)
{
    return TRecordEdit(Set{k, countBefore, countAfter, std::make_shared<const TRegion>(before),
                           std::make_shared<const TRegion>(after)});
}

TRecordEdit TRecordEdit::RemoveElement(const TImageMap& record, std::int32_t k)
{
    return TRecordEdit(Remove{k, std::make_shared<const TRegion>(record.Region(k))});
}

TRecordEdit TRecordEdit::MoveElement(std::int32_t from, std::int32_t to) { return TRecordEdit(Move{from, to}); }

void TRecordEdit::Apply(TImageMap& record) const
{
    if (const auto* set = std::get_if<Set>(&change_)) {
        record.ReserveSlots(set->k);
        record.SetRegion(set->k, *set->after);
        record.ElementCount = set->countAfter;
    } else if (const auto* remove = std::get_if<Remove>(&change_)) {
        RemoveElementSlot(record, remove->k);
    } else {
        const auto& move = std::get<Move>(change_);
        RotateSlot(record, move.from, move.to);
    }
}

std::int32_t TRecordEdit::Affected(bool applied) const
{
    if (const auto* set = std::get_if<Set>(&change_))
        return set->k <= (applied ? set->countAfter : set->countBefore) ? set->k : 0;
    if (const auto* remove = std::get_if<Remove>(&change_)) return applied ? 0 : remove->k;
    const auto& move = std::get<Move>(change_);
    return applied ? move.to : move.from;
}

bool TRecordEdit::Absorb(const TRecordEdit& later)
{
    auto* set = std::get_if<Set>(&change_);
    const auto* next = std::get_if<Set>(&later.change_);
    if (!set || !next || set->k != next->k) return false;
    set->after = next->after;
    set->countAfter = next->countAfter;
    return true;
}

void TRecordEdit::Revert(TImageMap& record) const
{
    if (const auto* set = std::get_if<Set>(&change_)) {
        record.SetRegion(set->k, *set->before);
        record.ElementCount = set->countBefore;
    } else if (const auto* remove = std::get_if<Remove>(&change_)) {
        // Slots k to the old last move back up; the last one's bytes were never lost.
        const std::int32_t count = record.ElementCount + 1;
        for (std::int32_t i = count; i > remove->k; --i) record.CopySlot(i, i - 1);
        record.SetRegion(remove->k, *remove->removed);
        record.ElementCount = count;
    } else {
        const auto& move = std::get<Move>(change_);
        RotateSlot(record, move.to, move.from);
    }
}
