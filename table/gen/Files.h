// How tablegen puts its output files in place: all of them or none, through files of the run's
// own, never through a link and never touching a file the run did not create beside them.
#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace tablegen {

// Writes every file of `files` (path -> contents) or none. Files whose contents are unchanged
// are left alone. Each changed file is written to a new file of the run's own beside it
// (path.tablegen-new-XXXXXX, created exclusively, never over an existing file or through a
// link), and the old one, where there is one, is copied likewise (path.tablegen-old-XXXXXX, a
// link as a link). Only when all are written and closed are the new files renamed into place;
// when one cannot be, those already in place are put back from the copies. The copies are
// removed at the end. A run stopped part-way leaves at most these files of its own.
//
// Throws DataError naming the path that failed, in one line: a file whose old contents cannot
// be read, or that is neither a file, a link nor a folder ("no file was changed"); a file of the
// run's own that cannot be created or written ("no file was changed"); a file that cannot be
// replaced (a folder stands at its place), with whether the others could be put back.
void WriteAll(const std::map<std::string, std::string>& files);

// The folder an argument names, without a trailing separator: "9A90-9FA5/" is "9A90-9FA5", and
// "file/" names the file, not nothing.
std::filesystem::path FolderPath(const std::string& argument);

// Checks the argument `name` (OUTDIR, BLOCKDIR), `path`, as an existing folder. Throws the
// ArgumentError "NAME "path" does not exist", "… is not a folder" or "… cannot be reached".
void CheckFolder(const std::string& name, const std::string& path);

}  // namespace tablegen
