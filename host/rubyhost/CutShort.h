// Whether a library file holds all that the loader maps from it.
#pragma once
#include <string>

namespace rubyhost {

// Why the loader could not map the ELF file at path in full, in words that follow "cannot load
// the plug-in: " and name the file: its ELF header, its program header table or one of its
// loadable segments lies past the end of the file (an interrupted copy), or the file cannot be
// read. Empty when the file holds all of them. Also empty when the file cannot be opened, is
// not a regular file or is not an ELF file of this machine's byte order: dlopen says what is
// wrong with those. Sections past the last loadable segment (section headers, debug
// information) are not looked at: the loader does not map them.
std::string CutShortReason(const std::string& path);

}  // namespace rubyhost
