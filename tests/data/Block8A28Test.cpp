// The rows of U+8A28–U+8F9F, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// Again 1400 rows, inclusive. The four tone counts add to 309 + 346 + 220 + 525 = 1400, so no row
// has tone 5, which agrees with neutralTone = 0. The Zhuyin tone-mark counts are keyed by the
// empty string for no mark, then U+02CA ˊ, U+02C7 ˇ, U+02CB ˋ and U+00B7 ·. They also add to 302 +
// 343 + 218 + 525 + 12 = 1400, and the 12 dotted Zhuyin equal leadingDotCount. strokeCounts allows
// exactly one row at 2 strokes and one at 29, which kRows shows to be U+8BA0 and U+8B9F, with none
// at 3.
const BlockFigures kBlock = {
    .first = 0x8A28, .last = 0x8F9F,
    .tones = Counts{{1, 309}, {2, 346}, {3, 220}, {4, 525}},
    .neutralTone = 0, .placeholder = 0,
    .otherTone = 20, .otherSyllable = 22, .severalSyllables = 0,
    .leadingDotCount = 12,
    .zhuyinTones = std::map<std::string, int>{{"", 302}, {"\u02CA", 343}, {"\u02C7", 218},
                                              {"\u02CB", 525}, {"\u00B7", 12}},
    .umlautRows = Cells{},
    .distinctPinyin = 554, .distinctZhuyin = 558, .distinctKeys = 1191,
    .identicalGroups = 163,
    .strokeMin = 2, .strokeMax = 29,
    .strokeCounts = Counts{{2, 1}, {3, 0}, {29, 1}},
    .singleDigitStrokes = 164,
};

// Besides the figures in kBlock, this test pins the only large group of identical rows and the
// cells that group shares.
TEST(Block8A28, FiguresOfTheWholeBlock)
{
    ExpectBlock(kBlock, "kBlock");
    // Runs a fresh Compute over the block's own bounds and keeps every group of identicalRows with
    // five rows or more. Smaller groups, such as the pairs listed per routine below, are dropped.
    std::vector<Cells> largest;
    // The test is >= 5, so a group of exactly five rows is kept.
    for (const Cells& group : Compute(kBlock.first, kBlock.last).identicalRows)
        if (group.size() >= 5) largest.push_back(group);
    // Expects exactly one such group: five rows equal in all six cells. U+8CE4 and U+8E10 are also
    // the first rows of their routines, and U+8E10 with U+8E3A reappears as a pair in U+8E10's
    // routine. Changing any one of these rows therefore moves several figures at once.
    ExpectFigure("the groups of five rows or more with six equal cells", largest,
                 std::vector<Cells>{Cells{0x8AD3, 0x8CE4, 0x8D9D, 0x8E10, 0x8E3A}});
    // Because the five rows are equal in all six cells, checking U+8AD3 alone fixes the cells of
    // the whole group. The same six cells appear as firstRow of the routines at U+8CE4 and U+8E10.
    ExpectFigure("the row of U+8AD3", Row(0x8AD3), RowCells{"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "15", "JIAN4,15;"});
}

// The figures of each routine: its first and last row, its rows with a Zhuyin of their own and
// its Zhuyin cells holding ㄩ (no Pinyin from U+8A28 to U+8F9F holds ü).
const RoutineFigures kRoutines[] = {
    {.first = 0x8A28, .firstRow = RowCells{"zhǐ", "Zhǐ", "ZHǏ", "ㄓˇ", "11", "ZHI3,11;"},
     .lastRow = RowCells{"jì", "Jì", "JÌ", "ㄐㄧˋ", "14", "JI4,14;"},
     .tones = Counts{{1, 21}, {2, 25}, {3, 18}, {4, 36}}, .ownZhuyin = 2, .zhuyinWithIu = 13,
     .strokeMin = 10, .strokeMax = 14, .strokeFalls = Cells{0x8A2F, 0x8A40, 0x8A4E},
     .distinctKeys = 99, .identicalRows = std::vector<Cells>{Cells{0x8A32, 0x8A33}},
     .pinyinMinLength = 2u, .pinyinMaxLength = 5u, .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u},
    {.first = 0x8A8C, .firstRow = RowCells{"zhì", "Zhì", "ZHÌ", "ㄓˋ", "14", "ZHI4,14;"},
     .lastRow = RowCells{"zhuān", "Zhuān", "ZHUĀN", "ㄓㄨㄢ", "16", "ZHUAN1,16;"},
     .tones = Counts{{1, 21}, {2, 20}, {3, 15}, {4, 44}}, .ownZhuyin = 3, .zhuyinWithIu = 7,
     .strokeMin = 13, .strokeMax = 16, .strokeFalls = Cells{0x8A94, 0x8AA0, 0x8ACD, 0x8AE3, 0x8AE9},
     .identicalRows = std::vector<Cells>{Cells{0x8AAA, 0x8AAC}, Cells{0x8AC1, 0x8AD1},
                                         Cells{0x8AD9, 0x8AE3}, Cells{0x8ADF, 0x8AE1}},
     .pinyinMinLength = 1u, .pinyinMaxLength = 5u, .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u},
    {.first = 0x8AF0, .firstRow = RowCells{"xǐ", "Xǐ", "XǏ", "ㄒㄧˇ", "16", "XI3,16;"},
     .lastRow = RowCells{"huì", "Huì", "HUÌ", "ㄏㄨㄟˋ", "19", "HUI4,19;"},
     .tones = Counts{{1, 23}, {2, 37}, {3, 14}, {4, 26}}, .ownZhuyin = 2, .zhuyinWithIu = 7,
     .strokeMin = 15, .strokeMax = 21, .distinctKeys = 96,
     .identicalRows = std::vector<Cells>{Cells{0x8B20, 0x8B21}, Cells{0x8B28, 0x8B29},
                                         Cells{0x8B2B, 0x8B3A}, Cells{0x8B37, 0x8B38}},
     .pinyinMinLength = 1u, .pinyinMaxLength = 5u, .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u},
    {.first = 0x8B54, .firstRow = RowCells{"zhuàn", "Zhuàn", "ZHUÀN", "ㄓㄨㄢˋ", "19", "ZHUAN4,19;"},
     .lastRow = RowCells{"nè", "Nè", "NÈ", "ㄋㄜˋ", "6", "NE4,06;"},
     .tones = Counts{{1, 11}, {2, 22}, {3, 15}, {4, 52}}, .ownZhuyin = 0, .zhuyinWithIu = 6,
     .strokeMin = 2, .strokeMax = 29,
     .identicalRows = std::vector<Cells>{Cells{0x8B6F, 0x8B70}, Cells{0x8B8E, 0x8B90},
                                         Cells{0x8BAD, 0x8BAF}},
     .pinyinMinLength = 1u, .pinyinMaxLength = 5u, .zhuyinMinLength = 1u},
    {.first = 0x8BB8, .firstRow = RowCells{"xǔ", "Xǔ", "XǓ", "ㄒㄩˇ", "6", "XU3,06;"},
     .lastRow = RowCells{"dì", "Dì", "DÌ", "ㄉㄧˋ", "11", "DI4,11;"},
     .tones = Counts{{1, 20}, {2, 23}, {3, 18}, {4, 39}}, .ownZhuyin = 2, .zhuyinWithIu = 13,
     .strokeMin = 6, .strokeMax = 11, .strokeFalls = Cells{}, .distinctKeys = 99,
     .identicalRows = std::vector<Cells>{Cells{0x8C02, 0x8C09}}, .pinyinMinLength = 1u,
     .pinyinMaxLength = 5u, .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u},
    {.first = 0x8C1C, .firstRow = RowCells{"mí", "Mí", "MÍ", "ㄇㄧˊ", "11", "MI2,11;"},
     .lastRow = RowCells{"gǒu", "Gǒu", "GǑU", "ㄍㄡˇ", "12", "GOU3,12;"},
     .tones = Counts{{1, 29}, {2, 26}, {3, 14}, {4, 31}}, .ownZhuyin = 3, .zhuyinWithIu = 4,
     .strokeMin = 7, .strokeMax = 28,
     .identicalRows = std::vector<Cells>{Cells{0x8C3F, 0x8C40, 0x8C6F}, Cells{0x8C58, 0x8C5A},
                                         Cells{0x8C59, 0x8C5B}},
     .pinyinMinLength = 1u, .pinyinMaxLength = 5u, .zhuyinMinLength = 2u, .zhuyinMaxLength = 4u},
    {.first = 0x8C80, .firstRow = RowCells{"nà", "Nà", "NÀ", "ㄋㄚˋ", "12", "NA4,12;"},
     .lastRow = RowCells{"mài", "Mài", "MÀI", "ㄇㄞˋ", "15", "MAI4,15;"},
     .tones = Counts{{1, 25}, {2, 21}, {3, 10}, {4, 44}}, .ownZhuyin = 3, .zhuyinWithIu = 6,
     .strokeMin = 7, .strokeMax = 27, .strokeFalls = Cells{0x8C93, 0x8C98, 0x8C9D, 0x8CB3, 0x8CB6},
     .distinctKeys = 94,
     .identicalRows = std::vector<Cells>{Cells{0x8C88, 0x8C89}, Cells{0x8CB2, 0x8CC7},
                                         Cells{0x8CC5, 0x8CCC}, Cells{0x8CD2, 0x8CD6},
                                         Cells{0x8CD3, 0x8CD4}},
     .pinyinMinLength = 2u, .pinyinMaxLength = 5u, .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u},
    {.first = 0x8CE4, .firstRow = RowCells{"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "15", "JIAN4,15;"},
     .lastRow = RowCells{"qiú", "Qiú", "QIÚ", "ㄑㄧㄡˊ", "11", "QIU2,11;"},
     .tones = Counts{{1, 15}, {2, 17}, {3, 9}, {4, 59}}, .ownZhuyin = 3, .zhuyinWithIu = 5,
     .strokeMin = 4, .strokeMax = 24, .strokeFalls = Cells{0x8D05, 0x8D0E, 0x8D1D},
     .distinctKeys = 98,
     .identicalRows = std::vector<Cells>{Cells{0x8CE8, 0x8CE9}, Cells{0x8D40, 0x8D44}},
     .pinyinMinLength = 2u, .pinyinMaxLength = 5u, .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u},
    {.first = 0x8D48, .firstRow = RowCells{"zhèn", "Zhèn", "ZHÈN", "ㄓㄣˋ", "11", "ZHEN4,11;"},
     .lastRow = RowCells{"qiáo", "Qiáo", "QIÁO", "ㄑㄧㄠˊ", "19", "QIAO2,19;"},
     .tones = Counts{{1, 23}, {2, 19}, {3, 16}, {4, 42}}, .ownZhuyin = 0, .zhuyinWithIu = 12,
     .strokeMin = 6, .strokeMax = 21, .strokeFalls = Cells{0x8D64, 0x8D6D, 0x8D70, 0x8D71},
     .distinctKeys = 99, .identicalRows = std::vector<Cells>{Cells{0x8D81, 0x8D82}},
     .pinyinMinLength = 2u, .pinyinMaxLength = 5u, .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u},
    {.first = 0x8DAC, .firstRow = RowCells{"qiāo", "Qiāo", "QIĀO", "ㄑㄧㄠ", "19", "QIAO1,19;"},
     .lastRow = RowCells{"tà", "Tà", "TÀ", "ㄊㄚˋ", "15", "TA4,15;"}, .ownZhuyin = 6,
     .zhuyinWithIu = 11, .strokeMin = 7, .strokeMax = 26,
     .identicalRows = std::vector<Cells>{Cells{0x8DC0, 0x8DC3}, Cells{0x8DC8, 0x8DF5},
                                         Cells{0x8DD4, 0x8DD9}, Cells{0x8DE5, 0x8DFA},
                                         Cells{0x8DFE, 0x8E08}},
     .pinyinMaxLength = 5u, .zhuyinMinLength = 1u},
    {.first = 0x8E10, .firstRow = RowCells{"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "15", "JIAN4,15;"},
     .lastRow = RowCells{"bō", "Bō", "BŌ", "ㄅㄛ", "19", "BO1,19;"}, .ownZhuyin = 5,
     .zhuyinWithIu = 7, .strokeMin = 13, .strokeMax = 19,
     .identicalRows = std::vector<Cells>{Cells{0x8E10, 0x8E3A}, Cells{0x8E17, 0x8E19},
                                         Cells{0x8E28, 0x8E2A}}},
    {.first = 0x8E74, .firstRow = RowCells{"cù", "Cù", "CÙ", "ㄘㄨˋ", "19", "CU4,19;"},
     .lastRow = RowCells{"shū", "Shū", "SHŪ", "ㄕㄨ", "11", "SHU1,11;"}, .ownZhuyin = 3,
     .zhuyinWithIu = 13, .strokeMin = 7, .strokeMax = 28,
     .identicalRows = std::vector<Cells>{Cells{0x8E74, 0x8E75}, Cells{0x8E76, 0x8E77},
                                         Cells{0x8E7A, 0x8E7B}, Cells{0x8E83, 0x8E84},
                                         Cells{0x8EB1, 0x8EB2}},
     .pinyinMaxLength = 5u},
    {.first = 0x8ED8, .firstRow = RowCells{"tún", "Tún", "TÚN", "ㄊㄨㄣˊ", "11", "TUN2,11;"},
     .lastRow = RowCells{"fú", "Fú", "FÚ", "ㄈㄨˊ", "16", "FU2,16;"}, .ownZhuyin = 2,
     .zhuyinWithIu = 4, .strokeMin = 11, .strokeMax = 16,
     .identicalRows = std::vector<Cells>{Cells{0x8EF1, 0x8EF2}}, .pinyinMinLength = 1u,
     .zhuyinMinLength = 1u},
    {.first = 0x8F3C, .firstRow = RowCells{"wēn", "Wēn", "WĒN", "ㄨㄣ", "16", "WEN1,16;"},
     .lastRow = RowCells{"bì", "Bì", "BÌ", "ㄆㄧˋ", "13", "BI4,13;"},
     .tones = Counts{{1, 22}, {2, 29}, {3, 18}, {4, 31}}, .ownZhuyin = 8, .zhuyinWithIu = 7,
     .strokeMin = 4, .strokeMax = 26, .pinyinMinLength = 1u, .zhuyinMinLength = 1u},
};

// There are 14 routines whose firsts lie 100 rows apart, from U+8A28 to U+8F3C. Each entry that
// gives tones has counts adding to 100, as 21 + 25 + 18 + 36 for the first. Entries leave out
// different fields; U+8DAC, U+8E10, U+8E74 and U+8ED8 give no tones. The ㄩ counts are nonzero
// although no Pinyin holds ü: U+8BB8, the first row of its routine, is not a departure yet pairs
// xǔ with ㄒㄩˇ.
TEST(Block8A28, FiguresOfEachRoutine)
{
    // The routine at U+8B54 holds both stroke extremes, U+8BA0 at 2 and U+8B9F at 29, which is why
    // its strokeMin and strokeMax match the block's. The last routine's lastRow is U+8F9F (0x8F3C
    // + 99), bì written ㄆㄧˋ.
    ExpectRoutines(kRoutines, "kRoutines");
}

// Every row whose Zhuyin is not the one the rule gives, and how it departs.
const Departure kDepartures[] = {
    {0x8A31, kOtherTone},
    {0x8A82, kOtherSyllable},
    {0x8AAE, kOtherTone},
    {0x8AB0, kOtherSyllable},
    {0x8AC6, kOtherSyllable},
    {0x8B03, kOtherTone},
    {0x8B3E, kOtherTone},
    {0x8C01, kOtherSyllable},
    {0x8C03, kOtherSyllable},
    {0x8C29, kOtherTone},
    {0x8C63, kOtherTone},
    {0x8C75, kOtherTone},
    {0x8CA3, kOtherSyllable},
    {0x8CA4, kOtherTone},
    {0x8CC1, kOtherSyllable},
    {0x8CF9, kOtherSyllable},
    {0x8D32, kOtherSyllable},
    {0x8D3E, kOtherSyllable},
    {0x8DB0, kOtherTone},
    {0x8DC4, kOtherTone},
    {0x8DE2, kOtherSyllable},
    {0x8DF2, kOtherSyllable},
    {0x8DF6, kOtherTone},
    {0x8E06, kOtherSyllable},
    {0x8E11, kOtherTone},
    {0x8E26, kOtherSyllable},
    {0x8E4A, kOtherSyllable},
    {0x8E4C, kOtherTone},
    {0x8E5B, kOtherSyllable},
    {0x8E82, kOtherSyllable},
    {0x8EC5, kOtherTone},
    {0x8EC9, kOtherTone},
    {0x8F1A, kOtherSyllable},
    {0x8F27, kOtherSyllable},
    {0x8F3E, kOtherSyllable},
    {0x8F4C, kOtherTone},
    {0x8F58, kOtherTone},
    {0x8F64, kOtherTone},
    {0x8F73, kOtherTone},
    {0x8F7D, kOtherTone},
    {0x8F97, kOtherSyllable},
    {0x8F9F, kOtherSyllable},
};

// kDepartures has 42 entries, 20 kOtherTone and 22 kOtherSyllable, equal to kBlock's otherTone and
// otherSyllable. Its last entry is U+8F9F, the block's last row, so only inclusive bounds reach
// it. A dot together with other letters counts as another syllable: U+8E82 tà written ·ㄉㄚ is
// kOtherSyllable, while U+8DB0 ěr written ·ㄦ is kOtherTone.
TEST(Block8A28, ZhuyinDepartures)
{
    // The bounds come from kBlock, so this check covers the same 1400 rows as the block figures.
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
}

// Rows checked whole: Pinyin that begin with a vowel, one-letter Pinyin, the extreme and
// one-digit stroke counts, rows that share all cells but one, rows unique in the table.
const RowCase kRows[] = {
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

// Pairs here isolate a single cell. U+8CB1 and U+8CC1 differ only in Zhuyin, ㄅㄧˋ against the
// departure ㄅㄣ, and so do U+8E79 and U+8E82. The three ràng rows and the two zǒu rows differ only
// in stroke count, and so in the key's digits. U+8F7F and U+8F83 are equal in all six cells.
// U+8BA0's key "YAN2,02;" shows a one-digit count padded with a zero.
TEST(Block8A28, RowsOfTheBlock)
{
    ExpectRows(kRows, "kRows");
}

}  // namespace
}  // namespace rubytest
