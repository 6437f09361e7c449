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

TEST(WholeTable, FirstAndLastCells)
{
    EXPECT_EQ(CellAt(0), "yī");
    EXPECT_EQ(CellAt(125411), "YU4,26;");
    EXPECT_EQ(Row(table_shape::kLastCodePoint).pinyin, "yù");
}

TEST(WholeTable, FiguresOfEveryRow)
{
    const Figures f = Compute(table_shape::kFirstCodePoint, table_shape::kLastCodePoint);
    EXPECT_EQ(f.placeholder, 23);
    EXPECT_TRUE(f.nonBopomofo.empty()) << f.nonBopomofo.size() << " Zhuyin cells hold other characters";
    EXPECT_TRUE(f.derivedDepartures.empty());
    EXPECT_EQ(f.ownKeyRows, (std::vector<std::uint32_t>{0x5462}));
    EXPECT_EQ(f.pinyinMinLength, 1u);
    EXPECT_EQ(f.pinyinMaxLength, 6u);
    // stroke counts 1 to 36, 39 and 51
    std::set<int> counts;
    for (const auto& [strokes, rows] : f.strokes) counts.insert(strokes);
    std::set<int> wanted{39, 51};
    for (int s = 1; s <= 36; ++s) wanted.insert(s);
    EXPECT_EQ(counts, wanted);
    // the syllables of the inventory that occur, and the two syllabic nasals
    std::set<std::string> nasals;
    for (const std::string& s : f.syllables)
        if (s == "m" || s == "n") nasals.insert(s);
    EXPECT_EQ(nasals, (std::set<std::string>{"m", "n"}));
    // the rows spell 405 syllables of the inventory besides the nasals
    EXPECT_EQ(f.syllables.size() - nasals.size(), 405u);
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
