// Whether the bundle's library file is one the loader can be handed: a regular file that holds
// all that the loader maps from it.
#pragma once
#include <string>

namespace rubyhost {

// Why the file at path is not handed to the loader, in words that follow "cannot load the
// plug-in: " and name the path. Either the path, its links followed, is not a regular file
// (a FIFO, a socket, a device, a folder), which dlopen would wait on or fail on in its own
// words: it is told by its kind before anything opens it, and again once it is open, for one
// that changed in between. Or the ELF file is cut short: its ELF header, its program header
// table or one of its loadable segments lies past the end of the file (an interrupted copy, an
// empty file among them), or the file cannot be read. Empty when none of that holds. Also empty when the path cannot be
// looked at or opened (a missing file) or is not an ELF file of this machine's byte order:
// dlopen says what is wrong with those. Sections past the last loadable segment (section
// headers, debug information) are not looked at: the loader does not map them.
std::string UnloadableReason(const std::string& path);

}  // namespace rubyhost
