#pragma once

#include <cstdint>

// A counting allocator (operator new and delete) for the benchmarks that
// report a peak heap: linked in, it counts every C++ allocation.

// Starts a new peak at the bytes in use now, and returns them.
std::int64_t StartHeapPeak();
// The most bytes in use since StartHeapPeak.
std::int64_t HeapPeak();
