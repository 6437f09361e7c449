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

// A figure pinned by a block's checks; left unset, it is not checked.
template <class T>
using Pinned = std::optional<T>;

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

// A cell checked by its table position, (code point − U+4E00) × 6 + column.
struct PositionCase {
    std::uint32_t position;
    const char* cell;
};
void ExpectPositions(std::span<const PositionCase> cells);

// The pinned figures of one routine, the rows from `first` (or of a stretch of routines, up to
// `last` where it is set). Rows are code points in ascending order.
struct RoutineFigures {
    std::uint32_t first = 0;
    std::uint32_t last = 0;  // 0: the routine's last row
    Pinned<RowCells> firstRow = {}, lastRow = {};
    Pinned<Counts> tones = {};  // tone (5: no mark, placeholders included) -> rows
    Pinned<int> neutralTone = {}, ownZhuyin = {};  // rows of these kinds
    Pinned<Cells> placeholders = {}, neutralRows = {};
    Pinned<Cells> irregularRows = {};  // rows that are not ordinary rows
    Pinned<Cells> departures = {};     // rows whose Zhuyin is not the one the rule gives
    Pinned<int> otherTone = {}, otherSyllable = {}, severalSyllables = {};  // those rows by kind
    Pinned<Cells> umlautRows = {};     // Pinyin with ü
    Pinned<int> umlautCount = {};
    Pinned<Cells> leadingDotRows = {};  // Zhuyin beginning with the middle dot
    Pinned<int> leadingDotCount = {};
    Pinned<int> zhuyinWithIu = {};      // Zhuyin holding ㄩ
    Pinned<int> strokeMin = {}, strokeMax = {};
    Pinned<Cells> strokeMinRows = {}, strokeMaxRows = {};  // rows with the lowest, highest count
    Pinned<Counts> strokes = {};        // every stroke count -> rows
    Counts strokeCounts = {};          // these stroke counts -> rows (0: none)
    Pinned<Cells> singleDigitStrokeRows = {}, twoDigitStrokeRows = {};
    Pinned<Cells> strokeFalls = {};     // rows with fewer strokes than the row before them
    Pinned<int> strokeFallCount = {};
    Pinned<int> distinctPinyin = {}, distinctZhuyin = {}, distinctKeys = {};  // "none" counted
    Pinned<std::vector<Cells>> identicalRows = {};  // groups of rows with six equal cells
    Pinned<std::size_t> pinyinMinLength = {}, pinyinMaxLength = {};
    Pinned<std::size_t> zhuyinMinLength = {}, zhuyinMaxLength = {};
    std::map<std::string, int> zhuyinToneCounts = {};  // "", "ˊ", "ˇ", "ˋ", "·", "." -> rows
};
void ExpectRoutines(std::span<const RoutineFigures> routines);

// The figures of a whole block. Besides those pinned, every block is checked for what no row of
// the table departs from: PinyinCapitalized and PinyinUpper follow the Pinyin, and every Zhuyin
// is Bopomofo with no dot beside a tone sign; and the keys that do not follow the rule are
// exactly `ownKeyRows`.
struct BlockFigures {
    std::uint32_t first = 0, last = 0;
    Pinned<Counts> tones = {};  // tone (5: no mark, placeholders included) -> rows
    Pinned<int> ordinary = {}, neutralTone = {}, placeholder = {}, ownZhuyin = {};
    Pinned<Cells> placeholders = {}, neutralRows = {};
    Pinned<int> otherTone = {}, otherSyllable = {}, severalSyllables = {};
    Pinned<Cells> severalSyllableRows = {};
    Pinned<Cells> longZhuyinRows = {};  // Zhuyin of more than 4 characters
    Pinned<Cells> leadingDotRows = {};
    Pinned<int> leadingDotCount = {};
    Pinned<std::map<std::string, int>> zhuyinTones = {};  // every tone notation -> rows
    std::map<std::string, int> zhuyinToneCounts = {};    // these tone notations -> rows (0: none)
    Pinned<Cells> umlautRows = {};
    Pinned<std::set<std::string>> markedLetters = {};  // Pinyin letters outside ASCII
    Pinned<std::set<std::string>> zhuyinLetters = {};  // Bopomofo letters
    Pinned<int> distinctPinyin = {};      // "none" not counted
    Pinned<int> distinctPinyinAll = {};   // "none" counted
    Pinned<int> syllables = {}, distinctZhuyin = {}, distinctKeys = {};
    Pinned<int> identicalGroups = {};
    Pinned<int> strokeMin = {}, strokeMax = {};
    Pinned<Cells> strokeMinRows = {}, strokeMaxRows = {};
    Pinned<Counts> strokes = {};
    Counts strokeCounts = {};
    Pinned<int> distinctStrokes = {}, singleDigitStrokes = {};
    Pinned<std::size_t> pinyinMinLength = {}, pinyinMaxLength = {};
    Counts pinyinLengths = {};  // these Pinyin lengths -> rows
    Pinned<std::size_t> zhuyinMinLength = {}, zhuyinMaxLength = {};
    Pinned<std::size_t> keyMinLength = {}, keyMaxLength = {};
    Cells ownKeyRows = {};
};
void ExpectBlock(const BlockFigures& block);

// A row whose Zhuyin is not the one the rule spells for its Pinyin, and how it departs. The Zhuyin
// itself is pinned by the row-by-row and digest checks; the list pins which rows depart and of
// what kind.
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
