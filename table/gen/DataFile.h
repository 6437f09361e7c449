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

// A folder of the table named after a block's range (as 4E00-5377), with or without data files.
struct BlockFolder {
    std::string path;
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};

// The block folders that stand in a table's folder, and that folder's own path, as TABLEDIR names
// it without a trailing separator (empty where none is known).
struct TableFolders {
    std::string path;
    std::vector<BlockFolder> blocks;
};

// The routines must cover U+4E00 to U+9FA5 exactly: the table is filled in order, so a missing
// routine would move every later row to another code point's place, and a missing last one
// would leave rows empty. `firsts` in ascending order, `paths` beside them, each in one of the
// block folders of `table`. Throws DataError naming what is missing at the first gap, by the
// paths of its data files and block folders, with the command that restores them all
// (MissingPaths): a block folder that stands by its data files, or by its own path where it
// holds none of them; a block folder that is gone by the name of its range, where the block
// folders that stand all hold as many rows (the last, which ends the table, as many or fewer)
// and lie where blocks of that size from U+4E00 on lie. Where that name cannot be told, the
// message names the rows whose block folders are missing, beside the table's folder; where no
// table folder is given, the routines missing, beside the routine after the gap.
void CheckCoverage(const std::vector<std::uint32_t>& firsts, const std::vector<std::string>& paths,
                   const TableFolders& table = {});

// A data file or block folder of the table that is missing.
struct MissingPath {
    std::string path;
    bool folder = false;
};

// "path:0: missing: …; restore it, as git checkout HEAD -- path does" for `paths` (one or more),
// which hold the rows `first` to `last`, one after another, none of which exists. The command
// restores each from the last commit, whether it was removed from the working tree alone or
// with git rm too.
DataError MissingPaths(const std::vector<MissingPath>& paths, std::uint32_t first, std::uint32_t last);

// Whether `first` to `last` is a run of whole routines of the table, as a block's range is.
bool IsBlockRange(std::uint32_t first, std::uint32_t last);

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
