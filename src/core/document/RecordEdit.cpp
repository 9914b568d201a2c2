/*
 * Turns changes to a map's regions into values that can be applied, reverted and merged. The
 * factory functions read the record as it stands before the change; Apply expects that same state
 * and Revert the one Apply left, so edits must be undone in the reverse of their order. An edit is
 * one of Set, Remove, Move or Reorder, and region numbers count from 1. Sets and removals keep
 * whole regions, while moves and reorderings keep only numbers.
 */
#include "document/RecordEdit.h"

#include "document/RegionMove.h"

#include <algorithm>
#include <numeric>

namespace {

// The places of the regions after an order command: order[i] is the old
// place of the region that comes to place i + 1.
std::vector<std::int32_t> NewOrder(std::int32_t count, const std::vector<std::int32_t>& selected, TOrder order)
{
    // Indexed by region number, so entry 0 stays unused and each selected number must lie from 1
    // to count.
    std::vector<bool> isSelected(static_cast<std::size_t>(count) + 1, false);
    for (const std::int32_t k : selected) isSelected[static_cast<std::size_t>(k)] = true;
    std::vector<std::int32_t> places(static_cast<std::size_t>(count));
    std::iota(places.begin(), places.end(), 1);
    const auto chosen = [&](std::int32_t k) { return isSelected[static_cast<std::size_t>(k)]; };
    // Front is the end at place 1. The partitions are stable, so both groups keep their inner
    // order: with 2 and 4 of five regions selected, Front gives 2 4 1 3 5 and Back gives 1 3 5 2
    // 4.
    switch (order) {
    case TOrder::Front: std::stable_partition(places.begin(), places.end(), chosen); break;
    case TOrder::Back: std::stable_partition(places.begin(), places.end(), [&](std::int32_t k) { return !chosen(k); }); break;
    case TOrder::Up: // each passes the unselected one above it; a selected one above stops it
        // Runs from the front so that neighbours move as a block: with 2 and 3 of four selected, 1
        // 2 3 4 becomes 2 1 3 4 and then 2 3 1 4. From the other end, 3 would be stopped by 2
        // before 2 had moved.
        for (std::size_t i = 1; i < places.size(); ++i)
            if (chosen(places[i]) && !chosen(places[i - 1])) std::swap(places[i], places[i - 1]);
        break;
    case TOrder::Down:
        // The mirror of Up, so it runs from the end: with 1 and 2 of three selected, 1 2 3 becomes
        // 1 3 2 and then 3 1 2.
        for (std::size_t i = places.size(); i-- > 1;)
            if (chosen(places[i - 1]) && !chosen(places[i])) std::swap(places[i], places[i - 1]);
        break;
    }
    return places;
}

// Slot p becomes what slot from[p - 1] held, for p from 1 to from.size(),
// walking each cycle of the permutation with one region held aside.
void Permute(TImageMap& map, const std::vector<std::int32_t>& from)
{
    std::vector<bool> done(from.size(), false);
    for (std::int32_t start = 1; start <= static_cast<std::int32_t>(from.size()); ++start) {
        if (done[static_cast<std::size_t>(start - 1)] || from[static_cast<std::size_t>(start - 1)] == start) continue;
        // A copy, because the first step overwrites this slot. For from = 2 3 1, slot 1 takes slot
        // 2, slot 2 takes slot 3, and slot 3 takes the held region.
        const TRegion held = map.Region(start);
        std::int32_t place = start;
        for (;;) {
            done[static_cast<std::size_t>(place - 1)] = true;
            const std::int32_t source = from[static_cast<std::size_t>(place - 1)];
            if (source == start) {
                map.SetRegion(place, held);
                break;
            }
            map.CopySlot(place, source);
            place = source;
        }
    }
}

// Turns "which region comes to this place" into "which place does this region go to": 3 1 2
// becomes 2 3 1. Each number from 1 to the size must occur once, or entries stay 0.
std::vector<std::int32_t> Inverse(const std::vector<std::int32_t>& from)
{
    std::vector<std::int32_t> to(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) to[static_cast<std::size_t>(from[i] - 1)] = static_cast<std::int32_t>(i + 1);
    return to;
}

// What a region held by an edit takes in memory, its whole outline included.
std::size_t RegionBytes(const std::shared_ptr<const TRegion>& region)
{
    const std::size_t outline = region->Extra.Outline ? region->Extra.Outline->size() * sizeof(TPoint) : 0;
    return sizeof(TRegion) + outline;
}

// Moves once for each entry, so a number listed twice would move its region twice.
void MoveRegions(TImageMap& record, const std::vector<std::int32_t>& ks, std::int64_t dx, std::int64_t dy)
{
    for (const std::int32_t k : ks) record.SetRegion(k, MovedRegion(record.Region(k), dx, dy));
}

} // namespace

// Tells whether an order command would change anything, without building the new order. With five
// regions and 4 and 5 selected, the end to fill starts at 5 - 2 + 1 = 4, so Back and Down do
// nothing; with 3 and 5 selected, they do. The numbers must be distinct; an empty selection moves
// nothing.
bool OrderMoves(std::int32_t count, std::vector<std::int32_t> selected, TOrder order)
{
    std::sort(selected.begin(), selected.end());
    const bool raises = order == TOrder::Front || order == TOrder::Up;
    // The selection stays put when it already fills the end it would go to.
    const std::int32_t first = raises ? 1 : count - static_cast<std::int32_t>(selected.size()) + 1;
    for (std::size_t i = 0; i < selected.size(); ++i)
        if (selected[i] != first + static_cast<std::int32_t>(i)) return true;
    return false;
}

void RemoveElementSlot(TImageMap& map, std::int32_t k)
{
    const std::int32_t count = map.ElementCount;
    // Goes upwards so that each slot is copied before it is overwritten.
    for (std::int32_t i = k; i < count; ++i) map.CopySlot(i, i + 1);
    // Slot `count` is left as it was: a copy of the old last element.
    map.ElementCount = count - 1;
}

// The caller gives both counts, so the same edit can replace a region (counts equal) or add one
// (countAfter larger).
TRecordEdit TRecordEdit::SetElement(std::int32_t k, const TRegion& before, const TRegion& after,
                                    std::int32_t countBefore, std::int32_t countAfter)
{
    return TRecordEdit(Set{countBefore, countAfter,
                           {Slot{k, std::make_shared<const TRegion>(before), std::make_shared<const TRegion>(after)}}});
}

// after[i] replaces region ks[i], so `after` needs at least as many entries as `ks`.
TRecordEdit TRecordEdit::SetElements(const TImageMap& record, const std::vector<std::int32_t>& ks,
                                     const std::vector<TRegion>& after)
{
    Set set{record.ElementCount, record.ElementCount, {}};
    set.changes.reserve(ks.size());
    for (std::size_t i = 0; i < ks.size(); ++i)
        set.changes.push_back({ks[i], std::make_shared<const TRegion>(record.Region(ks[i])),
                             std::make_shared<const TRegion>(after[i])});
    return TRecordEdit(std::move(set));
}

TRecordEdit TRecordEdit::AppendElements(const TImageMap& record, const std::vector<TRegion>& added)
{
    const std::int32_t count = record.ElementCount;
    Set set{count, count + static_cast<std::int32_t>(added.size()), {}};
    for (std::size_t i = 0; i < added.size(); ++i) {
        // New regions go right after the last one. What their slots hold now is kept as `before`,
        // so that Revert also restores the slots past the count.
        const std::int32_t k = count + 1 + static_cast<std::int32_t>(i);
        set.changes.push_back(
            {k, std::make_shared<const TRegion>(record.Region(k)), std::make_shared<const TRegion>(added[i])});
    }
    return TRecordEdit(std::move(set));
}

TRecordEdit TRecordEdit::MoveElements(const TImageMap& record, const std::vector<std::int32_t>& ks, std::int64_t dx,
                                      std::int64_t dy)
{
    // A move is kept as a bare offset only if every region stays within range, since Revert relies
    // on the opposite offset leading back exactly. One region that fails this makes the whole edit
    // a Set with full copies.
    const bool reversible =
        std::all_of(ks.begin(), ks.end(), [&](std::int32_t k) { return MovesWithinRange(record.Region(k), dx, dy); });
    if (reversible) return TRecordEdit(Move{ks, dx, dy});
    std::vector<TRegion> moved;
    moved.reserve(ks.size());
    for (const std::int32_t k : ks) moved.push_back(MovedRegion(record.Region(k), dx, dy));
    return SetElements(record, ks, moved);
}

TRecordEdit TRecordEdit::RemoveElements(const TImageMap& record, std::vector<std::int32_t> ks)
{
    // Apply and Revert both rely on ascending order: one walks the list backwards, the other
    // forwards.
    std::sort(ks.begin(), ks.end());
    Remove remove;
    for (const std::int32_t k : ks) remove.removed.push_back({k, std::make_shared<const TRegion>(record.Region(k))});
    return TRecordEdit(std::move(remove));
}

TRecordEdit TRecordEdit::ReorderElements(const TImageMap& record, std::vector<std::int32_t> selected, TOrder order)
{
    // Worked out before `selected` is moved into the edit, where Affected needs it later.
    std::vector<std::int32_t> places = NewOrder(record.ElementCount, selected, order);
    return TRecordEdit(Reorder{std::move(places), std::move(selected)});
}

void TRecordEdit::Apply(TImageMap& record) const
{
    if (const auto* set = std::get_if<Set>(&change_)) {
        for (const Slot& slot : set->changes) {
            // The slot may lie past those the map has so far, so room is made before it is
            // written.
            record.ReserveSlots(slot.k);
            record.SetRegion(slot.k, *slot.after);
        }
        // Set last, once the slots it takes in are filled.
        record.ElementCount = set->countAfter;
    } else if (const auto* remove = std::get_if<Remove>(&change_)) {
        // From the last, so that each removal finds its region where it was.
        for (auto it = remove->removed.rbegin(); it != remove->removed.rend(); ++it) RemoveElementSlot(record, it->k);
    } else if (const auto* move = std::get_if<Move>(&change_)) {
        MoveRegions(record, move->ks, move->dx, move->dy);
    } else {
        Permute(record, std::get<Reorder>(change_).order);
    }
}

void TRecordEdit::Revert(TImageMap& record) const
{
    if (const auto* set = std::get_if<Set>(&change_)) {
        // Runs backwards, undoing the slots in the reverse of Apply's order.
        for (auto it = set->changes.rbegin(); it != set->changes.rend(); ++it) record.SetRegion(it->k, *it->before);
        record.ElementCount = set->countBefore;
    } else if (const auto* remove = std::get_if<Remove>(&change_)) {
        // Put back in ascending order, so each number is right again when its turn comes: with B
        // and D removed from A B C D E, A C E becomes A B C E and then A B C D E.
        for (const Removed& removed : remove->removed) {
            // Slots k to the old last move back up; the last one's bytes were never lost.
            const std::int32_t count = record.ElementCount + 1;
            // Runs downwards, as going up would copy the same region into every slot after
            // removed.k.
            for (std::int32_t i = count; i > removed.k; --i) record.CopySlot(i, i - 1);
            record.SetRegion(removed.k, *removed.region);
            record.ElementCount = count;
        }
    } else if (const auto* move = std::get_if<Move>(&change_)) {
        MoveRegions(record, move->ks, -move->dx, -move->dy);
    } else {
        Permute(record, Inverse(std::get<Reorder>(change_).order));
    }
}

bool TRecordEdit::Empty() const
{
    if (const auto* move = std::get_if<Move>(&change_)) return move->ks.empty() || (move->dx == 0 && move->dy == 0);
    // A changed count alone makes the edit count, whatever its slots hold.
    if (const auto* set = std::get_if<Set>(&change_))
        return set->countBefore == set->countAfter &&
               std::all_of(set->changes.begin(), set->changes.end(),
                           [](const Slot& slot) { return SameRegion(*slot.before, *slot.after); });
    const auto* reorder = std::get_if<Reorder>(&change_);
    // Only a Remove is left at this point, and it is never taken as empty.
    if (!reorder) return false;
    for (std::size_t i = 0; i < reorder->order.size(); ++i)
        if (reorder->order[i] != static_cast<std::int32_t>(i + 1)) return false;
    return true;
}

// Gives the regions the edit concerns, numbered as they stand after Apply when `applied` is true
// and after Revert when it is not.
std::vector<std::int32_t> TRecordEdit::Affected(bool applied) const
{
    std::vector<std::int32_t> ks;
    if (const auto* set = std::get_if<Set>(&change_)) {
        const std::int32_t count = applied ? set->countAfter : set->countBefore;
        // Drops slots past the count of that state, so an appended region is not reported once it
        // is undone.
        for (const Slot& slot : set->changes)
            if (slot.k <= count) ks.push_back(slot.k);
    } else if (const auto* remove = std::get_if<Remove>(&change_)) {
        if (!applied)
            for (const Removed& removed : remove->removed) ks.push_back(removed.k);
    } else if (const auto* move = std::get_if<Move>(&change_)) {
        ks = move->ks;
    } else {
        const auto& reorder = std::get<Reorder>(change_);
        ks = reorder.selected;
        if (applied) {
            // The order tells where each place takes its region from, so its inverse is needed to
            // follow a region. With order 2 4 1 3 5, regions 2 and 4 are found at places 1 and 2.
            const std::vector<std::int32_t> placeOf = Inverse(reorder.order);
            for (std::int32_t& k : ks) k = placeOf[static_cast<std::size_t>(k - 1)];
        }
    }
    return ks;
}

// An estimate by size: a region shared with another edit after Absorb is counted in both.
std::size_t TRecordEdit::Bytes() const
{
    std::size_t bytes = sizeof *this;
    if (const auto* set = std::get_if<Set>(&change_)) {
        for (const Slot& slot : set->changes) bytes += sizeof slot + RegionBytes(slot.before) + RegionBytes(slot.after);
    } else if (const auto* remove = std::get_if<Remove>(&change_)) {
        for (const Removed& removed : remove->removed) bytes += sizeof removed + RegionBytes(removed.region);
    } else if (const auto* move = std::get_if<Move>(&change_)) {
        bytes += move->ks.size() * sizeof(std::int32_t);
    } else {
        const auto& reorder = std::get<Reorder>(change_);
        bytes += (reorder.order.size() + reorder.selected.size()) * sizeof(std::int32_t);
    }
    return bytes;
}

// Merges `later` into this edit, so that one Revert undoes both; `later` must have been applied
// directly after it. Every test comes before the first change, so a false result leaves this edit
// as it was.
bool TRecordEdit::Absorb(const TRecordEdit& later)
{
    if (auto* move = std::get_if<Move>(&change_)) {
        // Both moves kept every point within range, so together they do too.
        const auto* next = std::get_if<Move>(&later.change_);
        // The lists are compared entry by entry, so the same regions in another order are not
        // merged.
        if (!next || next->ks != move->ks) return false;
        move->dx += next->dx;
        move->dy += next->dy;
        return true;
    }
    auto* set = std::get_if<Set>(&change_);
    const auto* next = std::get_if<Set>(&later.change_);
    if (!set || !next || set->changes.size() != next->changes.size()) return false;
    for (std::size_t i = 0; i < set->changes.size(); ++i)
        if (set->changes[i].k != next->changes[i].k) return false;
    // `before` stays and only `after` is replaced, so the merged edit spans from the first state
    // to the last and the steps between are dropped.
    for (std::size_t i = 0; i < set->changes.size(); ++i) set->changes[i].after = next->changes[i].after;
    set->countAfter = next->countAfter;
    return true;
}
