/*
 * Tests the tablegen rules that complete a table row from its Pinyin and stroke count. ParsePinyin
 * accepts a single tone-marked syllable in the table's form, reports its tone and mark position,
 * and otherwise writes a specific error. Capitalized, Upper, RuleZhuyin and RuleKey derive the
 * other columns from the same Pinyin. IsZhuyinCharacter, IsKeyForm and ZhuyinFault judge Zhuyin
 * text and keys, and the UTF-8 codec converts between bytes and code points. Error texts are
 * matched exactly or by substring or prefix, so their wording is part of what is tested.
 */
#include <gtest/gtest.h>

#include "Rules.h"
#include "Utf8.h"

namespace {

using namespace tablegen;

// Unwraps the decoded text with value(); all the literals passed to it here are valid UTF-8.
std::u32string U32(const std::string& utf8) { return DecodeUtf8(utf8).value(); }
std::string U8(const std::u32string& text) { return EncodeUtf8(text); }

// One expected row: the given Pinyin and stroke count, and the four columns the rules must derive
// from them.
struct RowRule {
    std::string pinyin;
    int strokes;
    std::string capitalized, upper, zhuyin, key;
};

// A row given by its Pinyin and stroke count is completed by the rules.
const RowRule kRows[] = {
    {"yī", 1, "Yī", "YĪ", "ㄧ", "YI1,01;"},
    {"lǚ", 8, "Lǚ", "LǙ", "ㄌㄩˇ", "LV3,08;"},
    {"lüè", 14, "Lüè", "LÜÈ", "ㄌㄩㄝˋ", "LVE4,14;"},
    {"jūn", 6, "Jūn", "JŪN", "ㄐㄩㄣ", "JUN1,06;"},
    {"ǒu", 11, "Ǒu", "ǑU", "ㄡˇ", "OU3,11;"},
    {"me", 3, "Me", "ME", "·ㄇㄜ", "ME5,03;"},
    {"zhī", 3, "Zhī", "ZHĪ", "ㄓ", "ZHI1,03;"},
    {"é", 9, "É", "É", "ㄜˊ", "E2,09;"},
    {"chuàng", 6, "Chuàng", "CHUÀNG", "ㄔㄨㄤˋ", "CHUANG4,06;"},
    {"dá", 51, "Dá", "DÁ", "ㄉㄚˊ", "DA2,51;"},
    {"none", 5, "None", "NONE", ".ㄋㄨㄥ", "NONE5,05;"},
    {"ň", 13, "Ň", "Ň", "ㄋˇ", "N3,13;"},
    {"m", 8, "M", "M", "·ㄇ", "M5,08;"},
    {"kǎo", 2, "Kǎo", "KǍO", "ㄎㄠˇ", "KAO3,02;"},
    {"jiè", 4, "Jiè", "JIÈ", "ㄐㄧㄝˋ", "JIE4,04;"},
    {"què", 9, "Què", "QUÈ", "ㄑㄩㄝˋ", "QUE4,09;"},
    {"xuān", 9, "Xuān", "XUĀN", "ㄒㄩㄢ", "XUAN1,09;"},
    {"cí", 5, "Cí", "CÍ", "ㄘˊ", "CI2,05;"},
    {"ér", 6, "Ér", "ÉR", "ㄦˊ", "ER2,06;"},
    {"yōng", 8, "Yōng", "YŌNG", "ㄩㄥ", "YONG1,08;"},
    {"wēng", 10, "Wēng", "WĒNG", "ㄨㄥ", "WENG1,10;"},
    {"xiōng", 6, "Xiōng", "XIŌNG", "ㄒㄩㄥ", "XIONG1,06;"},
    {"hóng", 9, "Hóng", "HÓNG", "ㄏㄨㄥˊ", "HONG2,09;"},
    {"guì", 9, "Guì", "GUÌ", "ㄍㄨㄟˋ", "GUI4,09;"},
    {"liù", 4, "Liù", "LIÙ", "ㄌㄧㄡˋ", "LIU4,04;"},
    {"duō", 6, "Duō", "DUŌ", "ㄉㄨㄛ", "DUO1,06;"},
    {"yuè", 4, "Yuè", "YUÈ", "ㄩㄝˋ", "YUE4,04;"},
    {"yo", 9, "Yo", "YO", "·ㄧㄛ", "YO5,09;"},
    {"rì", 4, "Rì", "RÌ", "ㄖˋ", "RI4,04;"},
    {"shuí", 10, "Shuí", "SHUÍ", "ㄕㄨㄟˊ", "SHUI2,10;"},
    {"nǚ", 3, "Nǚ", "NǙ", "ㄋㄩˇ", "NV3,03;"},
    {"ǎi", 13, "Ǎi", "ǍI", "ㄞˇ", "AI3,13;"},
    {"wǒ", 7, "Wǒ", "WǑ", "ㄨㄛˇ", "WO3,07;"},
};

// Each row must first be accepted by ParsePinyin, then give exactly the expected capitalized,
// upper, Zhuyin and key forms.
TEST(RowRules, CompleteARowFromPinyinAndStrokes)
{
    for (const RowRule& r : kRows) {
        SCOPED_TRACE(r.pinyin);
        std::string error;
        ASSERT_TRUE(ParsePinyin(U32(r.pinyin), error)) << error;
        EXPECT_EQ(U8(Capitalized(U32(r.pinyin))), r.capitalized);
        EXPECT_EQ(U8(Upper(U32(r.pinyin))), r.upper);
        EXPECT_EQ(U8(RuleZhuyin(U32(r.pinyin))), r.zhuyin);
        EXPECT_EQ(RuleKey(U32(r.pinyin), r.strokes), r.key);
        // The key adds five characters to the Pinyin's code points: tone digit, comma, two stroke
        // digits and semicolon. For example, chuàng has 6 code points and CHUANG4,06; has 11; ü
        // becomes a single V, so lüè with 3 gives LVE4,14; with 8.
        EXPECT_EQ(RuleKey(U32(r.pinyin), r.strokes).size(), U32(r.pinyin).size() + 5);
    }
}

// Each refusal must name its reason somewhere in the error; the adjacent literals "hǎo" "x" join
// into hǎox.
TEST(RowRules, RefuseWhatIsNotOneMarkedSyllable)
{
    const struct {
        std::string pinyin, why;
    } cases[] = {
        {"", "the Pinyin field is empty"},
        {"yi1", "holds \"1\" (U+0031), which is no Pinyin letter; mark the tone on its letter, as ā á ǎ à"},
        {"lv", "holds \"v\" (U+0076), which is no Pinyin letter; write ü for v"},
        {"lV", "holds \"V\" (U+0056), which is no Pinyin letter; write ü for V, in lower case"},
        {"y\u012B\u0304", "is doubly marked: the combining mark U+0304 follows"},
        {"yi\u0304", "is decomposed: its mark is the combining character U+0304"},
        {"\u0304", "has no letter"},
        {"12", "has no letter"},
        {"\u0103", "no Pinyin letter"},        // a breve, not the caron
        {"ñ", "holds \"ñ\" (U+00F1), which is no Pinyin letter"},
        {"n\u030C", "is decomposed: its mark is the combining character U+030C"},  // ň
        {"lü\u0301", "is decomposed: its mark is the combining character U+0301"},  // ǘ
        {"yīī", "more than one tone mark"},
        {"gūi", "wrong letter"},
        {"hǎo" "x", "not one syllable"},
        {"shangren", "not one syllable"},
        {"jü", "not one syllable"},
        {"xyz", "not one syllable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pinyin);
        std::string error;
        EXPECT_FALSE(ParsePinyin(U32(c.pinyin), error));
        // Only a substring is required here, so extra wording around the reason is allowed.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

// A Pinyin letter that the table's form does not take, a capital or a marked n, m or ü, is named as
// one, with what the form writes instead.
TEST(RowRules, NameEachPinyinLetterOutsideTheFormWithWhatTheFormWrites)
{
    // The full message is built from these pieces and compared exactly in the loop below.
    const std::string outside = ", a Pinyin letter outside the table's form, which ";
    const std::string n = "n with the caron alone; write ň in its place";
    const std::string m = "m without a tone mark; write m in its place";
    const std::string u = "ü as ü, ǘ, ǚ or ǜ, never with the macron";
    const std::string lower = "writes Pinyin in lower case";
    const struct {
        std::string pinyin, holds, form;
    } cases[] = {
        {"ń", "\"ń\" (U+0144)", "writes " + n},
        {"ǹ", "\"ǹ\" (U+01F9)", "writes " + n},
        {"n\u0301", "n with the combining mark U+0301", "writes " + n},
        {"n\u0304", "n with the combining mark U+0304", "writes " + n},
        {"ḿ", "\"ḿ\" (U+1E3F)", "writes " + m},
        {"m\u0304", "m with the combining mark U+0304", "writes " + m},
        {"hm\u0300", "m with the combining mark U+0300", "writes " + m},
        {"m\u030C", "m with the combining mark U+030C", "writes " + m},
        {"lǖ", "\"ǖ\" (U+01D6)", "writes " + u},
        {"lü\u0304", "ü with the combining mark U+0304", "writes " + u},
        {"Ń", "\"Ń\" (U+0143)", lower + " and " + n},
        {"Ǹ", "\"Ǹ\" (U+01F8)", lower + " and " + n},
        {"Ḿ", "\"Ḿ\" (U+1E3E)", lower + " and " + m},
        {"Ǖ", "\"Ǖ\" (U+01D5)", lower + " and " + u},
        {"Ň", "\"Ň\" (U+0147)", lower + "; write ň in its place"},
        {"Yī", "\"Y\" (U+0059)", lower + "; write y in its place"},
        {"yĪ", "\"Ī\" (U+012A)", lower + "; write ī in its place"},
        {"lǛ", "\"Ǜ\" (U+01DB)", lower + "; write ǜ in its place"},
        {"lÜ", "\"Ü\" (U+00DC)", lower + "; write ü in its place"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pinyin);
        std::string error;
        EXPECT_FALSE(ParsePinyin(U32(c.pinyin), error));
        // Exact equality fixes the quoting, the U+ code and the advice the form gives for each
        // letter.
        EXPECT_EQ(error, "Pinyin \"" + c.pinyin + "\" holds " + c.holds + outside + c.form);
    }
}

// markAt is the code-point index of the marked letter; an unmarked syllable has tone 5 and npos.
// For example, lüè is marked at index 2 with tone 4.
TEST(RowRules, ToneAndPlaceOfTheMark)
{
    const struct {
        std::string pinyin;
        int tone;
        std::size_t markAt;
    } cases[] = {{"lüè", 4, 2}, {"xiāo", 1, 2}, {"ǒu", 3, 0}, {"me", 5, std::u32string::npos},
                 {"ň", 3, 0},   {"guó", 2, 2},  {"none", 5, std::u32string::npos}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pinyin);
        std::string error;
        const auto reading = ParsePinyin(U32(c.pinyin), error);
        ASSERT_TRUE(reading) << error;
        EXPECT_EQ(reading->tone, c.tone);
        EXPECT_EQ(reading->markAt, c.markAt);
    }
}

// The letters include ㄩ and ㄫ, and the accepted signs are ˊˇˋ, the middle dot and the full stop;
// ㄪ, Latin letters, 丨, ˉ, ˙ and a space are refused.
TEST(RowRules, ZhuyinCharactersAndKeyForm)
{
    for (const char32_t c : std::u32string(U"ㄅㄩㄫˊˇˋ·."))
        EXPECT_TRUE(IsZhuyinCharacter(c)) << static_cast<unsigned>(c);
    for (const char32_t c : std::u32string(U"ㄪa丨ˉ˙Y "))
        EXPECT_FALSE(IsZhuyinCharacter(c)) << static_cast<unsigned>(c);
    // A key is upper-case letters, a tone digit from 1 to 5, a comma, two stroke digits and a
    // semicolon. So NI6 and a single stroke digit are refused, and so is CHUANGS4,06;.
    EXPECT_TRUE(IsKeyForm("NI2,08;"));
    EXPECT_TRUE(IsKeyForm("CHUANG4,06;"));
    for (const std::string bad : {"", "NI2,8;", "ni2,08;", "NI6,08;", "NI2;08,", "NI2,08", "NI,08;",
                                  "CHUANGS4,06;"})
        EXPECT_FALSE(IsKeyForm(bad)) << bad;
}

// ZhuyinFault answers an empty string for valid text and otherwise a message that must begin with
// the given fault.
TEST(RowRules, ZhuyinIsSyllablesOfLettersEachWithOneToneSignAtMost)
{
    for (const std::string good : {"ㄧ", "ㄏㄢˋ", "ㄕˊㄎㄜˋ", "ㄈㄣㄎㄜˋ", "ㄕㄎㄜ", "·ㄇㄜ", ".ㄋㄨㄥ", "ㄫˊ"})
        EXPECT_EQ(ZhuyinFault(U32(good)), "") << good;
    const struct {
        std::string zhuyin, fault;
    } cases[] = {
        {"ˋㄏㄢ", "has the tone sign \"ˋ\" (U+02CB) before any letter; a tone sign follows the letters of its "
                 "syllable"},
        {"·ˊㄏㄢ", "has the tone sign \"ˊ\" (U+02CA) before any letter"},
        {"ˇ", "has the tone sign \"ˇ\" (U+02C7) before any letter"},
        {"ㄏㄢˋˋ", "has two tone signs in a row, \"ˋ\" (U+02CB) and \"ˋ\" (U+02CB); a syllable takes one at most, "
                  "after its letters"},
        {"ㄕˊˇㄎㄜ", "has two tone signs in a row, \"ˊ\" (U+02CA) and \"ˇ\" (U+02C7)"},
        {"ㄏㄢ·", "has the dot \"·\" (U+00B7) after a letter; the neutral-tone dot, or the full stop of a row "
                 "without a reading, stands once, before the first letter"},
        {"ㄕˊ·ㄎㄜ", "has the dot \"·\" (U+00B7) after a letter"},
        {"ㄋ.ㄨㄥ", "has the dot \".\" (U+002E) after a letter"},
        {"·.ㄋ", "has more than one dot before its letters; the neutral-tone dot"},
        {"·", "has no Bopomofo letter"},
        {"ㄅx", "holds \"x\" (U+0078), which is no Bopomofo letter, tone sign or leading mark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zhuyin);
        const std::string fault = ZhuyinFault(U32(c.zhuyin));
        // rfind from position 0 tests that the fault starts with the expected text.
        EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << fault;
    }
}

// Refused inputs cover a truncated two-byte sequence, an overlong encoding, a surrogate, a
// five-byte form, a lone continuation byte and a truncated three-byte sequence.
TEST(Utf8, RefusesMalformedBytes)
{
    EXPECT_EQ(DecodeUtf8("y\xC4\xAB").value(), U"yī");
    for (const std::string bad : {"\xC4", "\xC0\xAF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80", "\x80",
                                  "\xE3\x84"})
        EXPECT_FALSE(DecodeUtf8(bad)) << bad.size();
    // Encoding must round-trip both a Basic Multilingual Plane character and one beyond it.
    EXPECT_EQ(EncodeUtf8(U"ㄧ𠀀"), "ㄧ𠀀");
}

}  // namespace
