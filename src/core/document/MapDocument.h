#pragma once

#include "document/ShortString.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "the map record is little-endian and is used as it lies in memory");

// The one-byte shape code; also the editor's current drawing tool.
enum TRegionShape : std::uint8_t {
    rsRect = 0,
    rsCircle = 1,
    rsPoly = 2,
};

inline constexpr std::int32_t MaxElements = 100; // the record's slots
inline constexpr std::int32_t MaxPoints = 200;
inline constexpr std::int32_t MaxRegions = 10'000; // what a map holds in all
inline constexpr const char* FullMapText = "A map holds at most 10,000 regions.";
inline constexpr const char* PastRecordText =
    "This map has more than 100 regions. Older versions of Linkweave open only its first 100, and the HTML they "
    "write links those alone.";

#pragma pack(push, 1)

// Picture pixels at zoom 1, origin at the picture's top-left corner.
struct TPoint {
    std::int32_t X;
    std::int32_t Y;
};

struct TMapElement {
    std::uint8_t Shape; // a TRegionShape, or any byte a foreign file holds
    TShortString<255> URL;
    TShortString<255> TargetFrame;
    TShortString<255> AltText;
    TShortString<50> MouseOverText;
    std::int32_t LastPoint; // index of the last point stored
    TPoint Points[MaxPoints];
};

// The whole map document, byte for byte the payload of a map file.
struct TMapDocument {
    std::int32_t ElementCount;
    TShortString<255> GraphicFile;
    TShortString<255> MapName;
    TShortString<255> DefaultURL;
    TMapElement Elements[MaxElements]; // element k (1-based) is Elements[k - 1]

    TMapElement& Element(std::int32_t k) { return Elements[k - 1]; }
    const TMapElement& Element(std::int32_t k) const { return Elements[k - 1]; }
};

#pragma pack(pop)

static_assert(sizeof(TPoint) == 8);
static_assert(offsetof(TMapElement, Shape) == 0);
static_assert(offsetof(TMapElement, URL) == 1);
static_assert(offsetof(TMapElement, TargetFrame) == 257);
static_assert(offsetof(TMapElement, AltText) == 513);
static_assert(offsetof(TMapElement, MouseOverText) == 769);
static_assert(offsetof(TMapElement, LastPoint) == 820);
static_assert(offsetof(TMapElement, Points) == 824);
static_assert(sizeof(TMapElement) == 2424);
static_assert(offsetof(TMapDocument, ElementCount) == 0);
static_assert(offsetof(TMapDocument, GraphicFile) == 4);
static_assert(offsetof(TMapDocument, MapName) == 260);
static_assert(offsetof(TMapDocument, DefaultURL) == 516);
static_assert(offsetof(TMapDocument, Elements) == 772);
static_assert(sizeof(TMapDocument) == 243172);

// What a region holds that its slot has no room for.
struct TRegionExtra {
    // An area without a link (NOHREF), as against a link to the page itself
    // (an empty URL). Such a region's URL is empty.
    bool NoLink = false;

    bool operator==(const TRegionExtra&) const = default;
};

// A region whole: its slot's bytes and its extra.
struct TRegion {
    TMapElement Element{};
    TRegionExtra Extra;
};

// The map as the editor and the commands hold it: the record, whose slots
// hold regions 1 to 100 as older programs read them, and further slots for
// the regions after those. ElementCount counts every region; the record a
// map file stores says at most 100 (StoredRecord) and the rest travel in the
// extension block. Slots past ElementCount keep their bytes, as the record's
// unused slots do, so a map within the record's capacity is saved byte for
// byte as the record alone would be. Every slot has its TRegionExtra, which
// moves with the slot's bytes wherever a region moves (Region, SetRegion,
// CopySlot).
class TImageMap : private TMapDocument {
public:
    using TMapDocument::DefaultURL;
    using TMapDocument::ElementCount;
    using TMapDocument::GraphicFile;
    using TMapDocument::MapName;

    TImageMap() : TMapDocument{} {}
    // A stored record with the regions after its slots (a record that counts
    // 100 regions), in order.
    explicit TImageMap(const TMapDocument& record, std::span<const TMapElement> beyond = {});

    // Slot k (1-based) of the SlotCount() that exist.
    TMapElement& Element(std::int32_t k) { return k <= MaxElements ? Elements[k - 1] : beyond_[Beyond(k)]; }
    const TMapElement& Element(std::int32_t k) const
    {
        return k <= MaxElements ? Elements[k - 1] : beyond_[Beyond(k)];
    }
    std::int32_t SlotCount() const { return MaxElements + static_cast<std::int32_t>(beyond_.size()); }
    TRegionExtra& Extra(std::int32_t k) { return extras_[static_cast<std::size_t>(k - 1)]; }
    const TRegionExtra& Extra(std::int32_t k) const { return extras_[static_cast<std::size_t>(k - 1)]; }
    TRegion Region(std::int32_t k) const { return {Element(k), Extra(k)}; }
    void SetRegion(std::int32_t k, const TRegion& region);
    // Slot `to` becomes a copy of slot `from`, its extra included.
    void CopySlot(std::int32_t to, std::int32_t from);
    // Makes slots 1 to `count` exist (at most MaxRegions); new ones are zero.
    void ReserveSlots(std::int32_t count);
    // The regions become `regions` (at most MaxRegions), in their order.
    void SetRegions(std::span<const TRegion> regions);
    // Whether some region has something only the extension block holds.
    bool HasExtras() const;

    // The record as a map file stores it: every slot's bytes, and an
    // ElementCount of at most 100.
    TMapDocument StoredRecord() const;
    // Regions 101 to ElementCount, which the record has no slot for.
    std::span<const TMapElement> RegionsBeyond() const;

private:
    static std::size_t Beyond(std::int32_t k) { return static_cast<std::size_t>(k - MaxElements - 1); }

    std::vector<TMapElement> beyond_;
    std::vector<TRegionExtra> extras_ = std::vector<TRegionExtra>(MaxElements); // one per slot
};

// The record together with the two counters of the element being drawn, and
// the four operations that change the element list. The operations check
// nothing: callers keep the arguments in range (see CanBeginElement and
// CanAddPoint for the capacities).
class TMapDocumentState {
public:
    TImageMap Document;
    std::int32_t CurrentIndex = 0; // element being drawn, else the last one
    std::int32_t PointCount = 0;   // points added to the element being drawn

    void BeginElement(TRegionShape shape);
    void AddPoint(std::int32_t x, std::int32_t y);
    void DiscardElement();
    // Removes element k (1-based) and closes the gap; the slot after the new
    // last element keeps a copy of the old last element.
    void DeleteElement(std::int32_t k);

    bool CanBeginElement() const { return Document.ElementCount < MaxRegions; }
    bool CanAddPoint() const { return PointCount < MaxPoints; }
    // A new or opened map: no element is being drawn.
    void ResetCounters();
};
