// The rows of U+84B0–U+8A27, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// The range is inclusive, so 0x8A27 − 0x84B0 + 1 = 1400 rows. Only the fields named here are given
// values; the rest take their default initializers. C++ requires designated initializers to follow
// the declaration order of BlockFigures, so a new field must go in at its declared place. The
// single neutral row U+8514 is the "bo" row whose key carries tone digit 5. Each umlaut row's key
// writes ü as V, as U+85D8 lǘ gives "LV2,18;".
const BlockFigures kBlock = {
    .first = 0x84B0, .last = 0x8A27,
    .placeholder = 0,
    .neutralRows = Cells{0x8514},
    .otherTone = 28, .otherSyllable = 17, .severalSyllables = 0,
    .umlautRows = Cells{0x85D8, 0x8650, 0x8651, 0x8842, 0x8844, 0x891B, 0x8938},
};

// Checks kBlock against the whole block at once. kBlock.first and kBlock.last also bound the
// departure check further down, so both checks cover the same rows.
TEST(Block84B0, FiguresOfTheWholeBlock)
{
    ExpectBlock(kBlock, "kBlock");
}

// The first and the last row of every routine.
const RoutineFigures kRoutines[] = {
    {.first = 0x84B0, .firstRow = RowCells{"pán", "Pán", "PÁN", "ㄆㄢˊ", "13", "PAN2,13;"},
     .lastRow = RowCells{"màn", "Màn", "MÀN", "ㄨㄢˋ", "14", "MAN4,14;"}},
    {.first = 0x8514, .firstRow = RowCells{"bo", "Bo", "BO", "·ㄅㄛ", "14", "BO5,14;"},
     .lastRow = RowCells{"yù", "Yù", "YÙ", "ㄩˋ", "16", "YU4,16;"}},
    {.first = 0x8578, .firstRow = RowCells{"xiá", "Xiá", "XIÁ", "ㄒㄧㄚˊ", "15", "XIA2,15;"},
     .lastRow = RowCells{"xiě", "Xiě", "XIĚ", "ㄒㄧㄝˇ", "18", "XIE3,18;"}},
    {.first = 0x85DC, .firstRow = RowCells{"lí", "Lí", "LÍ", "ㄌㄧˊ", "18", "LI2,18;"},
     .lastRow = RowCells{"luó", "Luó", "LUÓ", "ㄌㄨㄛˊ", "22", "LUO2,22;"}},
    {.first = 0x8640, .firstRow = RowCells{"jī", "Jī", "JĪ", "ㄐㄧ", "22", "JI1,22;"},
     .lastRow = RowCells{"gōng", "Gōng", "GŌNG", "ㄍㄨㄥ", "10", "GONG1,10;"}},
    {.first = 0x86A4, .firstRow = RowCells{"zǎo", "Zǎo", "ZǍO", "ㄗㄠˇ", "9", "ZAO3,09;"},
     .lastRow = RowCells{"zhé", "Zhé", "ZHÉ", "ㄓㄜ", "13", "ZHE2,13;"}},
    {.first = 0x8708, .firstRow = RowCells{"wú", "Wú", "WÚ", "ㄨˊ", "13", "WU2,13;"},
     .lastRow = RowCells{"zhū", "Zhū", "ZHŪ", "ㄓㄨ", "14", "ZHU1,14;"}},
    {.first = 0x876C, .firstRow = RowCells{"zōng", "Zōng", "ZŌNG", "ㄗㄨㄥ", "15", "ZONG1,15;"},
     .lastRow = RowCells{"xiāo", "Xiāo", "XIĀO", "ㄒㄧㄠ", "17", "XIAO1,17;"}},
    {.first = 0x87D0, .firstRow = RowCells{"chán", "Chán", "CHÁN", "·ㄔㄤ", "17", "CHAN2,17;"},
     .lastRow = RowCells{"yīng", "Yīng", "YĪNG", "ㄧㄥ", "23", "YING1,23;"}},
    {.first = 0x8834, .firstRow = RowCells{"shǔ", "Shǔ", "SHǓ", "·ㄕㄨ", "22", "SHU3,22;"},
     .lastRow = RowCells{"zhěn", "Zhěn", "ZHĚN", "ㄓㄣˇ", "10", "ZHEN3,10;"}},
    {.first = 0x8898, .firstRow = RowCells{"yí", "Yí", "YÍ", "ㄧˊ", "10", "YI2,10;"},
     .lastRow = RowCells{"dú", "Dú", "DÚ", "ㄉㄨˊ", "14", "DU2,14;"}},
    {.first = 0x88FC, .firstRow = RowCells{"xī", "Xī", "XĪ", "ㄊㄧˋ", "13", "XI1,13;"},
     .lastRow = RowCells{"jīn", "Jīn", "JĪN", "ㄐㄧㄣ", "18", "JIN1,18;"}},
    {.first = 0x8960, .firstRow = RowCells{"dāng", "Dāng", "DĀNG", "ㄉㄤ", "18", "DANG1,18;"},
     .lastRow = RowCells{"yàn", "Yàn", "YÀN", "ㄧㄢˋ", "7", "YAN4,07;"}},
    {.first = 0x89C4, .firstRow = RowCells{"guī", "Guī", "GUĪ", "ㄍㄨㄟ", "8", "GUI1,08;"},
     .lastRow = RowCells{"yóu", "Yóu", "YÓU", "ㄧㄡˊ", "11", "YOU2,11;"}},
};

// kRoutines has 14 entries whose firsts step by 0x64, that is 100 rows, from U+84B0 to U+89C4, and
// 14 × 100 = 1400 matches the block's size. The first row of U+8514's routine is the block's
// neutral row. The first rows at U+87D0 (chán written ·ㄔㄤ) and U+88FC (xī written ㄊㄧˋ) both appear
// in kDepartures.
TEST(Block84B0, FiguresOfEachRoutine)
{
    ExpectRoutines(kRoutines, "kRoutines");
}

// Every row whose Zhuyin is not the one the rule gives, and how it departs.
const Departure kDepartures[] = {
    {0x84DC, kOtherTone},
    {0x84FF, kOtherTone},
    {0x850A, kOtherTone},
    {0x8513, kOtherSyllable},
    {0x8543, kOtherTone},
    {0x8570, kOtherSyllable},
    {0x8571, kOtherTone},
    {0x857B, kOtherTone},
    {0x8581, kOtherSyllable},
    {0x85B3, kOtherSyllable},
    {0x85F5, kOtherTone},
    {0x8612, kOtherTone},
    {0x8655, kOtherTone},
    {0x86C3, kOtherTone},
    {0x86F8, kOtherSyllable},
    {0x8707, kOtherTone},
    {0x870A, kOtherTone},
    {0x8781, kOtherTone},
    {0x878B, kOtherTone},
    {0x87A7, kOtherTone},
    {0x87C7, kOtherTone},
    {0x87D0, kOtherSyllable},
    {0x87F5, kOtherTone},
    {0x8819, kOtherSyllable},
    {0x8821, kOtherTone},
    {0x8834, kOtherTone},
    {0x8840, kOtherSyllable},
    {0x884C, kOtherSyllable},
    {0x8850, kOtherTone},
    {0x8858, kOtherTone},
    {0x8869, kOtherTone},
    {0x8893, kOtherSyllable},
    {0x88AE, kOtherTone},
    {0x88B7, kOtherSyllable},
    {0x88FC, kOtherSyllable},
    {0x8904, kOtherTone},
    {0x891A, kOtherSyllable},
    {0x891C, kOtherTone},
    {0x8940, kOtherTone},
    {0x8954, kOtherTone},
    {0x8962, kOtherSyllable},
    {0x8983, kOtherSyllable},
    {0x8995, kOtherSyllable},
    {0x89A1, kOtherTone},
    {0x8A11, kOtherSyllable},
};

// kDepartures has 45 entries, 28 kOtherTone and 17 kOtherSyllable, the same counts as
// kBlock.otherTone and kBlock.otherSyllable, so the two stay in step only if both are edited
// together. When the letters differ, the entry is kOtherSyllable even if the tone differs too. One
// example is U+8840 xiě written ㄒㄩㄝˋ; another is U+87D0 chán written ·ㄔㄤ, whose dot alone would
// count as another tone.
TEST(Block84B0, ZhuyinDepartures)
{
    // U+874A does not appear in kDepartures, which agrees with the note that its Zhuyin is the one
    // the rule gives for dìng.
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
}

// Rows checked whole: the neutral-tone row, rows with ü, one-digit stroke counts, and
// U+874A, whose Zhuyin is the one the rule gives for "dìng".
const RowCase kRows[] = {
    {0x8514, {"bo", "Bo", "BO", "·ㄅㄛ", "14", "BO5,14;"}},
    {0x85D8, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "18", "LV2,18;"}},
    {0x8650, {"nüè", "Nüè", "NÜÈ", "ㄋㄩㄝˋ", "9", "NVE4,09;"}},
    {0x8651, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "10", "LV4,10;"}},
    {0x8842, {"nǜ", "Nǜ", "NǛ", "ㄋㄩˋ", "9", "NV4,09;"}},
    {0x891B, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "14", "LV3,14;"}},
    {0x864D, {"hū", "Hū", "HŪ", "ㄏㄨ", "6", "HU1,06;"}},
    {0x8840, {"xiě", "Xiě", "XIĚ", "ㄒㄩㄝˋ", "6", "XIE3,06;"}},
    {0x897E, {"yà", "Yà", "YÀ", "ㄧㄚˋ", "6", "YA4,06;"}},
    {0x89C5, {"mì", "Mì", "MÌ", "ㄇㄧˋ", "8", "MI4,08;"}},
    {0x874A, {"dìng", "Dìng", "DÌNG", "ㄉㄧㄥˋ", "14", "DING4,14;"}},
};

// kRows covers five of the seven umlaut rows in kBlock; U+8844 and U+8938 are left to the block
// figures. Its one-digit stroke counts show the key padding them to two digits, as "6" becomes
// "HU1,06;" for U+864D.
TEST(Block84B0, RowsOfTheBlock)
{
    ExpectRows(kRows, "kRows");
}

}  // namespace
}  // namespace rubytest
