/*
 * Replaces the global operator new and delete to count the bytes in use and their peak. Each block
 * carries its size in 16 bytes ahead of the caller's pointer, which delete steps back over to
 * subtract it.
 */
#include "HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> HeapNow{0};
std::atomic<std::int64_t> Peak{0};

} // namespace

std::int64_t StartHeapPeak()
{
    Peak = HeapNow.load();
    return Peak;
}

std::int64_t HeapPeak() { return Peak; }

void* operator new(std::size_t size)
{
    // 16 bytes, more than the size needs, keep the caller's pointer on malloc's usual 16-byte
    // boundary.
    void* p = std::malloc(size + 16);
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = size;
    const std::int64_t now = HeapNow += static_cast<std::int64_t>(size);
    // A failed exchange reloads `peak`, so the loop ends once `now` is stored or another thread
    // has stored at least as much.
    for (std::int64_t peak = Peak; now > peak && !Peak.compare_exchange_weak(peak, now);) {}
    return static_cast<char*>(p) + 16;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept
{
    if (!p) return;
    char* base = static_cast<char*>(p) - 16;
    HeapNow -= static_cast<std::int64_t>(*reinterpret_cast<std::size_t*>(base));
    std::free(base);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
