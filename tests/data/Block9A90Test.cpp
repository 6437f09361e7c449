// The rows of U+9A90–U+9FA5, the last of the table, checked against the block's figures from
// the service's answers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// Holds the expected figures for U+9A90 to U+9FA5, the end of the table, and checks each table,
// labelled with its own name, through the helpers of RowChecks.h in Google Test cases. Besides
// block totals, single cells, per-routine figures, whole rows and Zhuyin departures, it rebuilds
// three sets from the rows: the stroke counts, the keys that hold V, and the other-syllable
// departures that keep their Pinyin's tone. The tone counts add to 406 + 417 + 160 + 317 + 2 =
// 1302, which is 0x9FA5 − 0x9A90 + 1. Likewise 1269 ordinary rows plus 31 with their own Zhuyin
// plus 2 neutral rows make 1302.
const BlockFigures kBlock = {
    .first = 0x9A90, .last = 0x9FA5,
    .tones = Counts{{1, 406}, {2, 417}, {3, 160}, {4, 317}, {5, 2}},
    .ordinary = 1269, .placeholder = 0, .ownZhuyin = 31,
    .neutralRows = Cells{0x9B98, 0x9EB6},
    .otherTone = 20, .otherSyllable = 11, .severalSyllables = 0,
    .leadingDotRows = Cells{0x9B79, 0x9B96, 0x9B98, 0x9BB4, 0x9BCE, 0x9BCF, 0x9C18, 0x9C6A, 0x9C6B,
                            0x9D2B, 0x9D48, 0x9DAB, 0x9E89, 0x9EB6, 0x9EBC, 0x9EBD},
    .umlautRows = Cells{},
    .distinctPinyin = 490, .syllables = 284, .distinctZhuyin = 498, .distinctKeys = 1135,
    .singleDigitStrokes = 22,
    .pinyinMinLength = 1u, .pinyinMaxLength = 6u,
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u,
    .keyMinLength = 6u, .keyMaxLength = 11u,
};

TEST(Block9A90, FiguresOfTheWholeBlock)
{
    // For singleDigitStrokes = 22, the stretch entries of kRoutines from U+9B58 on list 1 + 14 + 4
    // + 1 = 20 such rows. U+9AA8 and U+9B3C, nine strokes each in kRows, lie before those
    // stretches.
    ExpectBlock(kBlock, "kBlock");
    std::set<int> counts;
    // Only the keys of the strokes map are taken. The expected set runs from 5 through 30 and then
    // 33 to 36 and 51, which is 26 + 5 = 31 values.
    for (const auto& [strokes, rows] : Compute(kBlock.first, kBlock.last).strokes) counts.insert(strokes);
    ExpectFigure("the stroke counts from U+9A90 to U+9FA5", counts,
                 std::set<int>{5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                               21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 33, 34, 35, 36, 51});
    // kBlock lists no umlaut rows, so the expected list is empty. In the U+9518 block the ü rows
    // carry V in their keys.
    Cells withV;
    for (std::uint32_t c = kBlock.first; c <= kBlock.last; ++c)
        if (Row(c).key.find('V') != std::string::npos) withV.push_back(c);
    ExpectFigure("the rows whose key holds V", withV, Cells{});
}

// Six cells per code point, counted from U+4E00: 117600 / 6 = 19600 = 0x4C90, which is cell 0 of
// U+9A90 (qí), and 117605 is its key. 121913 = 121908 + 5 is the key of U+9D5E. 125411 = 20901 × 6
// + 5 is the key of U+9FA5, the last code point of the block.
const PositionCase kPositions[] = {
    {117600, "qí"}, {117605, "QI2,11;"},
    {118872, "é"},       // U+9B64
    {118877, "E2,15;"},
    {119904, "è"},       // U+9C10
    {121902, "é"},       // U+9D5D
    {121913, "E2,18;"},  // U+9D5E
    {122268, "è"},       // U+9D9A
    {125400, "xié"}, {125406, "yù"}, {125411, "YU4,26;"},
};

TEST(Block9A90, FillsTheLastPositionsOfTheTable)
{
    // The positions reach up to the key cell of U+9FA5.
    ExpectPositions(kPositions, "kPositions");
}

// The figures of each routine: its first and last row, its neutral-tone rows and its rows with a
// Zhuyin of their own; then the stroke counts of stretches of routines: lowest, highest, where
// they stand, and the rows below ten.
const RoutineFigures kRoutines[] = {
    {.first = 0x9A90, .firstRow = RowCells{"qí", "Qí", "QÍ", "ㄑㄧˊ", "11", "QI2,11;"},
     .lastRow = RowCells{"máo", "Máo", "MÁO", "ㄇㄠˊ", "15", "MAO2,15;"}, .neutralTone = 0,
     .ownZhuyin = 2},
    {.first = 0x9AF4, .firstRow = RowCells{"fú", "Fú", "FÚ", "ㄈㄨˊ", "15", "FU2,15;"},
     .lastRow = RowCells{"chǒu", "Chǒu", "CHǑU", "ㄔㄡˇ", "23", "CHOU3,23;"}, .neutralTone = 0,
     .ownZhuyin = 0},
    {.first = 0x9B58, .firstRow = RowCells{"yǎn", "Yǎn", "YǍN", "ㄧㄢˇ", "23", "YAN3,23;"},
     .lastRow = RowCells{"suō", "Suō", "SUŌ", "ㄙㄨㄛ", "18", "SUO1,18;"}, .neutralTone = 1,
     .ownZhuyin = 4},
    {.first = 0x9BBC, .firstRow = RowCells{"qīn", "Qīn", "QĪN", "ㄑㄧㄣ", "18", "QIN1,18;"},
     .lastRow = RowCells{"páng", "Páng", "PÁNG", "ㄆㄤˊ", "21", "PANG2,21;"}, .neutralTone = 0,
     .ownZhuyin = 3},
    {.first = 0x9C20, .firstRow = RowCells{"sāo", "Sāo", "SĀO", "ㄙㄠ", "20", "SAO1,20;"},
     .lastRow = RowCells{"bā", "Bā", "BĀ", "ㄅㄚ", "12", "BA1,12;"}, .neutralTone = 0,
     .ownZhuyin = 3},
    {.first = 0x9C84, .firstRow = RowCells{"hé", "Hé", "HÉ", "ㄏㄜˊ", "13", "HE2,13;"},
     .lastRow = RowCells{"fú", "Fú", "FÚ", "ㄈㄨˊ", "13", "FU2,13;"}, .neutralTone = 0,
     .ownZhuyin = 0},
    {.first = 0x9CE8, .firstRow = RowCells{"lì", "Lì", "LÌ", "ㄌㄧˋ", "13", "LI4,13;"},
     .lastRow = RowCells{"jì", "Jì", "JÌ", "ㄐㄧˋ", "18", "JI4,18;"}, .neutralTone = 0,
     .ownZhuyin = 2},
    {.first = 0x9D4C, .firstRow = RowCells{"tú", "Tú", "TÚ", "ㄊㄨˊ", "18", "TU2,18;"},
     .lastRow = RowCells{"yīng", "Yīng", "YĪNG", "ㄧㄥ", "21", "YING1,21;"}, .neutralTone = 0,
     .ownZhuyin = 4},
    {.first = 0x9DB0, .firstRow = RowCells{"yuán", "Yuán", "YUÁN", "ㄩㄢˊ", "21", "YUAN2,21;"},
     .lastRow = RowCells{"lěi", "Lěi", "LĚI", "ㄌㄟˇ", "26", "LEI3,26;"}, .neutralTone = 0,
     .ownZhuyin = 2},
    {.first = 0x9E14, .firstRow = RowCells{"bǔ", "Bǔ", "BǓ", "ㄅㄨˇ", "26", "BU3,26;"},
     .lastRow = RowCells{"líng", "Líng", "LÍNG", "ㄌㄧㄥˊ", "16", "LING2,16;"}, .neutralTone = 0,
     .ownZhuyin = 2},
    {.first = 0x9E78, .firstRow = RowCells{"jiǎn", "Jiǎn", "JIǍN", "ㄐㄧㄢˇ", "19", "JIAN3,19;"},
     .lastRow = RowCells{"dài", "Dài", "DÀI", "ㄉㄞˋ", "17", "DAI4,17;"}, .neutralTone = 1,
     .ownZhuyin = 5},
    {.first = 0x9EDC, .firstRow = RowCells{"chù", "Chù", "CHÙ", "ㄔㄨˋ", "17", "CHU4,17;"},
     .lastRow = RowCells{"wù", "Wù", "WÙ", "ㄨˋ", "17", "WU4,17;"}, .neutralTone = 0,
     .ownZhuyin = 2},
    {.first = 0x9F40, .firstRow = RowCells{"wù", "Wù", "WÙ", "ㄨˋ", "18", "WU4,18;"},
     .lastRow = RowCells{"jiǎo", "Jiǎo", "JIǍO", "ㄐㄧㄠˇ", "25", "JIAO3,25;"}, .neutralTone = 0,
     .ownZhuyin = 2},
    {.first = 0x9FA4, .firstRow = RowCells{"xié", "Xié", "XIÉ", "ㄒㄧㄝˊ", "26", "XIE2,26;"},
     .lastRow = RowCells{"yù", "Yù", "YÙ", "ㄩˋ", "26", "YU4,26;"}, .neutralTone = 0,
     .ownZhuyin = 0},
    {.first = 0x9B58, .last = 0x9BBB, .strokeMin = 11, .strokeMax = 23,
     .strokeMinRows = Cells{0x9B5A}, .strokeMaxRows = Cells{0x9B58, 0x9B59},
     .singleDigitStrokeRows = Cells{}},
    {.first = 0x9BBC, .last = 0x9C1F, .strokeMin = 17, .strokeMax = 21,
     .strokeMinRows = Cells{0x9BC5, 0x9BC8, 0x9BCE},
     .strokeMaxRows = Cells{0x9C1C, 0x9C1D, 0x9C1E, 0x9C1F}, .singleDigitStrokeRows = Cells{}},
    {.first = 0x9C20, .last = 0x9C83, .strokeMin = 8, .strokeMax = 33,
     .strokeMinRows = Cells{0x9C7C}, .strokeMaxRows = Cells{0x9C7B},
     .singleDigitStrokeRows = Cells{0x9C7C}},
    {.first = 0x9D4C, .last = 0x9DAF, .strokeMin = 16, .strokeMax = 21,
     .strokeMinRows = Cells{0x9D56}, .strokeMaxRows = Cells{0x9DAC, 0x9DAD, 0x9DAE, 0x9DAF},
     .singleDigitStrokeRows = Cells{}},
    {.first = 0x9DB0, .last = 0x9F3F, .strokeMin = 5, .strokeMax = 33,
     .strokeMinRows = Cells{0x9E1F}, .strokeMaxRows = Cells{0x9EA4},
     .singleDigitStrokeRows = Cells{0x9E1F, 0x9E20, 0x9E21, 0x9E22, 0x9E23, 0x9E24, 0x9E25, 0x9E26,
                                    0x9E27, 0x9E28, 0x9E29, 0x9EA6, 0x9EFE, 0x9F21}},
    {.first = 0x9F40, .last = 0x9FA5, .strokeMin = 5, .strokeMax = 51,
     .strokeMinRows = Cells{0x9F99}, .strokeMaxRows = Cells{0x9F98},
     .singleDigitStrokeRows = Cells{0x9F50, 0x9F7F, 0x9F99, 0x9F9F}},
    {.first = 0x9C84, .last = 0x9D4B, .singleDigitStrokeRows = Cells{0x9CEC}},
    {.first = 0x9A90, .last = 0x9B57, .strokeMax = 29},
};

// The first fourteen entries are routines 100 code points apart from 0x9A90. The one at 0x9FA4
// holds only U+9FA4 and U+9FA5, because the block ends there. The entries with a last bound are
// stretches instead; together they run from U+9A90 to U+9FA5, and each sets only some of the
// stroke fields.
TEST(Block9A90, FiguresOfEachRoutine)
{
    // A neutralTone of 1 in the routines at 0x9B58 and 0x9E78 matches the neutralRows U+9B98 and
    // U+9EB6. The ownZhuyin values sum to 2+0+4+3+3+0+2+4+2+2+5+2+2+0 = 31.
    ExpectRoutines(kRoutines, "kRoutines");
}

// Rows checked whole: those without a tone mark, U+9F16 fén with the Zhuyin that the rules spell
// for it, the extremes.
const RowCase kRows[] = {
    {0x9B98, {"chou", "Chou", "CHOU", "·ㄔㄡ", "16", "CHOU5,16;"}},
    {0x9EB6, {"chi", "Chi", "CHI", "·ㄔ", "21", "CHI5,21;"}},
    {0x9F16, {"fén", "Fén", "FÉN", "ㄈㄣˊ", "18", "FEN2,18;"}},
    {0x9F98, {"dá", "Dá", "DÁ", "ㄉㄚˊ", "51", "DA2,51;"}},
    {0x9F99, {"lóng", "Lóng", "LÓNG", "ㄌㄨㄥˊ", "5", "LONG2,05;"}},
    {0x9AA8, {"gǔ", "Gǔ", "GǓ", "ㄍㄨˇ", "9", "GU3,09;"}},
    {0x9AA6, {"shuāng", "Shuāng", "SHUĀNG", "ㄕㄨㄤ", "20", "SHUANG1,20;"}},
    {0x9AF5, {"ér", "Ér", "ÉR", "ㄦˊ", "16", "ER2,16;"}},
    {0x9AF6, {"èr", "Èr", "ÈR", "ㄦˋ", "16", "ER4,16;"}},
    {0x9B31, {"yù", "Yù", "YÙ", "ㄩˋ", "29", "YU4,29;"}},
    {0x9B3C, {"guǐ", "Guǐ", "GUǏ", "ㄍㄨㄟˇ", "9", "GUI3,09;"}},
    {0x9B64, {"é", "É", "É", "ㄜˊ", "15", "E2,15;"}},
    {0x9B9D, {"xiǎng", "Xiǎng", "XIǍNG", "ㄒㄧㄤˇ", "17", "XIANG3,17;"}},
    {0x9C7B, {"xiān", "Xiān", "XIĀN", "ㄒㄧㄢ", "33", "XIAN1,33;"}},
    {0x9C7C, {"yú", "Yú", "YÚ", "ㄩˊ", "8", "YU2,08;"}},
    {0x9CEC, {"fú", "Fú", "FÚ", "ㄈㄨˊ", "9", "FU2,09;"}},
    {0x9E1F, {"niǎo", "Niǎo", "NIǍO", "ㄋㄧㄠˇ", "5", "NIAO3,05;"}},
    {0x9EA4, {"cū", "Cū", "CŪ", "ㄘㄨ", "33", "CU1,33;"}},
    {0x9F9F, {"guī", "Guī", "GUĪ", "ㄍㄨㄟ", "7", "GUI1,07;"}},
};

// These cases carry the figures the stretches point to, such as U+9F98 with 51 strokes and U+9F99
// with 5. Keys pad the stroke count to two digits, as in LONG2,05;. The two neutral rows have tone
// 5 in the key and a leading dot in the Zhuyin.
TEST(Block9A90, RowsOfTheBlock)
{
    ExpectRows(kRows, "kRows");
}

// Every row whose Zhuyin is not the regular spelling of its Pinyin, with that Pinyin. Of the rows
// of another syllable, three keep the tone of their Pinyin and eight do not.
const Departure kDepartures[] = {
    {0x9A9C, kOtherTone},
    {0x9AA0, kOtherSyllable},
    {0x9B63, kOtherSyllable},
    {0x9B79, kOtherTone},
    {0x9B96, kOtherTone},
    {0x9BB4, kOtherTone},
    {0x9BCE, kOtherTone},
    {0x9BCF, kOtherTone},
    {0x9C18, kOtherTone},
    {0x9C3E, kOtherSyllable},
    {0x9C6A, kOtherSyllable},
    {0x9C6B, kOtherTone},
    {0x9D2B, kOtherTone},
    {0x9D48, kOtherTone},
    {0x9D4E, kOtherTone},
    {0x9D4F, kOtherTone},
    {0x9D51, kOtherSyllable},
    {0x9DAB, kOtherTone},
    {0x9DBA, kOtherTone},
    {0x9DBB, kOtherSyllable},
    {0x9E58, kOtherSyllable},
    {0x9E61, kOtherTone},
    {0x9E83, kOtherSyllable},
    {0x9E89, kOtherTone},
    {0x9E97, kOtherTone},
    {0x9EBC, kOtherSyllable},
    {0x9EBD, kOtherSyllable},
    {0x9EEE, kOtherTone},
    {0x9EF5, kOtherSyllable},
    {0x9F4E, kOtherTone},
    {0x9F57, kOtherTone},
};

// There are twenty kOtherTone and eleven kOtherSyllable entries, matching otherTone and
// otherSyllable in kBlock.
TEST(Block9A90, ZhuyinDepartures)
{
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
    // Rebuilds the split stated above kDepartures. Among the rows classed as another syllable,
    // only those whose tone notation equals that of the rule spelling for their own Pinyin are
    // kept.
    Cells sameTone;
    for (const std::uint32_t c : ZhuyinDepartures(kBlock.first, kBlock.last)) {
        const RowCells& row = Row(c);
        const std::string rule = RuleZhuyin(row.pinyin);
        // Only the tone notations are compared, so a row can spell another syllable and still keep
        // the tone. Eleven other-syllable rows minus these three leaves the eight that change the
        // tone as well.
        if (ZhuyinKindOf(row) == kOtherSyllable && ToneNotation(row.zhuyin) == ToneNotation(rule))
            sameTone.push_back(c);
    }
    ExpectFigure("the rows of another syllable in the tone of their Pinyin", sameTone,
                 Cells{0x9C3E, 0x9D51, 0x9EF5});
}

}  // namespace
}  // namespace rubytest
