#pragma once

#include "document/MapDocument.h"
#include "storage/LZRW1.h"

#include <memory>
#include <string>

inline constexpr std::int64_t MaxMapFileSize = 16 << 20;

// The name a map is saved under: ".lwm" is appended unless the name already
// ends in it, in any case (plan.map becomes plan.map.lwm, Plan.Lwm stays).
std::string WithMapExtension(const std::string& name);

// Writes the whole record, every byte as it lies in memory, to `path` as an
// LZH container. The record goes through a private temporary file, removed on
// every path, and the container is written under a temporary name beside
// `path` and renamed over it only when complete, so a failed save leaves an
// earlier file of that name as it was. Errors are raised with the
// compressor's messages.
void SaveMapFile(const TMapDocument& document, const std::string& path, Tlzrw1& compressor);

// Reads a map file (LZH or LZRW1/KH body) into a new record, checked before
// it is handed out: a container that declares more than 16 MiB is refused
// before decoding, one of fewer bytes than the record fails with "Read beyond
// end of file", and a record that fails FindRecordFault is refused with that
// fault. Bytes after the record are ignored.
std::unique_ptr<TMapDocument> LoadMapFile(const std::string& path, Tlzrw1& compressor);
