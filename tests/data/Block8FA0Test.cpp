// The rows of U+8FA0–U+9517, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// Again 1400 rows. The tone counts 361 + 387 + 201 + 450 + 1 add to 1400, and the single tone-5
// row is U+8FBB. The key lengths follow from the Pinyin lengths. Each key shown is the syllable's
// letters plus the tone digit, a comma, two stroke digits and a semicolon, which is five
// characters more. So Pinyin of 1 to 6 letters gives keys of 6 to 11, as U+9312 ā gives "A1,15;".
const BlockFigures kBlock = {
    .first = 0x8FA0, .last = 0x9517,
    .tones = Counts{{1, 361}, {2, 387}, {3, 201}, {4, 450}, {5, 1}},
    .placeholder = 0,
    .neutralRows = Cells{0x8FBB},
    .otherTone = 28, .otherSyllable = 25, .severalSyllables = 0,
    .umlautRows = Cells{0x90D8, 0x91F9, 0x92C1, 0x92DD, 0x92E2, 0x9462, 0x9495, 0x94DD, 0x950A},
    .strokeMin = 3, .strokeMax = 29,
    .pinyinMinLength = 1u, .pinyinMaxLength = 6u,
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u,
    .keyMinLength = 6u, .keyMaxLength = 11u,
};

// Besides the figures in kBlock, this test checks that a V in any key comes only after L or N.
TEST(Block8FA0, FiguresOfTheWholeBlock)
{
    ExpectBlock(kBlock, "kBlock");
    Cells otherV;
    // Walks every row of the block with both bounds included, as the <= shows.
    for (std::uint32_t c = kBlock.first; c <= kBlock.last; ++c) {
        const std::string& key = Row(c).key;
        // Only the first V in each key is examined. For "LVE4,15;", find returns 1, key[0] is 'L',
        // and the row passes.
        const std::size_t v = key.find('V');
        // v == 0 is tested first so that key[v - 1] is never read before the start of the string.
        // A V at the front, or after any letter other than L or N, records the row. npos, meaning
        // no V as in "ZHANG1,14;", skips it.
        if (v != std::string::npos && (v == 0 || (key[v - 1] != 'L' && key[v - 1] != 'N'))) otherV.push_back(c);
    }
    // An empty list means every V in the block follows L or N, as in the LV and NV keys of the
    // nine umlaut rows.
    ExpectFigure("the rows whose key has V after another letter than L and N", otherV, Cells{});
}

// The first and the last row of every routine; then the figures of each stretch of two routines,
// and of the routines of U+9130 and U+9194 on their own.
const RoutineFigures kRoutines[] = {
    {.first = 0x8FA0, .firstRow = RowCells{"zuì", "Zuì", "ZUÌ", "ㄗㄨㄟˋ", "13", "ZUI4,13;"},
     .lastRow = RowCells{"táo", "Táo", "TÁO", "ㄊㄠˊ", "9", "TAO2,09;"}},
    {.first = 0x9004, .firstRow = RowCells{"páng", "Páng", "PÁNG", "ㄆㄤˊ", "9", "PANG2,09;"},
     .lastRow = RowCells{"zhāng", "Zhāng", "ZHĀNG", "ㄓㄤ", "14", "ZHANG1,14;"}},
    {.first = 0x9068, .firstRow = RowCells{"áo", "Áo", "ÁO", "ㄠˊ", "13", "AO2,13;"},
     .lastRow = RowCells{"xí", "Xí", "XÍ", "ㄒㄧˊ", "8", "XI2,08;"}},
    {.first = 0x90CC, .firstRow = RowCells{"guī", "Guī", "GUĪ", "ㄍㄨㄟ", "13", "GUI1,13;"},
     .lastRow = RowCells{"shàn", "Shàn", "SHÀN", "ㄕㄢˋ", "14", "SHAN4,14;"}},
    {.first = 0x9130, .firstRow = RowCells{"lín", "Lín", "LÍN", "ㄌㄧㄣˊ", "14", "LIN2,14;"},
     .lastRow = RowCells{"tǎn", "Tǎn", "TǍN", "ㄊㄢˇ", "16", "TAN3,16;"}},
    {.first = 0x9194, .firstRow = RowCells{"qiú", "Qiú", "QIÚ", "ㄑㄧㄡˊ", "16", "QIU2,16;"},
     .lastRow = RowCells{"tǔ", "Tǔ", "TǓ", "ㄊㄨˇ", "11", "TU3,11;"}},
    {.first = 0x91F8, .firstRow = RowCells{"xī", "Xī", "XĪ", "ㄒㄧ", "11", "XI1,11;"},
     .lastRow = RowCells{"qiān", "Qiān", "QIĀN", "ㄑㄧㄢ", "13", "QIAN1,13;"}},
    {.first = 0x925C, .firstRow = RowCells{"fú", "Fú", "FÚ", "ㄈㄨˊ", "13", "FU2,13;"},
     .lastRow = RowCells{"zhōng", "Zhōng", "ZHŌNG", "ㄓㄨㄥ", "15", "ZHONG1,15;"}},
    {.first = 0x92C0, .firstRow = RowCells{"tōu", "Tōu", "TŌU", "ㄊㄡ", "15", "TOU1,15;"},
     .lastRow = RowCells{"zhuì", "Zhuì", "ZHUÌ", "ㄓㄨㄟˋ", "16", "ZHUI4,16;"}},
    {.first = 0x9324, .firstRow = RowCells{"jī", "Jī", "JĪ", "ㄐㄧ", "16", "JI1,16;"},
     .lastRow = RowCells{"méi", "Méi", "MÉI", "ㄇㄟˊ", "17", "MEI2,17;"}},
    {.first = 0x9388, .firstRow = RowCells{"cuō", "Cuō", "CUŌ", "ㄘㄨㄛ", "17", "CUO1,17;"},
     .lastRow = RowCells{"lí", "Lí", "LÍ", "ㄌㄧˊ", "19", "LI2,19;"}},
    {.first = 0x93EC, .firstRow = RowCells{"xià", "Xià", "XIÀ", "ㄒㄧㄚˋ", "19", "XIA4,19;"},
     .lastRow = RowCells{"níng", "Níng", "NÍNG", "ㄋㄧㄥˊ", "22", "NING2,22;"}},
    {.first = 0x9450, .firstRow = RowCells{"xū", "Xū", "XŪ", "ㄒㄩ", "22", "XU1,22;"},
     .lastRow = RowCells{"qián", "Qián", "QIÁN", "ㄑㄧㄢˊ", "10", "QIAN2,10;"}},
    {.first = 0x94B4, .firstRow = RowCells{"gǔ", "Gǔ", "GǓ", "ㄍㄨˇ", "10", "GU3,10;"},
     .lastRow = RowCells{"zhě", "Zhě", "ZHĚ", "ㄓㄜˇ", "13", "ZHE3,13;"}},
    {.first = 0x8FA0, .last = 0x9067, .tones = Counts{{1, 27}, {2, 60}, {3, 23}, {4, 89}, {5, 1}},
     .umlautRows = Cells{}, .strokeMin = 3, .strokeMax = 21},
    {.first = 0x9068, .last = 0x912F, .tones = Counts{{1, 62}, {2, 59}, {3, 21}, {4, 58}},
     .umlautRows = Cells{0x90D8}, .strokeMin = 4, .strokeMax = 22},
    {.first = 0x9130, .last = 0x9193, .tones = Counts{{1, 25}, {2, 28}, {3, 14}, {4, 33}},
     .umlautRows = Cells{}, .strokeMin = 7, .strokeMax = 21},
    {.first = 0x9194, .last = 0x91F7, .tones = Counts{{1, 22}, {2, 27}, {3, 16}, {4, 35}},
     .umlautRows = Cells{}, .strokeMin = 7, .strokeMax = 26},
    {.first = 0x91F8, .last = 0x92BF, .tones = Counts{{1, 55}, {2, 51}, {3, 38}, {4, 56}},
     .umlautRows = Cells{0x91F9}, .strokeMin = 11, .strokeMax = 15},
    {.first = 0x92C0, .last = 0x9387, .tones = Counts{{1, 57}, {2, 60}, {3, 24}, {4, 59}},
     .umlautRows = Cells{0x92C1, 0x92DD, 0x92E2}, .strokeMin = 14, .strokeMax = 17,
     .zhuyinToneCounts = std::map<std::string, int>{{"", 56}, {"\u00B7", 4}}},
    {.first = 0x9388, .last = 0x944F, .tones = Counts{{1, 58}, {2, 51}, {3, 28}, {4, 63}},
     .umlautRows = Cells{}, .strokeMin = 16, .strokeMax = 22},
    {.first = 0x9450, .last = 0x9517, .tones = Counts{{1, 55}, {2, 51}, {3, 37}, {4, 57}},
     .umlautRows = Cells{0x9462, 0x9495, 0x94DD, 0x950A}, .strokeMin = 5, .strokeMax = 29},
};

// The first 14 entries give firstRow and lastRow, with firsts 100 apart from U+8FA0 to U+94B4. The
// other eight give first and last instead and cover 200 rows each, except the 100-row stretches at
// U+9130 and U+9194. Their tones add to the stretch size, 27 + 60 + 23 + 89 + 1 = 200 for the
// first. Their umlaut rows add up to kBlock's nine, and the stroke extremes 3 and 29 sit in the
// first and last stretch.
TEST(Block8FA0, FiguresOfEachRoutine)
{
    ExpectRoutines(kRoutines, "kRoutines");
}

// Every row whose Zhuyin is not the one the rule gives for its Pinyin; the middle dot before the
// rule's letters counts as another tone.
const Departure kDepartures[] = {
    {0x8FB7, kOtherTone},
    {0x8FCA, kOtherSyllable},
    {0x8FD8, kOtherSyllable},
    {0x8FF1, kOtherTone},
    {0x9027, kOtherTone},
    {0x902E, kOtherTone},
    {0x9046, kOtherSyllable},
    {0x9056, kOtherTone},
    {0x9062, kOtherTone},
    {0x9084, kOtherSyllable},
    {0x9099, kOtherTone},
    {0x90C7, kOtherSyllable},
    {0x90FD, kOtherSyllable},
    {0x9142, kOtherSyllable},
    {0x9147, kOtherSyllable},
    {0x9156, kOtherSyllable},
    {0x915C, kOtherTone},
    {0x9162, kOtherSyllable},
    {0x91CF, kOtherTone},
    {0x91D0, kOtherSyllable},
    {0x91FE, kOtherSyllable},
    {0x9229, kOtherTone},
    {0x922C, kOtherTone},
    {0x9268, kOtherSyllable},
    {0x928E, kOtherTone},
    {0x9291, kOtherSyllable},
    {0x92EA, kOtherTone},
    {0x92F2, kOtherSyllable},
    {0x92F4, kOtherTone},
    {0x9306, kOtherSyllable},
    {0x9343, kOtherTone},
    {0x9345, kOtherTone},
    {0x9348, kOtherSyllable},
    {0x9386, kOtherTone},
    {0x93AC, kOtherSyllable},
    {0x93BE, kOtherTone},
    {0x93CF, kOtherSyllable},
    {0x93D1, kOtherTone},
    {0x93EF, kOtherTone},
    {0x93F1, kOtherTone},
    {0x93F2, kOtherTone},
    {0x93F9, kOtherTone},
    {0x940B, kOtherTone},
    {0x9413, kOtherSyllable},
    {0x943A, kOtherSyllable},
    {0x9466, kOtherTone},
    {0x9467, kOtherTone},
    {0x9470, kOtherSyllable},
    {0x94A5, kOtherSyllable},
    {0x94DB, kOtherSyllable},
    {0x94E3, kOtherSyllable},
    {0x94F4, kOtherTone},
    {0x94FA, kOtherTone},
};

// kDepartures has 53 entries, 28 kOtherTone and 25 kOtherSyllable, matching kBlock. U+8FBB shi
// written ·ㄕ is not listed, so a dot on a tone-5 row is not a departure.
TEST(Block8FA0, ZhuyinDepartures)
{
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
}

// Rows that share a key: equal in all six cells, or told apart by their Zhuyin alone (U+9413 and
// U+941C); U+943A dāng answers the Zhuyin of chēng.
const RowCase kSharedKeys[] = {
    {0x9109, {"xiāng", "Xiāng", "XIĀNG", "ㄒㄧㄤ", "11", "XIANG1,11;"}},
    {0x910A, {"xiāng", "Xiāng", "XIĀNG", "ㄒㄧㄤ", "11", "XIANG1,11;"}},
    {0x9121, {"qiāo", "Qiāo", "QIĀO", "ㄑㄧㄠ", "13", "QIAO1,13;"}},
    {0x9125, {"qiāo", "Qiāo", "QIĀO", "ㄑㄧㄠ", "13", "QIAO1,13;"}},
    {0x938D, {"suǒ", "Suǒ", "SUǑ", "ㄙㄨㄛˇ", "18", "SUO3,18;"}},
    {0x9396, {"suǒ", "Suǒ", "SUǑ", "ㄙㄨㄛˇ", "18", "SUO3,18;"}},
    {0x93BB, {"suǒ", "Suǒ", "SUǑ", "ㄙㄨㄛˇ", "18", "SUO3,18;"}},
    {0x9413, {"duī", "Duī", "DUĪ", "ㄉㄨㄣ", "20", "DUI1,20;"}},
    {0x941C, {"duī", "Duī", "DUĪ", "ㄉㄨㄟ", "20", "DUI1,20;"}},
    {0x93FF, {"chēng", "Chēng", "CHĒNG", "ㄔㄥ", "20", "CHENG1,20;"}},
    {0x9423, {"chēng", "Chēng", "CHĒNG", "ㄔㄥ", "20", "CHENG1,20;"}},
    {0x943A, {"dāng", "Dāng", "DĀNG", "ㄔㄥ", "21", "DANG1,21;"}},
};

TEST(Block8FA0, RowsThatShareAKey)
{
    // Compute accepts any inclusive range, here just two rows, and the pair U+8FA2 and U+8FA3 must
    // come back as one group.
    ExpectFigure("the groups of equal rows from U+8FA2 to U+8FA3", Compute(0x8FA2, 0x8FA3).identicalRows,
                 std::vector<Cells>{Cells{0x8FA2, 0x8FA3}});
    // This range spans the routines of U+9130 and U+9194 and expects six pairs, listed by their
    // first row. U+9109 and U+910A are equal too but lie before the range, so only kSharedKeys
    // checks them.
    ExpectFigure("the groups of equal rows from U+9130 to U+91F7", Compute(0x9130, 0x91F7).identicalRows,
                 std::vector<Cells>{Cells{0x9167, 0x916C}, Cells{0x91B3, 0x91B7}, Cells{0x91BE, 0x91BF},
                                    Cells{0x91D1, 0x91D2}, Cells{0x91DC, 0x91E1}, Cells{0x91EA, 0x91EB}});
    // U+9413 and U+941C share the key "DUI1,20;" but differ in Zhuyin, with U+9413's ㄉㄨㄣ being a
    // kOtherSyllable departure. U+943A shares only its Zhuyin with the two chēng rows; its key is
    // "DANG1,21;".
    ExpectRows(kSharedKeys, "kSharedKeys");
}

// Rows checked whole: the neutral-tone row, the extreme stroke counts, rows with ü,
// one-letter syllables, syllables that begin with their marked vowel or with y or w, and U+943C,
// whose Zhuyin is the one the rule gives for "fén".
const RowCase kRows[] = {
    {0x8FBB, {"shi", "Shi", "SHI", "·ㄕ", "5", "SHI5,05;"}},
    {0x8FB6, {"chuò", "Chuò", "CHUÒ", "ㄔㄨㄛˋ", "3", "CHUO4,03;"}},
    {0x8FAF, {"biàn", "Biàn", "BIÀN", "ㄅㄧㄢˋ", "21", "BIAN4,21;"}},
    {0x8FA5, {"xuē", "Xuē", "XUĒ", "ㄒㄩㄝ", "16", "XUE1,16;"}},
    {0x8FE5, {"jiǒng", "Jiǒng", "JIǑNG", "ㄐㄩㄥˇ", "8", "JIONG3,08;"}},
    {0x8FD7, {"é", "É", "É", "ㄜˊ", "7", "E2,07;"}},
    {0x8FE9, {"ěr", "Ěr", "ĚR", "ㄦˇ", "8", "ER3,08;"}},
    {0x8FE3, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "8", "ZHI4,08;"}},
    {0x9031, {"zhōu", "Zhōu", "ZHŌU", "ㄓㄡ", "11", "ZHOU1,11;"}},
    {0x905B, {"liù", "Liù", "LIÙ", "ㄌㄧㄡˋ", "13", "LIU4,13;"}},
    {0x9095, {"yōng", "Yōng", "YŌNG", "ㄩㄥ", "10", "YONG1,10;"}},
    {0x907B, {"è", "È", "È", "ㄜˋ", "15", "E4,15;"}},
    {0x9102, {"è", "È", "È", "ㄜˋ", "11", "E4,11;"}},
    {0x90D8, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "8", "LV3,08;"}},
    {0x9149, {"yǒu", "Yǒu", "YǑU", "ㄧㄡˇ", "7", "YOU3,07;"}},
    {0x91F9, {"nǚ", "Nǚ", "NǙ", "ㄋㄩˇ", "11", "NV3,11;"}},
    {0x920B, {"é", "É", "É", "ㄜˊ", "12", "E2,12;"}},
    {0x920C, {"jué", "Jué", "JUÉ", "ㄐㄩㄝˊ", "12", "JUE2,12;"}},
    {0x922A, {"è", "È", "È", "ㄜˋ", "12", "E4,12;"}},
    {0x92C1, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "14", "LV3,14;"}},
    {0x92DD, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "15", "LVE4,15;"}},
    {0x92E2, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "15", "LVE4,15;"}},
    {0x92E8, {"é", "É", "É", "ㄜˊ", "15", "E2,15;"}},
    {0x930C, {"àn", "Àn", "ÀN", "ㄢˋ", "16", "AN4,16;"}},
    {0x9312, {"ā", "Ā", "Ā", "ㄚ", "15", "A1,15;"}},
    {0x9354, {"è", "È", "È", "ㄜˋ", "17", "E4,17;"}},
    {0x9393, {"wēng", "Wēng", "WĒNG", "ㄨㄥ", "18", "WENG1,18;"}},
    {0x940D, {"jué", "Jué", "JUÉ", "ㄐㄩㄝˊ", "20", "JUE2,20;"}},
    {0x943C, {"fén", "Fén", "FÉN", "ㄈㄣˊ", "20", "FEN2,20;"}},
    {0x9462, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "23", "LV4,23;"}},
    {0x9469, {"è", "È", "È", "ㄜˋ", "24", "E4,24;"}},
    {0x9483, {"zhú", "Zhú", "ZHÚ", "ㄓㄨˊ", "29", "ZHU2,29;"}},
    {0x9485, {"jīn", "Jīn", "JĪN", "ㄐㄧㄣ", "5", "JIN1,05;"}},
    {0x9495, {"nǚ", "Nǚ", "NǙ", "ㄋㄩˇ", "8", "NV3,08;"}},
    {0x94D2, {"ěr", "Ěr", "ĚR", "ㄦˇ", "11", "ER3,11;"}},
    {0x94DD, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "11", "LV3,11;"}},
    {0x94F5, {"ǎn", "Ǎn", "ǍN", "ㄢˇ", "11", "AN3,11;"}},
    {0x9507, {"é", "É", "É", "ㄜˊ", "12", "E2,12;"}},
    {0x950A, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "12", "LVE4,12;"}},
    {0x9515, {"ā", "Ā", "Ā", "ㄚ", "12", "A1,12;"}},
};

// The block's stroke extremes are here: U+8FB6 at 3, keyed "CHUO4,03;", and U+9483 at 29. U+8FE5
// jiǒng and U+9095 yōng are not departures, so the rule gives ㄐㄩㄥˇ and ㄩㄥ for them. U+943C, two
// rows after the departure U+943A, keeps the rule's ㄈㄣˊ for fén.
TEST(Block8FA0, RowsOfTheBlock)
{
    ExpectRows(kRows, "kRows");
}

}  // namespace
}  // namespace rubytest
