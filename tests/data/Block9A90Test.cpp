// The rows of U+9A90–U+9FA5, the last of the table, checked against the figures of the block as
// the service answers them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/Figures.h"
#include "data/RowChecks.h"

namespace rubytest {
namespace {

using Cells = std::vector<std::uint32_t>;

constexpr std::uint32_t kFirst = 0x9A90, kLast = 0x9FA5;

int Strokes(std::uint32_t c) { return std::atoi(Row(c).strokes.c_str()); }

TEST(Block9A90, FiguresOfTheWholeBlock)
{
    const BlockFigures f = Compute(kFirst, kLast);
    EXPECT_EQ(f.rows, 1302);
    EXPECT_EQ(f.tones, (std::map<int, int>{{1, 406}, {2, 417}, {3, 160}, {4, 317}, {5, 2}}));
    EXPECT_EQ(f.placeholder, 0);
    EXPECT_EQ(f.neutralRows, (Cells{0x9B98, 0x9EB6}));
    // 1,270 rows hold the regular spelling, the two neutral-tone rows among them, and U+9F16
    // holds it too in place of the Latin letters of its Pinyin
    EXPECT_EQ(f.ordinary, 1269);
    EXPECT_EQ(f.ownZhuyin, 31);
    EXPECT_EQ(f.zhuyinOtherTone, 20);
    EXPECT_EQ(f.zhuyinOtherSyllable, 11) << "3 with the same tone, 8 with another";
    EXPECT_EQ(f.zhuyinSeveralSyllables, 0);
    EXPECT_TRUE(f.nonBopomofo.empty());
    EXPECT_TRUE(f.umlautRows.empty());
    EXPECT_TRUE(f.ownKeyRows.empty());
    EXPECT_TRUE(f.derivedDepartures.empty());
    EXPECT_EQ(f.leadingDotRows, (Cells{0x9B79, 0x9B96, 0x9B98, 0x9BB4, 0x9BCE, 0x9BCF, 0x9C18,
                                       0x9C6A, 0x9C6B, 0x9D2B, 0x9D48, 0x9DAB, 0x9E89, 0x9EB6,
                                       0x9EBC, 0x9EBD}));
    EXPECT_EQ(f.DistinctPinyinWithoutPlaceholder(), 490);
    EXPECT_EQ(f.syllables.size(), 284u);
    EXPECT_EQ(f.pinyinMinLength, 1u);
    EXPECT_EQ(f.pinyinMaxLength, 6u);
    EXPECT_EQ(f.zhuyinMinLength, 1u);
    EXPECT_EQ(f.zhuyinMaxLength, 4u);

    std::map<int, int> strokes = f.strokes;
    for (const int s : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                        26, 27, 28, 29, 30, 33, 34, 35, 36, 51})
        EXPECT_EQ(strokes.erase(s), 1u) << s << " strokes";
    EXPECT_TRUE(strokes.empty()) << "no other stroke count";
    int singleDigit = 0;
    for (int s = 5; s <= 9; ++s) singleDigit += f.strokes.count(s) ? f.strokes.at(s) : 0;
    EXPECT_EQ(singleDigit, 22);

    std::set<std::string> zhuyin, keys;
    std::size_t keyMin = 99, keyMax = 0;
    for (std::uint32_t c = kFirst; c <= kLast; ++c) {
        const RowCells& row = Row(c);
        zhuyin.insert(row.zhuyin);
        keys.insert(row.key);
        keyMin = std::min(keyMin, row.key.size());
        keyMax = std::max(keyMax, row.key.size());
        EXPECT_EQ(row.key.find('V'), std::string::npos) << CodePointName(c);
    }
    // 499 distinct values as the rows are given, one of them the Latin "fén" of U+9F16; its
    // Zhuyin "ㄈㄣˊ" is already that of other rows, so one value fewer
    EXPECT_EQ(zhuyin.size(), 498u);
    EXPECT_EQ(keys.size(), 1135u);
    EXPECT_EQ(keyMin, 6u);
    EXPECT_EQ(keyMax, 11u);
}

TEST(Block9A90, FillsTheLastPositionsOfTheTable)
{
    EXPECT_EQ(CellAt(117600), "qí");
    EXPECT_EQ(CellAt(117605), "QI2,11;");
    EXPECT_EQ(CellAt(118872), "é");  // U+9B64
    EXPECT_EQ(CellAt(118877), "E2,15;");
    EXPECT_EQ(CellAt(119904), "è");  // U+9C10
    EXPECT_EQ(CellAt(121902), "é");  // U+9D5D
    EXPECT_EQ(CellAt(121913), "E2,18;");  // U+9D5E
    EXPECT_EQ(CellAt(122268), "è");  // U+9D9A
    EXPECT_EQ(CellAt(125400), "xié");
    EXPECT_EQ(CellAt(125406), "yù");
    EXPECT_EQ(CellAt(125411), "YU4,26;");
}

// What the block states of each routine: its rows and the rows whose Zhuyin is its own.
struct RoutineFigures {
    std::uint32_t first;
    int rows, ownZhuyin, neutral;
};

const RoutineFigures kRoutines[] = {
    {0x9A90, 100, 2, 0}, {0x9AF4, 100, 0, 0}, {0x9B58, 100, 4, 1}, {0x9BBC, 100, 3, 0},
    {0x9C20, 100, 3, 0}, {0x9C84, 100, 0, 0}, {0x9CE8, 100, 2, 0}, {0x9D4C, 100, 4, 0},
    {0x9DB0, 100, 2, 0}, {0x9E14, 100, 2, 0}, {0x9E78, 100, 5, 1}, {0x9EDC, 100, 2, 0},
    {0x9F40, 100, 2, 0}, {0x9FA4, 2, 0, 0},
};

TEST(Block9A90, FiguresOfEachRoutine)
{
    for (const RoutineFigures& r : kRoutines) {
        SCOPED_TRACE("FillReadings" + CodePointName(r.first).substr(2));
        const BlockFigures f = Compute(r.first, r.first + r.rows - 1);
        EXPECT_EQ(f.rows, r.rows);
        EXPECT_EQ(f.ownZhuyin, r.ownZhuyin);
        EXPECT_EQ(f.neutralTone, r.neutral);
    }
}

// Stroke counts where the block states their range: lowest, highest, and the rows below ten.
struct StrokeRange {
    std::uint32_t first, last;
    int lowest, highest;
    Cells lowestAt, highestAt, singleDigit;
};

const StrokeRange kStrokeRanges[] = {
    {0x9B58, 0x9BBB, 11, 23, {0x9B5A}, {0x9B58, 0x9B59}, {}},
    {0x9BBC, 0x9C1F, 17, 21, {0x9BC5, 0x9BC8, 0x9BCE}, {0x9C1C, 0x9C1D, 0x9C1E, 0x9C1F}, {}},
    {0x9C20, 0x9C83, 8, 33, {0x9C7C}, {0x9C7B}, {0x9C7C}},
    {0x9D4C, 0x9DAF, 16, 21, {0x9D56}, {0x9DAC, 0x9DAD, 0x9DAE, 0x9DAF}, {}},
    {0x9DB0, 0x9F3F, 5, 33, {0x9E1F}, {0x9EA4},
     {0x9E1F, 0x9E20, 0x9E21, 0x9E22, 0x9E23, 0x9E24, 0x9E25, 0x9E26, 0x9E27, 0x9E28, 0x9E29, 0x9EA6,
      0x9EFE, 0x9F21}},
    {0x9F40, 0x9FA5, 5, 51, {0x9F99}, {0x9F98}, {0x9F50, 0x9F7F, 0x9F99, 0x9F9F}},
};

TEST(Block9A90, StrokeRanges)
{
    for (const StrokeRange& r : kStrokeRanges) {
        SCOPED_TRACE(CodePointName(r.first) + "–" + CodePointName(r.last));
        const BlockFigures f = Compute(r.first, r.last);
        EXPECT_EQ(f.StrokeMin(), r.lowest);
        EXPECT_EQ(f.StrokeMax(), r.highest);
        Cells lowestAt, highestAt, singleDigit;
        for (std::uint32_t c = r.first; c <= r.last; ++c) {
            if (Strokes(c) == r.lowest) lowestAt.push_back(c);
            if (Strokes(c) == r.highest) highestAt.push_back(c);
            if (Strokes(c) < 10) singleDigit.push_back(c);
        }
        EXPECT_EQ(lowestAt, r.lowestAt);
        EXPECT_EQ(highestAt, r.highestAt);
        EXPECT_EQ(singleDigit, r.singleDigit);
    }
    // the only single-digit count of U+9C84–U+9D4B, and the highest of U+9A90–U+9B57
    Cells singleDigit;
    for (std::uint32_t c = 0x9C84; c <= 0x9D4B; ++c)
        if (Strokes(c) < 10) singleDigit.push_back(c);
    EXPECT_EQ(singleDigit, (Cells{0x9CEC}));
    EXPECT_EQ(Compute(0x9A90, 0x9B57).StrokeMax(), 29);
}

// The first and last row of every routine, all six cells.
const RowCase kEnds[] = {
    {0x9A90, {"qí", "Qí", "QÍ", "ㄑㄧˊ", "11", "QI2,11;"}},
    {0x9AF3, {"máo", "Máo", "MÁO", "ㄇㄠˊ", "15", "MAO2,15;"}},
    {0x9AF4, {"fú", "Fú", "FÚ", "ㄈㄨˊ", "15", "FU2,15;"}},
    {0x9B57, {"chǒu", "Chǒu", "CHǑU", "ㄔㄡˇ", "23", "CHOU3,23;"}},
    {0x9B58, {"yǎn", "Yǎn", "YǍN", "ㄧㄢˇ", "23", "YAN3,23;"}},
    {0x9BBB, {"suō", "Suō", "SUŌ", "ㄙㄨㄛ", "18", "SUO1,18;"}},
    {0x9BBC, {"qīn", "Qīn", "QĪN", "ㄑㄧㄣ", "18", "QIN1,18;"}},
    {0x9C1F, {"páng", "Páng", "PÁNG", "ㄆㄤˊ", "21", "PANG2,21;"}},
    {0x9C20, {"sāo", "Sāo", "SĀO", "ㄙㄠ", "20", "SAO1,20;"}},
    {0x9C83, {"bā", "Bā", "BĀ", "ㄅㄚ", "12", "BA1,12;"}},
    {0x9C84, {"hé", "Hé", "HÉ", "ㄏㄜˊ", "13", "HE2,13;"}},
    {0x9CE7, {"fú", "Fú", "FÚ", "ㄈㄨˊ", "13", "FU2,13;"}},
    {0x9CE8, {"lì", "Lì", "LÌ", "ㄌㄧˋ", "13", "LI4,13;"}},
    {0x9D4B, {"jì", "Jì", "JÌ", "ㄐㄧˋ", "18", "JI4,18;"}},
    {0x9D4C, {"tú", "Tú", "TÚ", "ㄊㄨˊ", "18", "TU2,18;"}},
    {0x9DAF, {"yīng", "Yīng", "YĪNG", "ㄧㄥ", "21", "YING1,21;"}},
    {0x9DB0, {"yuán", "Yuán", "YUÁN", "ㄩㄢˊ", "21", "YUAN2,21;"}},
    {0x9E13, {"lěi", "Lěi", "LĚI", "ㄌㄟˇ", "26", "LEI3,26;"}},
    {0x9E14, {"bǔ", "Bǔ", "BǓ", "ㄅㄨˇ", "26", "BU3,26;"}},
    {0x9E77, {"líng", "Líng", "LÍNG", "ㄌㄧㄥˊ", "16", "LING2,16;"}},
    {0x9E78, {"jiǎn", "Jiǎn", "JIǍN", "ㄐㄧㄢˇ", "19", "JIAN3,19;"}},
    {0x9EDB, {"dài", "Dài", "DÀI", "ㄉㄞˋ", "17", "DAI4,17;"}},
    {0x9EDC, {"chù", "Chù", "CHÙ", "ㄔㄨˋ", "17", "CHU4,17;"}},
    {0x9F3F, {"wù", "Wù", "WÙ", "ㄨˋ", "17", "WU4,17;"}},
    {0x9F40, {"wù", "Wù", "WÙ", "ㄨˋ", "18", "WU4,18;"}},
    {0x9FA3, {"jiǎo", "Jiǎo", "JIǍO", "ㄐㄧㄠˇ", "25", "JIAO3,25;"}},
    {0x9FA4, {"xié", "Xié", "XIÉ", "ㄒㄧㄝˊ", "26", "XIE2,26;"}},
    {0x9FA5, {"yù", "Yù", "YÙ", "ㄩˋ", "26", "YU4,26;"}},
};

TEST(Block9A90, FirstAndLastRowOfEachRoutine)
{
    ExpectRows({std::begin(kEnds), std::end(kEnds)});
}

// The rows the block singles out: without a tone mark, the mended cell, the extremes.
const RowCase kRows[] = {
    {0x9B98, {"chou", "Chou", "CHOU", "·ㄔㄡ", "16", "CHOU5,16;"}},
    {0x9EB6, {"chi", "Chi", "CHI", "·ㄔ", "21", "CHI5,21;"}},
    {0x9F16, {"fén", "Fén", "FÉN", "ㄈㄣˊ", "18", "FEN2,18;"}},
    {0x9F98, {"dá", "Dá", "DÁ", "ㄉㄚˊ", "51", "DA2,51;"}},
    {0x9F99, {"lóng", "Lóng", "LÓNG", "ㄌㄨㄥˊ", "5", "LONG2,05;"}},
    {0x9AA8, {"gǔ", "Gǔ", "GǓ", "ㄍㄨˇ", "9", "GU3,09;"}},
    {0x9AA6, {"shuāng", "Shuāng", "SHUĀNG", "ㄕㄨㄤ", "20", "SHUANG1,20;"}},
    {0x9AF5, {"ér", "Ér", "ÉR", "ㄦˊ", "16", "ER2,16;"}},
    {0x9AF6, {"èr", "Èr", "ÈR", "ㄦˋ", "16", "ER4,16;"}},
    {0x9B31, {"yù", "Yù", "YÙ", "ㄩˋ", "29", "YU4,29;"}},
    {0x9B3C, {"guǐ", "Guǐ", "GUǏ", "ㄍㄨㄟˇ", "9", "GUI3,09;"}},
    {0x9B64, {"é", "É", "É", "ㄜˊ", "15", "E2,15;"}},
    {0x9B9D, {"xiǎng", "Xiǎng", "XIǍNG", "ㄒㄧㄤˇ", "17", "XIANG3,17;"}},
    {0x9C7B, {"xiān", "Xiān", "XIĀN", "ㄒㄧㄢ", "33", "XIAN1,33;"}},
    {0x9C7C, {"yú", "Yú", "YÚ", "ㄩˊ", "8", "YU2,08;"}},
    {0x9CEC, {"fú", "Fú", "FÚ", "ㄈㄨˊ", "9", "FU2,09;"}},
    {0x9E1F, {"niǎo", "Niǎo", "NIǍO", "ㄋㄧㄠˇ", "5", "NIAO3,05;"}},
    {0x9EA4, {"cū", "Cū", "CŪ", "ㄘㄨ", "33", "CU1,33;"}},
    {0x9F9F, {"guī", "Guī", "GUĪ", "ㄍㄨㄟ", "7", "GUI1,07;"}},
};

TEST(Block9A90, RowsAsGiven)
{
    ExpectRows({std::begin(kRows), std::end(kRows)});
}

// Rows whose Zhuyin is not the regular spelling of their Pinyin, with what sets it apart.
enum Difference { kTone, kSyllable, kBoth };

struct Departure {
    std::uint32_t codePoint;
    RowCells cells;
    Difference difference;
};

const Departure kDepartures[] = {
    {0x9A9C, {"áo", "Áo", "ÁO", "ㄠˋ", "13", "AO2,13;"}, kTone},
    {0x9AA0, {"piào", "Piào", "PIÀO", "ㄅㄧㄠ", "14", "PIAO4,14;"}, kBoth},
    {0x9B63, {"yú", "Yú", "YÚ", "ㄒㄩˋ", "15", "YU2,15;"}, kBoth},
    {0x9B79, {"mó", "Mó", "MÓ", "·ㄇㄛ", "15", "MO2,15;"}, kTone},
    {0x9B96, {"shí", "Shí", "SHÍ", "·ㄕ", "16", "SHI2,16;"}, kTone},
    {0x9BB4, {"xiū", "Xiū", "XIŪ", "·ㄒㄧㄡ", "17", "XIU1,17;"}, kTone},
    {0x9BCE, {"chéng", "Chéng", "CHÉNG", "·ㄔㄥ", "17", "CHENG2,17;"}, kTone},
    {0x9BCF, {"lí", "Lí", "LÍ", "·ㄌㄧ", "18", "LI2,18;"}, kTone},
    {0x9C18, {"shì", "Shì", "SHÌ", "·ㄕ", "20", "SHI4,20;"}, kTone},
    {0x9C3E, {"piào", "Piào", "PIÀO", "ㄅㄧㄠˋ", "22", "PIAO4,22;"}, kSyllable},
    {0x9C6A, {"shǔ", "Shǔ", "SHǓ", "·ㄙㄜ", "23", "SHU3,23;"}, kBoth},
    {0x9C6B, {"ài", "Ài", "ÀI", "·ㄞ", "24", "AI4,24;"}, kTone},
    {0x9D2B, {"tián", "Tián", "TIÁN", "·ㄊㄧㄢ", "16", "TIAN2,16;"}, kTone},
    {0x9D48, {"ě", "Ě", "Ě", "·ㄜ", "17", "E3,17;"}, kTone},
    {0x9D4E, {"tuǒ", "Tuǒ", "TUǑ", "ㄊㄨㄛˊ", "18", "TUO3,18;"}, kTone},
    {0x9D4F, {"bū", "Bū", "BŪ", "ㄅㄨˇ", "18", "BU1,18;"}, kTone},
    {0x9D51, {"jiān", "Jiān", "JIĀN", "ㄐㄩㄢ", "18", "JIAN1,18;"}, kSyllable},
    {0x9DAB, {"dōng", "Dōng", "DŌNG", "·ㄉㄨㄥ", "20", "DONG1,20;"}, kTone},
    {0x9DBA, {"jī", "Jī", "JĪ", "ㄐㄧˊ", "21", "JI1,21;"}, kTone},
    {0x9DBB, {"gǔ", "Gǔ", "GǓ", "ㄏㄨˊ", "20", "GU3,20;"}, kBoth},
    {0x9E58, {"gǔ", "Gǔ", "GǓ", "ㄏㄨˊ", "14", "GU3,14;"}, kBoth},
    {0x9E61, {"jī", "Jī", "JĪ", "ㄐㄧˊ", "15", "JI1,15;"}, kTone},
    {0x9E83, {"páo", "Páo", "PÁO", "ㄅㄧㄠ", "15", "PAO2,15;"}, kBoth},
    {0x9E89, {"jiān", "Jiān", "JIĀN", "·ㄐㄧㄢ", "17", "JIAN1,17;"}, kTone},
    {0x9E97, {"lí", "Lí", "LÍ", "ㄌㄧˋ", "19", "LI2,19;"}, kTone},
    {0x9EBC, {"mó", "Mó", "MÓ", "·ㄇㄜ", "14", "MO2,14;"}, kBoth},
    {0x9EBD, {"mó", "Mó", "MÓ", "·ㄇㄜ", "14", "MO2,14;"}, kBoth},
    {0x9EEE, {"dàn", "Dàn", "DÀN", "ㄉㄢˇ", "21", "DAN4,21;"}, kTone},
    {0x9EF5, {"dǎn", "Dǎn", "DǍN", "ㄓㄢˇ", "25", "DAN3,25;"}, kSyllable},
    {0x9F4E, {"jí", "Jí", "JÍ", "ㄐㄧ", "21", "JI2,21;"}, kTone},
    {0x9F57, {"yīn", "Yīn", "YĪN", "ㄧㄣˊ", "19", "YIN1,19;"}, kTone},
};

std::string ToneNotation(const std::string& zhuyin)
{
    if (zhuyin.rfind("\u00B7", 0) == 0) return "\u00B7";
    for (const char* sign : {"\u02CA", "\u02C7", "\u02CB"}) {
        const std::string s(sign);
        if (zhuyin.size() >= s.size() && zhuyin.compare(zhuyin.size() - s.size(), s.size(), s) == 0)
            return s;
    }
    return "";
}

TEST(Block9A90, ZhuyinOfTheirOwn)
{
    Cells listed;
    for (const Departure& d : kDepartures) {
        ExpectRows({{d.codePoint, d.cells}});
        const std::string rule = RuleZhuyin(d.cells.pinyin);
        const bool sameLetters = WithoutToneSigns(d.cells.zhuyin) == WithoutToneSigns(rule);
        const bool sameTone = ToneNotation(d.cells.zhuyin) == ToneNotation(rule);
        EXPECT_EQ(d.difference, sameLetters ? kTone : sameTone ? kSyllable : kBoth) << CodePointName(d.codePoint);
        listed.push_back(d.codePoint);
    }
    EXPECT_EQ(Compute(kFirst, kLast).ownZhuyinRows, listed) << "no row departs but those listed";
}

}  // namespace
}  // namespace rubytest
