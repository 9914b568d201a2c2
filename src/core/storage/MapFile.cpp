/*
 * Stores a map as one compressed container and reads it back, checking it in stages. Saving joins
 * the record's raw bytes and the extension block into one body, compresses it in memory and only
 * then touches the file. Loading goes the other way: the bytes are read, decoded, measured against
 * the record's size and checked for faults, and the rest is then decoded as the extension. A fault
 * up to and including the record ends the load with an exception; a fault in the extension leaves
 * only a note and a map without it.
 */
#include "storage/MapFile.h"

#include "base/Translatable.h"
#include "document/PathName.h"
#include "document/RecordCheck.h"
#include "storage/AtomicSave.h"
#include "storage/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>

std::string WithMapExtension(const std::string& name)
{
    std::string extension(ExtensionOf(name));
    // toupper is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast to unsigned char.
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".LWM" ? name : name + ".lwm";
}

void SaveMapFile(const TImageMap& map, const std::string& path, const Tlzrw1& compressor,
                 const TMapExtension& extension)
{
    const TMapDocument stored = map.StoredRecord();
    // The file format is this struct's memory layout: changing a field's size, order or padding
    // changes how existing files are read.
    const auto* record = reinterpret_cast<const std::uint8_t*>(&stored);
    std::vector<std::uint8_t> body(record, record + sizeof stored);
    const std::vector<std::uint8_t> block = EncodeExtension(extension, map);
    // The loader finds the block only by its place, right after sizeof(TMapDocument) bytes, so the
    // record must come first and whole.
    body.insert(body.end(), block.begin(), block.end());
    const std::vector<std::uint8_t> container =
        EncodeContainer(body, TCompressMode::Good, compressor.OnProcessMessages);
    SaveFileAtomically(path, container);
}

std::unique_ptr<TImageMap> LoadMapFile(const std::string& path, const Tlzrw1& compressor,
                                          TExtensionRead* extension)
{
    const std::vector<std::uint8_t> file =
        ReadRegularFile(path, MaxMapFileBytes, TRANSLATABLE("TMessage", "a map file"),
                        {TRANSLATABLE("TMessage", "%1 cannot be opened"), {path}});
    return MapFromContainer(file, path, compressor.OnProcessMessages, extension);
}

namespace {

// A damaged map file, named, and what is wrong with it in words; the codec's
// own report would name the codec, not the fault.
[[noreturn]] void ThrowDamaged(const std::string& name, const char* fault)
{
    throw ELzrw1Exception({TRANSLATABLE("TMessage", "%1 is damaged: %2."), {name, fault}});
}

std::vector<std::uint8_t> DecodeMapContainer(std::span<const std::uint8_t> container, const std::string& name,
                                             const std::function<void()>& onPiece)
{
    // Anything that is not an ELzrw1Exception passes through unchanged. For the rest the header is
    // parsed again, to tell a foreign file from a damaged map.
    try {
        return DecodeContainer(container, MaxMapFileSize, name, onPiece);
    } catch (const ELzrw1Exception& error) {
        // The parser takes a full 8-byte array, so a shorter container, say of 5 bytes, never
        // reaches it and counts as having no header.
        std::uint8_t bytes[ContainerHeaderSize] = {};
        std::copy_n(container.begin(), std::min(container.size(), sizeof bytes), bytes);
        const auto header = container.size() >= sizeof bytes ? ParseContainerHeader(bytes) : std::nullopt;
        // The codec's words would only say the same again, naming the file a second time.
        if (!header)
            throw ELzrw1Exception({TRANSLATABLE("TMessage", "%1 is not a map file: it has no valid header."), {name}});
        if (header->UncompressedSize > MaxMapFileSize) throw; // that refusal says why itself
        if (dynamic_cast<const ECutShort*>(&error))
            ThrowDamaged(name, TRANSLATABLE("TMessage", "its compressed data ends too soon"));
        ThrowDamaged(name, TRANSLATABLE("TMessage", "its compressed data is broken"));
    }
}

// Why the block's regions belong to no region of the record and those after
// it, as the note says it, or nothing when they all do.
const char* BlockRegionsFault(const TMapDocument& record, const TBlockRegions& regions)
{
    // The extra regions are numbered on from a full record, so the first of them is region
    // MaxElements + 1.
    if (!regions.Beyond.empty() && record.ElementCount < MaxElements)
        return TRANSLATABLE("TMessage", "its extension block holds regions after a record that is not full and was ignored");
    const std::int32_t count = record.ElementCount + static_cast<std::int32_t>(regions.Beyond.size());
    // Only the last entry is compared, so this check and the next rely on both lists being in
    // ascending order of region.
    if (!regions.NoLink.empty() && regions.NoLink.back() > count)
        return TRANSLATABLE("TMessage", "its extension block names a region without a link past the last and was ignored");
    if (!regions.Attributes.empty() && regions.Attributes.back().first > count)
        return TRANSLATABLE("TMessage", "its extension block holds attributes for a region past the last and was ignored");
    // Region MaxElements + 1 is Beyond[0]. The index is not checked here, so k must be compared
    // with count first, as the loop below does.
    const auto shapeOf = [&](std::int32_t k) {
        return k <= MaxElements ? record.Element(k).Shape : regions.Beyond[static_cast<std::size_t>(k - MaxElements - 1)].Shape;
    };
    for (const TNumberedOutline& outline : regions.Outlines)
        if (outline.Region > count || shapeOf(outline.Region) != rsPoly)
            return TRANSLATABLE("TMessage",
                                "its extension block holds an outline for a region that is no polygon and was ignored");
    return nullptr;
}

} // namespace

std::unique_ptr<TImageMap> MapFromContainer(std::span<const std::uint8_t> container, const std::string& name,
                                            const std::function<void()>& onPiece, TExtensionRead* extension)
{
    const std::vector<std::uint8_t> data = DecodeMapContainer(container, name, onPiece);
    if (data.size() < sizeof(TMapDocument))
        ThrowDamaged(name, TRANSLATABLE("TMessage", "it holds less than a whole map"));
    auto record = std::make_unique<TMapDocument>();
    std::memcpy(record.get(), data.data(), sizeof(TMapDocument));
    // Must pass before BlockRegionsFault, which takes the record's element count and shapes as
    // they stand.
    if (const std::optional<TMessage> fault = FindRecordFault(*record))
        throw Exception({TRANSLATABLE("TMessage", "%1 is a damaged map file: %2"), {name, *fault}});
    TExtensionRead read;
    TBlockRegions regions;
    std::optional<TMessage> note;
    read.Extension = DecodeExtension(std::span(data).subspan(sizeof(TMapDocument)), note, &regions);
    if (const char* blockFault = BlockRegionsFault(*record, regions)) {
        // One fault drops the extension and all the block's regions together, so the map never
        // carries half a block.
        note = blockFault;
        read.Extension = {};
        regions = {};
    }
    if (note) read.Note = PlaceNote(name, std::move(*note));
    // A caller that gives no `extension` loses the note, but the regions still join the map below.
    if (extension) *extension = std::move(read);
    auto map = std::make_unique<TImageMap>(*record, regions.Beyond);
    for (const std::int32_t k : regions.NoLink) map->Extra(k).NoLink = true;
    for (auto& [k, attributes] : regions.Attributes) map->Extra(k).Attributes = std::move(attributes);
    for (TNumberedOutline& outline : regions.Outlines)
        map->Extra(outline.Region).Outline = std::make_shared<const TOutlinePoints>(std::move(outline.Points));
    return map;
}
