#pragma once

#include "document/MapDocument.h"

#include <string>

// Checks a record that came from outside (a map file) before it replaces the
// document: the element count, the last point of each element in use and
// every text length in use. Returns the first fault found, in words for the
// user ("it counts 101 elements, outside 0 to 100"), or an empty text when
// the record can be used.
std::string FindRecordFault(const TMapDocument& document);
