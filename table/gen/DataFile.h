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

// Thrown with "file:line: what is wrong", or "tablegen: what is wrong" for a fault of no one
// file (an argument, the table as a whole). Its text is Printable: one line, no control bytes.
struct DataError {
    std::string message;
    std::size_t line = 0;  // the line named in the message, 0 for the file as a whole
    std::string what;      // the message without file and line
    int status = 1;        // tablegen's exit status: 2 for a bad argument, as for bad usage
};
DataError ErrorAt(const std::string& path, std::size_t line, const std::string& what);
DataError ToolError(const std::string& what);
DataError ArgumentError(const std::string& what);

// An argument for a message: its name and its value in double quotes, as BLOCKDIR "9A90-9FA5".
std::string Argument(const std::string& name, const std::string& value);

constexpr std::uint32_t kTableFirst = table_shape::kFirstCodePoint;
constexpr std::uint32_t kTableLast = table_shape::kLastCodePoint;
constexpr std::uint32_t kRowsPerRoutine = table_shape::kRowsPerRoutine;

// Number of rows the routine starting at `first` covers (100, or 2 for the last).
std::uint32_t RoutineRows(std::uint32_t first);

// The first code point of the routine that holds `codePoint`, a code point of the table.
std::uint32_t RoutineFirst(std::uint32_t codePoint);

// Whether a filler routine starts at `codePoint`.
bool StartsRoutine(std::uint32_t codePoint);

// Parses `text`, the contents of the data file at `path` (named after the routine's first code
// point, inside a folder named after its block's range). Throws DataError.
RoutineData ParseDataFile(const std::string& path, const std::string& text);
RoutineData ReadDataFile(const std::string& path);

// The routines must cover U+4E00 to U+9FA5 exactly: the table is filled in order, so a missing
// routine would move every later row to another code point's place, and a missing last one
// would leave rows empty. `firsts` in ascending order, `paths` beside them. Throws DataError
// naming what is missing, beside the first routine after a gap where there is one.
// Where the routines missing lie in the block folders of the data files beside the gap, the
// first missing file is named by its own path, with the command that restores every one.
void CheckCoverage(const std::vector<std::uint32_t>& firsts, const std::vector<std::string>& paths);

// "path:0: missing: …; restore it, as git checkout -- path does" for the data files at `paths`,
// those of the routines from `first` on, one after another, none of which exists.
DataError MissingDataFiles(const std::vector<std::string>& paths, std::uint32_t first);

// The fields of a line, split at each tab.
std::vector<std::string> SplitTabs(const std::string& line);

// What is wrong with the line of `text` (the contents of the file at `path`) from `start` to
// `end` that no field shows: a file saved as UTF-16 or with an invisible byte-order mark, named at
// the first line with the command that saves it as UTF-8 alone; a Windows line break (CR LF),
// named once for the whole file with the lines after it that end likewise; or a blank line (at
// the end of the file or not). Empty when none.
std::string InvisibleFault(const std::string& path, const std::string& text, std::size_t start, std::size_t end);

// What makes `line` no row at all, with what to do: a merge-conflict marker, or a comment. Empty
// when it is neither.
std::string NotARowFault(const std::string& line);

// "the row ends in a tab; remove it" where the last of a row's `fields` is empty past the
// `fewest` a row has, and the row has no more than `most` without those; else empty.
std::string TrailingTabs(const std::vector<std::string>& fields, std::size_t fewest, std::size_t most);

// The whole file; false when it cannot be read (it is missing or a folder, or a read fails
// part-way), with the system's reason in `reason` where one is given.
bool ReadWholeFile(const std::string& path, std::string& contents, std::string* reason = nullptr);

// The whole file; throws DataError "path:0: cannot be read (reason)" when it cannot be read.
std::string ReadInputFile(const std::string& path);

// A block folder's name, the range of its code points as 4E00-5377.
bool ParseBlockName(const std::string& name, std::uint32_t& first, std::uint32_t& last);

// What is wrong with a stroke count as the data files write it, 1 to 99 in decimal digits with
// no leading zero: empty when nothing is, with the count in `strokes`.
std::string StrokeCountFault(const std::string& field, int& strokes);

// ", with spaces where tabs belong" where a row of fewer `fields` than `fewest` holds spaces, as
// an editor that turns tabs into spaces leaves it; else empty.
std::string SpacesForTabs(const std::vector<std::string>& fields, std::size_t fewest);

// What is wrong with a row of `codePoint` where the row of `expected` is due, as "U+4E66 where
// U+4E65 belongs". Empty when it is the row due.
std::string SequenceFault(std::uint32_t codePoint, std::uint32_t expected);

// "U+XXXX" with four upper-case hexadecimal digits, as the first field of a row.
bool ParseCodePoint(const std::string& field, std::uint32_t& codePoint);

// Four upper-case hexadecimal digits.
std::string Hex4(std::uint32_t value);

// One line of a data file, departures only.
std::string FormatRow(const Row& row);

// A row written out whole, as canon takes it: code point, character, Pinyin, StrokeCount, Zhuyin
// and ReadingKey, the last two even where they follow the rules.
std::string FormatWholeRow(const Row& row);

}  // namespace tablegen
