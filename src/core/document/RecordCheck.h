#pragma once

#include "document/MapDocument.h"

#include "base/Message.h"

#include <optional>

// Checks a record that came from outside (a map file) before it replaces the
// document: the element count, the last point of each element in use and
// every text length in use. Returns the first fault found, in words for the
// user ("it counts 101 elements, outside 0 to 100"), or nothing when the
// record can be used.
std::optional<TMessage> FindRecordFault(const TMapDocument& document);
