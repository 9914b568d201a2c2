/*
 * Checks how a map's elements come and go in numbered slots, and how a stored record is searched
 * for faults. The tests on TMapDocumentState build one by hand or with StateWith, change it
 * through BeginElement, AddPoint, DiscardElement and DeleteElement, and then look at the counts
 * and the raw slots. Slots count from 1 and keep their old bytes when the count drops, which
 * several tests rely on. The tests on FindRecordFault damage a fresh record and compare the
 * English text of the first fault; an empty text means there is none.
 */
#include "document/MapDocument.h"
#include "document/RecordCheck.h"

#include "OptionalText.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <memory>

namespace {

// A state with `count` elements whose texts name them, like drawn ones.
std::unique_ptr<TMapDocumentState> StateWith(int count)
{
    auto state = std::make_unique<TMapDocumentState>();
    for (int k = 1; k <= count; ++k) {
        state->BeginElement(rsRect);
        state->AddPoint(k, k);
        state->AddPoint(k + 10, k + 10);
        // The URL serves as a mark: "url1", "url2" and so on let a test tell, after a delete,
        // which element ended up in which slot.
        StoreText(state->Document.Element(k).URL, "url" + std::to_string(k));
    }
    return state;
}

std::string Url(const TMapDocumentState& state, int k) { return std::string(state.Document.Element(k).URL.Bytes()); }

TEST(MapDocument, BeginAndAddPoint)
{
    TMapDocumentState state;
    state.BeginElement(rsPoly);
    EXPECT_EQ(state.Document.ElementCount, 1);
    EXPECT_EQ(state.CurrentIndex, 1);
    EXPECT_EQ(state.Document.Element(1).Shape, rsPoly);
    for (int i = 0; i < 3; ++i) state.AddPoint(i * 10, -i);
    // The closing point repeats the first one, (0, 0), and counts as a point of its own: three
    // corners give LastPoint 3, an index from 0, and PointCount 4.
    state.AddPoint(0, 0);
    const TMapElement& triangle = state.Document.Element(1);
    EXPECT_EQ(triangle.LastPoint, 3);
    EXPECT_EQ(triangle.Points[3].X, triangle.Points[0].X);
    EXPECT_EQ(triangle.Points[2].Y, -2);
    EXPECT_EQ(state.PointCount, 4);
}

TEST(MapDocument, DiscardRestoresTheCountsAndKeepsTheSlot)
{
    auto state = StateWith(2);
    state->BeginElement(rsCircle);
    state->DiscardElement();
    EXPECT_EQ(state->Document.ElementCount, 2);
    EXPECT_EQ(state->CurrentIndex, 2);
    // Slot 3 lies past the count again, yet DiscardElement has not wiped it.
    EXPECT_EQ(state->Document.Element(3).Shape, rsCircle);
}

TEST(MapDocument, ANewElementInAUsedSlotShowsTheOldBytes)
{
    auto state = StateWith(2);
    state->DeleteElement(2);
    state->BeginElement(rsCircle);
    // The text from StateWith is still there, because BeginElement sets the shape but does not
    // clear the URL.
    EXPECT_EQ(Url(*state, 2), "url2");
    EXPECT_EQ(state->Document.Element(2).Shape, rsCircle);
}

struct DeleteCase {
    const char* name;
    int count;
    int k;
    // Deleting element 1 of 3 gives "url2", "url3", "url3": the later elements move down one slot
    // and the last slot keeps its copy.
    std::vector<std::string> urlsAfter; // elements 1..count-1, then the slot after them
};

// Test output names the case, not its bytes.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class DeleteElementCases : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteElementCases, ClosesTheGapAndKeepsTheOldLastSlot)
{
    const DeleteCase& c = GetParam();
    auto state = StateWith(c.count);
    state->DeleteElement(c.k);
    EXPECT_EQ(state->Document.ElementCount, c.count - 1);
    EXPECT_EQ(state->CurrentIndex, c.count - 1);
    EXPECT_EQ(state->PointCount, 0);
    for (int k = 1; k <= c.count; ++k) EXPECT_EQ(Url(*state, k), c.urlsAfter[k - 1]) << "slot " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteElementCases,
    testing::Values(DeleteCase{"FirstOfThree", 3, 1, {"url2", "url3", "url3"}},
                    DeleteCase{"SecondOfThree", 3, 2, {"url1", "url3", "url3"}},
                    DeleteCase{"LastOfThree", 3, 3, {"url1", "url2", "url3"}},
                    DeleteCase{"OnlyOne", 1, 1, {"url1"}}),
    [](const auto& info) { return info.param.name; });

TEST(MapDocument, DeleteMovesWholeElements)
{
    auto state = StateWith(3);
    StoreText(state->Document.Element(3).MouseOverText, "over");
    // Point 150 lies far past LastPoint, which is 1 here, so a move that copied just the points in
    // use would fail the comparison.
    state->Document.Element(3).Points[150] = {7, 8};
    TMapElement before;
    std::memcpy(&before, &state->Document.Element(3), sizeof before);
    state->DeleteElement(1);
    EXPECT_EQ(std::memcmp(&before, &state->Document.Element(2), sizeof before), 0);
}

TEST(MapDocument, Capacities)
{
    // One short of the limit, so that the next BeginElement takes the last free place.
    auto state = StateWith(MaxRegions - 1);
    EXPECT_TRUE(state->CanBeginElement());
    state->BeginElement(rsPoly);
    EXPECT_FALSE(state->CanBeginElement());
    for (int i = 0; i < MaxPoints; ++i) {
        ASSERT_TRUE(state->CanAddPoint());
        state->AddPoint(i, i);
    }
    EXPECT_FALSE(state->CanAddPoint());
}

TEST(RecordCheck, AcceptsAFreshAndAFullRecord)
{
    auto fresh = std::make_unique<TMapDocument>();
    EXPECT_EQ(EnglishText(FindRecordFault(*fresh)), "");
    auto full = std::make_unique<TMapDocument>();
    // Fills the record with 0x41 so that no field passes by being zero. Limited fields are then
    // set to values at their upper bounds; left alone, a mouse-over length of 0x41, which is 65,
    // would exceed its 50.
    std::memset(full.get(), 0x41, sizeof *full);
    full->ElementCount = MaxElements;
    StoreText(full->GraphicFile, std::string(255, 'g'));
    for (auto& element : full->Elements) {
        element.LastPoint = MaxPoints - 1;
        element.MouseOverText.Length = 50;
        element.URL.Length = 255;
    }
    EXPECT_EQ(EnglishText(FindRecordFault(*full)), "");
}

TEST(RecordCheck, NamesTheFirstFault)
{
    const struct {
        const char* name;
        // A plain function pointer, so the lambda of a new case cannot capture anything.
        void (*damage)(TMapDocument&);
        std::string fault;
    } cases[] = {
        {"too many elements", [](TMapDocument& d) { d.ElementCount = 101; },
         "it counts 101 elements, outside 0 to 100"},
        {"negative count", [](TMapDocument& d) { d.ElementCount = -1; },
         "it counts -1 elements, outside 0 to 100"},
        {"last point too large", [](TMapDocument& d) { d.ElementCount = 2; d.Element(2).LastPoint = 250; },
         "element 2: its last point is 250, outside 0 to 199"},
        {"negative last point", [](TMapDocument& d) { d.ElementCount = 1; d.Element(1).LastPoint = -1; },
         "element 1: its last point is -1, outside 0 to 199"},
        {"long mouse-over text", [](TMapDocument& d) { d.ElementCount = 1; d.Element(1).MouseOverText.Length = 60; },
         "element 1: its mouse-over text is 60 characters long, more than its 50"},
    };
    for (const auto& c : cases) {
        auto document = std::make_unique<TMapDocument>();
        c.damage(*document);
        EXPECT_EQ(EnglishText(FindRecordFault(*document)), c.fault) << c.name;
    }
    // Slots after the count are bytes without meaning and are not checked.
    auto document = std::make_unique<TMapDocument>();
    document->Element(1).LastPoint = 999;
    document->Element(1).MouseOverText.Length = 99;
    EXPECT_EQ(EnglishText(FindRecordFault(*document)), "");
}

} // namespace
