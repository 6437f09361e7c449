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

// A file below the source folder as the folder names it (tests/data/Block6958Test.cpp).
std::string SourcePath(const char* file)
{
    const std::string_view root = RUBY_SOURCE_DIR "/";
    std::string_view path = file;
    if (path.starts_with(root)) path.remove_prefix(root.size());
    return std::string(path);
}

// The items as the C++ text of a braced list, each item written by `write`.
template <class Items, class Write>
std::string Braced(const Items& items, Write write)
{
    std::string text = "{";
    for (const auto& item : items) {
        if (text.size() > 1) text += ", ";
        text += write(item);
    }
    return text + "}";
}

std::string CellsOf(const RowCells& row)
{
    const std::string* cells[] = {&row.pinyin, &row.capitalized, &row.upper, &row.zhuyin, &row.strokes, &row.key};
    return Braced(cells, [](const std::string* cell) { return Literal(*cell); });
}

// The code points from first to last whose row holds the stroke count.
Cells RowsWithStrokes(std::uint32_t first, std::uint32_t last, int strokes)
{
    Cells rows;
    for (std::uint32_t c = first; c <= last; ++c)
        if (Strokes(c) == strokes) rows.push_back(c);
    return rows;
}

// The pinned figures of one entry, kBlock or one routine of kRoutines, checked field by field: a
// field that the answers no longer give fails where it is written, as `.tones` of its entry.
class Fields {
public:
    explicit Fields(std::string entry) : entry_(std::move(entry)) {}

    template <class T>
    void Expect(const char* field, const Pinned<T>& pinned, const std::type_identity_t<T>& answered) const
    {
        if (!pinned || *pinned == answered) return;
        ReportPin(pinned.Where(), "`" + std::string(field) + "` of " + entry_, Literal(*pinned), Literal(answered),
                  std::string(field) + " = " + Literal(answered));
    }

    // The counts of the pinned keys alone, a key that does not occur counting 0.
    template <class Key>
    void ExpectCounts(const char* field, const Pinned<std::map<Key, int>>& pinned,
                      const std::map<Key, int>& answered) const
    {
        if (!pinned) return;
        std::map<Key, int> counts;
        for (const auto& [key, rows] : *pinned) {
            const auto found = answered.find(key);
            counts[key] = found == answered.end() ? 0 : found->second;
        }
        Expect(field, pinned, counts);
    }

    const std::string& Entry() const { return entry_; }

private:
    std::string entry_;
};

// What both a routine's and a block's figures may pin.
template <class Expected>
void ExpectShared(const Expected& g, const Figures& f, const Fields& check)
{
    check.Expect(".tones", g.tones, f.tones);
    check.Expect(".neutralTone", g.neutralTone, f.neutralTone);
    check.Expect(".ownZhuyin", g.ownZhuyin, f.ownZhuyin);
    check.Expect(".placeholders", g.placeholders, f.placeholders);
    check.Expect(".neutralRows", g.neutralRows, f.neutralRows);
    check.Expect(".otherTone", g.otherTone, f.zhuyinOtherTone);
    check.Expect(".otherSyllable", g.otherSyllable, f.zhuyinOtherSyllable);
    check.Expect(".severalSyllables", g.severalSyllables, f.zhuyinSeveralSyllables);
    check.Expect(".umlautRows", g.umlautRows, f.umlautRows);
    check.Expect(".leadingDotRows", g.leadingDotRows, f.leadingDotRows);
    check.Expect(".leadingDotCount", g.leadingDotCount, static_cast<int>(f.leadingDotRows.size()));
    check.ExpectCounts(".zhuyinToneCounts", g.zhuyinToneCounts, f.zhuyinTones);
    check.Expect(".strokeMin", g.strokeMin, f.StrokeMin());
    check.Expect(".strokeMax", g.strokeMax, f.StrokeMax());
    check.Expect(".strokes", g.strokes, f.strokes);
    check.ExpectCounts(".strokeCounts", g.strokeCounts, f.strokes);
    check.Expect(".distinctKeys", g.distinctKeys, static_cast<int>(f.keys.size()));
    check.Expect(".pinyinMinLength", g.pinyinMinLength, f.pinyinMinLength);
    check.Expect(".pinyinMaxLength", g.pinyinMaxLength, f.pinyinMaxLength);
    check.Expect(".zhuyinMinLength", g.zhuyinMinLength, f.zhuyinMinLength);
    check.Expect(".zhuyinMaxLength", g.zhuyinMaxLength, f.zhuyinMaxLength);
}

std::string Range(std::uint32_t first, std::uint32_t last)
{
    return "(" + CodePointName(first) + " to " + CodePointName(last) + ")";
}

std::string DepartureLiteral(std::uint32_t codePoint, ZhuyinKind kind)
{
    const char* name = "ZhuyinKind::NotBopomofo";
    switch (kind) {
    case ZhuyinKind::Rule: name = "ZhuyinKind::Rule"; break;
    case ZhuyinKind::OtherTone: name = "kOtherTone"; break;
    case ZhuyinKind::OtherSyllable: name = "kOtherSyllable"; break;
    case ZhuyinKind::SeveralSyllables: name = "kSeveralSyllables"; break;
    case ZhuyinKind::NotBopomofo: break;
    }
    return "{" + CodePointLiteral(codePoint) + ", " + name + "}";
}

}  // namespace

std::string Literal(int value) { return std::to_string(value); }

std::string Literal(std::size_t value) { return std::to_string(value) + "u"; }

std::string Literal(const std::string& value)
{
    std::string text = "\"";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            text += octal;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

std::string Literal(const RowCells& row) { return "RowCells" + CellsOf(row); }

std::string Literal(const Cells& rows) { return "Cells" + Braced(rows, CodePointLiteral); }

std::string Literal(const Counts& counts)
{
    return "Counts" + Braced(counts, [](const auto& count) {
               return "{" + Literal(count.first) + ", " + Literal(count.second) + "}";
           });
}

std::string Literal(const std::map<std::string, int>& counts)
{
    return "std::map<std::string, int>" + Braced(counts, [](const auto& count) {
               return "{" + Literal(count.first) + ", " + Literal(count.second) + "}";
           });
}

std::string Literal(const std::set<std::string>& values)
{
    return "std::set<std::string>" + Braced(values, [](const std::string& value) { return Literal(value); });
}

std::string Literal(const std::set<int>& values)
{
    return "std::set<int>" + Braced(values, [](int value) { return Literal(value); });
}

std::string Literal(const std::vector<Cells>& groups)
{
    return "std::vector<Cells>" + Braced(groups, [](const Cells& group) { return Literal(group); });
}

std::string CodePointLiteral(std::uint32_t codePoint)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(codePoint));
    return text;
}

void ReportPin(const std::source_location& where, std::string_view figure, std::string_view pinned,
               std::string_view answered, std::string_view write)
{
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "The answers no longer give " << figure << ".\n  pinned:   " << pinned << "\n  answered: " << answered
        << "\nIf the change is meant, write this at " << SourcePath(where.file_name()) << ":" << where.line()
        << " in place of the pinned one:\n    " << write;
}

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

void ExpectRows(std::span<const RowCase> rows, std::string_view name)
{
    for (const RowCase& c : rows) {
        const RowCells& answered = Row(c.codePoint);
        if (answered == c.cells) continue;
        const std::string entry = "{" + CodePointLiteral(c.codePoint) + ", ";
        ReportPin(c.codePoint.Where(),
                  "the entry of `" + std::string(name) + "` for " + CodePointName(c.codePoint),
                  entry + CellsOf(c.cells) + "}", entry + CellsOf(answered) + "}", entry + CellsOf(answered) + "}");
    }
}

void ExpectPositions(std::span<const PositionCase> cells, std::string_view name)
{
    static const char* const kColumns[] = {"Pinyin", "PinyinCapitalized", "PinyinUpper",
                                           "Zhuyin", "StrokeCount",       "ReadingKey"};
    for (const PositionCase& p : cells) {
        const std::string& answered = CellAt(p.position);
        if (answered == p.cell) continue;
        const std::string entry = "{" + std::to_string(p.position) + ", ";
        const std::uint32_t codePoint = table_shape::kFirstCodePoint + p.position / table_shape::kCellsPerRow;
        ReportPin(p.position.Where(),
                  "the entry of `" + std::string(name) + "` for position " + std::to_string(p.position) +
                      " (the " + kColumns[p.position % table_shape::kCellsPerRow] + " of " +
                      CodePointName(codePoint) + ")",
                  entry + Literal(std::string(p.cell)) + "}", entry + Literal(answered) + "}",
                  entry + Literal(answered) + "}");
    }
}

void ExpectRoutines(std::span<const RoutineFigures> routines, std::string_view name)
{
    for (const RoutineFigures& r : routines) {
        const std::uint32_t last =
            r.last != 0 ? r.last
                        : std::min(r.first + table_shape::kRowsPerRoutine - 1, table_shape::kLastCodePoint);
        const Fields check(r.last != 0 ? "the entry with `.first = " + CodePointLiteral(r.first) + ", .last = " +
                                             CodePointLiteral(r.last) + "` in `" + std::string(name) + "` " +
                                             Range(r.first, last)
                                       : "the routine with `.first = " + CodePointLiteral(r.first) + "` in `" +
                                             std::string(name) + "` " + Range(r.first, last));
        const Figures f = Compute(r.first, last);
        ExpectShared(r, f, check);
        check.Expect(".firstRow", r.firstRow, Row(r.first));
        check.Expect(".lastRow", r.lastRow, Row(last));
        Cells irregular, single, two;
        int withIu = 0;
        for (std::uint32_t c = r.first; c <= last; ++c) {
            if (KindOf(Row(c)) != RowKind::Ordinary) irregular.push_back(c);
            withIu += Row(c).zhuyin.find("ㄩ") != std::string::npos;
            (Strokes(c) < 10 ? single : two).push_back(c);
        }
        check.Expect(".irregularRows", r.irregularRows, irregular);
        check.Expect(".departures", r.departures, ZhuyinDepartures(r.first, last));
        check.Expect(".umlautCount", r.umlautCount, static_cast<int>(f.umlautRows.size()));
        check.Expect(".zhuyinWithIu", r.zhuyinWithIu, withIu);
        check.Expect(".strokeMinRows", r.strokeMinRows, RowsWithStrokes(r.first, last, f.StrokeMin()));
        check.Expect(".strokeMaxRows", r.strokeMaxRows, RowsWithStrokes(r.first, last, f.StrokeMax()));
        check.Expect(".singleDigitStrokeRows", r.singleDigitStrokeRows, single);
        check.Expect(".twoDigitStrokeRows", r.twoDigitStrokeRows, two);
        check.Expect(".strokeFalls", r.strokeFalls, f.strokeFalls);
        check.Expect(".strokeFallCount", r.strokeFallCount, static_cast<int>(f.strokeFalls.size()));
        check.Expect(".distinctPinyin", r.distinctPinyin, static_cast<int>(f.pinyin.size()));
        check.Expect(".distinctZhuyin", r.distinctZhuyin, static_cast<int>(f.zhuyinValues.size()));
        check.Expect(".identicalRows", r.identicalRows, f.identicalRows);
    }
}

void ExpectBlock(const BlockFigures& b, std::string_view name)
{
    const Fields check("`" + std::string(name) + "` " + Range(b.first, b.last));
    const Figures f = Compute(b.first, b.last);
    ExpectShared(b, f, check);
    check.Expect(".ordinary", b.ordinary, f.ordinary);
    check.Expect(".placeholder", b.placeholder, f.placeholder);
    check.Expect(".severalSyllableRows", b.severalSyllableRows, f.severalSyllableRows);
    Cells longer;
    for (std::uint32_t c = b.first; c <= b.last; ++c)
        if (Characters(Row(c).zhuyin) > 4) longer.push_back(c);
    check.Expect(".longZhuyinRows", b.longZhuyinRows, longer);
    check.Expect(".zhuyinTones", b.zhuyinTones, f.zhuyinTones);
    check.Expect(".markedLetters", b.markedLetters, f.markedLetters);
    check.Expect(".zhuyinLetters", b.zhuyinLetters, f.zhuyinLetters);
    check.Expect(".distinctPinyin", b.distinctPinyin, f.DistinctPinyinWithoutPlaceholder());
    check.Expect(".distinctPinyinAll", b.distinctPinyinAll, static_cast<int>(f.pinyin.size()));
    check.Expect(".syllables", b.syllables, static_cast<int>(f.syllables.size()));
    check.Expect(".distinctZhuyin", b.distinctZhuyin, static_cast<int>(f.zhuyinValues.size()));
    check.Expect(".identicalGroups", b.identicalGroups, static_cast<int>(f.identicalRows.size()));
    check.Expect(".strokeMinRows", b.strokeMinRows, RowsWithStrokes(b.first, b.last, f.StrokeMin()));
    check.Expect(".strokeMaxRows", b.strokeMaxRows, RowsWithStrokes(b.first, b.last, f.StrokeMax()));
    check.Expect(".distinctStrokes", b.distinctStrokes, static_cast<int>(f.strokes.size()));
    int singleDigit = 0;
    for (const auto& [strokes, rows] : f.strokes)
        if (strokes < 10) singleDigit += rows;
    check.Expect(".singleDigitStrokes", b.singleDigitStrokes, singleDigit);
    Counts lengths;
    for (const auto& [length, rows] : f.pinyinLengths) lengths[static_cast<int>(length)] = rows;
    check.ExpectCounts(".pinyinLengths", b.pinyinLengths, lengths);
    check.Expect(".keyMinLength", b.keyMinLength, f.keyMinLength);
    check.Expect(".keyMaxLength", b.keyMaxLength, f.keyMaxLength);
    check.Expect(".ownKeyRows", b.ownKeyRows, f.ownKeyRows);

    // What no row departs from: a failure here is a fault of the data or the rules, not a figure
    // to set.
    EXPECT_TRUE(f.derivedDepartures.empty())
        << "PinyinCapitalized or PinyinUpper does not follow the Pinyin in " << Literal(f.derivedDepartures)
        << " of " << check.Entry();
    EXPECT_TRUE(f.nonBopomofo.empty())
        << "Zhuyin of other characters than Bopomofo in " << Literal(f.nonBopomofo) << " of " << check.Entry();
    EXPECT_TRUE(f.dotAndSignRows.empty())
        << "Zhuyin with the dot and a tone sign in " << Literal(f.dotAndSignRows) << " of " << check.Entry();
}

void ExpectDepartures(std::uint32_t first, std::uint32_t last, std::span<const Departure> listed,
                      std::string_view name, std::source_location call)
{
    const std::string table = "`" + std::string(name) + "` " + Range(first, last);
    const auto answers = [](std::uint32_t c) {
        const RowCells& row = Row(c);
        return CodePointName(c) + " answers " + Literal(row.pinyin) + " with the Zhuyin " + Literal(row.zhuyin) +
               " (the rule's: " + Literal(RuleZhuyin(row.pinyin)) + ")";
    };
    std::set<std::uint32_t> kept;  // the listed rows that still depart
    const Departure* previous = nullptr;
    for (const Departure& d : listed) {
        const std::string entry = DepartureLiteral(d.codePoint, d.kind);
        const std::source_location& where = d.codePoint.Where();
        if (d.codePoint < first || d.codePoint > last) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << "The entry " << entry << " of " << table << " is not a row of the block: remove it ("
                << SourcePath(where.file_name()) << ":" << where.line() << ").";
        } else if (previous != nullptr && d.codePoint <= previous->codePoint) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << "The entries of " << table << " rise by code point: " << entry << " comes after "
                << DepartureLiteral(previous->codePoint, previous->kind)
                << "; move it to its place or remove it (" << SourcePath(where.file_name()) << ":"
                << where.line() << ").";
        } else if (const ZhuyinKind kind = ZhuyinKindOf(Row(d.codePoint)); kind == ZhuyinKind::Rule) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << "The entry " << entry << " of " << table << " lists a row whose Zhuyin is now the rule's: "
                << answers(d.codePoint) << ".\nIf the change is meant, remove the entry " << entry << ", at "
                << SourcePath(where.file_name()) << ":" << where.line() << ".";
        } else {
            kept.insert(d.codePoint);
            if (kind != d.kind)
                ReportPin(where, "the entry of " + table + " for " + CodePointName(d.codePoint), entry,
                          DepartureLiteral(d.codePoint, kind), DepartureLiteral(d.codePoint, kind));
        }
        if (previous == nullptr || d.codePoint > previous->codePoint) previous = &d;
    }
    const Cells departures = ZhuyinDepartures(first, last);
    for (std::size_t i = 0; i < departures.size(); ++i) {
        const std::uint32_t c = departures[i];
        if (kept.count(c) != 0) continue;
        // Its place: after the row that departs before it, which is listed or is to be added.
        const Departure* anchor = nullptr;
        for (const Departure& d : listed)
            if (kept.count(d.codePoint) != 0 && d.codePoint < c) anchor = &d;
        if (anchor == nullptr)
            for (const Departure& d : listed)
                if (kept.count(d.codePoint) != 0) {
                    anchor = &d;
                    break;
                }
        const std::source_location& where = anchor != nullptr ? anchor->codePoint.Where() : call;
        std::string place = "as its one entry";
        if (i > 0)
            place = "right after the entry for " + CodePointName(departures[i - 1]);
        else if (departures.size() > 1)
            place = "as the first entry, before the entry for " + CodePointName(departures[1]);
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << table << " does not list " << CodePointName(c)
            << ", whose Zhuyin is not the rule's: " << answers(c) << ".\nIf the change is meant, add the entry "
            << DepartureLiteral(c, ZhuyinKindOf(Row(c))) << ", " << place << ", near "
            << SourcePath(where.file_name()) << ":" << where.line() << ".";
    }
}

}  // namespace rubytest
