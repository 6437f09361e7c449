// Checks on the whole table, which hold once every block is in.
#include <gtest/gtest.h>

#include <memory>

#include "data/Figures.h"
#include "host/Testing.h"
#include "service/Rubydata.h"

namespace rubytest {
namespace {

TEST(WholeTable, OneBlockOfEveryCellBuiltFromItsLiteral)
{
    const std::size_t allocations = host::testing::Allocations();
    const std::size_t wide = host::testing::WideLiteralStrings();
    const std::size_t narrow = host::testing::NarrowLiteralStrings();
    IPMUnknown* instance = CreateRubydata(nullptr);
    const ReadingTable& table = *static_cast<Rubydata*>(instance)->table;
    EXPECT_EQ(table.itemCount, 125412u);
    EXPECT_EQ(table.capacity, 125412u);
    EXPECT_EQ(host::testing::Allocations() - allocations, 3u) << "object, table, one storage block";
    EXPECT_EQ(host::testing::WideLiteralStrings() - wide, 83608u);
    EXPECT_EQ(host::testing::NarrowLiteralStrings() - narrow, 41804u);
    DestroyRubydata(instance);
}

// The first cell of the table is the Pinyin of U+4E00, the last the key of U+9FA5, as their data
// files and the rules give them.
TEST(WholeTable, FirstAndLastCells)
{
    const RowCells& first = DataFileRow(table_shape::kFirstCodePoint);
    const RowCells& last = DataFileRow(table_shape::kLastCodePoint);
    ASSERT_FALSE(first.pinyin.empty());
    ASSERT_FALSE(last.key.empty());
    EXPECT_EQ(CellAt(0), first.pinyin);
    EXPECT_EQ(CellAt(table_shape::kCellCount - 1), last.key);
    EXPECT_EQ(Row(table_shape::kLastCodePoint), last);
}

// Every cell of a service's table, by its position (code point − U+4E00) × 6 + column, is the cell
// of that row and column that its data file and the rules give.
TEST(WholeTable, EveryCellByPositionIsThatOfItsRowAndColumn)
{
    IPMUnknown* instance = CreateRubydata(nullptr);
    const ReadingTable& table = *static_cast<Rubydata*>(instance)->table;
    ASSERT_EQ(table.itemCount, table_shape::kCellCount);
    int mismatches = 0;
    for (std::uint32_t position = 0; position < table_shape::kCellCount && mismatches < 20; ++position) {
        const RowCells& row = DataFileRow(table_shape::kFirstCodePoint + position / table_shape::kCellsPerRow);
        const std::string& expected = row[position % table_shape::kCellsPerRow];
        const std::string answered = table.items[position].ToUTF8();
        if (answered == expected) continue;
        ++mismatches;
        ADD_FAILURE() << "cell " << position << " holds \"" << answered << "\"; its row's data file and the rules give \""
                      << expected << "\"";
    }
    DestroyRubydata(instance);
}

TEST(WholeTable, EightBitCellsHoldOnlyKeyCharacters)
{
    for (std::uint32_t c = table_shape::kFirstCodePoint; c <= table_shape::kLastCodePoint; ++c) {
        const RowCells& row = Row(c);
        for (const std::string* cell : {&row.strokes, &row.key}) {
            for (const char ch : *cell) {
                const bool allowed = (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ',' || ch == ';';
                ASSERT_TRUE(allowed) << std::hex << c << ": " << *cell;
            }
        }
        ASSERT_EQ(row.key.size(), Characters(row.pinyin) + 5) << std::hex << c;
    }
}

}  // namespace
}  // namespace rubytest
