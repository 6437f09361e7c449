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
void ExpectGiven(const Given<T>& given, const Actual& actual, const char* what)
{
    if (given) {
        EXPECT_EQ(actual, *given) << what;
    }
}

// Each given count of the map, a count that does not occur being 0.
template <class Key>
void ExpectCounts(const std::map<Key, int>& given, const std::map<Key, int>& actual, const char* what)
{
    for (const auto& [key, rows] : given) {
        const auto found = actual.find(key);
        EXPECT_EQ(found == actual.end() ? 0 : found->second, rows) << what << " " << key;
    }
}

// What both a routine's and a block's figures may give.
template <class Expected>
void ExpectShared(const Expected& g, const Figures& f)
{
    ExpectGiven(g.tones, f.tones, "tones");
    ExpectGiven(g.neutralTone, f.neutralTone, "neutral-tone rows");
    ExpectGiven(g.ownZhuyin, f.ownZhuyin, "rows with a Zhuyin of their own");
    ExpectGiven(g.placeholders, f.placeholders, "placeholder rows");
    ExpectGiven(g.neutralRows, f.neutralRows, "neutral-tone rows");
    ExpectGiven(g.otherTone, f.zhuyinOtherTone, "Zhuyin of another tone");
    ExpectGiven(g.otherSyllable, f.zhuyinOtherSyllable, "Zhuyin of another syllable");
    ExpectGiven(g.severalSyllables, f.zhuyinSeveralSyllables, "Zhuyin of two syllables");
    ExpectGiven(g.umlautRows, f.umlautRows, "rows with ü");
    ExpectGiven(g.leadingDotRows, f.leadingDotRows, "Zhuyin beginning with the dot");
    ExpectGiven(g.leadingDotCount, static_cast<int>(f.leadingDotRows.size()), "Zhuyin beginning with the dot");
    ExpectCounts(g.zhuyinToneCounts, f.zhuyinTones, "Zhuyin in tone notation");
    ExpectGiven(g.strokeMin, f.StrokeMin(), "lowest stroke count");
    ExpectGiven(g.strokeMax, f.StrokeMax(), "highest stroke count");
    ExpectGiven(g.strokes, f.strokes, "stroke counts");
    ExpectCounts(g.strokeCounts, f.strokes, "rows with strokes");
    ExpectGiven(g.distinctKeys, static_cast<int>(f.keys.size()), "distinct keys");
    ExpectGiven(g.pinyinMinLength, f.pinyinMinLength, "shortest Pinyin");
    ExpectGiven(g.pinyinMaxLength, f.pinyinMaxLength, "longest Pinyin");
    ExpectGiven(g.zhuyinMinLength, f.zhuyinMinLength, "shortest Zhuyin");
    ExpectGiven(g.zhuyinMaxLength, f.zhuyinMaxLength, "longest Zhuyin");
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
        ExpectGiven(r.firstRow, Row(r.first), "first row");
        ExpectGiven(r.lastRow, Row(last), "last row");
        if (r.irregularRows) {
            Cells irregular;
            for (std::uint32_t c = r.first; c <= last; ++c)
                if (KindOf(Row(c)) != RowKind::Ordinary) irregular.push_back(c);
            EXPECT_EQ(irregular, *r.irregularRows) << "rows that are not ordinary";
        }
        ExpectGiven(r.departures, ZhuyinDepartures(r.first, last), "Zhuyin departures");
        ExpectGiven(r.umlautCount, static_cast<int>(f.umlautRows.size()), "rows with ü");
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
            ExpectGiven(r.singleDigitStrokeRows, single, "rows of fewer than 10 strokes");
            ExpectGiven(r.twoDigitStrokeRows, two, "rows of 10 strokes or more");
        }
        ExpectGiven(r.strokeFalls, f.strokeFalls, "rows with fewer strokes than the row before");
        ExpectGiven(r.strokeFallCount, static_cast<int>(f.strokeFalls.size()),
                    "rows with fewer strokes than the row before");
        ExpectGiven(r.distinctPinyin, static_cast<int>(f.pinyin.size()), "distinct Pinyin");
        ExpectGiven(r.distinctZhuyin, static_cast<int>(f.zhuyinValues.size()), "distinct Zhuyin");
        ExpectGiven(r.identicalRows, f.identicalRows, "rows with six equal cells");
    }
}

void ExpectBlock(const BlockFigures& b)
{
    SCOPED_TRACE(CodePointName(b.first) + " to " + CodePointName(b.last));
    const Figures f = Compute(b.first, b.last);
    ExpectShared(b, f);
    ExpectGiven(b.ordinary, f.ordinary, "ordinary rows");
    ExpectGiven(b.placeholder, f.placeholder, "placeholder rows");
    ExpectGiven(b.severalSyllableRows, f.severalSyllableRows, "Zhuyin of two syllables");
    if (b.longZhuyinRows) {
        Cells longer;
        for (std::uint32_t c = b.first; c <= b.last; ++c)
            if (Characters(Row(c).zhuyin) > 4) longer.push_back(c);
        EXPECT_EQ(longer, *b.longZhuyinRows) << "Zhuyin of more than 4 characters";
    }
    ExpectGiven(b.zhuyinTones, f.zhuyinTones, "Zhuyin by tone notation");
    ExpectGiven(b.markedLetters, f.markedLetters, "marked letters of the Pinyin");
    ExpectGiven(b.zhuyinLetters, f.zhuyinLetters, "Bopomofo letters");
    ExpectGiven(b.distinctPinyin, f.DistinctPinyinWithoutPlaceholder(), "distinct Pinyin");
    ExpectGiven(b.distinctPinyinAll, static_cast<int>(f.pinyin.size()), "distinct Pinyin with \"none\"");
    ExpectGiven(b.syllables, static_cast<int>(f.syllables.size()), "distinct syllables");
    ExpectGiven(b.distinctZhuyin, static_cast<int>(f.zhuyinValues.size()), "distinct Zhuyin");
    ExpectGiven(b.identicalGroups, static_cast<int>(f.identicalRows.size()), "groups of equal rows");
    if (b.strokeMinRows) {
        EXPECT_EQ(RowsWithStrokes(b.first, b.last, f.StrokeMin()), *b.strokeMinRows);
    }
    if (b.strokeMaxRows) {
        EXPECT_EQ(RowsWithStrokes(b.first, b.last, f.StrokeMax()), *b.strokeMaxRows);
    }
    ExpectGiven(b.distinctStrokes, static_cast<int>(f.strokes.size()), "distinct stroke counts");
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
    ExpectGiven(b.keyMinLength, f.keyMinLength, "shortest key");
    ExpectGiven(b.keyMaxLength, f.keyMaxLength, "longest key");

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
