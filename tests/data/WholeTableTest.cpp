// Checks on the whole table, which hold once every block is in.
#include <gtest/gtest.h>

#include <memory>

#include "data/Figures.h"
#include "data/RowChecks.h"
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

TEST(WholeTable, FirstAndLastCells)
{
    ExpectFigure("the cell at position 0, the Pinyin of U+4E00", CellAt(0), "yī");
    ExpectFigure("the cell at position 125411, the ReadingKey of U+9FA5", CellAt(125411), "YU4,26;");
    ExpectFigure("the Pinyin of U+9FA5", Row(table_shape::kLastCodePoint).pinyin, "yù");
}

TEST(WholeTable, FiguresOfEveryRow)
{
    const Figures f = Compute(table_shape::kFirstCodePoint, table_shape::kLastCodePoint);
    ExpectFigure("the placeholder rows", f.placeholder, 23);
    EXPECT_TRUE(f.nonBopomofo.empty()) << f.nonBopomofo.size() << " Zhuyin cells hold other characters";
    EXPECT_TRUE(f.derivedDepartures.empty());
    ExpectFigure("the keys that do not follow their Pinyin", f.ownKeyRows, Cells{0x5462});
    ExpectFigure("the shortest Pinyin", f.pinyinMinLength, 1u);
    ExpectFigure("the longest Pinyin", f.pinyinMaxLength, 6u);
    std::set<int> counts;
    for (const auto& [strokes, rows] : f.strokes) counts.insert(strokes);
    ExpectFigure("the stroke counts of the table", counts,
                 std::set<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                               21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 39, 51});
    // the syllables of the inventory that occur, and the syllabic nasals m and n
    std::set<std::string> nasals;
    for (const std::string& s : f.syllables)
        if (s == "m" || s == "n") nasals.insert(s);
    ExpectFigure("the syllabic nasals", nasals, std::set<std::string>{"m", "n"});
    ExpectFigure("the syllables besides the nasals", f.syllables.size() - nasals.size(), 405u);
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
