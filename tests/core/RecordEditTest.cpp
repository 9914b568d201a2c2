/*
 * Checks that edits of a map do what they promise and can be taken back. A typical test builds a
 * TRecordEdit from a map, applies it, compares the result with one worked out separately, then
 * reverts it and compares with the original. An edit is built from the map as it stands before
 * Apply, so a chain is undone from its last edit to its first. Patterned bytes show changes within
 * the fixed record; maps of up to 2,000 regions show what becomes of regions and outlines kept
 * outside it.
 */
#include "document/RecordEdit.h"
#include "document/RegionMove.h"
#include "geometry/Simplify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Five elements in use over a record whose every byte is patterned, so that
// a slot moved, lost or left stale shows in the bytes.
std::unique_ptr<TImageMap> Patterned()
{
    TMapDocument record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    // The product alone repeats every 256 bytes; the second term shifts the pattern by one for
    // each further 2424 bytes. Byte 2424 would be 24 by the product and becomes 25.
    for (std::size_t i = 0; i < sizeof record; ++i) bytes[i] = static_cast<unsigned char>(i * 13 + i / 2424);
    record.ElementCount = 5;
    return std::make_unique<TImageMap>(record);
}

// Compares the stored record alone, unused slots included. Regions beyond its last slot and long
// outlines do not count here, so tests that have them compare more.
bool SameBytes(const TImageMap& a, const TImageMap& b)
{
    const TMapDocument left = a.StoredRecord(), right = b.StoredRecord();
    return std::memcmp(&left, &right, sizeof left) == 0;
}

struct EditCase {
    std::string name;
    std::function<TRecordEdit(const TImageMap&)> edit;
    std::function<void(TImageMap&, const TImageMap&)> expect; // what Apply must make of the original
};

std::vector<EditCase> Cases()
{
    const auto changed = [](const TImageMap& record, std::int32_t k) {
        TRegion region = record.Region(k);
        region.Element.LastPoint = 77;
        return region;
    };
    // `to` is the place in the finished list, because the element is taken out before it is put
    // back. From 2 to 5, 1 2 3 4 5 becomes 1 3 4 5 and then 1 3 4 5 2.
    const auto rotated = [](TImageMap& r, const TImageMap& o, std::int32_t from, std::int32_t to) {
        std::vector<TMapElement> list;
        for (std::int32_t k = 1; k <= o.ElementCount; ++k) list.push_back(o.Element(k));
        const TMapElement moving = list[static_cast<std::size_t>(from - 1)];
        list.erase(list.begin() + from - 1);
        list.insert(list.begin() + to - 1, moving);
        for (std::int32_t k = 1; k <= o.ElementCount; ++k) r.Element(k) = list[static_cast<std::size_t>(k - 1)];
    };
    // For k = 1, slots 1 to 4 take the original's 2 to 5; for k = 5 the loop does not run and the
    // count alone changes.
    const auto removed = [](TImageMap& r, const TImageMap& o, std::int32_t k) {
        for (std::int32_t i = k; i < o.ElementCount; ++i) r.Element(i) = o.Element(i + 1);
        r.ElementCount = o.ElementCount - 1; // slot 5 keeps its old bytes
    };
    // The lambdas copy the helpers they capture, because the helpers are locals of this function
    // and the cases are called after it returns.
    return {
        {"set the third", [=](const TImageMap& o) { return TRecordEdit::SetElement(3, o.Region(3), changed(o, 3), 5, 5); },
         [=](TImageMap& r, const TImageMap& o) { r.Element(3) = changed(o, 3).Element; }},
        {"append a sixth", [=](const TImageMap& o) { return TRecordEdit::SetElement(6, o.Region(6), changed(o, 1), 5, 6); },
         [=](TImageMap& r, const TImageMap& o) {
             // Slot 6 lies past the count of 5 but holds patterned bytes. The edit is given them
             // as the old region, so that Revert can put them back.
             r.Element(6) = changed(o, 1).Element;
             r.ElementCount = 6;
         }},
        {"remove the first", [](const TImageMap& o) { return TRecordEdit::RemoveElements(o, {1}); },
         [=](TImageMap& r, const TImageMap& o) { removed(r, o, 1); }},
        {"remove the last", [](const TImageMap& o) { return TRecordEdit::RemoveElements(o, {5}); },
         [=](TImageMap& r, const TImageMap& o) { removed(r, o, 5); }},
        {"send the second back", [](const TImageMap& o) { return TRecordEdit::ReorderElements(o, {2}, TOrder::Back); },
         [=](TImageMap& r, const TImageMap& o) { rotated(r, o, 2, 5); }},
        {"bring the last to the front", [](const TImageMap& o) { return TRecordEdit::ReorderElements(o, {5}, TOrder::Front); },
         [=](TImageMap& r, const TImageMap& o) { rotated(r, o, 5, 1); }},
        {"bring the first to the front", [](const TImageMap& o) { return TRecordEdit::ReorderElements(o, {1}, TOrder::Front); },
         [](TImageMap&, const TImageMap&) {}},
        {"move the fourth and the second", [](const TImageMap& o) { return TRecordEdit::MoveElements(o, {4, 2}, 3, -2); },
         [](TImageMap& r, const TImageMap& o) {
             for (const std::int32_t k : {2, 4}) r.Element(k) = MovedRegion(o.Region(k), 3, -2).Element;
         }},
    };
}

} // namespace

TEST(RecordEdit, ApplyChangesWhatItSaysAndRevertGivesBackEveryByte)
{
    for (const EditCase& c : Cases()) {
        const auto original = Patterned();
        auto expected = std::make_unique<TImageMap>(*original);
        c.expect(*expected, *original);
        auto record = std::make_unique<TImageMap>(*original);
        const TRecordEdit edit = c.edit(*record);
        edit.Apply(*record);
        EXPECT_TRUE(SameBytes(*record, *expected)) << c.name << ": applied";
        edit.Revert(*record);
        EXPECT_TRUE(SameBytes(*record, *original)) << c.name << ": reverted";
    }
}

// Each edit is built from the record as the edits before it left it, so its places and old
// contents hold only at that point of the chain.
TEST(RecordEdit, AChainRevertedBackwardsGivesBackTheRecord)
{
    const auto original = Patterned();
    auto record = std::make_unique<TImageMap>(*original);
    std::vector<TRecordEdit> done;
    for (const EditCase& c : Cases()) {
        done.push_back(c.edit(*record));
        done.back().Apply(*record);
    }
    // Without this, a chain in which no Apply wrote a byte would pass the check at the end.
    EXPECT_FALSE(SameBytes(*record, *original));
    for (auto edit = done.rbegin(); edit != done.rend(); ++edit) edit->Revert(*record);
    EXPECT_TRUE(SameBytes(*record, *original));
}

// DeleteElement closes the gap but does not clear the slot it frees. With the second of five gone,
// slot 2 holds the former third and slot 5 still has its old bytes.
TEST(RecordEdit, DeletingAnElementLeavesTheSlotBytesItAlwaysHas)
{
    const auto original = Patterned();
    TMapDocumentState state;
    state.Document = *original;
    state.ResetCounters();
    state.DeleteElement(2);
    EXPECT_EQ(state.Document.ElementCount, 4);
    EXPECT_EQ(std::memcmp(&state.Document.Element(2), &original->Element(3), sizeof(TMapElement)), 0);
    EXPECT_EQ(std::memcmp(&state.Document.Element(5), &original->Element(5), sizeof(TMapElement)), 0);
    EXPECT_EQ(state.CurrentIndex, 4);
}

namespace {

// A map of 150 regions named by their place, every third without a link,
// so that a region lost, doubled or out of place across the record's last
// slot, or an extra left behind by its slot, shows in the names.
TImageMap NamedRegions(int count)
{
    std::vector<TRegion> regions(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        TRegion& region = regions[static_cast<std::size_t>(k - 1)];
        StoreText(region.Element.URL, std::string("r").append(std::to_string(k)));
        region.Element.LastPoint = 1;
        region.Extra.NoLink = k % 3 == 0;
    }
    TImageMap map;
    map.SetRegions(regions);
    return map;
}

std::vector<std::string> Names(const TImageMap& map)
{
    std::vector<std::string> names;
    for (std::int32_t k = 1; k <= map.ElementCount; ++k)
        names.emplace_back(ReadText(map.Element(k).URL) + (map.Extra(k).NoLink ? " (no link)" : ""));
    return names;
}

} // namespace

TEST(RecordEdit, EditsAcrossTheRecordsLastSlotKeepEveryRegion)
{
    const TImageMap original = NamedRegions(150);
    const std::vector<std::string> names = Names(original);
    TRegion added;
    StoreText(added.Element.URL, "new");
    // Region 120 has no link, as 120 divides by 3, and the copy keeps that flag. Set at place 7,
    // which had a link, it must bring its extra along.
    TRegion changed = original.Region(120);
    StoreText(changed.Element.URL, "changed");
    // Sorting through reverse iterators puts the highest place first, and an erase then leaves the
    // lower places where they were: 150, 101, 2. In rising order, erasing 2 would turn place 101
    // into the former 102.
    const auto without = [&](std::vector<int> places) {
        auto n = names;
        std::sort(places.rbegin(), places.rend());
        for (const int k : places) n.erase(n.begin() + k - 1);
        return n;
    };
    const auto reordered = [&](std::vector<std::pair<int, int>> swaps) {
        auto n = names;
        for (const auto& [a, b] : swaps) std::swap(n[static_cast<std::size_t>(a - 1)], n[static_cast<std::size_t>(b - 1)]);
        return n;
    };
    const struct {
        const char* name;
        TRecordEdit edit;
        std::vector<std::string> expected;
        // The places Affected gives for the map after Apply and after Revert, in the order of the
        // selection; a removal has none after Apply and gives the old places in rising order.
        std::vector<std::int32_t> selectedAfter, selectedUndone;
    } cases[] = {
        {"remove the 50th", TRecordEdit::RemoveElements(original, {50}), without({50}), {}, {50}},
        {"remove three across slot 100", TRecordEdit::RemoveElements(original, {150, 2, 101}), without({2, 101, 150}),
         {}, {2, 101, 150}},
        {"bring the last to the front", TRecordEdit::ReorderElements(original, {150}, TOrder::Front),
         [&] { auto n = names; std::rotate(n.begin(), n.end() - 1, n.end()); return n; }(), {1}, {150}},
        {"send the first to the back", TRecordEdit::ReorderElements(original, {1}, TOrder::Back),
         [&] { auto n = names; std::rotate(n.begin(), n.begin() + 1, n.end()); return n; }(), {150}, {1}},
        {"bring three to the front in their order", TRecordEdit::ReorderElements(original, {140, 5, 120}, TOrder::Front),
         [&] {
             // The three keep their order in the map, r5, r120, r140, not that of the selection
             // 140, 5, 120. Region 140 therefore ends third, hence the 3 that opens the expected
             // places.
             auto n = without({5, 120, 140});
             n.insert(n.begin(), {names[4], names[119], names[139]});
             return n;
         }(),
         {3, 1, 2}, {140, 5, 120}},
        {"send two to the back", TRecordEdit::ReorderElements(original, {2, 1}, TOrder::Back),
         [&] { auto n = names; std::rotate(n.begin(), n.begin() + 2, n.end()); return n; }(), {150, 149}, {2, 1}},
        {"move up, the first two held at the top", TRecordEdit::ReorderElements(original, {1, 2, 50, 101}, TOrder::Up),
         reordered({{49, 50}, {100, 101}}), {1, 2, 49, 100}, {1, 2, 50, 101}},
        {"move down, the last two held at the bottom", TRecordEdit::ReorderElements(original, {3, 149, 150}, TOrder::Down),
         reordered({{3, 4}}), {4, 149, 150}, {3, 149, 150}},
        {"set two across slot 100", TRecordEdit::SetElements(original, {120, 7}, {changed, changed}),
         [&] { auto n = names; n[119] = n[6] = "changed (no link)"; return n; }(), {120, 7}, {120, 7}},
        {"append a 151st", TRecordEdit::SetElement(151, TRegion{}, added, 150, 151),
         [&] { auto n = names; n.push_back("new"); return n; }(), {151}, {}},
    };
    for (const auto& c : cases) {
        TImageMap map = original;
        c.edit.Apply(map);
        EXPECT_EQ(Names(map), c.expected) << c.name;
        // The record's slots stay full, so a change in the total shows in the number of regions
        // beyond them: removing three of 150 leaves 147 - MaxElements there.
        EXPECT_EQ(map.RegionsBeyond().size(), c.expected.size() - MaxElements) << c.name;
        EXPECT_EQ(c.edit.Affected(true), c.selectedAfter) << c.name;
        EXPECT_EQ(c.edit.Affected(false), c.selectedUndone) << c.name;
        c.edit.Revert(map);
        EXPECT_EQ(Names(map), names) << c.name << ": undone";
        EXPECT_TRUE(SameBytes(map, original)) << c.name << ": undone";
    }
}

// The window greys an order command where it would leave every region in place:
// the answer agrees with the edit the command would make.
TEST(RecordEdit, OrderMovesExactlyWhereTheReorderChangesSomething)
{
    const auto map = Patterned();
    // Selected regions already at the end they are sent towards hold their places. With 1 and 3 of
    // five selected, 1 cannot rise but 3 can pass 2, so Front and Up still move something.
    const struct {
        std::int32_t count;
        std::vector<std::int32_t> selected;
        bool front, up, down, back;
    } cases[] = {
        {5, {}, false, false, false, false},
        {1, {1}, false, false, false, false},
        {5, {1}, false, false, true, true},
        {5, {5}, true, true, false, false},
        {5, {2, 1}, false, false, true, true},
        {5, {5, 4}, true, true, false, false},
        {5, {1, 3}, true, true, true, true},
        {5, {1, 2, 3, 4, 5}, false, false, false, false},
    };
    for (const auto& c : cases) {
        map->ElementCount = c.count;
        const std::pair<TOrder, bool> orders[] = {
            {TOrder::Front, c.front}, {TOrder::Up, c.up}, {TOrder::Down, c.down}, {TOrder::Back, c.back}};
        for (const auto& [order, moves] : orders) {
            const std::string name = std::to_string(c.selected.size()) + " of " + std::to_string(c.count) +
                                     ", order " + std::to_string(static_cast<int>(order));
            EXPECT_EQ(OrderMoves(c.count, c.selected, order), moves) << name;
            // ReorderElements is asked only with something selected; for an empty selection
            // OrderMoves alone has to answer no.
            if (!c.selected.empty()) {
                EXPECT_EQ(!TRecordEdit::ReorderElements(*map, c.selected, order).Empty(), moves) << name;
            }
        }
    }
}

namespace {

// `count` regions as a seat map has them, every tenth a polygon whose
// whole outline of 400 corners lies beyond its slot, the others rectangles;
// the first rectangle at the far right of the 32-bit range, where `nearEnd`.
TImageMap Seats(int count, bool nearEnd)
{
    std::vector<TRegion> regions(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        TRegion& region = regions[static_cast<std::size_t>(k - 1)];
        const std::int32_t x = (k % 50) * 80, y = (k / 50) * 70;
        if (k % 10 == 0) {
            region.Element.Shape = rsPoly;
            TOutlinePoints ring;
            for (int i = 0; i < 400; ++i) ring.push_back({x + i % 60, y + (i % 2) * 50 + i / 20});
            ring.push_back(ring.front());
            SetPolygonPoints(region, std::move(ring));
        } else {
            region.Element.Shape = rsRect;
            region.Element.LastPoint = 1;
            region.Element.Points[0] = {x, y};
            region.Element.Points[1] = {x + 60, y + 50};
        }
    }
    // Region 1 is a rectangle. Its right side stands one short of the end, so a move by 3 stops
    // after 1, and moving back by 3 would leave it 2 too far left.
    if (nearEnd) regions[0].Element.Points[1].X = std::numeric_limits<std::int32_t>::max() - 1;
    TImageMap map;
    map.SetRegions(regions);
    return map;
}

} // namespace

TEST(RecordEdit, AMoveHoldsItsOffsetAndUndoesToTheSameBytes)
{
    const struct {
        const char* name;
        bool nearEnd;
        std::int64_t dx, dy;
        bool holdsCopies; // a point stops at the range's end, so only copies give it back
    } cases[] = {
        {"all 2,000 by an offset", false, 7, -5, false},
        {"past the end of the range", true, 3, 0, true},
    };
    for (const auto& c : cases) {
        const TImageMap original = Seats(2000, c.nearEnd);
        std::vector<std::int32_t> all(2000);
        std::iota(all.begin(), all.end(), 1);
        const TRecordEdit edit = TRecordEdit::MoveElements(original, all, c.dx, c.dy);
        // A plain offset is undone by moving back, so the edit should take no more room than 2,000
        // regions. Once a point has been stopped, the offset cannot give the old value, and copies
        // push the size past that.
        EXPECT_EQ(edit.Bytes() > all.size() * sizeof(TRegion), c.holdsCopies) << c.name << ": " << edit.Bytes() << " bytes";
        TImageMap map = original;
        edit.Apply(map);
        // A rectangle, the first polygon with a long outline, and the last region, a polygon past
        // the record's slots.
        for (const std::int32_t k : {1, 10, 2000})
            EXPECT_TRUE(SameRegion(map.Region(k), MovedRegion(original.Region(k), c.dx, c.dy))) << c.name << ": " << k;
        EXPECT_EQ(edit.Affected(true), all) << c.name;
        edit.Revert(map);
        EXPECT_TRUE(SameBytes(map, original)) << c.name << ": undone";
        // Covers the long outlines and the regions beyond the record, which the byte comparison
        // leaves out; ASSERT stops at the first difference.
        for (std::int32_t k = 1; k <= map.ElementCount; ++k)
            ASSERT_TRUE(SameRegion(map.Region(k), original.Region(k))) << c.name << ": region " << k << " undone";
    }
}

// Two moves of the same selection merge into the earlier one: (1, 0) and then (0, 1) act as (1,
// 1), so a single Revert takes both back.
TEST(RecordEdit, NudgesOfTheSameRegionsBecomeOneMove)
{
    const TImageMap original = Seats(30, false);
    TRecordEdit first = TRecordEdit::MoveElements(original, {3, 10}, 1, 0);
    TImageMap map = original;
    first.Apply(map);
    const TRecordEdit second = TRecordEdit::MoveElements(map, {3, 10}, 0, 1);
    second.Apply(map);
    // Another selection is refused, and the refused move must leave `first` unchanged, since the
    // checks below still count on it.
    EXPECT_FALSE(first.Absorb(TRecordEdit::MoveElements(map, {3}, 1, 0)));
    ASSERT_TRUE(first.Absorb(second));
    TImageMap again = original;
    first.Apply(again);
    EXPECT_TRUE(SameBytes(again, map));
    EXPECT_TRUE(SameRegion(again.Region(10), map.Region(10)));
    first.Revert(map);
    EXPECT_TRUE(SameBytes(map, original));
    EXPECT_TRUE(SameRegion(map.Region(10), original.Region(10)));
}
