// The rows of U+5378–U+58EF, checked against the figures of the block as the service answers them.
#include <gtest/gtest.h>

#include "data/Figures.h"
#include "data/RowChecks.h"

namespace rubytest {
namespace {

using Cells = std::vector<std::uint32_t>;
using Tones = std::map<int, int>;
using Strokes = std::map<int, int>;

constexpr std::uint32_t kFirst = 0x5378, kLast = 0x58EF;

TEST(Block5378, FiguresOfTheWholeBlock)
{
    const BlockFigures f = Compute(kFirst, kLast);
    EXPECT_EQ(f.rows, 1400);
    EXPECT_EQ(f.tones, (Tones{{1, 375}, {2, 340}, {3, 226}, {4, 440}, {5, 19}}))
        << "13 neutral-tone and 6 placeholder rows without a mark";
    EXPECT_EQ(f.placeholders, (Cells{0x5391, 0x53BC, 0x53FE, 0x551C, 0x551F, 0x5579}));
    EXPECT_EQ(f.neutralRows, (Cells{0x5417, 0x5457, 0x5462, 0x5463, 0x5497, 0x54E9, 0x5504, 0x554A, 0x5575,
                                    0x55ED, 0x561B, 0x561E, 0x58ED}));
    EXPECT_EQ(f.umlautRows, (Cells{0x5415, 0x5442, 0x5719, 0x578F}));
    EXPECT_EQ(f.ownKeyRows, (Cells{0x5462})) << "the one key that does not follow its Pinyin";
    EXPECT_TRUE(f.derivedDepartures.empty());
    EXPECT_TRUE(f.nonBopomofo.empty()) << "the Latin and ideograph Zhuyin cells are mended to Bopomofo";
    EXPECT_EQ(f.pinyinMinLength, 1u);
    EXPECT_EQ(f.pinyinMaxLength, 6u);
    EXPECT_EQ(f.zhuyinMinLength, 1u);
    EXPECT_EQ(f.zhuyinMaxLength, 7u);
    // every stroke count from 2 to 26, then 28 and 30
    Strokes counts = f.strokes;
    EXPECT_EQ(counts.size(), 27u);
    EXPECT_EQ(f.StrokeMin(), 2);
    EXPECT_EQ(f.StrokeMax(), 30);
    EXPECT_EQ(counts.count(27) + counts.count(29), 0u);
    EXPECT_EQ(counts[2], 3);
    EXPECT_EQ(counts[30], 1);
    // Zhuyin by tone notation: the 1,390 rows in Bopomofo as given, with the four mended rows
    // (three "ㄧㄛ" without a sign, "ㄧㄥㄘㄨㄣˋ"), and the six placeholders
    EXPECT_EQ(f.zhuyinTones,
              (std::map<std::string, int>{
                  {"", 375 + 3}, {"ˊ", 336}, {"ˇ", 214}, {"ˋ", 422 + 1}, {"·", 43}, {".", 6}}));
    // 1,253 rows spell their Pinyin by the rule, and the three mended "ㄧㄛ" rows now do too
    EXPECT_EQ(f.rows - f.placeholder - f.zhuyinOtherTone - f.zhuyinOtherSyllable - f.zhuyinSeveralSyllables,
              1253 + 3);
    EXPECT_EQ(f.zhuyinOtherTone, 65);
    EXPECT_EQ(f.zhuyinOtherSyllable, 69);
    EXPECT_EQ(f.severalSyllableRows, (Cells{0x540B, 0x544E, 0x55E7, 0x565A}));
}

TEST(Block5378, MendedZhuyinCells)
{
    EXPECT_EQ(Row(0x540B).zhuyin, "ㄧㄥㄘㄨㄣˋ");
    for (const std::uint32_t c : {0x54DF, 0x5537, 0x55B2}) {
        EXPECT_EQ(Row(c).zhuyin, "\u3127\u311B") << std::hex << c;
        EXPECT_EQ(ZhuyinKindOf(Row(c)), ZhuyinKind::Rule) << "\"ㄧㄛ\" is the rule's Zhuyin of \"yō\"";
    }
}

// What the block says of each of its routines.
const std::vector<RoutineFigures> kRoutines = {
    {0x5378, Tones{}, 2, 30, Cells{0x5382, 0x53B6, 0x53C8}, Cells{0x53B5}, Strokes{}, Cells{0x5391, 0x53BC},
     Cells{}, Cells{}, Cells{}, 0, 3, 0},
    {0x53DC, Tones{}, 0, 0, Cells{}, Cells{}, Strokes{}, Cells{0x53FE}, Cells{0x5417}, Cells{0x5415},
     Cells{0x5417, 0x5427, 0x543F}, 3, 8, 1},
    {0x5440, Tones{}, 0, 0, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{0x5457, 0x5462, 0x5463, 0x5497},
     Cells{0x5442}, Cells{0x5457, 0x5497, 0x549E}, 6, 5, 1},
    {0x54A4, Tones{}, 0, 0, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{0x54E9, 0x5504}, Cells{},
     Cells{0x54A7, 0x54D8, 0x54E9, 0x5504}, 5, 7, 0},
    {0x5508, Tones{}, 0, 0, Cells{}, Cells{}, Strokes{}, Cells{0x551C, 0x551F}, Cells{0x554A}, Cells{},
     Cells{0x550E}, 5, 5, 0},
    {0x556C, Tones{}, 0, 0, Cells{}, Cells{}, Strokes{}, Cells{0x5579}, Cells{0x5575}, Cells{},
     Cells{0x5570, 0x5575, 0x55BD, 0x55CE}, 5, 8, 0},
    {0x55D0, Tones{}, 0, 0, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{0x55ED, 0x561B, 0x561E}, Cells{},
     Cells{0x55EE, 0x560D, 0x561B, 0x561E}, 7, 6, 1},
    {0x5634, Tones{}, 0, 0, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{}, Cells{},
     Cells{0x5677, 0x5691, 0x5692}, 6, 5, 1},
    {0x5698, Tones{}, 3, 28, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{}, Cells{}, Cells{0x569C, 0x56B0}, 2,
     5, 0},
    {0x56FC, Tones{}, 3, 26, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{}, Cells{0x5719},
     Cells{0x5726, 0x5737, 0x5738}, 4, 6, 0},
    {0x5760, Tones{}, 7, 10, Cells{0x5760}, Cells{}, Strokes{}, Cells{}, Cells{}, Cells{0x578F},
     Cells{0x578A, 0x57AA, 0x57AF, 0x57B0, 0x57B3}, 7, 3, 0},
    {0x57C4, Tones{}, 0, 0, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{}, Cells{},
     Cells{0x57D6, 0x580F, 0x5812, 0x5814}, 7, 5, 0},
    {0x5828, Tones{}, 0, 0, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{}, Cells{}, Cells{0x586D, 0x5870}, 4,
     2, 0},
    {0x588C, Tones{}, 0, 0, Cells{}, Cells{}, Strokes{}, Cells{}, Cells{0x58ED}, Cells{},
     Cells{0x589B, 0x58B8, 0x58B9, 0x58D7, 0x58ED}, 4, 1, 0},
};

TEST(Block5378, FiguresOfEachRoutine)
{
    ExpectRoutines(kRoutines);
}

// The first and last row of every routine, and the rows the block singles out.
const std::vector<RowCase> kRows = {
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

TEST(Block5378, RowsAsGiven)
{
    ExpectRows(kRows);
}

// Every row whose Zhuyin is not the one the rule gives, with that Zhuyin.
const std::vector<Departure> kDepartures = {
    {0x5387, ZhuyinKind::OtherSyllable, "ㄓㄞˊ"},             // zhé
    {0x5388, ZhuyinKind::OtherSyllable, "ㄢˋ"},               // hàn
    {0x53B9, ZhuyinKind::OtherSyllable, "ㄑㄧㄡˊ"},           // róu
    {0x53E8, ZhuyinKind::OtherSyllable, "ㄉㄠ"},              // tāo
    {0x5401, ZhuyinKind::OtherSyllable, "ㄩˋ"},               // xū
    {0x5405, ZhuyinKind::OtherSyllable, "ㄙㄨㄥˋ"},           // xuān
    {0x540B, ZhuyinKind::SeveralSyllables, "ㄧㄥㄘㄨㄣˋ"},    // dòu
    {0x5412, ZhuyinKind::OtherTone, "ㄓㄚ"},                  // zhà
    {0x5416, ZhuyinKind::OtherSyllable, "ㄚ"},                // yā
    {0x5421, ZhuyinKind::OtherSyllable, "ㄅㄧˇ"},             // pǐ
    {0x5427, ZhuyinKind::OtherTone, "·ㄅㄚ"},                 // bā
    {0x542D, ZhuyinKind::OtherSyllable, "ㄎㄥ"},              // háng
    {0x5437, ZhuyinKind::OtherSyllable, "ㄔㄨㄛˋ"},           // xuè
    {0x543D, ZhuyinKind::OtherSyllable, "ㄏㄨㄥ"},            // hǒu
    {0x543F, ZhuyinKind::OtherTone, "·ㄍㄠ"},                 // gào
    {0x544E, ZhuyinKind::SeveralSyllables, "ㄧㄥㄔˇ"},        // chǐ
    {0x5452, ZhuyinKind::OtherSyllable, "ㄇˊ"},               // fǔ
    {0x5459, ZhuyinKind::OtherSyllable, "ㄍㄨㄛ"},            // wā
    {0x5461, ZhuyinKind::OtherSyllable, "ㄇㄧㄣˇ"},           // wěn
    {0x5462, ZhuyinKind::OtherTone, "ㄋㄜ"},                  // ne
    {0x5463, ZhuyinKind::OtherTone, "ㄇˊ"},                   // m
    {0x5464, ZhuyinKind::OtherTone, "ㄌㄧㄥˋ"},               // líng
    {0x5472, ZhuyinKind::OtherSyllable, "ㄘ"},                // zī
    {0x547F, ZhuyinKind::OtherTone, "ㄑㄩˋ"},                 // qū
    {0x5481, ZhuyinKind::OtherSyllable, "ㄍㄢ"},              // xián
    {0x5494, ZhuyinKind::OtherTone, "ㄎㄚ"},                  // kǎ
    {0x549E, ZhuyinKind::OtherTone, "·ㄒㄧㄢ"},               // xiàn
    {0x54A5, ZhuyinKind::OtherSyllable, "ㄒㄧˋ"},             // dié
    {0x54A7, ZhuyinKind::OtherTone, "·ㄌㄧㄝ"},               // liě
    {0x54AF, ZhuyinKind::OtherSyllable, "ㄍㄜ"},              // kǎ
    {0x54B1, ZhuyinKind::OtherSyllable, "ㄗㄢˊ"},             // zá
    {0x54B6, ZhuyinKind::OtherSyllable, "ㄍㄨㄛ"},            // huài
    {0x54BC, ZhuyinKind::OtherSyllable, "ㄍㄨㄛ"},            // wā
    {0x54BD, ZhuyinKind::OtherTone, "ㄧㄢˋ"},                 // yān
    {0x54C4, ZhuyinKind::OtherTone, "ㄏㄨㄥˇ"},               // hōng
    {0x54CB, ZhuyinKind::OtherSyllable, "ㄉㄧˋ"},             // diè
    {0x54D7, ZhuyinKind::OtherTone, "ㄏㄨㄚ"},                // huá
    {0x54D8, ZhuyinKind::OtherTone, "·ㄒㄧㄥ"},               // xíng
    {0x54F1, ZhuyinKind::OtherSyllable, "ㄅㄛ"},              // pò
    {0x550E, ZhuyinKind::OtherTone, "·ㄌㄧ"},                 // lì
    {0x5514, ZhuyinKind::OtherTone, "ㄨˊ"},                   // wù
    {0x551E, ZhuyinKind::OtherTone, "ㄉㄡˊ"},                 // dǒu
    {0x553B, ZhuyinKind::OtherTone, "ㄌㄞˊ"},                 // lài
    {0x5545, ZhuyinKind::OtherSyllable, "ㄓㄠˋ"},             // zhuó
    {0x5549, ZhuyinKind::OtherSyllable, "ㄌㄧㄣˊ"},           // lán
    {0x554A, ZhuyinKind::OtherTone, "ㄚ"},                    // a
    {0x5551, ZhuyinKind::OtherSyllable, "ㄉㄧㄝˊ"},           // shà
    {0x5558, ZhuyinKind::OtherSyllable, "ㄨㄚ"},              // yuē
    {0x556B, ZhuyinKind::OtherSyllable, "ㄓㄜˇ"},             // zé
    {0x5570, ZhuyinKind::OtherTone, "·ㄌㄨㄛ"},               // luō
    {0x557D, ZhuyinKind::OtherTone, "ㄢˊ"},                   // ān
    {0x5592, ZhuyinKind::OtherSyllable, "ㄗㄢˊ"},             // zá
    {0x5594, ZhuyinKind::OtherSyllable, "ㄨㄛ"},              // ō
    {0x55A0, ZhuyinKind::OtherSyllable, "ㄔㄨㄤˊ"},           // zhǒng
    {0x55AA, ZhuyinKind::OtherTone, "ㄙㄤˋ"},                 // sāng
    {0x55AF, ZhuyinKind::OtherSyllable, "ㄅㄣ"},              // pèn
    {0x55B8, ZhuyinKind::OtherSyllable, "ㄈㄨˇ"},             // bǔ
    {0x55BD, ZhuyinKind::OtherTone, "·ㄌㄡ"},                 // lóu
    {0x55C0, ZhuyinKind::OtherSyllable, "ㄍㄨˇ"},             // hù
    {0x55C4, ZhuyinKind::OtherSyllable, "ㄚˊ"},               // shà
    {0x55CC, ZhuyinKind::OtherSyllable, "ㄞˋ"},               // yì
    {0x55CE, ZhuyinKind::OtherTone, "·ㄇㄚ"},                 // má
    {0x55D1, ZhuyinKind::OtherTone, "ㄎㄜˋ"},                 // kē
    {0x55D2, ZhuyinKind::OtherSyllable, "ㄉㄚ"},              // tà
    {0x55D9, ZhuyinKind::OtherSyllable, "ㄆㄤˇ"},             // bēng
    {0x55DB, ZhuyinKind::OtherSyllable, "ㄑㄧㄢˇ"},           // xián
    {0x55E7, ZhuyinKind::SeveralSyllables, "ㄐㄧㄚㄌㄨㄣˊ"},  // jiā
    {0x55ED, ZhuyinKind::OtherSyllable, "ㄓˊ"},               // zi
    {0x55EE, ZhuyinKind::OtherTone, "·ㄙㄞ"},                 // sǎi
    {0x55EF, ZhuyinKind::OtherSyllable, "ㄫˊ"},               // ň
    {0x55F3, ZhuyinKind::OtherTone, "ㄞ"},                    // ǎi
    {0x5600, ZhuyinKind::OtherTone, "ㄉㄧ"},                  // dí
    {0x5604, ZhuyinKind::OtherSyllable, "ㄉㄠˇ"},             // jiào
    {0x560C, ZhuyinKind::OtherTone, "ㄆㄧㄠˋ"},               // piāo
    {0x560D, ZhuyinKind::OtherTone, "·ㄌㄡ"},                 // lóu
    {0x5629, ZhuyinKind::OtherTone, "ㄏㄨㄚ"},                // huá
    {0x5638, ZhuyinKind::OtherSyllable, "ㄇˊ"},               // fǔ
    {0x5641, ZhuyinKind::OtherTone, "ㄜˋ"},                   // ě
    {0x5642, ZhuyinKind::OtherTone, "ㄗㄨㄣˇ"},               // zūn
    {0x565A, ZhuyinKind::SeveralSyllables, "ㄧㄥㄒㄩㄣˊ"},    // xún
    {0x566F, ZhuyinKind::OtherTone, "ㄞ"},                    // ǎi
    {0x5671, ZhuyinKind::OtherSyllable, "ㄒㄩㄝˊ"},           // jué
    {0x5677, ZhuyinKind::OtherSyllable, "·ㄏㄇ"},             // xīn
    {0x5684, ZhuyinKind::OtherTone, "ㄏㄨㄛ"},                // huò
    {0x5687, ZhuyinKind::OtherSyllable, "ㄒㄧㄚˋ"},           // hè
    {0x568B, ZhuyinKind::OtherSyllable, "ㄔㄡˊ"},             // zhōu
    {0x5691, ZhuyinKind::OtherTone, "·ㄒㄩㄣ"},               // xūn
    {0x5692, ZhuyinKind::OtherTone, "·ㄇㄜ"},                 // mē
    {0x569C, ZhuyinKind::OtherSyllable, "·ㄇㄜ"},             // mèi
    {0x56B0, ZhuyinKind::OtherTone, "·ㄇㄜ"},                 // mè
    {0x56BE, ZhuyinKind::OtherTone, "ㄏㄨㄢ"},                // huàn
    {0x56D0, ZhuyinKind::OtherSyllable, "ㄗㄚˊ"},             // yàn
    {0x56D7, ZhuyinKind::OtherSyllable, "ㄍㄨㄛˊ"},           // wéi
    {0x56E4, ZhuyinKind::OtherSyllable, "ㄊㄨㄣˊ"},           // dùn
    {0x56F2, ZhuyinKind::OtherSyllable, "ㄊㄨㄥ"},            // wéi
    {0x570C, ZhuyinKind::OtherSyllable, "ㄔㄨㄟˊ"},           // chuán
    {0x571C, ZhuyinKind::OtherSyllable, "ㄩㄢˊ"},             // huán
    {0x5726, ZhuyinKind::OtherTone, "·ㄎㄨㄞ"},               // kuài
    {0x572B, ZhuyinKind::OtherSyllable, "ㄊㄨㄛ"},            // yù
    {0x5737, ZhuyinKind::OtherTone, "·ㄒㄧㄚ"},               // xià
    {0x5738, ZhuyinKind::OtherTone, "·ㄕㄢ"},                 // shān
    {0x573A, ZhuyinKind::OtherTone, "ㄔㄤˇ"},                 // cháng
    {0x5746, ZhuyinKind::OtherSyllable, "ㄈㄣˊ"},             // méi
    {0x5748, ZhuyinKind::OtherSyllable, "ㄎㄥ"},              // rǒng
    {0x574B, ZhuyinKind::OtherSyllable, "ㄈㄣˋ"},             // bèn
    {0x5762, ZhuyinKind::OtherSyllable, "ㄅㄢˋ"},             // pǎn
    {0x577B, ZhuyinKind::OtherSyllable, "ㄔˊ"},               // dǐ
    {0x578A, ZhuyinKind::OtherTone, "·ㄇㄧㄣ"},               // mín
    {0x579B, ZhuyinKind::OtherTone, "ㄉㄨㄛˋ"},               // duǒ
    {0x57AA, ZhuyinKind::OtherTone, "·ㄅㄧㄥ"},               // bìng
    {0x57AD, ZhuyinKind::OtherTone, "ㄧㄚ"},                  // yà
    {0x57AF, ZhuyinKind::OtherTone, "·ㄉㄚ"},                 // dá
    {0x57B0, ZhuyinKind::OtherTone, "·ㄎㄚ"},                 // kǎ
    {0x57B3, ZhuyinKind::OtherTone, "·ㄏㄤ"},                 // háng
    {0x57BA, ZhuyinKind::OtherSyllable, "ㄈㄨˊ"},             // póu
    {0x57C9, ZhuyinKind::OtherSyllable, "ㄐㄧㄚ"},            // xiá
    {0x57CF, ZhuyinKind::OtherSyllable, "ㄕㄢ"},              // yán
    {0x57D4, ZhuyinKind::OtherSyllable, "ㄅㄨˋ"},             // pǔ
    {0x57D6, ZhuyinKind::OtherTone, "·ㄏㄨㄚ"},               // huā
    {0x57E1, ZhuyinKind::OtherTone, "ㄧㄚ"},                  // yà
    {0x57E6, ZhuyinKind::OtherTone, "ㄨㄢ"},                  // wǎn
    {0x57F3, ZhuyinKind::OtherSyllable, "ㄎㄢˇ"},             // xiàn
    {0x57F6, ZhuyinKind::OtherSyllable, "ㄕˋ"},               // yì
    {0x5807, ZhuyinKind::OtherTone, "ㄐㄧㄣˇ"},               // jīn
    {0x580F, ZhuyinKind::OtherTone, "·ㄈㄤ"},                 // fāng
    {0x5812, ZhuyinKind::OtherTone, "·ㄎㄨㄣ"},               // kūn
    {0x5814, ZhuyinKind::OtherTone, "·ㄕㄣ"},                 // shēn
    {0x5834, ZhuyinKind::OtherTone, "ㄔㄤˇ"},                 // cháng
    {0x583E, ZhuyinKind::OtherSyllable, "ㄔㄨㄣ"},            // chuǎn
    {0x5848, ZhuyinKind::OtherSyllable, "ㄒㄧˋ"},             // jì
    {0x586D, ZhuyinKind::OtherTone, "·ㄨㄣ"},                 // wēn
    {0x5870, ZhuyinKind::OtherTone, "·ㄏㄞ"},                 // hǎi
    {0x587F, ZhuyinKind::OtherTone, "ㄌㄡˊ"},                 // lǒu
    {0x589B, ZhuyinKind::OtherTone, "·ㄨㄟ"},                 // wèi
    {0x58AB, ZhuyinKind::OtherSyllable, "ㄉㄨㄣ"},            // zūn
    {0x58B8, ZhuyinKind::OtherTone, "·ㄓㄨ"},                 // zhù
    {0x58B9, ZhuyinKind::OtherTone, "·ㄐㄧㄢ"},               // jiàn
    {0x58D7, ZhuyinKind::OtherTone, "·ㄐㄧㄣ"},               // jìn
};

TEST(Block5378, ZhuyinDeparturesAsListed)
{
    ExpectDepartures(kFirst, kLast, kDepartures);
}

// Cells the block names by their table position.
const std::vector<PositionCase> kPositions = {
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

TEST(Block5378, CellsAtNamedPositions)
{
    ExpectPositions(kPositions);
}

}  // namespace
}  // namespace rubytest
