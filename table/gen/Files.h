// How tablegen puts its output files in place: all of them or none, through files of the run's
// own, never through a link and never touching a file the run did not create beside them.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace tablegen {

// Moves the entry `from` to `to` as renameat2(2) does with `flags`: 0, RENAME_NOREPLACE or
// RENAME_EXCHANGE. Returns 0, or -1 with errno set.
using RenameCall = std::function<int(const std::string& from, const std::string& to, unsigned flags)>;

// renameat2(2) itself.
int SystemRename(const std::string& from, const std::string& to, unsigned flags);

// Writes every file of `files` (path -> contents) or none. Files whose contents are unchanged
// are left alone. What stands at each place is checked first: a folder, or anything else that
// is neither a file nor a link, stops the run before anything is written. Each changed file is
// then written to a new file of the run's own beside it (path.tablegen-new-XXXXXX, created
// exclusively, never over an existing file or through a link), with the permission bits of the
// file it replaces (as the umask gives where a link or nothing stands there), and the old one
// is copied likewise with its mode and modification time (path.tablegen-old-XXXXXX, a link as a
// link). Only when all are written and closed are they put in place, each by one `rename` step:
// a file or link is swapped with its new file (RENAME_EXCHANGE), or, where the file system
// cannot swap, the new file is renamed over it; a file that did not exist is renamed into place
// only while nothing stands there (RENAME_NOREPLACE). When one step fails, the files already in
// place are taken back: a swapped file is swapped back, so that the very same file stands
// there again; a file renamed over is put back from its copy; a file the run created is
// removed. The run's own files are removed at the end.
//
// A run killed while it puts files in place can leave some files replaced and others not, and
// files of its own (path.tablegen-…) beside them; the same run again replaces the rest. Those
// files of its own are for the user to remove.
//
// Throws DataError naming the path that failed, in one line: a file whose old contents cannot
// be read, or that is neither a file nor a link ("no file was changed"); a file of the run's own
// that cannot be created or written ("no file was changed"); a file that cannot be put in place,
// with what was done with the others: "no file was changed" when every file is the very same
// as before, else which were put back from copies and which could not be put back.
void WriteAll(const std::map<std::string, std::string>& files, const RenameCall& rename = SystemRename);

// The folder an argument names, without a trailing separator: "9A90-9FA5/" is "9A90-9FA5", and
// "file/" names the file, not nothing.
std::filesystem::path FolderPath(const std::string& argument);

// Checks the argument `name` (OUTDIR, BLOCKDIR), `path`, as an existing folder. Throws the
// ArgumentError "NAME "path" does not exist", "… is not a folder" or "… cannot be reached".
void CheckFolder(const std::string& name, const std::string& path);

}  // namespace tablegen
