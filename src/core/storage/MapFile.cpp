#include "storage/MapFile.h"

#include "document/PathName.h"
#include "document/RecordCheck.h"
#include "storage/AtomicSave.h"
#include "storage/RegularFile.h"

#include <cctype>
#include <cstring>

std::string WithMapExtension(const std::string& name)
{
    std::string extension(ExtensionOf(name));
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".LWM" ? name : name + ".lwm";
}

void SaveMapFile(const TMapDocument& document, const std::string& path, const Tlzrw1& compressor)
{
    const auto* record = reinterpret_cast<const std::uint8_t*>(&document);
    const std::vector<std::uint8_t> container =
        EncodeContainer({record, sizeof document}, TCompressMode::Good, compressor.OnProcessMessages);
    SaveFileAtomically(path, container);
}

std::unique_ptr<TMapDocument> LoadMapFile(const std::string& path, const Tlzrw1& compressor)
{
    const std::vector<std::uint8_t> file = ReadRegularFile(
        path, MaxMapFileBytes, "a map file", "Lzrw1 (de)compression : Failed to open input file : " + path);
    return MapFromContainer(file, path, compressor.OnProcessMessages);
}

std::unique_ptr<TMapDocument> MapFromContainer(std::span<const std::uint8_t> container, const std::string& name,
                                               const std::function<void()>& onPiece)
{
    const std::vector<std::uint8_t> data = DecodeContainer(container, MaxMapFileSize, name, onPiece);
    if (data.size() < sizeof(TMapDocument)) throw Exception("Read beyond end of file");
    auto document = std::make_unique<TMapDocument>();
    std::memcpy(document.get(), data.data(), sizeof(TMapDocument));
    const std::string fault = FindRecordFault(*document);
    if (!fault.empty()) throw Exception(fault);
    return document;
}
