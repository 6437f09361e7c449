// The rows of U+8A28–U+8F9F, checked against the figures of the block as the service answers them.
#include <gtest/gtest.h>

#include <optional>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

using Cells = std::vector<std::uint32_t>;

constexpr std::uint32_t kFirst = 0x8A28;
constexpr std::uint32_t kLast = 0x8F9F;

bool OneDigitStrokes(const RowCells& row) { return row.strokes.size() == 1; }
bool ZhuyinWithIu(const RowCells& row) { return row.zhuyin.find("ㄩ") != std::string::npos; }

TEST(Block8A28, FiguresOfTheWholeBlock)
{
    const BlockFigures f = Compute(kFirst, kLast);
    EXPECT_EQ(f.rows, 1400);
    EXPECT_EQ(f.tones, (std::map<int, int>{{1, 309}, {2, 346}, {3, 220}, {4, 525}}));
    EXPECT_EQ(f.placeholder, 0);
    EXPECT_EQ(f.neutralTone, 0);
    EXPECT_TRUE(f.umlautRows.empty());
    EXPECT_TRUE(f.ownKeyRows.empty());
    EXPECT_TRUE(f.derivedDepartures.empty());
    EXPECT_TRUE(f.nonBopomofo.empty());
    EXPECT_TRUE(f.dotAndSignRows.empty());
    EXPECT_EQ(f.zhuyinSeveralSyllables, 0);
    EXPECT_EQ(f.StrokeMin(), 2);
    EXPECT_EQ(f.StrokeMax(), 29);
    EXPECT_EQ(f.strokes.at(2), 1);
    EXPECT_EQ(f.strokes.at(29), 1);
    EXPECT_EQ(f.strokes.count(3), 0u);
    EXPECT_EQ(RowsWhere(kFirst, kLast, OneDigitStrokes).size(), 164u);
    EXPECT_EQ(Row(0x8BA0).key, "YAN2,02;");
    EXPECT_EQ(Row(0x8B9F).key, "DU2,29;");
    EXPECT_EQ(f.zhuyinTones, (std::map<std::string, int>{
                                 {"", 302}, {"\u02CA", 343}, {"\u02C7", 218}, {"\u02CB", 525}, {"\u00B7", 12}}));
    EXPECT_EQ(f.DistinctPinyinWithoutPlaceholder(), 554);
    EXPECT_EQ(f.zhuyinValues.size(), 558u);
    EXPECT_EQ(f.keys.size(), 1191u);
    EXPECT_EQ(f.identicalRows.size(), 163u);
    std::vector<Cells> largest;
    for (const Cells& set : f.identicalRows) {
        EXPECT_GE(set.size(), 2u);
        if (set.size() >= 5) largest.push_back(set);
    }
    EXPECT_EQ(largest, (std::vector<Cells>{{0x8AD3, 0x8CE4, 0x8D9D, 0x8E10, 0x8E3A}}));
    EXPECT_EQ(Row(0x8AD3), (RowCells{"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "15", "JIAN4,15;"}));
    EXPECT_TRUE(RowsWhere(kFirst, kLast, [](const RowCells& r) {
                    return r.key.size() != Characters(r.pinyin) + 5;
                }).empty());
}

const RoutineEnds kRoutineEnds[] = {
    {0x8A28, {"zhǐ", "Zhǐ", "ZHǏ", "ㄓˇ", "11", "ZHI3,11;"},
     {"jì", "Jì", "JÌ", "ㄐㄧˋ", "14", "JI4,14;"}},
    {0x8A8C, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "14", "ZHI4,14;"},
     {"zhuān", "Zhuān", "ZHUĀN", "ㄓㄨㄢ", "16", "ZHUAN1,16;"}},
    {0x8AF0, {"xǐ", "Xǐ", "XǏ", "ㄒㄧˇ", "16", "XI3,16;"},
     {"huì", "Huì", "HUÌ", "ㄏㄨㄟˋ", "19", "HUI4,19;"}},
    {0x8B54, {"zhuàn", "Zhuàn", "ZHUÀN", "ㄓㄨㄢˋ", "19", "ZHUAN4,19;"},
     {"nè", "Nè", "NÈ", "ㄋㄜˋ", "6", "NE4,06;"}},
    {0x8BB8, {"xǔ", "Xǔ", "XǓ", "ㄒㄩˇ", "6", "XU3,06;"},
     {"dì", "Dì", "DÌ", "ㄉㄧˋ", "11", "DI4,11;"}},
    {0x8C1C, {"mí", "Mí", "MÍ", "ㄇㄧˊ", "11", "MI2,11;"},
     {"gǒu", "Gǒu", "GǑU", "ㄍㄡˇ", "12", "GOU3,12;"}},
    {0x8C80, {"nà", "Nà", "NÀ", "ㄋㄚˋ", "12", "NA4,12;"},
     {"mài", "Mài", "MÀI", "ㄇㄞˋ", "15", "MAI4,15;"}},
    {0x8CE4, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "15", "JIAN4,15;"},
     {"qiú", "Qiú", "QIÚ", "ㄑㄧㄡˊ", "11", "QIU2,11;"}},
    {0x8D48, {"zhèn", "Zhèn", "ZHÈN", "ㄓㄣˋ", "11", "ZHEN4,11;"},
     {"qiáo", "Qiáo", "QIÁO", "ㄑㄧㄠˊ", "19", "QIAO2,19;"}},
    {0x8DAC, {"qiāo", "Qiāo", "QIĀO", "ㄑㄧㄠ", "19", "QIAO1,19;"},
     {"tà", "Tà", "TÀ", "ㄊㄚˋ", "15", "TA4,15;"}},
    {0x8E10, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "15", "JIAN4,15;"},
     {"bō", "Bō", "BŌ", "ㄅㄛ", "19", "BO1,19;"}},
    {0x8E74, {"cù", "Cù", "CÙ", "ㄘㄨˋ", "19", "CU4,19;"},
     {"shū", "Shū", "SHŪ", "ㄕㄨ", "11", "SHU1,11;"}},
    {0x8ED8, {"tún", "Tún", "TÚN", "ㄊㄨㄣˊ", "11", "TUN2,11;"},
     {"fú", "Fú", "FÚ", "ㄈㄨˊ", "16", "FU2,16;"}},
    {0x8F3C, {"wēn", "Wēn", "WĒN", "ㄨㄣ", "16", "WEN1,16;"},
     {"bì", "Bì", "BÌ", "ㄆㄧˋ", "13", "BI4,13;"}},
};

TEST(Block8A28, EveryRoutineBeginsAndEndsWhereItShould)
{
    ExpectRoutineEnds(kRoutineEnds);
    EXPECT_EQ(PositionOf(kFirst, 0), 92400u);
    EXPECT_EQ(PositionOf(kLast, 5), 100799u);
}

struct RoutineFigures {
    std::uint32_t first;
    std::map<int, int> tones;  // empty: not checked
    int strokeMin, strokeMax;
    int departures;    // rows whose Zhuyin gives another reading than the Pinyin
    int zhuyinWithIu;  // Zhuyin cells holding ㄩ, although no Pinyin holds ü
    int distinctKeys;  // 0: not checked
    std::optional<std::vector<Cells>> identicalRows;
    std::optional<Cells> strokeFalls;
    std::pair<std::size_t, std::size_t> pinyinLengths, zhuyinLengths;  // 0: not checked
};

const RoutineFigures kRoutines[] = {
    {0x8A28, {{1, 21}, {2, 25}, {3, 18}, {4, 36}}, 10, 14, 2, 13, 99,
     std::vector<Cells>{Cells{0x8A32, 0x8A33}},
     Cells{0x8A2F, 0x8A40, 0x8A4E},
     {2, 5}, {1, 4}},
    {0x8A8C, {{1, 21}, {2, 20}, {3, 15}, {4, 44}}, 13, 16, 3, 7, 0,
     std::vector<Cells>{Cells{0x8AAA, 0x8AAC}, Cells{0x8AC1, 0x8AD1}, Cells{0x8AD9, 0x8AE3}, Cells{0x8ADF, 0x8AE1}},
     Cells{0x8A94, 0x8AA0, 0x8ACD, 0x8AE3, 0x8AE9},
     {1, 5}, {1, 4}},
    {0x8AF0, {{1, 23}, {2, 37}, {3, 14}, {4, 26}}, 15, 21, 2, 7, 96,
     std::vector<Cells>{Cells{0x8B20, 0x8B21}, Cells{0x8B28, 0x8B29}, Cells{0x8B2B, 0x8B3A}, Cells{0x8B37, 0x8B38}},
     std::nullopt,
     {1, 5}, {1, 4}},
    {0x8B54, {{1, 11}, {2, 22}, {3, 15}, {4, 52}}, 2, 29, 0, 6, 0,
     std::vector<Cells>{Cells{0x8B6F, 0x8B70}, Cells{0x8B8E, 0x8B90}, Cells{0x8BAD, 0x8BAF}},
     std::nullopt,
     {1, 5}, {1, 0}},
    {0x8BB8, {{1, 20}, {2, 23}, {3, 18}, {4, 39}}, 6, 11, 2, 13, 99,
     std::vector<Cells>{Cells{0x8C02, 0x8C09}},
     Cells{},
     {1, 5}, {1, 4}},
    {0x8C1C, {{1, 29}, {2, 26}, {3, 14}, {4, 31}}, 7, 28, 3, 4, 0,
     std::vector<Cells>{Cells{0x8C3F, 0x8C40, 0x8C6F}, Cells{0x8C58, 0x8C5A}, Cells{0x8C59, 0x8C5B}},
     std::nullopt,
     {1, 5}, {2, 4}},
    {0x8C80, {{1, 25}, {2, 21}, {3, 10}, {4, 44}}, 7, 27, 3, 6, 94,
     std::vector<Cells>{Cells{0x8C88, 0x8C89}, Cells{0x8CB2, 0x8CC7}, Cells{0x8CC5, 0x8CCC}, Cells{0x8CD2, 0x8CD6}, Cells{0x8CD3, 0x8CD4}},
     Cells{0x8C93, 0x8C98, 0x8C9D, 0x8CB3, 0x8CB6},
     {2, 5}, {1, 4}},
    {0x8CE4, {{1, 15}, {2, 17}, {3, 9}, {4, 59}}, 4, 24, 3, 5, 98,
     std::vector<Cells>{Cells{0x8CE8, 0x8CE9}, Cells{0x8D40, 0x8D44}},
     Cells{0x8D05, 0x8D0E, 0x8D1D},
     {2, 5}, {1, 4}},
    {0x8D48, {{1, 23}, {2, 19}, {3, 16}, {4, 42}}, 6, 21, 0, 12, 99,
     std::vector<Cells>{Cells{0x8D81, 0x8D82}},
     Cells{0x8D64, 0x8D6D, 0x8D70, 0x8D71},
     {2, 5}, {1, 4}},
    {0x8DAC, {}, 7, 26, 6, 11, 0,
     std::vector<Cells>{Cells{0x8DC0, 0x8DC3}, Cells{0x8DC8, 0x8DF5}, Cells{0x8DD4, 0x8DD9}, Cells{0x8DE5, 0x8DFA}, Cells{0x8DFE, 0x8E08}},
     std::nullopt,
     {0, 5}, {1, 0}},
    {0x8E10, {}, 13, 19, 5, 7, 0,
     std::vector<Cells>{Cells{0x8E10, 0x8E3A}, Cells{0x8E17, 0x8E19}, Cells{0x8E28, 0x8E2A}},
     std::nullopt,
     {0, 0}, {0, 0}},
    {0x8E74, {}, 7, 28, 3, 13, 0,
     std::vector<Cells>{Cells{0x8E74, 0x8E75}, Cells{0x8E76, 0x8E77}, Cells{0x8E7A, 0x8E7B}, Cells{0x8E83, 0x8E84}, Cells{0x8EB1, 0x8EB2}},
     std::nullopt,
     {0, 5}, {0, 0}},
    {0x8ED8, {}, 11, 16, 2, 4, 0,
     std::vector<Cells>{Cells{0x8EF1, 0x8EF2}},
     std::nullopt,
     {1, 0}, {1, 0}},
    {0x8F3C, {{1, 22}, {2, 29}, {3, 18}, {4, 31}}, 4, 26, 8, 7, 0,
     std::nullopt,
     std::nullopt,
     {1, 0}, {1, 0}},
};

TEST(Block8A28, FiguresOfEachRoutine)
{
    for (const RoutineFigures& c : kRoutines) {
        SCOPED_TRACE(testing::Message() << "routine U+" << std::hex << std::uppercase << c.first);
        const std::uint32_t last = c.first + 99;
        const BlockFigures f = Compute(c.first, last);
        EXPECT_EQ(f.rows, 100);
        if (!c.tones.empty()) {
            EXPECT_EQ(f.tones, c.tones);
        }
        EXPECT_EQ(f.StrokeMin(), c.strokeMin);
        EXPECT_EQ(f.StrokeMax(), c.strokeMax);
        EXPECT_EQ(static_cast<int>(f.ownZhuyinRows.size()), c.departures);
        EXPECT_EQ(static_cast<int>(RowsWhere(c.first, last, ZhuyinWithIu).size()), c.zhuyinWithIu);
        if (c.distinctKeys) {
            EXPECT_EQ(static_cast<int>(f.keys.size()), c.distinctKeys);
        }
        if (c.identicalRows) {
            EXPECT_EQ(f.identicalRows, *c.identicalRows);
        }
        if (c.strokeFalls) {
            EXPECT_EQ(f.strokeFalls, *c.strokeFalls);
        }
        if (c.pinyinLengths.first) {
            EXPECT_EQ(f.pinyinMinLength, c.pinyinLengths.first);
        }
        if (c.pinyinLengths.second) {
            EXPECT_EQ(f.pinyinMaxLength, c.pinyinLengths.second);
        }
        if (c.zhuyinLengths.first) {
            EXPECT_EQ(f.zhuyinMinLength, c.zhuyinLengths.first);
        }
        if (c.zhuyinLengths.second) {
            EXPECT_EQ(f.zhuyinMaxLength, c.zhuyinLengths.second);
        }
    }
}

// Every row whose Zhuyin is not the one the rule gives for its Pinyin.
const ListedDeparture kDepartures[] = {
    {0x8A31, "xū", "ㄒㄩˇ", kOtherTone},
    {0x8A82, "tiǎo", "ㄉㄧㄠˋ", kOtherSyllable},
    {0x8AAE, "huā", "·ㄏㄨㄚ", kOtherTone},
    {0x8AB0, "shuí", "ㄕㄟˊ", kOtherSyllable},
    {0x8AC6, "qī", "ㄐㄧ", kOtherSyllable},
    {0x8B03, "xīng", "·ㄒㄧㄥ", kOtherTone},
    {0x8B3E, "mán", "ㄇㄢˋ", kOtherTone},
    {0x8C01, "shuí", "ㄕㄟˊ", kOtherSyllable},
    {0x8C03, "tiáo", "ㄉㄧㄠˋ", kOtherSyllable},
    {0x8C29, "mán", "ㄇㄢˋ", kOtherTone},
    {0x8C63, "jiān", "·ㄐㄧㄢ", kOtherTone},
    {0x8C75, "zōng", "ㄗㄨㄥˋ", kOtherTone},
    {0x8CA3, "tè", "ㄉㄞˋ", kOtherSyllable},
    {0x8CA4, "yì", "ㄧˊ", kOtherTone},
    {0x8CC1, "bì", "ㄅㄣ", kOtherSyllable},
    {0x8CF9, "ài", "ㄧˋ", kOtherSyllable},
    {0x8D32, "bì", "ㄅㄣ", kOtherSyllable},
    {0x8D3E, "gǔ", "ㄐㄧㄚˇ", kOtherSyllable},
    {0x8DB0, "ěr", "·ㄦ", kOtherTone},
    {0x8DC4, "qiāng", "ㄑㄧㄤˋ", kOtherTone},
    {0x8DE2, "dài", "ㄉㄨㄛˋ", kOtherSyllable},
    {0x8DF2, "jié", "ㄐㄧㄚˊ", kOtherSyllable},
    {0x8DF6, "dá", "·ㄉㄚ", kOtherTone},
    {0x8E06, "qūn", "ㄘㄨㄣ", kOtherSyllable},
    {0x8E11, "jī", "ㄐㄧˊ", kOtherTone},
    {0x8E26, "qī", "ㄧˇ", kOtherSyllable},
    {0x8E4A, "xī", "ㄑㄧ", kOtherSyllable},
    {0x8E4C, "qiāng", "ㄑㄧㄤˋ", kOtherTone},
    {0x8E5B, "dài", "ㄉㄧㄝˊ", kOtherSyllable},
    {0x8E82, "tà", "·ㄉㄚ", kOtherSyllable},
    {0x8EC5, "yàn", "·ㄧㄢ", kOtherTone},
    {0x8EC9, "yù", "·ㄩ", kOtherTone},
    {0x8F1A, "hàn", "ㄓㄢˋ", kOtherSyllable},
    {0x8F27, "píng", "·ㄆㄥ", kOtherSyllable},
    {0x8F3E, "zhǎn", "ㄋㄧㄢˇ", kOtherSyllable},
    {0x8F4C, "xuě", "·ㄒㄩㄝ", kOtherTone},
    {0x8F58, "huàn", "ㄏㄨㄢˊ", kOtherTone},
    {0x8F64, "lú", "·ㄌㄨ", kOtherTone},
    {0x8F73, "lú", "·ㄌㄨ", kOtherTone},
    {0x8F7D, "zǎi", "ㄗㄞˋ", kOtherTone},
    {0x8F97, "zhǎn", "ㄋㄧㄢˇ", kOtherSyllable},
    {0x8F9F, "bì", "ㄆㄧˋ", kOtherSyllable},
};

TEST(Block8A28, ZhuyinDeparturesAreTheListedOnes)
{
    ExpectZhuyinDepartures(kFirst, kLast, kDepartures);
    const BlockFigures f = Compute(kFirst, kLast);
    EXPECT_EQ(f.zhuyinOtherTone, 20);
    EXPECT_EQ(f.zhuyinOtherSyllable, 22);
    Cells dotted;
    for (const std::uint32_t c : f.leadingDotRows)
        if (ToneOf(Row(c).pinyin) != 5) dotted.push_back(c);
    EXPECT_EQ(dotted.size(), 12u) << "rows whose Zhuyin has the dot while the Pinyin has a mark";
}

// Rows the block singles out: Pinyin that begin with a vowel, one-letter Pinyin, the extreme and
// one-digit stroke counts, rows that share all cells but one, rows unique in the table.
const std::vector<RowCase> kRows = {
    {0x8A80, {"èr", "Èr", "ÈR", "ㄦˋ", "13", "ER4,13;"}},
    {0x8A90, {"é", "É", "É", "ㄜˊ", "14", "E2,14;"}},
    {0x8A92, {"ēi", "Ēi", "ĒI", "ㄟ", "14", "EI1,14;"}},
    {0x8A9D, {"ān", "Ān", "ĀN", "ㄢ", "14", "AN1,14;"}},
    {0x8AE4, {"è", "È", "È", "ㄜˋ", "16", "E4,16;"}},
    {0x8AF3, {"ān", "Ān", "ĀN", "ㄢ", "16", "AN1,16;"}},
    {0x8B33, {"ōu", "Ōu", "ŌU", "ㄡ", "18", "OU1,18;"}},
    {0x8B4C, {"é", "É", "É", "ㄜˊ", "19", "E2,19;"}},
    {0x8B9F, {"dú", "Dú", "DÚ", "ㄉㄨˊ", "29", "DU2,29;"}},
    {0x8BA0, {"yán", "Yán", "YÁN", "ㄧㄢˊ", "2", "YAN2,02;"}},
    {0x8B9D, {"zhán", "Zhán", "ZHÁN", "ㄓㄢˊ", "26", "ZHAN2,26;"}},
    {0x8B72, {"ràng", "Ràng", "RÀNG", "ㄖㄤˋ", "20", "RANG4,20;"}},
    {0x8B93, {"ràng", "Ràng", "RÀNG", "ㄖㄤˋ", "24", "RANG4,24;"}},
    {0x8BA9, {"ràng", "Ràng", "RÀNG", "ㄖㄤˋ", "5", "RANG4,05;"}},
    {0x8C5F, {"è", "È", "È", "ㄜˋ", "12", "E4,12;"}},
    {0x8C7B, {"àn", "Àn", "ÀN", "ㄢˋ", "10", "AN4,10;"}},
    {0x8C8B, {"àn", "Àn", "ÀN", "ㄢˋ", "14", "AN4,14;"}},
    {0x8CAE, {"èr", "Èr", "ÈR", "ㄦˋ", "11", "ER4,11;"}},
    {0x8CB3, {"èr", "Èr", "ÈR", "ㄦˋ", "12", "ER4,12;"}},
    {0x8CB1, {"bì", "Bì", "BÌ", "ㄅㄧˋ", "12", "BI4,12;"}},
    {0x8CC1, {"bì", "Bì", "BÌ", "ㄅㄣ", "12", "BI4,12;"}},
    {0x8CF6, {"càng", "Càng", "CÀNG", "ㄘㄤˋ", "17", "CANG4,17;"}},
    {0x8D30, {"èr", "Èr", "ÈR", "ㄦˋ", "9", "ER4,09;"}},
    {0x8D70, {"zǒu", "Zǒu", "ZǑU", "ㄗㄡˇ", "7", "ZOU3,07;"}},
    {0x8D71, {"zǒu", "Zǒu", "ZǑU", "ㄗㄡˇ", "6", "ZOU3,06;"}},
    {0x8DB0, {"ěr", "Ěr", "ĚR", "·ㄦ", "21", "ER3,21;"}},
    {0x8DB3, {"zú", "Zú", "ZÚ", "ㄗㄨˊ", "7", "ZU2,07;"}},
    {0x8E2D, {"zhēng", "Zhēng", "ZHĒNG", "ㄓㄥ", "13", "ZHENG1,13;"}},
    {0x8E79, {"tà", "Tà", "TÀ", "ㄊㄚˋ", "19", "TA4,19;"}},
    {0x8E82, {"tà", "Tà", "TÀ", "·ㄉㄚ", "19", "TA4,19;"}},
    {0x8EAB, {"shēn", "Shēn", "SHĒN", "ㄕㄣ", "7", "SHEN1,07;"}},
    {0x8EB7, {"ǎi", "Ǎi", "ǍI", "ㄞˇ", "15", "AI3,15;"}},
    {0x8ED6, {"kuáng", "Kuáng", "KUÁNG", "ㄎㄨㄤˊ", "11", "KUANG2,11;"}},
    {0x8EEA, {"āo", "Āo", "ĀO", "ㄠ", "12", "AO1,12;"}},
    {0x8F00, {"ér", "Ér", "ÉR", "ㄦˊ", "13", "ER2,13;"}},
    {0x8F65, {"lìn", "Lìn", "LÌN", "ㄌㄧㄣˋ", "26", "LIN4,26;"}},
    {0x8F66, {"chē", "Chē", "CHĒ", "ㄔㄜ", "4", "CHE1,04;"}},
    {0x8F6D, {"è", "È", "È", "ㄜˋ", "8", "E4,08;"}},
    {0x8F7F, {"jiào", "Jiào", "JIÀO", "ㄐㄧㄠˋ", "10", "JIAO4,10;"}},
    {0x8F83, {"jiào", "Jiào", "JIÀO", "ㄐㄧㄠˋ", "10", "JIAO4,10;"}},
    {0x8F9B, {"xīn", "Xīn", "XĪN", "ㄒㄧㄣ", "7", "XIN1,07;"}},
};

TEST(Block8A28, RowsAsGiven) { ExpectRows(kRows); }

}  // namespace
}  // namespace rubytest
