// The rows of U+6958–U+6ECF, checked against the figures of the block as the service answers them.
#include <gtest/gtest.h>

#include "data/Figures.h"
#include "data/RowChecks.h"

namespace rubytest {
namespace {

using Cells = std::vector<std::uint32_t>;
using Tones = std::map<int, int>;
using Strokes = std::map<int, int>;

constexpr std::uint32_t kFirst = 0x6958, kLast = 0x6ECF;
constexpr ZhuyinKind kTone = ZhuyinKind::OtherTone;
constexpr ZhuyinKind kSyllable = ZhuyinKind::OtherSyllable;

TEST(Block6958, FiguresOfTheWholeBlock)
{
    const BlockFigures f = Compute(kFirst, kLast);
    EXPECT_EQ(f.rows, 1400);
    EXPECT_EQ(f.tones, (Tones{{1, 350}, {2, 389}, {3, 214}, {4, 446}, {5, 1}}));
    EXPECT_EQ(f.ordinary, 1329);
    EXPECT_EQ(f.neutralRows, (Cells{0x6C62}));
    EXPECT_TRUE(f.placeholders.empty());
    EXPECT_EQ(f.ownZhuyin, 70);
    EXPECT_EQ(f.zhuyinOtherSyllable, 40);
    EXPECT_EQ(f.zhuyinOtherTone, 30);
    EXPECT_EQ(f.zhuyinSeveralSyllables, 0);
    EXPECT_EQ(f.DistinctPinyinWithoutPlaceholder(), 627);
    EXPECT_EQ(f.syllables.size(), 318u);
    EXPECT_EQ(f.markedLetters, (std::set<std::string>{"à", "á", "è", "é", "ì", "í", "ò", "ó", "ù", "ú", "ā",
                                                      "ē", "ě", "ī", "ō", "ū", "ǎ", "ǐ", "ǒ", "ǔ", "ǘ", "ǜ"}));
    EXPECT_EQ(f.umlautRows, (Cells{0x6988, 0x6AD6, 0x6ADA, 0x6C00, 0x6C2F, 0x6C91}));
    EXPECT_EQ(f.StrokeMin(), 3);
    EXPECT_EQ(f.StrokeMax(), 28);
    EXPECT_EQ(f.strokes, (Strokes{{3, 1}, {4, 11}, {5, 22}, {6, 40}, {7, 79}, {8, 101}, {9, 112}, {10, 123},
                                  {11, 136}, {12, 160}, {13, 142}, {14, 105}, {15, 92}, {16, 98}, {17, 53},
                                  {18, 41}, {19, 27}, {20, 16}, {21, 15}, {22, 7}, {23, 6}, {24, 3}, {25, 6},
                                  {26, 2}, {28, 2}}));
    EXPECT_EQ(f.zhuyinMinLength, 1u);
    EXPECT_EQ(f.zhuyinMaxLength, 4u);
    EXPECT_EQ(f.zhuyinTones,
              (std::map<std::string, int>{{"", 346}, {"ˊ", 387}, {"ˇ", 207}, {"ˋ", 443}, {"·", 17}}));
    EXPECT_TRUE(f.nonBopomofo.empty());
    EXPECT_TRUE(f.ownKeyRows.empty());
    EXPECT_TRUE(f.derivedDepartures.empty());
}

// What the block says of each of its routines.
const std::vector<RoutineFigures> kRoutines = {
    {0x6958, Tones{{1, 15}, {2, 39}, {3, 20}, {4, 26}}, 12, 14, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{0x6988}, Cells{0x698A}, 2, 2, 0},
    {0x69BC, Tones{{1, 33}, {2, 27}, {3, 11}, {4, 29}}, 13, 15, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{0x69DD}, 3, 1, 0},
    {0x6A20, Tones{{1, 25}, {2, 39}, {3, 16}, {4, 20}}, 14, 17, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{0x6A2D, 0x6A2E, 0x6A30, 0x6A72, 0x6A73, 0x6A78}, 6, 3, 0},
    {0x6A84, Tones{{1, 18}, {2, 34}, {3, 17}, {4, 31}}, 15, 19, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{0x6AD6, 0x6ADA}, Cells{0x6ACA, 0x6AE4, 0x6AE6}, 6, 6, 0},
    {0x6AE8, Tones{{1, 26}, {2, 31}, {3, 14}, {4, 29}}, 4, 28, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{}, Cells{0x6B0D}, 3, 5, 0},
    {0x6B4C, Tones{{1, 26}, {2, 15}, {3, 15}, {4, 44}}, 4, 21, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{}, Cells{}, 0, 4, 0},
    {0x6BB0, Tones{{1, 28}, {2, 28}, {3, 21}, {4, 23}}, 4, 26, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{0x6C00}, Cells{0x6BDF, 0x6C07, 0x6C0C}, 2, 1, 0},
    {0x6C14, Tones{{1, 34}, {2, 11}, {3, 18}, {4, 36}, {5, 1}}, 3, 14, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{0x6C62}, Cells{0x6C2F}, Cells{0x6C62}, 1, 4, 0},
    {0x6C78, Tones{{1, 24}, {2, 27}, {3, 14}, {4, 35}}, 7, 9, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{0x6C91}, Cells{}, 2, 2, 0},
    {0x6CDC, Tones{{1, 18}, {2, 30}, {3, 11}, {4, 41}}, 7, 10, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{}, Cells{}, 0, 2, 0},
    {0x6D40, Tones{{1, 22}, {2, 28}, {3, 15}, {4, 35}}, 8, 10, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{}, Cells{}, 0, 2, 0},
    {0x6DA4, Tones{{1, 30}, {2, 25}, {3, 13}, {4, 32}}, 10, 12, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{}, 1, 4, 0},
    {0x6E08, Tones{{1, 22}, {2, 26}, {3, 19}, {4, 33}}, 11, 12, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{}, 3, 2, 0},
    {0x6E6C, Tones{{1, 29}, {2, 29}, {3, 10}, {4, 32}}, 11, 14, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{0x6E82}, 1, 2, 0},
};

TEST(Block6958, FiguresOfEachRoutine)
{
    ExpectRoutines(kRoutines);
}

// Every row whose Zhuyin is not the one the rule gives.
const std::vector<Departure> kDepartures = {
    {0x6964, kSyllable, "ㄘㄨㄥ"}, {0x696C, kTone, "ㄐㄧㄝˊ"}, {0x696F, kSyllable, "ㄉㄨㄣˋ"}, {0x698A, kTone, "·ㄕㄣ"},
    {0x69BE, kTone, "ㄍㄨˇ"}, {0x69DB, kSyllable, "ㄎㄢˇ"}, {0x69DD, kTone, "·ㄉㄠ"}, {0x6A00, kTone, "ㄉㄧˊ"},
    {0x6A22, kSyllable, "ㄇㄨˋ"}, {0x6A2D, kTone, "·ㄐㄧ"}, {0x6A2E, kTone, "·ㄧㄢ"}, {0x6A30, kTone, "·ㄒㄩㄝ"},
    {0x6A56, kSyllable, "ㄔㄥ"}, {0x6A68, kSyllable, "ㄈㄟˋ"}, {0x6A72, kTone, "·ㄒㄧ"}, {0x6A73, kTone, "·ㄕㄥ"},
    {0x6A78, kTone, "·ㄐㄧㄥ"}, {0x6A91, kTone, "ㄌㄟˋ"}, {0x6A98, kSyllable, "ㄅㄛˋ"}, {0x6AA1, kSyllable, "ㄕˋ"},
    {0x6AA5, kTone, "ㄧ"}, {0x6AAE, kSyllable, "ㄊㄠˊ"}, {0x6AB6, kSyllable, "ㄌㄧㄢˊ"}, {0x6AB7, kTone, "ㄋㄧˋ"},
    {0x6ABB, kSyllable, "ㄎㄢˇ"}, {0x6ACA, kTone, "·ㄍㄜ"}, {0x6AE1, kSyllable, "ㄓㄨˋ"}, {0x6AE4, kTone, "·ㄐㄧㄤ"},
    {0x6AE6, kTone, "·ㄑㄧㄥ"}, {0x6AED, kSyllable, "ㄐㄧˋ"}, {0x6AFE, kTone, "ㄧㄡˊ"}, {0x6B0D, kTone, "·ㄐㄧㄡ"},
    {0x6B25, kSyllable, "ㄧˋ"}, {0x6B38, kSyllable, "ㄞ"}, {0x6B3B, kSyllable, "ㄔㄨㄚ"}, {0x6B42, kTone, "ㄔㄨㄢˊ"},
    {0x6B45, kSyllable, "ㄧㄣ"}, {0x6B59, kSyllable, "ㄕㄜˋ"}, {0x6B6D, kSyllable, "ㄔˊ"},
    {0x6B7A, kSyllable, "ㄉㄞˇ"}, {0x6BA8, kSyllable, "ㄏㄨㄟˋ"}, {0x6BDF, kSyllable, "·ㄇㄠ"},
    {0x6C07, kTone, "·ㄌㄨ"}, {0x6C0C, kTone, "·ㄌㄨ"}, {0x6C1C, kSyllable, "ㄖˋ"}, {0x6C43, kSyllable, "ㄆㄚ"},
    {0x6C4F, kSyllable, "ㄉㄚˋ"}, {0x6C66, kTone, "ㄓ"}, {0x6C75, kSyllable, "ㄘㄣˊ"}, {0x6C93, kSyllable, "ㄉㄚˊ"},
    {0x6CA4, kTone, "ㄡ"}, {0x6CA8, kTone, "ㄈㄥˊ"}, {0x6CB2, kSyllable, "ㄉㄨㄛˋ"}, {0x6D13, kSyllable, "ㄑㄧˋ"},
    {0x6D1F, kSyllable, "ㄊㄧˋ"}, {0x6D4D, kSyllable, "ㄏㄨㄟˋ"}, {0x6D7F, kSyllable, "ㄅㄟˋ"},
    {0x6DAB, kTone, "ㄍㄨㄢˋ"}, {0x6DB4, kSyllable, "ㄨㄛˋ"}, {0x6DDC, kSyllable, "ㄆㄥˊ"},
    {0x6E02, kSyllable, "ㄇㄧㄣˊ"}, {0x6E03, kSyllable, "ㄖㄜˋ"}, {0x6E08, kTone, "ㄐㄧˇ"}, {0x6E1C, kTone, "ㄋㄨㄢˊ"},
    {0x6E27, kSyllable, "ㄉㄧ"}, {0x6E30, kTone, "ㄧㄢˇ"}, {0x6E6A, kSyllable, "ㄋㄨㄢˇ"}, {0x6E82, kTone, "·ㄌㄚ"},
    {0x6E9A, kSyllable, "ㄊㄚˇ"}, {0x6EB1, kSyllable, "ㄑㄧㄣˊ"},
};

TEST(Block6958, ZhuyinOfTheirOwn)
{
    ExpectDepartures(kFirst, kLast, kDepartures);
}

// The first and last row of every routine, and the rows the block singles out: ü kept in the
// three Pinyin cells and written V in the key, the reading without a mark, stroke counts below
// 10, padded in the key only.
const std::vector<RowCase> kRows = {
    {0x6958, {"mù", "Mù", "MÙ", "ㄇㄨˋ", "13", "MU4,13;"}},
    {0x69BB, {"tà", "Tà", "TÀ", "ㄊㄚˋ", "14", "TA4,14;"}},
    {0x69BC, {"kē", "Kē", "KĒ", "ㄎㄜ", "14", "KE1,14;"}},
    {0x6A1F, {"zhāng", "Zhāng", "ZHĀNG", "ㄓㄤ", "15", "ZHANG1,15;"}},
    {0x6A20, {"mán", "Mán", "MÁN", "ㄇㄢˊ", "15", "MAN2,15;"}},
    {0x6A83, {"yǐn", "Yǐn", "YǏN", "ㄧㄣˇ", "16", "YIN3,16;"}},
    {0x6A84, {"xí", "Xí", "XÍ", "ㄒㄧˊ", "17", "XI2,17;"}},
    {0x6AE7, {"zhū", "Zhū", "ZHŪ", "ㄓㄨ", "19", "ZHU1,19;"}},
    {0x6AE8, {"lú", "Lú", "LÚ", "ㄌㄨˊ", "20", "LU2,20;"}},
    {0x6B4B, {"yē", "Yē", "YĒ", "ㄧㄝ", "14", "YE1,14;"}},
    {0x6B4C, {"gē", "Gē", "GĒ", "ㄍㄜ", "14", "GE1,14;"}},
    {0x6BAF, {"bìn", "Bìn", "BÌN", "ㄅㄧㄣˋ", "18", "BIN4,18;"}},
    {0x6BB0, {"dú", "Dú", "DÚ", "ㄉㄨˊ", "19", "DU2,19;"}},
    {0x6C13, {"méng", "Méng", "MÉNG", "ㄇㄥˊ", "8", "MENG2,08;"}},
    {0x6C14, {"qì", "Qì", "QÌ", "ㄑㄧˋ", "4", "QI4,04;"}},
    {0x6C77, {"zhōng", "Zhōng", "ZHŌNG", "ㄓㄨㄥ", "6", "ZHONG1,06;"}},
    {0x6C78, {"fāng", "Fāng", "FĀNG", "ㄈㄤ", "7", "FANG1,07;"}},
    {0x6CDB, {"fàn", "Fàn", "FÀN", "ㄈㄢˋ", "7", "FAN4,07;"}},
    {0x6CDC, {"zhī", "Zhī", "ZHĪ", "ㄓ", "8", "ZHI1,08;"}},
    {0x6D3F, {"wū", "Wū", "WŪ", "ㄨ", "9", "WU1,09;"}},
    {0x6D40, {"qū", "Qū", "QŪ", "ㄑㄩ", "9", "QU1,09;"}},
    {0x6DA3, {"huàn", "Huàn", "HUÀN", "ㄏㄨㄢˋ", "10", "HUAN4,10;"}},
    {0x6DA4, {"dí", "Dí", "DÍ", "ㄉㄧˊ", "10", "DI2,10;"}},
    {0x6E07, {"kě", "Kě", "KĚ", "ㄎㄜˇ", "11", "KE3,11;"}},
    {0x6E08, {"jì", "Jì", "JÌ", "ㄐㄧˇ", "11", "JI4,11;"}},
    {0x6E6B, {"qiū", "Qiū", "QIŪ", "ㄑㄧㄡ", "12", "QIU1,12;"}},
    {0x6E6C, {"qiū", "Qiū", "QIŪ", "ㄑㄧㄡ", "13", "QIU1,13;"}},
    {0x6ECF, {"fǔ", "Fǔ", "FǓ", "ㄈㄨˇ", "13", "FU3,13;"}},
    {0x6964, {"sǒng", "Sǒng", "SǑNG", "ㄘㄨㄥ", "13", "SONG3,13;"}},
    {0x698A, {"shén", "Shén", "SHÉN", "·ㄕㄣ", "13", "SHEN2,13;"}},
    {0x6988, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "13", "LV2,13;"}},
    {0x6AD6, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "19", "LV4,19;"}},
    {0x6ADA, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "18", "LV2,18;"}},
    {0x6C00, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "15", "LV2,15;"}},
    {0x6C2F, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "12", "LV4,12;"}},
    {0x6C91, {"nǜ", "Nǜ", "NǛ", "ㄋㄩˋ", "7", "NV4,07;"}},
    {0x6C62, {"tu", "Tu", "TU", "·ㄊㄨ", "6", "TU5,06;"}},
    {0x6B20, {"qiàn", "Qiàn", "QIÀN", "ㄑㄧㄢˋ", "4", "QIAN4,04;"}},
    {0x6B21, {"cì", "Cì", "CÌ", "ㄘˋ", "6", "CI4,06;"}},
    {0x6B62, {"zhǐ", "Zhǐ", "ZHǏ", "ㄓˇ", "4", "ZHI3,04;"}},
    {0x6B63, {"zhèng", "Zhèng", "ZHÈNG", "ㄓㄥˋ", "5", "ZHENG4,05;"}},
    {0x6BB3, {"shū", "Shū", "SHŪ", "ㄕㄨ", "4", "SHU1,04;"}},
    {0x6BB4, {"ōu", "Ōu", "ŌU", "ㄡ", "8", "OU1,08;"}},
    {0x6C17, {"qì", "Qì", "QÌ", "ㄑㄧˋ", "6", "QI4,06;"}},
    {0x6C35, {"shuǐ", "Shuǐ", "SHUǏ", "ㄕㄨㄟˇ", "3", "SHUI3,03;"}},
    {0x6C80, {"xù", "Xù", "XÙ", "ㄒㄩˋ", "8", "XU4,08;"}},
    {0x6C97, {"hóng", "Hóng", "HÓNG", "ㄏㄨㄥˊ", "9", "HONG2,09;"}},
    {0x6CE4, {"sì", "Sì", "SÌ", "ㄙˋ", "7", "SI4,07;"}},
    {0x6CF4, {"guàn", "Guàn", "GUÀN", "ㄍㄨㄢˋ", "9", "GUAN4,09;"}},
    {0x6D45, {"qiǎn", "Qiǎn", "QIǍN", "ㄑㄧㄢˇ", "8", "QIAN3,08;"}},
    {0x6D8E, {"xián", "Xián", "XIÁN", "ㄒㄧㄢˊ", "9", "XIAN2,09;"}},
};

TEST(Block6958, RowsAsGiven)
{
    ExpectRows(kRows);
}

TEST(Block6958, FillsItsPlaceInTheTable)
{
    ExpectPositions({{42000, "mù"}, {42599, "TA4,14;"}, {42600, "kē"}, {50399, "FU3,13;"}});
}

}  // namespace
}  // namespace rubytest
