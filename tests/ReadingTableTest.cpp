/*
 * Tests ReadingTable, an array of WideString cells reached through items, itemCount and capacity.
 * Cells are added with Append and room is made with Reserve. The tests cover how Append grows the
 * array, how Reserve leaves it alone or enlarges it, and GrownCapacity's refusal to pass 32 bits.
 * The failure tests turn on host::testing's copy and allocation failures and check through
 * LiveBlocks that a failed Append or Reserve leaves the cells, count, block and capacity as they
 * were and leaks nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "host/Testing.h"
#include "service/ReadingTable.h"

namespace {

WideString Text(const std::string& s) { return WideString(s.c_str(), -1); }

// A table reserved for exactly `capacity` cells and filled with "0", "1", …
std::unique_ptr<ReadingTable> FullTable(std::uint32_t capacity)
{
    auto table = std::make_unique<ReadingTable>();
    // Reserving first makes capacity equal the cell count, so the next Append in a test is forced
    // to grow.
    table->Reserve(capacity);
    for (std::uint32_t i = 0; i < capacity; ++i) table->Append(Text(std::to_string(i)));
    return table;
}

void ExpectCells(const ReadingTable& table, std::uint32_t count)
{
    // ASSERT returns from this helper only, which keeps the loop from reading cells that are not
    // there when the count is wrong.
    ASSERT_EQ(table.itemCount, count);
    for (std::uint32_t i = 0; i < count; ++i) EXPECT_EQ(table.items[i].ToUTF8(), std::to_string(i));
}

TEST(ReadingTable, FirstAppendToANewTableMakesRoomForEight)
{
    ReadingTable table;
    table.Append(Text("0"));
    EXPECT_EQ(table.capacity, 8u);
    ExpectCells(table, 1);
}

TEST(ReadingTable, AFullTableGrowsByHalf)
{
    const struct {
        std::uint32_t full, grown;
    } cases[] = {{1, 8}, {2, 8}, {3, 8}, {4, 6}, {5, 7}, {8, 12}, {12, 18}, {18, 27}, {27, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        auto table = FullTable(c.full);
        table->Append(Text(std::to_string(c.full)));
        EXPECT_EQ(table->capacity, c.grown);
        ExpectCells(*table, c.full + 1);
    }
    // 125412 + 62706 = 188118 under the same rule.
    EXPECT_EQ(ReadingTable::GrownCapacity(125412, 125412), 188118u);
}

TEST(ReadingTable, GrowthFromEmptyRunsEightTwelveEighteen)
{
    ReadingTable table;
    std::vector<std::uint32_t> capacities;
    // Each new capacity is recorded once. 681 is less than 700, so the last appends grow the table
    // to 1021.
    for (std::uint32_t i = 0; i < 700; ++i) {
        table.Append(Text(std::to_string(i)));
        if (capacities.empty() || capacities.back() != table.capacity) capacities.push_back(table.capacity);
    }
    EXPECT_EQ(capacities, (std::vector<std::uint32_t>{8, 12, 18, 27, 40, 60, 90, 135, 202, 303, 454, 681, 1021}));
    ExpectCells(table, 700);
}

TEST(ReadingTable, GrowthRefusesToWrapPastThirtyTwoBits)
{
    // 3000000000 + 1500000000 = 4500000000, which is more than 4294967295, so GrownCapacity throws
    // instead of wrapping.
    EXPECT_THROW(ReadingTable::GrownCapacity(3000000000u, 3000000000u), std::length_error);
    EXPECT_THROW(ReadingTable::GrownCapacity(UINT32_MAX, UINT32_MAX), std::length_error);
}

TEST(ReadingTable, AppendingACellOfTheTableItselfToAFullTable)
{
    auto table = FullTable(8);
    // The argument refers into the block that growth replaces, so it has to be copied before that
    // block is freed. Cell 8 then reads "3".
    table->Append(table->items[3]);
    EXPECT_EQ(table->capacity, 12u);
    EXPECT_EQ(table->items[8].ToUTF8(), "3");
}

TEST(ReadingTable, ReserveNeverShrinksAndKeepsTheCells)
{
    ReadingTable empty;
    // Reserving nothing on an empty table allocates no block.
    empty.Reserve(0);
    EXPECT_EQ(empty.items, nullptr);

    auto table = FullTable(5);
    WideString* block = table->items;
    // A smaller request keeps the same block and capacity.
    table->Reserve(3);
    EXPECT_EQ(table->items, block);
    EXPECT_EQ(table->capacity, 5u);
    table->Reserve(11);
    EXPECT_EQ(table->capacity, 11u);
    ExpectCells(*table, 5);
}

TEST(ReadingTable, ReleasingFreesEveryBlock)
{
    const std::size_t before = host::testing::LiveBlocks();
    {
        auto table = FullTable(20);
        table->Append(Text("a cell long enough to take a block of its own"));
        EXPECT_GT(host::testing::LiveBlocks(), before);
    }
    EXPECT_EQ(host::testing::LiveBlocks(), before);
}

// A failure while growing leaves the table exactly as it was, and nothing is leaked.
TEST(ReadingTable, FailedGrowthLeavesTheTableUnchanged)
{
    // Growing a full table of eight copies the eight stored cells and then the new one. Failing at
    // each of those nine copies in turn must roll back every time.
    for (std::size_t nthCopy = 1; nthCopy <= 9; ++nthCopy) {
        SCOPED_TRACE(nthCopy);
        auto table = FullTable(8);
        WideString* block = table->items;
        const std::size_t blocks = host::testing::LiveBlocks();
        const WideString cell = Text("8");
        host::testing::FailStringCopyAt(nthCopy);  // 1–8: a stored cell, 9: the added one
        EXPECT_THROW(table->Append(cell), std::bad_alloc);
        host::testing::FailStringCopyAt(0);
        EXPECT_EQ(table->items, block);
        EXPECT_EQ(table->capacity, 8u);
        ExpectCells(*table, 8);
        // The block count shows that the new block and the copies already made were all freed.
        EXPECT_EQ(host::testing::LiveBlocks(), blocks);
    }
    auto table = FullTable(8);
    const std::size_t blocks = host::testing::LiveBlocks();
    const WideString cell = Text("8");
    // The first allocation, the new block itself, fails, first in Append and then in Reserve.
    host::testing::FailAllocationAt(1);
    EXPECT_THROW(table->Append(cell), std::bad_alloc);
    // The comma operator turns the failure on again just before Reserve, inside the EXPECT_THROW.
    EXPECT_THROW((host::testing::FailAllocationAt(1), table->Reserve(100)), std::bad_alloc);
    EXPECT_EQ(table->capacity, 8u);
    ExpectCells(*table, 8);
    EXPECT_EQ(host::testing::LiveBlocks(), blocks);
}

TEST(ReadingTable, AFailedCopyIntoRoomLeavesTheCountAlone)
{
    auto table = FullTable(4);
    // With room for eight, Append copies the cell without growing. A failed copy leaves the count
    // at 4, and a retry succeeds.
    table->Reserve(8);
    const WideString cell = Text("4");
    host::testing::FailStringCopyAt(1);
    EXPECT_THROW(table->Append(cell), std::bad_alloc);
    ExpectCells(*table, 4);
    table->Append(cell);
    ExpectCells(*table, 5);
}

}  // namespace
