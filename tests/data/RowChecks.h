// The one form of the blocks' data checks: each block keeps its figures as tables of data in the
// shapes below, and these checks compare them with what the reading service answers. Every figure
// carries the place where it is written: a figure the answers no longer give fails at the first
// line of its text, named as it is written (`.tones` of `kBlock`, the entry of `kRows` for U+6C49);
// the failure quotes that text whole and gives the C++ text that holds what the service answers
// now, to write in its place.
#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/Figures.h"

namespace rubytest {

using Cells = std::vector<std::uint32_t>;  // code points, ascending
using Counts = std::map<int, int>;         // tone or stroke count -> rows

// A figure pinned by a check, and the place in the source where it is written; left unset, it is
// not checked.
template <class T>
class Pinned {
public:
    Pinned() = default;
    Pinned(T value, std::source_location where = std::source_location::current())
        : value_(std::move(value)), where_(where)
    {
    }
    template <class U>
        requires(!std::same_as<std::remove_cvref_t<U>, T> && std::convertible_to<U, T>)
    Pinned(U&& value, std::source_location where = std::source_location::current())
        : value_(std::forward<U>(value)), where_(where)
    {
    }
    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    const std::source_location& Where() const { return where_; }

private:
    std::optional<T> value_;
    std::source_location where_;
};

// The value that opens an entry of a table of cases (a code point, a position), and the place
// where the entry is written.
template <class T>
class Written {
public:
    Written(T value, std::source_location where = std::source_location::current())
        : value_(value), where_(where)
    {
    }
    operator T() const { return value_; }
    const std::source_location& Where() const { return where_; }

private:
    T value_;
    std::source_location where_;
};

// Figures as C++ text to write in a check: 350, 4u, "hán", RowCells{…}, Cells{0x6988, 0x6AD6},
// Counts{{1, 350}, {2, 390}}, std::map<std::string, int>{{"", 346}}, std::set<std::string>{"à"},
// std::set<int>{1, 2}, std::vector<Cells>{Cells{0x58FD, 0x5900}}.
std::string Literal(int value);
std::string Literal(std::size_t value);
std::string Literal(const std::string& value);
std::string Literal(const RowCells& row);
std::string Literal(const Cells& rows);
std::string Literal(const Counts& counts);
std::string Literal(const std::map<std::string, int>& counts);
std::string Literal(const std::set<std::string>& values);
std::string Literal(const std::set<int>& values);
std::string Literal(const std::vector<Cells>& groups);
std::string CodePointLiteral(std::uint32_t codePoint);  // 0x6C49

// Where the text of a pinned figure stands in the source, found from the place the compiler
// records for it: the whole text that a meant change replaces, on one line or over several, with
// comments or not. A failure points at its first line and quotes it.
class PinPlace {
public:
    enum class Form { Value, Field, Entry, Argument };

    // A value that begins at `where`: a Pinned<T> of a variable or of an aggregate's member.
    static PinPlace Value(const std::source_location& where) { return {where, Form::Value, {}, 0}; }
    // The value of the designated field `field` (".tones"), which begins at `where`; the text is the
    // designator with its value, `.tones = Counts{…}`.
    static PinPlace Field(const std::source_location& where, std::string_view field)
    {
        return {where, Form::Field, std::string(field), 0};
    }
    // The braced entry of a table that holds `where`: a Written<T> begins inside it.
    static PinPlace Entry(const std::source_location& where) { return {where, Form::Entry, {}, 0}; }
    // The argument `index` (from 0) of the call at `where`. g++ records a default argument's
    // std::source_location::current() at the opening parenthesis of the call, also where the
    // conversion of an argument takes it, so an argument's own place is read from the call.
    static PinPlace Argument(const std::source_location& where, int index)
    {
        return {where, Form::Argument, {}, index};
    }

    const std::source_location& Where() const { return where_; }
    Form GetForm() const { return form_; }
    const std::string& FieldName() const { return field_; }
    int Index() const { return index_; }

private:
    PinPlace(const std::source_location& where, Form form, std::string field, int index)
        : where_(where), form_(form), field_(std::move(field)), index_(index)
    {
    }
    std::source_location where_;
    Form form_;
    std::string field_;
    int index_;
};

// Fails where `figure`, pinned as `pinned`, is written, and says what the service answers now and
// the edit that writes `write` in its place if the change is meant: which text of which lines to
// replace, quoted as it stands.
void ReportPin(const PinPlace& place, std::string_view figure, std::string_view pinned, std::string_view answered,
               std::string_view write);

// A pinned figure against what the answers give; `figure` says which it is.
template <class T>
void ExpectPinned(std::string_view figure, const Pinned<T>& pinned, const std::type_identity_t<T>& answered)
{
    if (pinned && !(*pinned == answered))
        ReportPin(PinPlace::Value(pinned.Where()), figure, Literal(*pinned), Literal(answered), Literal(answered));
}

// A figure a test computes from the answers against the value written as the call's third
// argument, where a failure points. `where` is the call.
template <class T>
void ExpectFigure(std::string_view figure, const T& answered, const std::type_identity_t<T>& pinned,
                  std::source_location where = std::source_location::current())
{
    if (!(pinned == answered))
        ReportPin(PinPlace::Argument(where, 2), figure, Literal(pinned), Literal(answered), Literal(answered));
}

// "U+XXXX", for messages.
std::string CodePointName(std::uint32_t codePoint);

// The Bopomofo letters from ㄅ U+3105 to ㄩ U+3129, each as UTF-8.
std::set<std::string> BopomofoLetters();

// A row with the six cells the service must answer for it.
struct RowCase {
    Written<std::uint32_t> codePoint;
    RowCells cells;
};
// `name` is the table's name as written (kRows).
void ExpectRows(std::span<const RowCase> rows, std::string_view name);

// A cell checked by its table position, (code point − U+4E00) × 6 + column.
struct PositionCase {
    Written<std::uint32_t> position;
    const char* cell;
};
void ExpectPositions(std::span<const PositionCase> cells, std::string_view name);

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
    Pinned<Counts> strokeCounts = {};  // these stroke counts -> rows (0: none)
    Pinned<Cells> singleDigitStrokeRows = {}, twoDigitStrokeRows = {};
    Pinned<Cells> strokeFalls = {};     // rows with fewer strokes than the row before them
    Pinned<int> strokeFallCount = {};
    Pinned<int> distinctPinyin = {}, distinctZhuyin = {}, distinctKeys = {};  // "none" counted
    Pinned<std::vector<Cells>> identicalRows = {};  // groups of rows with six equal cells
    Pinned<std::size_t> pinyinMinLength = {}, pinyinMaxLength = {};
    Pinned<std::size_t> zhuyinMinLength = {}, zhuyinMaxLength = {};
    // these tone notations ("", "ˊ", "ˇ", "ˋ", "·", ".") -> rows (0: none)
    Pinned<std::map<std::string, int>> zhuyinToneCounts = {};
};
void ExpectRoutines(std::span<const RoutineFigures> routines, std::string_view name);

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
    Pinned<std::map<std::string, int>> zhuyinToneCounts = {};  // these tone notations -> rows (0: none)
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
    Pinned<Counts> strokeCounts = {};  // these stroke counts -> rows (0: none)
    Pinned<int> distinctStrokes = {}, singleDigitStrokes = {};
    Pinned<std::size_t> pinyinMinLength = {}, pinyinMaxLength = {};
    Pinned<Counts> pinyinLengths = {};  // these Pinyin lengths -> rows (0: none)
    Pinned<std::size_t> zhuyinMinLength = {}, zhuyinMaxLength = {};
    Pinned<std::size_t> keyMinLength = {}, keyMaxLength = {};
    Pinned<Cells> ownKeyRows = Cells{};  // checked where it is not written: none
};
void ExpectBlock(const BlockFigures& block, std::string_view name);

// A row whose Zhuyin is not the one the rule spells for its Pinyin, and how it departs. The Zhuyin
// itself is pinned by the row-by-row and digest checks; the list pins which rows depart and of
// what kind.
struct Departure {
    Written<std::uint32_t> codePoint;
    ZhuyinKind kind;
};
constexpr ZhuyinKind kOtherTone = ZhuyinKind::OtherTone;
constexpr ZhuyinKind kOtherSyllable = ZhuyinKind::OtherSyllable;
constexpr ZhuyinKind kSeveralSyllables = ZhuyinKind::SeveralSyllables;

// Every listed row departs in the listed way, the list ascending, and no other row from first to
// last departs. A failure gives the edit of the list that holds what the answers give: an entry to
// change, to remove, or to add beside the nearest listed row that departs.
void ExpectDepartures(std::uint32_t first, std::uint32_t last, std::span<const Departure> listed,
                      std::string_view name);
// The same with the way each row departs from `kindOf` in place of the service's answers.
void ExpectDeparturesOf(std::uint32_t first, std::uint32_t last, std::span<const Departure> listed,
                        std::string_view name, const std::function<ZhuyinKind(std::uint32_t)>& kindOf);

}  // namespace rubytest
