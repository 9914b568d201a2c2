#pragma once

#include "document/MapDocument.h"

#include <cstdint>
#include <vector>

// The bytes of the record a map file stores for `map`, every slot included.
inline std::vector<std::uint8_t> StoredBytes(const TImageMap& map)
{
    const TMapDocument record = map.StoredRecord();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    return {bytes, bytes + sizeof record};
}
