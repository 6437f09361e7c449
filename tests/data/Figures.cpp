/*
 * Reads the reading service's six answers for every code point of the table once, and serves them
 * as RowCells by code point or by flat cell position. It also reads the table's data files into
 * the same shape. Rows are classified against the Pinyin rules, with the rule results for each
 * distinct Pinyin cached under a mutex. Compute walks a range through any row source and gathers
 * the counts, sets and row lists that the block tests compare with their pinned figures.
 */
#include "data/Figures.h"

#include <algorithm>
#include <tuple>
#include <memory>
#include <mutex>

#include "DataFile.h"
#include "Generate.h"
#include "Rules.h"
#include "Utf8.h"
#include "service/Rubydata.h"

namespace rubytest {
namespace {
using table_shape::kFirstCodePoint;
using table_shape::kLastCodePoint;
using table_shape::kCellsPerRow;

// Undecodable UTF-8 becomes an empty string, so callers count no characters instead of failing.
std::u32string Decode(const std::string& utf8) { return tablegen::DecodeUtf8(utf8).value_or(U""); }

std::vector<RowCells> ReadAllRows()
{
    // One service instance answers every code point in table order and is destroyed after. The
    // vector index is the code point minus kFirstCodePoint.
    Rubydata* service = static_cast<Rubydata*>(CreateRubydata(nullptr));
    std::vector<RowCells> rows;
    for (std::uint32_t c = kFirstCodePoint; c <= kLastCodePoint; ++c) {
        rows.push_back({service->GetPinyin(c).ToUTF8(), service->GetPinyinCapitalized(c).ToUTF8(),
                        service->GetPinyinUpper(c).ToUTF8(), service->GetZhuyin(c).ToUTF8(),
                        service->GetStrokeCount(c).ToUTF8(), service->GetReadingKey(c).ToUTF8()});
    }
    DestroyRubydata(service);
    return rows;
}

// Gives the zhuyinTones key for a Zhuyin: "?" when it is empty, the leading period or middle dot
// when it has one, otherwise its last character if that is one of the three tone signs, else "".
// For example, ㄏㄢˊ gives ˊ.
std::string ZhuyinTone(const std::u32string& zhuyin)
{
    if (zhuyin.empty()) return "?";
    // The leading mark is checked before the last character, so a dot-led Zhuyin ending in a tone
    // sign counts under the dot.
    if (zhuyin.front() == U'.') return ".";
    if (zhuyin.front() == U'\u00B7') return "\u00B7";
    switch (zhuyin.back()) {
    case U'\u02CA': return "\u02CA";
    case U'\u02C7': return "\u02C7";
    case U'\u02CB': return "\u02CB";
    default: return "";
    }
}

}  // namespace

std::vector<RowCells> DataFileRows(const std::string& tableDir)
{
    // Rows start empty; a code point found in no readable file stays an empty RowCells.
    std::vector<RowCells> rows(kLastCodePoint - kFirstCodePoint + 1);
    std::vector<std::string> paths;
    // If the files cannot be listed, paths stays empty and the result is all empty rows rather
    // than an exception.
    try {
        paths = tablegen::TableFiles(tableDir);
    } catch (const tablegen::DataError&) {
    }
    for (const std::string& path : paths) {
        try {
            for (const tablegen::Row& r : tablegen::ReadDataFile(path).rows) {
                // Rows outside the table are skipped. A later file overwrites an earlier file's
                // row for the same code point.
                if (r.codePoint < kFirstCodePoint || r.codePoint > kLastCodePoint) continue;
                rows[r.codePoint - kFirstCodePoint] = {
                    tablegen::EncodeUtf8(r.pinyin), tablegen::EncodeUtf8(tablegen::Capitalized(r.pinyin)),
                    tablegen::EncodeUtf8(tablegen::Upper(r.pinyin)), tablegen::EncodeUtf8(r.zhuyin),
                    std::to_string(r.strokes), r.key};
            }
        } catch (const tablegen::DataError&) {
        }
    }
    return rows;
}

const RowCells& DataFileRow(std::uint32_t codePoint)
{
    // The files are read on the first call only, from the table folder under RUBY_SOURCE_DIR.
    static const std::vector<RowCells> rows = DataFileRows(std::string(RUBY_SOURCE_DIR) + "/table");
    static const RowCells none;
    // An out-of-range code point gets a shared empty row instead of indexing past the vector.
    if (codePoint < kFirstCodePoint || codePoint > kLastCodePoint) return none;
    return rows[codePoint - kFirstCodePoint];
}

const RowCells& Row(std::uint32_t codePoint)
{
    // The service is queried for the whole table on the first call; later calls only index the
    // cached vector.
    static const std::vector<RowCells> rows = ReadAllRows();
    static const RowCells none;
    if (codePoint < kFirstCodePoint || codePoint > kLastCodePoint) return none;
    return rows[codePoint - kFirstCodePoint];
}

const std::string& CellAt(std::uint32_t position)
{
    // A position splits into a row and a column by kCellsPerRow. With six cells a row, position 13
    // is column 1 of the row at kFirstCodePoint + 2.
    return Row(kFirstCodePoint + position / kCellsPerRow)[position % kCellsPerRow];
}

namespace {

// What the rules give for a Pinyin, worked out once for each of the table's few distinct ones.
struct PinyinFacts {
    // When ParsePinyin rejects the text, as with the placeholder, tone stays 0 and syllable stays
    // empty.
    int tone = 0;
    std::string syllable, ruleZhuyin;
};

const PinyinFacts& FactsOf(const std::string& pinyin)
{
    static std::mutex mutex;
    // A std::map node does not move when others are inserted, so the references returned stay
    // valid. The lock covers both the lookup and the insert.
    static std::map<std::string, PinyinFacts> known;  // its entries stay where they are
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = known.find(pinyin);
    if (found != known.end()) return found->second;
    PinyinFacts facts;
    std::string error;
    const std::u32string decoded = Decode(pinyin);
    if (const auto reading = tablegen::ParsePinyin(decoded, error)) {
        facts.tone = reading->tone;
        facts.syllable = tablegen::EncodeUtf8(reading->letters);
    }
    // The rule Zhuyin is worked out even when the parse fails.
    facts.ruleZhuyin = tablegen::EncodeUtf8(tablegen::RuleZhuyin(decoded));
    return known.emplace(pinyin, std::move(facts)).first->second;
}

}  // namespace

int ToneOf(const std::string& pinyin) { return FactsOf(pinyin).tone; }

std::string Syllable(const std::string& pinyin) { return FactsOf(pinyin).syllable; }

std::string RuleZhuyin(const std::string& pinyin) { return FactsOf(pinyin).ruleZhuyin; }

std::string RuleKey(const std::string& pinyin, const std::string& strokes)
{
    // The stroke text is read by atoi, so text that is not a number gives 0 strokes.
    return tablegen::RuleKey(Decode(pinyin), std::atoi(strokes.c_str()));
}

// Counts code points, not bytes: "hán" is 3 characters in 4 bytes.
std::size_t Characters(const std::string& utf8) { return Decode(utf8).size(); }

std::ostream& operator<<(std::ostream& out, const RowCells& row)
{
    return out << row.pinyin << '\t' << row.capitalized << '\t' << row.upper << '\t' << row.zhuyin
               << '\t' << row.strokes << '\t' << row.key;
}

// Drops the three tone signs and the middle dot, so two Zhuyin differing only in tone compare
// equal.
std::string WithoutToneSigns(const std::string& zhuyin)
{
    std::u32string letters;
    for (const char32_t c : Decode(zhuyin))
        if (c != U'\u02CA' && c != U'\u02C7' && c != U'\u02CB' && c != U'\u00B7') letters += c;
    return tablegen::EncodeUtf8(letters);
}

std::size_t ZhuyinSyllables(const std::string& zhuyin)
{
    // 0 initial, 1 medial, 2 final, 3 tone sign; a letter that cannot follow the one before it
    // within a syllable begins the next syllable
    const auto rank = [](char32_t c) {
        if (c == U'\u02CA' || c == U'\u02C7' || c == U'\u02CB') return 3;
        if (c == U'\u3127' || c == U'\u3128' || c == U'\u3129') return 1;
        if (c >= U'\u311A' && c <= U'\u3126') return 2;
        return 0;
    };
    std::size_t syllables = 0;
    char32_t previous = 0;
    for (const char32_t c : Decode(zhuyin)) {
        // Dots are skipped without becoming previous, so they never start or split a syllable.
        if (c == U'\u00B7' || c == U'.') continue;
        // ㄏ followed by ㄇ would rank as a new syllable (0 after 0); this pair is kept as one.
        const bool hm = previous == U'\u310F' && c == U'\u3107';
        // For ㄏㄢˊ, ㄏ starts syllable 1, ㄢ ranks higher and the sign is skipped, giving 1. For
        // ㄏㄢㄏㄢ, the second ㄏ ranks at or below ㄢ, giving 2.
        if (rank(c) != 3 && (previous == 0 || (rank(c) <= rank(previous) && !hm))) ++syllables;
        previous = c;
    }
    return syllables;
}

RowKind KindOf(const RowCells& row)
{
    // The placeholder is tested first, so it is never compared with a rule Zhuyin.
    if (row.pinyin == "none") return RowKind::Placeholder;
    // A neutral-tone row counts as NeutralTone even when its Zhuyin departs from the rule.
    if (ToneOf(row.pinyin) == 5) return RowKind::NeutralTone;
    return row.zhuyin == RuleZhuyin(row.pinyin) ? RowKind::Ordinary : RowKind::OwnZhuyin;
}

ZhuyinKind ZhuyinKindOf(const RowCells& row)
{
    // The order settles overlaps. A rule match wins, then non-Bopomofo text, then several
    // syllables, and only a single syllable is split by its letters. For example, rule ㄏㄢˊ against
    // row ㄏㄢˋ gives OtherTone.
    const std::string rule = RuleZhuyin(row.pinyin);
    if (row.zhuyin == rule) return ZhuyinKind::Rule;
    const std::u32string zhuyin = Decode(row.zhuyin);
    if (zhuyin.empty() || !std::all_of(zhuyin.begin(), zhuyin.end(), tablegen::IsZhuyinCharacter))
        return ZhuyinKind::NotBopomofo;
    if (ZhuyinSyllables(row.zhuyin) >= 2) return ZhuyinKind::SeveralSyllables;
    if (WithoutToneSigns(row.zhuyin) == WithoutToneSigns(rule)) return ZhuyinKind::OtherTone;
    return ZhuyinKind::OtherSyllable;
}

int Figures::DistinctPinyinWithoutPlaceholder() const
{
    // pinyin is a set, so count is 0 or 1 and the placeholder is subtracted at most once.
    return static_cast<int>(pinyin.size() - pinyin.count("none"));
}

Figures Compute(std::uint32_t first, std::uint32_t last, const RowSource& rowOf)
{
    Figures f;
    // Keyed on all six cells; each key holding more than one code point becomes a group of
    // identicalRows.
    std::map<std::vector<std::string>, std::vector<std::uint32_t>> byCells;
    // This lets the first reading set bopomofoMin directly instead of being compared with its
    // initial value.
    int readings = 0;  // rows with a reading so far
    // Strokes are parsed from rowOf, so a substituted row source is used throughout, including for
    // the previous row.
    const auto strokesOf = [&rowOf](std::uint32_t c) { return std::atoi(rowOf(c).strokes.c_str()); };
    for (std::uint32_t c = first; c <= last; ++c) {
        const RowCells& row = rowOf(c);
        const std::u32string pinyin = Decode(row.pinyin);
        const std::u32string zhuyin = Decode(row.zhuyin);
        const int strokes = strokesOf(c);
        const int tone = ToneOf(row.pinyin);
        ++f.rows;
        // Placeholder and unparsed rows are counted under tone 0.
        ++f.tones[tone];
        const RowKind kind = KindOf(row);
        switch (kind) {
        case RowKind::Ordinary: ++f.ordinary; break;
        case RowKind::NeutralTone: ++f.neutralTone; f.neutralRows.push_back(c); break;
        case RowKind::Placeholder: ++f.placeholder; f.placeholders.push_back(c); break;
        case RowKind::OwnZhuyin: ++f.ownZhuyin; break;
        }
        // Every kind other than Ordinary is listed, including placeholders.
        if (kind != RowKind::Ordinary) f.irregularRows.push_back(c);
        f.pinyin.insert(row.pinyin);
        const std::string syllable = Syllable(row.pinyin);
        if (row.pinyin != "none") f.syllables.insert(syllable);
        if (!syllable.empty() && (syllable[0] == 'a' || syllable[0] == 'e' || syllable[0] == 'o'))
            f.noInitialRows.push_back(c);
        f.zhuyinValues.insert(row.zhuyin);
        f.keys.insert(row.key);
        ++f.pinyinLengths[pinyin.size()];
        ++f.zhuyinLengths[zhuyin.size()];
        ++f.keyLengths[row.key.size()];
        // Comparisons with the previous row start at first + 1, so a range's first row is never a
        // fall or a repeat.
        if (c > first && strokes < strokesOf(c - 1)) f.strokeFalls.push_back(c);
        if (c > first && row == rowOf(c - 1)) f.repeatRows.push_back(c);
        ++f.strokes[strokes];
        if (strokes < 10) f.singleDigitStrokeRows.push_back(c);
        if (strokes >= 22) f.heavyStrokeRows.push_back(c);
        if (zhuyin.size() > 4) f.longZhuyinRows.push_back(c);
        if (pinyin.find_first_of(U"\u00FC\u01D8\u01DA\u01DC") != std::u32string::npos) {
            f.umlautRows.push_back(c);
            f.umlautPinyin.insert(row.pinyin);
        }
        if (row.key.find('V') != std::string::npos) f.vKeyRows.push_back(c);
        if (!zhuyin.empty() && zhuyin.front() == U'\u00B7') {
            f.leadingDotRows.push_back(c);
            if (tone == 5) f.leadingDotNeutralRows.push_back(c);
        }
        if (zhuyin.find(U'\u00B7') != std::u32string::npos &&
            zhuyin.find_first_of(U"\u02CA\u02C7\u02CB") != std::u32string::npos)
            f.dotAndSignRows.push_back(c);
        if (zhuyin.find(U'\u3129') != std::u32string::npos) ++f.zhuyinWithIu;
        if (row.key != RuleKey(row.pinyin, row.strokes)) f.ownKeyRows.push_back(c);
        if (row.capitalized != tablegen::EncodeUtf8(tablegen::Capitalized(pinyin)) ||
            row.upper != tablegen::EncodeUtf8(tablegen::Upper(pinyin)))
            f.derivedDepartures.push_back(c);
        ++f.zhuyinTones[ZhuyinTone(zhuyin)];
        const ZhuyinKind zhuyinKind = ZhuyinKindOf(row);
        switch (zhuyinKind) {
        case ZhuyinKind::Rule: break;
        case ZhuyinKind::OtherTone: ++f.zhuyinOtherTone; break;
        case ZhuyinKind::OtherSyllable: ++f.zhuyinOtherSyllable; break;
        case ZhuyinKind::SeveralSyllables:
            ++f.zhuyinSeveralSyllables;
            f.severalSyllableRows.push_back(c);
            break;
        case ZhuyinKind::NotBopomofo: break;  // counted in nonBopomofo below
        }
        // Every kind other than Rule, NotBopomofo included, is listed as a departure.
        if (zhuyinKind != ZhuyinKind::Rule) f.zhuyinDepartures.push_back(c);
        byCells[{row.pinyin, row.capitalized, row.upper, row.zhuyin, row.strokes, row.key}].push_back(c);
        if (zhuyin.empty() || !std::all_of(zhuyin.begin(), zhuyin.end(), tablegen::IsZhuyinCharacter))
            f.nonBopomofo.push_back(c);
        for (const char32_t letter : pinyin)
            (letter > U'\x7F' ? f.markedLetters : f.plainLetters).insert(tablegen::EncodeUtf8(std::u32string(1, letter)));
        const std::u32string capitalized = Decode(row.capitalized), upper = Decode(row.upper);
        if (!capitalized.empty() && capitalized.front() > U'\x7F')
            f.markedCapitals.insert(tablegen::EncodeUtf8(capitalized.substr(0, 1)));
        for (const char32_t letter : upper)
            if (letter > U'\x7F') f.upperMarked.insert(tablegen::EncodeUtf8(std::u32string(1, letter)));
        std::size_t letters = 0;
        for (const char32_t letter : zhuyin) {
            // Only Bopomofo letters are counted, so tone signs and dots add nothing to a row's
            // letter count.
            if (letter >= U'\u3105' && letter <= U'\u312F') {
                f.zhuyinLetters.insert(tablegen::EncodeUtf8(std::u32string(1, letter)));
                ++letters;
            }
        }
        // Placeholder rows are left out of the letter-count minimum and maximum.
        if (row.pinyin != "none") {
            f.bopomofoMin = readings == 0 ? letters : std::min(f.bopomofoMin, letters);
            f.bopomofoMax = std::max(f.bopomofoMax, letters);
            ++readings;
        }
    }
    for (const auto& group : byCells)
        if (group.second.size() > 1) f.identicalRows.push_back(group.second);
    // Vectors compare element by element, so the groups come out ordered by their first code
    // point.
    std::sort(f.identicalRows.begin(), f.identicalRows.end());
    // The minimum and maximum are known only after the first pass, so a second pass collects their
    // rows. With no rows in the range, it is skipped.
    if (!f.strokes.empty()) {
        for (std::uint32_t c = first; c <= last; ++c) {
            if (strokesOf(c) == f.StrokeMin()) f.strokeMinRows.push_back(c);
            if (strokesOf(c) == f.StrokeMax()) f.strokeMaxRows.push_back(c);
        }
    }
    return f;
}

}  // namespace rubytest
