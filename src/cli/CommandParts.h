#pragma once

#include "document/MapExtension.h"

#include <cstdint>
#include <memory>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Raised by a command for a call that does not fit its usage.
struct WrongCall {};

// `text` as a whole number from `low` to `high`; WrongCall otherwise.
std::int64_t WholeNumber(const std::string& text, std::int64_t low, std::int64_t high);

// The map file at `path` and, into `extension`, what its block holds;
// why a block of it was ignored, where one was, is said on `notes`.
std::unique_ptr<TImageMap> LoadMap(const std::string& path, TMapExtension& extension, std::ostream& notes);

// Whether the file at `path` holds an SVG drawing (by its first bytes).
bool IsSvgFile(const std::string& path);
// The map that importing the SVG drawing at `path` makes (see ImportSvgMap).
struct TImportedMap;
TImportedMap ImportSvgFile(const std::string& path, const std::string& mapName);

// Where a command reads its input and writes its text and its notes.
struct TStreams {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
};

// Each command returns its exit code when it does not raise an error.

// linkweave-cli render [--zoom N] MAP.lwm OUT.png
int Render(const std::vector<std::string>& args, const TStreams& io);
// linkweave-cli hit MAP.lwm, points on `in`
int Hit(const std::vector<std::string>& args, const TStreams& io);
// linkweave-cli trace [--tolerance T] PICTURE X Y
int Trace(const std::vector<std::string>& args, const TStreams& io);
// linkweave-cli trace-all [--tolerance T] [--min-area A] [--max-regions N] PICTURE
int TraceAll(const std::vector<std::string>& args, const TStreams& io);
// linkweave-cli html|page|check [--style classic|modern|svg] [--responsive]
// [--highlight] [--script-file NAME] MAP.lwm
int Html(const std::vector<std::string>& args, const TStreams& io);
int Page(const std::vector<std::string>& args, const TStreams& io);
int Check(const std::vector<std::string>& args, const TStreams& io);
// linkweave-cli export --format wiki|ncsa|cern [--wiki-base URL] MAP.lwm
int Export(const std::vector<std::string>& args, const TStreams& io);
