// The rows of U+7F38–U+84AF, checked against the block's figures from the service's answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

// Checks the 1400 rows of U+7F38 to U+84AF against figures written here, as the U+79C0 block does.
// It adds checks of which characters each cell may hold, of groups of rows that answer the same
// six cells, and of many single cells by table position. kBlock, kDepartures, kRoutines and kRows
// feed the RowChecks comparisons, and the tests share no state. The block holds one placeholder
// row, U+8126, whose Pinyin is none and whose Zhuyin starts with an ASCII full stop.
const BlockFigures kBlock = {
    .first = 0x7F38, .last = 0x84AF,
    .tones = Counts{{1, 347}, {2, 420}, {3, 219}, {4, 413}, {5, 1}},
    .placeholders = Cells{0x8126}, .neutralRows = Cells{},
    .otherTone = 19, .otherSyllable = 23,
    .severalSyllableRows = Cells{},
    .leadingDotRows = Cells{0x810C, 0x8135, 0x81A4, 0x823F, 0x8260},
    .umlautRows = Cells{0x8182, 0x8190, 0x819F, 0x81A2, 0x844E},
    .strokeMin = 3, .strokeMax = 25,
    .pinyinMinLength = 1u, .pinyinMaxLength = 6u,
    .zhuyinMinLength = 1u, .zhuyinMaxLength = 4u,
    .keyMinLength = 6u, .keyMaxLength = 11u,
};

TEST(Block7F38, FiguresOfTheWholeBlock)
{
    // Tone counts 347+420+219+413+1 make 1400, and the one tone-5 count matches the placeholder's
    // key NONE5,11;. otherTone 19 and otherSyllable 23 give the 42 entries of kDepartures, with no
    // several-syllable rows. Zhuyin here is at most four characters, as in ·ㄒㄩㄝ.
    ExpectBlock(kBlock, "kBlock");
    // The two loops below read the leading-dot and ü rows that Compute derives from the table.
    const Figures f = Compute(kBlock.first, kBlock.last);
    Cells dotWithoutMark, umlautWithoutL;
    // The five dotted rows, nín, gǔ, xuě, kuā and dēng, all carry a tone mark, so none has tone 5.
    // The placeholder's Zhuyin starts with a full stop, not the dot, so it is not among them.
    for (const std::uint32_t c : f.leadingDotRows)
        if (ToneOf(Row(c).pinyin) == 5) dotWithoutMark.push_back(c);
    // pinyin[0] is the first byte. All five ü rows (lǚ, lǚ, lǜ, lǘ and lǜ) start with an ASCII l,
    // so the list stays empty.
    for (const std::uint32_t c : f.umlautRows)
        if (Row(c).pinyin[0] != 'l') umlautWithoutL.push_back(c);
    ExpectFigure("the rows without a tone mark whose Zhuyin begins with the dot", dotWithoutMark, Cells{});
    ExpectFigure("the rows with ü whose Pinyin does not begin with l", umlautWithoutL, Cells{});
}

TEST(Block7F38, CharactersOfTheCells)
{
    // Collects, over every row but the placeholder, these sets: marked and plain Pinyin letters,
    // marked first letters of the capitalized Pinyin, marked upper-case letters, and all Zhuyin
    // characters. Sets fold duplicates.
    std::set<std::string> marked, plain, capitalFirst, upper, zhuyin;
    Cells notOneMark;
    for (std::uint32_t c = kBlock.first; c <= kBlock.last; ++c) {
        const RowCells& row = Row(c);
        // The placeholder's none has no tone mark and would otherwise land in notOneMark.
        if (row.pinyin == "none") continue;
        int marks = 0;
        for (const std::string& letter : Letters(row.pinyin)) {
            // A letter of more than one byte is counted as marked. ü is the exception: it takes
            // two bytes in UTF-8 yet carries no tone mark.
            const bool isMarked = letter.size() > 1 && letter != "ü";
            marks += isMarked;
            (isMarked ? marked : plain).insert(letter);
        }
        // With the tone-5 placeholder skipped, every row has tone 1 to 4 and so exactly one marked
        // vowel. For example, gāng yields only ā, so marks is 1.
        if (marks != 1) notOneMark.push_back(c);
        const std::vector<std::string> capitalized = Letters(row.capitalized);
        if (!capitalized.empty() && capitalized[0].size() > 1) capitalFirst.insert(capitalized[0]);
        for (const std::string& letter : Letters(row.upper))
            if (letter.size() > 1) upper.insert(letter);
        for (const std::string& letter : Letters(row.zhuyin)) zhuyin.insert(letter);
    }
    ExpectFigure("the rows whose Pinyin has not one marked vowel", notOneMark, Cells{});
    // There are 23 marked letters, six for each of tones 2 to 4 and five for tone 1. No first-tone
    // ü appears, since the block's ü rows take tones 2, 3 and 4.
    ExpectFigure("the marked letters of the Pinyin", marked,
                 std::set<std::string>{"ā", "ē", "ī", "ō", "ū", "á", "é", "í", "ó", "ú", "ǘ", "ǎ",
                                       "ě", "ǐ", "ǒ", "ǔ", "ǚ", "à", "è", "ì", "ò", "ù", "ǜ"});
    // Zero plain a means every a carries its row's mark, as in gāng or kuǎi. Zero plain ü means
    // every ü is marked. v appears only in keys such as LV3,14;, never in Pinyin.
    ExpectFigure("the count of plain a, ü and v in the Pinyin",
                 plain.count("a") + plain.count("ü") + plain.count("v"), 0u);
    // Marked capitals stand first only in syllables that begin with their vowel, such as Ǎn at
    // U+7F6F, Ěr at U+8033 and Ǒu at U+8026. No such syllable begins with i, u or ü.
    ExpectFigure("the marked first letters of PinyinCapitalized", capitalFirst,
                 std::set<std::string>{"À", "Á", "Ā", "Ǎ", "È", "É", "Ě", "Ō", "Ǒ"});
    ExpectFigure("the marked letters of PinyinUpper", upper,
                 std::set<std::string>{"À", "Á", "Ā", "Ǎ", "È", "É", "Ē", "Ě", "Ì", "Í", "Ī", "Ǐ",
                                       "Ò", "Ó", "Ō", "Ǒ", "Ù", "Ú", "Ū", "Ǔ", "Ǘ", "Ǚ", "Ǜ"});
    std::set<std::string> others;
    for (const std::string& letter : zhuyin) {
        // These three-byte UTF-8 strings sort in code-point order, so the range test takes every
        // letter from ㄅ to ㄩ. The size check keeps out any longer string that sorts between them.
        const bool bopomofo = letter >= "ㄅ" && letter <= "ㄩ" && letter.size() == 3;
        const bool sign = letter == "ˊ" || letter == "ˇ" || letter == "ˋ" || letter == "·";
        if (!bopomofo && !sign) others.insert(letter);
    }
    // Only Bopomofo letters, the three tone signs and the dot may appear. The placeholder's full
    // stop is not seen because its row was skipped.
    ExpectFigure("the Zhuyin characters other than Bopomofo letters and tone signs", others,
                 std::set<std::string>{});
}

// The Zhuyin of U+7FB3 is the one the rules spell for its Pinyin: Bopomofo, not Latin letters.
TEST(Block7F38, ZhuyinOfU7FB3IsTheRulesSpelling)
{
    // fán with tone 2 gives ㄈㄢˊ, the rule's spelling. Row returns all six cells, so this also pins
    // the stroke count 18 and the key FAN2,18;.
    ExpectFigure("the row of U+7FB3", Row(0x7FB3), RowCells{"fán", "Fán", "FÁN", "ㄈㄢˊ", "18", "FAN2,18;"});
    // U+7FB3 is 123 code points after U+7F38, whose key sits at 75605. So its Pinyin is at 75600 +
    // 123×6 = 76338, and its Zhuyin, three cells on, is at 76341.
    ExpectFigure("the cell at position 76341, the Zhuyin of U+7FB3", CellAt(76341), "ㄈㄢˊ");
}

// Every row whose Zhuyin is not the one the rule gives, and how it departs.
const Departure kDepartures[] = {
    {0x7F99, kOtherSyllable}, {0x7F9B, kOtherSyllable}, {0x7FD8, kOtherTone},
    {0x7FDF, kOtherSyllable}, {0x7FF9, kOtherTone}, {0x8019, kOtherSyllable},
    {0x801B, kOtherSyllable}, {0x8036, kOtherTone}, {0x80A8, kOtherSyllable},
    {0x80C7, kOtherSyllable}, {0x80D6, kOtherSyllable}, {0x810C, kOtherTone}, {0x810F, kOtherTone},
    {0x811F, kOtherSyllable}, {0x8127, kOtherSyllable}, {0x8135, kOtherTone},
    {0x814C, kOtherSyllable}, {0x81A2, kOtherSyllable}, {0x81A4, kOtherTone}, {0x823F, kOtherTone},
    {0x8260, kOtherTone}, {0x826E, kOtherTone}, {0x8286, kOtherSyllable}, {0x82B6, kOtherTone},
    {0x82BC, kOtherTone}, {0x82BF, kOtherTone}, {0x82D5, kOtherSyllable}, {0x82E7, kOtherSyllable},
    {0x82E9, kOtherSyllable}, {0x82F2, kOtherSyllable}, {0x8308, kOtherSyllable},
    {0x8316, kOtherTone}, {0x8351, kOtherSyllable}, {0x838E, kOtherSyllable}, {0x8396, kOtherTone},
    {0x839E, kOtherTone}, {0x83BB, kOtherSyllable}, {0x83C6, kOtherSyllable}, {0x83E8, kOtherTone},
    {0x843D, kOtherSyllable}, {0x845B, kOtherTone}, {0x8499, kOtherTone},
};

TEST(Block7F38, ZhuyinDepartures)
{
    // Other-tone rows keep the syllable but change the tone, as U+7FD8 qiáo written ㄑㄧㄠˋ.
    // Other-syllable rows change the syllable, as U+7F99 měi written ㄍㄠ.
    ExpectDepartures(kBlock.first, kBlock.last, kDepartures, "kDepartures");
}

// The first and last row of each routine and its rows whose Zhuyin departs.
const RoutineFigures kRoutines[] = {
    {.first = 0x7F38, .firstRow = RowCells{"gāng", "Gāng", "GĀNG", "ㄍㄤ", "9", "GANG1,09;"},
     .lastRow = RowCells{"yì", "Yì", "YÌ", "ㄒㄧ", "11", "YI4,11;"},
     .departures = Cells{0x7F99, 0x7F9B}},
    {.first = 0x7F9C, .firstRow = RowCells{"zhù", "Zhù", "ZHÙ", "ㄓㄨˋ", "11", "ZHU4,11;"},
     .lastRow = RowCells{"dào", "Dào", "DÀO", "ㄉㄠˋ", "20", "DAO4,20;"},
     .departures = Cells{0x7FD8, 0x7FDF, 0x7FF9}},
    {.first = 0x8000, .firstRow = RowCells{"yào", "Yào", "YÀO", "ㄧㄠˋ", "20", "YAO4,20;"},
     .lastRow = RowCells{"ní", "Ní", "NÍ", "ㄋㄧˊ", "14", "NI2,14;"},
     .departures = Cells{0x8019, 0x801B, 0x8036}},
    {.first = 0x8064, .firstRow = RowCells{"tíng", "Tíng", "TÍNG", "ㄊㄧㄥˊ", "15", "TING2,15;"},
     .lastRow = RowCells{"fèi", "Fèi", "FÈI", "ㄅㄧˋ", "9", "FEI4,09;"},
     .departures = Cells{0x80A8, 0x80C7}},
    {.first = 0x80C8, .firstRow = RowCells{"bá", "Bá", "BÁ", "ㄅㄚˊ", "9", "BA2,09;"},
     .lastRow = RowCells{"tuō", "Tuō", "TUŌ", "ㄊㄨㄛ", "11", "TUO1,11;"},
     .departures = Cells{0x80D6, 0x810C, 0x810F, 0x811F, 0x8127}},
    {.first = 0x812C, .firstRow = RowCells{"pāo", "Pāo", "PĀO", "ㄆㄠ", "11", "PAO1,11;"},
     .lastRow = RowCells{"gāo", "Gāo", "GĀO", "ㄍㄠ", "14", "GAO1,14;"},
     .tones = Counts{{1, 16}, {2, 25}, {3, 23}, {4, 36}}, .departures = Cells{0x8135, 0x814C},
     .strokeMin = 11, .strokeMax = 14},
    {.first = 0x8190, .firstRow = RowCells{"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "16", "LV3,16;"},
     .lastRow = RowCells{"zhì", "Zhì", "ZHÌ", "ㄓˋ", "6", "ZHI4,06;"},
     .departures = Cells{0x81A2, 0x81A4}},
    {.first = 0x81F4, .firstRow = RowCells{"zhì", "Zhì", "ZHÌ", "ㄓˋ", "10", "ZHI4,10;"},
     .lastRow = RowCells{"yì", "Yì", "YÌ", "ㄧˋ", "16", "YI4,16;"}, .departures = Cells{0x823F}},
    {.first = 0x8258, .firstRow = RowCells{"sōu", "Sōu", "SŌU", "ㄙㄡ", "15", "SOU1,15;"},
     .lastRow = RowCells{"chú", "Chú", "CHÚ", "ㄔㄨˊ", "10", "CHU2,10;"},
     .departures = Cells{0x8260, 0x826E, 0x8286, 0x82B6}},
    {.first = 0x82BC, .firstRow = RowCells{"máo", "Máo", "MÁO", "ㄇㄠˋ", "7", "MAO2,07;"},
     .lastRow = RowCells{"yù", "Yù", "YÙ", "ㄩˋ", "9", "YU4,09;"},
     .departures = Cells{0x82BC, 0x82BF, 0x82D5, 0x82E7, 0x82E9, 0x82F2, 0x8308, 0x8316},
     .twoDigitStrokeRows = Cells{0x831D}},
    {.first = 0x8320, .firstRow = RowCells{"hāo", "Hāo", "HĀO", "ㄏㄠ", "9", "HAO1,09;"},
     .lastRow = RowCells{"xī", "Xī", "XĪ", "ㄒㄧ", "10", "XI1,10;"}, .departures = Cells{0x8351}},
    {.first = 0x8384, .firstRow = RowCells{"gěng", "Gěng", "GĚNG", "ㄍㄥˇ", "10", "GENG3,10;"},
     .lastRow = RowCells{"dǐ", "Dǐ", "DǏ", "ㄉㄧˇ", "11", "DI3,11;"},
     .tones = Counts{{1, 25}, {2, 33}, {3, 12}, {4, 30}},
     .departures = Cells{0x838E, 0x8396, 0x839E, 0x83BB, 0x83C6},
     .strokes = Counts{{9, 3}, {10, 57}, {11, 39}, {12, 1}}},
    {.first = 0x83E8, .firstRow = RowCells{"jiē", "Jiē", "JIĒ", "ㄐㄧㄝˊ", "11", "JIE1,11;"},
     .lastRow = RowCells{"qú", "Qú", "QÚ", "ㄑㄩˊ", "12", "QU2,12;"},
     .tones = Counts{{1, 28}, {2, 29}, {3, 17}, {4, 26}}, .departures = Cells{0x83E8, 0x843D},
     .strokes = Counts{{10, 1}, {11, 66}, {12, 33}}},
    {.first = 0x844C, .firstRow = RowCells{"jiān", "Jiān", "JIĀN", "ㄐㄧㄢ", "12", "JIAN1,12;"},
     .lastRow = RowCells{"kuǎi", "Kuǎi", "KUǍI", "ㄎㄨㄞˇ", "13", "KUAI3,13;"},
     .departures = Cells{0x845B, 0x8499}},
};

TEST(Block7F38, FiguresOfEachRoutine)
{
    // Fourteen routines of 100 code points each cover the block. A routine's first row may itself
    // depart, as U+82BC máo with ㄇㄠˋ and U+83E8 jiē with ㄐㄧㄝˊ do. The given stroke histograms sum
    // to 100, for example 3+57+39+1 for the routine at 0x8384.
    ExpectRoutines(kRoutines, "kRoutines");
}

// The placeholder row, every row whose Zhuyin departs and the other rows these checks single out,
// all six cells.
const RowCase kRows[] = {
    {0x7F99, {"měi", "Měi", "MĚI", "ㄍㄠ", "10", "MEI3,10;"}},
    {0x7F9B, {"yì", "Yì", "YÌ", "ㄒㄧ", "11", "YI4,11;"}},
    {0x7FD8, {"qiáo", "Qiáo", "QIÁO", "ㄑㄧㄠˋ", "12", "QIAO2,12;"}},
    {0x7FDF, {"dí", "Dí", "DÍ", "ㄓㄞˊ", "14", "DI2,14;"}},
    {0x7FF9, {"qiáo", "Qiáo", "QIÁO", "ㄑㄧㄠˋ", "18", "QIAO2,18;"}},
    {0x8019, {"bà", "Bà", "BÀ", "ㄆㄚˊ", "10", "BA4,10;"}},
    {0x801B, {"sì", "Sì", "SÌ", "ㄔˊ", "11", "SI4,11;"}},
    {0x8036, {"yé", "Yé", "YÉ", "ㄧㄝ", "8", "YE2,08;"}},
    {0x80A8, {"pàn", "Pàn", "PÀN", "ㄆㄤˋ", "8", "PAN4,08;"}},
    {0x80C7, {"fèi", "Fèi", "FÈI", "ㄅㄧˋ", "9", "FEI4,09;"}},
    {0x80D6, {"pàn", "Pàn", "PÀN", "ㄆㄤˋ", "9", "PAN4,09;"}},
    {0x810C, {"nín", "Nín", "NÍN", "·ㄋㄧㄣ", "10", "NIN2,10;"}},
    {0x810F, {"zàng", "Zàng", "ZÀNG", "ㄗㄤ", "10", "ZANG4,10;"}},
    {0x811F, {"liè", "Liè", "LIÈ", "ㄌㄨㄢˊ", "11", "LIE4,11;"}},
    {0x8126, {"none", "None", "NONE", ".ㄋㄨㄥ", "11", "NONE5,11;"}},
    {0x8127, {"juān", "Juān", "JUĀN", "ㄗㄨㄟ", "11", "JUAN1,11;"}},
    {0x8135, {"gǔ", "Gǔ", "GǓ", "·ㄍㄨ", "11", "GU3,11;"}},
    {0x814C, {"ā", "Ā", "Ā", "ㄧㄢ", "12", "A1,12;"}},
    {0x81A2, {"lǘ", "Lǘ", "LǗ", "ㄌㄡˊ", "15", "LV2,15;"}},
    {0x81A4, {"xuě", "Xuě", "XUĚ", "·ㄒㄩㄝ", "15", "XUE3,15;"}},
    {0x823F, {"kuā", "Kuā", "KUĀ", "·ㄎㄨㄚ", "12", "KUA1,12;"}},
    {0x8260, {"dēng", "Dēng", "DĒNG", "·ㄉㄥ", "18", "DENG1,18;"}},
    {0x826E, {"gèn", "Gèn", "GÈN", "ㄍㄣˇ", "6", "GEN4,06;"}},
    {0x8286, {"chā", "Chā", "CHĀ", "ㄔㄞ", "6", "CHA1,06;"}},
    {0x82B6, {"gōu", "Gōu", "GŌU", "ㄍㄡˇ", "7", "GOU1,07;"}},
    {0x82BC, {"máo", "Máo", "MÁO", "ㄇㄠˋ", "7", "MAO2,07;"}},
    {0x82BF, {"rèng", "Rèng", "RÈNG", "ㄖㄥˊ", "7", "RENG4,07;"}},
    {0x82D5, {"tiáo", "Tiáo", "TIÁO", "ㄕㄠˊ", "8", "TIAO2,08;"}},
    {0x82E7, {"zhù", "Zhù", "ZHÙ", "ㄋㄧㄥˊ", "8", "ZHU4,08;"}},
    {0x82E9, {"pā", "Pā", "PĀ", "ㄅㄛˊ", "8", "PA1,08;"}},
    {0x82F2, {"zuó", "Zuó", "ZUÓ", "ㄓㄚˇ", "8", "ZUO2,08;"}},
    {0x8308, {"zǐ", "Zǐ", "ZǏ", "ㄘˊ", "9", "ZI3,09;"}},
    {0x8316, {"gè", "Gè", "GÈ", "ㄍㄜˊ", "9", "GE4,09;"}},
    {0x8351, {"yí", "Yí", "YÍ", "ㄊㄧˊ", "9", "YI2,09;"}},
    {0x838E, {"suō", "Suō", "SUŌ", "ㄕㄚ", "10", "SUO1,10;"}},
    {0x8396, {"jìng", "Jìng", "JÌNG", "ㄐㄧㄥ", "10", "JING4,10;"}},
    {0x839E, {"guān", "Guān", "GUĀN", "ㄍㄨㄢˇ", "10", "GUAN1,10;"}},
    {0x83BB, {"gòng", "Gòng", "GÒNG", "ㄋㄞˇ", "10", "GONG4,10;"}},
    {0x83C6, {"zōu", "Zōu", "ZŌU", "ㄘㄨㄢˊ", "11", "ZOU1,11;"}},
    {0x83E8, {"jiē", "Jiē", "JIĒ", "ㄐㄧㄝˊ", "11", "JIE1,11;"}},
    {0x843D, {"là", "Là", "LÀ", "ㄌㄨㄛˋ", "12", "LA4,12;"}},
    {0x845B, {"gé", "Gé", "GÉ", "ㄍㄜˇ", "12", "GE2,12;"}},
    {0x8499, {"mēng", "Mēng", "MĒNG", "ㄇㄥˊ", "13", "MENG1,13;"}},
    // Other rows these checks single out: marked first letters, one-letter Pinyin and Zhuyin, stroke
    // counts below 10 and the two digits of the key, ü, readings shared by several rows.
    {0x7F51, {"wǎng", "Wǎng", "WǍNG", "ㄨㄤˇ", "6", "WANG3,06;"}},
    {0x7F52, {"wǎng", "Wǎng", "WǍNG", "ㄨㄤˇ", "5", "WANG3,05;"}},
    {0x7F53, {"wǎng", "Wǎng", "WǍNG", "ㄨㄤˇ", "4", "WANG3,04;"}},
    {0x7F6F, {"ǎn", "Ǎn", "ǍN", "ㄢˇ", "14", "AN3,14;"}},
    {0x7F73, {"sī", "Sī", "SĪ", "ㄙ", "14", "SI1,14;"}},
    {0x7F8E, {"měi", "Měi", "MĚI", "ㄇㄟˇ", "9", "MEI3,09;"}},
    {0x7FBD, {"yǔ", "Yǔ", "YǓ", "ㄩˇ", "6", "YU3,06;"}},
    {0x7FBE, {"hóng", "Hóng", "HÓNG", "ㄏㄨㄥˊ", "9", "HONG2,09;"}},
    {0x7FBF, {"yì", "Yì", "YÌ", "ㄧˋ", "9", "YI4,09;"}},
    {0x8001, {"lǎo", "Lǎo", "LǍO", "ㄌㄠˇ", "6", "LAO3,06;"}},
    {0x8002, {"lǎo", "Lǎo", "LǍO", "ㄌㄠˇ", "4", "LAO3,04;"}},
    {0x800C, {"ér", "Ér", "ÉR", "ㄦˊ", "6", "ER2,06;"}},
    {0x801C, {"sì", "Sì", "SÌ", "ㄙˋ", "11", "SI4,11;"}},
    {0x8026, {"ǒu", "Ǒu", "ǑU", "ㄡˇ", "15", "OU3,15;"}},
    {0x8033, {"ěr", "Ěr", "ĚR", "ㄦˇ", "6", "ER3,06;"}},
    {0x8071, {"áo", "Áo", "ÁO", "ㄠˊ", "16", "AO2,16;"}},
    {0x807F, {"yù", "Yù", "YÙ", "ㄩˋ", "6", "YU4,06;"}},
    {0x8080, {"yù", "Yù", "YÙ", "ㄩˋ", "4", "YU4,04;"}},
    {0x80A2, {"zhī", "Zhī", "ZHĪ", "ㄓ", "8", "ZHI1,08;"}},
    {0x80AE, {"āng", "Āng", "ĀNG", "ㄤ", "8", "ANG1,08;"}},
    {0x80BA, {"fèi", "Fèi", "FÈI", "ㄈㄟˋ", "8", "FEI4,08;"}},
    {0x80F9, {"ér", "Ér", "ÉR", "ㄦˊ", "10", "ER2,10;"}},
    {0x80FA, {"àn", "Àn", "ÀN", "ㄢˋ", "10", "AN4,10;"}},
    {0x812F, {"fǔ", "Fǔ", "FǓ", "ㄈㄨˇ", "11", "FU3,11;"}},
    {0x8150, {"fǔ", "Fǔ", "FǓ", "ㄈㄨˇ", "14", "FU3,14;"}},
    {0x8151, {"fǔ", "Fǔ", "FǓ", "ㄈㄨˇ", "12", "FU3,12;"}},
    {0x8162, {"ǒu", "Ǒu", "ǑU", "ㄡˇ", "13", "OU3,13;"}},
    {0x816D, {"è", "È", "È", "ㄜˋ", "13", "E4,13;"}},
    {0x8182, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "14", "LV3,14;"}},
    {0x8192, {"ōu", "Ōu", "ŌU", "ㄡ", "15", "OU1,15;"}},
    {0x819F, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "15", "LV4,15;"}},
    {0x81FC, {"jiù", "Jiù", "JIÙ", "ㄐㄧㄡˋ", "6", "JIU4,06;"}},
    {0x8279, {"ǎo", "Ǎo", "ǍO", "ㄠˇ", "3", "AO3,03;"}},
    {0x82C8, {"lì", "Lì", "LÌ", "ㄌㄧˋ", "7", "LI4,07;"}},
    {0x82CA, {"è", "È", "È", "ㄜˋ", "7", "E4,07;"}},
    {0x82D9, {"lì", "Lì", "LÌ", "ㄌㄧˋ", "8", "LI4,08;"}},
    {0x8305, {"máo", "Máo", "MÁO", "ㄇㄠˊ", "8", "MAO2,08;"}},
    {0x8306, {"máo", "Máo", "MÁO", "ㄇㄠˊ", "8", "MAO2,08;"}},
    {0x8318, {"lì", "Lì", "LÌ", "ㄌㄧˋ", "9", "LI4,09;"}},
    {0x831D, {"chǎi", "Chǎi", "CHǍI", "ㄔㄞˇ", "10", "CHAI3,10;"}},
    {0x834B, {"ér", "Ér", "ÉR", "ㄦˊ", "9", "ER2,09;"}},
    {0x8392, {"jǔ", "Jǔ", "JǓ", "ㄐㄩˇ", "9", "JU3,09;"}},
    {0x839A, {"yán", "Yán", "YÁN", "ㄧㄢˊ", "9", "YAN2,09;"}},
    {0x839B, {"tíng", "Tíng", "TÍNG", "ㄊㄧㄥˊ", "9", "TING2,09;"}},
    {0x83AA, {"é", "É", "É", "ㄜˊ", "10", "E2,10;"}},
    {0x83BD, {"mǎng", "Mǎng", "MǍNG", "ㄇㄤˇ", "10", "MANG3,10;"}},
    {0x83BE, {"mǎng", "Mǎng", "MǍNG", "ㄇㄤˇ", "11", "MANG3,11;"}},
    {0x83C3, {"qú", "Qú", "QÚ", "ㄑㄩˊ", "10", "QU2,10;"}},
    {0x83E6, {"qín", "Qín", "QÍN", "ㄑㄧㄣˊ", "10", "QIN2,10;"}},
    {0x83EF, {"huá", "Huá", "HUÁ", "ㄏㄨㄚˊ", "10", "HUA2,10;"}},
    {0x8435, {"wō", "Wō", "WŌ", "ㄨㄛ", "11", "WO1,11;"}},
    {0x8438, {"yú", "Yú", "YÚ", "ㄩˊ", "11", "YU2,11;"}},
    {0x843C, {"è", "È", "È", "ㄜˋ", "12", "E4,12;"}},
    {0x844E, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "12", "LV4,12;"}},
};

TEST(Block7F38, RowsOfTheBlock)
{
    // Besides the placeholder and the departures, kRows pins rows the other tests rely on.
    // Examples are the one-letter Pinyin è of U+816D, the 3-stroke ǎo of U+8279 whose key AO3,03;
    // zero-pads the count, and the five ü rows.
    ExpectRows(kRows, "kRows");
}

// Groups of rows of different code points that answer the same six cells.
const Pinned<std::vector<Cells>> kEqualRows = std::vector<Cells>{
    {0x7F39, 0x7F3B}, {0x7F3A, 0x7F3C}, {0x7F54, 0x7F56}, {0x7F5F, 0x7F96},
    {0x7FA3, 0x7FA4}, {0x7FC4, 0x7FC5}, {0x7FCA, 0x7FCC}, {0x7FD5, 0x7FD6}, {0x7FF3, 0x7FFC},
    {0x8007, 0x8009}, {0x8018, 0x803A}, {0x803C, 0x803D},
    {0x8066, 0x806A}, {0x8068, 0x806B}, {0x8069, 0x806D}, {0x8087, 0x8088}, {0x80AF, 0x80BB},
    {0x80B8, 0x80B9},
    {0x80D1, 0x80DD}, {0x80D4, 0x80FE}, {0x80F7, 0x80F8}, {0x8103, 0x8106},
    {0x8105, 0x8107, 0x810B},
    {0x813E, 0x8157},
    {0x8203, 0x8204}, {0x820D, 0x820E}, {0x8216, 0x8217},
    {0x828B, 0x828C}, {0x8299, 0x82A3}, {0x82A9, 0x82B9},
    {0x8321, 0x8362}, {0x8323, 0x8381}, {0x8324, 0x8360}, {0x832C, 0x8336}, {0x832D, 0x832E},
    {0x8335, 0x836B}, {0x8338, 0x8363}, {0x8345, 0x8359}, {0x8346, 0x834A}, {0x834D, 0x835E},
    {0x837D, 0x837E},
    {0x8452, 0x8453}, {0x8466, 0x848D}, {0x8468, 0x8473}, {0x849A, 0x849E},
};

// Each group of kEqualRows is split into parts by six-cell equality, and the parts of two or more
// rows are compared with the pinned list. When every group holds, the result equals kEqualRows. If
// U+810B differed from U+8105 and U+8107, that group would shrink to {0x8105, 0x8107} and the
// comparison would fail.
TEST(Block7F38, RowsOfEachGroupAnswerTheSameSixCells)
{
    // each group split by the six cells its rows answer; a part of one row is no group
    std::vector<Cells> groups;
    for (const Cells& group : *kEqualRows) {
        // A group whose first row has an empty Pinyin fails here, even though its rows would
        // compare equal.
        EXPECT_FALSE(Row(group[0]).pinyin.empty()) << CodePointName(group[0]) << " is a row of the table";
        std::vector<Cells> parts;
        for (const std::uint32_t c : group) {
            // Comparing with a part's first row is enough, because equality of whole rows is
            // transitive: each row joins the first part it equals.
            const auto part = std::find_if(parts.begin(), parts.end(),
                                           [&](const Cells& p) { return Row(p[0]) == Row(c); });
            if (part != parts.end()) part->push_back(c);
            else parts.push_back({c});
        }
        // A one-row part shows no equality, so only parts of two or more rows are kept, in group
        // order.
        for (const Cells& part : parts)
            if (part.size() > 1) groups.push_back(part);
    }
    ExpectPinned("`kEqualRows`", kEqualRows, groups);
}

// Cells checked by their table position.
const PositionCase kPositions[] = {
    {75605, "GANG1,09;"},  // U+7F38
    {76194, "yì"},  // U+7F9B
    {76205, "ZHU4,11;"},  // U+7F9C
    {76341, "ㄈㄢˊ"},  // U+7FB3
    {76794, "dào"},  // U+7FFF
    {76805, "YAO4,20;"},  // U+8000
    {77394, "ní"},  // U+8063
    {77405, "TING2,15;"},  // U+8064
    {77994, "fèi"},  // U+80C7
    {78005, "BA2,09;"},  // U+80C8
    {78564, "none"},  // U+8126
    {78567, ".ㄋㄨㄥ"},  // U+8126
    {78569, "NONE5,11;"},  // U+8126
    {78594, "tuō"},  // U+812B
    {78605, "PAO1,11;"},  // U+812C
    {78657, "·ㄍㄨ"},  // U+8135
    {78708, "pí"},  // U+813E
    {78713, "PI2,12;"},  // U+813E
    {78795, "ㄧㄢ"},  // U+814C
    {78858, "pí"},  // U+8157
    {78863, "PI2,12;"},  // U+8157
    {78990, "è"},  // U+816D
    {78995, "E4,13;"},  // U+816D
    {79194, "gāo"},  // U+818F
    {79205, "LV3,16;"},  // U+8190
    {79794, "zhì"},  // U+81F3
    {79805, "ZHI4,10;"},  // U+81F4
    {80394, "yì"},  // U+8257
    {80405, "SOU1,15;"},  // U+8258
    {80451, "·ㄉㄥ"},  // U+8260
    {80535, "ㄍㄣˇ"},  // U+826E
    {80598, "ǎo"},  // U+8279
    {80603, "AO3,03;"},  // U+8279
    {80679, "ㄔㄞ"},  // U+8286
    {80967, "ㄍㄡˇ"},  // U+82B6
    {80994, "chú"},  // U+82BB
    {81003, "ㄇㄠˋ"},  // U+82BC
    {81005, "MAO2,07;"},  // U+82BC
    {81021, "ㄖㄥˊ"},  // U+82BF
    {81077, "LI4,07;"},  // U+82C8
    {81084, "è"},  // U+82CA
    {81089, "E4,07;"},  // U+82CA
    {81153, "ㄕㄠˊ"},  // U+82D5
    {81179, "LI4,08;"},  // U+82D9
    {81261, "ㄋㄧㄥˊ"},  // U+82E7
    {81273, "ㄅㄛˊ"},  // U+82E9
    {81327, "ㄓㄚˇ"},  // U+82F2
    {81441, "ㄇㄠˊ"},  // U+8305
    {81459, "ㄘˊ"},  // U+8308
    {81543, "ㄍㄜˊ"},  // U+8316
    {81557, "LI4,09;"},  // U+8318
    {81582, "chǎi"},  // U+831D
    {81587, "CHAI3,10;"},  // U+831D
    {81594, "yù"},  // U+831F
    {81605, "HAO1,09;"},  // U+8320
    {81858, "ér"},  // U+834B
    {81863, "ER2,09;"},  // U+834B
    {81897, "ㄊㄧˊ"},  // U+8351
    {82194, "xī"},  // U+8383
    {82205, "GENG3,10;"},  // U+8384
    {82263, "ㄕㄚ"},  // U+838E
    {82289, "JU3,09;"},  // U+8392
    {82311, "ㄐㄧㄥ"},  // U+8396
    {82359, "ㄍㄨㄢˇ"},  // U+839E
    {82428, "é"},  // U+83AA
    {82433, "E2,10;"},  // U+83AA
    {82533, "ㄋㄞˇ"},  // U+83BB
    {82599, "ㄘㄨㄢˊ"},  // U+83C6
    {82794, "dǐ"},  // U+83E7
    {82803, "ㄐㄧㄝˊ"},  // U+83E8
    {82805, "JIE1,11;"},  // U+83E8
    {83304, "è"},  // U+843C
    {83309, "E4,12;"},  // U+843C
    {83313, "ㄌㄨㄛˋ"},  // U+843D
    {83394, "qú"},  // U+844B
    {83405, "JIAN1,12;"},  // U+844C
    {83412, "lǜ"},  // U+844E
    {83417, "LV4,12;"},  // U+844E
    {83493, "ㄍㄜˇ"},  // U+845B
    {83865, "ㄇㄥˊ"},  // U+8499
    {83994, "kuǎi"},  // U+84AF
};

TEST(Block7F38, CellsAtTheirTablePositions)
{
    // Positions go six per code point from 75600, the Pinyin of U+7F38: offset 0 is the Pinyin, 3
    // the Zhuyin and 5 the key. Several pairs straddle routine borders. For example, 76194 is the
    // Pinyin of U+7F9B, which ends the first routine, and 76205 is the key of U+7F9C, which starts
    // the next.
    ExpectPositions(kPositions, "kPositions");
}

}  // namespace
}  // namespace rubytest
