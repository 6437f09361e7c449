// UTF-8 to UTF-32 and back, for the generator's reading of data files.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tablegen {

// Decodes well-formed UTF-8 (no overlong forms, no surrogates); nullopt otherwise.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::u32string_view text);

// A C++ wide literal (wchar_t of 32 bits) that holds exactly `text` and a NUL at its end:
// printable ASCII as itself, every other character as a universal character name, \uXXXX or,
// above U+FFFF, \UXXXXXXXX.
std::string WideLiteral(std::u32string_view text);

// `text` for a message on a terminal: every control character (U+0000 to U+001F, U+007F to
// U+009F) and every byte outside well-formed UTF-8 written as \xHH, one escape per byte, so
// that the message stays one line and sends the terminal no command. Printable text is kept.
std::string Printable(std::string_view text);

// A path as one word of a shell command in a message: as it is where it holds only letters,
// digits and / . _ - + , : @ %, else in single quotes.
std::string ShellWord(std::string_view path);

// A field for an error message, in double quotes and Printable: the whole field when it is
// short, else its first characters, "…" and its length in bytes, so that one bad field cannot
// flood the message.
std::string Quoted(std::string_view field);

// One character for a message, by what a reader can find of it: a character one cannot see by
// what it is and its code point ("a space (U+0020)", "a tab (U+0009)", "an invisible character
// (U+200B)"), any other in double quotes with its code point ("\"H\" (U+0048)").
std::string NamedCharacter(char32_t c);

// Whether NamedCharacter names `c` by what it is: a space, a tab, a control character or one
// that cannot be seen.
bool IsBlankOrInvisible(char32_t c);

}  // namespace tablegen
