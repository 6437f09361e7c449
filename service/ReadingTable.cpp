/*
 * Keeps cells in raw storage from the allocator delegates, building and destroying each WideString
 * by hand. Append copies a cell into spare room. When there is none, MoveToNewBlock copies
 * everything into a block sized by GrownCapacity and frees the old block only after every copy has
 * succeeded.
 */
#include "service/ReadingTable.h"

#include <new>
#include <stdexcept>

#include "host/Allocator.h"

namespace {

WideString* AllocateCells(std::uint32_t room)
{
    return static_cast<WideString*>(
        D2Oraziv::RTLCompatibleNewDelegate(static_cast<std::size_t>(room) * sizeof(WideString)));
}

void DestroyCells(WideString* cells, std::uint32_t count) noexcept
{
    for (std::uint32_t i = 0; i < count; ++i) cells[i].~WideString();
}

}  // namespace

void* ReadingTable::operator new(std::size_t size)
{
    return D2Oraziv::RTLCompatibleNewDelegate(size);
}

void ReadingTable::operator delete(void* block) noexcept
{
    D2Oraziv::RTLCompatibleDeleteDelegate(block);
}

ReadingTable::~ReadingTable()
{
    if (items != nullptr) {
        DestroyCells(items, itemCount);
        D2Oraziv::RTLCompatibleDeleteDelegate(items);
    }
}

std::uint32_t ReadingTable::GrownCapacity(std::uint32_t capacity, std::uint32_t count)
{
    // At UINT32_MAX, count + 1 below would wrap to zero.
    if (count == UINT32_MAX) throw std::length_error("reading table is full");
    // Small tables jump to 8; for instance, a full table of 8 grows to 12, then 12 grows to 18.
    std::uint32_t room = capacity <= 3 ? 8 : capacity;
    while (room < count + 1) {
        const std::uint32_t next = static_cast<std::uint32_t>(3u * room) >> 1;
        // Past about 1.43 billion cells the step wraps; refuse rather than shrink.
        if (next <= room) throw std::length_error("reading table cannot grow further");
        room = next;
    }
    return room;
}

void ReadingTable::Append(const WideString& cell)
{
    if (items != nullptr && itemCount < capacity) {
        // If this copy throws, itemCount is not raised, so the table stays as it was.
        new (items + itemCount) WideString(cell);
        ++itemCount;
        return;
    }
    MoveToNewBlock(GrownCapacity(capacity, itemCount), &cell);
}

void ReadingTable::Reserve(std::uint32_t n)
{
    if (capacity >= n) return;
    MoveToNewBlock(n, nullptr);
}

void ReadingTable::MoveToNewBlock(std::uint32_t room, const WideString* added)
{
    WideString* block = AllocateCells(room);
    std::uint32_t built = 0;
    try {
        for (; built < itemCount; ++built) new (block + built) WideString(items[built]);
        // The old storage is still intact here, so a cell of this very table can be added.
        if (added != nullptr) {
            new (block + built) WideString(*added);
            ++built;
        }
    } catch (...) {
        // Only the cells built so far are destroyed; items is untouched, so the table keeps its
        // old contents.
        DestroyCells(block, built);
        D2Oraziv::RTLCompatibleDeleteDelegate(block);
        throw;
    }
    if (items != nullptr) {
        DestroyCells(items, itemCount);
        D2Oraziv::RTLCompatibleDeleteDelegate(items);
    }
    items = block;
    capacity = room;
    // built is the old count, plus one when a cell was added.
    itemCount = built;
}
