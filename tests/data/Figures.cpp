#include "data/Figures.h"

#include <algorithm>
#include <tuple>
#include <memory>

#include "Rules.h"
#include "Utf8.h"
#include "service/Rubydata.h"

namespace rubytest {
namespace {
using table_shape::kFirstCodePoint;
using table_shape::kLastCodePoint;
using table_shape::kCellsPerRow;

std::u32string Decode(const std::string& utf8) { return tablegen::DecodeUtf8(utf8).value_or(U""); }

std::vector<RowCells> ReadAllRows()
{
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

std::string ZhuyinTone(const std::u32string& zhuyin)
{
    if (zhuyin.empty()) return "?";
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

const RowCells& Row(std::uint32_t codePoint)
{
    static const std::vector<RowCells> rows = ReadAllRows();
    static const RowCells none;
    if (codePoint < kFirstCodePoint || codePoint > kLastCodePoint) return none;
    return rows[codePoint - kFirstCodePoint];
}

const std::string& CellAt(std::uint32_t position)
{
    const RowCells& row = Row(kFirstCodePoint + position / kCellsPerRow);
    const std::string* cells[] = {&row.pinyin, &row.capitalized,
                                  &row.upper, &row.zhuyin, &row.strokes, &row.key};
    return *cells[position % kCellsPerRow];
}

int ToneOf(const std::string& pinyin)
{
    std::string error;
    const auto reading = tablegen::ParsePinyin(Decode(pinyin), error);
    return reading ? reading->tone : 0;
}

std::string Syllable(const std::string& pinyin)
{
    std::string error;
    const auto reading = tablegen::ParsePinyin(Decode(pinyin), error);
    return reading ? tablegen::EncodeUtf8(reading->letters) : std::string();
}

std::string RuleZhuyin(const std::string& pinyin)
{
    return tablegen::EncodeUtf8(tablegen::RuleZhuyin(Decode(pinyin)));
}

std::string RuleKey(const std::string& pinyin, const std::string& strokes)
{
    return tablegen::RuleKey(Decode(pinyin), std::atoi(strokes.c_str()));
}

std::size_t Characters(const std::string& utf8) { return Decode(utf8).size(); }

std::vector<std::string> Letters(const std::string& utf8)
{
    std::vector<std::string> letters;
    for (const char32_t c : Decode(utf8))
        letters.push_back(tablegen::EncodeUtf8(std::u32string(1, c)));
    return letters;
}

std::ostream& operator<<(std::ostream& out, const RowCells& row)
{
    return out << row.pinyin << '\t' << row.capitalized << '\t' << row.upper << '\t' << row.zhuyin
               << '\t' << row.strokes << '\t' << row.key;
}

std::string ToneNotation(const std::string& zhuyin) { return ZhuyinTone(Decode(zhuyin)); }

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
        if (c == U'\u00B7' || c == U'.') continue;
        const bool hm = previous == U'\u310F' && c == U'\u3107';
        if (rank(c) != 3 && (previous == 0 || (rank(c) <= rank(previous) && !hm))) ++syllables;
        previous = c;
    }
    return syllables;
}

RowKind KindOf(const RowCells& row)
{
    if (row.pinyin == "none") return RowKind::Placeholder;
    if (ToneOf(row.pinyin) == 5) return RowKind::NeutralTone;
    return row.zhuyin == RuleZhuyin(row.pinyin) ? RowKind::Ordinary : RowKind::OwnZhuyin;
}

ZhuyinKind ZhuyinKindOf(const RowCells& row)
{
    const std::string rule = RuleZhuyin(row.pinyin);
    if (row.zhuyin == rule) return ZhuyinKind::Rule;
    const std::u32string zhuyin = Decode(row.zhuyin);
    if (zhuyin.empty() || !std::all_of(zhuyin.begin(), zhuyin.end(), tablegen::IsZhuyinCharacter))
        return ZhuyinKind::NotBopomofo;
    if (ZhuyinSyllables(row.zhuyin) >= 2) return ZhuyinKind::SeveralSyllables;
    if (WithoutToneSigns(row.zhuyin) == WithoutToneSigns(rule)) return ZhuyinKind::OtherTone;
    return ZhuyinKind::OtherSyllable;
}

std::vector<std::uint32_t> ZhuyinDepartures(std::uint32_t first, std::uint32_t last)
{
    std::vector<std::uint32_t> rows;
    for (std::uint32_t c = first; c <= last; ++c)
        if (ZhuyinKindOf(Row(c)) != ZhuyinKind::Rule) rows.push_back(c);
    return rows;
}

int Figures::DistinctPinyinWithoutPlaceholder() const
{
    return static_cast<int>(pinyin.size() - pinyin.count("none"));
}

Figures Compute(std::uint32_t first, std::uint32_t last)
{
    Figures f;
    std::map<std::vector<std::string>, std::vector<std::uint32_t>> byCells;
    for (std::uint32_t c = first; c <= last; ++c) {
        const RowCells& row = Row(c);
        const std::u32string pinyin = Decode(row.pinyin);
        const std::u32string zhuyin = Decode(row.zhuyin);
        ++f.rows;
        ++f.tones[ToneOf(row.pinyin)];
        switch (KindOf(row)) {
        case RowKind::Ordinary: ++f.ordinary; break;
        case RowKind::NeutralTone: ++f.neutralTone; f.neutralRows.push_back(c); break;
        case RowKind::Placeholder: ++f.placeholder; f.placeholders.push_back(c); break;
        case RowKind::OwnZhuyin: ++f.ownZhuyin; break;
        }
        f.pinyin.insert(row.pinyin);
        if (row.pinyin != "none") f.syllables.insert(Syllable(row.pinyin));
        f.zhuyinValues.insert(row.zhuyin);
        f.keys.insert(row.key);
        ++f.pinyinLengths[pinyin.size()];
        if (c > first && std::atoi(row.strokes.c_str()) < std::atoi(Row(c - 1).strokes.c_str()))
            f.strokeFalls.push_back(c);
        ++f.strokes[std::atoi(row.strokes.c_str())];
        const std::size_t pinyinLength = pinyin.size();
        const std::size_t zhuyinLength = zhuyin.size();
        const std::size_t keyLength = row.key.size();
        if (f.rows == 1) {
            f.pinyinMinLength = f.pinyinMaxLength = pinyinLength;
            f.zhuyinMinLength = f.zhuyinMaxLength = zhuyinLength;
            f.keyMinLength = f.keyMaxLength = keyLength;
        }
        f.keyMinLength = std::min(f.keyMinLength, keyLength);
        f.keyMaxLength = std::max(f.keyMaxLength, keyLength);
        f.pinyinMinLength = std::min(f.pinyinMinLength, pinyinLength);
        f.pinyinMaxLength = std::max(f.pinyinMaxLength, pinyinLength);
        f.zhuyinMinLength = std::min(f.zhuyinMinLength, zhuyinLength);
        f.zhuyinMaxLength = std::max(f.zhuyinMaxLength, zhuyinLength);
        if (pinyin.find_first_of(U"\u00FC\u01D8\u01DA\u01DC") != std::u32string::npos)
            f.umlautRows.push_back(c);
        if (!zhuyin.empty() && zhuyin.front() == U'\u00B7') f.leadingDotRows.push_back(c);
        if (zhuyin.find(U'\u00B7') != std::u32string::npos &&
            zhuyin.find_first_of(U"\u02CA\u02C7\u02CB") != std::u32string::npos)
            f.dotAndSignRows.push_back(c);
        if (row.key != RuleKey(row.pinyin, row.strokes)) f.ownKeyRows.push_back(c);
        if (row.capitalized != tablegen::EncodeUtf8(tablegen::Capitalized(pinyin)) ||
            row.upper != tablegen::EncodeUtf8(tablegen::Upper(pinyin)))
            f.derivedDepartures.push_back(c);
        ++f.zhuyinTones[ZhuyinTone(zhuyin)];
        switch (ZhuyinKindOf(row)) {
        case ZhuyinKind::Rule: break;
        case ZhuyinKind::OtherTone: ++f.zhuyinOtherTone; break;
        case ZhuyinKind::OtherSyllable: ++f.zhuyinOtherSyllable; break;
        case ZhuyinKind::SeveralSyllables:
            ++f.zhuyinSeveralSyllables;
            f.severalSyllableRows.push_back(c);
            break;
        case ZhuyinKind::NotBopomofo: break;  // counted in nonBopomofo below
        }
        byCells[{row.pinyin, row.capitalized, row.upper, row.zhuyin, row.strokes, row.key}].push_back(c);
        if (zhuyin.empty() || !std::all_of(zhuyin.begin(), zhuyin.end(), tablegen::IsZhuyinCharacter))
            f.nonBopomofo.push_back(c);
        for (const char32_t letter : pinyin)
            if (letter > U'\x7F') f.markedLetters.insert(tablegen::EncodeUtf8(std::u32string(1, letter)));
        for (const char32_t letter : zhuyin)
            if (letter >= U'\u3105' && letter <= U'\u312F')
                f.zhuyinLetters.insert(tablegen::EncodeUtf8(std::u32string(1, letter)));
    }
    for (const auto& group : byCells)
        if (group.second.size() > 1) f.identicalRows.push_back(group.second);
    std::sort(f.identicalRows.begin(), f.identicalRows.end());
    return f;
}

}  // namespace rubytest
