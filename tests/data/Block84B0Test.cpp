// The rows of U+84B0–U+8A27, checked against the figures of the block as the service answers them.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

using Cells = std::vector<std::uint32_t>;

constexpr std::uint32_t kFirst = 0x84B0;
constexpr std::uint32_t kLast = 0x8A27;

const RoutineEnds kRoutines[] = {
    {0x84B0, {"pán", "Pán", "PÁN", "ㄆㄢˊ", "13", "PAN2,13;"},
     {"màn", "Màn", "MÀN", "ㄨㄢˋ", "14", "MAN4,14;"}},
    {0x8514, {"bo", "Bo", "BO", "·ㄅㄛ", "14", "BO5,14;"},
     {"yù", "Yù", "YÙ", "ㄩˋ", "16", "YU4,16;"}},
    {0x8578, {"xiá", "Xiá", "XIÁ", "ㄒㄧㄚˊ", "15", "XIA2,15;"},
     {"xiě", "Xiě", "XIĚ", "ㄒㄧㄝˇ", "18", "XIE3,18;"}},
    {0x85DC, {"lí", "Lí", "LÍ", "ㄌㄧˊ", "18", "LI2,18;"},
     {"luó", "Luó", "LUÓ", "ㄌㄨㄛˊ", "22", "LUO2,22;"}},
    {0x8640, {"jī", "Jī", "JĪ", "ㄐㄧ", "22", "JI1,22;"},
     {"gōng", "Gōng", "GŌNG", "ㄍㄨㄥ", "10", "GONG1,10;"}},
    {0x86A4, {"zǎo", "Zǎo", "ZǍO", "ㄗㄠˇ", "9", "ZAO3,09;"},
     {"zhé", "Zhé", "ZHÉ", "ㄓㄜ", "13", "ZHE2,13;"}},
    {0x8708, {"wú", "Wú", "WÚ", "ㄨˊ", "13", "WU2,13;"},
     {"zhū", "Zhū", "ZHŪ", "ㄓㄨ", "14", "ZHU1,14;"}},
    {0x876C, {"zōng", "Zōng", "ZŌNG", "ㄗㄨㄥ", "15", "ZONG1,15;"},
     {"xiāo", "Xiāo", "XIĀO", "ㄒㄧㄠ", "17", "XIAO1,17;"}},
    {0x87D0, {"chán", "Chán", "CHÁN", "·ㄔㄤ", "17", "CHAN2,17;"},
     {"yīng", "Yīng", "YĪNG", "ㄧㄥ", "23", "YING1,23;"}},
    {0x8834, {"shǔ", "Shǔ", "SHǓ", "·ㄕㄨ", "22", "SHU3,22;"},
     {"zhěn", "Zhěn", "ZHĚN", "ㄓㄣˇ", "10", "ZHEN3,10;"}},
    {0x8898, {"yí", "Yí", "YÍ", "ㄧˊ", "10", "YI2,10;"},
     {"dú", "Dú", "DÚ", "ㄉㄨˊ", "14", "DU2,14;"}},
    {0x88FC, {"xī", "Xī", "XĪ", "ㄊㄧˋ", "13", "XI1,13;"},
     {"jīn", "Jīn", "JĪN", "ㄐㄧㄣ", "18", "JIN1,18;"}},
    {0x8960, {"dāng", "Dāng", "DĀNG", "ㄉㄤ", "18", "DANG1,18;"},
     {"yàn", "Yàn", "YÀN", "ㄧㄢˋ", "7", "YAN4,07;"}},
    {0x89C4, {"guī", "Guī", "GUĪ", "ㄍㄨㄟ", "8", "GUI1,08;"},
     {"yóu", "Yóu", "YÓU", "ㄧㄡˊ", "11", "YOU2,11;"}},
};

TEST(Block84B0, EveryRoutineBeginsAndEndsWhereItShould)
{
    ExpectRoutineEnds(kRoutines);
    EXPECT_EQ(PositionOf(kFirst, 0), 84000u);
    EXPECT_EQ(PositionOf(kLast, 5), 92399u);
}

// Every row whose Zhuyin is not the one the rule gives for its Pinyin.
const ListedDeparture kDepartures[] = {
    {0x84DC, "pèi", "·ㄆㄟ", kOtherTone},
    {0x84FF, "xù", "·ㄒㄩ", kOtherTone},
    {0x850A, "hàn", "ㄏㄢˇ", kOtherTone},
    {0x8513, "màn", "ㄨㄢˋ", kOtherSyllable},
    {0x8543, "fán", "ㄈㄢ", kOtherTone},
    {0x8570, "yùn", "ㄨㄣ", kOtherSyllable},
    {0x8571, "shāo", "·ㄕㄠ", kOtherTone},
    {0x857B, "hòng", "ㄏㄨㄥˊ", kOtherTone},
    {0x8581, "yù", "ㄠˋ", kOtherSyllable},
    {0x85B3, "yuǎn", "ㄨㄟˇ", kOtherSyllable},
    {0x85F5, "bǎo", "·ㄅㄠ", kOtherTone},
    {0x8612, "qiū", "·ㄑㄧㄡ", kOtherTone},
    {0x8655, "chǔ", "ㄔㄨˋ", kOtherTone},
    {0x86C3, "bīng", "ㄅㄧㄥˇ", kOtherTone},
    {0x86F8, "xiāo", "ㄕㄠ", kOtherSyllable},
    {0x8707, "zhé", "ㄓㄜ", kOtherTone},
    {0x870A, "lì", "ㄌㄧˊ", kOtherTone},
    {0x8781, "bān", "·ㄅㄢ", kOtherTone},
    {0x878B, "sǒu", "ㄙㄡ", kOtherTone},
    {0x87A7, "qí", "·ㄑㄧ", kOtherTone},
    {0x87C7, "má", "·ㄇㄚ", kOtherTone},
    {0x87D0, "chán", "·ㄔㄤ", kOtherSyllable},
    {0x87F5, "chú", "·ㄔㄨ", kOtherTone},
    {0x8819, "pín", "ㄅㄧㄣ", kOtherSyllable},
    {0x8821, "lǐ", "ㄌㄧˊ", kOtherTone},
    {0x8834, "shǔ", "·ㄕㄨ", kOtherTone},
    {0x8840, "xiě", "ㄒㄩㄝˋ", kOtherSyllable},
    {0x884C, "háng", "ㄒㄧㄥˊ", kOtherSyllable},
    {0x8850, "qú", "·ㄑㄩ", kOtherTone},
    {0x8858, "xián", "·ㄒㄧㄢ", kOtherTone},
    {0x8869, "chà", "ㄔㄚˇ", kOtherTone},
    {0x8893, "jù", "ㄐㄧㄝ", kOtherSyllable},
    {0x88AE, "mí", "·ㄇㄧ", kOtherTone},
    {0x88B7, "jiá", "ㄑㄧㄚ", kOtherSyllable},
    {0x88FC, "xī", "ㄊㄧˋ", kOtherSyllable},
    {0x8904, "qī", "·ㄑㄧ", kOtherTone},
    {0x891A, "zhǔ", "ㄔㄨˇ", kOtherSyllable},
    {0x891C, "páo", "·ㄆㄠ", kOtherTone},
    {0x8940, "jì", "ㄐㄧ", kOtherTone},
    {0x8954, "mǎn", "·ㄇㄢ", kOtherTone},
    {0x8962, "tǎn", "ㄓㄢˋ", kOtherSyllable},
    {0x8983, "tán", "ㄑㄧㄣˊ", kOtherSyllable},
    {0x8995, "piē", "ㄇㄧㄝˋ", kOtherSyllable},
    {0x89A1, "xī", "ㄒㄧˊ", kOtherTone},
    {0x8A11, "dàn", "ㄧˊ", kOtherSyllable},
};

TEST(Block84B0, ZhuyinDeparturesAreTheListedOnes)
{
    ExpectZhuyinDepartures(kFirst, kLast, kDepartures);
    const BlockFigures f = Compute(kFirst, kLast);
    EXPECT_EQ(f.zhuyinOtherTone, 28);
    EXPECT_EQ(f.zhuyinOtherSyllable, 17);
    EXPECT_EQ(f.zhuyinSeveralSyllables, 0);
}

TEST(Block84B0, FiguresOfTheWholeBlock)
{
    const BlockFigures f = Compute(kFirst, kLast);
    EXPECT_EQ(f.rows, 1400);
    EXPECT_EQ(f.placeholder, 0);
    EXPECT_EQ(f.neutralRows, (Cells{0x8514}));
    EXPECT_TRUE(f.ownKeyRows.empty());
    EXPECT_TRUE(f.derivedDepartures.empty());
    EXPECT_TRUE(f.nonBopomofo.empty());
    EXPECT_TRUE(f.dotAndSignRows.empty());
    for (const std::uint32_t c : {0x85D8u, 0x8650u, 0x8651u, 0x8842u, 0x891Bu})
        EXPECT_NE(std::find(f.umlautRows.begin(), f.umlautRows.end(), c), f.umlautRows.end())
            << std::hex << c;
}

// Rows the block singles out: the neutral-tone row, rows with ü, one-digit stroke counts, and
// U+874A, whose Zhuyin is the one the rule gives for "dìng".
const std::vector<RowCase> kRows = {
    {0x8514, {"bo", "Bo", "BO", "·ㄅㄛ", "14", "BO5,14;"}},
    {0x85D8, {"lǘ", "Lǘ", "LǗ", "ㄌㄩˊ", "18", "LV2,18;"}},
    {0x8650, {"nüè", "Nüè", "NÜÈ", "ㄋㄩㄝˋ", "9", "NVE4,09;"}},
    {0x8651, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "10", "LV4,10;"}},
    {0x8842, {"nǜ", "Nǜ", "NǛ", "ㄋㄩˋ", "9", "NV4,09;"}},
    {0x891B, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "14", "LV3,14;"}},
    {0x864D, {"hū", "Hū", "HŪ", "ㄏㄨ", "6", "HU1,06;"}},
    {0x8840, {"xiě", "Xiě", "XIĚ", "ㄒㄩㄝˋ", "6", "XIE3,06;"}},
    {0x897E, {"yà", "Yà", "YÀ", "ㄧㄚˋ", "6", "YA4,06;"}},
    {0x89C5, {"mì", "Mì", "MÌ", "ㄇㄧˋ", "8", "MI4,08;"}},
    {0x874A, {"dìng", "Dìng", "DÌNG", "ㄉㄧㄥˋ", "14", "DING4,14;"}},
};

TEST(Block84B0, RowsAsGiven) { ExpectRows(kRows); }

}  // namespace
}  // namespace rubytest
