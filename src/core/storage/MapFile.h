#pragma once

#include "document/MapDocument.h"
#include "document/MapExtension.h"
#include "storage/LZRW1.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

// The most data bytes a map file may declare, and the most bytes of a map
// file that are read: no map comes near either.
inline constexpr std::int64_t MaxMapFileSize = 32 << 20;
inline constexpr std::int64_t MaxMapFileBytes = 64 << 20;

// The name a map is saved under: ".lwm" is appended unless the name already
// ends in it, in any case (plan.map becomes plan.map.lwm, Plan.Lwm stays).
std::string WithMapExtension(const std::string& name);

// Writes the whole stored record (StoredRecord), every byte as it lies in
// memory, followed by the extension block with the regions after the record
// (nothing for an empty extension without such regions), to `path` as an LZH
// container, compressed in memory and saved as SaveFileAtomically saves: all
// or nothing, links followed, read-only files kept. The compressor's
// OnProcessMessages runs after every piece.
void SaveMapFile(const TImageMap& map, const std::string& path, const Tlzrw1& compressor,
                 const TMapExtension& extension = {});

// The extension a map file holds, and a note naming the file when a block
// there was ignored (see DecodeExtension); nothing otherwise.
struct TExtensionRead {
    TMapExtension Extension;
    std::optional<TMessage> Note;
};

// Reads a map file (LZH or LZRW1/KH body) into a new record, decoded in
// memory and checked before it is handed out: only a regular file of at most
// MaxMapFileBytes is read; a container that declares more than
// MaxMapFileSize is refused before decoding; one of fewer bytes than the
// record fails with "Read beyond end of file"; a record that fails
// FindRecordFault is refused with that fault. The bytes after the record
// never stop the record from opening: the regions after the record join the
// map, and the rest is read into `extension` when it is given. A damaged
// block, or one with regions after a record that is not full, gives neither,
// and the extension's note says so.
std::unique_ptr<TImageMap> LoadMapFile(const std::string& path, const Tlzrw1& compressor,
                                       TExtensionRead* extension = nullptr);

// The same over a map file's bytes; `name` names the file in messages.
std::unique_ptr<TImageMap> MapFromContainer(std::span<const std::uint8_t> container, const std::string& name,
                                            const std::function<void()>& onPiece = {},
                                            TExtensionRead* extension = nullptr);
