// The row rules: how PinyinCapitalized, PinyinUpper, the Zhuyin and the ReadingKey follow from
// a Pinyin and a stroke count, and what makes a Pinyin well-formed.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tablegen {

// The placeholder of a code point without a reading.
inline const std::u32string kNoReading = U"none";
inline const std::u32string kNoReadingZhuyin = U".\u310B\u3128\u3125";

struct Reading {
    std::u32string letters;  // the syllable without its tone mark, ü kept
    int tone = 5;            // 1 to 4 by the mark, 5 without one
    std::size_t markAt = std::u32string::npos;  // index of the marked letter
};

// Splits a Pinyin into syllable and tone. Fails, with the reason in `error`, unless it is one
// syllable of the inventory (or a syllabic nasal, or the placeholder) in lower case with at
// most one tone mark, standing on the letter the mark rules name.
std::optional<Reading> ParsePinyin(const std::u32string& pinyin, std::string& error);

char32_t UpperCase(char32_t c);
std::u32string Capitalized(const std::u32string& pinyin);
std::u32string Upper(const std::u32string& pinyin);

// The Zhuyin that the rule gives for a well-formed Pinyin.
std::u32string RuleZhuyin(const std::u32string& pinyin);
// The key: letters in upper case (ü as V), tone digit, ",", two-digit stroke count, ";".
std::string RuleKey(const std::u32string& pinyin, int strokes);

// Every syllable a Pinyin may spell, tones set aside (ü kept): the inventory and the syllabic
// nasals.
std::vector<std::u32string> SyllableInventory();

// Characters a Zhuyin cell may hold: the Bopomofo letters, the tone signs, the neutral-tone dot
// and the full stop of the placeholder.
bool IsZhuyinCharacter(char32_t c);
// What is wrong with a Zhuyin, to follow its quoted text in a message ("has …"); empty when it is
// well-formed: one syllable or more, each Bopomofo letters followed by at most one tone sign
// (none for tone 1), with the neutral-tone dot, or the full stop of the placeholder, only before
// the first letter.
std::string ZhuyinFault(const std::u32string& zhuyin);
// A key of the right form: 1 to 6 capitals, a tone digit 1 to 5, ",", two digits, ";".
bool IsKeyForm(const std::string& key);

}  // namespace tablegen
