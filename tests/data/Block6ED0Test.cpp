// The rows of U+6ED0–U+7447, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// This block has the same 1400-row shape, from 0x6ED0 to 0x7447. The tones add to
// 318+425+201+454+2, and the rows split into 1344 ordinary, 54 own-Zhuyin, the placeholder 0x70EA
// and the neutral row 0x7233. Those two are the two tone-5 rows. The Zhuyin counts hold 13 under
// "·", matching leadingDotCount, and one under "." for the placeholder's ".ㄋㄨㄥ", which begins with
// a full stop instead of the middle dot. The 3- and 33-stroke counts are single rows, named in
// strokeMinRows and strokeMaxRows. The marked letters hold ǚ and ǜ but no ǘ.
const BlockFigures kBlock = {
    .first = 0x6ED0, .last = 0x7447,
    .tones = Counts{{1, 318}, {2, 425}, {3, 201}, {4, 454}, {5, 2}},
    .ordinary = 1344, .ownZhuyin = 54,
    .placeholders = Cells{0x70EA}, .neutralRows = Cells{0x7233},
    .otherTone = 18, .otherSyllable = 36, .severalSyllables = 0,
    .leadingDotCount = 13,
    .zhuyinTones = std::map<std::string, int>{{"", 319}, {"ˊ", 422}, {"ˇ", 197}, {"ˋ", 448},
                                              {"·", 13}, {".", 1}},
    .umlautRows = Cells{0x6EE4, 0x6FFE, 0x7112, 0x7208},
    .markedLetters = std::set<std::string>{"ā", "á", "ǎ", "à", "ē", "é", "ě", "è", "ī", "í", "ǐ",
                                           "ì", "ō", "ó", "ǒ", "ò", "ū", "ú", "ǔ", "ù", "ǚ", "ǜ"},
    .zhuyinLetters = BopomofoLetters(),  // every letter from ㄅ U+3105 to ㄩ U+3129
    .distinctPinyin = 579, .syllables = 306,
    .strokeMin = 3, .strokeMax = 33,
    .strokeMinRows = Cells{0x72AD}, .strokeMaxRows = Cells{0x7229},
    .strokes = Counts{{3, 1}, {4, 13}, {5, 9}, {6, 21}, {7, 44}, {8, 90}, {9, 104}, {10, 111},
                      {11, 106}, {12, 130}, {13, 125}, {14, 151}, {15, 134}, {16, 109}, {17, 69},
                      {18, 42}, {19, 42}, {20, 35}, {21, 19}, {22, 14}, {23, 8}, {24, 6}, {25, 5},
                      {26, 3}, {27, 4}, {28, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}},
    .pinyinMinLength = 1u, .pinyinMaxLength = 6u,
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u,
};

// As in the block before, the whole-block figures are checked through the shared helper, under the
// table's name.
TEST(Block6ED0, FiguresOfTheWholeBlock)
{
    ExpectBlock(kBlock, "kBlock");
}

// One to three Bopomofo letters in every Zhuyin but the placeholder's.
TEST(Block6ED0, ZhuyinLettersPerCell)
{
    // fewest starts above any count a Zhuyin can reach and most starts at zero, so the first
    // counted row sets both. If every row were skipped, they would stay at 99 and 0 and match
    // neither 1 nor 3.
    std::size_t fewest = 99, most = 0;
    // The loop is inclusive, so it covers all 1400 rows, 0x7447 included.
    for (std::uint32_t c = kBlock.first; c <= kBlock.last; ++c) {
        // By kBlock.placeholders, 0x70EA is this block's one placeholder, and its Pinyin is
        // "none". Skipping it keeps ".ㄋㄨㄥ" out of the count.
        if (Row(c).pinyin == "none") continue;
        // Characters are counted after the tone signs are taken away. For example, "ㄐㄧㄝˊ" of
        // 0x6ED0 is 4 characters for zhuyinMaxLength but 3 letters here, and "ㄡ" of 0x6F1A is 1.
        const std::size_t letters = Characters(WithoutToneSigns(Row(c).zhuyin));
        // fewest and most only move outward, so after the loop they hold the smallest and largest
        // letter counts of all counted rows.
        fewest = std::min(fewest, letters);
        most = std::max(most, letters);
    }
    // The expected values are written unsigned, like the std::size_t counts they are compared
    // with.
    ExpectFigure("the fewest Bopomofo letters of a Zhuyin", fewest, 1u);
    ExpectFigure("the most Bopomofo letters of a Zhuyin", most, 3u);
}

// The figures of each routine.
const RoutineFigures kRoutines[] = {
    {.first = 0x6ED0, .tones = Counts{{1, 21}, {2, 31}, {3, 17}, {4, 31}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 1, .otherSyllable = 1, .severalSyllables = 0,
     .umlautRows = Cells{0x6EE4}, .leadingDotRows = Cells{}, .strokeMin = 12, .strokeMax = 15},
    {.first = 0x6F34, .tones = Counts{{1, 20}, {2, 33}, {3, 12}, {4, 35}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 2, .otherSyllable = 5, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x6F49, 0x6F4C}, .strokeMin = 13,
     .strokeMax = 17},
    {.first = 0x6F98, .tones = Counts{{1, 16}, {2, 26}, {3, 14}, {4, 44}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 2, .otherSyllable = 1, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x6F9A, 0x6FF8}, .strokeMin = 14,
     .strokeMax = 19},
    {.first = 0x6FFC, .tones = Counts{{1, 14}, {2, 32}, {3, 15}, {4, 39}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 1, .otherSyllable = 0, .severalSyllables = 0,
     .umlautRows = Cells{0x6FFE}, .leadingDotRows = Cells{0x702D}, .strokeMin = 16,
     .strokeMax = 26},
    {.first = 0x7060, .tones = Counts{{1, 25}, {2, 22}, {3, 17}, {4, 36}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 3, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 4, .strokeMax = 32,
     .strokeMinRows = Cells{0x706B, 0x706C}, .strokeMaxRows = Cells{0x706A}},
    {.first = 0x70C4, .tones = Counts{{1, 30}, {2, 19}, {3, 14}, {4, 36}, {5, 1}},
     .placeholders = Cells{0x70EA}, .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 4,
     .severalSyllables = 0, .umlautRows = Cells{0x7112}, .leadingDotRows = Cells{0x70E5, 0x7112},
     .strokeMin = 8, .strokeMax = 12},
    {.first = 0x7128, .tones = Counts{{1, 27}, {2, 23}, {3, 18}, {4, 32}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 1, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x7176}, .strokeMin = 11, .strokeMax = 14},
    {.first = 0x718C, .tones = Counts{{1, 24}, {2, 26}, {3, 11}, {4, 39}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 2, .otherSyllable = 2, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 13, .strokeMax = 17},
    {.first = 0x71F0, .tones = Counts{{1, 18}, {2, 37}, {3, 11}, {4, 33}, {5, 1}},
     .placeholders = Cells{}, .neutralRows = Cells{0x7233}, .otherTone = 0, .otherSyllable = 3,
     .severalSyllables = 0, .umlautRows = Cells{0x7208}, .leadingDotRows = Cells{0x7233},
     .strokeMin = 4, .strokeMax = 33},
    {.first = 0x7254, .tones = Counts{{1, 32}, {2, 29}, {3, 13}, {4, 26}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 3, .strokeMax = 27},
    {.first = 0x72B8, .tones = Counts{{1, 23}, {2, 34}, {3, 14}, {4, 29}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 1, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 6, .strokeMax = 12},
    {.first = 0x731C, .tones = Counts{{1, 25}, {2, 38}, {3, 10}, {4, 27}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 1, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 11, .strokeMax = 22},
    {.first = 0x7380, .tones = Counts{{1, 24}, {2, 35}, {3, 16}, {4, 25}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 4, .strokeMax = 23,
     .strokeMinRows = Cells{0x738B}, .strokeMaxRows = Cells{0x7383}},
    {.first = 0x73E4, .tones = Counts{{1, 19}, {2, 40}, {3, 19}, {4, 22}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 4, .otherSyllable = 2, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x7411, 0x7412, 0x7413, 0x743B},
     .strokeMin = 10, .strokeMax = 13},
};

// kRoutines again holds 14 routines of 100 rows. Routine 0x70C4 carries the placeholder 0x70EA as
// its tone-5 row, and 0x71F0 carries the neutral row 0x7233. Stroke rows are named only where
// given: 0x7060 names the 4-stroke 0x706B and 0x706C and the 32-stroke 0x706A, and 0x7380 names
// 0x738B and 0x7383. The block's 33-stroke 0x7229 lies in 0x71F0, whose strokeMax is 33, and its
// 3-stroke 0x72AD lies in 0x7254.
TEST(Block6ED0, FiguresOfEachRoutine)
{
    // The routines' otherTone values add to 18 and their otherSyllable values to 36, the block's
    // figures.
    ExpectRoutines(kRoutines, "kRoutines");
}

// Every row whose Zhuyin is not the one the rule gives, and how it departs.
const Departure kDepartures[] = {
    {0x6F1A, kOtherTone}, {0x6F30, kOtherSyllable}, {0x6F48, kOtherSyllable}, {0x6F49, kOtherTone},
    {0x6F4C, kOtherTone}, {0x6F60, kOtherSyllable}, {0x6F66, kOtherSyllable},
    {0x6F6C, kOtherSyllable}, {0x6F75, kOtherSyllable}, {0x6F9A, kOtherTone},
    {0x6FAE, kOtherSyllable}, {0x6FF8, kOtherTone}, {0x702D, kOtherTone}, {0x7083, kOtherSyllable},
    {0x7098, kOtherTone}, {0x70AE, kOtherTone}, {0x70B0, kOtherSyllable}, {0x70B6, kOtherSyllable},
    {0x70B8, kOtherTone}, {0x70E5, kOtherSyllable}, {0x7112, kOtherSyllable},
    {0x7118, kOtherSyllable}, {0x7127, kOtherSyllable}, {0x712F, kOtherSyllable},
    {0x7154, kOtherSyllable}, {0x7156, kOtherSyllable}, {0x7176, kOtherTone},
    {0x71A5, kOtherSyllable}, {0x71A8, kOtherSyllable}, {0x71AC, kOtherTone}, {0x71B0, kOtherTone},
    {0x71FE, kOtherSyllable}, {0x7213, kOtherSyllable}, {0x723B, kOtherSyllable},
    {0x729B, kOtherSyllable}, {0x72A4, kOtherSyllable}, {0x72AE, kOtherSyllable},
    {0x72BF, kOtherSyllable}, {0x72DF, kOtherTone}, {0x72F5, kOtherSyllable},
    {0x72F6, kOtherSyllable}, {0x7324, kOtherSyllable}, {0x7332, kOtherSyllable},
    {0x7355, kOtherSyllable}, {0x7374, kOtherTone}, {0x7387, kOtherSyllable},
    {0x739A, kOtherSyllable}, {0x739F, kOtherSyllable}, {0x73F2, kOtherSyllable},
    {0x7411, kOtherTone}, {0x7412, kOtherTone}, {0x7413, kOtherTone}, {0x743B, kOtherTone},
    {0x743F, kOtherSyllable},
};

// kDepartures lists 54 rows in code-point order: 18 tagged kOtherTone and 36 tagged
// kOtherSyllable. 0x7112 lǚ is listed once, as kOtherSyllable, although it is also an umlaut row
// and a leading-dot row. Neither tone-5 row is listed.
TEST(Block6ED0, ZhuyinDepartures)
{
    // The range comes from kBlock, as for the whole-block figures.
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
}

// The first and last row of every routine, and the rows these checks single out: the placeholder,
// the reading without a mark, ü, Zhuyin of their own beside the key of their Pinyin, the longest
// and the one-letter Pinyin, the lowest and highest stroke counts of their routines.
const RowCase kRows[] = {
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

// Several kRows entries set a departure beside a row with the same Pinyin and the rule's Zhuyin.
// 0x7156 nuǎn has "ㄒㄩㄢ" while 0x7157 has "ㄋㄨㄢˇ", and both are keyed "NUAN3,13;"; 0x7411 has "·ㄙㄨㄛ"
// beside 0x7410 with "ㄙㄨㄛˇ". The placeholder fills all six cells, ending in "NONE5,10;". 0x6F3A
// shuǎng is the 6-letter Pinyin of pinyinMaxLength, and 0x73F4 é is the one-letter Pinyin, keyed
// "E2,11;". 0x72AC, 0x72AD and 0x72AE all read quǎn, with 4, 3 and 5 strokes.
TEST(Block6ED0, RowsOfTheBlock)
{
    // Like the other tables, kRows is named by the string beside it.
    ExpectRows(kRows, "kRows");
}

// Positions go on from 50400, where the previous block stopped, six cells per row. 53628 = 50400 +
// 538×6 is the Pinyin of the placeholder 0x70EA; 53631 is its Zhuyin (the fourth cell) and 53633
// its key (the sixth). 58200 = 50400 + 1300×6 is the first cell of 0x73E4, the last routine's
// first row. 58794 and 58799 are the first and last cells of 0x7447.
const PositionCase kPositions[] = {
    {50400, "jié"}, {50405, "JIE2,13;"}, {53628, "none"}, {53631, ".ㄋㄨㄥ"},
    {53633, "NONE5,10;"}, {58200, "bǎo"}, {58794, "dài"}, {58799, "DAI4,13;"}};

// The cases cover both block ends, a routine start and all three non-copied cells of the
// placeholder.
TEST(Block6ED0, FillsItsPlaceInTheTable)
{
    ExpectPositions(kPositions, "kPositions");
}

}  // namespace
}  // namespace rubytest
