// The rows of U+4E00–U+5377, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// The range 0x4E00 to 0x5377 inclusive holds 0x577 + 1 = 1400 rows. The tone counts
// 330+299+289+473+9 add up to 1400. So do ordinary 1322, neutralTone 5, placeholder 4 and
// ownZhuyin 69. Tone 5 holds the 9 unmarked rows: the 5 neutralRows and the 4 placeholders.
const BlockFigures kBlock = {
    .first = 0x4E00, .last = 0x5377,
    .tones = Counts{{1, 330}, {2, 299}, {3, 289}, {4, 473}, {5, 9}},
    .ordinary = 1322, .neutralTone = 5, .placeholder = 4, .ownZhuyin = 69,
    .placeholders = Cells{0x4E6C, 0x4E6E, 0x4E72, 0x5301},
    .neutralRows = Cells{0x4E48, 0x4E86, 0x4EAA, 0x4FA4, 0x516F},
    .otherTone = 26, .otherSyllable = 42, .severalSyllables = 3,
    .longZhuyinRows = Cells{0x5159, 0x515D, 0x5161},  // Zhuyin of more than 4 characters
    .leadingDotCount = 13,
    .umlautRows = Cells{0x4FA3, 0x4FB6, 0x507B, 0x50C2, 0x5122, 0x52F4},
    .distinctPinyin = 638, .syllables = 324,
    .strokeMin = 1, .strokeMax = 24,
    .strokeCounts = Counts{{1, 10}},
    .distinctStrokes = 24,
    .pinyinMinLength = 1u, .pinyinMaxLength = 6u,
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 6u,
};

TEST(Block4E00, FiguresOfTheWholeBlock)
{
    ExpectBlock(kBlock, "kBlock");
    // Collects every row whose stroke cell reads 22 or more. atoi takes a cell that is not a
    // number as 0, so such a row is never collected.
    Cells heavy;
    for (std::uint32_t c = kBlock.first; c <= kBlock.last; ++c)
        if (std::atoi(Row(c).strokes.c_str()) >= 22) heavy.push_back(c);
    // Six rows reach 22 strokes, all within strokeMax of 24.
    ExpectFigure("the rows of 22 strokes or more", heavy,
                 Cells{0x4EB9, 0x513B, 0x513D, 0x513E, 0x5299, 0x529A});
}

// A position counts six cells per row from U+4E00. Position 0 is the Pinyin of U+4E00 and 5 is its
// key. 8394 = 1399 × 6 is the Pinyin of U+5377, the block's last row, and 8399 is its key.
const PositionCase kPositions[] = {{0, "yī"}, {5, "YI1,01;"}, {8394, "juàn"}, {8399, "JUAN4,08;"}};

TEST(Block4E00, FillsTheFirstCellsOfTheTable)
{
    ExpectPositions(kPositions, "kPositions");
}

// The six cells are Pinyin, capitalised, upper case, Zhuyin, strokes and key. The key is the
// toneless upper-case Pinyin, the tone digit, a comma, the two-digit stroke count and a semicolon,
// with ü written V, as in LV4,17;.
const RowCase kRows[] = {
    {0x4E00, {"yī", "Yī", "YĪ", "ㄧ", "1", "YI1,01;"}},
    {0x4E64, {"xià", "Xià", "XIÀ", "ㄒㄧㄚˋ", "4", "XIA4,04;"}},
    {0x4EC8, {"bā", "Bā", "BĀ", "ㄅㄚ", "4", "BA1,04;"}},
    {0x4F2C, {"chǐ", "Chǐ", "CHǏ", "ㄔˇ", "6", "CHI3,06;"}},
    {0x4F90, {"xù", "Xù", "XÙ", "ㄒㄩˋ", "8", "XU4,08;"}},
    {0x4FF4, {"jiàn", "Jiàn", "JIÀN", "ㄐㄧㄢˋ", "10", "JIAN4,10;"}},
    {0x5058, {"kǎn", "Kǎn", "KǍN", "ㄎㄢˇ", "11", "KAN3,11;"}},
    {0x50BC, {"hàn", "Hàn", "HÀN", "ㄏㄢˋ", "13", "HAN4,13;"}},
    {0x5120, {"liè", "Liè", "LIÈ", "ㄌㄧㄝˋ", "17", "LIE4,17;"}},
    {0x5184, {"rǎn", "Rǎn", "RǍN", "ㄖㄢˇ", "4", "RAN3,04;"}},
    {0x51E8, {"fēng", "Fēng", "FĒNG", "ㄈㄥ", "6", "FENG1,06;"}},
    {0x524C, {"là", "Là", "LÀ", "ㄌㄚˋ", "9", "LA4,09;"}},
    {0x52B0, {"miǎo", "Miǎo", "MIǍO", "ㄇㄧㄠˇ", "7", "MIAO3,07;"}},
    {0x5314, {"gōng", "Gōng", "GŌNG", "ㄍㄨㄥ", "15", "GONG1,15;"}},
    {0x4E6C, {"none", "None", "NONE", ".ㄋㄨㄥ", "5", "NONE5,05;"}},
    {0x5301, {"none", "None", "NONE", ".ㄋㄨㄥ", "4", "NONE5,04;"}},
    {0x5161, {"bǎi", "Bǎi", "BǍI", "ㄅㄞˇㄎㄜˋ", "13", "BAI3,13;"}},
    {0x4EAA, {"ye", "Ye", "YE", "ㄧㄝ", "7", "YE5,07;"}},
    {0x4FA4, {"ta", "Ta", "TA", "ㄎㄠˇ", "8", "TA5,08;"}},
    {0x4EEC, {"mén", "Mén", "MÉN", "·ㄇㄣ", "5", "MEN2,05;"}},
    {0x5377, {"juàn", "Juàn", "JUÀN", "ㄐㄩㄢˇ", "8", "JUAN4,08;"}},
    {0x52F4, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "17", "LV4,17;"}},
    {0x4E41, {"yí", "Yí", "YÍ", "ㄐㄧˊ", "1", "YI2,01;"}},
    {0x535B, {"shuài", "Shuài", "SHUÀI", "ㄌㄩˋ", "21", "SHUAI4,21;"}},
};

TEST(Block4E00, RowsOfTheBlock)
{
    ExpectRows(kRows, "kRows");
}

}  // namespace
}  // namespace rubytest
