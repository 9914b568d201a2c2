#include "picture/JPEGLayout.h"

#include "base/Translatable.h"

#include <cstring>
#include <set>
#include <vector>

namespace {

constexpr std::uint8_t StartOfScan = 0xDA, EndOfImage = 0xD9, App1 = 0xE1;

// Markers that stand alone, without a length: SOI, TEM and the restarts.
bool StandsAlone(std::uint8_t marker) { return marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// Past the entropy-coded data that starts at `at`: to the next marker that
// is no stuffed byte (FF 00) and no restart.
std::size_t PastScanData(std::span<const std::uint8_t> file, std::size_t at)
{
    for (; at + 1 < file.size(); ++at)
        if (file[at] == 0xFF && file[at + 1] != 0 && file[at + 1] != 0xFF && !StandsAlone(file[at + 1])) return at;
    return file.size();
}

} // namespace

TJpegLayout ReadJpegLayout(std::span<const std::uint8_t> file)
{
    TJpegLayout layout;
    std::size_t at = 2; // past SOI
    while (at + 1 < file.size()) {
        if (file[at] != 0xFF) { // bytes between segments: skipped, as libjpeg skips them
            ++at;
            continue;
        }
        while (at + 1 < file.size() && file[at + 1] == 0xFF) ++at; // fill bytes
        if (at + 1 >= file.size()) break;
        const std::uint8_t marker = file[at + 1];
        at += 2;
        if (marker == EndOfImage) break;
        if (StandsAlone(marker)) continue;
        if (at + 2 > file.size()) break;
        const std::size_t length = std::size_t{file[at]} << 8 | file[at + 1];
        if (length < 2 || at + length > file.size()) break;
        const std::span<const std::uint8_t> data = file.subspan(at + 2, length - 2);
        if (marker == App1 && layout.Exif.empty() && data.size() >= 6 && std::memcmp(data.data(), "Exif\0\0", 6) == 0)
            layout.Exif = data;
        at += length;
        if (marker == StartOfScan) {
            ++layout.Scans;
            at = PastScanData(file, at);
        }
    }
    return layout;
}

namespace {

// The TIFF structure after "Exif\0\0": numbers in its byte order.
class TTiff {
public:
    explicit TTiff(std::span<const std::uint8_t> bytes) : bytes_(bytes), motorola_(bytes.size() >= 2 && bytes[0] == 'M') {}
    bool Has(std::size_t at, std::size_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
    std::uint32_t Number(std::size_t at, int size) const
    {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            const std::uint32_t byte = bytes_[at + static_cast<std::size_t>(i)];
            value |= motorola_ ? byte << (8 * (size - 1 - i)) : byte << (8 * i);
        }
        return value;
    }

private:
    std::span<const std::uint8_t> bytes_;
    bool motorola_;
};

// The tags whose value is the offset of a directory: Exif, GPS, Interoperability.
bool PointsToDirectory(std::uint32_t tag) { return tag == 0x8769 || tag == 0x8825 || tag == 0xA005; }

} // namespace

std::optional<TMessage> ExifFault(std::span<const std::uint8_t> exif)
{
    const TTiff tiff(exif.size() > 6 ? exif.subspan(6) : std::span<const std::uint8_t>());
    if (!tiff.Has(0, 8)) return {}; // too short to point anywhere; libexif says what it is
    struct TDirectory {
        std::uint32_t offset;
        int depth;
    };
    std::vector<TDirectory> pending{{tiff.Number(4, 4), 1}};
    std::set<std::uint32_t> visited;
    std::int64_t entries = 0;
    bool first = true;
    while (!pending.empty()) {
        const TDirectory directory = pending.back();
        pending.pop_back();
        if (directory.offset == 0 || !tiff.Has(directory.offset, 2)) continue;
        if (directory.depth > MaxExifDepth)
            return TMessage(TRANSLATABLE("TMessage", "its EXIF directories nest more than %1 deep"), {MaxExifDepth});
        if (!visited.insert(directory.offset).second)
            return TMessage(TRANSLATABLE("TMessage", "its EXIF data points to one directory twice"));
        const std::uint32_t count = tiff.Number(directory.offset, 2);
        entries += count;
        if (entries > MaxExifEntries)
            return TMessage(TRANSLATABLE("TMessage", "its EXIF data has more than %1 entries"), {MaxExifEntries});
        for (std::uint32_t k = 0; k < count; ++k) {
            const std::size_t entry = directory.offset + 2 + std::size_t{k} * 12;
            if (!tiff.Has(entry, 12)) break;
            if (PointsToDirectory(tiff.Number(entry, 2))) pending.push_back({tiff.Number(entry + 8, 4), directory.depth + 1});
        }
        // The first directory's successor holds the thumbnail; libexif reads no further.
        const std::size_t next = directory.offset + 2 + std::size_t{count} * 12;
        if (first && tiff.Has(next, 4)) pending.push_back({tiff.Number(next, 4), directory.depth});
        first = false;
    }
    return {};
}
