// The rows of U+63E0–U+6957, checked against the figures of the block as the service answers them.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/Figures.h"
#include "data/RowChecks.h"

namespace rubytest {
namespace {

using Cells = std::vector<std::uint32_t>;
using Tones = std::map<int, int>;
using Strokes = std::map<int, int>;

constexpr std::uint32_t kFirst = 0x63E0, kLast = 0x6957;
constexpr ZhuyinKind kTone = ZhuyinKind::OtherTone;
constexpr ZhuyinKind kSyllable = ZhuyinKind::OtherSyllable;

TEST(Block63E0, FiguresOfTheWholeBlock)
{
    const BlockFigures f = Compute(kFirst, kLast);
    EXPECT_EQ(f.rows, 1400);
    EXPECT_EQ(f.tones, (Tones{{1, 375}, {2, 333}, {3, 269}, {4, 421}, {5, 2}}))
        << "every reading carries a tone mark; the two rows without one are placeholders";
    EXPECT_EQ(f.ordinary, 1290);
    EXPECT_EQ(f.neutralTone, 0);
    EXPECT_EQ(f.placeholders, (Cells{0x6730, 0x685B}));
    EXPECT_EQ(f.ownZhuyin, 108);
    EXPECT_EQ(f.zhuyinOtherSyllable, 63);
    EXPECT_EQ(f.zhuyinOtherTone, 45);
    EXPECT_EQ(f.zhuyinSeveralSyllables, 0);
    EXPECT_EQ(f.leadingDotRows.size(), 19u)
        << "the dot before a marked reading: 1 of another syllable, 18 of another tone";
    EXPECT_EQ(f.DistinctPinyinWithoutPlaceholder(), 636);
    EXPECT_EQ(f.syllables.size(), 331u);
    EXPECT_EQ(f.markedLetters, (std::set<std::string>{"à", "á", "è", "é", "ì", "í", "ò", "ó", "ù", "ú", "ā",
                                                      "ē", "ě", "ī", "ō", "ū", "ǎ", "ǐ", "ǒ", "ǔ", "ǚ", "ǜ"}));
    EXPECT_EQ(f.umlautRows, (Cells{0x65C5, 0x6712, 0x68A0}));
    EXPECT_EQ(f.StrokeMin(), 4);
    EXPECT_EQ(f.StrokeMax(), 25);
    EXPECT_EQ(f.strokes, (Strokes{{4, 14}, {5, 11}, {6, 33}, {7, 58}, {8, 118}, {9, 154}, {10, 149}, {11, 144},
                                  {12, 215}, {13, 138}, {14, 86}, {15, 85}, {16, 59}, {17, 42}, {18, 25},
                                  {19, 21}, {20, 14}, {21, 10}, {22, 7}, {23, 10}, {24, 4}, {25, 3}}));
    EXPECT_EQ(f.zhuyinMinLength, 1u);
    EXPECT_EQ(f.zhuyinMaxLength, 4u);
    EXPECT_EQ(f.zhuyinTones,
              (std::map<std::string, int>{{"", 366}, {"ˊ", 336}, {"ˇ", 264}, {"ˋ", 413}, {"·", 19}, {".", 2}}));
    EXPECT_TRUE(f.nonBopomofo.empty());
    EXPECT_TRUE(f.ownKeyRows.empty());
    EXPECT_TRUE(f.derivedDepartures.empty());
}

// Rows equal in all six cells to the row just before them: every one is appended all the same.
TEST(Block63E0, RowsThatRepeatTheRowBefore)
{
    Cells repeats;
    for (const auto& group : Compute(kFirst, kLast).identicalRows)
        for (std::size_t i = 1; i < group.size(); ++i)
            if (group[i] == group[i - 1] + 1) repeats.push_back(group[i]);
    EXPECT_EQ(repeats.size(), 17u);
    EXPECT_NE(std::find(repeats.begin(), repeats.end(), 0x6644u), repeats.end()) << "晄 repeats 晃";
}

// What the block says of each of its routines.
const std::vector<RoutineFigures> kRoutines = {
    {0x63E0, Tones{{1, 32}, {2, 25}, {3, 13}, {4, 30}}, 10, 14, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{}, 5, 5, 0},
    {0x6444, Tones{{1, 40}, {2, 15}, {3, 17}, {4, 28}}, 12, 16, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{0x6483}, 4, 10, 0},
    {0x64A8, Tones{{1, 26}, {2, 18}, {3, 25}, {4, 31}}, 13, 19, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{}, 2, 2, 0},
    {0x650C, Tones{{1, 26}, {2, 19}, {3, 25}, {4, 30}}, 4, 25, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{}, Cells{}, 0, 4, 0},
    {0x6570, Tones{{1, 22}, {2, 37}, {3, 21}, {4, 20}}, 4, 25, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{0x65C5}, Cells{}, 1, 5, 0},
    {0x65D4, Tones{{1, 22}, {2, 23}, {3, 13}, {4, 42}}, 4, 19, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{}, Cells{}, 3, 1, 0},
    {0x6638, Tones{{1, 16}, {2, 20}, {3, 35}, {4, 29}}, 9, 14, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{}, Cells{}, 4, 3, 0},
    {0x669C, Tones{{1, 19}, {2, 19}, {3, 15}, {4, 47}}, 4, 25, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{}, Cells{0x66FB}, 3, 4, 0},
    {0x6700, Tones{{1, 24}, {2, 26}, {3, 18}, {4, 31}, {5, 1}}, 4, 21, Cells{}, Cells{}, Strokes{},
     Cells{0x6730}, Cells{}, Cells{0x6712}, Cells{0x6725, 0x6729, 0x6741}, 4, 6, 0},
    {0x6764, Tones{{1, 29}, {2, 23}, {3, 22}, {4, 26}}, 7, 10, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{}, Cells{0x6764, 0x6766}, 4, 8, 0},
    {0x67C8, Tones{{1, 24}, {2, 22}, {3, 17}, {4, 37}}, 8, 10, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{}, Cells{0x6806}, 1, 3, 0},
    {0x682C, Tones{{1, 31}, {2, 32}, {3, 13}, {4, 23}, {5, 1}}, 9, 11, Cells{}, Cells{}, Strokes{},
     Cells{0x685B}, Cells{}, Cells{}, Cells{0x685C, 0x685D, 0x6872}, 4, 3, 0},
    {0x6890, Tones{{1, 24}, {2, 28}, {3, 19}, {4, 29}}, 10, 13, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{0x68A0}, Cells{0x68BA}, 1, 6, 0},
    {0x68F4, Tones{{1, 40}, {2, 26}, {3, 16}, {4, 18}}, 11, 13, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{0x6919, 0x691A, 0x691B, 0x6921, 0x6923, 0x6928, 0x6929}, 9, 3, 0},
};

TEST(Block63E0, FiguresOfEachRoutine)
{
    ExpectRoutines(kRoutines);
}

// Every row whose Zhuyin is not the one the rule gives, the placeholders aside.
const std::vector<Departure> kDepartures = {
    {0x63E3, kTone, "ㄔㄨㄞ"}, {0x63E5, kSyllable, "ㄉㄧˋ"}, {0x63E6, kTone, "ㄌㄚˊ"}, {0x63F2, kSyllable, "ㄉㄧㄝˊ"},
    {0x63F5, kSyllable, "ㄐㄧㄢˇ"}, {0x6402, kTone, "ㄌㄡ"}, {0x641F, kTone, "ㄒㄧㄢ"}, {0x6429, kSyllable, "ㄓㄚˇ"},
    {0x6431, kSyllable, "ㄋㄞˊ"}, {0x6436, kTone, "ㄑㄧㄤˇ"}, {0x644E, kSyllable, "ㄐㄧㄠˇ"},
    {0x6451, kSyllable, "ㄍㄨㄞ"}, {0x6456, kSyllable, "ㄔㄚˊ"}, {0x645F, kTone, "ㄌㄡ"}, {0x6462, kSyllable, "ㄔㄨ"},
    {0x6470, kSyllable, "ㄔㄜˋ"}, {0x6475, kSyllable, "ㄇㄧˊ"}, {0x6477, kSyllable, "ㄔㄠ"},
    {0x6483, kTone, "·ㄐㄧ"}, {0x6487, kTone, "ㄆㄧㄝˇ"}, {0x648D, kSyllable, "ㄑㄧㄢˊ"}, {0x6492, kTone, "ㄙㄚˇ"},
    {0x6497, kSyllable, "ㄍㄨㄤˋ"}, {0x649C, kSyllable, "ㄔㄥˊ"}, {0x64B1, kSyllable, "ㄊㄨㄛˇ"},
    {0x64DE, kTone, "ㄙㄡˇ"}, {0x64F3, kSyllable, "ㄐㄧㄝˊ"}, {0x64FB, kTone, "ㄙㄡˇ"}, {0x6515, kSyllable, "ㄐㄧㄢ"},
    {0x6544, kSyllable, "ㄇㄡˊ"}, {0x654B, kSyllable, "ㄜˋ"}, {0x6567, kSyllable, "ㄐㄧ"},
    {0x6581, kSyllable, "ㄉㄨˋ"}, {0x6584, kSyllable, "ㄊㄞˊ"}, {0x6596, kSyllable, "ㄇㄣˊ"},
    {0x6597, kTone, "ㄉㄡˋ"}, {0x65A2, kSyllable, "ㄊㄧㄠˇ"}, {0x65BF, kSyllable, "ㄧㄡˊ"}, {0x65F3, kTone, "ㄉㄧˊ"},
    {0x65F4, kTone, "ㄒㄩ"}, {0x65FF, kTone, "ㄨˇ"}, {0x6633, kSyllable, "ㄧˋ"}, {0x6645, kTone, "ㄒㄩㄢˇ"},
    {0x6647, kSyllable, "ㄎㄨㄚ"}, {0x6655, kTone, "ㄩㄣ"}, {0x6685, kSyllable, "ㄍㄥˋ"}, {0x6688, kTone, "ㄩㄣ"},
    {0x668F, kSyllable, "ㄉㄨˇ"}, {0x6695, kTone, "ㄐㄧㄢˊ"}, {0x66A0, kSyllable, "ㄍㄠˇ"},
    {0x66DD, kSyllable, "ㄅㄠˋ"}, {0x66F2, kTone, "ㄑㄩˇ"}, {0x66F4, kTone, "ㄍㄥˋ"}, {0x66FB, kTone, "·ㄕㄥ"},
    {0x66FD, kSyllable, "ㄘㄥˊ"}, {0x66FE, kSyllable, "ㄘㄥˊ"}, {0x670C, kSyllable, "ㄅㄢ"},
    {0x671D, kSyllable, "ㄔㄠˊ"}, {0x6725, kTone, "·ㄌㄠ"}, {0x6729, kTone, "·ㄆㄧㄣ"}, {0x6741, kTone, "·ㄖㄨ"},
    {0x6748, kTone, "ㄔㄚˋ"}, {0x6749, kSyllable, "ㄕㄢ"}, {0x6752, kSyllable, "ㄦˊ"}, {0x6753, kSyllable, "ㄅㄧㄠ"},
    {0x675D, kSyllable, "ㄉㄨㄛˋ"}, {0x6764, kTone, "·ㄨㄢ"}, {0x6766, kTone, "·ㄐㄧㄡ"}, {0x676C, kSyllable, "ㄨㄢˊ"},
    {0x6778, kSyllable, "ㄉㄨㄟˋ"}, {0x677B, kSyllable, "ㄔㄡˇ"}, {0x6793, kTone, "ㄉㄡˇ"}, {0x6796, kTone, "ㄧㄠ"},
    {0x67B1, kSyllable, "ㄊㄞˊ"}, {0x67B8, kSyllable, "ㄍㄡˇ"}, {0x67C1, kSyllable, "ㄉㄨㄛˋ"},
    {0x67C2, kSyllable, "ㄉㄨㄛˋ"}, {0x67C5, kSyllable, "ㄔˋ"}, {0x67C8, kSyllable, "ㄅㄢˋ"},
    {0x67DE, kSyllable, "ㄓㄚˋ"}, {0x67F5, kSyllable, "ㄓㄚˋ"}, {0x6806, kTone, "·ㄗㄠ"}, {0x6844, kTone, "ㄍㄨㄤˋ"},
    {0x6854, kSyllable, "ㄐㄩˊ"}, {0x6859, kSyllable, "ㄇㄡˊ"}, {0x685C, kTone, "·ㄧㄥ"}, {0x685D, kTone, "·ㄐㄧㄝ"},
    {0x6872, kSyllable, "·ㄆㄛ"}, {0x6875, kTone, "ㄖㄨㄟˇ"}, {0x6895, kSyllable, "ㄦˊ"},
    {0x68A3, kSyllable, "ㄘㄣˊ"}, {0x68A9, kSyllable, "ㄌㄧˊ"}, {0x68BA, kTone, "·ㄒㄧㄚ"},
    {0x68BC, kSyllable, "ㄊㄠˊ"}, {0x68D3, kSyllable, "ㄅㄟˋ"}, {0x68EF, kSyllable, "ㄕㄣ"},
    {0x690A, kSyllable, "ㄘㄨㄟˋ"}, {0x690E, kSyllable, "ㄔㄨㄟˊ"}, {0x6919, kTone, "·ㄔㄤ"}, {0x691A, kTone, "·ㄇㄣ"},
    {0x691B, kTone, "·ㄏㄨㄚ"}, {0x6921, kTone, "·ㄉㄠ"}, {0x6923, kTone, "·ㄉㄧㄢ"}, {0x6928, kTone, "·ㄈㄨ"},
    {0x6929, kTone, "·ㄍㄥ"}, {0x6935, kTone, "ㄐㄧㄚ"}, {0x6939, kSyllable, "ㄕㄣˋ"}, {0x6944, kTone, "ㄆㄧㄢˊ"},
};

TEST(Block63E0, ZhuyinOfTheirOwn)
{
    ExpectDepartures(kFirst, kLast, kDepartures);
}

// The first and last row of every routine, and the rows the block singles out.
const std::vector<RowCase> kRows = {
    {0x63E0, {"yà", "Yà", "YÀ", "ㄧㄚˋ", "12", "YA4,12;"}},
    {0x6443, {"gāng", "Gāng", "GĀNG", "ㄍㄤ", "13", "GANG1,13;"}},
    {0x6444, {"shè", "Shè", "SHÈ", "ㄕㄜˋ", "13", "SHE4,13;"}},
    {0x64A7, {"juē", "Juē", "JUĒ", "ㄐㄩㄝ", "15", "JUE1,15;"}},
    {0x64A8, {"xiāo", "Xiāo", "XIĀO", "ㄒㄧㄠ", "15", "XIAO1,15;"}},
    {0x650B, {"là", "Là", "LÀ", "ㄌㄚˋ", "19", "LA4,19;"}},
    {0x650C, {"huàn", "Huàn", "HUÀN", "ㄏㄨㄢˋ", "19", "HUAN4,19;"}},
    {0x656F, {"mǐn", "Mǐn", "MǏN", "ㄇㄧㄣˇ", "13", "MIN3,13;"}},
    {0x6570, {"shù", "Shù", "SHÙ", "ㄕㄨˋ", "13", "SHU4,13;"}},
    {0x65D3, {"shāo", "Shāo", "SHĀO", "ㄕㄠ", "13", "SHAO1,13;"}},
    {0x65D4, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "12", "JIAN4,12;"}},
    {0x6637, {"wēn", "Wēn", "WĒN", "ㄨㄣ", "9", "WEN1,09;"}},
    {0x6638, {"dōng", "Dōng", "DŌNG", "ㄉㄨㄥ", "9", "DONG1,09;"}},
    {0x669B, {"suǒ", "Suǒ", "SUǑ", "ㄙㄨㄛˇ", "13", "SUO3,13;"}},
    {0x669C, {"pǔ", "Pǔ", "PǓ", "ㄆㄨˇ", "14", "PU3,14;"}},
    {0x66FF, {"tì", "Tì", "TÌ", "ㄊㄧˋ", "12", "TI4,12;"}},
    {0x6700, {"zuì", "Zuì", "ZUÌ", "ㄗㄨㄟˋ", "12", "ZUI4,12;"}},
    {0x6763, {"mián", "Mián", "MIÁN", "ㄇㄧㄢˊ", "7", "MIAN2,07;"}},
    {0x6764, {"wàn", "Wàn", "WÀN", "·ㄨㄢ", "7", "WAN4,07;"}},
    {0x67C7, {"hé", "Hé", "HÉ", "ㄏㄜˊ", "9", "HE2,09;"}},
    {0x67C8, {"pán", "Pán", "PÁN", "ㄅㄢˋ", "9", "PAN2,09;"}},
    {0x682B, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "10", "JIAN4,10;"}},
    {0x682C, {"zuì", "Zuì", "ZUÌ", "ㄗㄨㄟˋ", "10", "ZUI4,10;"}},
    {0x688F, {"gù", "Gù", "GÙ", "ㄍㄨˋ", "11", "GU4,11;"}},
    {0x6890, {"bì", "Bì", "BÌ", "ㄅㄧˋ", "11", "BI4,11;"}},
    {0x68F3, {"zhuō", "Zhuō", "ZHUŌ", "ㄓㄨㄛ", "12", "ZHUO1,12;"}},
    {0x68F4, {"fú", "Fú", "FÚ", "ㄈㄨˊ", "12", "FU2,12;"}},
    {0x6957, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "12", "JIAN4,12;"}},
    {0x6730, {"none", "None", "NONE", ".ㄋㄨㄥ", "5", "NONE5,05;"}},
    {0x685B, {"none", "None", "NONE", ".ㄋㄨㄥ", "10", "NONE5,10;"}},
    {0x685C, {"yīng", "Yīng", "YĪNG", "·ㄧㄥ", "10", "YING1,10;"}},
    {0x63E3, {"chuǎi", "Chuǎi", "CHUǍI", "ㄔㄨㄞ", "12", "CHUAI3,12;"}},
    {0x66F4, {"gēng", "Gēng", "GĒNG", "ㄍㄥˋ", "7", "GENG1,07;"}},
    {0x671D, {"zhāo", "Zhāo", "ZHĀO", "ㄔㄠˊ", "12", "ZHAO1,12;"}},
    {0x65C5, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "10", "LV3,10;"}},
    {0x68A0, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "10", "LV3,10;"}},
    {0x6712, {"nǜ", "Nǜ", "NǛ", "ㄋㄩˋ", "10", "NV4,10;"}},
    {0x6643, {"huǎng", "Huǎng", "HUǍNG", "ㄏㄨㄤˇ", "10", "HUANG3,10;"}},
    {0x6644, {"huǎng", "Huǎng", "HUǍNG", "ㄏㄨㄤˇ", "10", "HUANG3,10;"}},
    {0x682D, {"ér", "Ér", "ÉR", "ㄦˊ", "10", "ER2,10;"}},
    {0x66EF, {"zhú", "Zhú", "ZHÚ", "ㄓㄨˊ", "25", "ZHU2,25;"}},
    {0x66F0, {"yuē", "Yuē", "YUĒ", "ㄩㄝ", "4", "YUE1,04;"}},
};

TEST(Block63E0, RowsAsGiven)
{
    ExpectRows(kRows);
}

TEST(Block63E0, FillsItsPlaceInTheTable)
{
    ExpectPositions({{33600, "yà"}, {33603, "ㄧㄚˋ"}, {34200, "shè"}, {41994, "jiàn"}, {41999, "JIAN4,12;"}});
}

}  // namespace
}  // namespace rubytest
