// Reading and checking the data files of the reading table: one file per filler routine,
// one line per code point.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "table/TableShape.h"

namespace tablegen {

struct Row {
    std::uint32_t codePoint = 0;
    std::u32string pinyin;
    int strokes = 0;
    std::u32string zhuyin;  // as stored: the rule's unless the file gives one
    std::string key;        // likewise
    bool ownZhuyin = false;
    bool ownKey = false;
};

struct RoutineData {
    std::uint32_t first = 0;  // the routine's first code point
    std::vector<Row> rows;
};

// Thrown with "file:line: what is wrong".
struct DataError {
    std::string message;
};

constexpr std::uint32_t kTableFirst = table_shape::kFirstCodePoint;
constexpr std::uint32_t kTableLast = table_shape::kLastCodePoint;
constexpr std::uint32_t kRowsPerRoutine = table_shape::kRowsPerRoutine;

// Number of rows the routine starting at `first` covers (100, or 2 for the last).
std::uint32_t RoutineRows(std::uint32_t first);

// Parses `text`, the contents of the data file at `path` (named after the routine's first code
// point, inside a folder named after its block's range). Throws DataError.
RoutineData ParseDataFile(const std::string& path, const std::string& text);
RoutineData ReadDataFile(const std::string& path);

// The routines present must run without a gap from U+4E00: the table is filled in order, so a
// missing routine would move every later row to another code point's place. `firsts` in
// ascending order, `paths` beside them. Throws DataError naming the first routine after a gap.
void CheckNoGap(const std::vector<std::uint32_t>& firsts, const std::vector<std::string>& paths);

// Four upper-case hexadecimal digits.
std::string Hex4(std::uint32_t value);

// One line of a data file, departures only.
std::string FormatRow(const Row& row);

}  // namespace tablegen
