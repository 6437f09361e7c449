// The rows of U+79C0–U+7F37, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// Checks the 1400 rows of U+79C0 to U+7F37 against figures written here. Each row has six cells:
// Pinyin, capitalized Pinyin, upper-case Pinyin, Zhuyin, stroke count and key. kBlock carries the
// whole-block totals. kDepartures and kRoutines list the rows whose Zhuyin departs from the rule,
// block-wide and per routine of 100 code points. kRows, kPositions and kOtherRows pin single rows
// and cells. Each test reads the table through the RowChecks helpers and shares no state with the
// others, so the tests can run in any order.
const BlockFigures kBlock = {
    .first = 0x79C0, .last = 0x7F37,
    .tones = Counts{{1, 350}, {2, 357}, {3, 232}, {4, 458}, {5, 3}},
    .placeholders = Cells{}, .neutralRows = Cells{0x7B7D, 0x7C42, 0x7E68},
    .otherTone = 27, .otherSyllable = 18, .severalSyllables = 8,
    .leadingDotCount = 22,
    .syllables = 300,
    .strokeMin = 3, .strokeMax = 32,
    .pinyinMinLength = 1u, .pinyinMaxLength = 6u,
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 6u,
    .keyMinLength = 6u, .keyMaxLength = 11u,
};

TEST(Block79C0, FiguresOfTheWholeBlock)
{
    // The tone counts 350+357+232+458+3 sum to 1400, one per code point, and the three tone-5 rows
    // are the three neutralRows. The departure totals 27+18+8 give the 53 entries of kDepartures.
    // Lengths count characters: the two-syllable Zhuyin ㄑㄧㄢㄇㄧˇ of U+7C81 reaches zhuyinMaxLength
    // 6, and the key O5,13; of U+7B7D has the minimum of six.
    ExpectBlock(kBlock, "kBlock");
    // Counts the block's ü rows by their syllable without tone marks. The expected 10 + 1 + 1
    // means 12 umlaut rows. kOtherRows pins three kinds of them: lüè at U+7A24, nǚ at U+7C79, and
    // eight lǚ or lǜ rows.
    std::map<std::string, int> umlaut;
    for (const std::uint32_t c : Compute(kBlock.first,
                                         kBlock.last).umlautRows) ++umlaut[Syllable(Row(c).pinyin)];
    ExpectFigure("the rows with ü by syllable", umlaut,
                 std::map<std::string, int>{{"lü", 10}, {"lüe", 1}, {"nü", 1}});
    // Scans every code point for syllables that begin with a bare vowel, judged by the first byte
    // of what Syllable returns.
    Cells withoutInitial;
    for (std::uint32_t c = kBlock.first; c <= kBlock.last; ++c) {
        // Indexing gives one byte, so a marked vowel such as é can never equal 'e'. A match
        // therefore needs Syllable to hand back plain letters.
        const char first = Syllable(Row(c).pinyin)[0];
        // Only U+7B7D, the neutral o, and U+7CAB, ér, are expected. U+7CAB can match only because
        // its syllable comes back unmarked.
        if (first == 'a' || first == 'e' || first == 'o') withoutInitial.push_back(c);
    }
    ExpectFigure("the rows whose syllable begins with a, e or o", withoutInitial, Cells{0x7B7D, 0x7CAB});
}

// Every row whose Zhuyin is not the one the rule gives, and how it departs.
const Departure kDepartures[] = {
    {0x7A43, kOtherTone}, {0x7AA7, kOtherTone}, {0x7AB4, kOtherSyllable},
    {0x7ACD, kSeveralSyllables}, {0x7ACF, kSeveralSyllables}, {0x7AD3, kSeveralSyllables},
    {0x7AD5, kSeveralSyllables}, {0x7AE1, kSeveralSyllables}, {0x7B02, kOtherTone},
    {0x7B13, kOtherSyllable}, {0x7B34, kOtherSyllable}, {0x7B3D, kOtherTone},
    {0x7B74, kOtherSyllable}, {0x7B7D, kOtherSyllable}, {0x7B84, kOtherSyllable},
    {0x7BA2, kOtherSyllable}, {0x7BE2, kOtherSyllable}, {0x7BF8, kOtherSyllable},
    {0x7C2F, kOtherTone}, {0x7C31, kOtherTone}, {0x7C38, kOtherTone}, {0x7C4F, kOtherTone},
    {0x7C7F, kOtherTone}, {0x7C80, kOtherTone}, {0x7C81, kSeveralSyllables}, {0x7C82, kOtherTone},
    {0x7C8C, kOtherTone}, {0x7C8D, kSeveralSyllables}, {0x7C8E, kOtherTone}, {0x7C90, kOtherTone},
    {0x7CA8, kSeveralSyllables}, {0x7CA9, kOtherTone}, {0x7CAB, kOtherTone}, {0x7CAD, kOtherTone},
    {0x7CB4, kOtherTone}, {0x7CC0, kOtherTone}, {0x7CD8, kOtherTone}, {0x7CEC, kOtherTone},
    {0x7D07, kOtherSyllable}, {0x7D2F, kOtherTone}, {0x7D45, kOtherTone}, {0x7D5C, kOtherSyllable},
    {0x7D7B, kOtherSyllable}, {0x7D9D, kOtherSyllable}, {0x7DA1, kOtherSyllable},
    {0x7DF0, kOtherSyllable}, {0x7E13, kOtherTone}, {0x7E2B, kOtherTone}, {0x7E4B, kOtherSyllable},
    {0x7E7B, kOtherSyllable}, {0x7E88, kOtherTone}, {0x7EA5, kOtherSyllable}, {0x7F1D, kOtherTone},
};

TEST(Block79C0, ZhuyinDepartures)
{
    // Checks kDepartures against the rows between first and last whose Zhuyin departs from the
    // rule, each with its kind.
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
    // The block has 22 rows whose Zhuyin starts with the dot. Two of them, U+7C42 shi and U+7E68
    // da, are neutral-tone rows that do not depart. The other 20, from U+7A43 to U+7CEC in kRows,
    // are all other-tone departures, which gives the 20 expected.
    int withDot = 0;
    // rfind with position 0 is a prefix test: it looks for the dot only at the start of the
    // Zhuyin.
    for (const std::uint32_t c : ZhuyinDepartures(kBlock.first, kBlock.last))
        if (ZhuyinKindOf(Row(c)) == kOtherTone && Row(c).zhuyin.rfind("·", 0) == 0 &&
            ToneOf(Row(c).pinyin) != 5)
            ++withDot;
    ExpectFigure("the marked readings whose Zhuyin has the dot", withDot, 20);
}

// The first and last row of each routine and its rows whose Zhuyin departs.
const RoutineFigures kRoutines[] = {
    {.first = 0x79C0, .firstRow = RowCells{"xiù", "Xiù", "XIÙ", "ㄒㄧㄡˋ", "7", "XIU4,07;"},
     .lastRow = RowCells{"sū", "Sū", "SŪ", "ㄙㄨ", "13", "SU1,13;"}, .departures = Cells{}},
    {.first = 0x7A24, .firstRow = RowCells{"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "13", "LVE4,13;"},
     .lastRow = RowCells{"báo", "Báo", "BÁO", "ㄅㄠˊ", "10", "BAO2,10;"},
     .departures = Cells{0x7A43}},
    {.first = 0x7A88, .firstRow = RowCells{"yǎo", "Yǎo", "YǍO", "ㄧㄠˇ", "10", "YAO3,10;"},
     .lastRow = RowCells{"jìng", "Jìng", "JÌNG", "ㄐㄧㄥˋ", "11", "JING4,11;"},
     .departures = Cells{0x7AA7, 0x7AB4, 0x7ACD, 0x7ACF, 0x7AD3, 0x7AD5, 0x7AE1}},
    {.first = 0x7AEC, .firstRow = RowCells{"qǔ", "Qǔ", "QǓ", "ㄑㄩˇ", "14", "QU3,14;"},
     .lastRow = RowCells{"fá", "Fá", "FÁ", "ㄈㄚˊ", "12", "FA2,12;"},
     .tones = Counts{{1, 20}, {2, 36}, {3, 23}, {4, 21}},
     .departures = Cells{0x7B02, 0x7B13, 0x7B34, 0x7B3D}, .strokeMin = 6, .strokeMax = 22},
    {.first = 0x7B50, .firstRow = RowCells{"kuāng", "Kuāng", "KUĀNG", "ㄎㄨㄤ", "12", "KUANG1,12;"},
     .lastRow = RowCells{"píng", "Píng", "PÍNG", "ㄆㄧㄥˊ", "15", "PING2,15;"},
     .tones = Counts{{1, 24}, {2, 31}, {3, 15}, {4, 29}, {5, 1}},
     .departures = Cells{0x7B74, 0x7B7D, 0x7B84, 0x7BA2}, .strokeMin = 12, .strokeMax = 15},
    {.first = 0x7BB4, .firstRow = RowCells{"zhēn", "Zhēn", "ZHĒN", "ㄓㄣ", "15", "ZHEN1,15;"},
     .lastRow = RowCells{"zhù", "Zhù", "ZHÙ", "ㄓㄨˋ", "17", "ZHU4,17;"},
     .tones = Counts{{1, 27}, {2, 25}, {3, 12}, {4, 36}}, .departures = Cells{0x7BE2, 0x7BF8},
     .strokeMin = 13, .strokeMax = 18},
    {.first = 0x7C18, .firstRow = RowCells{"xiāo", "Xiāo", "XIĀO", "ㄒㄧㄠ", "17", "XIAO1,17;"},
     .lastRow = RowCells{"lèi", "Lèi", "LÈI", "ㄌㄟˋ", "9", "LEI4,09;"},
     .departures = Cells{0x7C2F, 0x7C31, 0x7C38, 0x7C4F}},
    {.first = 0x7C7C, .firstRow = RowCells{"xiān", "Xiān", "XIĀN", "ㄒㄧㄢ", "9", "XIAN1,09;"},
     .lastRow = RowCells{"zāo", "Zāo", "ZĀO", "ㄗㄠ", "17", "ZAO1,17;"},
     .departures = Cells{0x7C7F, 0x7C80, 0x7C81, 0x7C82, 0x7C8C, 0x7C8D, 0x7C8E, 0x7C90, 0x7CA8,
                         0x7CA9, 0x7CAB, 0x7CAD, 0x7CB4, 0x7CC0, 0x7CD8}},
    {.first = 0x7CE0, .firstRow = RowCells{"kāng", "Kāng", "KĀNG", "ㄎㄤ", "17", "KANG1,17;"},
     .lastRow = RowCells{"xián", "Xián", "XIÁN", "ㄒㄧㄢˊ", "11", "XIAN2,11;"},
     .departures = Cells{0x7CEC, 0x7D07, 0x7D2F}},
    {.first = 0x7D44, .firstRow = RowCells{"zǔ", "Zǔ", "ZǓ", "ㄗㄨˇ", "11", "ZU3,11;"},
     .lastRow = RowCells{"zhǔn", "Zhǔn", "ZHǓN", "ㄓㄨㄣˇ", "14", "ZHUN3,14;"},
     .departures = Cells{0x7D45, 0x7D5C, 0x7D7B, 0x7D9D, 0x7DA1}},
    {.first = 0x7DA8, .firstRow = RowCells{"jī", "Jī", "JĪ", "ㄐㄧ", "14", "JI1,14;"},
     .lastRow = RowCells{"zhuì", "Zhuì", "ZHUÌ", "ㄓㄨㄟˋ", "15", "ZHUI4,15;"},
     .tones = Counts{{1, 29}, {2, 21}, {3, 20}, {4, 30}}, .departures = Cells{0x7DF0},
     .strokeMin = 14, .strokeMax = 16},
    {.first = 0x7E0C, .firstRow = RowCells{"nì", "Nì", "NÌ", "ㄋㄧˋ", "15", "NI4,15;"},
     .lastRow = RowCells{"huán", "Huán", "HUÁN", "ㄏㄨㄢˊ", "19", "HUAN2,19;"},
     .tones = Counts{{1, 21}, {2, 24}, {3, 19}, {4, 35}, {5, 1}},
     .departures = Cells{0x7E13, 0x7E2B, 0x7E4B}, .strokeMin = 15, .strokeMax = 19},
    {.first = 0x7E70, .firstRow = RowCells{"qiāo", "Qiāo", "QIĀO", "ㄑㄧㄠ", "19", "QIAO1,19;"},
     .lastRow = RowCells{"jié", "Jié", "JIÉ", "ㄐㄧㄝˊ", "9", "JIE2,09;"},
     .tones = Counts{{1, 26}, {2, 24}, {3, 14}, {4, 36}},
     .departures = Cells{0x7E7B, 0x7E88, 0x7EA5}, .strokeMin = 3, .strokeMax = 29},
    {.first = 0x7ED4, .firstRow = RowCells{"kù", "Kù", "KÙ", "ㄎㄨˋ", "9", "KU4,09;"},
     .lastRow = RowCells{"xiè", "Xiè", "XIÈ", "ㄒㄧㄝˋ", "8", "XIE4,08;"},
     .tones = Counts{{1, 22}, {2, 22}, {3, 22}, {4, 34}}, .departures = Cells{0x7F1D},
     .strokeMin = 6, .strokeMax = 19},
};

TEST(Block79C0, FiguresOfEachRoutine)
{
    // Each of the 14 entries covers 100 code points, starting at 0x79C0 and stepping by 0x64. The
    // first and last rows and the departures are compared per routine. Tone and stroke figures are
    // compared too where an entry gives them. For example, the routine at 0x7AEC has 20+36+23+21 =
    // 100 tone counts.
    ExpectRoutines(kRoutines, "kRoutines");
}

// The neutral-tone rows and every row whose Zhuyin departs, all six cells.
const RowCase kRows[] = {
    {0x7A43, {"ròng", "Ròng", "RÒNG", "·ㄖㄨㄥ", "15", "RONG4,15;"}},
    {0x7AA7, {"zhuō", "Zhuō", "ZHUŌ", "·ㄓㄨㄛ", "13", "ZHUO1,13;"}},
    {0x7AB4, {"tián", "Tián", "TIÁN", "ㄉㄧㄢ", "15", "TIAN2,15;"}},
    {0x7ACD, {"shí", "Shí", "SHÍ", "ㄕˊㄕㄥ", "7", "SHI2,07;"}},
    {0x7ACF, {"qiān", "Qiān", "QIĀN", "ㄑㄧㄢㄕㄥ", "8", "QIAN1,08;"}},
    {0x7AD3, {"háo", "Háo", "HÁO", "ㄏㄠˊㄕㄥ", "9", "HAO2,09;"}},
    {0x7AD5, {"fēn", "Fēn", "FĒN", "ㄈㄣㄕㄥ", "9", "FEN1,09;"}},
    {0x7AE1, {"bǎi", "Bǎi", "BǍI", "ㄅㄞˇㄕㄥ", "11", "BAI3,11;"}},
    {0x7B02, {"wán", "Wán", "WÁN", "·ㄨㄢ", "9", "WAN2,09;"}},
    {0x7B13, {"pí", "Pí", "PÍ", "ㄅㄧˋ", "10", "PI2,10;"}},
    {0x7B34, {"gě", "Gě", "GĚ", "ㄍㄢˇ", "11", "GE3,11;"}},
    {0x7B3D, {"mǐn", "Mǐn", "MǏN", "·ㄇㄧㄣ", "11", "MIN3,11;"}},
    {0x7B74, {"cè", "Cè", "CÈ", "ㄐㄧㄚ", "13", "CE4,13;"}},
    {0x7B7D, {"o", "O", "O", "ㄨˊ", "13", "O5,13;"}},
    {0x7B84, {"pái", "Pái", "PÁI", "ㄅㄟ", "14", "PAI2,14;"}},
    {0x7BA2, {"wǎn", "Wǎn", "WǍN", "ㄩㄢ", "14", "WAN3,14;"}},
    {0x7BE2, {"gōng", "Gōng", "GŌNG", "ㄌㄨㄥˇ", "16", "GONG1,16;"}},
    {0x7BF8, {"cēn", "Cēn", "CĒN", "ㄘㄢˇ", "17", "CEN1,17;"}},
    {0x7C2F, {"qí", "Qí", "QÍ", "·ㄑㄧ", "18", "QI2,18;"}},
    {0x7C31, {"qí", "Qí", "QÍ", "·ㄑㄧ", "18", "QI2,18;"}},
    {0x7C38, {"bò", "Bò", "BÒ", "ㄅㄛˇ", "19", "BO4,19;"}},
    {0x7C42, {"shi", "Shi", "SHI", "·ㄕ", "19", "SHI5,19;"}},
    {0x7C4F, {"qí", "Qí", "QÍ", "·ㄑㄧ", "20", "QI2,20;"}},
    {0x7C7F, {"cùn", "Cùn", "CÙN", "·ㄘㄨㄣ", "9", "CUN4,09;"}},
    {0x7C80, {"zhàng", "Zhàng", "ZHÀNG", "·ㄓㄤ", "9", "ZHANG4,09;"}},
    {0x7C81, {"qiān", "Qiān", "QIĀN", "ㄑㄧㄢㄇㄧˇ", "9", "QIAN1,09;"}},
    {0x7C82, {"zhāi", "Zhāi", "ZHĀI", "·ㄓㄞ", "9", "ZHAI1,09;"}},
    {0x7C8C, {"yǐn", "Yǐn", "YǏN", "·ㄧㄣ", "10", "YIN3,10;"}},
    {0x7C8D, {"zhé", "Zhé", "ZHÉ", "ㄏㄠˊㄇㄧˇ", "10", "ZHE2,10;"}},
    {0x7C8E, {"mǐ", "Mǐ", "MǏ", "·ㄇㄧ", "10", "MI3,10;"}},
    {0x7C90, {"hù", "Hù", "HÙ", "·ㄏㄨ", "10", "HU4,10;"}},
    {0x7CA8, {"bǎi", "Bǎi", "BǍI", "ㄅㄞˇㄇㄧˇ", "12", "BAI3,12;"}},
    {0x7CA9, {"lāo", "Lāo", "LĀO", "·ㄌㄠ", "12", "LAO1,12;"}},
    {0x7CAB, {"ér", "Ér", "ÉR", "·ㄦ", "12", "ER2,12;"}},
    {0x7CAD, {"hé", "Hé", "HÉ", "·ㄏㄜ", "12", "HE2,12;"}},
    {0x7CB4, {"lǐ", "Lǐ", "LǏ", "·ㄌㄧ", "13", "LI3,13;"}},
    {0x7CC0, {"huā", "Huā", "HUĀ", "·ㄏㄨㄚ", "13", "HUA1,13;"}},
    {0x7CD8, {"jiā", "Jiā", "JIĀ", "·ㄐㄧㄚ", "16", "JIA1,16;"}},
    {0x7CEC, {"shǔ", "Shǔ", "SHǓ", "·ㄕㄨ", "19", "SHU3,19;"}},
    {0x7D07, {"hé", "Hé", "HÉ", "ㄍㄜ", "9", "HE2,09;"}},
    {0x7D2F, {"léi", "Léi", "LÉI", "ㄌㄟˋ", "11", "LEI2,11;"}},
    {0x7D45, {"jiōng", "Jiōng", "JIŌNG", "ㄐㄩㄥˇ", "11", "JIONG1,11;"}},
    {0x7D5C, {"xié", "Xié", "XIÉ", "ㄐㄧㄝˊ", "12", "XIE2,12;"}},
    {0x7D7B, {"miǎn", "Miǎn", "MIǍN", "ㄨㄣˋ", "13", "MIAN3,13;"}},
    {0x7D9D, {"lín", "Lín", "LÍN", "ㄔㄣ", "14", "LIN2,14;"}},
    {0x7DA1, {"jīng", "Jīng", "JĪNG", "ㄌㄧㄤˊ", "14", "JING1,14;"}},
    {0x7DF0, {"tōu", "Tōu", "TŌU", "ㄒㄩ", "15", "TOU1,15;"}},
    {0x7E13, {"quán", "Quán", "QUÁN", "ㄑㄩㄢˋ", "16", "QUAN2,16;"}},
    {0x7E2B, {"féng", "Féng", "FÉNG", "ㄈㄥˋ", "16", "FENG2,16;"}},
    {0x7E4B, {"jì", "Jì", "JÌ", "ㄒㄧˋ", "17", "JI4,17;"}},
    {0x7E68, {"da", "Da", "DA", "·ㄉㄚ", "18", "DA5,18;"}},
    {0x7E7B, {"rú", "Rú", "RÚ", "ㄒㄩ", "20", "RU2,20;"}},
    {0x7E88, {"xiè", "Xiè", "XIÈ", "ㄒㄧㄝˊ", "21", "XIE4,21;"}},
    {0x7EA5, {"hé", "Hé", "HÉ", "ㄍㄜ", "6", "HE2,06;"}},
    {0x7F1D, {"féng", "Féng", "FÉNG", "ㄈㄥˋ", "13", "FENG2,13;"}},
};

TEST(Block79C0, RowsOfTheBlock)
{
    // kRows holds the 53 departures plus the neutral rows U+7C42 and U+7E68; U+7B7D is both. Its
    // Zhuyin cells show the three kinds of departure: U+7A43 ròng written ·ㄖㄨㄥ (other tone),
    // U+7AB4 tián written ㄉㄧㄢ (other syllable), and U+7ACD shí written as two syllables, ㄕˊㄕㄥ.
    ExpectRows(kRows, "kRows");
}

// Cells checked by their table position.
const PositionCase kPositions[] = {
    {67266, "qiū"},  // U+79CB
    {67271, "QIU1,09;"},  // U+79CB
    {67272, "qiū"},  // U+79CC
    {67277, "QIU1,09;"},  // U+79CC
    {67986, "ròng"},  // U+7A43
    {67991, "RONG4,15;"},  // U+7A43
    {68814, "shí"},  // U+7ACD
    {68819, "SHI2,07;"},  // U+7ACD
    {69234, "pí"},  // U+7B13
    {69239, "PI2,10;"},  // U+7B13
    {69819, "ㄐㄧㄚ"},  // U+7B74
    {69870, "o"},  // U+7B7D
    {69875, "O5,13;"},  // U+7B7D
    {70476, "gōng"},  // U+7BE2
    {70481, "GONG1,16;"},  // U+7BE2
    {71052, "shi"},  // U+7C42
    {71057, "SHI5,19;"},  // U+7C42
    {71430, "qiān"},  // U+7C81
    {71435, "QIAN1,09;"},  // U+7C81
    {72072, "shǔ"},  // U+7CEC
    {72077, "SHU3,19;"},  // U+7CEC
    {72606, "jiōng"},  // U+7D45
    {72611, "JIONG1,11;"},  // U+7D45
    {73632, "tōu"},  // U+7DF0
    {73637, "TOU1,15;"},  // U+7DF0
    {73986, "féng"},  // U+7E2B
    {73991, "FENG2,16;"},  // U+7E2B
    {74352, "da"},  // U+7E68
    {74357, "DA5,18;"},  // U+7E68
    {74718, "hé"},  // U+7EA5
    {74723, "HE2,06;"},  // U+7EA5
    {75438, "féng"},  // U+7F1D
    {75443, "FENG2,13;"},  // U+7F1D
};

TEST(Block79C0, CellsAtTheirTablePositions)
{
    // Positions run six per code point in cell order. U+79CB has its Pinyin at 67266 and its key
    // at 67271, and U+79CC follows at 67272. U+7B74 lies 425 code points after U+79CB, so its
    // Zhuyin is at 67266 + 425×6 + 3 = 69819.
    ExpectPositions(kPositions, "kPositions");
}

// Other rows checked whole.
const RowCase kOtherRows[] = {
    // Rows of different code points with the same six cells.
    {0x79CB, {"qiū", "Qiū", "QIŪ", "ㄑㄧㄡ", "9", "QIU1,09;"}},
    {0x79CC, {"qiū", "Qiū", "QIŪ", "ㄑㄧㄡ", "9", "QIU1,09;"}},
    {0x7CE3, {"sǎn", "Sǎn", "SǍN", "ㄙㄢˇ", "18", "SAN3,18;"}},
    {0x7CE4, {"sǎn", "Sǎn", "SǍN", "ㄙㄢˇ", "18", "SAN3,18;"}},
    // Rows with ü, written V in the key, and a row with ㄩ whose Pinyin writes u.
    {0x7A06, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "11", "LV3,11;"}},
    {0x7A24, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "13", "LVE4,13;"}},
    {0x7A6D, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "20", "LV3,20;"}},
    {0x7BBB, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "15", "LV4,15;"}},
    {0x7C79, {"nǚ", "Nǚ", "NǙ", "ㄋㄩˇ", "9", "NV3,09;"}},
    {0x7D7D, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "12", "LV3,12;"}},
    {0x7DA0, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "14", "LV4,14;"}},
    {0x7DD1, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "14", "LV4,14;"}},
    {0x7EFF, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "11", "LV4,11;"}},
    {0x7F15, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "12", "LV3,12;"}},
    {0x7A30, {"xǔ", "Xǔ", "XǓ", "ㄒㄩˇ", "14", "XU3,14;"}},
    // Rows of the highest and the lowest stroke count, and rows around places where the count does
    // not rise with the code point.
    {0x7C72, {"yù", "Yù", "YÙ", "ㄩˋ", "32", "YU4,32;"}},
    {0x7C73, {"mǐ", "Mǐ", "MǏ", "ㄇㄧˇ", "6", "MI3,06;"}},
    {0x7E9F, {"sī", "Sī", "SĪ", "ㄙ", "3", "SI1,03;"}},
    {0x7E9E, {"liàn", "Liàn", "LIÀN", "ㄌㄧㄢˋ", "29", "LIAN4,29;"}},
    {0x7AF9, {"zhú", "Zhú", "ZHÚ", "ㄓㄨˊ", "6", "ZHU2,06;"}},
    {0x7CF8, {"mì", "Mì", "MÌ", "ㄇㄧˋ", "6", "MI4,06;"}},
    {0x7E6B, {"xì", "Xì", "XÌ", "ㄒㄧˋ", "19", "XI4,19;"}},
    {0x7E72, {"xiè", "Xiè", "XIÈ", "ㄒㄧㄝˋ", "19", "XIE4,19;"}},
    {0x79C1, {"sī", "Sī", "SĪ", "ㄙ", "7", "SI1,07;"}},
    {0x7B65, {"jǔ", "Jǔ", "JǓ", "ㄐㄩˇ", "12", "JU3,12;"}},
    {0x7B72, {"shāo", "Shāo", "SHĀO", "ㄕㄠ", "13", "SHAO1,13;"}},
    {0x7B73, {"tíng", "Tíng", "TÍNG", "ㄊㄧㄥˊ", "12", "TING2,12;"}},
    {0x7CF7, {"làn", "Làn", "LÀN", "ㄌㄢˋ", "26", "LAN4,26;"}},
    {0x7D81, {"bǎng", "Bǎng", "BǍNG", "ㄅㄤˇ", "12", "BANG3,12;"}},
    {0x7DA4, {"shào", "Shào", "SHÀO", "ㄕㄠˋ", "13", "SHAO4,13;"}},
    {0x7DE2, {"miáo", "Miáo", "MIÁO", "ㄇㄧㄠˊ", "14", "MIAO2,14;"}},
    {0x7DFB, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "16", "ZHI4,16;"}},
};

TEST(Block79C0, OtherRowsCheckedWhole)
{
    // kOtherRows pins rows with duplicate readings and the ü rows whose key writes V, as LV3,11;
    // for lǚ. It also pins the extreme stroke counts: 32 at U+7C72 and 3 at U+7E9F, which set
    // strokeMax and strokeMin. Last come neighbours where the count falls, such as 32 at U+7C72
    // followed by 6 at U+7C73.
    ExpectRows(kOtherRows, "kOtherRows");
}

}  // namespace
}  // namespace rubytest
