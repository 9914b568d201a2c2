#pragma once

#include "StoredBytes.h"

#include <QByteArray>

// StoredBytes as Qt's tests compare and print them.
inline QByteArray Stored(const TImageMap& map)
{
    const std::vector<std::uint8_t> bytes = StoredBytes(map);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}
