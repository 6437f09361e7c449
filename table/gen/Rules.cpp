/*
 * Checks a single Pinyin syllable written with precomposed tone marks and turns it into a Reading:
 * its letters without marks, its tone, and the index of its marked letter. It then derives the
 * table's Zhuyin and sort key from that Reading. ParsePinyin is the gate for everything else:
 * RuleZhuyin and RuleKey return an empty string for any input it rejects. Its checks run in order:
 * characters one by one, then the spelling against the syllable inventory, then where the tone
 * mark sits. ZhuyinFault and IsKeyForm check the written Zhuyin and key strings on their own,
 * without the Pinyin.
 */
#include "Rules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "Utf8.h"

namespace tablegen {
namespace {

// One precomposed letter: its base letter, its tone (1 to 4, or 5 for plain ü) and its capital
// form.
struct ToneLetter {
    char32_t marked;
    char32_t base;
    int tone;
    char32_t upper;
};

// Every marked letter a Pinyin may hold, with its capital. ü never takes the macron and n takes
// only the caron.
constexpr std::array<ToneLetter, 25> kToneLetters = {{
    {U'\u0101', U'a', 1, U'\u0100'}, {U'\u00E1', U'a', 2, U'\u00C1'},
    {U'\u01CE', U'a', 3, U'\u01CD'}, {U'\u00E0', U'a', 4, U'\u00C0'},
    {U'\u0113', U'e', 1, U'\u0112'}, {U'\u00E9', U'e', 2, U'\u00C9'},
    {U'\u011B', U'e', 3, U'\u011A'}, {U'\u00E8', U'e', 4, U'\u00C8'},
    {U'\u012B', U'i', 1, U'\u012A'}, {U'\u00ED', U'i', 2, U'\u00CD'},
    {U'\u01D0', U'i', 3, U'\u01CF'}, {U'\u00EC', U'i', 4, U'\u00CC'},
    {U'\u014D', U'o', 1, U'\u014C'}, {U'\u00F3', U'o', 2, U'\u00D3'},
    {U'\u01D2', U'o', 3, U'\u01D1'}, {U'\u00F2', U'o', 4, U'\u00D2'},
    {U'\u016B', U'u', 1, U'\u016A'}, {U'\u00FA', U'u', 2, U'\u00DA'},
    {U'\u01D4', U'u', 3, U'\u01D3'}, {U'\u00F9', U'u', 4, U'\u00D9'},
    {U'\u01D8', U'\u00FC', 2, U'\u01D7'}, {U'\u01DA', U'\u00FC', 3, U'\u01D9'},
    {U'\u01DC', U'\u00FC', 4, U'\u01DB'}, {U'\u0148', U'n', 3, U'\u0147'},
    // not a tone letter, but ü and its capital share the lookup
    {U'\u00FC', U'\u00FC', 5, U'\u00DC'},
}};

// Linear search by the marked form only, so capitals and unmarked ASCII letters give null, and ü
// gives its tone-5 entry.
const ToneLetter* FindToneLetter(char32_t c)
{
    for (const ToneLetter& letter : kToneLetters)
        if (letter.marked == c) return &letter;
    return nullptr;
}

// ü is spelled 'v' in kSyllables and the Spelling tables, and 'V' in keys.
constexpr char32_t kUmlautU = U'\u00FC';

// The syllables of the Hanyu Pinyin inventory, tones set aside ("v" stands for ü here).
constexpr std::string_view kSyllables =
    "a ai an ang ao "
    "ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu "
    "ca cai can cang cao ce cei cen ceng cha chai chan chang chao che chen cheng chi chong chou "
    "chu chua chuai chuan chuang chui chun chuo ci cong cou cu cuan cui cun cuo "
    "da dai dan dang dao de dei den deng di dia dian diao die ding diu dong dou du duan dui dun "
    "duo "
    "e ei en eng er "
    "fa fan fang fei fen feng fiao fo fou fu "
    "ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo "
    "ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang hui hun huo "
    "ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun "
    "ka kai kan kang kao ke kei ken keng kong kou ku kua kuai kuan kuang kui kun kuo "
    "la lai lan lang lao le lei leng li lia lian liang liao lie lin ling liu lo long lou lu luan "
    "lun luo lv lve "
    "ma mai man mang mao me mei men meng mi mian miao mie min ming miu mo mou mu "
    "na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nou nu nuan "
    "nun nuo nv nve "
    "o ou "
    "pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu "
    "qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun "
    "ran rang rao re ren reng ri rong rou ru rua ruan rui run ruo "
    "sa sai san sang sao se sei sen seng sha shai shan shang shao she shei shen sheng shi shou "
    "shu shua shuai shuan shuang shui shun shuo si song sou su suan sui sun suo "
    "ta tai tan tang tao te tei teng ti tian tiao tie ting tong tou tu tuan tui tun tuo "
    "wa wai wan wang wei wen weng wo wu "
    "xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun "
    "ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun "
    "za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong "
    "zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui zun zuo";

// Syllabic nasals.
constexpr std::string_view kNasals = "m n ng hm";

// Maps letters to the ASCII spelling of kSyllables, for example "lü" to "lv". It expects only a to
// z and ü, as ParsePinyin leaves them, because any other character would be cut to one byte.
std::string Spelled(const std::u32string& letters)
{
    std::string out;
    for (const char32_t c : letters) out += c == kUmlautU ? 'v' : static_cast<char>(c);
    return out;
}

// The space-separated words of a list.
std::vector<std::string_view> Words(std::string_view list)
{
    // Splits on single spaces, so "m n ng hm" gives four words; two spaces in a row would give an
    // empty word.
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(' ', start);
        if (end == std::string_view::npos) end = list.size();
        words.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Compares whole words, so "zh" does not match "zha". The word vector is rebuilt on every call.
bool InList(std::string_view list, const std::string& word)
{
    const std::vector<std::string_view> words = Words(list);
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Where the mark belongs: on a, else e, else the o of ou, else the last of i, o, u, ü; on the n
// of the syllabic nasal n.
std::size_t MarkPlace(const std::u32string& letters)
{
    // The order of these checks decides the result. For "lou", "ou" is found before the last of i,
    // o, u, so the mark goes on o at index 1; for "guo" it goes on the last o, index 2; for "liu"
    // it goes on u. The nasals m, ng and hm give npos, so no mark can sit on them.
    if (const auto a = letters.find(U'a'); a != std::u32string::npos) return a;
    if (const auto e = letters.find(U'e'); e != std::u32string::npos) return e;
    if (const auto ou = letters.find(U"ou"); ou != std::u32string::npos) return ou;
    const auto last = letters.find_last_of(U"iou\u00FC");
    if (last != std::u32string::npos) return last;
    if (letters == U"n") return 0;
    return std::u32string::npos;
}

// The ASCII spelling (v for ü) and the Bopomofo letters it maps to.
struct Spelling {
    std::string_view pinyin;
    std::u32string_view zhuyin;
};

// Two-letter initials come first, so "zhang" is split after zh rather than after z. SyllableZhuyin
// stops at the first initial that yields a final.
constexpr std::string_view kInitials[] = {"zh", "ch", "sh", "b", "p", "m", "f", "d", "t", "n",
                                          "l",  "g",  "k",  "h", "j", "q", "x", "r", "z", "c",
                                          "s"};

// Holds an entry for every initial in kInitials, so the lookup at 695 never meets null.
constexpr Spelling kInitialLetters[] = {
    {"b", U"ㄅ"}, {"p", U"ㄆ"}, {"m", U"ㄇ"}, {"f", U"ㄈ"}, {"d", U"ㄉ"}, {"t", U"ㄊ"},
    {"n", U"ㄋ"}, {"l", U"ㄌ"}, {"g", U"ㄍ"}, {"k", U"ㄎ"}, {"h", U"ㄏ"}, {"j", U"ㄐ"},
    {"q", U"ㄑ"}, {"x", U"ㄒ"}, {"zh", U"ㄓ"}, {"ch", U"ㄔ"}, {"sh", U"ㄕ"}, {"r", U"ㄖ"},
    {"z", U"ㄗ"}, {"c", U"ㄘ"}, {"s", U"ㄙ"},
};

// Finals after an initial, and the whole syllables without one.
constexpr Spelling kFinals[] = {
    {"a", U"ㄚ"},     {"o", U"ㄛ"},     {"e", U"ㄜ"},     {"ai", U"ㄞ"},    {"ei", U"ㄟ"},
    {"ao", U"ㄠ"},    {"ou", U"ㄡ"},    {"an", U"ㄢ"},    {"en", U"ㄣ"},    {"ang", U"ㄤ"},
    {"eng", U"ㄥ"},   {"er", U"ㄦ"},    {"ong", U"ㄨㄥ"}, {"i", U"ㄧ"},     {"ia", U"ㄧㄚ"},
    {"ie", U"ㄧㄝ"},  {"iao", U"ㄧㄠ"}, {"iu", U"ㄧㄡ"}, {"ian", U"ㄧㄢ"}, {"in", U"ㄧㄣ"},
    {"iang", U"ㄧㄤ"}, {"ing", U"ㄧㄥ"}, {"iong", U"ㄩㄥ"}, {"u", U"ㄨ"},    {"ua", U"ㄨㄚ"},
    {"uo", U"ㄨㄛ"},  {"uai", U"ㄨㄞ"}, {"ui", U"ㄨㄟ"}, {"uan", U"ㄨㄢ"}, {"un", U"ㄨㄣ"},
    {"uang", U"ㄨㄤ"}, {"v", U"ㄩ"},     {"ve", U"ㄩㄝ"},
};

// After j, q and x a final written with u is the final with ü.
constexpr Spelling kFinalsAfterPalatal[] = {
    {"u", U"ㄩ"}, {"ue", U"ㄩㄝ"}, {"uan", U"ㄩㄢ"}, {"un", U"ㄩㄣ"},
};

// Syllables written with y or w, and the syllabic nasals. SyllableZhuyin checks these before any
// initial, so "yu" is never read as an initial plus a final.
constexpr Spelling kWholeSyllables[] = {
    {"yi", U"ㄧ"},     {"ya", U"ㄧㄚ"},   {"yo", U"ㄧㄛ"},   {"ye", U"ㄧㄝ"},   {"yao", U"ㄧㄠ"},
    {"you", U"ㄧㄡ"},  {"yan", U"ㄧㄢ"},  {"yin", U"ㄧㄣ"},  {"yang", U"ㄧㄤ"}, {"ying", U"ㄧㄥ"},
    {"yong", U"ㄩㄥ"}, {"yu", U"ㄩ"},     {"yue", U"ㄩㄝ"},  {"yuan", U"ㄩㄢ"}, {"yun", U"ㄩㄣ"},
    {"wu", U"ㄨ"},     {"wa", U"ㄨㄚ"},   {"wo", U"ㄨㄛ"},   {"wai", U"ㄨㄞ"},  {"wei", U"ㄨㄟ"},
    {"wan", U"ㄨㄢ"},  {"wen", U"ㄨㄣ"},  {"wang", U"ㄨㄤ"}, {"weng", U"ㄨㄥ"}, {"m", U"ㄇ"},
    {"n", U"ㄋ"},      {"ng", U"ㄫ"},     {"hm", U"ㄏㄇ"},
};

// Returns a pointer into the static table, or null when the spelling is absent.
template <std::size_t N>
const std::u32string_view* Find(const Spelling (&table)[N], std::string_view pinyin)
{
    for (const Spelling& s : table)
        if (s.pinyin == pinyin) return &s.zhuyin;
    return nullptr;
}

// Tries whole syllables first, then each initial that is a proper prefix, then the bare finals;
// returns empty when none fits. Example "jue": j is palatal, "ue" is found in kFinalsAfterPalatal,
// giving ㄐㄩㄝ.
std::u32string SyllableZhuyin(const std::string& spelled)
{
    if (const auto* whole = Find(kWholeSyllables, spelled)) return std::u32string(*whole);
    for (const std::string_view initial : kInitials) {
        // Skips initials that do not begin the spelling, and those that make up all of it, since
        // the final would then be empty.
        if (spelled.compare(0, initial.size(), initial) != 0 || spelled.size() == initial.size())
            continue;
        const std::string_view final = std::string_view(spelled).substr(initial.size());
        std::u32string out(*Find(kInitialLetters, initial));
        const bool palatal = initial == "j" || initial == "q" || initial == "x";
        const bool retroflexOrDental = initial == "zh" || initial == "ch" || initial == "sh" ||
                                       initial == "r" || initial == "z" || initial == "c" ||
                                       initial == "s";
        // zhi, chi, shi, ri, zi, ci and si are written with the initial alone.
        if (retroflexOrDental && final == "i") return out;
        const std::u32string_view* letters =
            palatal ? Find(kFinalsAfterPalatal, final) : nullptr;
        // Palatal finals that are not written with u, such as i, ia and iong, fall back to the
        // common list.
        if (letters == nullptr) letters = Find(kFinals, final);
        // When no final fits this initial, the loop goes on to later initials before trying bare
        // finals.
        if (letters != nullptr) return out + std::u32string(*letters);
    }
    // Syllables without an initial, such as "ang", "er" or "ou".
    if (const auto* bare = Find(kFinals, spelled)) return std::u32string(*bare);
    return {};
}

// The marks of the four tones, as combining characters: macron, acute, caron, grave.
constexpr std::u32string_view kToneMarks = U"\u0304\u0301\u030C\u0300";

// A Pinyin letter the table's form does not take, as one character: n with another tone mark
// than the caron, m with any, ü with the macron; `base` is the letter without its mark.
struct OutsideLetter {
    char32_t lower;
    char32_t upper;
    char32_t base;
};
// Precomposed forms only; OutsideWithMark handles the same letters when written with a combining
// mark.
constexpr OutsideLetter kOutsideLetters[] = {
    {U'\u0144', U'\u0143', U'n'},       // ń
    {U'\u01F9', U'\u01F8', U'n'},       // ǹ
    {U'\u1E3F', U'\u1E3E', U'm'},       // ḿ
    {U'\u01D6', U'\u01D5', U'\u00FC'},  // ǖ
};

// Whether `base` followed by the combining mark `mark` is a Pinyin letter outside the table's
// form: m with any tone mark, n with another than the caron, ü with the macron.
bool OutsideWithMark(char32_t base, char32_t mark)
{
    // A combining mark that is not a tone mark is not reported here; ParsePinyin then reports it
    // as decomposed or doubly marked.
    if (kToneMarks.find(mark) == std::u32string_view::npos) return false;
    return base == U'm' || (base == U'n' && mark != U'\u030C') || (base == kUmlautU && mark == U'\u0304');
}

// How the table's form writes the letter `base` (n, m or ü) with a tone mark it does not take,
// after "writes", with the letter it takes in that one's place where there is one.
std::string MarkedFormOf(char32_t base)
{
    if (base == U'n') return "n with the caron alone; write \u0148 in its place";
    if (base == U'm') return "m without a tone mark; write m in its place";
    return "\u00FC as \u00FC, \u01D8, \u01DA or \u01DC, never with the macron";
}

// Starts with a comma so it can follow the named character, and every message built from it goes
// on with "writes".
constexpr std::string_view kOutsideForm = ", a Pinyin letter outside the table's form, which ";

// kOutsideForm and what follows it for a Pinyin letter that the form does not take as it stands:
// a capital, or a marked n, m or ü of kOutsideLetters; empty for any other character.
std::string OutsideForm(char32_t c)
{
    // Checks the precomposed n, m and ü forms first, then capitals. Example Ǎ (U+01CD) gives lower
    // ǎ (U+01CE) as the letter to write.
    const std::string outside(kOutsideForm);
    for (const OutsideLetter& letter : kOutsideLetters) {
        if (c == letter.lower) return outside + "writes " + MarkedFormOf(letter.base);
        if (c == letter.upper) return outside + "writes Pinyin in lower case and " + MarkedFormOf(letter.base);
    }
    char32_t lower = 0;
    // V is left out because v is no Pinyin letter; capital V then gets its hint from
    // NotALetterHint.
    if (c >= U'A' && c <= U'Z' && c != U'V') lower = c - U'A' + U'a';
    // Ü matches through the tone-5 entry and maps to ü.
    for (const ToneLetter& letter : kToneLetters)  // Ü among them
        if (letter.upper == c) lower = letter.marked;
    if (lower == 0) return {};
    return outside + "writes Pinyin in lower case; write " + EncodeUtf8(std::u32string(1, lower)) + " in its place";
}

// What to write for a character that is no Pinyin letter, where a typist's habit explains it.
std::string NotALetterHint(char32_t c)
{
    // Covers v typed for ü, and tone digits such as "ma3".
    if (c == U'v') return "; write \u00FC for v";
    if (c == U'V') return "; write \u00FC for V, in lower case";
    if (c >= U'1' && c <= U'5') return "; mark the tone on its letter, as \u0101 \u00E1 \u01CE \u00E0";
    return "";
}

}  // namespace

// Each character either adds exactly one letter or ends the parse, so an index in `pinyin` is also
// an index in `letters`. Example "lüè" gives letters "lüe", tone 4 and markAt 2. "lve" is in the
// inventory, and MarkPlace finds e at 2. `error` is set only when nullopt is returned.
std::optional<Reading> ParsePinyin(const std::u32string& pinyin, std::string& error)
{
    if (pinyin.empty()) {
        error = "the Pinyin field is empty";
        return std::nullopt;
    }
    Reading reading;
    // kNoReading is accepted before any letter check, with its own characters as the letters; tone
    // and markAt keep the Reading defaults.
    if (pinyin == kNoReading) {
        reading.letters = pinyin;
        return reading;
    }
    const std::string quoted = Quoted(EncodeUtf8(pinyin));
    // ASCII, Latin-1 Supplement, Latin Extended-A and B, and Latin Extended Additional, without ×
    // and ÷. A field such as "3" gets the "no letter" message rather than a per-character one.
    const auto isLetter = [](char32_t c) {  // any Latin letter, marked or not
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
               (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) || (c >= 0x1E00 && c <= 0x1EFF);
    };
    if (std::none_of(pinyin.begin(), pinyin.end(), isLetter)) {
        error = "Pinyin " + quoted + " has no letter";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < pinyin.size(); ++i) {
        const char32_t c = pinyin[i];
        // v is left out so that it falls through to the typing hint.
        if ((c >= U'a' && c <= U'z' && c != U'v') || c == kUmlautU) {
            reading.letters += c;
            continue;
        }
        const ToneLetter* letter = FindToneLetter(c);
        // A combining mark at index 0 has no base, so it falls through to 820 and is named as no
        // Pinyin letter.
        if (letter == nullptr && c >= 0x0300 && c <= 0x036F && i > 0) {
            char mark[16];
            // At least four hex digits, for example U+0301; the buffer holds any code point of
            // that block.
            std::snprintf(mark, sizeof mark, "U+%04X", static_cast<unsigned>(c));
            const char32_t base = pinyin[i - 1];
            if (OutsideWithMark(base, c)) {
                error = "Pinyin " + quoted + " holds " + EncodeUtf8(std::u32string(1, base)) +
                        " with the combining mark " + mark + std::string(kOutsideForm) + "writes " +
                        MarkedFormOf(base);
                return std::nullopt;
            }
            // Example: a plus U+0301 is "decomposed", while á plus U+0301 is "doubly marked"; ü
            // counts as unmarked through its tone-5 entry.
            const ToneLetter* before = FindToneLetter(base);
            error = "Pinyin " + quoted +
                    (before != nullptr && before->tone != 5
                         ? " is doubly marked: the combining mark " + std::string(mark) +
                               " follows a letter that carries a tone mark already"
                         : " is decomposed: its mark is the combining character " +
                               std::string(mark) + "; write the marked letter as one character");
            return std::nullopt;
        }
        // Reached by capitals, precomposed ń, ǹ, ḿ or ǖ, v, digits and any other character that is
        // no tone letter.
        if (letter == nullptr || letter->tone == 5) {
            const std::string outside = OutsideForm(c);
            error = "Pinyin " + quoted + " holds " + NamedCharacter(c) +
                    (outside.empty() ? ", which is no Pinyin letter" + NotALetterHint(c) : outside);
            return std::nullopt;
        }
        // A second mark is refused even when it gives the same tone.
        if (reading.markAt != std::u32string::npos) {
            error = "Pinyin " + quoted + " carries more than one tone mark";
            return std::nullopt;
        }
        reading.markAt = i;
        reading.tone = letter->tone;
        reading.letters += letter->base;
    }
    const std::string spelled = Spelled(reading.letters);
    // The spelled form must be one whole word of the inventory or of the nasals.
    if (!InList(kSyllables, spelled) && !InList(kNasals, spelled)) {
        error = "Pinyin " + quoted + " is not one syllable";
        return std::nullopt;
    }
    // An unmarked syllable skips this check. Example "gúo": markAt 1, but MarkPlace("guo") is 2.
    if (reading.markAt != std::u32string::npos && reading.markAt != MarkPlace(reading.letters)) {
        error = "Pinyin " + quoted + " has its tone mark on the wrong letter";
        return std::nullopt;
    }
    return reading;
}

// Capitals come back unchanged, since FindToneLetter matches only lower-case marked letters; ü
// maps to Ü through its tone-5 entry.
char32_t UpperCase(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    if (const ToneLetter* letter = FindToneLetter(c)) return letter->upper;
    return c;
}

// Only the first character is changed; an empty string stays empty.
std::u32string Capitalized(const std::u32string& pinyin)
{
    std::u32string out = pinyin;
    if (!out.empty()) out[0] = UpperCase(out[0]);
    return out;
}

std::u32string Upper(const std::u32string& pinyin)
{
    std::u32string out = pinyin;
    std::transform(out.begin(), out.end(), out.begin(), UpperCase);
    return out;
}

// Tones 2 to 4 put their sign after the letters, tone 5 puts the dot before them, and any other
// tone leaves the letters bare. Example "nǚ": letters "nü", tone 3, spelled "nv", giving ㄋㄩˇ.
// Invalid Pinyin, or a spelling with no mapping, gives empty.
std::u32string RuleZhuyin(const std::u32string& pinyin)
{
    if (pinyin == kNoReading) return kNoReadingZhuyin;
    std::string error;
    const auto reading = ParsePinyin(pinyin, error);
    if (!reading) return {};
    const std::u32string letters = SyllableZhuyin(Spelled(reading->letters));
    if (letters.empty()) return {};
    switch (reading->tone) {
    case 2: return letters + U"\u02CA";
    case 3: return letters + U"\u02C7";
    case 4: return letters + U"\u02CB";
    case 5: return U"\u00B7" + letters;
    default: return letters;
    }
}

// Letters in upper case with V for ü, then the tone digit, a comma, two stroke digits and ';'.
// Example "zhōng" with 4 strokes gives "ZHONG1,04;". Strokes outside 0 to 99 give empty, since
// they would not fit two digits.
std::string RuleKey(const std::u32string& pinyin, int strokes)
{
    std::string error;
    const auto reading = ParsePinyin(pinyin, error);
    if (!reading || strokes < 0 || strokes > 99) return {};
    std::string key;
    for (const char32_t c : reading->letters)
        key += c == kUmlautU ? 'V' : static_cast<char>(c - U'a' + U'A');
    key += static_cast<char>('0' + reading->tone);
    key += ',';
    key += static_cast<char>('0' + strokes / 10);
    key += static_cast<char>('0' + strokes % 10);
    key += ';';
    return key;
}

// The inverse of Spelled: the inventory, then the nasals, each with v turned back into ü.
std::vector<std::u32string> SyllableInventory()
{
    std::vector<std::u32string> syllables;
    for (const std::string_view list : {kSyllables, kNasals}) {
        for (const std::string_view word : Words(list)) {
            std::u32string letters;
            for (const char c : word) letters += c == 'v' ? kUmlautU : static_cast<char32_t>(c);
            syllables.push_back(letters);
        }
    }
    return syllables;
}

// Bopomofo U+3105 to U+3129, plus U+312B (ㄫ, used for ng), the three tone signs, the middle dot
// and the full stop.
bool IsZhuyinCharacter(char32_t c)
{
    return (c >= 0x3105 && c <= 0x3129) || c == 0x312B || c == 0x02CA || c == 0x02C7 ||
           c == 0x02CB || c == 0x00B7 || c == U'.';
}

// Returns empty when the string is well formed, else the message tail. A dot is allowed only at
// index 0. A tone sign must follow a letter and never another tone sign. There must be at least
// one letter. Example "··ㄇ": the second dot comes with no letter before it, giving "more than one
// dot".
std::string ZhuyinFault(const std::u32string& zhuyin)
{
    const auto isToneSign = [](char32_t c) { return c == 0x02CA || c == 0x02C7 || c == 0x02CB; };
    bool letter = false;     // a Bopomofo letter before this character
    bool afterTone = false;  // the character before is a tone sign
    for (std::size_t i = 0; i < zhuyin.size(); ++i) {
        const char32_t c = zhuyin[i];
        if (!IsZhuyinCharacter(c))
            return "holds " + NamedCharacter(c) + ", which is no Bopomofo letter, tone sign or leading mark";
        if (c == 0x00B7 || c == U'.') {
            if (i == 0) continue;
            return (letter ? "has the dot " + NamedCharacter(c) + " after a letter"
                           : std::string("has more than one dot before its letters")) +
                   "; the neutral-tone dot, or the full stop of a row without a reading, stands once, "
                   "before the first letter";
        }
        if (isToneSign(c)) {
            if (!letter)
                return "has the tone sign " + NamedCharacter(c) +
                       " before any letter; a tone sign follows the letters of its syllable";
            if (afterTone)
                return "has two tone signs in a row, " + NamedCharacter(zhuyin[i - 1]) + " and " +
                       NamedCharacter(c) + "; a syllable takes one at most, after its letters";
            afterTone = true;
            continue;
        }
        letter = true;
        afterTone = false;
    }
    return letter ? std::string() : "has no Bopomofo letter";
}

// One to six capitals (the longest syllables, such as "zhuang", have six), then tone 1 to 5, ',',
// two digits and ';', exactly as RuleKey builds them. Example "ZHONG1,04;" has 5 letters plus 5
// characters.
bool IsKeyForm(const std::string& key)
{
    std::size_t letters = 0;
    while (letters < key.size() && key[letters] >= 'A' && key[letters] <= 'Z') ++letters;
    if (letters < 1 || letters > 6 || key.size() != letters + 5) return false;
    const char* rest = key.c_str() + letters;
    return rest[0] >= '1' && rest[0] <= '5' && rest[1] == ',' && rest[2] >= '0' &&
           rest[2] <= '9' && rest[3] >= '0' && rest[3] <= '9' && rest[4] == ';';
}

}  // namespace tablegen
