/*
 * Converts between UTF-8 and UTF-32 and renders text for generated source and for messages.
 * DecodeOne is the shared decoder. DecodeUtf8 gives up on the first ill-formed sequence, while
 * Printable steps over such bytes one at a time and escapes them. Quoted builds on Printable to
 * cap a field's length, and NamedCharacter combines UnseenKind's classification with Quoted to
 * describe one character.
 */
#include "Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace tablegen {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `bytes` (non-empty), its
// character in `c`; 0 when the sequence is ill-formed.
std::size_t DecodeOne(std::string_view bytes, char32_t& c)
{
    // The lead byte sets the length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx three, 11110xxx
    // four. A continuation byte (10xxxxxx) or 0xF8 and up as a lead fails. For example, 0xE4 gives
    // extra 2 and starting bits 4.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t extra;
    if (lead < 0x80) {
        extra = 0;
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the continuation bytes are read, so a sequence cut short at the end of the
    // input returns 0 instead of reading past it.
    if (bytes.size() < extra + 1) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(bytes[k]);
        if ((next & 0xC0) != 0x80) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    // Indexed by `extra`, this rejects overlong forms. For example, C0 80 decodes to 0, which is
    // below 0x80. It also rejects values past U+10FFFF and UTF-16 surrogates.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return extra + 1;
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view bytes)
{
    std::u32string out;
    while (!bytes.empty()) {
        char32_t c;
        const std::size_t length = DecodeOne(bytes, c);
        if (length == 0) return std::nullopt;
        out += c;
        bytes.remove_prefix(length);
    }
    return out;
}

// The byte count comes from the thresholds. For example, U+4E2D becomes E4 B8 AD: 0xE0|4,
// 0x80|0x38, 0x80|0x2D.
std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string WideLiteral(std::u32string_view text)
{
    std::string out = "L\"";
    for (const char32_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != U'"' && c != U'\\' && c != U'?') {
            out += static_cast<char>(c);
        } else {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, c > 0xFFFF ? "\\U%08X" : "\\u%04X",
                          static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out + "\\0\"";
}

std::string Printable(std::string_view text)
{
    std::string out;
    while (!text.empty()) {
        char32_t c = 0;
        std::size_t length = DecodeOne(text, c);
        // An ill-formed sequence counts as one byte to escape, so the loop always advances.
        const bool control = length == 0 || c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (length == 0) length = 1;
        if (control) {
            for (std::size_t k = 0; k < length; ++k) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned char>(text[k]));
                out += buffer;
            }
        } else {
            out += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return out;
}

std::string ShellWord(std::string_view path)
{
    // An empty path is not plain, so it comes out as '' and stays one word.
    const bool plain = !path.empty() && std::all_of(path.begin(), path.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/._-+,:@%", c) != nullptr;
    });
    if (plain) return std::string(path);
    std::string word = "'";
    // Each single quote closes the quoting, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    for (const char c : path) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

std::string Quoted(std::string_view field)
{
    constexpr std::size_t kLongest = 40;  // bytes: 13 Bopomofo letters, 40 ASCII ones
    std::string quoted = "\"";
    if (field.size() <= kLongest) {
        quoted += Printable(field);
        return quoted + "\"";
    }
    // Backs up over continuation bytes so the cut never splits a character. For example, if byte
    // 32 continues a three-byte character that starts at 30, the cut moves to 30.
    std::size_t cut = kLongest - 8;
    while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    quoted += Printable(field.substr(0, cut));
    return quoted + "…\" (" + std::to_string(field.size()) + " bytes)";
}

namespace {

// NamedCharacter compares against this value to choose the form without parentheses.
constexpr std::string_view kControl = "the control character";

// What a character one cannot see is ("a space", "an invisible character"); empty for any other.
std::string_view UnseenKind(char32_t c)
{
    // The tab is tested before the control range that also holds it, so it is named as a tab.
    if (c == U'\t') return "a tab";
    if (c == U' ' || (c >= 0x2000 && c <= 0x200A) || c == 0x205F) return "a space";
    if (c == 0x00A0 || c == 0x202F) return "a no-break space";
    if (c == 0x3000) return "an ideographic space";
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return kControl;
    if (c == 0x00AD || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
        (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF)
        return "an invisible character";
    return {};
}

}  // namespace

bool IsBlankOrInvisible(char32_t c) { return !UnseenKind(c).empty(); }

std::string NamedCharacter(char32_t c)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    const std::string_view kind = UnseenKind(c);
    // A control character reads "the control character U+0007"; other unseen kinds put the code in
    // parentheses.
    if (kind == kControl) return std::string(kind) + " " + code;
    if (!kind.empty()) return std::string(kind) + " (" + code + ")";
    return Quoted(EncodeUtf8(std::u32string_view(&c, 1))) + " (" + code + ")";
}

}  // namespace tablegen
