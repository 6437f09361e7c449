// The rows of U+6ED0–U+7447, checked against the figures of the block as the service answers them.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/Figures.h"
#include "data/RowChecks.h"

namespace rubytest {
namespace {

using Cells = std::vector<std::uint32_t>;
using Tones = std::map<int, int>;
using Strokes = std::map<int, int>;

constexpr std::uint32_t kFirst = 0x6ED0, kLast = 0x7447;
constexpr ZhuyinKind kTone = ZhuyinKind::OtherTone;
constexpr ZhuyinKind kSyllable = ZhuyinKind::OtherSyllable;

TEST(Block6ED0, FiguresOfTheWholeBlock)
{
    const BlockFigures f = Compute(kFirst, kLast);
    EXPECT_EQ(f.rows, 1400);
    EXPECT_EQ(f.tones, (Tones{{1, 318}, {2, 425}, {3, 201}, {4, 454}, {5, 2}}))
        << "no mark in the placeholder U+70EA and in U+7233 \"han\"";
    EXPECT_EQ(f.ordinary, 1344);
    EXPECT_EQ(f.placeholders, (Cells{0x70EA}));
    EXPECT_EQ(f.neutralRows, (Cells{0x7233}));
    EXPECT_EQ(f.ownZhuyin, 54);
    EXPECT_EQ(f.zhuyinOtherSyllable, 36);
    EXPECT_EQ(f.zhuyinOtherTone, 18);
    EXPECT_EQ(f.zhuyinSeveralSyllables, 0);
    EXPECT_EQ(f.leadingDotRows.size(), 13u) << "twelve marked readings with the dot, and U+7233";
    EXPECT_EQ(f.DistinctPinyinWithoutPlaceholder(), 579);
    EXPECT_EQ(f.syllables.size(), 306u);
    EXPECT_EQ(f.pinyinMinLength, 1u);
    EXPECT_EQ(f.pinyinMaxLength, 6u);
    EXPECT_EQ(f.markedLetters, (std::set<std::string>{"ā", "á", "ǎ", "à", "ē", "é", "ě", "è", "ī", "í", "ǐ",
                                                      "ì", "ō", "ó", "ǒ", "ò", "ū", "ú", "ǔ", "ù", "ǚ", "ǜ"}));
    EXPECT_EQ(f.umlautRows, (Cells{0x6EE4, 0x6FFE, 0x7112, 0x7208})) << "only \"lǚ\" and \"lǜ\"";
    EXPECT_EQ(f.zhuyinLetters.size(), 37u) << "every letter from U+3105 to U+3129";
    EXPECT_EQ(*f.zhuyinLetters.begin(), "ㄅ");
    EXPECT_EQ(*f.zhuyinLetters.rbegin(), "ㄩ");
    EXPECT_EQ(f.zhuyinMinLength, 1u);
    EXPECT_EQ(f.zhuyinMaxLength, 4u);
    EXPECT_EQ(f.zhuyinTones,
              (std::map<std::string, int>{{"", 319}, {"ˊ", 422}, {"ˇ", 197}, {"ˋ", 448}, {"·", 13}, {".", 1}}));
    EXPECT_EQ(f.StrokeMin(), 3);
    EXPECT_EQ(f.StrokeMax(), 33);
    EXPECT_EQ(f.strokes, (Strokes{{3, 1}, {4, 13}, {5, 9}, {6, 21}, {7, 44}, {8, 90}, {9, 104}, {10, 111},
                                  {11, 106}, {12, 130}, {13, 125}, {14, 151}, {15, 134}, {16, 109}, {17, 69},
                                  {18, 42}, {19, 42}, {20, 35}, {21, 19}, {22, 14}, {23, 8}, {24, 6}, {25, 5},
                                  {26, 3}, {27, 4}, {28, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}}));
    EXPECT_EQ(Row(0x72AD).strokes, "3");
    EXPECT_EQ(Row(0x7229).strokes, "33");
    EXPECT_TRUE(f.nonBopomofo.empty());
    EXPECT_TRUE(f.ownKeyRows.empty());
    EXPECT_TRUE(f.derivedDepartures.empty());
}

// One to three Bopomofo letters in every Zhuyin but the placeholder's.
TEST(Block6ED0, ZhuyinLettersPerCell)
{
    std::size_t fewest = 99, most = 0;
    for (std::uint32_t c = kFirst; c <= kLast; ++c) {
        if (Row(c).pinyin == "none") continue;
        const std::size_t letters = Characters(WithoutToneSigns(Row(c).zhuyin));
        fewest = std::min(fewest, letters);
        most = std::max(most, letters);
    }
    EXPECT_EQ(fewest, 1u);
    EXPECT_EQ(most, 3u);
}

// What the block says of each of its routines: the rows of another syllable and of another tone
// in every routine, the placeholder and the reading without a mark, the lowest and highest
// stroke counts named.
const std::vector<RoutineFigures> kRoutines = {
    {0x6ED0, Tones{{1, 21}, {2, 31}, {3, 17}, {4, 31}}, 12, 15, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{0x6EE4}, Cells{}, 1, 1, 0},
    {0x6F34, Tones{{1, 20}, {2, 33}, {3, 12}, {4, 35}}, 13, 17, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{0x6F49, 0x6F4C}, 2, 5, 0},
    {0x6F98, Tones{{1, 16}, {2, 26}, {3, 14}, {4, 44}}, 14, 19, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{0x6F9A, 0x6FF8}, 2, 1, 0},
    {0x6FFC, Tones{{1, 14}, {2, 32}, {3, 15}, {4, 39}}, 16, 26, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{0x6FFE}, Cells{0x702D}, 1, 0, 0},
    // U+706C repeats U+706B, so both hold the lowest count
    {0x7060, Tones{{1, 25}, {2, 22}, {3, 17}, {4, 36}}, 4, 32, Cells{0x706B, 0x706C}, Cells{0x706A}, Strokes{},
     Cells{}, Cells{}, Cells{}, Cells{}, 3, 3, 0},
    {0x70C4, Tones{{1, 30}, {2, 19}, {3, 14}, {4, 36}, {5, 1}}, 8, 12, Cells{}, Cells{}, Strokes{},
     Cells{0x70EA}, Cells{}, Cells{0x7112}, Cells{0x70E5, 0x7112}, 0, 4, 0},
    {0x7128, Tones{{1, 27}, {2, 23}, {3, 18}, {4, 32}}, 11, 14, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{0x7176}, 1, 3, 0},
    {0x718C, Tones{{1, 24}, {2, 26}, {3, 11}, {4, 39}}, 13, 17, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{}, 2, 2, 0},
    {0x71F0, Tones{{1, 18}, {2, 37}, {3, 11}, {4, 33}, {5, 1}}, 4, 33, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{0x7233}, Cells{0x7208}, Cells{0x7233}, 0, 3, 0},
    {0x7254, Tones{{1, 32}, {2, 29}, {3, 13}, {4, 26}}, 3, 27, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{}, Cells{}, 0, 3, 0},
    {0x72B8, Tones{{1, 23}, {2, 34}, {3, 14}, {4, 29}}, 6, 12, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{},
     Cells{}, Cells{}, 1, 3, 0},
    {0x731C, Tones{{1, 25}, {2, 38}, {3, 10}, {4, 27}}, 11, 22, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{}, 1, 3, 0},
    {0x7380, Tones{{1, 24}, {2, 35}, {3, 16}, {4, 25}}, 4, 23, Cells{0x738B}, Cells{0x7383}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{}, 0, 3, 0},
    {0x73E4, Tones{{1, 19}, {2, 40}, {3, 19}, {4, 22}}, 10, 13, Cells{}, Cells{}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{0x7411, 0x7412, 0x7413, 0x743B}, 4, 2, 0},
};

TEST(Block6ED0, FiguresOfEachRoutine)
{
    ExpectRoutines(kRoutines);
}

// Every row whose Zhuyin is not the one the rule gives, the placeholder aside.
const std::vector<Departure> kDepartures = {
    {0x6F1A, kTone, "ㄡ"}, {0x6F30, kSyllable, "ㄆㄥ"}, {0x6F48, kSyllable, "ㄗㄨㄥ"}, {0x6F49, kTone, "·ㄎㄨㄣ"},
    {0x6F4C, kTone, "·ㄓ"}, {0x6F60, kSyllable, "ㄙㄨㄣˋ"}, {0x6F66, kSyllable, "ㄌㄧㄠˊ"},
    {0x6F6C, kSyllable, "ㄕㄢˋ"}, {0x6F75, kSyllable, "ㄙㄚˇ"}, {0x6F9A, kTone, "·ㄠ"},
    {0x6FAE, kSyllable, "ㄏㄨㄟˋ"}, {0x6FF8, kTone, "·ㄘㄤ"}, {0x702D, kTone, "·ㄕㄨ"}, {0x7083, kSyllable, "ㄅㄣˋ"},
    {0x7098, kTone, "ㄒㄧㄣ"}, {0x70AE, kTone, "ㄆㄠˋ"}, {0x70B0, kSyllable, "ㄈㄡˇ"}, {0x70B6, kSyllable, "ㄑㄧㄢˊ"},
    {0x70B8, kTone, "ㄓㄚˊ"}, {0x70E5, kSyllable, "·ㄔㄣ"}, {0x7112, kSyllable, "·ㄌㄨ"},
    {0x7118, kSyllable, "ㄊㄠ"}, {0x7127, kSyllable, "ㄘㄨㄥ"}, {0x712F, kSyllable, "ㄔㄠ"},
    {0x7154, kSyllable, "ㄑㄧㄢˊ"}, {0x7156, kSyllable, "ㄒㄩㄢ"}, {0x7176, kTone, "·ㄕ"},
    {0x71A5, kSyllable, "ㄊㄨㄥ"}, {0x71A8, kSyllable, "ㄩㄣˋ"}, {0x71AC, kTone, "ㄠˊ"}, {0x71B0, kTone, "ㄡˇ"},
    {0x71FE, kSyllable, "ㄊㄠ"}, {0x7213, kSyllable, "ㄒㄩㄣˊ"}, {0x723B, kSyllable, "ㄒㄧㄠˊ"},
    {0x729B, kSyllable, "ㄌㄧˊ"}, {0x72A4, kSyllable, "ㄅㄞˊ"}, {0x72AE, kSyllable, "ㄅㄚˊ"},
    {0x72BF, kSyllable, "ㄈㄢ"}, {0x72DF, kTone, "ㄏㄨㄢ"}, {0x72F5, kSyllable, "ㄉㄡˋ"}, {0x72F6, kSyllable, "ㄕˇ"},
    {0x7324, kSyllable, "ㄍㄨㄟˋ"}, {0x7332, kSyllable, "ㄏㄜˋ"}, {0x7355, kSyllable, "ㄘㄨㄟ"},
    {0x7374, kTone, "ㄇㄥˇ"}, {0x7387, kSyllable, "ㄌㄩˋ"}, {0x739A, kSyllable, "ㄧㄤˊ"},
    {0x739F, kSyllable, "ㄨㄣˊ"}, {0x73F2, kSyllable, "ㄏㄨㄟ"}, {0x7411, kTone, "·ㄙㄨㄛ"}, {0x7412, kTone, "·ㄈㄥ"},
    {0x7413, kTone, "·ㄨㄢ"}, {0x743B, kTone, "·ㄐㄧㄣ"}, {0x743F, kSyllable, "ㄏㄨㄟ"},
};

TEST(Block6ED0, ZhuyinOfTheirOwn)
{
    ExpectDepartures(kFirst, kLast, kDepartures);
}

// The first and last row of every routine, and the rows the block singles out: the placeholder,
// the reading without a mark, ü, Zhuyin of their own beside the key of their Pinyin, the longest
// and the one-letter Pinyin, the lowest and highest stroke counts of their routines.
const std::vector<RowCase> kRows = {
    {0x6ED0, {"jié", "Jié", "JIÉ", "ㄐㄧㄝˊ", "13", "JIE2,13;"}},
    {0x6F33, {"zhāng", "Zhāng", "ZHĀNG", "ㄓㄤ", "14", "ZHANG1,14;"}},
    {0x6F34, {"chóng", "Chóng", "CHÓNG", "ㄔㄨㄥˊ", "14", "CHONG2,14;"}},
    {0x6F97, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "15", "JIAN4,15;"}},
    {0x6F98, {"shān", "Shān", "SHĀN", "ㄕㄢ", "15", "SHAN1,15;"}},
    {0x6FFB, {"wěi", "Wěi", "WĚI", "ㄨㄟˇ", "17", "WEI3,17;"}},
    {0x6FFC, {"luò", "Luò", "LUÒ", "ㄌㄨㄛˋ", "18", "LUO4,18;"}},
    {0x705F, {"zhú", "Zhú", "ZHÚ", "ㄓㄨˊ", "24", "ZHU2,24;"}},
    {0x7060, {"lǎn", "Lǎn", "LǍN", "ㄌㄢˇ", "24", "LAN3,24;"}},
    {0x70C3, {"tīng", "Tīng", "TĪNG", "ㄊㄧㄥ", "9", "TING1,09;"}},
    {0x70C4, {"jiǎo", "Jiǎo", "JIǍO", "ㄐㄧㄠˇ", "10", "JIAO3,10;"}},
    {0x7127, {"zǒng", "Zǒng", "ZǑNG", "ㄘㄨㄥ", "12", "ZONG3,12;"}},
    {0x7128, {"fèng", "Fèng", "FÈNG", "ㄈㄥˋ", "12", "FENG4,12;"}},
    {0x718B, {"xióng", "Xióng", "XIÓNG", "ㄒㄩㄥˊ", "14", "XIONG2,14;"}},
    {0x718C, {"shǎn", "Shǎn", "SHǍN", "ㄕㄢˇ", "14", "SHAN3,14;"}},
    {0x71EF, {"líng", "Líng", "LÍNG", "ㄌㄧㄥˊ", "17", "LING2,17;"}},
    {0x71F0, {"wēi", "Wēi", "WĒI", "ㄨㄟ", "17", "WEI1,17;"}},
    {0x7253, {"bǎng", "Bǎng", "BǍNG", "ㄅㄤˇ", "14", "BANG3,14;"}},
    {0x7254, {"bó", "Bó", "BÓ", "ㄅㄛˊ", "14", "BO2,14;"}},
    {0x72B7, {"guǎng", "Guǎng", "GUǍNG", "ㄍㄨㄤˇ", "6", "GUANG3,06;"}},
    {0x72B8, {"mǎ", "Mǎ", "MǍ", "ㄇㄚˇ", "6", "MA3,06;"}},
    {0x731B, {"měng", "Měng", "MĚNG", "ㄇㄥˇ", "11", "MENG3,11;"}},
    {0x731C, {"cāi", "Cāi", "CĀI", "ㄘㄞ", "11", "CAI1,11;"}},
    {0x737F, {"náo", "Náo", "NÁO", "ㄋㄠˊ", "22", "NAO2,22;"}},
    {0x7380, {"luó", "Luó", "LUÓ", "ㄌㄨㄛˊ", "22", "LUO2,22;"}},
    {0x73E3, {"xún", "Xún", "XÚN", "ㄒㄩㄣˊ", "10", "XUN2,10;"}},
    {0x73E4, {"bǎo", "Bǎo", "BǍO", "ㄅㄠˇ", "10", "BAO3,10;"}},
    {0x7447, {"dài", "Dài", "DÀI", "ㄉㄞˋ", "13", "DAI4,13;"}},
    {0x70EA, {"none", "None", "NONE", ".ㄋㄨㄥ", "10", "NONE5,10;"}},
    {0x7233, {"han", "Han", "HAN", "·ㄏㄢ", "14", "HAN5,14;"}},
    {0x6EE4, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "13", "LV4,13;"}},
    {0x6FFE, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "18", "LV4,18;"}},
    {0x7112, {"lǚ", "Lǚ", "LǙ", "·ㄌㄨ", "10", "LV3,10;"}},
    {0x7208, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "19", "LV4,19;"}},
    {0x6F30, {"bēn", "Bēn", "BĒN", "ㄆㄥ", "14", "BEN1,14;"}},
    {0x6F49, {"kūn", "Kūn", "KŪN", "·ㄎㄨㄣ", "14", "KUN1,14;"}},
    {0x6F1A, {"òu", "Òu", "ÒU", "ㄡ", "14", "OU4,14;"}},
    {0x6F4C, {"zhì", "Zhì", "ZHÌ", "·ㄓ", "14", "ZHI4,14;"}},
    {0x6FAE, {"kuài", "Kuài", "KUÀI", "ㄏㄨㄟˋ", "16", "KUAI4,16;"}},
    {0x6F9A, {"ào", "Ào", "ÀO", "·ㄠ", "14", "AO4,14;"}},
    {0x702D, {"shū", "Shū", "SHŪ", "·ㄕㄨ", "19", "SHU1,19;"}},
    {0x70B0, {"páo", "Páo", "PÁO", "ㄈㄡˇ", "9", "PAO2,09;"}},
    {0x7156, {"nuǎn", "Nuǎn", "NUǍN", "ㄒㄩㄢ", "13", "NUAN3,13;"}},
    {0x7157, {"nuǎn", "Nuǎn", "NUǍN", "ㄋㄨㄢˇ", "13", "NUAN3,13;"}},
    {0x7176, {"shì", "Shì", "SHÌ", "·ㄕ", "13", "SHI4,13;"}},
    {0x71A5, {"tēng", "Tēng", "TĒNG", "ㄊㄨㄥ", "14", "TENG1,14;"}},
    {0x71A8, {"yù", "Yù", "YÙ", "ㄩㄣˋ", "15", "YU4,15;"}},
    {0x71AC, {"āo", "Āo", "ĀO", "ㄠˊ", "14", "AO1,14;"}},
    {0x71B0, {"ōu", "Ōu", "ŌU", "ㄡˇ", "15", "OU1,15;"}},
    {0x72AE, {"quǎn", "Quǎn", "QUǍN", "ㄅㄚˊ", "5", "QUAN3,05;"}},
    {0x72AC, {"quǎn", "Quǎn", "QUǍN", "ㄑㄩㄢˇ", "4", "QUAN3,04;"}},
    {0x72AD, {"quǎn", "Quǎn", "QUǍN", "ㄑㄩㄢˇ", "3", "QUAN3,03;"}},
    {0x72F5, {"máng", "Máng", "MÁNG", "ㄉㄡˋ", "10", "MANG2,10;"}},
    {0x7374, {"méng", "Méng", "MÉNG", "ㄇㄥˇ", "16", "MENG2,16;"}},
    {0x7387, {"shuài", "Shuài", "SHUÀI", "ㄌㄩˋ", "11", "SHUAI4,11;"}},
    {0x739A, {"chàng", "Chàng", "CHÀNG", "ㄧㄤˊ", "7", "CHANG4,07;"}},
    {0x73F2, {"hún", "Hún", "HÚN", "ㄏㄨㄟ", "10", "HUN2,10;"}},
    {0x743F, {"hún", "Hún", "HÚN", "ㄏㄨㄟ", "13", "HUN2,13;"}},
    {0x7410, {"suǒ", "Suǒ", "SUǑ", "ㄙㄨㄛˇ", "11", "SUO3,11;"}},
    {0x7411, {"suǒ", "Suǒ", "SUǑ", "·ㄙㄨㄛ", "11", "SUO3,11;"}},
    {0x6F3A, {"shuǎng", "Shuǎng", "SHUǍNG", "ㄕㄨㄤˇ", "14", "SHUANG3,14;"}},
    {0x706A, {"yù", "Yù", "YÙ", "ㄩˋ", "32", "YU4,32;"}},
    {0x706B, {"huǒ", "Huǒ", "HUǑ", "ㄏㄨㄛˇ", "4", "HUO3,04;"}},
    {0x717E, {"ēn", "Ēn", "ĒN", "ㄣ", "14", "EN1,14;"}},
    {0x722A, {"zhǎo", "Zhǎo", "ZHǍO", "ㄓㄠˇ", "4", "ZHAO3,04;"}},
    {0x72D8, {"xuè", "Xuè", "XUÈ", "ㄒㄩㄝˋ", "8", "XUE4,08;"}},
    {0x7352, {"áo", "Áo", "ÁO", "ㄠˊ", "14", "AO2,14;"}},
    {0x7383, {"jué", "Jué", "JUÉ", "ㄐㄩㄝˊ", "23", "JUE2,23;"}},
    {0x738B, {"wáng", "Wáng", "WÁNG", "ㄨㄤˊ", "4", "WANG2,04;"}},
    {0x73F4, {"é", "É", "É", "ㄜˊ", "11", "E2,11;"}},
    {0x73FA, {"jùn", "Jùn", "JÙN", "ㄐㄩㄣˋ", "11", "JUN4,11;"}},
};

TEST(Block6ED0, RowsAsGiven)
{
    ExpectRows(kRows);
}

TEST(Block6ED0, FillsItsPlaceInTheTable)
{
    ExpectPositions({{50400, "jié"},
                     {50405, "JIE2,13;"},
                     {53628, "none"},
                     {53631, ".ㄋㄨㄥ"},
                     {53633, "NONE5,10;"},
                     {58200, "bǎo"},
                     {58794, "dài"},
                     {58799, "DAI4,13;"}});
}

}  // namespace
}  // namespace rubytest
