// Checks that the data tests of every block make on each filler routine's rows.
#pragma once
#include <gtest/gtest.h>

#include "data/Figures.h"

namespace rubytest {

// The first and the last row of the routine that starts at `first`, all six cells, and its first
// and last cell by table position: the Pinyin of its first row and the key of its last.
inline void ExpectRoutineEnds(std::uint32_t first, const RowCells& firstRow,
                              const RowCells& lastRow)
{
    SCOPED_TRACE(testing::Message() << "FillReadings" << std::hex << std::uppercase << first);
    const std::uint32_t last = first + 99;
    EXPECT_EQ(Row(first), firstRow);
    EXPECT_EQ(Row(last), lastRow);
    EXPECT_EQ(CellAt(PositionOf(first)), firstRow.pinyin);
    EXPECT_EQ(CellAt(PositionOf(last, 5)), lastRow.key);
}

}  // namespace rubytest
