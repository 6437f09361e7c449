/*
 * Runs the block checks shared by the data tests against the cached service answers and the
 * helpers in Figures. Each helper walks the caller's list and adds one failure for each mismatch.
 * Failures are tagged with the code point in upper-case hex, so a failure names its row.
 */
#include "data/BlockChecks.h"

#include <gtest/gtest.h>

#include <vector>

namespace rubytest {

void ExpectRows(std::span<const std::pair<std::uint32_t, RowCells>> rows)
{
    for (const auto& [codePoint, cells] : rows)
        EXPECT_EQ(Row(codePoint), cells) << "U+" << std::hex << std::uppercase << codePoint;
}

void ExpectRoutineEnds(std::span<const RoutineEnds> routines)
{
    for (const RoutineEnds& r : routines) {
        SCOPED_TRACE(testing::Message() << "routine U+" << std::hex << std::uppercase << r.first);
        // A routine spans 100 code points, so a routine starting at U+4E00 ends at U+4E63.
        const std::uint32_t last = r.first + 99;
        EXPECT_EQ(Row(r.first), r.firstRow);
        EXPECT_EQ(Row(last), r.lastRow);
        // Column 0 of a row is its Pinyin and column 5 is its key, so these are the routine's
        // first and last table positions.
        EXPECT_EQ(CellAt(PositionOf(r.first, 0)), r.firstRow.pinyin);
        EXPECT_EQ(CellAt(PositionOf(last, 5)), r.lastRow.key);
    }
}

void ExpectZhuyinDepartures(std::uint32_t first, std::uint32_t last,
                            std::span<const ListedDeparture> listed)
{
    std::vector<std::uint32_t> codePoints;
    for (const ListedDeparture& d : listed) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << std::uppercase << d.codePoint);
        const RowCells& row = Row(d.codePoint);
        EXPECT_EQ(row.pinyin, d.pinyin);
        EXPECT_EQ(row.zhuyin, d.zhuyin);
        EXPECT_EQ(ZhuyinKindOf(row), d.kind);
        EXPECT_EQ(row.key, RuleKey(row.pinyin, row.strokes)) << "the key follows the Pinyin";
        codePoints.push_back(d.codePoint);
    }
    // The listed code points must equal, in the same order, what Compute collects for the range.
    EXPECT_EQ(Compute(first, last).ownZhuyinRows, codePoints);
}

}  // namespace rubytest
