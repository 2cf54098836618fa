// Counts what the game asks of the heap, by standing in for the global operator new of the benchmark alone.
#include <cstdlib>
#include <new>

#include "bench/measure.h"

namespace {

// This and the counter are per thread, so only what the measured thread allocates is counted and
// no lock or atomic is needed.
thread_local bool t_counting = false;
// It is not set back to zero here, so a stretch of code is measured by the difference between two
// readings.
thread_local std::uint64_t t_made = 0;

void* Allocate(std::size_t size) {
    if (t_counting) ++t_made;
    // malloc may answer null for zero bytes, which would pass for a failure, while new has to
    // return a real pointer even then.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (t_counting) ++t_made;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment: 100 bytes at 64 become 163 /
    // 64 * 64 = 128.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void allocations::Count(bool on) { t_counting = on; }
std::uint64_t allocations::Made() { return t_made; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        // An exception leaving a noexcept function would end the program, so failure is turned
        // into null here.
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// Memory from malloc and from aligned_alloc both goes back through free, so no form of delete
// needs the size or alignment it is given.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
