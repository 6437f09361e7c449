// A row as the data checks expect the service to answer it, all six cells, and the check itself.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/Figures.h"

namespace rubytest {

struct RowCase {
    std::uint32_t codePoint;
    RowCells cells;
};

inline std::string Hex(std::uint32_t codePoint)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

inline void ExpectRow(const RowCase& c)
{
    SCOPED_TRACE(Hex(c.codePoint));
    const RowCells& row = Row(c.codePoint);
    EXPECT_EQ(row.pinyin, c.cells.pinyin);
    EXPECT_EQ(row.capitalized, c.cells.capitalized);
    EXPECT_EQ(row.upper, c.cells.upper);
    EXPECT_EQ(row.zhuyin, c.cells.zhuyin);
    EXPECT_EQ(row.strokes, c.cells.strokes);
    EXPECT_EQ(row.key, c.cells.key);
}

}  // namespace rubytest
