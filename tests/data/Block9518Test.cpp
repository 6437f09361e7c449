// The rows of U+9518–U+9A8F, checked against the figures of the block as the service answers them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/Figures.h"
#include "data/RowChecks.h"

namespace rubytest {
namespace {

using Cells = std::vector<std::uint32_t>;

TEST(Block9518, FiguresOfTheWholeBlock)
{
    const BlockFigures f = Compute(0x9518, 0x9A8F);
    EXPECT_EQ(f.rows, 1400);
    EXPECT_EQ(f.tones, (std::map<int, int>{{1, 344}, {2, 407}, {3, 192}, {4, 456}, {5, 1}}));
    EXPECT_EQ(f.placeholder, 0);
    EXPECT_EQ(f.neutralRows, (Cells{0x97A1}));
    // 1,352 rows spell their Pinyin, U+97A1 among them; U+95E7 and U+987C hold the rule's Zhuyin too
    EXPECT_EQ(f.ordinary, 1353);
    EXPECT_EQ(f.ownZhuyin, 46);
    EXPECT_EQ(f.zhuyinOtherTone, 21) << "the same syllable in another tone";
    EXPECT_EQ(f.zhuyinOtherSyllable, 25);
    EXPECT_EQ(f.zhuyinSeveralSyllables, 0);
    EXPECT_EQ(f.leadingDotRows, (Cells{0x95CE, 0x96A1, 0x974E, 0x974F, 0x9786, 0x97A1, 0x98AA,
                                       0x9942, 0x99F2}));
    EXPECT_EQ(f.zhuyinTones.at("\u00B7"), 9);
    EXPECT_EQ(f.zhuyinTones.count("."), 0u);
    EXPECT_EQ(f.umlautRows, (Cells{0x95AD, 0x95FE, 0x9A62, 0x9A74}));
    for (const std::uint32_t c : f.umlautRows) EXPECT_EQ(Row(c).pinyin, "lǘ") << CodePointName(c);
    EXPECT_EQ(f.pinyinMinLength, 1u);
    EXPECT_EQ(f.pinyinMaxLength, 6u);
    EXPECT_EQ(f.zhuyinMinLength, 1u);
    EXPECT_EQ(f.zhuyinMaxLength, 4u);
    EXPECT_TRUE(f.nonBopomofo.empty());
    EXPECT_TRUE(f.ownKeyRows.empty());
    EXPECT_TRUE(f.derivedDepartures.empty());

    // every stroke count from 2 to 30 occurs, and 39 above them
    for (int s = 2; s <= 30; ++s) EXPECT_EQ(f.strokes.count(s), 1u) << s << " strokes";
    EXPECT_EQ(f.strokes.size(), 30u);
    EXPECT_EQ(f.StrokeMin(), 2);
    EXPECT_EQ(f.StrokeMax(), 39);
    Cells extremes;
    for (std::uint32_t c = 0x9518; c <= 0x9A8F; ++c) {
        const int s = std::atoi(Row(c).strokes.c_str());
        if (s == 2 || s >= 30) extremes.push_back(c);
    }
    EXPECT_EQ(extremes, (Cells{0x961D, 0x9750, 0x9962, 0x9A6B}));
}

TEST(Block9518, FillsItsPositionsOfTheTable)
{
    EXPECT_EQ(CellAt(109200), "nuò");
    EXPECT_EQ(CellAt(117599), "JUN4,10;");
    // U+95E7 keeps its six cells, so U+95E8 begins where the arithmetic says
    EXPECT_EQ(CellAt(110445), "ㄊㄚ");
    EXPECT_EQ(CellAt(110448), "mén");
    EXPECT_EQ(CellAt(114411), "ㄒㄩ");
}

// What the block states of each of its fourteen routines.
struct RoutineFigures {
    std::uint32_t first;
    int tone1, tone2, tone3, tone4, neutral;
    int strokeMin, strokeMax;
    int ownZhuyin;  // rows whose Zhuyin spells another reading
    int leadingDot;
    int umlaut;
};

const RoutineFigures kRoutines[] = {
    {0x9518, 26, 31, 13, 30, 0, 7, 22, 5, 0, 0},
    {0x957C, 23, 29, 14, 34, 0, 4, 21, 4, 1, 1},
    {0x95E0, 21, 28, 18, 33, 0, 2, 21, 2, 0, 1},
    {0x9644, 17, 31, 18, 34, 0, 7, 15, 4, 1, 0},
    {0x96A8, 22, 35, 11, 32, 0, 8, 28, 4, 0, 0},
    {0x970C, 22, 23, 5, 50, 0, 8, 39, 7, 2, 0},
    {0x9770, 30, 28, 12, 29, 1, 9, 29, 2, 2, 0},
    {0x97D4, 22, 27, 20, 31, 0, 4, 24, 3, 0, 0},
    {0x9838, 21, 31, 20, 28, 0, 6, 27, 2, 0, 0},
    {0x989C, 40, 22, 12, 26, 0, 3, 27, 3, 1, 0},
    {0x9900, 20, 24, 16, 40, 0, 3, 30, 3, 1, 0},
    {0x9964, 22, 31, 17, 30, 0, 5, 27, 1, 0, 0},
    {0x99C8, 30, 34, 10, 26, 0, 14, 20, 3, 1, 0},
    {0x9A2C, 28, 33, 6, 33, 0, 3, 30, 3, 0, 2},
};

TEST(Block9518, FiguresOfEachRoutine)
{
    for (const RoutineFigures& r : kRoutines) {
        SCOPED_TRACE("FillReadings" + CodePointName(r.first).substr(2));
        const BlockFigures f = Compute(r.first, r.first + 99);
        EXPECT_EQ(f.rows, 100);
        const int tones[] = {r.tone1, r.tone2, r.tone3, r.tone4, r.neutral};
        for (int t = 1; t <= 5; ++t)
            EXPECT_EQ(f.tones.count(t) ? f.tones.at(t) : 0, tones[t - 1]) << "tone " << t;
        EXPECT_EQ(f.StrokeMin(), r.strokeMin);
        EXPECT_EQ(f.StrokeMax(), r.strokeMax);
        EXPECT_EQ(f.ownZhuyin, r.ownZhuyin);
        EXPECT_EQ(static_cast<int>(f.leadingDotRows.size()), r.leadingDot);
        EXPECT_EQ(static_cast<int>(f.umlautRows.size()), r.umlaut);
    }
}

// Where the block counts the steps back in stroke count along the code points.
TEST(Block9518, StrokeCountsFollowCodePointOrder)
{
    struct Falls {
        std::uint32_t first;
        int falls;
    };
    for (const Falls& r : {Falls{0x9518, 4}, Falls{0x957C, 5}, Falls{0x95E0, 4}, Falls{0x9644, 5},
                           Falls{0x96A8, 11}, Falls{0x970C, 11}, Falls{0x9770, 8},
                           Falls{0x9838, 5}}) {
        int falls = 0;
        for (std::uint32_t c = r.first + 1; c <= r.first + 99; ++c)
            if (std::atoi(Row(c).strokes.c_str()) < std::atoi(Row(c - 1).strokes.c_str())) ++falls;
        EXPECT_EQ(falls, r.falls) << CodePointName(r.first);
    }
}

TEST(Block9518, DistinctValuesWhereTheBlockCountsThem)
{
    struct Distinct {
        std::uint32_t first;
        std::size_t pinyin, zhuyin;
    };
    for (const Distinct& r : {Distinct{0x9838, 74, 74}, Distinct{0x989C, 68, 69},
                              Distinct{0x9900, 83, 83}}) {
        std::set<std::string> pinyin, zhuyin;
        for (std::uint32_t c = r.first; c <= r.first + 99; ++c) {
            pinyin.insert(Row(c).pinyin);
            zhuyin.insert(Row(c).zhuyin);
        }
        EXPECT_EQ(pinyin.size(), r.pinyin) << CodePointName(r.first);
        EXPECT_EQ(zhuyin.size(), r.zhuyin) << CodePointName(r.first);
    }
}

// The first and last row of every routine, all six cells.
const RowCase kEnds[] = {
    {0x9518, {"nuò", "Nuò", "NUÒ", "ㄋㄨㄛˋ", "13", "NUO4,13;"}},
    {0x957B, {"dié", "Dié", "DIÉ", "ㄉㄧㄝˊ", "12", "DIE2,12;"}},
    {0x957C, {"jié", "Jié", "JIÉ", "ㄐㄧㄝˊ", "15", "JIE2,15;"}},
    {0x95DF, {"xì", "Xì", "XÌ", "ㄒㄧˋ", "20", "XI4,20;"}},
    {0x95E0, {"huì", "Huì", "HUÌ", "ㄏㄨㄟˋ", "20", "HUI4,20;"}},
    {0x9643, {"bǐng", "Bǐng", "BǏNG", "ㄅㄧㄥˇ", "7", "BING3,07;"}},
    {0x9644, {"fù", "Fù", "FÙ", "ㄈㄨˋ", "7", "FU4,07;"}},
    {0x96A7, {"suì", "Suì", "SUÌ", "ㄙㄨㄟˋ", "14", "SUI4,14;"}},
    {0x96A8, {"suí", "Suí", "SUÍ", "ㄙㄨㄟˊ", "14", "SUI2,14;"}},
    {0x970B, {"qī", "Qī", "QĪ", "ㄑㄧ", "16", "QI1,16;"}},
    {0x970C, {"zhōu", "Zhōu", "ZHŌU", "ㄓㄡ", "16", "ZHOU1,16;"}},
    {0x976F, {"dù", "Dù", "DÙ", "ㄉㄨˋ", "12", "DU4,12;"}},
    {0x9770, {"wù", "Wù", "WÙ", "ㄨˋ", "12", "WU4,12;"}},
    {0x97D3, {"hán", "Hán", "HÁN", "ㄏㄢˊ", "17", "HAN2,17;"}},
    {0x97D4, {"chàng", "Chàng", "CHÀNG", "ㄔㄤˋ", "17", "CHANG4,17;"}},
    {0x9837, {"hàn", "Hàn", "HÀN", "ㄏㄢˋ", "16", "HAN4,16;"}},
    {0x9838, {"jǐng", "Jǐng", "JǏNG", "ㄐㄧㄥˇ", "16", "JING3,16;"}},
    {0x989B, {"zhuān", "Zhuān", "ZHUĀN", "ㄓㄨㄢ", "15", "ZHUAN1,15;"}},
    {0x989C, {"yán", "Yán", "YÁN", "ㄧㄢˊ", "15", "YAN2,15;"}},
    {0x98FF, {"duò", "Duò", "DUÒ", "ㄉㄨㄛˋ", "13", "DUO4,13;"}},
    {0x9900, {"hài", "Hài", "HÀI", "ㄏㄞˋ", "13", "HAI4,13;"}},
    {0x9963, {"shí", "Shí", "SHÍ", "ㄕˊ", "3", "SHI2,03;"}},
    {0x9964, {"dìng", "Dìng", "DÌNG", "ㄉㄧㄥˋ", "5", "DING4,05;"}},
    {0x99C7, {"wén", "Wén", "WÉN", "ㄨㄣˊ", "14", "WEN2,14;"}},
    {0x99C8, {"qū", "Qū", "QŪ", "ㄑㄩ", "15", "QU1,15;"}},
    {0x9A2B, {"qiān", "Qiān", "QIĀN", "ㄑㄧㄢ", "20", "QIAN1,20;"}},
    {0x9A2C, {"chéng", "Chéng", "CHÉNG", "ㄔㄥˊ", "20", "CHENG2,20;"}},
    {0x9A8F, {"jùn", "Jùn", "JÙN", "ㄐㄩㄣˋ", "10", "JUN4,10;"}},
};

// The rows whose Zhuyin spells another reading than their Pinyin, the row without a tone mark,
// the two cells filled with the rule's Zhuyin, and the rows the block singles out.
const RowCase kRows[] = {
    {0x952A, {"huò", "Huò", "HUÒ", "ㄏㄨㄛ", "13", "HUO4,13;"}},
    {0x9550, {"gǎo", "Gǎo", "GǍO", "ㄏㄠˋ", "15", "GAO3,15;"}},
    {0x955D, {"dí", "Dí", "DÍ", "ㄉㄧ", "16", "DI2,16;"}},
    {0x9566, {"duī", "Duī", "DUĪ", "ㄉㄨㄣ", "17", "DUI1,17;"}},
    {0x956A, {"qiǎng", "Qiǎng", "QIǍNG", "ㄑㄧㄤ", "17", "QIANG3,17;"}},
    {0x958C, {"kāng", "Kāng", "KĀNG", "ㄎㄤˋ", "12", "KANG1,12;"}},
    {0x9596, {"shuǐ", "Shuǐ", "SHUǏ", "ㄌㄠˋ", "12", "SHUI3,12;"}},
    {0x95A4, {"hé", "Hé", "HÉ", "ㄍㄜˊ", "14", "HE2,14;"}},
    {0x95CE, {"quán", "Quán", "QUÁN", "·ㄑㄩㄢ", "17", "QUAN2,17;"}},
    {0x95F7, {"mèn", "Mèn", "MÈN", "ㄇㄣ", "7", "MEN4,07;"}},
    {0x9619, {"quē", "Quē", "QUĒ", "ㄑㄩㄝˋ", "13", "QUE1,13;"}},
    {0x9674, {"pī", "Pī", "PĪ", "ㄆㄧˊ", "10", "PI1,10;"}},
    {0x9691, {"qí", "Qí", "QÍ", "ㄍㄞˋ", "12", "QI2,12;"}},
    {0x9697, {"wěi", "Wěi", "WĚI", "ㄎㄨㄟˊ", "11", "WEI3,11;"}},
    {0x96A1, {"sà", "Sà", "SÀ", "·ㄙㄚ", "13", "SA4,13;"}},
    {0x96A9, {"ào", "Ào", "ÀO", "ㄩˋ", "14", "AO4,14;"}},
    {0x96BD, {"jùn", "Jùn", "JÙN", "ㄐㄩㄢˋ", "10", "JUN4,10;"}},
    {0x96CB, {"jùn", "Jùn", "JÙN", "ㄐㄩㄢˋ", "12", "JUN4,12;"}},
    {0x9705, {"zhá", "Zhá", "ZHÁ", "ㄓㄚˋ", "15", "ZHA2,15;"}},
    {0x9732, {"lòu", "Lòu", "LÒU", "ㄌㄨˋ", "21", "LOU4,21;"}},
    {0x9748, {"lìng", "Lìng", "LÌNG", "ㄌㄧㄥˊ", "24", "LING4,24;"}},
    {0x974E, {"hè", "Hè", "HÈ", "·ㄏㄜ", "27", "HE4,27;"}},
    {0x974F, {"hè", "Hè", "HÈ", "·ㄏㄜ", "29", "HE4,29;"}},
    {0x9753, {"jìng", "Jìng", "JÌNG", "ㄌㄧㄤˋ", "12", "JING4,12;"}},
    {0x975A, {"jìng", "Jìng", "JÌNG", "ㄌㄧㄤˋ", "15", "JING4,15;"}},
    {0x976C, {"jiān", "Jiān", "JIĀN", "ㄑㄧㄢˊ", "12", "JIAN1,12;"}},
    {0x9786, {"bǐng", "Bǐng", "BǏNG", "·ㄅㄧㄥ", "14", "BING3,14;"}},
    {0x97AC, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢ", "17", "JIAN4,17;"}},
    {0x980A, {"xù", "Xù", "XÙ", "ㄒㄩ", "13", "XU4,13;"}},
    {0x9821, {"jié", "Jié", "JIÉ", "ㄒㄧㄝˊ", "15", "JIE2,15;"}},
    {0x9835, {"jūn", "Jūn", "JŪN", "ㄩㄣ", "16", "JUN1,16;"}},
    {0x983B, {"bīn", "Bīn", "BĪN", "ㄆㄧㄣˊ", "16", "BIN1,16;"}},
    {0x9889, {"jié", "Jié", "JIÉ", "ㄒㄧㄝˊ", "12", "JIE2,12;"}},
    {0x98A9, {"biāo", "Biāo", "BIĀO", "ㄉㄧㄡ", "12", "BIAO1,12;"}},
    {0x98AA, {"guā", "Guā", "GUĀ", "·ㄍㄨㄚ", "12", "GUA1,12;"}},
    {0x98C2, {"liù", "Liù", "LIÙ", "ㄌㄧㄠˊ", "20", "LIU4,20;"}},
    {0x990E, {"lè", "Lè", "LÈ", "ㄍㄜ", "14", "LE4,14;"}},
    {0x993E, {"liù", "Liù", "LIÙ", "ㄌㄧㄡˊ", "18", "LIU4,18;"}},
    {0x9942, {"wēn", "Wēn", "WĒN", "·ㄨㄣ", "17", "WEN1,17;"}},
    {0x998F, {"liù", "Liù", "LIÙ", "ㄌㄧㄡˊ", "13", "LIU4,13;"}},
    {0x99D8, {"tái", "Tái", "TÁI", "ㄉㄞˋ", "15", "TAI2,15;"}},
    {0x99F2, {"zhōu", "Zhōu", "ZHŌU", "·ㄓㄡ", "16", "ZHOU1,16;"}},
    {0x9A03, {"sì", "Sì", "SÌ", "ㄞˊ", "17", "SI4,17;"}},
    {0x9A43, {"piào", "Piào", "PIÀO", "ㄅㄧㄠ", "21", "PIAO4,21;"}},
    {0x9A4F, {"zhàn", "Zhàn", "ZHÀN", "ㄔㄢˇ", "22", "ZHAN4,22;"}},
    {0x9A80, {"tái", "Tái", "TÁI", "ㄉㄞˋ", "8", "TAI2,08;"}},
    {0x97A1, {"la", "La", "LA", "·ㄌㄚ", "17", "LA5,17;"}},
    {0x95E7, {"tā", "Tā", "TĀ", "ㄊㄚ", "21", "TA1,21;"}},
    {0x987C, {"xū", "Xū", "XŪ", "ㄒㄩ", "10", "XU1,10;"}},
    {0x95AD, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "14", "LV2,14;"}},
    {0x95FE, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "9", "LV2,09;"}},
    {0x9A62, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "26", "LV2,26;"}},
    {0x9A74, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "7", "LV2,07;"}},
    {0x961D, {"fǔ", "Fǔ", "FǓ", "ㄈㄨˇ", "2", "FU3,02;"}},
    {0x9750, {"bìng", "Bìng", "BÌNG", "ㄅㄧㄥˋ", "39", "BING4,39;"}},
    {0x9962, {"náng", "Náng", "NÁNG", "ㄋㄤˊ", "30", "NANG2,30;"}},
    {0x9A6B, {"biāo", "Biāo", "BIĀO", "ㄅㄧㄠ", "30", "BIAO1,30;"}},
    {0x9537, {"è", "È", "È", "ㄜˋ", "14", "E4,14;"}},
    {0x953F, {"āi", "Āi", "ĀI", "ㄞ", "14", "AI1,14;"}},
    {0x957A, {"ǎo", "Ǎo", "ǍO", "ㄠˇ", "11", "AO3,11;"}},
    {0x95D6, {"chuǎng", "Chuǎng", "CHUǍNG", "ㄔㄨㄤˇ", "18", "CHUANG3,18;"}},
    {0x97A5, {"ēng", "Ēng", "ĒNG", "ㄥ", "18", "ENG1,18;"}},
    {0x98CE, {"fēng", "Fēng", "FĒNG", "ㄈㄥ", "4", "FENG1,04;"}},
};

TEST(Block9518, FirstAndLastRowOfEachRoutine)
{
    ExpectRows({std::begin(kEnds), std::end(kEnds)});
}

TEST(Block9518, RowsAsGiven)
{
    ExpectRows({std::begin(kRows), std::end(kRows)});
}

// The rows with a Zhuyin of their own are exactly the ones listed, none besides.
TEST(Block9518, OnlyTheListedRowsDepartFromTheZhuyinRule)
{
    Cells listed;
    for (const RowCase& c : kRows)
        if (c.cells.pinyin != "la" && c.cells.zhuyin != RuleZhuyin(c.cells.pinyin))
            listed.push_back(c.codePoint);
    EXPECT_EQ(listed.size(), 46u);
    EXPECT_EQ(Compute(0x9518, 0x9A8F).ownZhuyinRows, listed);
}

}  // namespace
}  // namespace rubytest
