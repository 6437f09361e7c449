// tablegen generate and tablegen check: the table's data files read and checked, and the filler
// routines written from them.
#pragma once
#include <string>
#include <vector>

#include "Files.h"

namespace tablegen {

// The data files of the table in the folder `tableDir`: every *.tsv file in its folders whose
// names hold a "-" (the block folders, as 4E00-5377), in path order. Throws DataError naming a
// folder that cannot be read.
std::vector<std::string> TableFiles(const std::string& tableDir);

// Reads and checks every data file of the folder `tableDir` (TABLEDIR), and the table they make
// together, as generate does; writes nothing. Throws DataError: "file:line: what is wrong", or
// an ArgumentError where TABLEDIR is empty or not a folder.
void Check(const std::string& tableDir);

// Reads and checks every data file of `files`, and the table they make together, then writes
// into the folder `outDir` (OUTDIR) one source per routine and the list that calls them in code
// point order, through WriteAll (`rename` and `written` as it takes them) under the folder's
// FolderLock. Only sources whose contents change are written, so that the build recompiles only
// those. Throws DataError.
void Generate(const std::string& outDir, const std::vector<std::string>& files,
              const RenameCall& rename = SystemRename,
              const WrittenCall& written = {});

}  // namespace tablegen
