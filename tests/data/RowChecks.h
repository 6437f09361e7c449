// Table-driven checks that the data tests of the blocks share: each takes a table of what a
// block says and compares it with what the reading service answers.
#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "data/Figures.h"

namespace rubytest {

// "U+XXXX", for messages.
std::string CodePointName(std::uint32_t codePoint);

// A row with the six cells the service must answer for it.
struct RowCase {
    std::uint32_t codePoint;
    RowCells cells;
};
void ExpectRows(const std::vector<RowCase>& rows);

// What a block says of one of its routines, the 100 code points from `first`. An empty map or
// list of stroke rows, or a stroke bound of 0, stands for a figure the block does not give.
struct RoutineFigures {
    std::uint32_t first;
    std::map<int, int> tones;
    int strokeMin, strokeMax;
    std::vector<std::uint32_t> strokeMinRows, strokeMaxRows;
    std::map<int, int> strokeCounts;  // rows with these stroke counts
    std::vector<std::uint32_t> placeholders, neutral, umlaut, leadingDot;
    int otherTone, otherSyllable, several;  // Zhuyin departures by kind
};
void ExpectRoutines(const std::vector<RoutineFigures>& routines);

// A row whose Zhuyin is not the one the rule gives, with that Zhuyin.
struct Departure {
    std::uint32_t codePoint;
    ZhuyinKind kind;
    const char* zhuyin;
};
// Every listed row holds its Zhuyin and departs in the listed way, and no other row of
// first..last departs.
void ExpectDepartures(std::uint32_t first, std::uint32_t last, const std::vector<Departure>& listed);

// A cell named by its table position.
struct PositionCase {
    std::uint32_t position;
    const char* cell;
};
void ExpectPositions(const std::vector<PositionCase>& cells);

// The first and the last row of a routine of 100 code points.
struct RoutineEnds {
    std::uint32_t first;
    RowCells firstRow, lastRow;
};

// Every routine's first and last rows answer as given, and their first and last cells stand at
// the routine's first and last table positions.
void ExpectRoutineEnds(std::span<const RoutineEnds> routines);

// A row whose Zhuyin is not the one the rule gives for its Pinyin.
struct ListedDeparture {
    std::uint32_t codePoint;
    const char* pinyin;
    const char* zhuyin;
    ZhuyinKind kind;
};

constexpr ZhuyinKind kOtherTone = ZhuyinKind::OtherTone;
constexpr ZhuyinKind kOtherSyllable = ZhuyinKind::OtherSyllable;

// The listed rows answer their Pinyin and Zhuyin, depart in the way given, keep the key of their
// Pinyin, and are all the rows from first to last whose Zhuyin is not the rule's.
void ExpectZhuyinDepartures(std::uint32_t first, std::uint32_t last,
                            std::span<const ListedDeparture> listed);

}  // namespace rubytest
