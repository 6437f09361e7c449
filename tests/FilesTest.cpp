// How tablegen puts its files in place, with the rename step failing where a test says: what
// stands at each place afterwards, down to the file itself, its mode and its times.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DataFile.h"
#include "Files.h"
#include "TableFiles.h"
#include "TempFolder.h"

namespace {

using namespace tablegen;
namespace fs = std::filesystem;

// Everything but the file itself: as it is put back from a copy.
void ExpectSameButFile(const FileState& now, const FileState& before, const std::string& name)
{
    EXPECT_EQ(now.contents, before.contents) << name;
    EXPECT_EQ(now.mode, before.mode) << name << std::oct << ": mode " << now.mode << ", was " << before.mode;
    EXPECT_EQ(now.modified.tv_sec, before.modified.tv_sec) << name;
    EXPECT_EQ(now.modified.tv_nsec, before.modified.tv_nsec) << name;
}

void ExpectSameFile(const FileState& now, const FileState& before, const std::string& name)
{
    ExpectSameButFile(now, before, name);
    EXPECT_EQ(now.device, before.device) << name;
    EXPECT_EQ(now.inode, before.inode) << name << " is another file than before";
}

// A folder with, in the order WriteAll takes them: "a", a file of mode 0640 dated 2001;
// no "b"; "c", a link to "outside" dated 2001; "d", a file; and "outside", a file.
struct Places {
    Places()
    {
        std::ofstream(Path("a"), std::ios::binary) << "old a\n";
        MakeOld(Path("a"), 0640);
        std::ofstream(Path("outside"), std::ios::binary) << "outside\n";
        fs::create_symlink("outside", Path("c"));
        MakeOld(Path("c"), 0);
        std::ofstream(Path("d"), std::ios::binary) << "old d\n";
    }

    fs::path Path(const std::string& name) const { return folder.path / name; }

    // The new contents of a, b, c and d.
    std::map<std::string, std::string> NewFiles() const
    {
        std::map<std::string, std::string> files;
        for (const char* name : {"a", "b", "c", "d"}) files[Path(name).string()] = std::string("new ") + name + "\n";
        return files;
    }

    std::map<std::string, FileState> Now() const
    {
        std::map<std::string, FileState> now;
        for (const char* name : {"a", "b", "c", "d", "outside"}) now.emplace(name, FileState(Path(name)));
        return now;
    }

    // Whether anything but a, b, c, d and outside stands in the folder.
    std::string Others() const
    {
        std::string others;
        for (const auto& [name, contents] : FolderEntries(folder.path))
            if (name.size() > 1 && name != "outside") others += name + " ";
        return others;
    }

    const TempFolder folder{"files"};
};

// A rename step that fails as a test says, and otherwise renames.
struct Faults {
    std::string failOnto;          // a path no file can be put onto: EPERM
    bool exchangeFails = false;    // a file system that cannot swap: EINVAL for RENAME_EXCHANGE
    std::string noTakingBack;      // a path that, once something is put onto it, takes nothing more
    std::map<std::string, int> onto;  // how many renames succeeded onto each path

    RenameCall Call()
    {
        return [this](const std::string& from, const std::string& to, unsigned flags) {
            if (to == failOnto || (to == noTakingBack && onto[to] > 0)) {
                errno = EPERM;
                return -1;
            }
            if (exchangeFails && flags == RENAME_EXCHANGE) {
                errno = EINVAL;
                return -1;
            }
            const int result = SystemRename(from, to, flags);
            if (result == 0) ++onto[to];
            return result;
        };
    }
};

// d cannot be replaced, after a, b and c were put in place: each is taken back. Where the file
// system swaps, a and c are the very same files as before; where it cannot, they are put back
// from copies with their contents, mode and time, and the message says so. b, which the run
// created, is gone, and nothing of the run's own is left.
TEST(WriteAll, TakesBackEveryFileWhenALaterOneCannotBeReplaced)
{
    for (const bool exchangeFails : {false, true}) {
        SCOPED_TRACE(exchangeFails ? "the file system cannot swap" : "the file system swaps");
        const Places places;
        if (!exchangeFails && !SwapsFiles(places.folder.path)) continue;  // only copies here
        const auto before = places.Now();
        Faults faults;
        faults.failOnto = places.Path("d").string();
        faults.exchangeFails = exchangeFails;

        const std::string error = ErrorOf([&] { WriteAll(places.NewFiles(), faults.Call()); });
        const std::string cannot = places.Path("d").string() + ":0: cannot be replaced (Operation not permitted); ";
        EXPECT_EQ(error, exchangeFails ? cannot + places.Path("c").string() + " was put back from a copy; " +
                                             places.Path("a").string() + " was put back from a copy"
                                       : cannot + "no file was changed");
        const auto now = places.Now();
        for (const char* name : {"a", "c", "d", "outside"}) {
            if (exchangeFails && (name == std::string("a") || name == std::string("c")))
                ExpectSameButFile(now.at(name), before.at(name), name);
            else
                ExpectSameFile(now.at(name), before.at(name), name);
        }
        EXPECT_EQ(now.at("b").contents, "(missing)") << "the file the run created is removed";
        EXPECT_EQ(places.Others(), "") << "nothing of the run's own is left";
    }
}

// Where a file cannot be taken back, its old file is kept under the name the message gives,
// never removed with the run's own.
TEST(WriteAll, KeepsWhatItCannotTakeBackAndSaysWhere)
{
    for (const bool exchangeFails : {false, true}) {
        SCOPED_TRACE(exchangeFails ? "the file system cannot swap" : "the file system swaps");
        const Places places;
        if (!exchangeFails && !SwapsFiles(places.folder.path)) continue;
        Faults faults;
        faults.failOnto = places.Path("d").string();
        faults.exchangeFails = exchangeFails;
        faults.noTakingBack = places.Path("a").string();

        const std::string error = ErrorOf([&] { WriteAll(places.NewFiles(), faults.Call()); });
        const std::string lost = places.Path("a").string() + " could not be put back (Operation not permitted), " +
                                 (exchangeFails ? "its old contents are in " : "the old file is ");
        const std::size_t at = error.find(lost);
        ASSERT_NE(at, std::string::npos) << error;
        EXPECT_EQ(error.find("no file was changed"), std::string::npos) << error;
        const std::string kept = error.substr(at + lost.size());
        EXPECT_EQ(FileState(kept).contents, "old a\n") << kept;
        EXPECT_EQ(places.Others(), fs::path(kept).filename().string() + " ") << "only the old a is left";
    }
}

// A replaced file keeps its permission bits, but not the setuid, setgid or sticky bit, and carries
// the time at which it is written, so that the build compiles it again; a file where a link or
// nothing stood gets the umask's mode.
TEST(WriteAll, ReplacedFileKeepsItsMode)
{
    const mode_t mask = ::umask(022);
    for (const bool exchangeFails : {false, true}) {
        for (const mode_t mode : {0600, 0444, 0755, 04755, 02755, 01755}) {
            SCOPED_TRACE(std::to_string(mode) + (exchangeFails ? ", the file system cannot swap" : ""));
            const Places places;
            ASSERT_EQ(::chmod(places.Path("a").c_str(), mode), 0);
            ASSERT_EQ(FileState(places.Path("a")).mode, S_IFREG | mode);
            timespec started{};
            ::clock_gettime(CLOCK_REALTIME, &started);
            Faults faults;
            faults.exchangeFails = exchangeFails;
            ASSERT_EQ(ErrorOf([&] { WriteAll(places.NewFiles(), faults.Call()); }), "accepted");
            const auto now = places.Now();
            for (const char* name : {"a", "b", "c", "d"}) EXPECT_EQ(now.at(name).contents, std::string("new ") + name + "\n");
            EXPECT_EQ(now.at("a").mode, S_IFREG | (mode & 0777)) << std::oct << now.at("a").mode;
            // A file's time comes from a coarser clock than CLOCK_REALTIME: it can lag by a tick.
            EXPECT_GE(now.at("a").modified.tv_sec, started.tv_sec - 1) << "a keeps the old file's time";
            EXPECT_EQ(now.at("b").mode, S_IFREG | 0644) << std::oct << now.at("b").mode;
            EXPECT_EQ(now.at("c").mode, S_IFREG | 0644) << std::oct << now.at("c").mode;
            EXPECT_EQ(now.at("outside").contents, "outside\n");
            EXPECT_EQ(places.Others(), "") << "nothing of the run's own left";
        }
    }
    ::umask(mask);
}

// How a child process that ran `run` ended: the description of the signal that ended it
// ("Interrupt"), or "exit N".
template <class Run>
std::string EndOfChild(const Run& run)
{
    const pid_t child = ::fork();
    if (child == 0) {
        run();
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return "not run";
    if (WIFSIGNALED(status)) return ::strsignal(WTERMSIG(status));
    return "exit " + std::to_string(WEXITSTATUS(status));
}

// A signal raised at one step of a run, in a child process that keeps the signals' default
// action. Raised while the run writes its own files (a new and old, b new, c new and old, d new
// and old: seven), it stops the run before the next write: every file is the very same as
// before.
// Raised while they are put in place (four renames), it waits until all are: every file is new.
// Either way the process ends by the signal and nothing of the run's own is left. A signal the
// process ignores, as a build started under nohup ignores SIGHUP, does not stop the run.
TEST(WriteAll, ASignalLeavesEveryFileOldOrEveryFileNew)
{
    struct Case {
        int signal;
        bool ignored;
        int atWrite, atRename;  // the step, from 1, after which the signal is raised; 0 for none
        std::string end;
        bool allNew;
    };
    std::vector<Case> cases;
    for (int step = 1; step <= 7; ++step) cases.push_back({SIGINT, false, step, 0, ::strsignal(SIGINT), false});
    for (int step = 1; step <= 4; ++step) cases.push_back({SIGTERM, false, 0, step, ::strsignal(SIGTERM), true});
    cases.push_back({SIGHUP, false, 3, 0, ::strsignal(SIGHUP), false});
    cases.push_back({SIGHUP, false, 0, 2, ::strsignal(SIGHUP), true});
    cases.push_back({SIGHUP, true, 3, 0, "exit 0", true});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(::strsignal(c.signal)) + (c.ignored ? " (ignored)" : "") + " after write " +
                     std::to_string(c.atWrite) + ", rename " + std::to_string(c.atRename));
        const Places places;
        const auto before = places.Now();
        int steps[2];  // one byte from the child for each file of the run's own it writes
        ASSERT_EQ(::pipe(steps), 0);
        const std::string end = EndOfChild([&] {
            ::signal(c.signal, c.ignored ? SIG_IGN : SIG_DFL);
            int writes = 0, renames = 0;
            const RenameCall rename = [&](const std::string& from, const std::string& to, unsigned flags) {
                const int result = SystemRename(from, to, flags);
                if (++renames == c.atRename) ::raise(c.signal);
                return result;
            };
            const auto written = [&](const std::string&) {
                if (::write(steps[1], "w", 1) != 1) ::_exit(2);
                if (++writes == c.atWrite) ::raise(c.signal);
            };
            if (ErrorOf([&] { WriteAll(places.NewFiles(), rename, written); }) != "accepted") ::_exit(1);
        });
        ::close(steps[1]);
        char buffer[16];
        const ssize_t writes = ::read(steps[0], buffer, sizeof buffer);
        ::close(steps[0]);
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(writes, c.atWrite != 0 && !c.ignored ? c.atWrite : 7) << "a signal stops the run before the next write";
        const auto now = places.Now();
        if (c.allNew) {
            for (const char* name : {"a", "b", "c", "d"})
                EXPECT_EQ(now.at(name).contents, std::string("new ") + name + "\n") << name;
        } else {
            for (const char* name : {"a", "c", "d"}) ExpectSameFile(now.at(name), before.at(name), name);
            EXPECT_EQ(now.at("b").contents, "(missing)");
        }
        ExpectSameFile(now.at("outside"), before.at("outside"), "outside");
        EXPECT_EQ(places.Others(), "") << "nothing of the run's own left";
    }
}

// A file that appears where nothing stood while the run writes is not renamed over.
TEST(WriteAll, PutsANewFileOnlyWhereNothingStands)
{
    const Places places;
    RenameCall appearing = [&](const std::string& from, const std::string& to, unsigned flags) {
        if (to == places.Path("b").string()) std::ofstream(to, std::ios::binary) << "the user's b\n";
        return SystemRename(from, to, flags);
    };
    const std::string error = ErrorOf([&] { WriteAll(places.NewFiles(), appearing); });
    EXPECT_EQ(error, places.Path("b").string() + ":0: cannot be replaced (File exists); no file was changed");
    EXPECT_EQ(FileState(places.Path("b")).contents, "the user's b\n");
    EXPECT_EQ(FileState(places.Path("a")).contents, "old a\n");
    EXPECT_EQ(places.Others(), "");
}

// Where the folder cannot be locked, as on a network file system that has no locks, the run
// says so in one line and goes on without the lock, whether the lock fails at once or after the
// run has waited for it.
TEST(FolderLock, GoesOnWithoutALockTheFileSystemCannotTake)
{
    const TempFolder folder("lock");
    const std::string message = "tablegen: OUTDIR \"" + folder.path.string() +
                                "\" cannot be locked (No locks available); this run does not wait for others over it\n";
    const struct {
        int atOnce, afterWaiting;  // errno of the lock that does not wait and of the one that does
        std::string said;
    } cases[] = {
        {ENOLCK, 0, message},
        {EWOULDBLOCK, ENOLCK,
         "tablegen: waiting for another run over OUTDIR \"" + folder.path.string() + "\" to finish\n" + message},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const LockCall failing = [&](int, int operation) {
            errno = (operation & LOCK_NB) != 0 ? c.atOnce : c.afterWaiting;
            return -1;
        };
        testing::internal::CaptureStderr();
        const FolderLock lock("OUTDIR", folder.path.string(), failing);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
        EXPECT_FALSE(lock.Held());
    }
}

}  // namespace
