// The one form of the blocks' data checks: each block keeps its figures as tables of data in the
// shapes below, and these checks compare them with what the reading service answers.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "data/Figures.h"

namespace rubytest {

using Cells = std::vector<std::uint32_t>;  // code points, ascending
using Counts = std::map<int, int>;         // tone or stroke count -> rows

// A figure that a block gives; left unset, it is not checked.
template <class T>
using Given = std::optional<T>;

// "U+XXXX", for messages.
std::string CodePointName(std::uint32_t codePoint);

// The Bopomofo letters from ㄅ U+3105 to ㄩ U+3129, each as UTF-8.
std::set<std::string> BopomofoLetters();

// A row with the six cells the service must answer for it.
struct RowCase {
    std::uint32_t codePoint;
    RowCells cells;
};
void ExpectRows(std::span<const RowCase> rows);

// A cell named by its table position, (code point − U+4E00) × 6 + column.
struct PositionCase {
    std::uint32_t position;
    const char* cell;
};
void ExpectPositions(std::span<const PositionCase> cells);

// The figures of one routine, the rows from `first` (a stretch of routines where `last` is
// given), that its block gives. Rows are code points in ascending order.
struct RoutineFigures {
    std::uint32_t first = 0;
    std::uint32_t last = 0;  // 0: the routine's last row
    Given<RowCells> firstRow = {}, lastRow = {};
    Given<Counts> tones = {};  // tone (5: no mark, placeholders included) -> rows
    Given<int> neutralTone = {}, ownZhuyin = {};  // rows of these kinds
    Given<Cells> placeholders = {}, neutralRows = {};
    Given<Cells> irregularRows = {};  // rows that are not ordinary rows
    Given<Cells> departures = {};     // rows whose Zhuyin is not the one the rule gives
    Given<int> otherTone = {}, otherSyllable = {}, severalSyllables = {};  // those rows by kind
    Given<Cells> umlautRows = {};     // Pinyin with ü
    Given<int> umlautCount = {};
    Given<Cells> leadingDotRows = {};  // Zhuyin beginning with the middle dot
    Given<int> leadingDotCount = {};
    Given<int> zhuyinWithIu = {};      // Zhuyin holding ㄩ
    Given<int> strokeMin = {}, strokeMax = {};
    Given<Cells> strokeMinRows = {}, strokeMaxRows = {};  // rows with the lowest, highest count
    Given<Counts> strokes = {};        // every stroke count -> rows
    Counts strokeCounts = {};          // these stroke counts -> rows (0: none)
    Given<Cells> singleDigitStrokeRows = {}, twoDigitStrokeRows = {};
    Given<Cells> strokeFalls = {};     // rows with fewer strokes than the row before them
    Given<int> strokeFallCount = {};
    Given<int> distinctPinyin = {}, distinctZhuyin = {}, distinctKeys = {};  // "none" counted
    Given<std::vector<Cells>> identicalRows = {};  // groups of rows with six equal cells
    Given<std::size_t> pinyinMinLength = {}, pinyinMaxLength = {};
    Given<std::size_t> zhuyinMinLength = {}, zhuyinMaxLength = {};
    std::map<std::string, int> zhuyinToneCounts = {};  // "", "ˊ", "ˇ", "ˋ", "·", "." -> rows
};
void ExpectRoutines(std::span<const RoutineFigures> routines);

// The figures of a whole block. Besides those given, every block is checked for what no row of
// the table departs from: PinyinCapitalized and PinyinUpper follow the Pinyin, and every Zhuyin
// is Bopomofo with no dot beside a tone sign; and the keys that do not follow the rule are
// exactly `ownKeyRows`.
struct BlockFigures {
    std::uint32_t first = 0, last = 0;
    Given<Counts> tones = {};  // tone (5: no mark, placeholders included) -> rows
    Given<int> ordinary = {}, neutralTone = {}, placeholder = {}, ownZhuyin = {};
    Given<Cells> placeholders = {}, neutralRows = {};
    Given<int> otherTone = {}, otherSyllable = {}, severalSyllables = {};
    Given<Cells> severalSyllableRows = {};
    Given<Cells> longZhuyinRows = {};  // Zhuyin of more than 4 characters
    Given<Cells> leadingDotRows = {};
    Given<int> leadingDotCount = {};
    Given<std::map<std::string, int>> zhuyinTones = {};  // every tone notation -> rows
    std::map<std::string, int> zhuyinToneCounts = {};    // these tone notations -> rows (0: none)
    Given<Cells> umlautRows = {};
    Given<std::set<std::string>> markedLetters = {};  // Pinyin letters outside ASCII
    Given<std::set<std::string>> zhuyinLetters = {};  // Bopomofo letters
    Given<int> distinctPinyin = {};      // "none" not counted
    Given<int> distinctPinyinAll = {};   // "none" counted
    Given<int> syllables = {}, distinctZhuyin = {}, distinctKeys = {};
    Given<int> identicalGroups = {};
    Given<int> strokeMin = {}, strokeMax = {};
    Given<Cells> strokeMinRows = {}, strokeMaxRows = {};
    Given<Counts> strokes = {};
    Counts strokeCounts = {};
    Given<int> distinctStrokes = {}, singleDigitStrokes = {};
    Given<std::size_t> pinyinMinLength = {}, pinyinMaxLength = {};
    Counts pinyinLengths = {};  // these Pinyin lengths -> rows
    Given<std::size_t> zhuyinMinLength = {}, zhuyinMaxLength = {};
    Given<std::size_t> keyMinLength = {}, keyMaxLength = {};
    Cells ownKeyRows = {};
};
void ExpectBlock(const BlockFigures& block);

// A row whose Zhuyin is not the one the rule gives for its Pinyin, and how it departs. The Zhuyin
// itself is the data file's; the list pins which rows depart and of what kind.
struct Departure {
    std::uint32_t codePoint;
    ZhuyinKind kind;
};
constexpr ZhuyinKind kOtherTone = ZhuyinKind::OtherTone;
constexpr ZhuyinKind kOtherSyllable = ZhuyinKind::OtherSyllable;
constexpr ZhuyinKind kSeveralSyllables = ZhuyinKind::SeveralSyllables;

// Every listed row departs in the listed way, and no other row from first to last departs.
void ExpectDepartures(std::uint32_t first, std::uint32_t last, std::span<const Departure> listed);

}  // namespace rubytest
