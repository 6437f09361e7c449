// The rows of U+5E68–U+63DF, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// The figures check each other. The five tone counts sum to 1400 (317+297+266+519+1), which is
// every row from 0x5E68 to 0x63DF inclusive. ownZhuyin 77 is otherTone 36 plus otherSyllable 41,
// and also the length of kDepartures. The one tone-5 row is 0x5F2C, the single entry of
// neutralRows. strokeCounts lists only the two extremes, each held by one row: 0x5EF4 with 2
// strokes and 0x6207 with 28. The six umlautRows reappear one by one in the routine entries below.
const BlockFigures kBlock = {
    .first = 0x5E68, .last = 0x63DF,
    .tones = Counts{{1, 317}, {2, 297}, {3, 266}, {4, 519}, {5, 1}},
    .ownZhuyin = 77,
    .placeholders = Cells{}, .neutralRows = Cells{0x5F2C},
    .otherTone = 36, .otherSyllable = 41, .severalSyllables = 0,
    .leadingDotCount = 12,  // the neutral-tone rows with their rule's dot among them
    .umlautRows = Cells{0x5F8B, 0x6067, 0x616E, 0x6314, 0x635B, 0x63A0},
    .distinctPinyin = 640, .syllables = 327,
    .strokeMin = 2, .strokeMax = 28,
    .strokeCounts = Counts{{2, 1}, {28, 1}},
    .pinyinMinLength = 1u, .pinyinMaxLength = 6u,
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u,
};

// Checks the whole range at once against kBlock, so any change to a row's tone, Zhuyin or strokes
// shows up here before the per-routine figures narrow down where it happened.
TEST(Block5E68, FiguresOfTheWholeBlock)
{
    // The second argument is the table's own identifier written as text, kept equal to the
    // variable name.
    ExpectBlock(kBlock, "kBlock");
}

// The figures of each routine.
const RoutineFigures kRoutines[] = {
    {.first = 0x5E68, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 1,
     .otherSyllable = 2, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x5E85}, .strokeMin = 3, .strokeMax = 19,
     .strokeMinRows = Cells{0x5E72, 0x5E7A, 0x5E7F}, .strokeMaxRows = Cells{0x5E70, 0x5E71}},
    {.first = 0x5ECC, .placeholders = Cells{}, .neutralRows = Cells{0x5F2C}, .otherTone = 1,
     .otherSyllable = 1, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x5EED, 0x5F2C}, .strokeMin = 2, .strokeMax = 25,
     .strokeMinRows = Cells{0x5EF4}, .strokeMaxRows = Cells{0x5EF3}},
    {.first = 0x5F30, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 3,
     .otherSyllable = 3, .severalSyllables = 0, .umlautRows = Cells{0x5F8B},
     .leadingDotRows = Cells{0x5F41, 0x5F45}, .strokeMin = 3, .strokeMax = 25,
     .strokeMinRows = Cells{0x5F50, 0x5F51, 0x5F61, 0x5F73}, .strokeMaxRows = Cells{0x5F60}},
    {.first = 0x5F94, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 6,
     .otherSyllable = 5, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x5F97}, .strokeMin = 3, .strokeMax = 21,
     .strokeMinRows = Cells{0x5FC4}, .strokeMaxRows = Cells{0x5FC2}},
    {.first = 0x5FF8, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 2,
     .otherSyllable = 0, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x603A}, .strokeMin = 7, .strokeMax = 10,
     .strokeCounts = Counts{{7, 12}, {10, 8}}},
    {.first = 0x605C, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 2,
     .otherSyllable = 2, .severalSyllables = 0, .umlautRows = Cells{0x6067},
     .leadingDotRows = Cells{}, .strokeMin = 9, .strokeMax = 12,
     .strokeMaxRows = Cells{0x60B2, 0x60B3, 0x60B6, 0x60B9}, .strokeCounts = Counts{{9, 23}}},
    {.first = 0x60C0, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 0,
     .otherSyllable = 4, .severalSyllables = 0, .umlautRows = Cells{}, .leadingDotRows = Cells{},
     .strokeMin = 11, .strokeMax = 13, .strokeCounts = Counts{{11, 33}, {13, 13}}},
    {.first = 0x6124, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 4,
     .otherSyllable = 1, .severalSyllables = 0, .umlautRows = Cells{0x616E},
     .leadingDotRows = Cells{0x6125}, .strokeMin = 11, .strokeMax = 15,
     .strokeMinRows = Cells{0x6125}, .strokeCounts = Counts{{15, 21}}},
    {.first = 0x6188, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 2,
     .otherSyllable = 2, .severalSyllables = 0, .umlautRows = Cells{}, .leadingDotRows = Cells{},
     .strokeMin = 14, .strokeMax = 18, .strokeMinRows = Cells{0x6188, 0x618F, 0x619C},
     .strokeCounts = Counts{{18, 7}}},
    {.first = 0x61EC, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 1,
     .otherSyllable = 1, .severalSyllables = 0, .umlautRows = Cells{}, .leadingDotRows = Cells{},
     .strokeMin = 3, .strokeMax = 28, .strokeMinRows = Cells{0x624C, 0x624D},
     .strokeMaxRows = Cells{0x6207}},
    {.first = 0x6250, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 6,
     .otherSyllable = 9, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x629C, 0x629E, 0x62A3}, .strokeMin = 5, .strokeMax = 8,
     .strokeMinRows = Cells{0x6250, 0x6251, 0x6252, 0x6253, 0x6254, 0x6255, 0x6256},
     .strokeMaxRows = Cells{0x627F, 0x62A6, 0x62A7, 0x62A8, 0x62A9, 0x62AA, 0x62AB, 0x62AC, 0x62AD,
                            0x62AE, 0x62AF, 0x62B0, 0x62B1, 0x62B2, 0x62B3}},
    {.first = 0x62B4, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 2,
     .otherSyllable = 3, .severalSyllables = 0, .umlautRows = Cells{0x6314},
     .leadingDotRows = Cells{}, .strokeMin = 7, .strokeMax = 10,
     .strokeMinRows = Cells{0x62B8, 0x62D2, 0x62DF},
     .strokeMaxRows = Cells{0x62F2, 0x62F3, 0x62FF, 0x6308, 0x6310}},
    {.first = 0x6318, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 3,
     .otherSyllable = 3, .severalSyllables = 0, .umlautRows = Cells{0x635B},
     .leadingDotRows = Cells{0x6364}, .strokeMin = 9, .strokeMax = 11,
     .strokeMaxRows = Cells{0x6332, 0x6365, 0x6366, 0x6367, 0x6368, 0x6369, 0x636A, 0x636B, 0x636C,
                            0x636D, 0x636E, 0x636F, 0x6370, 0x6371, 0x6372, 0x6373, 0x6374, 0x6375,
                            0x6376, 0x6377, 0x6378, 0x6379, 0x637A, 0x637B},
     .strokeCounts = Counts{{9, 19}}},
    {.first = 0x637C, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 3,
     .otherSyllable = 5, .severalSyllables = 0, .umlautRows = Cells{0x63A0},
     .leadingDotRows = Cells{}, .strokeMin = 11, .strokeMax = 13, .strokeMaxRows = Cells{0x63C5},
     .strokeCounts = Counts{{11, 63}}},
};

// Each kRoutines entry starts 100 code points after the one before: 0x5E68, then 0x5ECC, then
// 0x5F30, and so on. So the 14 entries split kBlock's 1400 rows evenly. Their otherTone values sum
// to 36 and their otherSyllable values to 41, matching the block. Their leadingDotRows together
// make the 12 of leadingDotCount, including the neutral row 0x5F2C. An entry gives each stroke
// extreme either as the rows that reach it (strokeMinRows/strokeMaxRows) or as a count
// (strokeCounts). For example, 0x5FF8 has 12 rows at 7 strokes and 8 rows at 10.
TEST(Block5E68, FiguresOfEachRoutine)
{
    // The routine figures must stay consistent with kBlock, so a change to one entry's counts
    // usually needs the matching total in kBlock changed too.
    ExpectRoutines(kRoutines, "kRoutines");
}

// Every row whose Zhuyin is not the one the rule gives, and how it departs.
const Departure kDepartures[] = {
    {0x5E7E, kOtherTone},
    {0x5E85, kOtherSyllable},
    {0x5EB3, kOtherSyllable},
    {0x5EED, kOtherTone},
    {0x5F2E, kOtherSyllable},
    {0x5F41, kOtherTone},
    {0x5F45, kOtherTone},
    {0x5F50, kOtherSyllable},
    {0x5F77, kOtherSyllable},
    {0x5F7F, kOtherTone},
    {0x5F8D, kOtherSyllable},
    {0x5F95, kOtherTone},
    {0x5F97, kOtherTone},
    {0x5FB4, kOtherSyllable},
    {0x5FB5, kOtherSyllable},
    {0x5FB8, kOtherSyllable},
    {0x5FBC, kOtherTone},
    {0x5FD2, kOtherSyllable},
    {0x5FDE, kOtherTone},
    {0x5FDF, kOtherTone},
    {0x5FE8, kOtherTone},
    {0x5FEC, kOtherSyllable},
    {0x6014, kOtherTone},
    {0x603A, kOtherTone},
    {0x6081, kOtherSyllable},
    {0x6084, kOtherTone},
    {0x60A5, kOtherSyllable},
    {0x60B6, kOtherTone},
    {0x60CC, kOtherSyllable},
    {0x60E2, kOtherSyllable},
    {0x60FF, kOtherSyllable},
    {0x6112, kOtherSyllable},
    {0x6125, kOtherTone},
    {0x6145, kOtherSyllable},
    {0x6153, kOtherTone},
    {0x615C, kOtherTone},
    {0x6160, kOtherTone},
    {0x6198, kOtherTone},
    {0x61B9, kOtherSyllable},
    {0x61BF, kOtherSyllable},
    {0x61DC, kOtherTone},
    {0x6247, kOtherTone},
    {0x624E, kOtherSyllable},
    {0x625D, kOtherSyllable},
    {0x6261, kOtherSyllable},
    {0x6262, kOtherSyllable},
    {0x6271, kOtherSyllable},
    {0x6277, kOtherSyllable},
    {0x627B, kOtherSyllable},
    {0x6298, kOtherTone},
    {0x6299, kOtherSyllable},
    {0x629C, kOtherTone},
    {0x629E, kOtherTone},
    {0x62A2, kOtherTone},
    {0x62A3, kOtherTone},
    {0x62AA, kOtherSyllable},
    {0x62AD, kOtherSyllable},
    {0x62B3, kOtherTone},
    {0x62D7, kOtherSyllable},
    {0x62DA, kOtherSyllable},
    {0x62E4, kOtherTone},
    {0x6304, kOtherSyllable},
    {0x630D, kOtherTone},
    {0x6336, kOtherTone},
    {0x6344, kOtherSyllable},
    {0x6348, kOtherSyllable},
    {0x634B, kOtherSyllable},
    {0x6364, kOtherTone},
    {0x6365, kOtherTone},
    {0x6396, kOtherTone},
    {0x6399, kOtherTone},
    {0x639F, kOtherSyllable},
    {0x63B4, kOtherSyllable},
    {0x63C1, kOtherSyllable},
    {0x63CA, kOtherSyllable},
    {0x63D4, kOtherSyllable},
    {0x63D9, kOtherTone},
};

// Every entry carries exactly one kind, and the list runs in ascending code-point order. In kRows,
// 0x62B3 has pinyin nǐ (tone 3) but Zhuyin ㄋㄧˊ with the tone-2 mark, so it is kOtherTone. 0x62D7
// has pinyin ǎo but Zhuyin ㄋㄧㄡˋ, a different syllable altogether, so it is kOtherSyllable. 0x5E85
// (mó, ·ㄇㄜ) is kOtherSyllable and also one of the leading-dot rows.
TEST(Block5E68, ZhuyinDepartures)
{
    // The range is taken from kBlock rather than written again, so the departures list and the
    // block figures always cover the same rows.
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
}

// The first and last row of every routine, and the rows these checks single out.
const RowCase kRows[] = {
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

// The six cells of a row are the pinyin with its tone mark, the same capitalised, the same in
// capitals, the Zhuyin, the stroke count, and a code. The code is the toneless letters, the tone
// digit, a comma, the stroke count padded to two digits and a semicolon. For example, 0x5F2F wān
// with 9 strokes gives "WAN1,09;". In the code, ü is written V, so 0x5F8B lǜ gives "LV4,09;" and
// 0x63A0 lüè gives "LVE4,11;". The neutral row 0x5F2C has toneless "yi", a leading dot in "·ㄧ" and
// digit 5 in "YI5,10;". Tone 1 carries no Zhuyin mark, as in ㄔㄢ.
TEST(Block5E68, RowsOfTheBlock)
{
    // A row whose cells differ from kRows fails here even when every count above still holds, for
    // example a swapped stroke count between two rows of the same routine.
    ExpectRows(kRows, "kRows");
}

// Cells checked by their table position.
const PositionCase kPositions[] = {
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

// The positions fit six cells per row counted from U+4E00: position = (code point − 0x4E00) × 6 +
// cell index. 0x5E68 is row 4200, so 25200 is its pinyin and 25205 its code. 30766 = 5127 × 6 + 4
// is the stroke cell of 0x6207, the 28-stroke maximum, and 30767 is that row's code. 26044 = 4340
// × 6 + 4 is the stroke cell of 0x5EF4, the 2-stroke minimum. 25335 = 4222 × 6 + 3 is the Zhuyin
// of the departure 0x5E7E.
TEST(Block5E68, CellsAtTheirTablePositions)
{
    // These cells pin both the content and its offset in the whole table, so shifting rows in or
    // out of this range moves every position listed and fails the check.
    ExpectPositions(kPositions, "kPositions");
}

}  // namespace
}  // namespace rubytest
