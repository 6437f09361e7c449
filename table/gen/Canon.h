// tablegen full and tablegen canon: the rows of one block written out whole (Zhuyin and key even
// where they follow the rules) from its routine files, and such rows split into the routine
// files, which keep only the departures.
#pragma once
#include <map>
#include <string>

#include "Files.h"

namespace tablegen {

// Every row of the block of the folder `blockDir`, an existing folder named after its block's range
// (a trailing separator is the same folder), from its routine files, written out whole as canon
// takes them, a line each. Throws DataError naming the file and line at fault, or the argument
// `blockDir`.
std::string FullRows(const std::string& blockDir);

// The routine files for the rows of `text`, the contents of the file at `fullPath`: path inside
// `blockDir` -> contents. `blockDir` is named after its block's range (a trailing separator is
// the same folder); the rows must be every row of that range, once each and in order, each with
// all six fields. Every row is checked as the build would check it before anything is returned.
// Throws DataError naming `fullPath` and the line of the row at fault, or the argument
// `blockDir`.
std::map<std::string, std::string> CanonFiles(const std::string& fullPath, const std::string& text,
                                              const std::string& blockDir);

// Reads the file at `fullPath` and writes the routine files of its rows into `blockDir`, an
// existing folder: all of them, or, when any row, argument, read or write fails, none. They are
// written through WriteAll (`rename` and `written` as it takes them) under the folder's
// FolderLock.
void Canonicalize(const std::string& fullPath, const std::string& blockDir,
                  const RenameCall& rename = SystemRename,
                  const WrittenCall& written = {});

}  // namespace tablegen
