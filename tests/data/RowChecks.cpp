#include "data/RowChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace rubytest {
namespace {

testing::Message CodePoint(std::uint32_t codePoint)
{
    return testing::Message() << CodePointName(codePoint);
}

std::vector<std::uint32_t> RowsWithStrokes(std::uint32_t first, int strokes)
{
    std::vector<std::uint32_t> rows;
    for (std::uint32_t c = first; c < first + 100; ++c)
        if (std::atoi(Row(c).strokes.c_str()) == strokes) rows.push_back(c);
    return rows;
}

}  // namespace

std::string CodePointName(std::uint32_t codePoint)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

void ExpectRows(const std::vector<RowCase>& rows)
{
    for (const RowCase& c : rows) {
        SCOPED_TRACE(CodePoint(c.codePoint));
        const RowCells& row = Row(c.codePoint);
        EXPECT_EQ(row.pinyin, c.cells.pinyin);
        EXPECT_EQ(row.capitalized, c.cells.capitalized);
        EXPECT_EQ(row.upper, c.cells.upper);
        EXPECT_EQ(row.zhuyin, c.cells.zhuyin);
        EXPECT_EQ(row.strokes, c.cells.strokes);
        EXPECT_EQ(row.key, c.cells.key);
    }
}

void ExpectRoutines(const std::vector<RoutineFigures>& routines)
{
    for (const RoutineFigures& r : routines) {
        SCOPED_TRACE(testing::Message() << "FillReadings" << std::hex << std::uppercase << r.first);
        const BlockFigures f = Compute(r.first, r.first + 99);
        if (!r.tones.empty()) {
            EXPECT_EQ(f.tones, r.tones);
        }
        if (r.strokeMin) {
            EXPECT_EQ(f.StrokeMin(), r.strokeMin);
        }
        if (r.strokeMax) {
            EXPECT_EQ(f.StrokeMax(), r.strokeMax);
        }
        if (!r.strokeMinRows.empty()) {
            EXPECT_EQ(RowsWithStrokes(r.first, f.StrokeMin()), r.strokeMinRows);
        }
        if (!r.strokeMaxRows.empty()) {
            EXPECT_EQ(RowsWithStrokes(r.first, f.StrokeMax()), r.strokeMaxRows);
        }
        for (const auto& [strokes, rows] : r.strokeCounts)
            EXPECT_EQ(f.strokes.count(strokes) ? f.strokes.at(strokes) : 0, rows) << strokes << " strokes";
        EXPECT_EQ(f.placeholders, r.placeholders);
        EXPECT_EQ(f.neutralRows, r.neutral);
        EXPECT_EQ(f.umlautRows, r.umlaut);
        EXPECT_EQ(f.leadingDotRows, r.leadingDot);
        EXPECT_EQ(f.zhuyinOtherTone, r.otherTone);
        EXPECT_EQ(f.zhuyinOtherSyllable, r.otherSyllable);
        EXPECT_EQ(f.zhuyinSeveralSyllables, r.several);
    }
}

void ExpectDepartures(std::uint32_t first, std::uint32_t last, const std::vector<Departure>& listed)
{
    std::vector<std::uint32_t> listedRows;
    for (const Departure& d : listed) {
        SCOPED_TRACE(CodePoint(d.codePoint));
        const RowCells& row = Row(d.codePoint);
        EXPECT_EQ(row.zhuyin, d.zhuyin);
        EXPECT_EQ(ZhuyinKindOf(row), d.kind);
        listedRows.push_back(d.codePoint);
    }
    std::vector<std::uint32_t> departing;
    for (std::uint32_t c = first; c <= last; ++c)
        if (ZhuyinKindOf(Row(c)) != ZhuyinKind::Rule) departing.push_back(c);
    EXPECT_EQ(departing, listedRows);
}

void ExpectPositions(const std::vector<PositionCase>& cells)
{
    for (const PositionCase& p : cells) EXPECT_EQ(CellAt(p.position), p.cell) << "position " << p.position;
}

void ExpectRoutineEnds(std::span<const RoutineEnds> routines)
{
    for (const RoutineEnds& r : routines) {
        SCOPED_TRACE(testing::Message() << "routine U+" << std::hex << std::uppercase << r.first);
        const std::uint32_t last = r.first + 99;
        EXPECT_EQ(Row(r.first), r.firstRow);
        EXPECT_EQ(Row(last), r.lastRow);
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
    EXPECT_EQ(Compute(first, last).ownZhuyinRows, codePoints);
}

}  // namespace rubytest
