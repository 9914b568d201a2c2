#include "picture/AVIFItems.h"

#include <cstring>
#include <optional>

namespace {

std::uint64_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int size)
{
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// One ISO box: its type and its content, which lies within the bytes given.
struct TBox {
    char type[4];
    std::span<const std::uint8_t> content;
};

// The box at the start of `bytes`, and its whole length; nothing when the bytes hold no whole box.
std::optional<TBox> BoxAt(std::span<const std::uint8_t> bytes, std::size_t& length)
{
    if (bytes.size() < 8) return std::nullopt;
    std::uint64_t size = BigEndian(bytes, 0, 4);
    std::size_t header = 8;
    if (size == 1) {
        if (bytes.size() < 16) return std::nullopt;
        size = BigEndian(bytes, 8, 8);
        header = 16;
    } else if (size == 0) {
        size = bytes.size(); // to the end of what holds it
    }
    if (size < header || size > bytes.size()) return std::nullopt;
    length = static_cast<std::size_t>(size);
    TBox box{};
    std::memcpy(box.type, bytes.data() + 4, 4);
    box.content = bytes.subspan(header, length - header);
    return box;
}

// Calls `visit` with each whole box that `bytes` holds, in order, until it returns false.
template <class Visit>
void ForEachBox(std::span<const std::uint8_t> bytes, Visit visit)
{
    std::size_t length = 0;
    for (auto box = BoxAt(bytes, length); box && visit(*box); box = BoxAt(bytes, length)) bytes = bytes.subspan(length);
}

// The content of the first box of `type` among those `bytes` holds, past
// `skip` bytes of the full box's version and flags (4) or none.
std::optional<std::span<const std::uint8_t>> Child(std::span<const std::uint8_t> bytes, const char* type, std::size_t skip)
{
    std::optional<std::span<const std::uint8_t>> found;
    ForEachBox(bytes, [&](const TBox& box) {
        if (std::memcmp(box.type, type, 4) == 0 && box.content.size() >= skip) found = box.content.subspan(skip);
        return !found;
    });
    return found;
}

// Whether an item information entry (infe, version 2 or 3) is of type av01.
bool IsAv1Item(std::span<const std::uint8_t> entry)
{
    if (entry.size() < 4) return false;
    const int version = entry[0];
    const std::size_t typeAt = 4 + (version == 2 ? 2 : 4) + 2; // item_ID, item_protection_index
    if (version < 2 || entry.size() < typeAt + 4) return false;
    return std::memcmp(entry.data() + typeAt, "av01", 4) == 0;
}

} // namespace

std::int64_t CountAv1Items(std::span<const std::uint8_t> file)
{
    const auto meta = Child(file, "meta", 4);
    const auto itemList = meta ? Child(*meta, "iinf", 0) : std::nullopt;
    if (!itemList || itemList->size() < 4) return 0;
    const std::size_t countBytes = (*itemList)[0] == 0 ? 2 : 4;
    if (itemList->size() < 4 + countBytes) return 0;
    std::int64_t count = 0;
    ForEachBox(itemList->subspan(4 + countBytes), [&](const TBox& box) {
        count += std::memcmp(box.type, "infe", 4) == 0 && IsAv1Item(box.content);
        return true;
    });
    return count;
}
