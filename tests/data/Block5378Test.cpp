// The rows of U+5378–U+58EF, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// This block also spans 0x5378 to 0x58EF, 1400 rows. The tones give 375+340+226+440+19 = 1400. The
// Zhuyin marks give 378+336+214+423+43+6 = 1400, and their 6 full stops match the 6 placeholders.
// The Zhuyin counts differ from the Pinyin tones because a row of another tone or a leading dot is
// counted by the mark its Zhuyin carries.
const BlockFigures kBlock = {
    .first = 0x5378, .last = 0x58EF,
    // tone 5: the neutral-tone and the placeholder rows, which have no mark
    .tones = Counts{{1, 375}, {2, 340}, {3, 226}, {4, 440}, {5, 19}},
    .placeholders = Cells{0x5391, 0x53BC, 0x53FE, 0x551C, 0x551F, 0x5579},
    .neutralRows = Cells{0x5417, 0x5457, 0x5462, 0x5463, 0x5497, 0x54E9, 0x5504, 0x554A, 0x5575,
                         0x55ED, 0x561B, 0x561E, 0x58ED},
    .otherTone = 65, .otherSyllable = 69,
    .severalSyllableRows = Cells{0x540B, 0x544E, 0x55E7, 0x565A},
    // Zhuyin by tone notation, the placeholders' full stop among them
    .zhuyinTones = std::map<std::string, int>{{"", 378}, {"ˊ", 336}, {"ˇ", 214},
                                              {"ˋ", 423}, {"·", 43}, {".", 6}},
    .umlautRows = Cells{0x5415, 0x5442, 0x5719, 0x578F},
    .strokeMin = 2, .strokeMax = 30,
    .strokeCounts = Counts{{2, 3}, {27, 0}, {29, 0}, {30, 1}},
    .distinctStrokes = 27,
    .pinyinMinLength = 1u, .pinyinMaxLength = 6u,
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 7u,
    .ownKeyRows = Cells{0x5462},  // the keys that do not follow their Pinyin
};

// Tone 5 counts 19 rows: the 6 placeholders and the 13 neutralRows. Stroke counts run from 2 to
// 30, which is 29 values. strokeCounts pins 27 and 29 at zero rows, leaving distinctStrokes at 27.
// zhuyinMaxLength of 7 is reached by ㄐㄧㄚㄌㄨㄣˊ of U+55E7, seven characters long.
TEST(Block5378, FiguresOfTheWholeBlock)
{
    // ownKeyRows names U+5462 alone. Its Pinyin is ne, yet its key reads NI2,08; rather than a key
    // spelled from ne.
    ExpectBlock(kBlock, "kBlock");
}

// The Zhuyin of U+540B 兛, of two syllables; the rows of yō and those whose Zhuyin is not ㄧㄛ, the
// Zhuyin the rules spell for yō (tone 1: no sign).
TEST(Block5378, ZhuyinCellsHoldBopomofo)
{
    // U+540B is one of the four severalSyllableRows. Its Zhuyin spells two syllables although its
    // Pinyin dòu is one, and kDepartures lists it as kSeveralSyllables.
    ExpectFigure("the Zhuyin of U+540B", Row(0x540B).zhuyin, "ㄧㄥㄘㄨㄣˋ");
    // The two escapes are the Bopomofo the message names. They carry no tone sign, since tone 1
    // takes none.
    EXPECT_EQ(RuleZhuyin("yō"), "\u3127\u311B") << "\"ㄧㄛ\" is the rule's Zhuyin of \"yō\"";
    // yo gathers every row whose Pinyin is yō. otherZhuyin gathers those of them that stray from
    // the rule.
    Cells yo, otherZhuyin;
    for (std::uint32_t c = kBlock.first; c <= kBlock.last; ++c) {
        // The whole Pinyin cell is compared, so a row of yo without a tone, or of another tone, is
        // skipped.
        if (Row(c).pinyin != "yō") continue;
        yo.push_back(c);
        // A row is listed if its Zhuyin text is not ㄧㄛ, or if ZhuyinKindOf does not report
        // ZhuyinKind::Rule for it. Both tests are made, so matching text alone does not clear a
        // row.
        if (Row(c).zhuyin != "\u3127\u311B" || ZhuyinKindOf(Row(c)) != ZhuyinKind::Rule)
            otherZhuyin.push_back(c);
    }
    // The same three rows appear in kRows, each with Zhuyin ㄧㄛ and a key of YO1 with its stroke
    // count.
    ExpectFigure("the rows of yō", yo, Cells{0x54DF, 0x5537, 0x55B2});
    // Expected empty, which agrees with kDepartures naming none of the three rows of yō.
    ExpectFigure("the rows of yō whose Zhuyin is not the rule's ㄧㄛ", otherZhuyin, Cells{});
}

// The figures of each routine.
const RoutineFigures kRoutines[] = {
    {.first = 0x5378, .placeholders = Cells{0x5391, 0x53BC}, .neutralRows = Cells{}, .otherTone = 0,
     .otherSyllable = 3, .severalSyllables = 0, .umlautRows = Cells{}, .leadingDotRows = Cells{},
     .strokeMin = 2, .strokeMax = 30, .strokeMinRows = Cells{0x5382, 0x53B6, 0x53C8},
     .strokeMaxRows = Cells{0x53B5}},
    {.first = 0x53DC, .placeholders = Cells{0x53FE}, .neutralRows = Cells{0x5417}, .otherTone = 3,
     .otherSyllable = 8, .severalSyllables = 1, .umlautRows = Cells{0x5415},
     .leadingDotRows = Cells{0x5417, 0x5427, 0x543F}},
    {.first = 0x5440, .placeholders = Cells{}, .neutralRows = Cells{0x5457, 0x5462, 0x5463, 0x5497},
     .otherTone = 6, .otherSyllable = 5, .severalSyllables = 1, .umlautRows = Cells{0x5442},
     .leadingDotRows = Cells{0x5457, 0x5497, 0x549E}},
    {.first = 0x54A4, .placeholders = Cells{}, .neutralRows = Cells{0x54E9, 0x5504}, .otherTone = 5,
     .otherSyllable = 7, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x54A7, 0x54D8, 0x54E9, 0x5504}},
    {.first = 0x5508, .placeholders = Cells{0x551C, 0x551F}, .neutralRows = Cells{0x554A},
     .otherTone = 5, .otherSyllable = 5, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x550E}},
    {.first = 0x556C, .placeholders = Cells{0x5579}, .neutralRows = Cells{0x5575}, .otherTone = 5,
     .otherSyllable = 8, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x5570, 0x5575, 0x55BD, 0x55CE}},
    {.first = 0x55D0, .placeholders = Cells{}, .neutralRows = Cells{0x55ED, 0x561B, 0x561E},
     .otherTone = 7, .otherSyllable = 6, .severalSyllables = 1, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x55EE, 0x560D, 0x561B, 0x561E}},
    {.first = 0x5634, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 6,
     .otherSyllable = 5, .severalSyllables = 1, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x5677, 0x5691, 0x5692}},
    {.first = 0x5698, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 2,
     .otherSyllable = 5, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x569C, 0x56B0}, .strokeMin = 3, .strokeMax = 28},
    {.first = 0x56FC, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 4,
     .otherSyllable = 6, .severalSyllables = 0, .umlautRows = Cells{0x5719},
     .leadingDotRows = Cells{0x5726, 0x5737, 0x5738}, .strokeMin = 3, .strokeMax = 26},
    {.first = 0x5760, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 7,
     .otherSyllable = 3, .severalSyllables = 0, .umlautRows = Cells{0x578F},
     .leadingDotRows = Cells{0x578A, 0x57AA, 0x57AF, 0x57B0, 0x57B3}, .strokeMin = 7,
     .strokeMax = 10, .strokeMinRows = Cells{0x5760}},
    {.first = 0x57C4, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 7,
     .otherSyllable = 5, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x57D6, 0x580F, 0x5812, 0x5814}},
    {.first = 0x5828, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 4,
     .otherSyllable = 2, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x586D, 0x5870}},
    {.first = 0x588C, .placeholders = Cells{}, .neutralRows = Cells{0x58ED}, .otherTone = 4,
     .otherSyllable = 1, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x589B, 0x58B8, 0x58B9, 0x58D7, 0x58ED}},
};

// The 14 routines of 100 rows each start 0x64 apart, from 0x5378 to 0x588C, and together cover the
// block's 1400 rows. Their counts add up to the block's figures. otherTone is
// 0+3+6+5+5+5+7+6+2+4+7+7+4+4 = 65. otherSyllable sums to 69 and severalSyllables to 4. The
// placeholder lists hold 6 rows between them and the neutral lists 13.
TEST(Block5378, FiguresOfEachRoutine)
{
    // In the first routine, otherSyllable 3 is the three departures U+5387, U+5388 and U+53B9, and
    // otherTone 0 means kDepartures has no kOtherTone entry before 0x53DC. Its strokes run from 2
    // to 30, and 30 is reached by U+53B5 alone, as the block's strokeCounts of {30, 1} agrees.
    ExpectRoutines(kRoutines, "kRoutines");
}

// The first and last row of every routine, and the rows these checks single out.
const RowCase kRows[] = {
    {0x5378, {"xiè", "Xiè", "XIÈ", "ㄒㄧㄝˋ", "9", "XIE4,09;"}},
    {0x53DB, {"pàn", "Pàn", "PÀN", "ㄆㄢˋ", "9", "PAN4,09;"}},
    {0x53DC, {"sǒu", "Sǒu", "SǑU", "ㄙㄡˇ", "9", "SOU3,09;"}},
    {0x543F, {"gào", "Gào", "GÀO", "·ㄍㄠ", "7", "GAO4,07;"}},
    {0x5440, {"yā", "Yā", "YĀ", "ㄧㄚ", "7", "YA1,07;"}},
    {0x54A3, {"guāng", "Guāng", "GUĀNG", "ㄍㄨㄤ", "9", "GUANG1,09;"}},
    {0x54A4, {"zhà", "Zhà", "ZHÀ", "ㄓㄚˋ", "9", "ZHA4,09;"}},
    {0x5507, {"chún", "Chún", "CHÚN", "ㄔㄨㄣˊ", "10", "CHUN2,10;"}},
    {0x5508, {"yì", "Yì", "YÌ", "ㄧˋ", "10", "YI4,10;"}},
    {0x556B, {"zé", "Zé", "ZÉ", "ㄓㄜˇ", "11", "ZE2,11;"}},
    {0x556C, {"sè", "Sè", "SÈ", "ㄙㄜˋ", "11", "SE4,11;"}},
    {0x55CF, {"chā", "Chā", "CHĀ", "ㄔㄚ", "12", "CHA1,12;"}},
    {0x55D0, {"hài", "Hài", "HÀI", "ㄏㄞˋ", "13", "HAI4,13;"}},
    {0x5633, {"kuì", "Kuì", "KUÌ", "ㄎㄨㄟˋ", "15", "KUI4,15;"}},
    {0x5634, {"zuǐ", "Zuǐ", "ZUǏ", "ㄗㄨㄟˇ", "16", "ZUI3,16;"}},
    {0x5697, {"bó", "Bó", "BÓ", "ㄅㄛˊ", "18", "BO2,18;"}},
    {0x5698, {"yōu", "Yōu", "YŌU", "ㄧㄡ", "18", "YOU1,18;"}},
    {0x56FB, {"guó", "Guó", "GUÓ", "ㄍㄨㄛˊ", "8", "GUO2,08;"}},
    {0x56FC, {"tāi", "Tāi", "TĀI", "ㄊㄞ", "8", "TAI1,08;"}},
    {0x575F, {"fén", "Fén", "FÉN", "ㄈㄣˊ", "7", "FEN2,07;"}},
    {0x5760, {"zhuì", "Zhuì", "ZHUÌ", "ㄓㄨㄟˋ", "7", "ZHUI4,07;"}},
    {0x57C3, {"āi", "Āi", "ĀI", "ㄞ", "10", "AI1,10;"}},
    {0x57C4, {"běng", "Běng", "BĚNG", "ㄅㄥˇ", "10", "BENG3,10;"}},
    {0x5827, {"ruán", "Ruán", "RUÁN", "ㄖㄨㄢˊ", "12", "RUAN2,12;"}},
    {0x5828, {"è", "È", "È", "ㄜˋ", "12", "E4,12;"}},
    {0x588B, {"chěn", "Chěn", "CHĚN", "ㄔㄣˇ", "14", "CHEN3,14;"}},
    {0x588C, {"zhǐ", "Zhǐ", "ZHǏ", "ㄓˇ", "14", "ZHI3,14;"}},
    {0x58EF, {"zhuàng", "Zhuàng", "ZHUÀNG", "ㄓㄨㄤˋ", "7", "ZHUANG4,07;"}},
    {0x5391, {"none", "None", "NONE", ".ㄋㄨㄥ", "7", "NONE5,07;"}},
    {0x55EF, {"ň", "Ň", "Ň", "ㄫˊ", "13", "N3,13;"}},
    {0x5719, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "14", "LVE4,14;"}},
    {0x53CC, {"shuāng", "Shuāng", "SHUĀNG", "ㄕㄨㄤ", "4", "SHUANG1,04;"}},
    {0x53FE, {"none", "None", "NONE", ".ㄋㄨㄥ", "5", "NONE5,05;"}},
    {0x5463, {"m", "M", "M", "ㄇˊ", "8", "M5,08;"}},
    {0x5504, {"bei", "Bei", "BEI", "·ㄅㄟ", "10", "BEI5,10;"}},
    {0x551C, {"none", "None", "NONE", ".ㄋㄨㄥ", "10", "NONE5,10;"}},
    {0x554A, {"a", "A", "A", "ㄚ", "10", "A5,10;"}},
    {0x5579, {"none", "None", "NONE", ".ㄋㄨㄥ", "11", "NONE5,11;"}},
    {0x55ED, {"zi", "Zi", "ZI", "ㄓˊ", "13", "ZI5,13;"}},
    {0x57B5, {"ǎn", "Ǎn", "ǍN", "ㄢˇ", "9", "AN3,09;"}},
    {0x57C6, {"què", "Què", "QUÈ", "ㄑㄩㄝˋ", "10", "QUE4,10;"}},
    {0x580A, {"è", "È", "È", "ㄜˋ", "11", "E4,11;"}},
    {0x57EF, {"ǎn", "Ǎn", "ǍN", "ㄢˇ", "11", "AN3,11;"}},
    {0x5878, {"ōu", "Ōu", "ŌU", "ㄡ", "14", "OU1,14;"}},
    {0x58ED, {"san", "San", "SAN", "·ㄙㄢ", "5", "SAN5,05;"}},
    {0x540B, {"dòu", "Dòu", "DÒU", "ㄧㄥㄘㄨㄣˋ", "6", "DOU4,06;"}},
    {0x54DF, {"yō", "Yō", "YŌ", "ㄧㄛ", "9", "YO1,09;"}},
    {0x5537, {"yō", "Yō", "YŌ", "ㄧㄛ", "11", "YO1,11;"}},
    {0x55B2, {"yō", "Yō", "YŌ", "ㄧㄛ", "12", "YO1,12;"}},
    {0x5462, {"ne", "Ne", "NE", "ㄋㄜ", "8", "NI2,08;"}},
    {0x544E, {"chǐ", "Chǐ", "CHǏ", "ㄧㄥㄔˇ", "7", "CHI3,07;"}},
    {0x55E7, {"jiā", "Jiā", "JIĀ", "ㄐㄧㄚㄌㄨㄣˊ", "13", "JIA1,13;"}},
    {0x565A, {"xún", "Xún", "XÚN", "ㄧㄥㄒㄩㄣˊ", "15", "XUN2,15;"}},
};

// A routine's first and last rows lie 99 apart, as U+5378 and U+53DB do, and the next routine
// starts one row later. The keys show the tone digit 5 for neutral rows (BEI5, SAN5) and V for ü
// (LVE4,14;). U+5462 is keyed NI2,08; against its Pinyin ne.
TEST(Block5378, RowsOfTheBlock)
{
    // The three rows of yō, U+540B, and the other severalSyllableRows close the list, so the
    // Zhuyin test and the departure checks meet the same rows here.
    ExpectRows(kRows, "kRows");
}

// Every row whose Zhuyin is not the one the rule gives, and how it departs.
const Departure kDepartures[] = {
    {0x5387, kOtherSyllable},
    {0x5388, kOtherSyllable},
    {0x53B9, kOtherSyllable},
    {0x53E8, kOtherSyllable},
    {0x5401, kOtherSyllable},
    {0x5405, kOtherSyllable},
    {0x540B, kSeveralSyllables},
    {0x5412, kOtherTone},
    {0x5416, kOtherSyllable},
    {0x5421, kOtherSyllable},
    {0x5427, kOtherTone},
    {0x542D, kOtherSyllable},
    {0x5437, kOtherSyllable},
    {0x543D, kOtherSyllable},
    {0x543F, kOtherTone},
    {0x544E, kSeveralSyllables},
    {0x5452, kOtherSyllable},
    {0x5459, kOtherSyllable},
    {0x5461, kOtherSyllable},
    {0x5462, kOtherTone},
    {0x5463, kOtherTone},
    {0x5464, kOtherTone},
    {0x5472, kOtherSyllable},
    {0x547F, kOtherTone},
    {0x5481, kOtherSyllable},
    {0x5494, kOtherTone},
    {0x549E, kOtherTone},
    {0x54A5, kOtherSyllable},
    {0x54A7, kOtherTone},
    {0x54AF, kOtherSyllable},
    {0x54B1, kOtherSyllable},
    {0x54B6, kOtherSyllable},
    {0x54BC, kOtherSyllable},
    {0x54BD, kOtherTone},
    {0x54C4, kOtherTone},
    {0x54CB, kOtherSyllable},
    {0x54D7, kOtherTone},
    {0x54D8, kOtherTone},
    {0x54F1, kOtherSyllable},
    {0x550E, kOtherTone},
    {0x5514, kOtherTone},
    {0x551E, kOtherTone},
    {0x553B, kOtherTone},
    {0x5545, kOtherSyllable},
    {0x5549, kOtherSyllable},
    {0x554A, kOtherTone},
    {0x5551, kOtherSyllable},
    {0x5558, kOtherSyllable},
    {0x556B, kOtherSyllable},
    {0x5570, kOtherTone},
    {0x557D, kOtherTone},
    {0x5592, kOtherSyllable},
    {0x5594, kOtherSyllable},
    {0x55A0, kOtherSyllable},
    {0x55AA, kOtherTone},
    {0x55AF, kOtherSyllable},
    {0x55B8, kOtherSyllable},
    {0x55BD, kOtherTone},
    {0x55C0, kOtherSyllable},
    {0x55C4, kOtherSyllable},
    {0x55CC, kOtherSyllable},
    {0x55CE, kOtherTone},
    {0x55D1, kOtherTone},
    {0x55D2, kOtherSyllable},
    {0x55D9, kOtherSyllable},
    {0x55DB, kOtherSyllable},
    {0x55E7, kSeveralSyllables},
    {0x55ED, kOtherSyllable},
    {0x55EE, kOtherTone},
    {0x55EF, kOtherSyllable},
    {0x55F3, kOtherTone},
    {0x5600, kOtherTone},
    {0x5604, kOtherSyllable},
    {0x560C, kOtherTone},
    {0x560D, kOtherTone},
    {0x5629, kOtherTone},
    {0x5638, kOtherSyllable},
    {0x5641, kOtherTone},
    {0x5642, kOtherTone},
    {0x565A, kSeveralSyllables},
    {0x566F, kOtherTone},
    {0x5671, kOtherSyllable},
    {0x5677, kOtherSyllable},
    {0x5684, kOtherTone},
    {0x5687, kOtherSyllable},
    {0x568B, kOtherSyllable},
    {0x5691, kOtherTone},
    {0x5692, kOtherTone},
    {0x569C, kOtherSyllable},
    {0x56B0, kOtherTone},
    {0x56BE, kOtherTone},
    {0x56D0, kOtherSyllable},
    {0x56D7, kOtherSyllable},
    {0x56E4, kOtherSyllable},
    {0x56F2, kOtherSyllable},
    {0x570C, kOtherSyllable},
    {0x571C, kOtherSyllable},
    {0x5726, kOtherTone},
    {0x572B, kOtherSyllable},
    {0x5737, kOtherTone},
    {0x5738, kOtherTone},
    {0x573A, kOtherTone},
    {0x5746, kOtherSyllable},
    {0x5748, kOtherSyllable},
    {0x574B, kOtherSyllable},
    {0x5762, kOtherSyllable},
    {0x577B, kOtherSyllable},
    {0x578A, kOtherTone},
    {0x579B, kOtherTone},
    {0x57AA, kOtherTone},
    {0x57AD, kOtherTone},
    {0x57AF, kOtherTone},
    {0x57B0, kOtherTone},
    {0x57B3, kOtherTone},
    {0x57BA, kOtherSyllable},
    {0x57C9, kOtherSyllable},
    {0x57CF, kOtherSyllable},
    {0x57D4, kOtherSyllable},
    {0x57D6, kOtherTone},
    {0x57E1, kOtherTone},
    {0x57E6, kOtherTone},
    {0x57F3, kOtherSyllable},
    {0x57F6, kOtherSyllable},
    {0x5807, kOtherTone},
    {0x580F, kOtherTone},
    {0x5812, kOtherTone},
    {0x5814, kOtherTone},
    {0x5834, kOtherTone},
    {0x583E, kOtherSyllable},
    {0x5848, kOtherSyllable},
    {0x586D, kOtherTone},
    {0x5870, kOtherTone},
    {0x587F, kOtherTone},
    {0x589B, kOtherTone},
    {0x58AB, kOtherSyllable},
    {0x58B8, kOtherTone},
    {0x58B9, kOtherTone},
    {0x58D7, kOtherTone},
};

// kDepartures has 138 entries, in ascending order. That equals otherTone 65 + otherSyllable 69 +
// severalSyllables 4 from kBlock, and each routine's counts can be read off the entries that fall
// in its 100 rows.
TEST(Block5378, ZhuyinDepartures)
{
    // Two entries show the kinds. U+543F gào has ·ㄍㄠ, the rule's syllable with a leading dot in
    // place of its mark, so it is kOtherTone. U+556B zé has ㄓㄜˇ, whose initial differs from the
    // rule's, so it is kOtherSyllable even though its tone mark also differs.
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
}

// Cells checked by their table position.
const PositionCase kPositions[] = {
    {8400, "xiè"},         {8550, "none"},        {8555, "NONE5,07;"},   {8999, "PAN4,09;"},
    {9000, "sǒu"},         {9204, "none"},        {9209, "NONE5,05;"},   {9285, "ㄧㄥㄘㄨㄣˋ"},
    {9599, "GAO4,07;"},    {9600, "yā"},          {9687, "ㄧㄥㄔˇ"},     {9809, "NI2,08;"},
    {9810, "m"},           {9815, "M5,08;"},      {10199, "GUANG1,09;"}, {10200, "zhà"},
    {10799, "CHUN2,10;"},  {10800, "yì"},         {11399, "ZE2,11;"},    {11400, "sè"},
    {11999, "CHA1,12;"},   {12000, "hài"},        {12599, "KUI4,15;"},   {12600, "zuǐ"},
    {13199, "BO2,18;"},    {13200, "yōu"},        {13799, "GUO2,08;"},   {13800, "tāi"},
    {14399, "FEN2,07;"},   {14400, "zhuì"},       {14999, "AI1,10;"},    {15000, "běng"},
    {15065, "CHENG2,09;"}, {15107, "CHENG2,10;"}, {15509, "CHENG2,12;"}, {15599, "RUAN2,12;"},
    {15600, "è"},          {15636, "è"},          {15641, "E4,12;"},     {16199, "CHEN3,14;"},
    {16200, "zhǐ"},        {16782, "san"},        {16787, "SAN5,05;"},   {16799, "ZHUANG4,07;"},
    {16800, "shēng"},
};

// A position is (row − 0x4E00) × 6 + cell. So 8400 = 1400 × 6 is the Pinyin of U+5378. 9285 = 8400
// + 147 × 6 + 3 is the Zhuyin of U+540B. 16800 = 2800 × 6 is the Pinyin shēng of U+58F0, the first
// row of the next block.
TEST(Block5378, CellsAtTheirTablePositions)
{
    // Pairs such as 8999 and 9000 sit on routine edges: the key of one routine's last row and the
    // Pinyin of the next routine's first. 15065 = 8400 + 1110 × 6 + 5 is the key of U+57CE,
    // CHENG2,09;.
    ExpectPositions(kPositions, "kPositions");
}

}  // namespace
}  // namespace rubytest
