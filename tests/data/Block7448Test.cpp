// The rows of U+7448–U+79BF, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// Here ordinary and ownZhuyin are written as sums. There are 1400 − 7 placeholders − 2 neutral
// rows − 52 = 1339 ordinary rows, and the 52 are the 24 other-syllable plus the 28 other-tone
// departures in kDepartures. 0x74F2 is both a neutral row and the one several-syllable row, so it
// counts among the two neutral rows, not the 52. The nine tone-5 rows are the seven placeholders
// and the two neutral rows, so the tones add to 316+373+223+479+9 = 1400. The 7-character
// "ㄊㄨㄣˊㄨㄚˇ" of 0x74F2 sets zhuyinMaxLength.
const BlockFigures kBlock = {
    .first = 0x7448, .last = 0x79BF,
    .tones = Counts{{1, 316}, {2, 373}, {3, 223}, {4, 479}, {5, 9}},
    .ordinary = 1400 - 7 - 2 - 52, .ownZhuyin = 24 + 28,
    .placeholders = Cells{0x74E7, 0x74F0, 0x74F1, 0x74F8, 0x74FC, 0x7505, 0x7553},
    .neutralRows = Cells{0x74F2, 0x7684},
    .severalSyllableRows = Cells{0x74F2},
    .longZhuyinRows = Cells{0x74F2},  // Zhuyin of more than 4 characters
    .leadingDotCount = 20,
    .markedLetters = std::set<std::string>{"ā", "ē", "ī", "ō", "ū", "á", "é", "í", "ó", "ú", "ǎ",
                                           "ě", "ǐ", "ǒ", "ǔ", "ǚ", "à", "è", "ì", "ò", "ù", "ü"},
    .strokeMin = 4, .strokeMax = 30,
    .strokeMinRows = Cells{0x74E6, 0x793B, 0x79B8}, .strokeMaxRows = Cells{0x7675},
    .pinyinMinLength = 1u, .pinyinMaxLength = 6u,
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 7u,
    .keyMinLength = 6u, .keyMaxLength = 11u,
};

// Besides the shared figures, this test checks which leading-dot rows carry no tone mark.
TEST(Block7448, FiguresOfTheWholeBlock)
{
    ExpectBlock(kBlock, "kBlock");
    // Collects the leading-dot rows whose Pinyin has no tone mark, in the order Compute gives
    // them.
    Cells dotWithoutMark;
    // Compute runs over the block's own range. ToneOf returning 5 picks the unmarked readings, the
    // same tone 5 that keys write, as in "DE5,08;".
    for (const std::uint32_t c : Compute(kBlock.first, kBlock.last).leadingDotRows)
        if (ToneOf(Row(c).pinyin) == 5) dotWithoutMark.push_back(c);
    // Only 0x7684 "de" with "·ㄉㄜ" is expected. The placeholders are tone 5 too, but their Zhuyin
    // begins with a full stop. The other neutral row, 0x74F2, begins with ㄊ.
    ExpectFigure("the rows without a tone mark whose Zhuyin begins with the dot", dotWithoutMark,
                 Cells{0x7684});
}

// The readings that carry a bare ü, apart from any ǘ, ǚ or ǜ, are collected across the block.
TEST(Block7448, PlainUmlautOnlyInTwoReadings)
{
    // A set keeps each reading once, however many rows share it.
    std::set<std::string> withUmlaut;
    // find searches the Pinyin's bytes for the bare ü, so a reading written only with ǘ, ǚ or ǜ
    // does not match.
    for (std::uint32_t c = kBlock.first; c <= kBlock.last; ++c)
        if (Row(c).pinyin.find("ü") != std::string::npos) withUmlaut.insert(Row(c).pinyin);
    // Both expected readings pair the bare ü with a marked è. Any other reading containing ü would
    // enlarge the set, so it would no longer match.
    ExpectFigure("the Pinyin with a plain ü", withUmlaut, std::set<std::string>{"lüè", "nüè"});
}

// The first and last row of each routine, and its rows that are not ordinary rows: placeholder,
// neutral-tone and own-Zhuyin rows.
const RoutineFigures kRoutines[] = {
    {.first = 0x7448, .firstRow = RowCells{"róu", "Róu", "RÓU", "ㄖㄡˊ", "13", "ROU2,13;"},
     .lastRow = RowCells{"dāng", "Dāng", "DĀNG", "ㄉㄤ", "17", "DANG1,17;"},
     .irregularRows = Cells{0x7452, 0x7471, 0x7485, 0x74A4}},
    {.first = 0x74AC, .firstRow = RowCells{"jiǎo", "Jiǎo", "JIǍO", "ㄐㄧㄠˇ", "17", "JIAO3,17;"},
     .lastRow = RowCells{"bèng", "Bèng", "BÈNG", "ㄅㄥˋ", "16", "BENG4,16;"},
     .irregularRows = Cells{0x74B4, 0x74E7, 0x74F0, 0x74F1, 0x74F2, 0x74F8, 0x74FC, 0x7505}},
    {.first = 0x7510, .firstRow = RowCells{"lìn", "Lìn", "LÌN", "ㄌㄧㄣˋ", "16", "LIN4,16;"},
     .lastRow = RowCells{"dié", "Dié", "DIÉ", "ㄉㄧㄝˊ", "12", "DIE2,12;"},
     .irregularRows = Cells{0x752F, 0x753A, 0x7553, 0x755C, 0x755F, 0x7560, 0x7569}},
    {.first = 0x7574, .firstRow = RowCells{"chóu", "Chóu", "CHÓU", "ㄔㄡˊ", "12", "CHOU2,12;"},
     .lastRow = RowCells{"mèi", "Mèi", "MÈI", "ㄇㄟˋ", "12", "MEI4,12;"}, .irregularRows = Cells{}},
    {.first = 0x75D8, .firstRow = RowCells{"dòu", "Dòu", "DÒU", "ㄉㄡˋ", "12", "DOU4,12;"},
     .lastRow = RowCells{"lòu", "Lòu", "LÒU", "ㄌㄡˋ", "16", "LOU4,16;"},
     .irregularRows = Cells{0x7608, 0x762A, 0x7635}},
    {.first = 0x763C, .firstRow = RowCells{"mò", "Mò", "MÒ", "ㄇㄛˋ", "15", "MO4,15;"},
     .lastRow = RowCells{"zé", "Zé", "ZÉ", "ㄗㄜˊ", "16", "ZE2,16;"},
     .irregularRows = Cells{0x765F, 0x7666, 0x7680, 0x7684}},
    {.first = 0x76A0, .firstRow = RowCells{"cuǐ", "Cuǐ", "CUǏ", "ㄘㄨㄟˇ", "16", "CUI3,16;"},
     .lastRow = RowCells{"yún", "Yún", "YÚN", "ㄩㄣˊ", "9", "YUN2,09;"},
     .irregularRows = Cells{0x76AA}},
    {.first = 0x7704, .firstRow = RowCells{"miǎn", "Miǎn", "MIǍN", "ㄇㄧㄢˇ", "9", "MIAN3,09;"},
     .lastRow = RowCells{"hūn", "Hūn", "HŪN", "ㄏㄨㄣ", "13", "HUN1,13;"},
     .irregularRows = Cells{0x772D, 0x7740, 0x7744, 0x775D, 0x7762, 0x7765}},
    {.first = 0x7768, .firstRow = RowCells{"nì", "Nì", "NÌ", "ㄋㄧˋ", "13", "NI4,13;"},
     .lastRow = RowCells{"lěi", "Lěi", "LĚI", "·ㄌㄟ", "19", "LEI3,19;"},
     .irregularRows = Cells{0x779C, 0x77C7, 0x77CB}},
    {.first = 0x77CC, .firstRow = RowCells{"kuàng", "Kuàng", "KUÀNG", "ㄎㄨㄤˋ", "19", "KUANG4,19;"},
     .lastRow = RowCells{"pīng", "Pīng", "PĪNG", "ㄆㄧㄥ", "10", "PING1,10;"},
     .irregularRows = Cells{0x77DD, 0x7809, 0x781B, 0x782C}},
    {.first = 0x7830, .firstRow = RowCells{"pēng", "Pēng", "PĒNG", "ㄆㄥ", "10", "PENG1,10;"},
     .lastRow = RowCells{"duì", "Duì", "DUÌ", "ㄉㄨㄟˋ", "13", "DUI4,13;"},
     .irregularRows = Cells{0x783D, 0x784A, 0x784C, 0x7853, 0x7858, 0x7859, 0x7874, 0x787E}},
    {.first = 0x7894, .firstRow = RowCells{"wǔ", "Wǔ", "WǓ", "ㄨˇ", "13", "WU3,13;"},
     .lastRow = RowCells{"lín", "Lín", "LÍN", "ㄌㄧㄣˊ", "17", "LIN2,17;"},
     .irregularRows = Cells{0x78A1, 0x78A8, 0x78B7, 0x78EE}},
    {.first = 0x78F8, .firstRow = RowCells{"dìng", "Dìng", "DÌNG", "ㄉㄧㄥˋ", "17", "DING4,17;"},
     .lastRow = RowCells{"qū", "Qū", "QŪ", "ㄑㄩ", "9", "QU1,09;"},
     .irregularRows = Cells{0x7902, 0x7916, 0x7922, 0x7947}},
    {.first = 0x795C, .firstRow = RowCells{"hù", "Hù", "HÙ", "ㄏㄨˋ", "9", "HU4,09;"},
     .lastRow = RowCells{"tū", "Tū", "TŪ", "ㄊㄨ", "7", "TU1,07;"},
     .irregularRows = Cells{0x7981, 0x7994, 0x79A2, 0x79A3, 0x79AA}},
};

// kRoutines here takes another shape: each routine gives its first and last row in full, plus
// irregularRows, the rows that are not ordinary. These add to 4+8+7+0+3+4+1+6+3+4+8+4+4+5 = 61 =
// 7+2+52, all of the block's non-ordinary rows. Routine 0x74AC holds six of the seven placeholders
// and 0x74F2, and 0x7510 holds the seventh, 0x7553. A last row may be irregular itself: 0x77CB lěi
// with "·ㄌㄟ" ends 0x7768 and is in its irregularRows.
TEST(Block7448, FiguresOfEachRoutine)
{
    // Each routine's .first is again 0x64 past the one before, from 0x7448 to 0x795C.
    ExpectRoutines(kRoutines, "kRoutines");
}

// Every row that is not an ordinary row, all six cells.
const RowCase kRows[] = {
    {0x7452, {"chàng", "Chàng", "CHÀNG", "ㄧㄤˊ", "13", "CHANG4,13;"}},
    {0x7471, {"tiàn", "Tiàn", "TIÀN", "ㄊㄧㄢˇ", "14", "TIAN4,14;"}},
    {0x7485, {"zǎo", "Zǎo", "ZǍO", "ㄙㄨㄛˇ", "15", "ZAO3,15;"}},
    {0x74A4, {"huì", "Huì", "HUÌ", "·ㄏㄨㄟ", "16", "HUI4,16;"}},
    {0x74B4, {"chǔ", "Chǔ", "CHǓ", "·ㄔㄨ", "17", "CHU3,17;"}},
    {0x74E7, {"none", "None", "NONE", ".ㄋㄨㄥ", "6", "NONE5,06;"}},
    {0x74F0, {"none", "None", "NONE", ".ㄋㄨㄥ", "8", "NONE5,08;"}},
    {0x74F1, {"none", "None", "NONE", ".ㄋㄨㄥ", "8", "NONE5,08;"}},
    {0x74F2, {"wa", "Wa", "WA", "ㄊㄨㄣˊㄨㄚˇ", "8", "WA5,08;"}},
    {0x74F8, {"none", "None", "NONE", ".ㄋㄨㄥ", "10", "NONE5,10;"}},
    {0x74FC, {"none", "None", "NONE", ".ㄋㄨㄥ", "11", "NONE5,11;"}},
    {0x7505, {"none", "None", "NONE", ".ㄋㄨㄥ", "13", "NONE5,13;"}},
    {0x752F, {"níng", "Níng", "NÍNG", "ㄋㄧㄥˋ", "12", "NING2,12;"}},
    {0x753A, {"tǐng", "Tǐng", "TǏNG", "ㄉㄧㄥ", "7", "TING3,07;"}},
    {0x7553, {"none", "None", "NONE", ".ㄋㄨㄥ", "9", "NONE5,09;"}},
    {0x755C, {"xù", "Xù", "XÙ", "ㄔㄨˋ", "10", "XU4,10;"}},
    {0x755F, {"cè", "Cè", "CÈ", "ㄐㄧ", "10", "CE4,10;"}},
    {0x7560, {"zāi", "Zāi", "ZĀI", "ㄊㄧㄢˊ", "10", "ZAI1,10;"}},
    {0x7569, {"yī", "Yī", "YĪ", "·ㄧ", "11", "YI1,11;"}},
    {0x7608, {"zhì", "Zhì", "ZHÌ", "ㄔˋ", "14", "ZHI4,14;"}},
    {0x762A, {"biē", "Biē", "BIĒ", "ㄅㄧㄝˇ", "15", "BIE1,15;"}},
    {0x7635, {"zhài", "Zhài", "ZHÀI", "·ㄓㄞ", "16", "ZHAI4,16;"}},
    {0x765F, {"biē", "Biē", "BIĒ", "ㄅㄧㄝˇ", "19", "BIE1,19;"}},
    {0x7666, {"mèng", "Mèng", "MÈNG", "ㄇㄛˋ", "20", "MENG4,20;"}},
    {0x7680, {"jí", "Jí", "JÍ", "ㄅㄧ", "7", "JI2,07;"}},
    {0x7684, {"de", "De", "DE", "·ㄉㄜ", "8", "DE5,08;"}},
    {0x76AA, {"lì", "Lì", "LÌ", "ㄅㄛ", "20", "LI4,20;"}},
    {0x772D, {"guì", "Guì", "GUÌ", "ㄙㄨㄟ", "11", "GUI4,11;"}},
    {0x7740, {"zhuó", "Zhuó", "ZHUÓ", "·ㄓㄜ", "11", "ZHUO2,11;"}},
    {0x7744, {"qiáo", "Qiáo", "QIÁO", "ㄕㄠˋ", "12", "QIAO2,12;"}},
    {0x775D, {"lí", "Lí", "LÍ", "·ㄌㄧ", "13", "LI2,13;"}},
    {0x7762, {"huī", "Huī", "HUĪ", "ㄙㄨㄟ", "13", "HUI1,13;"}},
    {0x7765, {"bì", "Bì", "BÌ", "ㄆㄧˋ", "13", "BI4,13;"}},
    {0x779C, {"lóu", "Lóu", "LÓU", "ㄌㄡ", "16", "LOU2,16;"}},
    {0x77C7, {"mēng", "Mēng", "MĒNG", "ㄇㄥˊ", "18", "MENG1,18;"}},
    {0x77CB, {"lěi", "Lěi", "LĚI", "·ㄌㄟ", "19", "LEI3,19;"}},
    {0x77DD, {"jīn", "Jīn", "JĪN", "ㄍㄨㄢ", "10", "JIN1,10;"}},
    {0x7809, {"xū", "Xū", "XŪ", "ㄏㄨㄚ", "9", "XU1,09;"}},
    {0x781B, {"jīn", "Jīn", "JĪN", "·ㄐㄧㄣ", "9", "JIN1,09;"}},
    {0x782C, {"lì", "Lì", "LÌ", "ㄌㄚˊ", "10", "LI4,10;"}},
    {0x783D, {"yòng", "Yòng", "YÒNG", "·ㄩㄥ", "10", "YONG4,10;"}},
    {0x784A, {"wěi", "Wěi", "WĚI", "ㄏㄨㄟˋ", "11", "WEI3,11;"}},
    {0x784C, {"luò", "Luò", "LUÒ", "ㄍㄜˋ", "11", "LUO4,11;"}},
    {0x7853, {"lǎo", "Lǎo", "LǍO", "·ㄌㄠ", "11", "LAO3,11;"}},
    {0x7858, {"qíng", "Qíng", "QÍNG", "·ㄑㄧㄥ", "11", "QING2,11;"}},
    {0x7859, {"wéi", "Wéi", "WÉI", "ㄨㄟˋ", "11", "WEI2,11;"}},
    {0x7874, {"huā", "Huā", "HUĀ", "·ㄏㄨㄚ", "12", "HUA1,12;"}},
    {0x787E, {"zhuì", "Zhuì", "ZHUÌ", "ㄔㄨㄟˊ", "13", "ZHUI4,13;"}},
    {0x78A1, {"zhóu", "Zhóu", "ZHÓU", "·ㄓㄡ", "14", "ZHOU2,14;"}},
    {0x78A8, {"wěi", "Wěi", "WĚI", "ㄨㄟˋ", "14", "WEI3,14;"}},
    {0x78B7, {"dùn", "Dùn", "DÙN", "·ㄉㄨㄣ", "14", "DUN4,14;"}},
    {0x78EE, {"lún", "Lún", "LÚN", "·ㄌㄨㄣ", "16", "LUN2,16;"}},
    {0x7902, {"xī", "Xī", "XĪ", "·ㄒㄧ", "17", "XI1,17;"}},
    {0x7916, {"yù", "Yù", "YÙ", "·ㄩ", "18", "YU4,18;"}},
    {0x7922, {"yǎng", "Yǎng", "YǍNG", "·ㄧㄤ", "19", "YANG3,19;"}},
    {0x7947, {"zhǐ", "Zhǐ", "ZHǏ", "ㄑㄧˊ", "8", "ZHI3,08;"}},
    {0x7981, {"jīn", "Jīn", "JĪN", "ㄐㄧㄣˋ", "13", "JIN1,13;"}},
    {0x7994, {"tí", "Tí", "TÍ", "ㄓ", "13", "TI2,13;"}},
    {0x79A2, {"tà", "Tà", "TÀ", "ㄊㄚ", "14", "TA4,14;"}},
    {0x79A3, {"fù", "Fù", "FÙ", "·ㄈㄨ", "14", "FU4,14;"}},
    {0x79AA, {"shàn", "Shàn", "SHÀN", "ㄔㄢˊ", "16", "SHAN4,16;"}},
};

// kRows lists exactly those 61 rows in code-point order, with all six cells. Each placeholder
// keeps "NONE5" with its own padded stroke count, as 0x74E7 has "NONE5,06;".
TEST(Block7448, RowsOfTheBlock)
{
    ExpectRows(kRows, "kRows");
}

// Every row whose Zhuyin is not the one the rule gives, and how it departs.
const Departure kDepartures[] = {
    {0x7452, kOtherSyllable}, {0x7471, kOtherTone}, {0x7485, kOtherSyllable}, {0x74A4, kOtherTone},
    {0x74B4, kOtherTone}, {0x74F2, kSeveralSyllables}, {0x752F, kOtherTone},
    {0x753A, kOtherSyllable}, {0x755C, kOtherSyllable}, {0x755F, kOtherSyllable},
    {0x7560, kOtherSyllable}, {0x7569, kOtherTone}, {0x7608, kOtherSyllable}, {0x762A, kOtherTone},
    {0x7635, kOtherTone}, {0x765F, kOtherTone}, {0x7666, kOtherSyllable}, {0x7680, kOtherSyllable},
    {0x76AA, kOtherSyllable}, {0x772D, kOtherSyllable}, {0x7740, kOtherSyllable},
    {0x7744, kOtherSyllable}, {0x775D, kOtherTone}, {0x7762, kOtherSyllable},
    {0x7765, kOtherSyllable}, {0x779C, kOtherTone}, {0x77C7, kOtherTone}, {0x77CB, kOtherTone},
    {0x77DD, kOtherSyllable}, {0x7809, kOtherSyllable}, {0x781B, kOtherTone},
    {0x782C, kOtherSyllable}, {0x783D, kOtherTone}, {0x784A, kOtherSyllable},
    {0x784C, kOtherSyllable}, {0x7853, kOtherTone}, {0x7858, kOtherTone}, {0x7859, kOtherTone},
    {0x7874, kOtherTone}, {0x787E, kOtherSyllable}, {0x78A1, kOtherTone}, {0x78A8, kOtherTone},
    {0x78B7, kOtherTone}, {0x78EE, kOtherTone}, {0x7902, kOtherTone}, {0x7916, kOtherTone},
    {0x7922, kOtherTone}, {0x7947, kOtherSyllable}, {0x7981, kOtherTone}, {0x7994, kOtherSyllable},
    {0x79A2, kOtherTone}, {0x79A3, kOtherTone}, {0x79AA, kOtherSyllable},
};

// kDepartures lists 53 rows: the 52 counted in ownZhuyin plus 0x74F2, tagged kSeveralSyllables.
// The placeholders and 0x7684 are not listed.
TEST(Block7448, ZhuyinDepartures)
{
    // The range comes from kBlock, as in the other blocks.
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
}

// A row's stroke count, as the service answers it.
struct StrokeCase {
    // Row and CodePointName take this as the code point. Its Where() gives the place handed to
    // PinPlace::Entry when the entry is reported.
    Written<std::uint32_t> codePoint;
    // The stroke cell as text, unpadded like the fifth cell, so "5" and not "05".
    const char* strokes;
};

// Stroke counts around the places where they do not rise with the code point.
const StrokeCase kStrokesAroundFalls[] = {
    {0x7518, "5"}, {0x751F, "5"}, {0x7528, "5"}, {0x7530, "5"}, {0x753A, "7"}, {0x753B, "8"},
    {0x753C, "7"}, {0x7562, "10"}, {0x7570, "11"}, {0x758B, "5"}, {0x7592, "5"}, {0x75B5, "11"},
    {0x75BA, "9"}, {0x75FE, "12"}, {0x760F, "13"}, {0x7610, "13"}, {0x7611, "13"}, {0x7614, "13"},
    {0x761F, "14"}, {0x7623, "14"}, {0x7625, "14"}, {0x7626, "14"}, {0x7627, "14"}, {0x7629, "14"},
    {0x763B, "16"}, {0x763C, "15"}, {0x763D, "16"}, {0x7643, "16"}, {0x764A, "15"}, {0x7658, "17"},
    {0x7664, "18"}, {0x766E, "21"}, {0x7676, "5"}, {0x767D, "5"}, {0x7689, "11"}, {0x768D, "9"},
    {0x76A2, "17"}, {0x76A3, "15"}, {0x76A4, "17"}, {0x76AE, "5"}, {0x76BF, "5"}, {0x76DA, "12"},
    {0x76DB, "11"}, {0x76DC, "12"}, {0x76EE, "5"}, {0x770E, "10"}, {0x7725, "11"}, {0x7726, "11"},
    {0x7728, "9"}, {0x772C, "10"}, {0x772D, "11"}, {0x773F, "10"}, {0x7741, "11"}, {0x776F, "14"},
    {0x7770, "13"}, {0x7771, "14"}, {0x77B0, "16"}, {0x77B1, "15"}, {0x77C5, "19"}, {0x77C6, "18"},
    {0x77C7, "18"}, {0x77C8, "19"}, {0x77CD, "20"}, {0x77CE, "19"}, {0x77CF, "20"}, {0x77D1, "21"},
    {0x77D2, "20"}, {0x77D3, "22"}, {0x77D8, "25"}, {0x77D9, "24"}, {0x77DA, "26"}, {0x77DB, "5"},
    {0x77E2, "5"}, {0x77F3, "5"}, {0x780F, "9"}, {0x7810, "8"}, {0x7811, "9"}, {0x7825, "10"},
    {0x7826, "11"}, {0x7827, "10"}, {0x782C, "10"}, {0x782D, "9"}, {0x782E, "10"}, {0x785F, "11"},
    {0x786D, "11"}, {0x787F, "13"}, {0x7880, "11"}, {0x7881, "13"}, {0x789B, "16"}, {0x789D, "14"},
    {0x78A2, "13"}, {0x78A4, "13"}, {0x78B0, "13"}, {0x78B9, "14"}, {0x78BA, "15"}, {0x78C0, "14"},
    {0x78C1, "14"}, {0x78C6, "14"}, {0x78C8, "14"}, {0x78CB, "14"}, {0x78D3, "14"}, {0x78D6, "16"},
    {0x78D9, "15"}, {0x78DA, "16"}, {0x78DD, "15"}, {0x78E4, "15"}, {0x78EE, "16"}, {0x78EF, "17"},
    {0x78F2, "16"}, {0x78F7, "17"}, {0x78FA, "16"}, {0x7906, "18"}, {0x790D, "17"}, {0x7917, "19"},
    {0x791A, "18"}, {0x791C, "18"}, {0x791E, "18"}, {0x7920, "18"}, {0x7921, "18"}, {0x7924, "19"},
    {0x7926, "19"}, {0x792A, "19"}, {0x7933, "21"}, {0x7934, "21"}, {0x7939, "24"}, {0x793A, "5"},
    {0x793B, "4"}, {0x7941, "6"}, {0x7958, "10"},
};

// A run covers the rows from `from` to `to` inclusive, with the count most of them hold and every
// row that holds another.
struct StrokeRun {
    // Only `from` is Written, so a run is reported at its first code point.
    Written<std::uint32_t> from;
    // The bound is inclusive; a `to` below `from` gives an empty run with no others.
    std::uint32_t to;
    int usual;
    // A std::map is ordered by code point, so it compares equal to the map the test builds however
    // the entry lists its pairs.
    std::map<std::uint32_t, int> others;
};

// A run as the C++ text of its entry.
std::string RunLiteral(std::uint32_t from, std::uint32_t to, int usual,
                       const std::map<std::uint32_t, int>& others)
{
    // Writes the opening "{from, to, usual, {" from CodePointLiteral and Literal.
    std::string text = std::string("{")
                           .append(CodePointLiteral(from))
                           .append(", ")
                           .append(CodePointLiteral(to))
                           .append(", ")
                           .append(Literal(usual))
                           .append(", {");
    // Pairs come out in rising code-point order.
    for (const auto& [codePoint, strokes] : others) {
        // After ", {" the last character is '{', so the first pair gets no separator; each later
        // pair follows a '}' and gets ", ".
        if (text.back() != '{') text += ", ";
        text.append("{").append(CodePointLiteral(codePoint)).append(", ").append(Literal(strokes)).append("}");
    }
    // The first brace closes the others and the second closes the run. An empty map yields "{}}".
    return text + "}}";
}

// Runs of stroke counts: among the rows of N from … to …, these hold M.
const StrokeRun kStrokeRuns[] = {
    {0x770E, 0x772C, 10, {{0x7725, 11}, {0x7726, 11}, {0x7728, 9}}},
    {0x772D, 0x7741, 11, {{0x773F, 10}}},
    {0x789D, 0x78B9, 14, {{0x78A2, 13}, {0x78A4, 13}, {0x78B0, 13}}},
    {0x78BA, 0x78D9, 15, {{0x78C0, 14}, {0x78C1, 14}, {0x78C6, 14}, {0x78C8, 14}, {0x78CB, 14},
                          {0x78D3, 14}, {0x78D6, 16}}},
    {0x78DA, 0x78EE, 16, {{0x78DD, 15}, {0x78E4, 15}}},
    {0x78EF, 0x78F7, 17, {{0x78F2, 16}}},
    {0x7917, 0x7924, 19, {{0x791A, 18}, {0x791C, 18}, {0x791E, 18}, {0x7920, 18}, {0x7921, 18}}},
};

// Both tables are held against the service's stroke counts, and each differing entry goes to
// ReportPin; there is no EXPECT here.
TEST(Block7448, StrokeCountsThatDoNotRise)
{
    // Cases sit on both sides of each fall, e.g. 0x763B has 16, 0x763C has 15 and 0x763D has 16.
    for (const StrokeCase& s : kStrokesAroundFalls) {
        // The counts are compared as text, so the answer must match the written string exactly.
        const std::string& answered = Row(s.codePoint).strokes;
        if (answered == s.strokes) continue;
        // This opening is shared by the written and the answered entry text.
        const std::string entry = std::string("{").append(CodePointLiteral(s.codePoint)).append(", ");
        // ReportPin gets the entry as written, then the entry with the answered count in both
        // remaining arguments.
        ReportPin(PinPlace::Entry(s.codePoint.Where()),
                  "the entry of `kStrokesAroundFalls` for " + CodePointName(s.codePoint),
                  entry + Literal(std::string(s.strokes)) + "}", entry + Literal(answered) + "}",
                  entry + Literal(answered) + "}");
    }
    for (const StrokeRun& run : kStrokeRuns) {
        std::map<std::uint32_t, int> others;
        // Rows from run.from through run.to are visited, both included.
        for (std::uint32_t c = run.from; c <= run.to; ++c) {
            // atoi reads the leading digits; a cell with none gives 0, which is no usual count
            // here, so such a row lands in others.
            const int strokes = std::atoi(Row(c).strokes.c_str());
            // Example: run 0x772D–0x7741 has usual 11, and only 0x773F answers 10, so others is
            // {0x773F: 10}, which matches the entry.
            if (strokes != run.usual) others[c] = strokes;
        }
        // The maps match only with the same rows and the same counts. A row that newly departs, or
        // one that now holds the usual count, both make the run differ.
        if (others == run.others) continue;
        // The answered entry keeps from, to and usual and replaces only the others.
        const std::string answered = RunLiteral(run.from, run.to, run.usual, others);
        ReportPin(PinPlace::Entry(run.from.Where()),
                  "the entry of `kStrokeRuns` from " + CodePointName(run.from) + " to " + CodePointName(run.to),
                  RunLiteral(run.from, run.to, run.usual, run.others), answered, answered);
    }
}

}  // namespace
}  // namespace rubytest
