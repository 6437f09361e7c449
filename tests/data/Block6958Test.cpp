// The rows of U+6958–U+6ECF, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// Each figure covers the 1400 rows from 0x6958 to 0x6ECF. The tone counts add to 350+389+214+446+1
// = 1400, and so do the stroke counts and the Zhuyin tone counts (346+387+207+443+17). The rows
// split into 1329 ordinary rows, 70 with their own Zhuyin and the one neutral row 0x6C62; there
// are no placeholders. The 70 are the 30 other-tone plus the 40 other-syllable departures. The
// marked letters hold ǘ and ǜ but no ǚ, because the six umlaut rows read only lǘ, lǜ and nǜ.
const BlockFigures kBlock = {
    .first = 0x6958, .last = 0x6ECF,
    .tones = Counts{{1, 350}, {2, 389}, {3, 214}, {4, 446}, {5, 1}},
    .ordinary = 1329, .ownZhuyin = 70,
    .placeholders = Cells{}, .neutralRows = Cells{0x6C62},
    .otherTone = 30, .otherSyllable = 40, .severalSyllables = 0,
    .zhuyinTones = std::map<std::string, int>{{"", 346}, {"ˊ", 387}, {"ˇ", 207}, {"ˋ", 443},
                                              {"·", 17}},
    .umlautRows = Cells{0x6988, 0x6AD6, 0x6ADA, 0x6C00, 0x6C2F, 0x6C91},
    .markedLetters = std::set<std::string>{"à", "á", "è", "é", "ì", "í", "ò", "ó", "ù", "ú", "ā",
                                           "ē", "ě", "ī", "ō", "ū", "ǎ", "ǐ", "ǒ", "ǔ", "ǘ", "ǜ"},
    .distinctPinyin = 627, .syllables = 318,
    .strokeMin = 3, .strokeMax = 28,
    .strokes = Counts{{3, 1}, {4, 11}, {5, 22}, {6, 40}, {7, 79}, {8, 101}, {9, 112}, {10, 123},
                      {11, 136}, {12, 160}, {13, 142}, {14, 105}, {15, 92}, {16, 98}, {17, 53},
                      {18, 41}, {19, 27}, {20, 16}, {21, 15}, {22, 7}, {23, 6}, {24, 3}, {25, 6},
                      {26, 2}, {28, 2}},
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u,
};

// The tests below take the same 1400 rows again, split by routine, by departure and row by row.
TEST(Block6958, FiguresOfTheWholeBlock)
{
    // The second argument is the table's own name, written out as a string beside it.
    ExpectBlock(kBlock, "kBlock");
}

// The figures of each routine.
const RoutineFigures kRoutines[] = {
    {.first = 0x6958, .tones = Counts{{1, 15}, {2, 39}, {3, 20}, {4, 26}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 2, .otherSyllable = 2, .severalSyllables = 0,
     .umlautRows = Cells{0x6988}, .leadingDotRows = Cells{0x698A}, .strokeMin = 12,
     .strokeMax = 14},
    {.first = 0x69BC, .tones = Counts{{1, 33}, {2, 27}, {3, 11}, {4, 29}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 3, .otherSyllable = 1, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x69DD}, .strokeMin = 13, .strokeMax = 15},
    {.first = 0x6A20, .tones = Counts{{1, 25}, {2, 39}, {3, 16}, {4, 20}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 6, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x6A2D, 0x6A2E, 0x6A30, 0x6A72, 0x6A73, 0x6A78},
     .strokeMin = 14, .strokeMax = 17},
    {.first = 0x6A84, .tones = Counts{{1, 18}, {2, 34}, {3, 17}, {4, 31}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 6, .otherSyllable = 6, .severalSyllables = 0,
     .umlautRows = Cells{0x6AD6, 0x6ADA}, .leadingDotRows = Cells{0x6ACA, 0x6AE4, 0x6AE6},
     .strokeMin = 15, .strokeMax = 19},
    {.first = 0x6AE8, .tones = Counts{{1, 26}, {2, 31}, {3, 14}, {4, 29}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 3, .otherSyllable = 5, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x6B0D}, .strokeMin = 4, .strokeMax = 28},
    {.first = 0x6B4C, .tones = Counts{{1, 26}, {2, 15}, {3, 15}, {4, 44}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 4, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 4, .strokeMax = 21},
    {.first = 0x6BB0, .tones = Counts{{1, 28}, {2, 28}, {3, 21}, {4, 23}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 2, .otherSyllable = 1, .severalSyllables = 0,
     .umlautRows = Cells{0x6C00}, .leadingDotRows = Cells{0x6BDF, 0x6C07, 0x6C0C}, .strokeMin = 4,
     .strokeMax = 26},
    {.first = 0x6C14, .tones = Counts{{1, 34}, {2, 11}, {3, 18}, {4, 36}, {5, 1}},
     .placeholders = Cells{}, .neutralRows = Cells{0x6C62}, .otherTone = 1, .otherSyllable = 4,
     .severalSyllables = 0, .umlautRows = Cells{0x6C2F}, .leadingDotRows = Cells{0x6C62},
     .strokeMin = 3, .strokeMax = 14},
    {.first = 0x6C78, .tones = Counts{{1, 24}, {2, 27}, {3, 14}, {4, 35}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 2, .otherSyllable = 2, .severalSyllables = 0,
     .umlautRows = Cells{0x6C91}, .leadingDotRows = Cells{}, .strokeMin = 7, .strokeMax = 9},
    {.first = 0x6CDC, .tones = Counts{{1, 18}, {2, 30}, {3, 11}, {4, 41}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 2, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 7, .strokeMax = 10},
    {.first = 0x6D40, .tones = Counts{{1, 22}, {2, 28}, {3, 15}, {4, 35}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 2, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 8, .strokeMax = 10},
    {.first = 0x6DA4, .tones = Counts{{1, 30}, {2, 25}, {3, 13}, {4, 32}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 1, .otherSyllable = 4, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 10, .strokeMax = 12},
    {.first = 0x6E08, .tones = Counts{{1, 22}, {2, 26}, {3, 19}, {4, 33}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 3, .otherSyllable = 2, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 11, .strokeMax = 12},
    {.first = 0x6E6C, .tones = Counts{{1, 29}, {2, 29}, {3, 10}, {4, 32}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 1, .otherSyllable = 2, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x6E82}, .strokeMin = 11, .strokeMax = 14},
};

// kRoutines splits the block into 14 routines of 100 (0x64) rows each. Each .first is therefore
// 0x64 past the one before (0x6958, 0x69BC, 0x6A20 … 0x6E6C), and each routine's tone counts add
// to 100. The otherTone fields add to 30 and the otherSyllable fields to 40, which are the block's
// figures. Their 17 leading-dot rows match the 17 Zhuyin that kBlock counts under "·". The neutral
// row 0x6C62 is the one tone-5 row of routine 0x6C14 and is also among its leading-dot rows.
TEST(Block6958, FiguresOfEachRoutine)
{
    // Every routine's stroke range lies inside the block's range of 3 to 28. Only routine 0x6C14
    // reaches the low of 3, and only 0x6AE8 reaches the high of 28.
    ExpectRoutines(kRoutines, "kRoutines");
}

// Every row whose Zhuyin is not the one the rule gives, and how it departs.
const Departure kDepartures[] = {
    {0x6964, kOtherSyllable}, {0x696C, kOtherTone}, {0x696F, kOtherSyllable}, {0x698A, kOtherTone},
    {0x69BE, kOtherTone}, {0x69DB, kOtherSyllable}, {0x69DD, kOtherTone}, {0x6A00, kOtherTone},
    {0x6A22, kOtherSyllable}, {0x6A2D, kOtherTone}, {0x6A2E, kOtherTone}, {0x6A30, kOtherTone},
    {0x6A56, kOtherSyllable}, {0x6A68, kOtherSyllable}, {0x6A72, kOtherTone}, {0x6A73, kOtherTone},
    {0x6A78, kOtherTone}, {0x6A91, kOtherTone}, {0x6A98, kOtherSyllable}, {0x6AA1, kOtherSyllable},
    {0x6AA5, kOtherTone}, {0x6AAE, kOtherSyllable}, {0x6AB6, kOtherSyllable}, {0x6AB7, kOtherTone},
    {0x6ABB, kOtherSyllable}, {0x6ACA, kOtherTone}, {0x6AE1, kOtherSyllable}, {0x6AE4, kOtherTone},
    {0x6AE6, kOtherTone}, {0x6AED, kOtherSyllable}, {0x6AFE, kOtherTone}, {0x6B0D, kOtherTone},
    {0x6B25, kOtherSyllable}, {0x6B38, kOtherSyllable}, {0x6B3B, kOtherSyllable},
    {0x6B42, kOtherTone}, {0x6B45, kOtherSyllable}, {0x6B59, kOtherSyllable},
    {0x6B6D, kOtherSyllable}, {0x6B7A, kOtherSyllable}, {0x6BA8, kOtherSyllable},
    {0x6BDF, kOtherSyllable}, {0x6C07, kOtherTone}, {0x6C0C, kOtherTone}, {0x6C1C, kOtherSyllable},
    {0x6C43, kOtherSyllable}, {0x6C4F, kOtherSyllable}, {0x6C66, kOtherTone},
    {0x6C75, kOtherSyllable}, {0x6C93, kOtherSyllable}, {0x6CA4, kOtherTone}, {0x6CA8, kOtherTone},
    {0x6CB2, kOtherSyllable}, {0x6D13, kOtherSyllable}, {0x6D1F, kOtherSyllable},
    {0x6D4D, kOtherSyllable}, {0x6D7F, kOtherSyllable}, {0x6DAB, kOtherTone},
    {0x6DB4, kOtherSyllable}, {0x6DDC, kOtherSyllable}, {0x6E02, kOtherSyllable},
    {0x6E03, kOtherSyllable}, {0x6E08, kOtherTone}, {0x6E1C, kOtherTone}, {0x6E27, kOtherSyllable},
    {0x6E30, kOtherTone}, {0x6E6A, kOtherSyllable}, {0x6E82, kOtherTone}, {0x6E9A, kOtherSyllable},
    {0x6EB1, kOtherSyllable},
};

// kDepartures lists 70 rows in code-point order, each tagged kOtherTone or kOtherSyllable, 30 and
// 40 of them as kBlock gives. Of the 17 leading-dot rows, 15 are tagged kOtherTone, such as 0x698A
// with "·ㄕㄣ" for shén. 0x6BDF is tagged kOtherSyllable, and the neutral row 0x6C62 is not listed
// at all.
TEST(Block6958, ZhuyinDepartures)
{
    // The bounds come from kBlock, so the departures are judged over the same range as the
    // whole-block figures.
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
}

// The first and last row of every routine, and the rows these checks single out: ü kept in the
// three Pinyin cells and written V in the key, the reading without a mark, stroke counts below
// 10, padded in the key only.
const RowCase kRows[] = {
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

// Each kRows entry gives a row's six cells in order: Pinyin, capitalised, upper case, Zhuyin,
// stroke count, key. The key joins the unmarked upper-case Pinyin, its tone digit, a comma, the
// stroke count padded to two digits and a semicolon. So 0x6C14 with 4 strokes has the key
// "QI4,04;" while its stroke cell stays "4". In the key ü becomes V ("LV2,13;"), and the neutral
// "tu" takes tone 5 ("TU5,06;"). Own-Zhuyin rows keep the key of their Pinyin, as 0x6E08 jì with
// "ㄐㄧˇ" keeps "JI4,11;".
TEST(Block6958, RowsOfTheBlock)
{
    ExpectRows(kRows, "kRows");
}

// Positions count cells across the whole table, six per row, starting from 42000 at 0x6958. 42599
// = 42000 + 100×6 − 1 is the key of 0x69BB, the last row of the first routine, and 42600 is the
// Pinyin of 0x69BC. 50399 = 42000 + 1400×6 − 1 is the key of 0x6ECF; the next block's positions
// begin at 50400.
const PositionCase kPositions[] = {{42000, "mù"}, {42599, "TA4,14;"}, {42600, "kē"}, {50399,
                                                                                      "FU3,13;"}};

// Only the block's two ends and the seam between its first two routines are checked, one cell
// each.
TEST(Block6958, FillsItsPlaceInTheTable)
{
    // Each case pairs a cell position with the text expected there.
    ExpectPositions(kPositions, "kPositions");
}

}  // namespace
}  // namespace rubytest
