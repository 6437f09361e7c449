// The rows of U+63E0–U+6957, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// The tones again sum to 1400. ordinary 1290 plus ownZhuyin 108 plus the two placeholders also
// makes 1400, and ownZhuyin is otherTone 45 plus otherSyllable 63. The two tone-5 rows are the
// placeholders 0x6730 and 0x685B, whose pinyin is "none", so neutralTone stays 0. zhuyinTones
// counts rows by their Zhuyin mark. The empty mark is tone 1, "·" covers the 19 leading-dot rows
// (equal to leadingDotCount), and "." covers the 2 placeholders. Its six counts also sum to 1400
// but need not match tones: 366 rows carry no mark, while 375 rows are tone 1. The stroke counts,
// 4 to 25, also sum to 1400.
const BlockFigures kBlock = {
    .first = 0x63E0, .last = 0x6957,
    .tones = Counts{{1, 375}, {2, 333}, {3, 269}, {4, 421}, {5, 2}},
    .ordinary = 1290, .neutralTone = 0, .ownZhuyin = 108,
    .placeholders = Cells{0x6730, 0x685B},
    .otherTone = 45, .otherSyllable = 63, .severalSyllables = 0,
    .leadingDotCount = 19,
    .zhuyinTones = std::map<std::string, int>{{"", 366}, {"ˊ", 336}, {"ˇ", 264}, {"ˋ", 413},
                                              {"·", 19}, {".", 2}},
    .umlautRows = Cells{0x65C5, 0x6712, 0x68A0},
    .markedLetters = std::set<std::string>{"à", "á", "è", "é", "ì", "í", "ò", "ó", "ù", "ú", "ā",
                                           "ē", "ě", "ī", "ō", "ū", "ǎ", "ǐ", "ǒ", "ǔ", "ǚ", "ǜ"},
    .distinctPinyin = 636, .syllables = 331,
    .strokeMin = 4, .strokeMax = 25,
    .strokes = Counts{{4, 14}, {5, 11}, {6, 33}, {7, 58}, {8, 118}, {9, 154}, {10, 149}, {11, 144},
                      {12, 215}, {13, 138}, {14, 86}, {15, 85}, {16, 59}, {17, 42}, {18, 25},
                      {19, 21}, {20, 14}, {21, 10}, {22, 7}, {23, 10}, {24, 4}, {25, 3}},
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u,
};

// Compares the whole range against kBlock, including the full stroke distribution and the set of
// marked letters, which the other block's figures leave out.
TEST(Block63E0, FiguresOfTheWholeBlock)
{
    // The second argument is the table's identifier as text, matching the variable.
    ExpectBlock(kBlock, "kBlock");
}

// Rows equal in all six cells to the row just before them: every one is appended all the same.
TEST(Block63E0, RowsThatRepeatTheRowBefore)
{
    // Collects the code point of each row that has an identical row immediately before it.
    Cells repeats;
    // Only neighbouring members of a group count. Take the group holding 0x6643 and 0x6644, both
    // huǎng with 10 strokes in kRows. 0x6644 is one past 0x6643, so 0x6644 is collected. The first
    // member of a group is never collected. Three identical consecutive rows give two entries, and
    // identical rows far apart give none.
    for (const auto& group : Compute(kBlock.first, kBlock.last).identicalRows)
        for (std::size_t i = 1; i < group.size(); ++i)
            if (group[i] == group[i - 1] + 1) repeats.push_back(group[i]);
    // Seventeen rows are expected. A new or lost duplicate anywhere in the range changes this list
    // even if every other figure holds.
    ExpectFigure("the rows that repeat the row before", repeats,
                 Cells{0x6491, 0x64A3, 0x6511, 0x6535, 0x6586, 0x65CD, 0x65FC, 0x6630, 0x6644, 0x6660,
                       0x6663, 0x66AF, 0x672F, 0x6736, 0x68CB, 0x68DC, 0x68F8});
}

// The figures of each routine.
const RoutineFigures kRoutines[] = {
    {.first = 0x63E0, .tones = Counts{{1, 32}, {2, 25}, {3, 13}, {4, 30}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 5, .otherSyllable = 5, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 10, .strokeMax = 14},
    {.first = 0x6444, .tones = Counts{{1, 40}, {2, 15}, {3, 17}, {4, 28}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 4, .otherSyllable = 10, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x6483}, .strokeMin = 12, .strokeMax = 16},
    {.first = 0x64A8, .tones = Counts{{1, 26}, {2, 18}, {3, 25}, {4, 31}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 2, .otherSyllable = 2, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 13, .strokeMax = 19},
    {.first = 0x650C, .tones = Counts{{1, 26}, {2, 19}, {3, 25}, {4, 30}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 4, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 4, .strokeMax = 25},
    {.first = 0x6570, .tones = Counts{{1, 22}, {2, 37}, {3, 21}, {4, 20}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 1, .otherSyllable = 5, .severalSyllables = 0,
     .umlautRows = Cells{0x65C5}, .leadingDotRows = Cells{}, .strokeMin = 4, .strokeMax = 25},
    {.first = 0x65D4, .tones = Counts{{1, 22}, {2, 23}, {3, 13}, {4, 42}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 3, .otherSyllable = 1, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 4, .strokeMax = 19},
    {.first = 0x6638, .tones = Counts{{1, 16}, {2, 20}, {3, 35}, {4, 29}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 4, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 9, .strokeMax = 14},
    {.first = 0x669C, .tones = Counts{{1, 19}, {2, 19}, {3, 15}, {4, 47}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 3, .otherSyllable = 4, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x66FB}, .strokeMin = 4, .strokeMax = 25},
    {.first = 0x6700, .tones = Counts{{1, 24}, {2, 26}, {3, 18}, {4, 31}, {5, 1}},
     .placeholders = Cells{0x6730}, .neutralRows = Cells{}, .otherTone = 4, .otherSyllable = 6,
     .severalSyllables = 0, .umlautRows = Cells{0x6712},
     .leadingDotRows = Cells{0x6725, 0x6729, 0x6741}, .strokeMin = 4, .strokeMax = 21},
    {.first = 0x6764, .tones = Counts{{1, 29}, {2, 23}, {3, 22}, {4, 26}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 4, .otherSyllable = 8, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x6764, 0x6766}, .strokeMin = 7,
     .strokeMax = 10},
    {.first = 0x67C8, .tones = Counts{{1, 24}, {2, 22}, {3, 17}, {4, 37}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 1, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x6806}, .strokeMin = 8, .strokeMax = 10},
    {.first = 0x682C, .tones = Counts{{1, 31}, {2, 32}, {3, 13}, {4, 23}, {5, 1}},
     .placeholders = Cells{0x685B}, .neutralRows = Cells{}, .otherTone = 4, .otherSyllable = 3,
     .severalSyllables = 0, .umlautRows = Cells{}, .leadingDotRows = Cells{0x685C, 0x685D, 0x6872},
     .strokeMin = 9, .strokeMax = 11},
    {.first = 0x6890, .tones = Counts{{1, 24}, {2, 28}, {3, 19}, {4, 29}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 1, .otherSyllable = 6, .severalSyllables = 0,
     .umlautRows = Cells{0x68A0}, .leadingDotRows = Cells{0x68BA}, .strokeMin = 10,
     .strokeMax = 13},
    {.first = 0x68F4, .tones = Counts{{1, 40}, {2, 26}, {3, 16}, {4, 18}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 9, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{},
     .leadingDotRows = Cells{0x6919, 0x691A, 0x691B, 0x6921, 0x6923, 0x6928, 0x6929},
     .strokeMin = 11, .strokeMax = 13},
};

// Each of the 14 entries again covers 100 rows, and its four or five tone counts sum to 100. Tone
// 5 appears only in 0x6700 and 0x682C, the routines holding the placeholders 0x6730 and 0x685B.
// Their otherTone values sum to 45, their otherSyllable values to 63, and their leadingDotRows to
// 19, matching kBlock.
TEST(Block63E0, FiguresOfEachRoutine)
{
    // Keeps each routine's slice of the totals fixed, so a changed row is traced to its hundred
    // rows.
    ExpectRoutines(kRoutines, "kRoutines");
}

// Every row whose Zhuyin is not the one the rule gives, and how it departs.
const Departure kDepartures[] = {
    {0x63E3, kOtherTone}, {0x63E5, kOtherSyllable}, {0x63E6, kOtherTone}, {0x63F2, kOtherSyllable},
    {0x63F5, kOtherSyllable}, {0x6402, kOtherTone}, {0x641F, kOtherTone}, {0x6429, kOtherSyllable},
    {0x6431, kOtherSyllable}, {0x6436, kOtherTone}, {0x644E, kOtherSyllable},
    {0x6451, kOtherSyllable}, {0x6456, kOtherSyllable}, {0x645F, kOtherTone},
    {0x6462, kOtherSyllable}, {0x6470, kOtherSyllable}, {0x6475, kOtherSyllable},
    {0x6477, kOtherSyllable}, {0x6483, kOtherTone}, {0x6487, kOtherTone}, {0x648D, kOtherSyllable},
    {0x6492, kOtherTone}, {0x6497, kOtherSyllable}, {0x649C, kOtherSyllable},
    {0x64B1, kOtherSyllable}, {0x64DE, kOtherTone}, {0x64F3, kOtherSyllable}, {0x64FB, kOtherTone},
    {0x6515, kOtherSyllable}, {0x6544, kOtherSyllable}, {0x654B, kOtherSyllable},
    {0x6567, kOtherSyllable}, {0x6581, kOtherSyllable}, {0x6584, kOtherSyllable},
    {0x6596, kOtherSyllable}, {0x6597, kOtherTone}, {0x65A2, kOtherSyllable},
    {0x65BF, kOtherSyllable}, {0x65F3, kOtherTone}, {0x65F4, kOtherTone}, {0x65FF, kOtherTone},
    {0x6633, kOtherSyllable}, {0x6645, kOtherTone}, {0x6647, kOtherSyllable}, {0x6655, kOtherTone},
    {0x6685, kOtherSyllable}, {0x6688, kOtherTone}, {0x668F, kOtherSyllable}, {0x6695, kOtherTone},
    {0x66A0, kOtherSyllable}, {0x66DD, kOtherSyllable}, {0x66F2, kOtherTone}, {0x66F4, kOtherTone},
    {0x66FB, kOtherTone}, {0x66FD, kOtherSyllable}, {0x66FE, kOtherSyllable},
    {0x670C, kOtherSyllable}, {0x671D, kOtherSyllable}, {0x6725, kOtherTone}, {0x6729, kOtherTone},
    {0x6741, kOtherTone}, {0x6748, kOtherTone}, {0x6749, kOtherSyllable}, {0x6752, kOtherSyllable},
    {0x6753, kOtherSyllable}, {0x675D, kOtherSyllable}, {0x6764, kOtherTone}, {0x6766, kOtherTone},
    {0x676C, kOtherSyllable}, {0x6778, kOtherSyllable}, {0x677B, kOtherSyllable},
    {0x6793, kOtherTone}, {0x6796, kOtherTone}, {0x67B1, kOtherSyllable}, {0x67B8, kOtherSyllable},
    {0x67C1, kOtherSyllable}, {0x67C2, kOtherSyllable}, {0x67C5, kOtherSyllable},
    {0x67C8, kOtherSyllable}, {0x67DE, kOtherSyllable}, {0x67F5, kOtherSyllable},
    {0x6806, kOtherTone}, {0x6844, kOtherTone}, {0x6854, kOtherSyllable}, {0x6859, kOtherSyllable},
    {0x685C, kOtherTone}, {0x685D, kOtherTone}, {0x6872, kOtherSyllable}, {0x6875, kOtherTone},
    {0x6895, kOtherSyllable}, {0x68A3, kOtherSyllable}, {0x68A9, kOtherSyllable},
    {0x68BA, kOtherTone}, {0x68BC, kOtherSyllable}, {0x68D3, kOtherSyllable},
    {0x68EF, kOtherSyllable}, {0x690A, kOtherSyllable}, {0x690E, kOtherSyllable},
    {0x6919, kOtherTone}, {0x691A, kOtherTone}, {0x691B, kOtherTone}, {0x6921, kOtherTone},
    {0x6923, kOtherTone}, {0x6928, kOtherTone}, {0x6929, kOtherTone}, {0x6935, kOtherTone},
    {0x6939, kOtherSyllable}, {0x6944, kOtherTone},
};

// The 108 entries split 45 kOtherTone and 63 kOtherSyllable. In kRows, 0x66F4 gēng has Zhuyin ㄍㄥˋ,
// and 0x63E3 chuǎi has Zhuyin ㄔㄨㄞ with no mark, so both are kOtherTone. 0x671D zhāo has ㄔㄠˊ and
// 0x67C8 pán has ㄅㄢˋ, so both are kOtherSyllable.
TEST(Block63E0, ZhuyinDepartures)
{
    // The bounds come from kBlock, so the list and the figures cover the same rows.
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
}

// The first and last row of every routine, and the rows these checks single out.
const RowCase kRows[] = {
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

// Besides the first and last row of each routine, kRows covers the two placeholders, whose Zhuyin
// starts with "." and whose code uses NONE5. It covers 0x685C, a leading-dot row that is also
// kOtherTone, and the umlaut rows written LV and NV in the code. It covers the repeated pair
// 0x6643/0x6644 and the stroke extremes 0x66EF (25) and 0x66F0 (4).
TEST(Block63E0, RowsOfTheBlock)
{
    // Any change to one of these rows' six cells fails here even when the counts above are
    // unchanged.
    ExpectRows(kRows, "kRows");
}

// The layout is the same as in the block before: six cells per row counted from U+4E00. 33600 =
// (0x63E0 − 0x4E00) × 6 = 5600 × 6 is the first row's pinyin, and 33603 is its Zhuyin. 34200 =
// 5700 × 6 starts 0x6444, the second routine. 41994 = 6999 × 6 is the pinyin of the last row
// 0x6957, and 41999 is its code.
const PositionCase kPositions[] = {
    {33600, "yà"}, {33603, "ㄧㄚˋ"}, {34200, "shè"}, {41994, "jiàn"}, {41999, "JIAN4,12;"}};

// Checks that the block's first and last rows sit right after the previous block's last position
// (33599), with no gap or overlap.
TEST(Block63E0, FillsItsPlaceInTheTable)
{
    // The second argument is the table's identifier as text.
    ExpectPositions(kPositions, "kPositions");
}

}  // namespace
}  // namespace rubytest
