// The host allocator. Every block the plug-in takes (but its IDFile) comes from here;
// it throws std::bad_alloc rather than return null.
#pragma once
#include <cstddef>

namespace D2Oraziv {
void* RTLCompatibleNewDelegate(std::size_t size);
void RTLCompatibleDeleteDelegate(void* block) noexcept;
}  // namespace D2Oraziv
