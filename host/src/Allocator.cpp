/*
 * Routes the host's block allocations through malloc and free. It keeps a process-wide count of
 * blocks still live and a per-thread count of allocations made, so a test can read both and make
 * the nth allocation from now throw std::bad_alloc.
 */
#include "host/Allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "FaultCounter.h"
#include "host/Testing.h"

namespace {
std::atomic<std::size_t> gLiveBlocks{0};
// initial-exec: the host library is loaded with the program, and counting must stay cheap.
thread_local host::detail::FaultCounter gAllocations __attribute__((tls_model("initial-exec")));
}  // namespace

namespace D2Oraziv {

void* RTLCompatibleNewDelegate(std::size_t size)
{
    // The fault check comes before malloc, so a refused allocation takes no block and leaves the
    // live count unchanged.
    if (gAllocations.Next()) throw std::bad_alloc();
    // A zero size asks malloc for one byte.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    gLiveBlocks.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void RTLCompatibleDeleteDelegate(void* block) noexcept
{
    // A null block is ignored so that it does not lower the live count.
    if (block == nullptr) return;
    gLiveBlocks.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}

}  // namespace D2Oraziv

namespace host::testing {
std::size_t LiveBlocks() { return gLiveBlocks.load(std::memory_order_relaxed); }
std::size_t Allocations() { return gAllocations.Count(); }
void FailAllocationAt(std::size_t nth) { gAllocations.FailAt(nth); }
}  // namespace host::testing
