// The rows of U+9518–U+9A8F, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// Holds the expected figures for the code points U+9518 to U+9A8F and hands each table, labelled
// with its own name, to a check from RowChecks.h inside a Google Test case. kBlock gives totals
// for the whole range, kPositions single cells of the flat table, kRoutines the figures of each
// run of 100 code points, kRows whole rows, and kDepartures every row whose Zhuyin departs from
// the rule. The totals agree with each other: the tone counts add to 344 + 407 + 192 + 456 + 1 =
// 1400, which is 0x9A8F − 0x9518 + 1, and 1353 ordinary rows plus 46 with their own Zhuyin plus 1
// neutral row also give 1400.
const BlockFigures kBlock = {
    .first = 0x9518, .last = 0x9A8F,
    .tones = Counts{{1, 344}, {2, 407}, {3, 192}, {4, 456}, {5, 1}},
    .ordinary = 1353, .placeholder = 0, .ownZhuyin = 46,
    .neutralRows = Cells{0x97A1},
    .otherTone = 21, .otherSyllable = 25, .severalSyllables = 0,
    .leadingDotRows = Cells{0x95CE, 0x96A1, 0x974E, 0x974F, 0x9786, 0x97A1, 0x98AA, 0x9942, 0x99F2},
    .zhuyinToneCounts = std::map<std::string, int>{{"\u00B7", 9}, {".", 0}},
    .umlautRows = Cells{0x95AD, 0x95FE, 0x9A62, 0x9A74},
    .strokeMin = 2, .strokeMax = 39,
    .distinctStrokes = 30,
    .pinyinMinLength = 1u, .pinyinMaxLength = 6u,
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u,
};

// Besides the stated figures, this test rebuilds three sets from Compute and Row over the same
// range and compares them with fixed values.
TEST(Block9518, FiguresOfTheWholeBlock)
{
    // The block checks run first. The steps after them check things that kBlock gives only as a
    // count or as a bare list.
    ExpectBlock(kBlock, "kBlock");
    const Figures f = Compute(kBlock.first, kBlock.last);
    // This is a set, so the four ü rows (U+95AD, U+95FE, U+9A62, U+9A74), which all read lǘ in
    // kRows, collapse into the one expected element. Any ü row with another reading would add a
    // second element and fail.
    std::set<std::string> umlaut;
    for (const std::uint32_t c : f.umlautRows) umlaut.insert(Row(c).pinyin);
    ExpectFigure("the Pinyin of the rows with ü", umlaut, std::set<std::string>{"lǘ"});
    std::set<int> counts;
    // Only the keys of f.strokes are kept. The expected set runs from 2 through 30 and then 39,
    // which is 29 + 1 = 30 values, the same as distinctStrokes in kBlock.
    for (const auto& [strokes, rows] : f.strokes) counts.insert(strokes);
    ExpectFigure("the stroke counts from U+9518 to U+9A8F", counts,
                 std::set<int>{2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                               17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 39});
    // Collects, in code-point order, the rows at the two ends of the stroke range. 2 is strokeMin
    // and 39 is strokeMax, and the test s >= 30 also catches the two 30-stroke rows U+9962 and
    // U+9A6B next to the 39-stroke U+9750.
    Cells extremes;
    for (std::uint32_t c = kBlock.first; c <= kBlock.last; ++c) {
        // std::atoi reads the stroke cell as written, so "39" becomes 39. Text that does not start
        // with a digit gives 0, which passes neither test, so that row is left out.
        const int s = std::atoi(Row(c).strokes.c_str());
        if (s == 2 || s >= 30) extremes.push_back(c);
    }
    // All four rows appear in kRows with these counts: U+961D has 2, U+9750 has 39, U+9962 has 30
    // and U+9A6B has 30.
    ExpectFigure("the rows of 2 strokes or 30 and more", extremes, Cells{0x961D, 0x9750, 0x9962, 0x9A6B});
}

// Each position indexes a flat table of six cells per code point, counted from U+4E00, in the
// order of RowCells: cell 0 is the Pinyin, cell 3 the Zhuyin and cell 5 the key. For example,
// 109200 / 6 = 18200 = 0x4718, which is cell 0 of U+9518 (nuò). 117599 = 19599 × 6 + 5 is the key
// of U+9A8F (JUN4,10;). 110445 and 114411 are the Zhuyin cells (offset 3) of U+95E7 and U+987C.
const PositionCase kPositions[] = {
    {109200, "nuò"}, {117599, "JUN4,10;"},
    // U+95E7 keeps its six cells, so U+95E8 begins at (code point − U+4E00) × 6
    {110445, "ㄊㄚ"}, {110448, "mén"}, {114411, "ㄒㄩ"},
};

// Every case pairs a table index with the text given for that cell.
TEST(Block9518, FillsItsPositionsOfTheTable)
{
    ExpectPositions(kPositions, "kPositions");
}

// The figures of each routine: its first and last row, its tones, its rows with a Zhuyin of their
// own, with ü and with the dot, its stroke counts, and where they are pinned, its steps
// back in stroke count along the code points and its distinct Pinyin and Zhuyin.
const RoutineFigures kRoutines[] = {
    {.first = 0x9518, .firstRow = RowCells{"nuò", "Nuò", "NUÒ", "ㄋㄨㄛˋ", "13", "NUO4,13;"},
     .lastRow = RowCells{"dié", "Dié", "DIÉ", "ㄉㄧㄝˊ", "12", "DIE2,12;"},
     .tones = Counts{{1, 26}, {2, 31}, {3, 13}, {4, 30}}, .ownZhuyin = 5, .umlautCount = 0,
     .leadingDotCount = 0, .strokeMin = 7, .strokeMax = 22, .strokeFallCount = 4},
    {.first = 0x957C, .firstRow = RowCells{"jié", "Jié", "JIÉ", "ㄐㄧㄝˊ", "15", "JIE2,15;"},
     .lastRow = RowCells{"xì", "Xì", "XÌ", "ㄒㄧˋ", "20", "XI4,20;"},
     .tones = Counts{{1, 23}, {2, 29}, {3, 14}, {4, 34}}, .ownZhuyin = 4, .umlautCount = 1,
     .leadingDotCount = 1, .strokeMin = 4, .strokeMax = 21, .strokeFallCount = 5},
    {.first = 0x95E0, .firstRow = RowCells{"huì", "Huì", "HUÌ", "ㄏㄨㄟˋ", "20", "HUI4,20;"},
     .lastRow = RowCells{"bǐng", "Bǐng", "BǏNG", "ㄅㄧㄥˇ", "7", "BING3,07;"},
     .tones = Counts{{1, 21}, {2, 28}, {3, 18}, {4, 33}}, .ownZhuyin = 2, .umlautCount = 1,
     .leadingDotCount = 0, .strokeMin = 2, .strokeMax = 21, .strokeFallCount = 4},
    {.first = 0x9644, .firstRow = RowCells{"fù", "Fù", "FÙ", "ㄈㄨˋ", "7", "FU4,07;"},
     .lastRow = RowCells{"suì", "Suì", "SUÌ", "ㄙㄨㄟˋ", "14", "SUI4,14;"},
     .tones = Counts{{1, 17}, {2, 31}, {3, 18}, {4, 34}}, .ownZhuyin = 4, .umlautCount = 0,
     .leadingDotCount = 1, .strokeMin = 7, .strokeMax = 15, .strokeFallCount = 5},
    {.first = 0x96A8, .firstRow = RowCells{"suí", "Suí", "SUÍ", "ㄙㄨㄟˊ", "14", "SUI2,14;"},
     .lastRow = RowCells{"qī", "Qī", "QĪ", "ㄑㄧ", "16", "QI1,16;"},
     .tones = Counts{{1, 22}, {2, 35}, {3, 11}, {4, 32}}, .ownZhuyin = 4, .umlautCount = 0,
     .leadingDotCount = 0, .strokeMin = 8, .strokeMax = 28, .strokeFallCount = 11},
    {.first = 0x970C, .firstRow = RowCells{"zhōu", "Zhōu", "ZHŌU", "ㄓㄡ", "16", "ZHOU1,16;"},
     .lastRow = RowCells{"dù", "Dù", "DÙ", "ㄉㄨˋ", "12", "DU4,12;"},
     .tones = Counts{{1, 22}, {2, 23}, {3, 5}, {4, 50}}, .ownZhuyin = 7, .umlautCount = 0,
     .leadingDotCount = 2, .strokeMin = 8, .strokeMax = 39, .strokeFallCount = 11},
    {.first = 0x9770, .firstRow = RowCells{"wù", "Wù", "WÙ", "ㄨˋ", "12", "WU4,12;"},
     .lastRow = RowCells{"hán", "Hán", "HÁN", "ㄏㄢˊ", "17", "HAN2,17;"},
     .tones = Counts{{1, 30}, {2, 28}, {3, 12}, {4, 29}, {5, 1}}, .ownZhuyin = 2, .umlautCount = 0,
     .leadingDotCount = 2, .strokeMin = 9, .strokeMax = 29, .strokeFallCount = 8},
    {.first = 0x97D4, .firstRow = RowCells{"chàng", "Chàng", "CHÀNG", "ㄔㄤˋ", "17", "CHANG4,17;"},
     .lastRow = RowCells{"hàn", "Hàn", "HÀN", "ㄏㄢˋ", "16", "HAN4,16;"},
     .tones = Counts{{1, 22}, {2, 27}, {3, 20}, {4, 31}}, .ownZhuyin = 3, .umlautCount = 0,
     .leadingDotCount = 0, .strokeMin = 4, .strokeMax = 24},
    {.first = 0x9838, .firstRow = RowCells{"jǐng", "Jǐng", "JǏNG", "ㄐㄧㄥˇ", "16", "JING3,16;"},
     .lastRow = RowCells{"zhuān", "Zhuān", "ZHUĀN", "ㄓㄨㄢ", "15", "ZHUAN1,15;"},
     .tones = Counts{{1, 21}, {2, 31}, {3, 20}, {4, 28}}, .ownZhuyin = 2, .umlautCount = 0,
     .leadingDotCount = 0, .strokeMin = 6, .strokeMax = 27, .strokeFallCount = 5,
     .distinctPinyin = 74, .distinctZhuyin = 74},
    {.first = 0x989C, .firstRow = RowCells{"yán", "Yán", "YÁN", "ㄧㄢˊ", "15", "YAN2,15;"},
     .lastRow = RowCells{"duò", "Duò", "DUÒ", "ㄉㄨㄛˋ", "13", "DUO4,13;"},
     .tones = Counts{{1, 40}, {2, 22}, {3, 12}, {4, 26}}, .ownZhuyin = 3, .umlautCount = 0,
     .leadingDotCount = 1, .strokeMin = 3, .strokeMax = 27, .distinctPinyin = 68,
     .distinctZhuyin = 69},
    {.first = 0x9900, .firstRow = RowCells{"hài", "Hài", "HÀI", "ㄏㄞˋ", "13", "HAI4,13;"},
     .lastRow = RowCells{"shí", "Shí", "SHÍ", "ㄕˊ", "3", "SHI2,03;"},
     .tones = Counts{{1, 20}, {2, 24}, {3, 16}, {4, 40}}, .ownZhuyin = 3, .umlautCount = 0,
     .leadingDotCount = 1, .strokeMin = 3, .strokeMax = 30, .distinctPinyin = 83,
     .distinctZhuyin = 83},
    {.first = 0x9964, .firstRow = RowCells{"dìng", "Dìng", "DÌNG", "ㄉㄧㄥˋ", "5", "DING4,05;"},
     .lastRow = RowCells{"wén", "Wén", "WÉN", "ㄨㄣˊ", "14", "WEN2,14;"},
     .tones = Counts{{1, 22}, {2, 31}, {3, 17}, {4, 30}}, .ownZhuyin = 1, .umlautCount = 0,
     .leadingDotCount = 0, .strokeMin = 5, .strokeMax = 27},
    {.first = 0x99C8, .firstRow = RowCells{"qū", "Qū", "QŪ", "ㄑㄩ", "15", "QU1,15;"},
     .lastRow = RowCells{"qiān", "Qiān", "QIĀN", "ㄑㄧㄢ", "20", "QIAN1,20;"},
     .tones = Counts{{1, 30}, {2, 34}, {3, 10}, {4, 26}}, .ownZhuyin = 3, .umlautCount = 0,
     .leadingDotCount = 1, .strokeMin = 14, .strokeMax = 20},
    {.first = 0x9A2C, .firstRow = RowCells{"chéng", "Chéng", "CHÉNG", "ㄔㄥˊ", "20", "CHENG2,20;"},
     .lastRow = RowCells{"jùn", "Jùn", "JÙN", "ㄐㄩㄣˋ", "10", "JUN4,10;"},
     .tones = Counts{{1, 28}, {2, 33}, {3, 6}, {4, 33}}, .ownZhuyin = 3, .umlautCount = 2,
     .leadingDotCount = 0, .strokeMin = 3, .strokeMax = 30},
};

// The fourteen routines start 100 code points apart, from 0x9518 up to 0x9A2C, so together they
// cover the 1400 rows of kBlock. Each routine's tone counts add to 100, for example 26 + 31 + 13 +
// 30 for the first. The routine at 0x9770 holds the block's one tone-5 row, U+97A1.
TEST(Block9518, FiguresOfEachRoutine)
{
    // The routines' umlautCount values sum to 4 and their leadingDotCount values sum to 9, the
    // lengths of umlautRows and leadingDotRows. Their ownZhuyin values sum to
    // 5+4+2+4+4+7+2+3+2+3+3+1+3+3 = 46.
    ExpectRoutines(kRoutines, "kRoutines");
}

// The rows whose Zhuyin spells another reading than their Pinyin, the row without a tone mark,
// U+95E7 and U+987C, whose Zhuyin is the one the rules spell for their Pinyin, and the other rows
// these checks single out.
const RowCase kRows[] = {
    {0x952A, {"huò", "Huò", "HUÒ", "ㄏㄨㄛ", "13", "HUO4,13;"}},
    {0x9550, {"gǎo", "Gǎo", "GǍO", "ㄏㄠˋ", "15", "GAO3,15;"}},
    {0x955D, {"dí", "Dí", "DÍ", "ㄉㄧ", "16", "DI2,16;"}},
    {0x9566, {"duī", "Duī", "DUĪ", "ㄉㄨㄣ", "17", "DUI1,17;"}},
    {0x956A, {"qiǎng", "Qiǎng", "QIǍNG", "ㄑㄧㄤ", "17", "QIANG3,17;"}},
    {0x958C, {"kāng", "Kāng", "KĀNG", "ㄎㄤˋ", "12", "KANG1,12;"}},
    {0x9596, {"shuǐ", "Shuǐ", "SHUǏ", "ㄌㄠˋ", "12", "SHUI3,12;"}},
    {0x95A4, {"hé", "Hé", "HÉ", "ㄍㄜˊ", "14", "HE2,14;"}},
    {0x95CE, {"quán", "Quán", "QUÁN", "·ㄑㄩㄢ", "17", "QUAN2,17;"}},
    {0x95F7, {"mèn", "Mèn", "MÈN", "ㄇㄣ", "7", "MEN4,07;"}},
    {0x9619, {"quē", "Quē", "QUĒ", "ㄑㄩㄝˋ", "13", "QUE1,13;"}},
    {0x9674, {"pī", "Pī", "PĪ", "ㄆㄧˊ", "10", "PI1,10;"}},
    {0x9691, {"qí", "Qí", "QÍ", "ㄍㄞˋ", "12", "QI2,12;"}},
    {0x9697, {"wěi", "Wěi", "WĚI", "ㄎㄨㄟˊ", "11", "WEI3,11;"}},
    {0x96A1, {"sà", "Sà", "SÀ", "·ㄙㄚ", "13", "SA4,13;"}},
    {0x96A9, {"ào", "Ào", "ÀO", "ㄩˋ", "14", "AO4,14;"}},
    {0x96BD, {"jùn", "Jùn", "JÙN", "ㄐㄩㄢˋ", "10", "JUN4,10;"}},
    {0x96CB, {"jùn", "Jùn", "JÙN", "ㄐㄩㄢˋ", "12", "JUN4,12;"}},
    {0x9705, {"zhá", "Zhá", "ZHÁ", "ㄓㄚˋ", "15", "ZHA2,15;"}},
    {0x9732, {"lòu", "Lòu", "LÒU", "ㄌㄨˋ", "21", "LOU4,21;"}},
    {0x9748, {"lìng", "Lìng", "LÌNG", "ㄌㄧㄥˊ", "24", "LING4,24;"}},
    {0x974E, {"hè", "Hè", "HÈ", "·ㄏㄜ", "27", "HE4,27;"}},
    {0x974F, {"hè", "Hè", "HÈ", "·ㄏㄜ", "29", "HE4,29;"}},
    {0x9753, {"jìng", "Jìng", "JÌNG", "ㄌㄧㄤˋ", "12", "JING4,12;"}},
    {0x975A, {"jìng", "Jìng", "JÌNG", "ㄌㄧㄤˋ", "15", "JING4,15;"}},
    {0x976C, {"jiān", "Jiān", "JIĀN", "ㄑㄧㄢˊ", "12", "JIAN1,12;"}},
    {0x9786, {"bǐng", "Bǐng", "BǏNG", "·ㄅㄧㄥ", "14", "BING3,14;"}},
    {0x97AC, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢ", "17", "JIAN4,17;"}},
    {0x980A, {"xù", "Xù", "XÙ", "ㄒㄩ", "13", "XU4,13;"}},
    {0x9821, {"jié", "Jié", "JIÉ", "ㄒㄧㄝˊ", "15", "JIE2,15;"}},
    {0x9835, {"jūn", "Jūn", "JŪN", "ㄩㄣ", "16", "JUN1,16;"}},
    {0x983B, {"bīn", "Bīn", "BĪN", "ㄆㄧㄣˊ", "16", "BIN1,16;"}},
    {0x9889, {"jié", "Jié", "JIÉ", "ㄒㄧㄝˊ", "12", "JIE2,12;"}},
    {0x98A9, {"biāo", "Biāo", "BIĀO", "ㄉㄧㄡ", "12", "BIAO1,12;"}},
    {0x98AA, {"guā", "Guā", "GUĀ", "·ㄍㄨㄚ", "12", "GUA1,12;"}},
    {0x98C2, {"liù", "Liù", "LIÙ", "ㄌㄧㄠˊ", "20", "LIU4,20;"}},
    {0x990E, {"lè", "Lè", "LÈ", "ㄍㄜ", "14", "LE4,14;"}},
    {0x993E, {"liù", "Liù", "LIÙ", "ㄌㄧㄡˊ", "18", "LIU4,18;"}},
    {0x9942, {"wēn", "Wēn", "WĒN", "·ㄨㄣ", "17", "WEN1,17;"}},
    {0x998F, {"liù", "Liù", "LIÙ", "ㄌㄧㄡˊ", "13", "LIU4,13;"}},
    {0x99D8, {"tái", "Tái", "TÁI", "ㄉㄞˋ", "15", "TAI2,15;"}},
    {0x99F2, {"zhōu", "Zhōu", "ZHŌU", "·ㄓㄡ", "16", "ZHOU1,16;"}},
    {0x9A03, {"sì", "Sì", "SÌ", "ㄞˊ", "17", "SI4,17;"}},
    {0x9A43, {"piào", "Piào", "PIÀO", "ㄅㄧㄠ", "21", "PIAO4,21;"}},
    {0x9A4F, {"zhàn", "Zhàn", "ZHÀN", "ㄔㄢˇ", "22", "ZHAN4,22;"}},
    {0x9A80, {"tái", "Tái", "TÁI", "ㄉㄞˋ", "8", "TAI2,08;"}},
    {0x97A1, {"la", "La", "LA", "·ㄌㄚ", "17", "LA5,17;"}},
    {0x95E7, {"tā", "Tā", "TĀ", "ㄊㄚ", "21", "TA1,21;"}},
    {0x987C, {"xū", "Xū", "XŪ", "ㄒㄩ", "10", "XU1,10;"}},
    {0x95AD, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "14", "LV2,14;"}},
    {0x95FE, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "9", "LV2,09;"}},
    {0x9A62, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "26", "LV2,26;"}},
    {0x9A74, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "7", "LV2,07;"}},
    {0x961D, {"fǔ", "Fǔ", "FǓ", "ㄈㄨˇ", "2", "FU3,02;"}},
    {0x9750, {"bìng", "Bìng", "BÌNG", "ㄅㄧㄥˋ", "39", "BING4,39;"}},
    {0x9962, {"náng", "Náng", "NÁNG", "ㄋㄤˊ", "30", "NANG2,30;"}},
    {0x9A6B, {"biāo", "Biāo", "BIĀO", "ㄅㄧㄠ", "30", "BIAO1,30;"}},
    {0x9537, {"è", "È", "È", "ㄜˋ", "14", "E4,14;"}},
    {0x953F, {"āi", "Āi", "ĀI", "ㄞ", "14", "AI1,14;"}},
    {0x957A, {"ǎo", "Ǎo", "ǍO", "ㄠˇ", "11", "AO3,11;"}},
    {0x95D6, {"chuǎng", "Chuǎng", "CHUǍNG", "ㄔㄨㄤˇ", "18", "CHUANG3,18;"}},
    {0x97A5, {"ēng", "Ēng", "ĒNG", "ㄥ", "18", "ENG1,18;"}},
    {0x98CE, {"fēng", "Fēng", "FĒNG", "ㄈㄥ", "4", "FENG1,04;"}},
};

// The first 46 cases are the kDepartures rows, in the same code-point order. After them come
// U+97A1 with tone 5 in its key, the two Zhuyin-matching rows, the four ü rows whose keys spell ü
// as V (LV2,14;), the four stroke extremes and a few other single rows. A leading dot stays in the
// Zhuyin cell, as in ·ㄌㄚ for la.
TEST(Block9518, RowsOfTheBlock)
{
    ExpectRows(kRows, "kRows");
}

// Every row whose Zhuyin is not the one the rule gives, and how it departs.
const Departure kDepartures[] = {
    {0x952A, kOtherTone},
    {0x9550, kOtherSyllable},
    {0x955D, kOtherTone},
    {0x9566, kOtherSyllable},
    {0x956A, kOtherTone},
    {0x958C, kOtherTone},
    {0x9596, kOtherSyllable},
    {0x95A4, kOtherSyllable},
    {0x95CE, kOtherTone},
    {0x95F7, kOtherTone},
    {0x9619, kOtherTone},
    {0x9674, kOtherTone},
    {0x9691, kOtherSyllable},
    {0x9697, kOtherSyllable},
    {0x96A1, kOtherTone},
    {0x96A9, kOtherSyllable},
    {0x96BD, kOtherSyllable},
    {0x96CB, kOtherSyllable},
    {0x9705, kOtherTone},
    {0x9732, kOtherSyllable},
    {0x9748, kOtherTone},
    {0x974E, kOtherTone},
    {0x974F, kOtherTone},
    {0x9753, kOtherSyllable},
    {0x975A, kOtherSyllable},
    {0x976C, kOtherSyllable},
    {0x9786, kOtherTone},
    {0x97AC, kOtherTone},
    {0x980A, kOtherTone},
    {0x9821, kOtherSyllable},
    {0x9835, kOtherSyllable},
    {0x983B, kOtherSyllable},
    {0x9889, kOtherSyllable},
    {0x98A9, kOtherSyllable},
    {0x98AA, kOtherTone},
    {0x98C2, kOtherSyllable},
    {0x990E, kOtherSyllable},
    {0x993E, kOtherTone},
    {0x9942, kOtherTone},
    {0x998F, kOtherTone},
    {0x99D8, kOtherSyllable},
    {0x99F2, kOtherTone},
    {0x9A03, kOtherSyllable},
    {0x9A43, kOtherSyllable},
    {0x9A4F, kOtherSyllable},
    {0x9A80, kOtherSyllable},
};

// The entries run in ascending code-point order: 21 kOtherTone and 25 kOtherSyllable, matching
// otherTone and otherSyllable in kBlock. A row that changes only the tone, such as U+952A huò with
// the toneless ㄏㄨㄛ, is kOtherTone. A row whose Zhuyin spells another syllable, such as U+9550 gǎo
// with ㄏㄠˋ, is kOtherSyllable.
TEST(Block9518, ZhuyinDepartures)
{
    // Taking the bounds from kBlock keeps this check on the same range as the block figures.
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
}

}  // namespace
}  // namespace rubytest
