// The rows of U+5E68–U+63DF, checked against the figures of the block as the service answers them.
#include <gtest/gtest.h>

#include "data/Figures.h"
#include "data/RowChecks.h"

namespace rubytest {
namespace {

using Cells = std::vector<std::uint32_t>;
using Tones = std::map<int, int>;
using Strokes = std::map<int, int>;

constexpr std::uint32_t kFirst = 0x5E68, kLast = 0x63DF;

TEST(Block5E68, FiguresOfTheWholeBlock)
{
    const BlockFigures f = Compute(kFirst, kLast);
    EXPECT_EQ(f.rows, 1400);
    EXPECT_EQ(f.tones, (Tones{{1, 317}, {2, 297}, {3, 266}, {4, 519}, {5, 1}}));
    EXPECT_EQ(f.neutralRows, (Cells{0x5F2C}));
    EXPECT_TRUE(f.placeholders.empty());
    EXPECT_EQ(f.DistinctPinyinWithoutPlaceholder(), 640);
    EXPECT_EQ(f.syllables.size(), 327u);
    EXPECT_EQ(f.umlautRows, (Cells{0x5F8B, 0x6067, 0x616E, 0x6314, 0x635B, 0x63A0}));
    EXPECT_EQ(f.StrokeMin(), 2);
    EXPECT_EQ(f.StrokeMax(), 28);
    EXPECT_EQ(f.strokes.at(2), 1) << "U+5EF4";
    EXPECT_EQ(f.strokes.at(28), 1) << "U+6207";
    // the 77 listed Zhuyin cells: 41 of other letters, 36 of another tone only, 11 of them with the dot
    EXPECT_EQ(f.ownZhuyin, 77);
    EXPECT_EQ(f.zhuyinOtherSyllable, 41);
    EXPECT_EQ(f.zhuyinOtherTone, 36);
    EXPECT_EQ(f.zhuyinSeveralSyllables, 0);
    EXPECT_EQ(f.leadingDotRows.size(), 11u + 1u) << "and the neutral-tone row U+5F2C with its rule \"·ㄧ\"";
    EXPECT_TRUE(f.ownKeyRows.empty());
    EXPECT_TRUE(f.derivedDepartures.empty());
    EXPECT_TRUE(f.nonBopomofo.empty());
    EXPECT_EQ(f.pinyinMinLength, 1u);
    EXPECT_EQ(f.pinyinMaxLength, 6u);
    EXPECT_EQ(f.zhuyinMinLength, 1u);
    EXPECT_EQ(f.zhuyinMaxLength, 4u);
}

// What the block says of each of its routines.
const std::vector<RoutineFigures> kRoutines = {
    {0x5E68, Tones{}, 3, 19, Cells{0x5E72, 0x5E7A, 0x5E7F}, Cells{0x5E70, 0x5E71}, Strokes{}, Cells{},
     Cells{}, Cells{}, Cells{0x5E85}, 1, 2, 0},
    {0x5ECC, Tones{}, 2, 25, Cells{0x5EF4}, Cells{0x5EF3}, Strokes{}, Cells{}, Cells{0x5F2C}, Cells{},
     Cells{0x5EED, 0x5F2C}, 1, 1, 0},
    {0x5F30, Tones{}, 3, 25, Cells{0x5F50, 0x5F51, 0x5F61, 0x5F73}, Cells{0x5F60}, Strokes{}, Cells{},
     Cells{}, Cells{0x5F8B}, Cells{0x5F41, 0x5F45}, 3, 3, 0},
    {0x5F94, Tones{}, 3, 21, Cells{0x5FC4}, Cells{0x5FC2}, Strokes{}, Cells{}, Cells{}, Cells{},
     Cells{0x5F97}, 6, 5, 0},
    {0x5FF8, Tones{}, 7, 10, Cells{}, Cells{}, Strokes{{7, 12}, {10, 8}}, Cells{}, Cells{}, Cells{},
     Cells{0x603A}, 2, 0, 0},
    {0x605C, Tones{}, 9, 12, Cells{}, Cells{0x60B2, 0x60B3, 0x60B6, 0x60B9}, Strokes{{9, 23}}, Cells{},
     Cells{}, Cells{0x6067}, Cells{}, 2, 2, 0},
    {0x60C0, Tones{}, 11, 13, Cells{}, Cells{}, Strokes{{11, 33}, {13, 13}}, Cells{}, Cells{}, Cells{},
     Cells{}, 0, 4, 0},
    {0x6124, Tones{}, 11, 15, Cells{0x6125}, Cells{}, Strokes{{15, 21}}, Cells{}, Cells{}, Cells{0x616E},
     Cells{0x6125}, 4, 1, 0},
    {0x6188, Tones{}, 14, 18, Cells{0x6188, 0x618F, 0x619C}, Cells{}, Strokes{{18, 7}}, Cells{}, Cells{},
     Cells{}, Cells{}, 2, 2, 0},
    {0x61EC, Tones{}, 3, 28, Cells{0x624C, 0x624D}, Cells{0x6207}, Strokes{}, Cells{}, Cells{}, Cells{},
     Cells{}, 1, 1, 0},
    {0x6250, Tones{}, 5, 8, Cells{0x6250, 0x6251, 0x6252, 0x6253, 0x6254, 0x6255, 0x6256},
     Cells{0x627F, 0x62A6, 0x62A7, 0x62A8, 0x62A9, 0x62AA, 0x62AB, 0x62AC, 0x62AD, 0x62AE, 0x62AF, 0x62B0,
           0x62B1, 0x62B2, 0x62B3},
     Strokes{}, Cells{}, Cells{}, Cells{}, Cells{0x629C, 0x629E, 0x62A3}, 6, 9, 0},
    {0x62B4, Tones{}, 7, 10, Cells{0x62B8, 0x62D2, 0x62DF}, Cells{0x62F2, 0x62F3, 0x62FF, 0x6308, 0x6310},
     Strokes{}, Cells{}, Cells{}, Cells{0x6314}, Cells{}, 2, 3, 0},
    {0x6318, Tones{}, 9, 11, Cells{},
     Cells{0x6332, 0x6365, 0x6366, 0x6367, 0x6368, 0x6369, 0x636A, 0x636B, 0x636C, 0x636D, 0x636E, 0x636F,
           0x6370, 0x6371, 0x6372, 0x6373, 0x6374, 0x6375, 0x6376, 0x6377, 0x6378, 0x6379, 0x637A, 0x637B},
     Strokes{{9, 19}}, Cells{}, Cells{}, Cells{0x635B}, Cells{0x6364}, 3, 3, 0},
    {0x637C, Tones{}, 11, 13, Cells{}, Cells{0x63C5}, Strokes{{11, 63}}, Cells{}, Cells{}, Cells{0x63A0},
     Cells{}, 3, 5, 0},
};

TEST(Block5E68, FiguresOfEachRoutine)
{
    ExpectRoutines(kRoutines);
}

// The first and last row of every routine, and the rows the block singles out.
const std::vector<RowCase> kRows = {
    {0x5E68, {"chān", "Chān", "CHĀN", "ㄔㄢ", "16", "CHAN1,16;"}},
    {0x5ECB, {"sōu", "Sōu", "SŌU", "ㄙㄡ", "12", "SOU1,12;"}},
    {0x5ECC, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "13", "ZHI4,13;"}},
    {0x5F2F, {"wān", "Wān", "WĀN", "ㄨㄢ", "9", "WAN1,09;"}},
    {0x5F30, {"shāo", "Shāo", "SHĀO", "ㄕㄠ", "10", "SHAO1,10;"}},
    {0x5F93, {"cóng", "Cóng", "CÓNG", "ㄘㄨㄥˊ", "10", "CONG2,10;"}},
    {0x5F94, {"cóng", "Cóng", "CÓNG", "ㄘㄨㄥˊ", "9", "CONG2,09;"}},
    {0x5FF7, {"xiōng", "Xiōng", "XIŌNG", "ㄒㄩㄥ", "7", "XIONG1,07;"}},
    {0x5FF8, {"niǔ", "Niǔ", "NIǓ", "ㄋㄧㄡˇ", "7", "NIU3,07;"}},
    {0x605B, {"huí", "Huí", "HUÍ", "ㄏㄨㄟˊ", "9", "HUI2,09;"}},
    {0x605C, {"chì", "Chì", "CHÌ", "ㄔˋ", "9", "CHI4,09;"}},
    {0x60BF, {"tiǎn", "Tiǎn", "TIǍN", "ㄊㄧㄢˇ", "11", "TIAN3,11;"}},
    {0x60C0, {"lǔn", "Lǔn", "LǓN", "ㄌㄨㄣˇ", "11", "LUN3,11;"}},
    {0x6123, {"lèng", "Lèng", "LÈNG", "ㄌㄥˋ", "12", "LENG4,12;"}},
    {0x6124, {"fèn", "Fèn", "FÈN", "ㄈㄣˋ", "12", "FEN4,12;"}},
    {0x6187, {"qì", "Qì", "QÌ", "ㄑㄧˋ", "15", "QI4,15;"}},
    {0x6188, {"qū", "Qū", "QŪ", "ㄑㄩ", "14", "QU1,14;"}},
    {0x61EB, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "18", "ZHI4,18;"}},
    {0x61EC, {"kuàng", "Kuàng", "KUÀNG", "ㄎㄨㄤˋ", "18", "KUANG4,18;"}},
    {0x624F, {"qiú", "Qiú", "QIÚ", "ㄑㄧㄡˊ", "5", "QIU2,05;"}},
    {0x6250, {"lè", "Lè", "LÈ", "ㄌㄜˋ", "5", "LE4,05;"}},
    {0x62B3, {"nǐ", "Nǐ", "NǏ", "ㄋㄧˊ", "8", "NI3,08;"}},
    {0x62B4, {"yè", "Yè", "YÈ", "ㄧㄝˋ", "8", "YE4,08;"}},
    {0x6317, {"jué", "Jué", "JUÉ", "ㄐㄩㄝˊ", "9", "JUE2,09;"}},
    {0x6318, {"liě", "Liě", "LIĚ", "ㄌㄧㄝˇ", "9", "LIE3,09;"}},
    {0x637B, {"niǎn", "Niǎn", "NIǍN", "ㄋㄧㄢˇ", "11", "NIAN3,11;"}},
    {0x637C, {"ruó", "Ruó", "RUÓ", "ㄖㄨㄛˊ", "11", "RUO2,11;"}},
    {0x63DF, {"xū", "Xū", "XŪ", "ㄒㄩ", "12", "XU1,12;"}},
    {0x5F2C, {"yi", "Yi", "YI", "·ㄧ", "10", "YI5,10;"}},
    {0x63A0, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "11", "LVE4,11;"}},
    {0x5E85, {"mó", "Mó", "MÓ", "·ㄇㄜ", "6", "MO2,06;"}},
    {0x5F8B, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "9", "LV4,09;"}},
    {0x6006, {"chuàng", "Chuàng", "CHUÀNG", "ㄔㄨㄤˋ", "7", "CHUANG4,07;"}},
    {0x6004, {"òu", "Òu", "ÒU", "ㄡˋ", "7", "OU4,07;"}},
    {0x6067, {"nǜ", "Nǜ", "NǛ", "ㄋㄩˋ", "10", "NV4,10;"}},
    {0x6076, {"è", "È", "È", "ㄜˋ", "10", "E4,10;"}},
    {0x60E1, {"è", "È", "È", "ㄜˋ", "12", "E4,12;"}},
    {0x610A, {"bì", "Bì", "BÌ", "ㄅㄧˋ", "12", "BI4,12;"}},
    {0x6125, {"yīng", "Yīng", "YĪNG", "·ㄧㄥ", "11", "YING1,11;"}},
    {0x616E, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "15", "LV4,15;"}},
    {0x6160, {"ào", "Ào", "ÀO", "ㄠˊ", "13", "AO4,13;"}},
    {0x61DC, {"mèng", "Mèng", "MÈNG", "ㄇㄥˇ", "16", "MENG4,16;"}},
    {0x6239, {"è", "È", "È", "ㄜˋ", "5", "E4,05;"}},
    {0x6204, {"jué", "Jué", "JUÉ", "ㄐㄩㄝˊ", "23", "JUE2,23;"}},
    {0x627C, {"è", "È", "È", "ㄜˋ", "7", "E4,07;"}},
    {0x6314, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "9", "LV3,09;"}},
    {0x62D7, {"ǎo", "Ǎo", "ǍO", "ㄋㄧㄡˋ", "8", "AO3,08;"}},
    {0x635B, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "9", "LV3,09;"}},
};

TEST(Block5E68, RowsAsGiven)
{
    ExpectRows(kRows);
}

// Every row whose Zhuyin is not the one the rule gives, with that Zhuyin.
const std::vector<Departure> kDepartures = {
    {0x5E7E, ZhuyinKind::OtherTone, "ㄐㄧˇ"},        // jī
    {0x5E85, ZhuyinKind::OtherSyllable, "·ㄇㄜ"},    // mó
    {0x5EB3, ZhuyinKind::OtherSyllable, "ㄅㄧˋ"},    // bēi
    {0x5EED, ZhuyinKind::OtherTone, "·ㄐㄧ"},        // jì
    {0x5F2E, ZhuyinKind::OtherSyllable, "ㄑㄩㄢ"},   // juàn
    {0x5F41, ZhuyinKind::OtherTone, "·ㄍㄜ"},        // gē
    {0x5F45, ZhuyinKind::OtherTone, "·ㄐㄧㄢ"},      // jiǎn
    {0x5F50, ZhuyinKind::OtherSyllable, "ㄒㄩㄝˇ"},  // jì
    {0x5F77, ZhuyinKind::OtherSyllable, "ㄈㄤˇ"},    // páng
    {0x5F7F, ZhuyinKind::OtherTone, "ㄈㄨˊ"},        // fù
    {0x5F8D, ZhuyinKind::OtherSyllable, "ㄨㄚ"},     // wàng
    {0x5F95, ZhuyinKind::OtherTone, "ㄌㄞˊ"},        // lài
    {0x5F97, ZhuyinKind::OtherTone, "·ㄉㄜ"},        // dé
    {0x5FB4, ZhuyinKind::OtherSyllable, "ㄓㄥ"},     // zhǐ
    {0x5FB5, ZhuyinKind::OtherSyllable, "ㄓㄥ"},     // zhǐ
    {0x5FB8, ZhuyinKind::OtherSyllable, "ㄔㄨㄥ"},   // zhǒng
    {0x5FBC, ZhuyinKind::OtherTone, "ㄐㄧㄠˋ"},      // jiǎo
    {0x5FD2, ZhuyinKind::OtherSyllable, "ㄊㄨㄟ"},   // tè
    {0x5FDE, ZhuyinKind::OtherTone, "ㄇㄧㄣˊ"},      // mǐn
    {0x5FDF, ZhuyinKind::OtherTone, "ㄇㄧㄣˊ"},      // mǐn
    {0x5FE8, ZhuyinKind::OtherTone, "ㄨㄢˋ"},        // wán
    {0x5FEC, ZhuyinKind::OtherSyllable, "ㄕㄨ"},     // yù
    {0x6014, ZhuyinKind::OtherTone, "ㄓㄥˋ"},        // zhēng
    {0x603A, ZhuyinKind::OtherTone, "·ㄩㄥ"},        // yǒng
    {0x6081, ZhuyinKind::OtherSyllable, "ㄐㄩㄢˋ"},  // yuān
    {0x6084, ZhuyinKind::OtherTone, "ㄑㄧㄠ"},       // qiǎo
    {0x60A5, ZhuyinKind::OtherSyllable, "ㄋㄧㄢˋ"},  // yì
    {0x60B6, ZhuyinKind::OtherTone, "ㄇㄣ"},         // mèn
    {0x60CC, ZhuyinKind::OtherSyllable, "ㄨㄢˇ"},    // yuān
    {0x60E2, ZhuyinKind::OtherSyllable, "ㄖㄨㄟˇ"},  // suǒ
    {0x60FF, ZhuyinKind::OtherSyllable, "ㄕˋ"},      // tí
    {0x6112, ZhuyinKind::OtherSyllable, "ㄏㄜˋ"},    // qì
    {0x6125, ZhuyinKind::OtherTone, "·ㄧㄥ"},        // yīng
    {0x6145, ZhuyinKind::OtherSyllable, "ㄙㄠ"},     // cǎo
    {0x6153, ZhuyinKind::OtherTone, "ㄆㄧㄠˋ"},      // piāo
    {0x615C, ZhuyinKind::OtherTone, "ㄇㄧㄣˇ"},      // mín
    {0x6160, ZhuyinKind::OtherTone, "ㄠˊ"},          // ào
    {0x6198, ZhuyinKind::OtherTone, "ㄒㄧ"},         // xǐ
    {0x61B9, ZhuyinKind::OtherSyllable, "ㄋㄤˊ"},    // náo
    {0x61BF, ZhuyinKind::OtherSyllable, "ㄐㄧˇ"},    // jiǎo
    {0x61DC, ZhuyinKind::OtherTone, "ㄇㄥˇ"},        // mèng
    {0x6247, ZhuyinKind::OtherTone, "ㄕㄢ"},         // shàn
    {0x624E, ZhuyinKind::OtherSyllable, "ㄓㄚ"},     // zā
    {0x625D, ZhuyinKind::OtherSyllable, "ㄎㄨ"},     // yū
    {0x6261, ZhuyinKind::OtherSyllable, "ㄔˇ"},      // tuō
    {0x6262, ZhuyinKind::OtherSyllable, "ㄍㄜ"},     // gǔ
    {0x6271, ZhuyinKind::OtherSyllable, "ㄔㄚ"},     // xī
    {0x6277, ZhuyinKind::OtherSyllable, "ㄠˋ"},      // bā
    {0x627B, ZhuyinKind::OtherSyllable, "ㄎㄢˇ"},    // zhì
    {0x6298, ZhuyinKind::OtherTone, "ㄓㄜˊ"},        // zhē
    {0x6299, ZhuyinKind::OtherSyllable, "ㄈㄨ"},     // póu
    {0x629C, ZhuyinKind::OtherTone, "·ㄅㄚ"},        // bá
    {0x629E, ZhuyinKind::OtherTone, "·ㄗㄜ"},        // zé
    {0x62A2, ZhuyinKind::OtherTone, "ㄑㄧㄤˇ"},      // qiāng
    {0x62A3, ZhuyinKind::OtherTone, "·ㄩㄣ"},        // yún
    {0x62AA, ZhuyinKind::OtherSyllable, "ㄆㄨ"},     // bù
    {0x62AD, ZhuyinKind::OtherSyllable, "ㄊㄠ"},     // yǎo
    {0x62B3, ZhuyinKind::OtherTone, "ㄋㄧˊ"},        // nǐ
    {0x62D7, ZhuyinKind::OtherSyllable, "ㄋㄧㄡˋ"},  // ǎo
    {0x62DA, ZhuyinKind::OtherSyllable, "ㄆㄧㄣ"},   // pàn
    {0x62E4, ZhuyinKind::OtherTone, "ㄑㄧㄚˊ"},      // qiǎ
    {0x6304, ZhuyinKind::OtherSyllable, "ㄍㄨㄤ"},   // kuò
    {0x630D, ZhuyinKind::OtherTone, "ㄐㄧㄠ"},       // jiào
    {0x6336, ZhuyinKind::OtherTone, "ㄐㄩ"},         // jú
    {0x6344, ZhuyinKind::OtherSyllable, "ㄐㄩ"},     // jiù
    {0x6348, ZhuyinKind::OtherSyllable, "ㄔㄚˊ"},    // tú
    {0x634B, ZhuyinKind::OtherSyllable, "ㄌㄩˇ"},    // luō
    {0x6364, ZhuyinKind::OtherTone, "·ㄨㄟ"},        // wěi
    {0x6365, ZhuyinKind::OtherTone, "ㄨㄢ"},         // wàn
    {0x6396, ZhuyinKind::OtherTone, "ㄧㄝ"},         // yè
    {0x6399, ZhuyinKind::OtherTone, "ㄓㄥˋ"},        // zhēng
    {0x639F, ZhuyinKind::OtherSyllable, "ㄉㄧㄥˋ"},  // zhěng
    {0x63B4, ZhuyinKind::OtherSyllable, "ㄍㄨㄞ"},   // guó
    {0x63C1, ZhuyinKind::OtherSyllable, "ㄎㄥ"},     // zhēng
    {0x63CA, ZhuyinKind::OtherSyllable, "ㄔㄜˋ"},    // pì
    {0x63D4, ZhuyinKind::OtherSyllable, "ㄙㄨㄥ"},   // zǒng
    {0x63D9, ZhuyinKind::OtherTone, "ㄅㄧㄢˋ"},      // biǎn
};

TEST(Block5E68, ZhuyinDeparturesAsListed)
{
    ExpectDepartures(kFirst, kLast, kDepartures);
}

// Cells the block names by their table position.
const std::vector<PositionCase> kPositions = {
    {25200, "chān"},      {25205, "CHAN1,16;"},  {25335, "ㄐㄧˇ"},      {25342, "3"},
    {25374, "mó"},        {25379, "MO2,06;"},    {25794, "sōu"},        {25799, "SOU1,12;"},
    {25800, "zhì"},       {25805, "ZHI4,13;"},   {25822, "14"},         {26001, "·ㄐㄧ"},
    {26038, "25"},        {26044, "2"},          {26376, "yi"},         {26381, "YI5,10;"},
    {26391, "ㄑㄩㄢ"},    {26394, "wān"},        {26399, "WAN1,09;"},   {26400, "shāo"},
    {26405, "SHAO1,10;"}, {26505, "·ㄍㄜ"},      {26529, "·ㄐㄧㄢ"},    {26595, "ㄒㄩㄝˇ"},
    {26692, "25"},        {26946, "lǜ"},         {26951, "LV4,09;"},    {26994, "cóng"},
    {26999, "CONG2,10;"}, {27000, "cóng"},       {27005, "CONG2,09;"},  {27021, "·ㄉㄜ"},
    {27195, "ㄓㄥ"},      {27280, "21"},         {27292, "3"},          {27531, "ㄕㄨ"},
    {27594, "xiōng"},     {27599, "XIONG1,07;"}, {27600, "niǔ"},        {27605, "NIU3,07;"},
    {27672, "òu"},        {27677, "OU4,07;"},    {27684, "chuàng"},     {27689, "CHUANG4,07;"},
    {27771, "ㄓㄥˋ"},     {27796, "9"},          {27999, "·ㄩㄥ"},      {28194, "huí"},
    {28199, "HUI2,09;"},  {28200, "chì"},        {28205, "CHI4,09;"},   {28266, "nǜ"},
    {28271, "NV4,10;"},   {28425, "ㄐㄩㄢˋ"},    {28443, "ㄑㄧㄠ"},     {28641, "ㄋㄧㄢˋ"},
    {28743, "ㄇㄣ"},      {28794, "tiǎn"},       {28799, "TIAN3,11;"},  {28800, "lǔn"},
    {28805, "LUN3,11;"},  {28875, "ㄨㄢˇ"},      {28998, "è"},          {29003, "E4,12;"},
    {29310, "è"},         {29315, "E4,12;"},     {29394, "lèng"},       {29399, "LENG4,12;"},
    {29400, "fèn"},       {29406, "yīng"},       {29411, "YING1,11;"},  {29994, "qì"},
    {29999, "QI4,15;"},   {30000, "qū"},         {30005, "QU1,14;"},    {30594, "zhì"},
    {30599, "ZHI4,18;"},  {30600, "kuàng"},      {30605, "KUANG4,18;"}, {30744, "jué"},
    {30749, "JUE2,23;"},  {30766, "28"},         {30767, "GANG4,28;"},  {31062, "è"},
    {31067, "E4,05;"},    {31149, "ㄕㄢ"},       {31191, "ㄓㄚ"},       {31194, "qiú"},
    {31199, "QIU2,05;"},  {31200, "lè"},         {31205, "LE4,05;"},    {31464, "è"},
    {31469, "E4,07;"},    {31794, "nǐ"},         {31799, "NI3,08;"},    {31800, "yè"},
    {31805, "YE4,08;"},   {32394, "jué"},        {32399, "JUE2,09;"},   {32400, "liě"},
    {32405, "LIE3,09;"},  {32994, "niǎn"},       {32999, "NIAN3,11;"},  {33000, "ruó"},
    {33216, "lüè"},       {33221, "LVE4,11;"},   {33594, "xū"},         {33599, "XU1,12;"},
};

TEST(Block5E68, CellsAtNamedPositions)
{
    ExpectPositions(kPositions);
}

}  // namespace
}  // namespace rubytest
