// tablegen generate and tablegen check: the table's data files read and checked, and the filler
// routines written from them.
#pragma once
#include <string>
#include <vector>

#include "Files.h"

namespace tablegen {

// The data files of the table in the folder `tableDir`, in path order: every .tsv file in its
// folders whose names hold a "-", names that begin with "." left out. Each must be a data file
// of the table: in a folder named after its block's range (as 4E00-5377), named after the first
// code point of a filler routine of that block (as 4E00.tsv). Any other .tsv file there, a copy
// left beside the data, throws DataError "path:0: what it is; what to do with it", naming the
// first of them in path order; so does a folder that cannot be read.
std::vector<std::string> TableFiles(const std::string& tableDir);

// Reads and checks every data file of the folder `tableDir` (TABLEDIR), and the table they make
// together, as generate does; writes nothing. Throws DataError: "file:line: what is wrong", or
// an ArgumentError where TABLEDIR is empty or not a folder.
void Check(const std::string& tableDir);

// Reads and checks the data files of the folder `tableDir` (TABLEDIR), and the table they make
// together, as Check does, then writes into the folder `outDir` (OUTDIR) one source per routine
// and the list that calls them in code point order, through WriteAll (`rename` and `written` as
// it takes them) under the folder's FolderLock. Only sources whose contents change are written,
// so that the build recompiles only those. Throws DataError.
void Generate(const std::string& outDir, const std::string& tableDir,
              const RenameCall& rename = SystemRename,
              const WrittenCall& written = {});

}  // namespace tablegen
