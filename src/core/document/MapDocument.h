#pragma once

#include "base/Message.h"
#include "base/Translatable.h"
#include "document/ShortString.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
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
inline constexpr std::int32_t SlotCorners = MaxPoints - 1; // a polygon's in a slot, the closing copy aside
inline constexpr std::int32_t MaxCorners = 10'000;         // a polygon's in all
inline constexpr std::int64_t MaxMapCorners = 1'000'000;   // all polygons' of a map together
inline constexpr const char* PastSlotText =
    TRANSLATABLE("TImageMap", "This map has polygons of more than 199 corners. Older versions of Linkweave open them simplified to 199, and "
    "the HTML they write follows the simplified outlines.");
inline constexpr const char* FullMapText = TRANSLATABLE("TImageMap", "A map holds at most 10,000 regions.");
inline constexpr const char* FullPolygonText =
    TRANSLATABLE("TImageMap", "A polygon holds at most 10,000 corners, and a map 1,000,000 in all.");
inline constexpr const char* PastRecordText =
    TRANSLATABLE("TImageMap", "This map has more than 100 regions. Older versions of Linkweave open only its first 100, and the HTML they "
    "write links those alone.");

// A region's texts as messages name them, the subject of a sentence ("its
// ALT text is longer than ..."): forms of TMessage.
inline constexpr const char* LinkName = TRANSLATABLE("TMessage", "its link");
inline constexpr const char* TargetFrameName = TRANSLATABLE("TMessage", "its target frame");
inline constexpr const char* AltTextName = TRANSLATABLE("TMessage", "its ALT text");
inline constexpr const char* MouseOverTextName = TRANSLATABLE("TMessage", "its mouse-over text");

#pragma pack(push, 1)

// Picture pixels at zoom 1, origin at the picture's top-left corner.
struct TPoint {
    std::int32_t X;
    std::int32_t Y;

    bool operator==(const TPoint&) const = default;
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

// The points of a polygon as a slot lays them out: its corners, then a copy
// of the first that closes it.
using TOutlinePoints = std::vector<TPoint>;

// An attribute of an area (or of the map element) that no field of the map
// stands for: `id`, `class`, `rel`, `data-*`, handlers and any other, as a
// page holds it (the name in lower case, the value as text, UTF-8).
struct TAttribute {
    std::string Name;
    std::string Value;

    bool operator==(const TAttribute&) const = default;
};
using TAttributeList = std::vector<TAttribute>; // in the order the page holds them

inline constexpr std::size_t MaxOtherAttributes = 100; // of one element, as a page's tag holds at most
inline constexpr std::size_t MaxAttributeNameBytes = 256;
inline constexpr std::size_t MaxAttributeValueBytes = 32 << 10;

// Why `attributes` cannot be kept (too many, a name that no HTML tag can
// hold, a name twice, a value past MaxAttributeValueBytes); nothing when
// they can. A name is what the HTML tokenizer reads as one (no space,
// control character, quote, "/", "=" or ">"), in lower case.
std::optional<TMessage> AttributesFault(const TAttributeList& attributes);

// An element or region as messages name it: "element <k>", counted from 1.
TMessage ElementName(std::int64_t k);
// What is said of a place, after it: "<place>: <what>" ("plan.lwm: its
// extension block ...", "element 3: its last point is ...").
TMessage PlaceNote(TMessage place, TMessage what);

// What a region holds that its slot has no room for.
struct TRegionExtra {
    // An area without a link (NOHREF), as against a link to the page itself
    // (an empty URL). Such a region's URL is empty.
    bool NoLink = false;
    // The whole outline of a polygon of more than SlotCorners corners, whose
    // slot holds a simplification of it (see SetPolygonPoints); null for
    // every other region. Shared, as undo steps and copies hold it too.
    std::shared_ptr<const TOutlinePoints> Outline;
    // The area's other attributes, written after those of the fields.
    TAttributeList Attributes;

    bool operator==(const TRegionExtra& other) const
    {
        return NoLink == other.NoLink && Attributes == other.Attributes &&
               (Outline == other.Outline || (Outline && other.Outline && *Outline == *other.Outline));
    }
};

// A region whole: its slot's bytes and its extra.
struct TRegion {
    TMapElement Element{};
    TRegionExtra Extra;
};

// Whether two regions are the same to the byte, their extras alike.
bool SameRegion(const TRegion& a, const TRegion& b);

// A region's geometry as browsers follow it and the editor draws it: the
// shape byte and the points, laid out as a slot lays them out (a
// rectangle's or circle's two corners; a polygon's corners and the closing
// copy). Made from a region it reads a polygon's whole outline; made from a
// slot alone, what the slot holds. A polygon whose last point lies outside
// the slot has no points.
struct TShape {
    std::uint8_t Kind;
    std::span<const TPoint> Points;

    explicit TShape(const TMapElement& element);
    TShape(const TMapElement& element, const TRegionExtra& extra);
    explicit TShape(const TRegion& region) : TShape(region.Element, region.Extra) {}

    std::int32_t LastPoint() const { return static_cast<std::int32_t>(Points.size()) - 1; }
    // A polygon's points but the last, which closes a finished one: what its COORDS list.
    std::span<const TPoint> Corners() const { return Points.first(Points.empty() ? 0 : Points.size() - 1); }
};

// The corners of all polygons of the map together, as MaxMapCorners bounds them.
std::int64_t CornerTotal(std::span<const TRegion> regions);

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
    TShape Shape(std::int32_t k) const { return {Element(k), Extra(k)}; }
    void SetRegion(std::int32_t k, const TRegion& region);
    // Slot `to` becomes a copy of slot `from`, its extra included.
    void CopySlot(std::int32_t to, std::int32_t from);
    // Makes slots 1 to `count` exist (at most MaxRegions); new ones are zero.
    void ReserveSlots(std::int32_t count);
    // The regions become `regions` (at most MaxRegions), in their order.
    void SetRegions(std::span<const TRegion> regions);
    // The corners of its polygons together (see CornerTotal).
    std::int64_t CornerTotal() const;
    // Whether some polygon's slot holds a simplification of its outline.
    bool HasOutlines() const;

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
