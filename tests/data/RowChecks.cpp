#include "data/RowChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Rules.h"
#include "Utf8.h"
#include "table/TableShape.h"

namespace rubytest {
namespace {

int Strokes(std::uint32_t codePoint) { return std::atoi(Row(codePoint).strokes.c_str()); }

template <class T, class Actual>
void ExpectPinned(const Pinned<T>& pinned, const Actual& actual, const char* what)
{
    if (pinned) {
        EXPECT_EQ(actual, *pinned) << what;
    }
}

// Each pinned count of the map, a count that does not occur being 0.
template <class Key>
void ExpectCounts(const std::map<Key, int>& pinned, const std::map<Key, int>& actual, const char* what)
{
    for (const auto& [key, rows] : pinned) {
        const auto found = actual.find(key);
        EXPECT_EQ(found == actual.end() ? 0 : found->second, rows) << what << " " << key;
    }
}

// What both a routine's and a block's figures may pin.
template <class Expected>
void ExpectShared(const Expected& g, const Figures& f)
{
    ExpectPinned(g.tones, f.tones, "tones");
    ExpectPinned(g.neutralTone, f.neutralTone, "neutral-tone rows");
    ExpectPinned(g.ownZhuyin, f.ownZhuyin, "rows with a Zhuyin of their own");
    ExpectPinned(g.placeholders, f.placeholders, "placeholder rows");
    ExpectPinned(g.neutralRows, f.neutralRows, "neutral-tone rows");
    ExpectPinned(g.otherTone, f.zhuyinOtherTone, "Zhuyin of another tone");
    ExpectPinned(g.otherSyllable, f.zhuyinOtherSyllable, "Zhuyin of another syllable");
    ExpectPinned(g.severalSyllables, f.zhuyinSeveralSyllables, "Zhuyin of two syllables");
    ExpectPinned(g.umlautRows, f.umlautRows, "rows with ü");
    ExpectPinned(g.leadingDotRows, f.leadingDotRows, "Zhuyin beginning with the dot");
    ExpectPinned(g.leadingDotCount, static_cast<int>(f.leadingDotRows.size()), "Zhuyin beginning with the dot");
    ExpectCounts(g.zhuyinToneCounts, f.zhuyinTones, "Zhuyin in tone notation");
    ExpectPinned(g.strokeMin, f.StrokeMin(), "lowest stroke count");
    ExpectPinned(g.strokeMax, f.StrokeMax(), "highest stroke count");
    ExpectPinned(g.strokes, f.strokes, "stroke counts");
    ExpectCounts(g.strokeCounts, f.strokes, "rows with strokes");
    ExpectPinned(g.distinctKeys, static_cast<int>(f.keys.size()), "distinct keys");
    ExpectPinned(g.pinyinMinLength, f.pinyinMinLength, "shortest Pinyin");
    ExpectPinned(g.pinyinMaxLength, f.pinyinMaxLength, "longest Pinyin");
    ExpectPinned(g.zhuyinMinLength, f.zhuyinMinLength, "shortest Zhuyin");
    ExpectPinned(g.zhuyinMaxLength, f.zhuyinMaxLength, "longest Zhuyin");
}

// The rows from first to last holding a stroke count.
Cells RowsWithStrokes(std::uint32_t first, std::uint32_t last, int strokes)
{
    Cells rows;
    for (std::uint32_t c = first; c <= last; ++c)
        if (Strokes(c) == strokes) rows.push_back(c);
    return rows;
}

}  // namespace

std::string CodePointName(std::uint32_t codePoint)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

std::set<std::string> BopomofoLetters()
{
    std::set<std::string> letters;
    for (char32_t c = U'\u3105'; c <= U'\u3129'; ++c) letters.insert(tablegen::EncodeUtf8(std::u32string(1, c)));
    return letters;
}

void ExpectRows(std::span<const RowCase> rows)
{
    for (const RowCase& c : rows) EXPECT_EQ(Row(c.codePoint), c.cells) << CodePointName(c.codePoint);
}

void ExpectPositions(std::span<const PositionCase> cells)
{
    for (const PositionCase& p : cells) EXPECT_EQ(CellAt(p.position), p.cell) << "position " << p.position;
}

void ExpectRoutines(std::span<const RoutineFigures> routines)
{
    for (const RoutineFigures& r : routines) {
        const std::uint32_t last =
            r.last != 0 ? r.last
                        : std::min(r.first + table_shape::kRowsPerRoutine - 1, table_shape::kLastCodePoint);
        SCOPED_TRACE(CodePointName(r.first) + " to " + CodePointName(last));
        const Figures f = Compute(r.first, last);
        ExpectShared(r, f);
        ExpectPinned(r.firstRow, Row(r.first), "first row");
        ExpectPinned(r.lastRow, Row(last), "last row");
        if (r.irregularRows) {
            Cells irregular;
            for (std::uint32_t c = r.first; c <= last; ++c)
                if (KindOf(Row(c)) != RowKind::Ordinary) irregular.push_back(c);
            EXPECT_EQ(irregular, *r.irregularRows) << "rows that are not ordinary";
        }
        ExpectPinned(r.departures, ZhuyinDepartures(r.first, last), "Zhuyin departures");
        ExpectPinned(r.umlautCount, static_cast<int>(f.umlautRows.size()), "rows with ü");
        if (r.zhuyinWithIu) {
            int withIu = 0;
            for (std::uint32_t c = r.first; c <= last; ++c)
                withIu += Row(c).zhuyin.find("ㄩ") != std::string::npos;
            EXPECT_EQ(withIu, *r.zhuyinWithIu) << "Zhuyin with ㄩ";
        }
        if (r.strokeMinRows) {
            EXPECT_EQ(RowsWithStrokes(r.first, last, f.StrokeMin()), *r.strokeMinRows);
        }
        if (r.strokeMaxRows) {
            EXPECT_EQ(RowsWithStrokes(r.first, last, f.StrokeMax()), *r.strokeMaxRows);
        }
        if (r.singleDigitStrokeRows || r.twoDigitStrokeRows) {
            Cells single, two;
            for (std::uint32_t c = r.first; c <= last; ++c) (Strokes(c) < 10 ? single : two).push_back(c);
            ExpectPinned(r.singleDigitStrokeRows, single, "rows of fewer than 10 strokes");
            ExpectPinned(r.twoDigitStrokeRows, two, "rows of 10 strokes or more");
        }
        ExpectPinned(r.strokeFalls, f.strokeFalls, "rows with fewer strokes than the row before");
        ExpectPinned(r.strokeFallCount, static_cast<int>(f.strokeFalls.size()),
                    "rows with fewer strokes than the row before");
        ExpectPinned(r.distinctPinyin, static_cast<int>(f.pinyin.size()), "distinct Pinyin");
        ExpectPinned(r.distinctZhuyin, static_cast<int>(f.zhuyinValues.size()), "distinct Zhuyin");
        ExpectPinned(r.identicalRows, f.identicalRows, "rows with six equal cells");
    }
}

void ExpectBlock(const BlockFigures& b)
{
    SCOPED_TRACE(CodePointName(b.first) + " to " + CodePointName(b.last));
    const Figures f = Compute(b.first, b.last);
    ExpectShared(b, f);
    ExpectPinned(b.ordinary, f.ordinary, "ordinary rows");
    ExpectPinned(b.placeholder, f.placeholder, "placeholder rows");
    ExpectPinned(b.severalSyllableRows, f.severalSyllableRows, "Zhuyin of two syllables");
    if (b.longZhuyinRows) {
        Cells longer;
        for (std::uint32_t c = b.first; c <= b.last; ++c)
            if (Characters(Row(c).zhuyin) > 4) longer.push_back(c);
        EXPECT_EQ(longer, *b.longZhuyinRows) << "Zhuyin of more than 4 characters";
    }
    ExpectPinned(b.zhuyinTones, f.zhuyinTones, "Zhuyin by tone notation");
    ExpectPinned(b.markedLetters, f.markedLetters, "marked letters of the Pinyin");
    ExpectPinned(b.zhuyinLetters, f.zhuyinLetters, "Bopomofo letters");
    ExpectPinned(b.distinctPinyin, f.DistinctPinyinWithoutPlaceholder(), "distinct Pinyin");
    ExpectPinned(b.distinctPinyinAll, static_cast<int>(f.pinyin.size()), "distinct Pinyin with \"none\"");
    ExpectPinned(b.syllables, static_cast<int>(f.syllables.size()), "distinct syllables");
    ExpectPinned(b.distinctZhuyin, static_cast<int>(f.zhuyinValues.size()), "distinct Zhuyin");
    ExpectPinned(b.identicalGroups, static_cast<int>(f.identicalRows.size()), "groups of equal rows");
    if (b.strokeMinRows) {
        EXPECT_EQ(RowsWithStrokes(b.first, b.last, f.StrokeMin()), *b.strokeMinRows);
    }
    if (b.strokeMaxRows) {
        EXPECT_EQ(RowsWithStrokes(b.first, b.last, f.StrokeMax()), *b.strokeMaxRows);
    }
    ExpectPinned(b.distinctStrokes, static_cast<int>(f.strokes.size()), "distinct stroke counts");
    if (b.singleDigitStrokes) {
        int rows = 0;
        for (const auto& [strokes, count] : f.strokes)
            if (strokes < 10) rows += count;
        EXPECT_EQ(rows, *b.singleDigitStrokes) << "rows of fewer than 10 strokes";
    }
    ExpectCounts(b.pinyinLengths, [&] {
        std::map<int, int> lengths;
        for (const auto& [length, rows] : f.pinyinLengths) lengths[static_cast<int>(length)] = rows;
        return lengths;
    }(), "Pinyin of length");
    ExpectPinned(b.keyMinLength, f.keyMinLength, "shortest key");
    ExpectPinned(b.keyMaxLength, f.keyMaxLength, "longest key");

    EXPECT_EQ(f.ownKeyRows, b.ownKeyRows) << "keys that do not follow their Pinyin";
    EXPECT_EQ(f.derivedDepartures, Cells{}) << "PinyinCapitalized and PinyinUpper follow the Pinyin";
    EXPECT_EQ(f.nonBopomofo, Cells{}) << "Zhuyin of other characters than Bopomofo";
    EXPECT_EQ(f.dotAndSignRows, Cells{}) << "Zhuyin with the dot and a tone sign";
}

void ExpectDepartures(std::uint32_t first, std::uint32_t last, std::span<const Departure> listed)
{
    Cells listedRows;
    for (const Departure& d : listed) {
        EXPECT_EQ(ZhuyinKindOf(Row(d.codePoint)), d.kind) << CodePointName(d.codePoint);
        listedRows.push_back(d.codePoint);
    }
    EXPECT_EQ(ZhuyinDepartures(first, last), listedRows) << "the rows whose Zhuyin departs";
}

}  // namespace rubytest
