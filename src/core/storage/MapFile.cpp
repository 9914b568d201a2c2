#include "storage/MapFile.h"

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
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".LWM" ? name : name + ".lwm";
}

void SaveMapFile(const TImageMap& map, const std::string& path, const Tlzrw1& compressor,
                 const TMapExtension& extension)
{
    const TMapDocument stored = map.StoredRecord();
    const auto* record = reinterpret_cast<const std::uint8_t*>(&stored);
    std::vector<std::uint8_t> body(record, record + sizeof stored);
    const std::vector<std::uint8_t> block = EncodeExtension(extension, map);
    body.insert(body.end(), block.begin(), block.end());
    const std::vector<std::uint8_t> container =
        EncodeContainer(body, TCompressMode::Good, compressor.OnProcessMessages);
    SaveFileAtomically(path, container);
}

std::unique_ptr<TImageMap> LoadMapFile(const std::string& path, const Tlzrw1& compressor,
                                          TExtensionRead* extension)
{
    const std::vector<std::uint8_t> file = ReadRegularFile(
        path, MaxMapFileBytes, "a map file", path + " cannot be opened");
    return MapFromContainer(file, path, compressor.OnProcessMessages, extension);
}

namespace {

// A damaged map file, named, and what is wrong with it in words; the codec's
// own report would name the codec, not the fault.
[[noreturn]] void ThrowDamaged(const std::string& name, const std::string& fault)
{
    throw ELzrw1Exception(name + " is damaged: " + fault + ".");
}

std::vector<std::uint8_t> DecodeMapContainer(std::span<const std::uint8_t> container, const std::string& name,
                                             const std::function<void()>& onPiece)
{
    try {
        return DecodeContainer(container, MaxMapFileSize, name, onPiece);
    } catch (const ELzrw1Exception& error) {
        std::uint8_t bytes[ContainerHeaderSize] = {};
        std::copy_n(container.begin(), std::min(container.size(), sizeof bytes), bytes);
        const auto header = container.size() >= sizeof bytes ? ParseContainerHeader(bytes) : std::nullopt;
        // The codec's words would only say the same again, naming the file a second time.
        if (!header) throw ELzrw1Exception(name + " is not a map file: it has no valid header.");
        if (header->UncompressedSize > MaxMapFileSize) throw; // that refusal says why itself
        if (dynamic_cast<const ECutShort*>(&error)) ThrowDamaged(name, "its compressed data ends too soon");
        ThrowDamaged(name, "its compressed data is broken");
    }
}

// Why the block's regions belong to no region of the record and those after
// it, or nothing when they all do.
std::string BlockRegionsFault(const TMapDocument& record, const TBlockRegions& regions)
{
    if (!regions.Beyond.empty() && record.ElementCount < MaxElements)
        return "holds regions after a record that is not full";
    const std::int32_t count = record.ElementCount + static_cast<std::int32_t>(regions.Beyond.size());
    if (!regions.NoLink.empty() && regions.NoLink.back() > count) return "names a region without a link past the last";
    if (!regions.Attributes.empty() && regions.Attributes.back().first > count)
        return "holds attributes for a region past the last";
    const auto shapeOf = [&](std::int32_t k) {
        return k <= MaxElements ? record.Element(k).Shape : regions.Beyond[static_cast<std::size_t>(k - MaxElements - 1)].Shape;
    };
    for (const TNumberedOutline& outline : regions.Outlines)
        if (outline.Region > count || shapeOf(outline.Region) != rsPoly)
            return "holds an outline for a region that is no polygon";
    return {};
}

} // namespace

std::unique_ptr<TImageMap> MapFromContainer(std::span<const std::uint8_t> container, const std::string& name,
                                            const std::function<void()>& onPiece, TExtensionRead* extension)
{
    const std::vector<std::uint8_t> data = DecodeMapContainer(container, name, onPiece);
    if (data.size() < sizeof(TMapDocument))
        ThrowDamaged(name, "it holds less than a whole map");
    auto record = std::make_unique<TMapDocument>();
    std::memcpy(record.get(), data.data(), sizeof(TMapDocument));
    const std::string fault = FindRecordFault(*record);
    if (!fault.empty()) throw Exception(name + " is a damaged map file: " + fault);
    TExtensionRead read;
    TBlockRegions regions;
    read.Extension = DecodeExtension(std::span(data).subspan(sizeof(TMapDocument)), read.Note, &regions);
    const std::string blockFault = BlockRegionsFault(*record, regions);
    if (!blockFault.empty()) {
        read.Note = "its extension block " + blockFault + " and was ignored";
        read.Extension = {};
        regions = {};
    }
    if (!read.Note.empty()) read.Note = name + ": " + read.Note;
    if (extension) *extension = std::move(read);
    auto map = std::make_unique<TImageMap>(*record, regions.Beyond);
    for (const std::int32_t k : regions.NoLink) map->Extra(k).NoLink = true;
    for (auto& [k, attributes] : regions.Attributes) map->Extra(k).Attributes = std::move(attributes);
    for (TNumberedOutline& outline : regions.Outlines)
        map->Extra(outline.Region).Outline = std::make_shared<const TOutlinePoints>(std::move(outline.Points));
    return map;
}
