// The rows of U+8FA0–U+9517, checked against the figures of the block as the service answers them.
#include <gtest/gtest.h>

#include "data/RowChecks.h"

namespace rubytest {
namespace {

using Cells = std::vector<std::uint32_t>;

constexpr std::uint32_t kFirst = 0x8FA0;
constexpr std::uint32_t kLast = 0x9517;

TEST(Block8FA0, FiguresOfTheWholeBlock)
{
    const BlockFigures f = Compute(kFirst, kLast);
    EXPECT_EQ(f.rows, 1400);
    EXPECT_EQ(f.tones, (std::map<int, int>{{1, 361}, {2, 387}, {3, 201}, {4, 450}, {5, 1}}));
    EXPECT_EQ(f.neutralRows, (Cells{0x8FBB}));
    EXPECT_EQ(f.placeholder, 0);
    EXPECT_TRUE(f.ownKeyRows.empty());
    EXPECT_TRUE(f.derivedDepartures.empty());
    EXPECT_TRUE(f.nonBopomofo.empty());
    EXPECT_TRUE(f.dotAndSignRows.empty());
    EXPECT_EQ(f.StrokeMin(), 3);
    EXPECT_EQ(f.StrokeMax(), 29);
    EXPECT_EQ(f.pinyinMinLength, 1u);
    EXPECT_EQ(f.pinyinMaxLength, 6u);
    EXPECT_EQ(f.zhuyinMinLength, 1u);
    EXPECT_EQ(f.zhuyinMaxLength, 4u);
    EXPECT_EQ(f.keyMinLength, 6u);
    EXPECT_EQ(f.keyMaxLength, 11u);
    EXPECT_EQ(f.umlautRows, (Cells{0x90D8, 0x91F9, 0x92C1, 0x92DD, 0x92E2, 0x9462, 0x9495, 0x94DD, 0x950A}));
    EXPECT_TRUE(RowsWhere(kFirst, kLast, [](const RowCells& r) {
                    const std::size_t v = r.key.find('V');
                    return v != std::string::npos && (v == 0 || (r.key[v - 1] != 'L' && r.key[v - 1] != 'N'));
                }).empty())
        << "V stands only after L and N";
}

// Figures of each range of two routines, and of the routines U+9130 and U+9194 on their own.
struct RangeFigures {
    std::uint32_t first, last;
    std::map<int, int> tones;
    int strokeMin, strokeMax;
    Cells umlautRows;
};

const RangeFigures kRanges[] = {
    {0x8FA0, 0x9067, {{1, 27}, {2, 60}, {3, 23}, {4, 89}, {5, 1}}, 3, 21, {}},
    {0x9068, 0x912F, {{1, 62}, {2, 59}, {3, 21}, {4, 58}}, 4, 22, {0x90D8}},
    {0x9130, 0x9193, {{1, 25}, {2, 28}, {3, 14}, {4, 33}}, 7, 21, {}},
    {0x9194, 0x91F7, {{1, 22}, {2, 27}, {3, 16}, {4, 35}}, 7, 26, {}},
    {0x91F8, 0x92BF, {{1, 55}, {2, 51}, {3, 38}, {4, 56}}, 11, 15, {0x91F9}},
    {0x92C0, 0x9387, {{1, 57}, {2, 60}, {3, 24}, {4, 59}}, 14, 17, {0x92C1, 0x92DD, 0x92E2}},
    {0x9388, 0x944F, {{1, 58}, {2, 51}, {3, 28}, {4, 63}}, 16, 22, {}},
    {0x9450, 0x9517, {{1, 55}, {2, 51}, {3, 37}, {4, 57}}, 5, 29, {0x9462, 0x9495, 0x94DD, 0x950A}},
};

TEST(Block8FA0, FiguresOfEachRange)
{
    for (const RangeFigures& c : kRanges) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << std::uppercase << c.first << "–U+" << c.last);
        const BlockFigures f = Compute(c.first, c.last);
        EXPECT_EQ(f.tones, c.tones);
        EXPECT_EQ(f.StrokeMin(), c.strokeMin);
        EXPECT_EQ(f.StrokeMax(), c.strokeMax);
        EXPECT_EQ(f.umlautRows, c.umlautRows);
    }
    EXPECT_EQ(Row(0x8FB6).strokes, "3");
    EXPECT_EQ(Row(0x8FAF).strokes, "21");
    EXPECT_EQ(Row(0x9485).strokes, "5");
    EXPECT_EQ(Row(0x9483).strokes, "29");
    const BlockFigures f = Compute(0x92C0, 0x9387);
    EXPECT_EQ(f.zhuyinTones.at(""), 56) << "Bopomofo letters alone";
    EXPECT_EQ(f.zhuyinTones.at("\u02CA") + f.zhuyinTones.at("\u02C7") + f.zhuyinTones.at("\u02CB"), 140);
    EXPECT_EQ(f.zhuyinTones.at("\u00B7"), 4);
}

// The first and the last row of every routine of the block.
const RoutineEnds kRoutines[] = {
    {0x8FA0, {"zuì", "Zuì", "ZUÌ", "ㄗㄨㄟˋ", "13", "ZUI4,13;"},
     {"táo", "Táo", "TÁO", "ㄊㄠˊ", "9", "TAO2,09;"}},
    {0x9004, {"páng", "Páng", "PÁNG", "ㄆㄤˊ", "9", "PANG2,09;"},
     {"zhāng", "Zhāng", "ZHĀNG", "ㄓㄤ", "14", "ZHANG1,14;"}},
    {0x9068, {"áo", "Áo", "ÁO", "ㄠˊ", "13", "AO2,13;"},
     {"xí", "Xí", "XÍ", "ㄒㄧˊ", "8", "XI2,08;"}},
    {0x90CC, {"guī", "Guī", "GUĪ", "ㄍㄨㄟ", "13", "GUI1,13;"},
     {"shàn", "Shàn", "SHÀN", "ㄕㄢˋ", "14", "SHAN4,14;"}},
    {0x9130, {"lín", "Lín", "LÍN", "ㄌㄧㄣˊ", "14", "LIN2,14;"},
     {"tǎn", "Tǎn", "TǍN", "ㄊㄢˇ", "16", "TAN3,16;"}},
    {0x9194, {"qiú", "Qiú", "QIÚ", "ㄑㄧㄡˊ", "16", "QIU2,16;"},
     {"tǔ", "Tǔ", "TǓ", "ㄊㄨˇ", "11", "TU3,11;"}},
    {0x91F8, {"xī", "Xī", "XĪ", "ㄒㄧ", "11", "XI1,11;"},
     {"qiān", "Qiān", "QIĀN", "ㄑㄧㄢ", "13", "QIAN1,13;"}},
    {0x925C, {"fú", "Fú", "FÚ", "ㄈㄨˊ", "13", "FU2,13;"},
     {"zhōng", "Zhōng", "ZHŌNG", "ㄓㄨㄥ", "15", "ZHONG1,15;"}},
    {0x92C0, {"tōu", "Tōu", "TŌU", "ㄊㄡ", "15", "TOU1,15;"},
     {"zhuì", "Zhuì", "ZHUÌ", "ㄓㄨㄟˋ", "16", "ZHUI4,16;"}},
    {0x9324, {"jī", "Jī", "JĪ", "ㄐㄧ", "16", "JI1,16;"},
     {"méi", "Méi", "MÉI", "ㄇㄟˊ", "17", "MEI2,17;"}},
    {0x9388, {"cuō", "Cuō", "CUŌ", "ㄘㄨㄛ", "17", "CUO1,17;"},
     {"lí", "Lí", "LÍ", "ㄌㄧˊ", "19", "LI2,19;"}},
    {0x93EC, {"xià", "Xià", "XIÀ", "ㄒㄧㄚˋ", "19", "XIA4,19;"},
     {"níng", "Níng", "NÍNG", "ㄋㄧㄥˊ", "22", "NING2,22;"}},
    {0x9450, {"xū", "Xū", "XŪ", "ㄒㄩ", "22", "XU1,22;"},
     {"qián", "Qián", "QIÁN", "ㄑㄧㄢˊ", "10", "QIAN2,10;"}},
    {0x94B4, {"gǔ", "Gǔ", "GǓ", "ㄍㄨˇ", "10", "GU3,10;"},
     {"zhě", "Zhě", "ZHĚ", "ㄓㄜˇ", "13", "ZHE3,13;"}},
};

TEST(Block8FA0, EveryRoutineBeginsAndEndsWhereItShould)
{
    ExpectRoutineEnds(kRoutines);
    EXPECT_EQ(PositionOf(kFirst, 0), 100800u);
    EXPECT_EQ(PositionOf(kLast, 5), 109199u);
}

// Every row whose Zhuyin is not the one the rule gives for its key; the middle dot before the
// key's own letters counts as another tone.
const ListedDeparture kDepartures[] = {
    {0x8FB7, "yī", "·ㄧ", kOtherTone},
    {0x8FCA, "zā", "ㄅㄧˋ", kOtherSyllable},
    {0x8FD8, "huán", "ㄏㄞˊ", kOtherSyllable},
    {0x8FF1, "yǐ", "ㄧˊ", kOtherTone},
    {0x9027, "gǔ", "·ㄍㄨ", kOtherTone},
    {0x902E, "dài", "ㄉㄞˇ", kOtherTone},
    {0x9046, "dì", "ㄊㄧˊ", kOtherSyllable},
    {0x9056, "nán", "·ㄋㄢ", kOtherTone},
    {0x9062, "tà", "·ㄊㄚ", kOtherTone},
    {0x9084, "huán", "ㄏㄞˊ", kOtherSyllable},
    {0x9099, "máng", "ㄇㄤ", kOtherTone},
    {0x90C7, "xún", "ㄏㄨㄢˊ", kOtherSyllable},
    {0x90FD, "dū", "ㄉㄡ", kOtherSyllable},
    {0x9142, "zàn", "ㄘㄨㄢˊ", kOtherSyllable},
    {0x9147, "zàn", "ㄘㄨㄢˊ", kOtherSyllable},
    {0x9156, "dān", "ㄓㄣˋ", kOtherSyllable},
    {0x915C, "fū", "·ㄈㄨ", kOtherTone},
    {0x9162, "zuò", "ㄘㄨˋ", kOtherSyllable},
    {0x91CF, "liáng", "ㄌㄧㄤˋ", kOtherTone},
    {0x91D0, "lí", "ㄒㄧ", kOtherSyllable},
    {0x91FE, "yé", "ㄧㄚˊ", kOtherSyllable},
    {0x9229, "lú", "·ㄌㄨ", kOtherTone},
    {0x922C, "duó", "·ㄉㄨㄛ", kOtherTone},
    {0x9268, "xǐ", "ㄋㄧˇ", kOtherSyllable},
    {0x928E, "qióng", "ㄑㄩㄥ", kOtherTone},
    {0x9291, "xiǎn", "ㄒㄧˇ", kOtherSyllable},
    {0x92EA, "pū", "ㄆㄨˋ", kOtherTone},
    {0x92F2, "bīng", "·ㄅㄧㄠ", kOtherSyllable},
    {0x92F4, "zhèn", "·ㄓㄣ", kOtherTone},
    {0x9306, "qīng", "ㄑㄧㄤ", kOtherSyllable},
    {0x9343, "huò", "ㄏㄨㄛ", kOtherTone},
    {0x9345, "fǎ", "·ㄈㄚ", kOtherTone},
    {0x9348, "yāng", "ㄧㄥ", kOtherSyllable},
    {0x9386, "qián", "·ㄑㄧㄢ", kOtherTone},
    {0x93AC, "gǎo", "ㄏㄠˋ", kOtherSyllable},
    {0x93BE, "wēn", "·ㄨㄣ", kOtherTone},
    {0x93CF, "wèi", "ㄏㄨㄟˋ", kOtherSyllable},
    {0x93D1, "dí", "ㄉㄧ", kOtherTone},
    {0x93EF, "shuǎng", "·ㄕㄨㄤ", kOtherTone},
    {0x93F1, "zhāng", "·ㄓㄤ", kOtherTone},
    {0x93F2, "qiān", "·ㄑㄧㄢ", kOtherTone},
    {0x93F9, "qiǎng", "ㄑㄧㄤ", kOtherTone},
    {0x940B, "tàng", "ㄊㄤ", kOtherTone},
    {0x9413, "duī", "ㄉㄨㄣ", kOtherSyllable},
    {0x943A, "dāng", "ㄔㄥ", kOtherSyllable},
    {0x9466, "xián", "·ㄒㄧㄢ", kOtherTone},
    {0x9467, "kuān", "·ㄎㄨㄢ", kOtherTone},
    {0x9470, "yuè", "ㄧㄠˋ", kOtherSyllable},
    {0x94A5, "yuè", "ㄧㄠˋ", kOtherSyllable},
    {0x94DB, "dāng", "ㄔㄥ", kOtherSyllable},
    {0x94E3, "xiǎn", "ㄒㄧˇ", kOtherSyllable},
    {0x94F4, "tàng", "ㄊㄤ", kOtherTone},
    {0x94FA, "pū", "ㄆㄨˋ", kOtherTone},
};

TEST(Block8FA0, ZhuyinDeparturesAreTheListedOnes)
{
    ExpectZhuyinDepartures(kFirst, kLast, kDepartures);
    const BlockFigures f = Compute(kFirst, kLast);
    EXPECT_EQ(f.zhuyinOtherTone, 28);
    EXPECT_EQ(f.zhuyinOtherSyllable, 25);
    EXPECT_EQ(f.zhuyinSeveralSyllables, 0);
}

TEST(Block8FA0, RowsThatShareAKey)
{
    EXPECT_EQ(Compute(0x8FA2, 0x8FA3).identicalRows, (std::vector<Cells>{{0x8FA2, 0x8FA3}}));
    EXPECT_EQ(Row(0x9109), Row(0x910A));
    EXPECT_EQ(Row(0x9121), Row(0x9125));
    EXPECT_EQ(Row(0x9121).key, "QIAO1,13;");
    EXPECT_EQ(Compute(0x9130, 0x91F7).identicalRows,
              (std::vector<Cells>{{0x9167, 0x916C}, {0x91B3, 0x91B7}, {0x91BE, 0x91BF},
                                  {0x91D1, 0x91D2}, {0x91DC, 0x91E1}, {0x91EA, 0x91EB}}));
    for (const std::uint32_t c : {0x938Du, 0x9396u, 0x93BBu}) EXPECT_EQ(Row(c).key, "SUO3,18;");
    EXPECT_EQ(Row(0x9413).key, "DUI1,20;");
    EXPECT_EQ(Row(0x941C).key, "DUI1,20;");
    EXPECT_EQ(Row(0x9413).zhuyin, "ㄉㄨㄣ");
    EXPECT_EQ(Row(0x941C).zhuyin, "ㄉㄨㄟ");
    EXPECT_EQ(Row(0x93FF).key, "CHENG1,20;");
    EXPECT_EQ(Row(0x9423).key, "CHENG1,20;");
    EXPECT_EQ(Row(0x943A).zhuyin, Row(0x93FF).zhuyin);
    EXPECT_EQ(Row(0x943A).zhuyin, Row(0x9423).zhuyin);
}

// Rows the block singles out: the neutral-tone row, the extreme stroke counts, rows with ü,
// one-letter syllables, syllables that begin with their marked vowel or with y or w, and U+943C,
// whose Zhuyin is the one the rule gives for "fén".
const std::vector<RowCase> kRows = {
    {0x8FBB, {"shi", "Shi", "SHI", "·ㄕ", "5", "SHI5,05;"}},
    {0x8FB6, {"chuò", "Chuò", "CHUÒ", "ㄔㄨㄛˋ", "3", "CHUO4,03;"}},
    {0x8FAF, {"biàn", "Biàn", "BIÀN", "ㄅㄧㄢˋ", "21", "BIAN4,21;"}},
    {0x8FA5, {"xuē", "Xuē", "XUĒ", "ㄒㄩㄝ", "16", "XUE1,16;"}},
    {0x8FE5, {"jiǒng", "Jiǒng", "JIǑNG", "ㄐㄩㄥˇ", "8", "JIONG3,08;"}},
    {0x8FD7, {"é", "É", "É", "ㄜˊ", "7", "E2,07;"}},
    {0x8FE9, {"ěr", "Ěr", "ĚR", "ㄦˇ", "8", "ER3,08;"}},
    {0x8FE3, {"zhì", "Zhì", "ZHÌ", "ㄓˋ", "8", "ZHI4,08;"}},
    {0x9031, {"zhōu", "Zhōu", "ZHŌU", "ㄓㄡ", "11", "ZHOU1,11;"}},
    {0x905B, {"liù", "Liù", "LIÙ", "ㄌㄧㄡˋ", "13", "LIU4,13;"}},
    {0x9095, {"yōng", "Yōng", "YŌNG", "ㄩㄥ", "10", "YONG1,10;"}},
    {0x907B, {"è", "È", "È", "ㄜˋ", "15", "E4,15;"}},
    {0x9102, {"è", "È", "È", "ㄜˋ", "11", "E4,11;"}},
    {0x90D8, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "8", "LV3,08;"}},
    {0x9149, {"yǒu", "Yǒu", "YǑU", "ㄧㄡˇ", "7", "YOU3,07;"}},
    {0x91F9, {"nǚ", "Nǚ", "NǙ", "ㄋㄩˇ", "11", "NV3,11;"}},
    {0x920B, {"é", "É", "É", "ㄜˊ", "12", "E2,12;"}},
    {0x920C, {"jué", "Jué", "JUÉ", "ㄐㄩㄝˊ", "12", "JUE2,12;"}},
    {0x922A, {"è", "È", "È", "ㄜˋ", "12", "E4,12;"}},
    {0x92C1, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "14", "LV3,14;"}},
    {0x92DD, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "15", "LVE4,15;"}},
    {0x92E2, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "15", "LVE4,15;"}},
    {0x92E8, {"é", "É", "É", "ㄜˊ", "15", "E2,15;"}},
    {0x930C, {"àn", "Àn", "ÀN", "ㄢˋ", "16", "AN4,16;"}},
    {0x9312, {"ā", "Ā", "Ā", "ㄚ", "15", "A1,15;"}},
    {0x9354, {"è", "È", "È", "ㄜˋ", "17", "E4,17;"}},
    {0x9393, {"wēng", "Wēng", "WĒNG", "ㄨㄥ", "18", "WENG1,18;"}},
    {0x940D, {"jué", "Jué", "JUÉ", "ㄐㄩㄝˊ", "20", "JUE2,20;"}},
    {0x943C, {"fén", "Fén", "FÉN", "ㄈㄣˊ", "20", "FEN2,20;"}},
    {0x9462, {"lǜ", "Lǜ", "LǛ", "ㄌㄩˋ", "23", "LV4,23;"}},
    {0x9469, {"è", "È", "È", "ㄜˋ", "24", "E4,24;"}},
    {0x9483, {"zhú", "Zhú", "ZHÚ", "ㄓㄨˊ", "29", "ZHU2,29;"}},
    {0x9485, {"jīn", "Jīn", "JĪN", "ㄐㄧㄣ", "5", "JIN1,05;"}},
    {0x9495, {"nǚ", "Nǚ", "NǙ", "ㄋㄩˇ", "8", "NV3,08;"}},
    {0x94D2, {"ěr", "Ěr", "ĚR", "ㄦˇ", "11", "ER3,11;"}},
    {0x94DD, {"lǚ", "Lǚ", "LǙ", "ㄌㄩˇ", "11", "LV3,11;"}},
    {0x94F5, {"ǎn", "Ǎn", "ǍN", "ㄢˇ", "11", "AN3,11;"}},
    {0x9507, {"é", "É", "É", "ㄜˊ", "12", "E2,12;"}},
    {0x950A, {"lüè", "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "12", "LVE4,12;"}},
    {0x9515, {"ā", "Ā", "Ā", "ㄚ", "12", "A1,12;"}},
};

TEST(Block8FA0, RowsAsGiven) { ExpectRows(kRows); }

}  // namespace
}  // namespace rubytest
