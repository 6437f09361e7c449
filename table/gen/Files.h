// How tablegen puts its output files in place: all of them or none, through files of the run's
// own, never through a link and never touching a file the run did not create beside them.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <sys/file.h>

namespace tablegen {

// Moves the entry `from` to `to` as renameat2(2) does with `flags`: 0, RENAME_NOREPLACE or
// RENAME_EXCHANGE. Returns 0, or -1 with errno set.
using RenameCall = std::function<int(const std::string& from, const std::string& to, unsigned flags)>;

// Told the name of each file of a run's own once it is written.
using WrittenCall = std::function<void(const std::string& own)>;

// renameat2(2) itself.
int SystemRename(const std::string& from, const std::string& to, unsigned flags);

// Writes every file of `files` (path -> contents) or none. Files whose contents are unchanged
// are left alone. What stands at each place is checked first: a folder, or anything else that
// is neither a file nor a link, stops the run before anything is written. Each changed file is
// then written to a new file of the run's own beside it (path.tablegen-new-XXXXXX, created
// exclusively, never over an existing file or through a link), with the permission bits of the
// file it replaces (as the umask gives where a link or nothing stands there; never the setuid,
// setgid or sticky bit) and the time at which it is written, and the old one is copied likewise
// with its mode and modification time (path.tablegen-old-XXXXXX, a link as a link). Only when
// all are written and closed are they put in place, each by one `rename` step: a file or link
// is swapped with its new file (RENAME_EXCHANGE), or, where the file system cannot swap, the
// new file is renamed over it; a file that did not exist is renamed into place only while
// nothing stands there (RENAME_NOREPLACE). When one step fails, the files already in place are
// taken back: a swapped file is swapped back, so that the very same file stands there again; a
// file renamed over is put back from its copy; a file the run created is removed. The run's own
// files are removed at the end. `written`, where given, is called with the name of each file of
// the run's own once it is written.
//
// SIGINT, SIGTERM and SIGHUP (those not ignored or blocked when it starts) are held from the
// first file of the run's own until the last is removed. One that arrives while files are
// written stops the run before the next write, with every file as it was; one that arrives
// while they are put in place waits until all are. Either way the run's own files are removed
// before the signal is let through, so a process that keeps the signals' default action ends
// by it with every file old or every file new and nothing of the run's own left. Where the
// signal does not end the process, WriteAll throws "PATH:0: not written: the run was
// interrupted; no file was changed" in the first case and returns in the second.
//
// A run killed by SIGKILL, or a machine that stops, can leave files of its own
// (path.tablegen-…), and, while it puts files in place, some files replaced and others not; the
// same run again replaces the rest, and those files of its own are for the user to remove.
//
// Throws DataError naming the path that failed, in one line: a file whose old contents cannot
// be read, or that is neither a file nor a link ("no file was changed"); a file of the run's own
// that cannot be created or written ("no file was changed"); a file that cannot be put in place,
// with what was done with the others: "no file was changed" when every file is the very same
// as before, else which were put back from copies and which could not be put back.
void WriteAll(const std::map<std::string, std::string>& files, const RenameCall& rename = SystemRename,
              const WrittenCall& written = {});

// Locks a file's descriptor as flock(2) does with `operation`. Returns 0, or -1 with errno set.
using LockCall = std::function<int(int fd, int operation)>;

// An exclusive lock on the folder a run writes, the argument `name` (OUTDIR, BLOCKDIR) `path`:
// flock(2) on the folder itself, so that no file is added to it. Taken before the run reads what
// stands at its files' places and held until its own files are gone, it makes runs over one
// folder take turns: where another run holds it, this one says so in one line on standard error
// ("tablegen: waiting for another run over OUTDIR "out" to finish") and waits, then sees what
// the other left. A signal ends the wait as it ends the process. Where the folder cannot be
// opened or locked (a network file system that has no locks), the run says so in one line and
// goes on without the lock. The lock goes with the object, or with the process.
class FolderLock {
public:
    FolderLock(const std::string& name, const std::string& path, const LockCall& lock = ::flock);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Whether the lock is held: false where the run goes on without it.
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The folder an argument names, without a trailing separator: "9A90-9FA5/" is "9A90-9FA5", and
// "file/" names the file, not nothing.
std::filesystem::path FolderPath(const std::string& argument);

// Checks the argument `name` (OUTDIR, BLOCKDIR), `path`, as an existing folder. Throws the
// ArgumentError "NAME "path" does not exist", "… is not a folder" or "… cannot be reached".
void CheckFolder(const std::string& name, const std::string& path);

}  // namespace tablegen
