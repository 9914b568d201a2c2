#include "document/RecordEdit.h"

#include <algorithm>
#include <cstring>

namespace {

// Moves the element in slot `from` to slot `to`, shifting those between.
void RotateSlot(TMapDocument& record, std::int32_t from, std::int32_t to)
{
    TMapElement* slots = record.Elements;
    if (from < to) std::rotate(slots + from - 1, slots + from, slots + to);
    else if (from > to) std::rotate(slots + to - 1, slots + from - 1, slots + from);
}

} // namespace

void RemoveElementSlot(TMapDocument& record, std::int32_t k)
{
    const std::int32_t count = record.ElementCount;
    std::memmove(&record.Element(k), &record.Element(k) + 1, sizeof(TMapElement) * static_cast<std::size_t>(count - k));
    // memmove left slot `count` as it was: a copy of the old last element.
    record.ElementCount = count - 1;
}

TRecordEdit TRecordEdit::SetElement(std::int32_t k, const TMapElement& before, const TMapElement& after,
                                    std::int32_t countBefore, std::int32_t countAfter)
{
    return TRecordEdit(Set{k, countBefore, countAfter, std::make_shared<const TMapElement>(before),
                           std::make_shared<const TMapElement>(after)});
}

TRecordEdit TRecordEdit::RemoveElement(const TMapDocument& record, std::int32_t k)
{
    return TRecordEdit(Remove{k, std::make_shared<const TMapElement>(record.Element(k))});
}

TRecordEdit TRecordEdit::MoveElement(std::int32_t from, std::int32_t to) { return TRecordEdit(Move{from, to}); }

void TRecordEdit::Apply(TMapDocument& record) const
{
    if (const auto* set = std::get_if<Set>(&change_)) {
        record.Element(set->k) = *set->after;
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

void TRecordEdit::Revert(TMapDocument& record) const
{
    if (const auto* set = std::get_if<Set>(&change_)) {
        record.Element(set->k) = *set->before;
        record.ElementCount = set->countBefore;
    } else if (const auto* remove = std::get_if<Remove>(&change_)) {
        // Slots k to the old last move back up; the last one's bytes were never lost.
        const std::int32_t count = record.ElementCount + 1;
        std::memmove(&record.Element(remove->k) + 1, &record.Element(remove->k),
                     sizeof(TMapElement) * static_cast<std::size_t>(count - remove->k));
        record.Element(remove->k) = *remove->removed;
        record.ElementCount = count;
    } else {
        const auto& move = std::get<Move>(change_);
        RotateSlot(record, move.to, move.from);
    }
}
