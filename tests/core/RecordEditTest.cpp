#include "document/RecordEdit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Five elements in use over a record whose every byte is patterned, so that
// a slot moved, lost or left stale shows in the bytes.
std::unique_ptr<TMapDocument> Patterned()
{
    auto record = std::make_unique<TMapDocument>();
    auto* bytes = reinterpret_cast<unsigned char*>(record.get());
    for (std::size_t i = 0; i < sizeof(TMapDocument); ++i) bytes[i] = static_cast<unsigned char>(i * 13 + i / 2424);
    record->ElementCount = 5;
    return record;
}

bool SameBytes(const TMapDocument& a, const TMapDocument& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct EditCase {
    std::string name;
    std::function<TRecordEdit(const TMapDocument&)> edit;
    std::function<void(TMapDocument&, const TMapDocument&)> expect; // what Apply must make of the original
};

std::vector<EditCase> Cases()
{
    const auto changed = [](const TMapDocument& record, std::int32_t k) {
        TMapElement element = record.Element(k);
        element.LastPoint = 77;
        return element;
    };
    const auto rotated = [](TMapDocument& r, const TMapDocument& o, std::int32_t from, std::int32_t to) {
        std::vector<TMapElement> list(o.Elements, o.Elements + o.ElementCount);
        const TMapElement moving = list[static_cast<std::size_t>(from - 1)];
        list.erase(list.begin() + from - 1);
        list.insert(list.begin() + to - 1, moving);
        std::copy(list.begin(), list.end(), r.Elements);
    };
    const auto removed = [](TMapDocument& r, const TMapDocument& o, std::int32_t k) {
        for (std::int32_t i = k; i < o.ElementCount; ++i) r.Element(i) = o.Element(i + 1);
        r.ElementCount = o.ElementCount - 1; // slot 5 keeps its old bytes
    };
    return {
        {"set the third", [=](const TMapDocument& o) { return TRecordEdit::SetElement(3, o.Element(3), changed(o, 3), 5, 5); },
         [=](TMapDocument& r, const TMapDocument& o) { r.Element(3) = changed(o, 3); }},
        {"append a sixth", [=](const TMapDocument& o) { return TRecordEdit::SetElement(6, o.Element(6), changed(o, 1), 5, 6); },
         [=](TMapDocument& r, const TMapDocument& o) {
             r.Element(6) = changed(o, 1);
             r.ElementCount = 6;
         }},
        {"remove the first", [](const TMapDocument& o) { return TRecordEdit::RemoveElement(o, 1); },
         [=](TMapDocument& r, const TMapDocument& o) { removed(r, o, 1); }},
        {"remove the last", [](const TMapDocument& o) { return TRecordEdit::RemoveElement(o, 5); },
         [=](TMapDocument& r, const TMapDocument& o) { removed(r, o, 5); }},
        {"move the second to the end", [](const TMapDocument&) { return TRecordEdit::MoveElement(2, 5); },
         [=](TMapDocument& r, const TMapDocument& o) { rotated(r, o, 2, 5); }},
        {"move the last to the front", [](const TMapDocument&) { return TRecordEdit::MoveElement(5, 1); },
         [=](TMapDocument& r, const TMapDocument& o) { rotated(r, o, 5, 1); }},
        {"move in place", [](const TMapDocument&) { return TRecordEdit::MoveElement(3, 3); },
         [](TMapDocument&, const TMapDocument&) {}},
    };
}

} // namespace

TEST(RecordEdit, ApplyChangesWhatItSaysAndRevertGivesBackEveryByte)
{
    for (const EditCase& c : Cases()) {
        const auto original = Patterned();
        auto expected = std::make_unique<TMapDocument>(*original);
        c.expect(*expected, *original);
        auto record = std::make_unique<TMapDocument>(*original);
        const TRecordEdit edit = c.edit(*record);
        edit.Apply(*record);
        EXPECT_TRUE(SameBytes(*record, *expected)) << c.name << ": applied";
        edit.Revert(*record);
        EXPECT_TRUE(SameBytes(*record, *original)) << c.name << ": reverted";
    }
}

TEST(RecordEdit, AChainRevertedBackwardsGivesBackTheRecord)
{
    const auto original = Patterned();
    auto record = std::make_unique<TMapDocument>(*original);
    std::vector<TRecordEdit> done;
    for (const EditCase& c : Cases()) {
        done.push_back(c.edit(*record));
        done.back().Apply(*record);
    }
    EXPECT_FALSE(SameBytes(*record, *original));
    for (auto edit = done.rbegin(); edit != done.rend(); ++edit) edit->Revert(*record);
    EXPECT_TRUE(SameBytes(*record, *original));
}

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
