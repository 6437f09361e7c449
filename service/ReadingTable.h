// The growable array of cells that a reading service owns: six cells per code point,
// the row of U+4E00 first.
#pragma once
#include <cstddef>
#include <cstdint>

#include "host/WideString.h"

class ReadingTable {
public:
    ReadingTable() noexcept = default;
    ReadingTable(const ReadingTable&) = delete;
    ReadingTable& operator=(const ReadingTable&) = delete;
    // Destroys the cells and frees the storage.
    ~ReadingTable();

    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    // Copies the cell onto the end, growing the storage when it is full (8, 12, 18, 27, …).
    // On failure the table is as it was and the exception passes on.
    void Append(const WideString& cell);
    // Makes room for at least n cells; never shrinks.
    void Reserve(std::uint32_t n);

    // The capacity the next growth of a full table of `capacity` cells holding `count` cells
    // would choose; throws std::length_error where 32 bits cannot hold a larger one.
    static std::uint32_t GrownCapacity(std::uint32_t capacity, std::uint32_t count);

    std::uint32_t capacity = 0;
    std::uint32_t itemCount = 0;
    WideString* items = nullptr;

private:
    // Copies the stored cells (and `added`, when given) into a new block of `room` cells,
    // then replaces the storage with it.
    void MoveToNewBlock(std::uint32_t room, const WideString* added);
};
