// The rows of U+58F0–U+5E67, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// The 1400 rows from 0x58F0 to 0x5E67 give tones of 354+399+242+403+2 = 1400. neutralRows is
// empty, so tone 5 holds just the two placeholders, U+5C83 and U+5DEA. ordinary 1343 + ownZhuyin
// 55 + 2 placeholders also makes 1400. With severalSyllables at 0, ownZhuyin 55 is otherTone 23 +
// otherSyllable 32.
const BlockFigures kBlock = {
    .first = 0x58F0, .last = 0x5E67,
    .tones = Counts{{1, 354}, {2, 399}, {3, 242}, {4, 403},
                    {5, 2}},  // only the placeholders unmarked
    .ordinary = 1343, .ownZhuyin = 55,
    .placeholders = Cells{0x5C83, 0x5DEA}, .neutralRows = Cells{},
    .otherTone = 23, .otherSyllable = 32, .severalSyllables = 0,
    .leadingDotCount = 13,
    .zhuyinTones = std::map<std::string, int>{{"", 351}, {"ˊ", 395}, {"ˇ", 238}, {"ˋ", 401},
                                              {"·", 13}, {".", 2}},
    .umlautRows = Cells{0x5973, 0x5A69, 0x5BFD, 0x5C61, 0x5C62, 0x5C65, 0x5D42},
    .distinctPinyinAll = 623, .distinctZhuyin = 634, .distinctKeys = 1180,
    .strokeMin = 2, .strokeMax = 24,
    .strokeCounts = Counts{{2, 1}},  // U+5DDC alone
    .distinctStrokes = 23,  // every stroke count from 2 to 24
    .singleDigitStrokes = 561,
    .pinyinMinLength = 1u, .pinyinMaxLength = 6u,
    .pinyinLengths = Counts{{1, 12}, {6, 7}},
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u,
};

// The Zhuyin marks count 351+395+238+401+13+2 = 1400. The 13 "·" are the leadingDotCount rows,
// gathered from the routines' leadingDotRows as 1+2+2+4+2+2. The 2 full stops are the two
// placeholders. The Zhuyin counts fall short of the Pinyin tones where a row's Zhuyin carries
// another mark or the dot.
TEST(Block58F0, FiguresOfTheWholeBlock)
{
    // distinctStrokes 23 = 24 − 2 + 1, so every count from 2 to 24 occurs. The lone row of 2
    // strokes is U+5DDC, which is also strokeMinRows of routine 0x5DA0. pinyinMaxLength 6 is met
    // by spellings such as chuáng and shuāng counted in characters. pinyinLengths puts 12 rows at
    // length 1 and 7 at length 6.
    ExpectBlock(kBlock, "kBlock");
}

// The figures of each routine, with its groups of rows equal in all six cells where it has any.
const RoutineFigures kRoutines[] = {
    {.first = 0x58F0, .tones = Counts{{1, 26}, {2, 18}, {3, 16}, {4, 40}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 1, .otherSyllable = 1, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 3, .strokeMax = 21,
     .strokeMinRows = Cells{0x5902, 0x590A, 0x5915, 0x5927, 0x5928}, .strokeMaxRows = Cells{0x5914},
     .identicalRows = std::vector<Cells>{Cells{0x58FD, 0x5900}, Cells{0x591A, 0x591B},
                                         Cells{0x591F, 0x5920}}},
    {.first = 0x5954, .tones = Counts{{1, 27}, {2, 18}, {3, 20}, {4, 35}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 1, .severalSyllables = 0,
     .umlautRows = Cells{0x5973}, .leadingDotRows = Cells{}, .strokeMin = 3, .strokeMax = 23,
     .strokeMinRows = Cells{0x5973}, .strokeMaxRows = Cells{0x5972}},
    {.first = 0x59B8, .tones = Counts{{1, 33}, {2, 26}, {3, 16}, {4, 25}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 7, .strokeMax = 10,
     .strokeMinRows = Cells{0x59C2, 0x59C9, 0x59CA, 0x59D2, 0x59D6},
     .identicalRows = std::vector<Cells>{Cells{0x59B8, 0x59BF}, Cells{0x59C9, 0x59CA},
                                         Cells{0x59CD, 0x59D7}, Cells{0x59D5, 0x59FF},
                                         Cells{0x59E3, 0x5A07}, Cells{0x59E6, 0x59E7},
                                         Cells{0x5A15, 0x5A16}}},
    {.first = 0x5A1C, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 1,
     .otherSyllable = 3, .severalSyllables = 0, .umlautRows = Cells{0x5A69},
     .leadingDotRows = Cells{0x5A72}, .strokeMin = 9, .strokeMax = 12,
     .strokeMinRows = Cells{0x5A1C, 0x5A2B, 0x5A30, 0x5A59},
     .strokeMaxRows = Cells{0x5A63, 0x5A77, 0x5A78, 0x5A79, 0x5A7A, 0x5A7B, 0x5A7D, 0x5A7E,
                            0x5A7F}},
    {.first = 0x5A80, .tones = Counts{{1, 30}, {2, 34}, {3, 11}, {4, 25}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 1, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 11, .strokeMax = 14,
     .strokeMinRows = Cells{0x5A8C, 0x5A8E, 0x5A96, 0x5AA7, 0x5ACF},
     .strokeMaxRows = Cells{0x5AD5, 0x5AD6, 0x5AD7, 0x5AD8, 0x5AD9, 0x5ADA, 0x5ADB, 0x5ADC, 0x5ADD,
                            0x5ADE, 0x5AE0, 0x5AE1, 0x5AE2, 0x5AE3}},
    {.first = 0x5AE4, .tones = Counts{{1, 23}, {2, 32}, {3, 17}, {4, 28}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 0, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{}, .strokeMin = 13, .strokeMax = 21,
     .strokeMinRows = Cells{0x5AEB, 0x5AEF, 0x5B05}, .strokeMaxRows = Cells{0x5B47}},
    {.first = 0x5B48, .tones = Counts{{1, 24}, {2, 33}, {3, 20}, {4, 23}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 2, .otherSyllable = 2, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x5B50, 0x5B67}, .strokeMin = 3,
     .strokeMax = 24, .strokeMinRows = Cells{0x5B50, 0x5B51, 0x5B52, 0x5B53, 0x5B80},
     .strokeMaxRows = Cells{0x5B4E}},
    {.first = 0x5BAC, .tones = Counts{{1, 23}, {2, 21}, {3, 22}, {4, 34}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{0x5BFD}, .leadingDotRows = Cells{}, .strokeMin = 3, .strokeMax = 21,
     .strokeMinRows = Cells{0x5BF8, 0x5C0F}, .strokeMaxRows = Cells{0x5BF7}},
    {.first = 0x5C10, .tones = Counts{{1, 24}, {2, 23}, {3, 25}, {4, 28}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 0, .otherSyllable = 2, .severalSyllables = 0,
     .umlautRows = Cells{0x5C61, 0x5C62, 0x5C65}, .leadingDotRows = Cells{}, .strokeMin = 3,
     .strokeMax = 24, .strokeMinRows = Cells{0x5C22, 0x5C38, 0x5C6E, 0x5C71},
     .strokeMaxRows = Cells{0x5C6D},
     .identicalRows = std::vector<Cells>{Cells{0x5C12, 0x5C13, 0x5C14}, Cells{0x5C19, 0x5C1A},
                                         Cells{0x5C1F, 0x5C20}, Cells{0x5C2A, 0x5C2B},
                                         Cells{0x5C32, 0x5C34}, Cells{0x5C36, 0x5C37},
                                         Cells{0x5C46, 0x5C4A}}},
    {.first = 0x5C74, .placeholders = Cells{0x5C83}, .neutralRows = Cells{}, .otherTone = 3,
     .otherSyllable = 2, .severalSyllables = 0, .umlautRows = Cells{},
     .leadingDotRows = Cells{0x5CBC, 0x5CC5}, .strokeMin = 5, .strokeMax = 9,
     .strokeMinRows = Cells{0x5C74, 0x5C75, 0x5C76, 0x5C77},
     .strokeMaxRows = Cells{0x5CC6, 0x5CC7, 0x5CC8, 0x5CC9, 0x5CCA, 0x5CCB, 0x5CCC, 0x5CCD, 0x5CCE,
                            0x5CCF, 0x5CD0, 0x5CD1, 0x5CD2, 0x5CD3, 0x5CD4, 0x5CD5, 0x5CD6, 0x5CD7},
     .identicalRows = std::vector<Cells>{Cells{0x5C76, 0x5C77}, Cells{0x5C7A, 0x5C82},
                                         Cells{0x5C90, 0x5C93}, Cells{0x5C9D, 0x5C9E},
                                         Cells{0x5CA7, 0x5CB9}, Cells{0x5CAB, 0x5CC0},
                                         Cells{0x5CAD, 0x5CBA}}},
    {.first = 0x5CD8, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 1,
     .otherSyllable = 2, .severalSyllables = 0, .umlautRows = Cells{}, .leadingDotRows = Cells{},
     .strokeMin = 9, .strokeMax = 12,
     .strokeMaxRows = Cells{0x5D31, 0x5D32, 0x5D33, 0x5D34, 0x5D35, 0x5D36, 0x5D37, 0x5D38, 0x5D39,
                            0x5D3A, 0x5D3B},
     .strokeCounts = Counts{{9, 18}, {10, 29}, {11, 42}, {12, 11}}, .distinctPinyin = 79},
    {.first = 0x5D3C, .placeholders = Cells{}, .neutralRows = Cells{}, .otherTone = 6,
     .otherSyllable = 5, .severalSyllables = 0, .umlautRows = Cells{0x5D42},
     .leadingDotRows = Cells{0x5D59, 0x5D5C, 0x5D75, 0x5D76}, .strokeMin = 12, .strokeMax = 15,
     .strokeCounts = Counts{{12, 37}, {13, 23}, {14, 25}, {15, 15}},
     .identicalRows = std::vector<Cells>{Cells{0x5D46, 0x5D47}, Cells{0x5D4E, 0x5D5B},
                                         Cells{0x5D4F, 0x5D55}, Cells{0x5D52, 0x5D53},
                                         Cells{0x5D6F, 0x5D73}, Cells{0x5D83, 0x5D84},
                                         Cells{0x5D8B, 0x5D8C}, Cells{0x5D9A, 0x5D9B}}},
    {.first = 0x5DA0, .tones = Counts{{1, 27}, {2, 32}, {3, 16}, {4, 24}, {5, 1}},
     .placeholders = Cells{0x5DEA}, .neutralRows = Cells{}, .otherTone = 4, .otherSyllable = 4,
     .severalSyllables = 0, .umlautRows = Cells{}, .leadingDotRows = Cells{0x5DB6, 0x5DBF},
     .strokeMin = 2, .strokeMax = 24, .strokeMinRows = Cells{0x5DDC},
     .strokeMaxRows = Cells{0x5DD9},
     .identicalRows = std::vector<Cells>{Cells{0x5DA1, 0x5DA5}, Cells{0x5DA2, 0x5DA4},
                                         Cells{0x5DAA, 0x5DAB}, Cells{0x5DB2, 0x5DC2},
                                         Cells{0x5DC3, 0x5DC4}, Cells{0x5DD6, 0x5DD7},
                                         Cells{0x5DD8, 0x5DDA}, Cells{0x5DDB, 0x5DDD},
                                         Cells{0x5DE2, 0x5DE3}, Cells{0x5DEC, 0x5DED}}},
    {.first = 0x5E04, .tones = Counts{{1, 24}, {2, 26}, {3, 9}, {4, 41}}, .placeholders = Cells{},
     .neutralRows = Cells{}, .otherTone = 5, .otherSyllable = 3, .severalSyllables = 0,
     .umlautRows = Cells{}, .leadingDotRows = Cells{0x5E49, 0x5E65}, .strokeMin = 5,
     .strokeMax = 16, .strokeMinRows = Cells{0x5E04, 0x5E05},
     .strokeMaxRows = Cells{0x5E66, 0x5E67},
     .identicalRows = std::vector<Cells>{Cells{0x5E19, 0x5E1C}, Cells{0x5E1F, 0x5E20},
                                         Cells{0x5E55, 0x5E59}}},
};

// The 14 routines start 0x64 apart, from 0x58F0 to 0x5E04, and each covers 100 rows. Where tones
// are given they add up to 100: 26+18+16+40 for 0x58F0, and 27+32+16+24+1 for 0x5DA0, whose tone 5
// is its placeholder U+5DEA. The same holds for strokeCounts: 18+29+42+11 for 0x5CD8 and
// 37+23+25+15 for 0x5D3C. The otherTone counts sum to 23 and the otherSyllable counts to 32, the
// block's figures.
TEST(Block58F0, FiguresOfEachRoutine)
{
    // identicalRows groups rows of one routine whose six cells are all equal. U+5DB2 and U+5DC2
    // form one group, and both read guī and appear as kOtherSyllable in kDepartures. U+5DFB and
    // U+5E23 carry the same six cells in kRows, but they lie in routines 0x5DA0 and 0x5E04, and no
    // group pairs them.
    ExpectRoutines(kRoutines, "kRoutines");
}

// The first and last row of every routine, and the rows these checks single out.
const RowCase kRows[] = {
    {0x58F0, {"shēng", "Shēng", "SHĒNG", "ㄕㄥ", "7", "SHENG1,07;"}},
    {0x5953, {"shē", "Shē", "SHĒ", "ㄓㄚ", "9", "SHE1,09;"}},
    {0x5954, {"bēn", "Bēn", "BĒN", "ㄅㄣ", "8", "BEN1,08;"}},
    {0x59B7, {"zhí", "Zhí", "ZHÍ", "ㄓˊ", "8", "ZHI2,08;"}},
    {0x59B8, {"ē", "Ē", "Ē", "ㄜ", "8", "E1,08;"}},
    {0x5A1B, {"yú", "Yú", "YÚ", "ㄩˊ", "10", "YU2,10;"}},
    {0x5A1C, {"nà", "Nà", "NÀ", "ㄋㄚˋ", "9", "NA4,09;"}},
    {0x5A7F, {"xù", "Xù", "XÙ", "ㄒㄩˋ", "12", "XU4,12;"}},
    {0x5A80, {"yù", "Yù", "YÙ", "ㄩˋ", "12", "YU4,12;"}},
    {0x5AE3, {"yān", "Yān", "YĀN", "ㄧㄢ", "14", "YAN1,14;"}},
    {0x5AE4, {"jǐn", "Jǐn", "JǏN", "ㄐㄧㄣˇ", "14", "JIN3,14;"}},
    {0x5B47, {"shuāng", "Shuāng", "SHUĀNG", "ㄕㄨㄤ", "21", "SHUANG1,21;"}},
    {0x5B48, {"xié", "Xié", "XIÉ", "ㄒㄧㄝˊ", "21", "XIE2,21;"}},
    {0x5BAB, {"gōng", "Gōng", "GŌNG", "ㄍㄨㄥ", "9", "GONG1,09;"}},
    {0x5BAC, {"chéng", "Chéng", "CHÉNG", "ㄔㄥˊ", "9", "CHENG2,09;"}},
    {0x5C0F, {"xiǎo", "Xiǎo", "XIǍO", "ㄒㄧㄠˇ", "3", "XIAO3,03;"}},
    {0x5C10, {"jié", "Jié", "JIÉ", "ㄐㄧㄝˊ", "4", "JIE2,04;"}},
    {0x5C73, {"xiān", "Xiān", "XIĀN", "ㄒㄧㄢ", "5", "XIAN1,05;"}},
    {0x5C74, {"lì", "Lì", "LÌ", "ㄌㄧˋ", "5", "LI4,05;"}},
    {0x5CD7, {"wéi", "Wéi", "WÉI", "ㄨㄟˊ", "9", "WEI2,09;"}},
    {0x5CD8, {"huán", "Huán", "HUÁN", "ㄏㄨㄢˊ", "9", "HUAN2,09;"}},
    {0x5D3B, {"zhì", "Zhì", "ZHÌ", "ㄕˋ", "12", "ZHI4,12;"}},
    {0x5D3C, {"shì", "Shì", "SHÌ", "ㄉㄧㄝˊ", "12", "SHI4,12;"}},
    {0x5D9F, {"zūn", "Zūn", "ZŪN", "ㄗㄨㄣ", "15", "ZUN1,15;"}},
    {0x5DA0, {"jiào", "Jiào", "JIÀO", "ㄑㄧㄠˊ", "15", "JIAO4,15;"}},
    {0x5E03, {"bù", "Bù", "BÙ", "ㄅㄨˋ", "5", "BU4,05;"}},
    {0x5E04, {"dīng", "Dīng", "DĪNG", "ㄉㄧㄥ", "5", "DING1,05;"}},
    {0x5E67, {"qiāo", "Qiāo", "QIĀO", "ㄑㄧㄠ", "16", "QIAO1,16;"}},
    {0x5C83, {"none", "None", "NONE", ".ㄋㄨㄥ", "6", "NONE5,06;"}},
    {0x5973, {"nǚ", "Nǚ", "NǙ", "ㄋㄩˇ", "3", "NV3,03;"}},
    {0x59F6, {"è", "È", "È", "ㄜˋ", "9", "E4,09;"}},
    {0x5A3F, {"ē", "Ē", "Ē", "ㄜ", "10", "E1,10;"}},
    {0x5A98, {"jiē", "Jiē", "JIĒ", "ㄐㄧㄝ", "12", "JIE1,12;"}},
    {0x5BFD, {"lüè", "Lüè", "LÜÈ", "ㄌㄨㄛ", "7", "LVE4,07;"}},
    {0x5C28, {"lóng", "Lóng", "LÓNG", "ㄇㄤˊ", "7", "LONG2,07;"}},
    {0x5C70, {"nì", "Nì", "NÌ", "ㄐㄧˇ", "6", "NI4,06;"}},
    {0x5C12, {"ěr", "Ěr", "ĚR", "ㄦˇ", "5", "ER3,05;"}},
    {0x5C8B, {"è", "È", "È", "ㄜˋ", "6", "E4,06;"}},
    {0x5CC9, {"é", "É", "É", "ㄜˊ", "9", "E2,09;"}},
    {0x5D51, {"kě", "Kě", "KĚ", "ㄐㄧㄝˊ", "12", "KE3,12;"}},
    {0x5D70, {"qīn", "Qīn", "QĪN", "ㄑㄧㄢˇ", "13", "QIN1,13;"}},
    {0x5D7C, {"chǎn", "Chǎn", "CHǍN", "ㄧㄢˇ", "14", "CHAN3,14;"}},
    {0x5D8F, {"pǐ", "Pǐ", "PǏ", "ㄆㄟˋ", "15", "PI3,15;"}},
    {0x5D74, {"jǐ", "Jǐ", "JǏ", "ㄐㄧˊ", "13", "JI3,13;"}},
    {0x5D78, {"zǒng", "Zǒng", "ZǑNG", "ㄗㄨㄥ", "14", "ZONG3,14;"}},
    {0x5D59, {"kē", "Kē", "KĒ", "·ㄎㄜ", "12", "KE1,12;"}},
    {0x5D5C, {"qí", "Qí", "QÍ", "·ㄑㄧ", "12", "QI2,12;"}},
    {0x5D75, {"shí", "Shí", "SHÍ", "·ㄕ", "13", "SHI2,13;"}},
    {0x5D76, {"ruò", "Ruò", "RUÒ", "·ㄖㄨㄛ", "13", "RUO4,13;"}},
    {0x5D42, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "12", "LV4,12;"}},
    {0x5D3F, {"è", "È", "È", "ㄜˋ", "12", "E4,12;"}},
    {0x5D9A, {"liáo", "Liáo", "LIÁO", "ㄌㄧㄠˊ", "15", "LIAO2,15;"}},
    {0x5DB2, {"guī", "Guī", "GUĪ", "ㄒㄧ", "18", "GUI1,18;"}},
    {0x5DB7, {"yí", "Yí", "YÍ", "ㄋㄧˋ", "17", "YI2,17;"}},
    {0x5DB6, {"wēi", "Wēi", "WĒI", "·ㄨㄟ", "16", "WEI1,16;"}},
    {0x5DBF, {"rū", "Rū", "RŪ", "·ㄖㄨ", "17", "RU1,17;"}},
    {0x5DEE, {"chà", "Chà", "CHÀ", "ㄔㄚ", "9", "CHA4,09;"}},
    {0x5DFB, {"juàn", "Juàn", "JUÀN", "ㄐㄩㄢˇ", "9", "JUAN4,09;"}},
    {0x5DB4, {"ào", "Ào", "ÀO", "ㄠˋ", "15", "AO4,15;"}},
    {0x5E3A, {"qí", "Qí", "QÍ", "ㄐㄧˋ", "11", "QI2,11;"}},
    {0x5E53, {"shān", "Shān", "SHĀN", "ㄑㄧㄠ", "14", "SHAN1,14;"}},
    {0x5E62, {"chuáng", "Chuáng", "CHUÁNG", "ㄓㄨㄤˋ", "15", "CHUANG2,15;"}},
    {0x5E16, {"tiè", "Tiè", "TIÈ", "ㄊㄧㄝˇ", "8", "TIE4,08;"}},
    {0x5E23, {"juàn", "Juàn", "JUÀN", "ㄐㄩㄢˇ", "9", "JUAN4,09;"}},
    {0x5E29, {"qiāo", "Qiāo", "QIĀO", "ㄑㄧㄠˋ", "10", "QIAO1,10;"}},
    {0x5E49, {"dié", "Dié", "DIÉ", "·ㄉㄧㄝ", "12", "DIE2,12;"}},
    {0x5E65, {"zhǎng", "Zhǎng", "ZHǍNG", "·ㄓㄤ", "15", "ZHANG3,15;"}},
};

// Each pair of first and last rows lies 99 apart, such as U+58F0 and U+5953. The rows after them
// are the block's placeholders, umlauts, leading dots and departures. U+5973 nǚ is keyed NV3,03;
// with ü as V. U+5D59 kē has ·ㄎㄜ, a leading dot in place of the rule's Zhuyin.
TEST(Block58F0, RowsOfTheBlock)
{
    // Several of these rows carry a Zhuyin apart from their Pinyin, as U+5953 shē with ㄓㄚ and
    // U+5D3C shì with ㄉㄧㄝˊ do. Each such row appears in kDepartures, so both checks pin the same
    // Zhuyin.
    ExpectRows(kRows, "kRows");
}

// Every row whose Zhuyin is not the one the rule gives, with the Pinyin it departs from.
const Departure kDepartures[] = {
    {0x5904, kOtherTone},      // chǔ
    {0x5953, kOtherSyllable},  // shē
    {0x5964, kOtherSyllable},  // pò
    {0x59CF, kOtherSyllable},  // mán
    {0x59E5, kOtherSyllable},  // mǔ
    {0x5A12, kOtherSyllable},  // wǔ
    {0x5A2D, kOtherSyllable},  // xī
    {0x5A4F, kOtherSyllable},  // fù
    {0x5A69, kOtherSyllable},  // nüè
    {0x5A72, kOtherTone},      // huā
    {0x5AA0, kOtherSyllable},  // tuó
    {0x5B50, kOtherTone},      // zǐ
    {0x5B56, kOtherSyllable},  // zī
    {0x5B67, kOtherTone},      // yòu
    {0x5B8A, kOtherSyllable},  // tū
    {0x5BB7, kOtherSyllable},  // shěn
    {0x5BFD, kOtherSyllable},  // lüè
    {0x5C05, kOtherSyllable},  // kēi
    {0x5C28, kOtherSyllable},  // lóng
    {0x5C70, kOtherSyllable},  // nì
    {0x5CBC, kOtherTone},      // píng
    {0x5CBE, kOtherTone},      // zhān
    {0x5CC5, kOtherTone},      // biàn
    {0x5CC7, kOtherSyllable},  // kè
    {0x5CD2, kOtherSyllable},  // tóng
    {0x5CE4, kOtherSyllable},  // jiào
    {0x5D00, kOtherTone},      // lǎng
    {0x5D3B, kOtherSyllable},  // zhì
    {0x5D3C, kOtherSyllable},  // shì
    {0x5D51, kOtherSyllable},  // kě
    {0x5D59, kOtherTone},      // kē
    {0x5D5C, kOtherTone},      // qí
    {0x5D70, kOtherSyllable},  // qīn
    {0x5D74, kOtherTone},      // jǐ
    {0x5D75, kOtherTone},      // shí
    {0x5D76, kOtherTone},      // ruò
    {0x5D78, kOtherTone},      // zǒng
    {0x5D7C, kOtherSyllable},  // chǎn
    {0x5D8F, kOtherSyllable},  // pǐ
    {0x5DA0, kOtherSyllable},  // jiào
    {0x5DB2, kOtherSyllable},  // guī
    {0x5DB6, kOtherTone},      // wēi
    {0x5DB7, kOtherSyllable},  // yí
    {0x5DBF, kOtherTone},      // rū
    {0x5DC2, kOtherSyllable},  // guī
    {0x5DEE, kOtherTone},      // chà
    {0x5DFB, kOtherTone},      // juàn
    {0x5E16, kOtherTone},      // tiè
    {0x5E23, kOtherTone},      // juàn
    {0x5E29, kOtherTone},      // qiāo
    {0x5E3A, kOtherSyllable},  // qí
    {0x5E49, kOtherTone},      // dié
    {0x5E53, kOtherSyllable},  // shān
    {0x5E62, kOtherSyllable},  // chuáng
    {0x5E65, kOtherTone},      // zhǎng
};

// The 55 entries equal ownZhuyin: 23 kOtherTone and 32 kOtherSyllable, with no kSeveralSyllables,
// since severalSyllables is 0. Each of the 13 leading-dot rows is a kOtherTone entry. The trailing
// comment gives the Pinyin the Zhuyin departs from.
TEST(Block58F0, ZhuyinDepartures)
{
    // A row whose syllable differs is kOtherSyllable even when its tone differs as well. U+5DA0
    // jiào has ㄑㄧㄠˊ, and U+5E62 chuáng has ㄓㄨㄤˋ. When only the mark differs it is kOtherTone:
    // U+5D78 zǒng has ㄗㄨㄥ with no mark, and U+5E16 tiè has ㄊㄧㄝˇ.
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
}

// Cells checked by their table position.
const PositionCase kPositions[] = {
    {16800, "shēng"},       {17399, "SHE1,09;"},  {17400, "bēn"},        {17999, "ZHI2,08;"},
    {18000, "ē"},           {18599, "YU2,10;"},   {18600, "nà"},         {18605, "NA4,09;"},
    {19194, "xù"},          {19199, "XU4,12;"},   {19200, "yù"},         {19794, "yān"},
    {19799, "YAN1,14;"},    {19800, "jǐn"},       {19805, "JIN3,14;"},   {20394, "shuāng"},
    {20399, "SHUANG1,21;"}, {20400, "xié"},       {20405, "XIE2,21;"},   {20994, "gōng"},
    {20999, "GONG1,09;"},   {21000, "chéng"},     {21005, "CHENG2,09;"}, {21594, "xiǎo"},
    {21599, "XIAO3,03;"},   {21600, "jié"},       {21605, "JIE2,04;"},   {22194, "xiān"},
    {22199, "XIAN1,05;"},   {22200, "lì"},        {22205, "LI4,05;"},    {22794, "wéi"},
    {22799, "WEI2,09;"},    {22800, "huán"},      {22805, "HUAN2,09;"},  {23394, "zhì"},
    {23399, "ZHI4,12;"},    {23400, "shì"},       {23994, "zūn"},        {23999, "ZUN1,15;"},
    {24000, "jiào"},        {24005, "JIAO4,15;"}, {24444, "none"},       {24449, "NONE5,05;"},
    {24594, "bù"},          {24599, "BU4,05;"},   {24600, "dīng"},       {24605, "DING1,05;"},
    {25194, "qiāo"},        {25199, "QIAO1,16;"}, {25199, "QIAO1,16;"},  {25200, "chān"},
};

// Positions continue from the previous block: 16800 = 2800 × 6 is the Pinyin of U+58F0. 24444 =
// 16800 + 1274 × 6 is the Pinyin of the placeholder U+5DEA, and 24449 is its key, NONE5,05;. 25200
// = 4200 × 6 is the Pinyin of the row after U+5E67, the first cell past this block.
TEST(Block58F0, CellsAtTheirTablePositions)
{
    // Within each routine, positions ending in 94 and 99 are the Pinyin and key of its last row.
    // Those ending in 00 and 05 are the Pinyin and key of the next routine's first row. So 19194 =
    // 16800 + 399 × 6 is xù of U+5A7F, and 19200 is yù of U+5A80.
    ExpectPositions(kPositions, "kPositions");
}

}  // namespace
}  // namespace rubytest
