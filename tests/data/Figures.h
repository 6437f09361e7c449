// What the pinned figures of the table are computed from: the six answers of each row, by default
// those of one constructed reading service, never the data files.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "table/TableShape.h"

namespace rubytest {

// The six answers for one code point, as UTF-8, in column order.
struct RowCells {
    std::string pinyin, capitalized, upper, zhuyin, strokes, key;
    bool operator==(const RowCells&) const = default;
    // the cell of a column, 0 to 5 (table_shape::Column)
    std::string& operator[](std::uint32_t column)
    {
        std::string* cells[] = {&pinyin, &capitalized, &upper, &zhuyin, &strokes, &key};
        return *cells[column % table_shape::kCellsPerRow];
    }
    const std::string& operator[](std::uint32_t column) const
    {
        const std::string* cells[] = {&pinyin, &capitalized, &upper, &zhuyin, &strokes, &key};
        return *cells[column % table_shape::kCellsPerRow];
    }
};
std::ostream& operator<<(std::ostream& out, const RowCells& row);  // the six cells, tab-separated

// The row the service answers for the code point (one service, built once for all checks).
const RowCells& Row(std::uint32_t codePoint);

// Where a computation takes its rows from: the service (Row) or, in tests of the pins themselves,
// rows made up for the test.
using RowSource = std::function<const RowCells&(std::uint32_t)>;

// The rows of the data files under `tableDir` completed by the row rules, U+4E00 first; a row that
// no file holds, or whose file cannot be read, is empty.
std::vector<RowCells> DataFileRows(const std::string& tableDir);
// The row of the code point as the table's data files in the source tree and the row rules give
// it; the row of a code point outside the table is empty.
const RowCells& DataFileRow(std::uint32_t codePoint);

// The cell at a position of the table: (code point − U+4E00) × 6 + column.
const std::string& CellAt(std::uint32_t position);
constexpr std::uint32_t PositionOf(std::uint32_t codePoint, std::uint32_t column = 0)
{
    return (codePoint - table_shape::kFirstCodePoint) * table_shape::kCellsPerRow + column;
}

enum class RowKind { Ordinary, NeutralTone, Placeholder, OwnZhuyin };
RowKind KindOf(const RowCells& row);

// How a row's Zhuyin stands to the one the rule gives for its Pinyin: the same (placeholder rows
// with their fixed Zhuyin included), the rule's letters in another tone notation, one other
// syllable, two syllables or more (by ZhuyinSyllables), or not Bopomofo at all.
enum class ZhuyinKind { Rule, OtherTone, OtherSyllable, SeveralSyllables, NotBopomofo };
ZhuyinKind ZhuyinKindOf(const RowCells& row);

int ToneOf(const std::string& pinyin);         // 1 to 4 by the mark, 5 without one
std::string Syllable(const std::string& pinyin);  // without its tone mark, ü kept
std::string RuleZhuyin(const std::string& pinyin);
std::string RuleKey(const std::string& pinyin, const std::string& strokes);
std::size_t Characters(const std::string& utf8);  // length in code points
std::string WithoutToneSigns(const std::string& zhuyin);  // Bopomofo letters alone

// How many syllables a Bopomofo cell spells. A syllable is an initial, a medial (ㄧ ㄨ ㄩ) and a
// final, each optional, with at most one tone sign after it; "ㄏㄇ" (hm) is one syllable.
std::size_t ZhuyinSyllables(const std::string& zhuyin);

struct Figures {
    int rows = 0;
    std::map<int, int> tones;  // tone (5 = no mark) -> rows, placeholder rows included
    int ordinary = 0, neutralTone = 0, placeholder = 0, ownZhuyin = 0;
    std::set<std::string> pinyin;     // distinct values, "none" included when it occurs
    std::set<std::string> syllables;  // distinct syllables, "none" excluded
    std::set<std::string> zhuyinValues, keys;  // distinct Zhuyin and ReadingKey cells
    std::map<std::size_t, int> pinyinLengths;  // Pinyin length in characters -> rows
    std::map<int, int> strokes;       // stroke count -> rows
    std::map<std::size_t, int> zhuyinLengths, keyLengths;  // length in characters -> rows
    std::vector<std::uint32_t> strokeFalls;  // rows with fewer strokes than the row before them
    std::vector<std::uint32_t> placeholders, neutralRows, umlautRows;
    std::vector<std::uint32_t> irregularRows;   // rows that are not ordinary rows
    std::vector<std::uint32_t> zhuyinDepartures;  // Zhuyin that is not the one the rule gives
    std::vector<std::uint32_t> longZhuyinRows;  // Zhuyin of more than 4 characters
    std::vector<std::uint32_t> strokeMinRows, strokeMaxRows;  // the fewest strokes, the most
    std::vector<std::uint32_t> singleDigitStrokeRows;  // fewer than 10 strokes
    std::vector<std::uint32_t> heavyStrokeRows;        // 22 strokes or more
    std::vector<std::uint32_t> repeatRows;  // six cells equal to those of the row before
    std::vector<std::uint32_t> noInitialRows;  // syllable beginning with a, e or o
    std::vector<std::uint32_t> vKeyRows;       // key holding V
    std::vector<std::uint32_t> leadingDotNeutralRows;  // no tone mark, Zhuyin beginning with the dot
    std::set<std::string> umlautPinyin;  // distinct Pinyin with ü
    int zhuyinWithIu = 0;                // Zhuyin holding ㄩ
    std::vector<std::uint32_t> leadingDotRows;  // Zhuyin beginning with the middle dot
    std::vector<std::uint32_t> dotAndSignRows;  // Zhuyin with both the middle dot and a tone sign
    std::vector<std::uint32_t> ownKeyRows;      // key that is not the one the rule gives
    // rows whose PinyinCapitalized or PinyinUpper is not the one the rule gives
    std::vector<std::uint32_t> derivedDepartures;
    // Zhuyin rows by their tone notation: "" (no sign), "ˊ", "ˇ", "ˋ", "·", "." (placeholder)
    std::map<std::string, int> zhuyinTones;
    // Zhuyin cells that are not the rule's (placeholders aside), by ZhuyinKindOf
    int zhuyinOtherTone = 0, zhuyinOtherSyllable = 0, zhuyinSeveralSyllables = 0;
    std::vector<std::uint32_t> severalSyllableRows;
    // groups of code points whose six cells are all equal, each group and the list ascending
    std::vector<std::vector<std::uint32_t>> identicalRows;
    // rows whose Zhuyin holds anything but Bopomofo letters, tone signs and the leading marks
    std::vector<std::uint32_t> nonBopomofo;
    std::set<std::string> markedLetters;  // Pinyin letters outside ASCII: tone letters and ü
    std::set<std::string> plainLetters;   // Pinyin letters in ASCII
    std::set<std::string> markedCapitals;  // first letters of PinyinCapitalized outside ASCII
    std::set<std::string> upperMarked;     // letters of PinyinUpper outside ASCII
    std::set<std::string> zhuyinLetters;  // Bopomofo letters, without tone signs and marks
    // the fewest and the most Bopomofo letters of a Zhuyin, placeholders aside
    std::size_t bopomofoMin = 0, bopomofoMax = 0;

    int DistinctPinyinWithoutPlaceholder() const;
    int StrokeMin() const { return strokes.empty() ? 0 : strokes.begin()->first; }
    int StrokeMax() const { return strokes.empty() ? 0 : strokes.rbegin()->first; }
};

Figures Compute(std::uint32_t first, std::uint32_t last, const RowSource& row = Row);

}  // namespace rubytest
