// What the data checks of each block compute from the reading service's answers: every figure
// is taken from the six queries of one constructed service, never from the data files.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace rubytest {

// The six answers for one code point, as UTF-8, in column order.
struct RowCells {
    std::string pinyin, capitalized, upper, zhuyin, strokes, key;
    bool operator==(const RowCells&) const = default;
};
std::ostream& operator<<(std::ostream& out, const RowCells& row);  // the six cells, quoted

// The row the service answers for the code point (one service, built once for all checks).
const RowCells& Row(std::uint32_t codePoint);

// The cell at a position of the table: (code point − U+4E00) × 6 + column.
const std::string& CellAt(std::uint32_t position);

enum class RowKind { Ordinary, NeutralTone, Placeholder, OwnZhuyin };
RowKind KindOf(const RowCells& row);

// What a Zhuyin cell holds where it is not the rule's for the row's Pinyin: the rule's letters with
// another tone notation, another single syllable, or several syllables (five characters or more,
// longer than any one syllable with its sign). Placeholder rows and rule Zhuyin: None.
enum class ZhuyinDeparture { None, OtherTone, OtherSyllable, SeveralSyllables };
ZhuyinDeparture DepartureOf(const RowCells& row);

int ToneOf(const std::string& pinyin);         // 1 to 4 by the mark, 5 without one
std::string Syllable(const std::string& pinyin);  // without its tone mark, ü kept
std::string RuleZhuyin(const std::string& pinyin);
std::string RuleKey(const std::string& pinyin, const std::string& strokes);
std::size_t Characters(const std::string& utf8);  // length in code points
std::string WithoutToneSigns(const std::string& zhuyin);  // Bopomofo letters alone

struct BlockFigures {
    int rows = 0;
    std::map<int, int> tones;  // tone (5 = no mark) -> rows, placeholder rows included
    int ordinary = 0, neutralTone = 0, placeholder = 0, ownZhuyin = 0;
    std::set<std::string> pinyin;     // distinct values, "none" included when it occurs
    std::set<std::string> syllables;  // distinct syllables, "none" excluded
    std::set<std::string> zhuyinValues, keys;  // distinct Zhuyin and ReadingKey cells
    std::map<int, int> strokes;       // stroke count -> rows
    std::size_t pinyinMinLength = 0, pinyinMaxLength = 0;
    std::size_t zhuyinMinLength = 0, zhuyinMaxLength = 0;
    std::size_t keyMinLength = 0, keyMaxLength = 0;
    std::vector<std::uint32_t> strokeFalls;  // rows with fewer strokes than the row before them
    // sets of two or more rows equal in all six cells, each in code point order, ordered by their first row
    std::vector<std::vector<std::uint32_t>> identicalRows;
    std::vector<std::uint32_t> placeholders, neutralRows, ownZhuyinRows, umlautRows;
    std::vector<std::uint32_t> leadingDotRows;  // Zhuyin beginning with the middle dot
    std::vector<std::uint32_t> dotAndSignRows;  // Zhuyin with both the middle dot and a tone sign
    std::vector<std::uint32_t> ownKeyRows;      // key that is not the one the rule gives
    // rows whose PinyinCapitalized or PinyinUpper is not the one the rule gives
    std::vector<std::uint32_t> derivedDepartures;
    // Zhuyin rows by their tone notation: "" (no sign), "ˊ", "ˇ", "ˋ", "·", "." (placeholder)
    std::map<std::string, int> zhuyinTones;
    // Zhuyin cells that are not the rule's (placeholders aside), by DepartureOf
    int zhuyinOtherTone = 0, zhuyinOtherSyllable = 0, zhuyinSeveralSyllables = 0;
    // rows whose Zhuyin holds anything but Bopomofo letters, tone signs and the leading marks
    std::vector<std::uint32_t> nonBopomofo;

    int DistinctPinyinWithoutPlaceholder() const;
    int StrokeMin() const { return strokes.empty() ? 0 : strokes.begin()->first; }
    int StrokeMax() const { return strokes.empty() ? 0 : strokes.rbegin()->first; }
};

BlockFigures Compute(std::uint32_t first, std::uint32_t last);

// The code points from first to last whose row passes the test, in code point order.
std::vector<std::uint32_t> RowsWhere(std::uint32_t first, std::uint32_t last,
                                     const std::function<bool(const RowCells&)>& test);

}  // namespace rubytest
