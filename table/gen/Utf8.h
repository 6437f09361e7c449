// UTF-8 to UTF-32 and back, for the generator's reading of data files.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tablegen {

// Decodes well-formed UTF-8 (no overlong forms, no surrogates); nullopt otherwise.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace tablegen
