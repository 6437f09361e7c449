/*
 * Converts between UTF-8 and code points: AppendUTF8 writes one code point as one to four bytes,
 * and DecodeUTF8 reads a whole byte string and gives nullopt for any malformed sequence.
 */
#include "host/Text.h"

namespace host::text {

void AppendUTF8(std::string& out, char32_t codePoint)
{
    const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

std::optional<std::u32string> DecodeUTF8(std::string_view bytes)
{
    std::u32string out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t trailing;
        char32_t codePoint;
        char32_t smallest;
        if (lead < 0x80) {
            out += lead;
            ++at;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            trailing = 1, codePoint = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            trailing = 2, codePoint = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            trailing = 3, codePoint = lead & 0x07, smallest = 0x10000;
        } else {
            // Lead bytes 0x80–0xBF (a stray continuation byte) and 0xF8–0xFF are refused.
            return std::nullopt;
        }
        // The lead needs trailing bytes after it: with three bytes left and a four-byte lead, 3 <=
        // 3 rejects it.
        if (bytes.size() - at <= trailing) return std::nullopt;
        for (std::size_t k = 1; k <= trailing; ++k) {
            const auto next = static_cast<unsigned char>(bytes[at + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Overlong forms are refused (C0 80 decodes to 0, below the smallest of 0x80), as are
        // values above U+10FFFF and UTF-16 surrogates.
        if (codePoint < smallest || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return std::nullopt;
        out += codePoint;
        at += trailing + 1;
    }
    return out;
}

}  // namespace host::text
