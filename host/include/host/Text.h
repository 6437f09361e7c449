// UTF-8, for host programs that read and print text.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace host::text {

// Well-formed UTF-8 (shortest forms, no surrogates, nothing past U+10FFFF) as code points;
// nullopt for anything else.
std::optional<std::u32string> DecodeUTF8(std::string_view bytes);
// Appends the UTF-8 form of one code point.
void AppendUTF8(std::string& out, char32_t codePoint);

}  // namespace host::text
