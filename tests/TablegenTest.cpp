// tablegen run as the build runs it, in a child process: what it leaves on disk, its exit
// status and what it says on standard error when a file cannot be written or read.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/sysmacros.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Canon.h"
#include "Generate.h"
#include "TableFiles.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;  // the exit status; -1 when it did not exit
    int signal = 0;   // the signal that ended it, or 0
    std::string output;
    std::string errors;
};

// How the child runs: `fileSizeLimit` bytes at the most per file written, when not 0, and
// SIGXFSZ ignored or not, as a shell's `ulimit -f` and `trap '' XFSZ` leave it; in `folder`
// when not empty; as the user and group `user` when not 0; with its standard output to the file
// `output` when not empty (as `> /dev/full`), else to a file the test reads.
struct Setting {
    rlim_t fileSizeLimit = 0;
    bool ignoreFileSizeSignal = false;
    std::string folder;
    uid_t user = 0;
    std::string output;
};

// Everything readable from `fd` until it closes.
std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return text;
}

// A tablegen child that runs.
struct Running {
    pid_t child = -1;
    std::FILE* output = nullptr;  // its standard output
    int errors = -1;              // its standard error
    std::string errorsRead;       // what has been read of it
};

// Starts tablegen with `args`.
Running StartTablegen(const std::vector<std::string>& args, const Setting& setting = {})
{
    std::vector<char*> argv{const_cast<char*>(TABLEGEN)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The child's standard output to a file, its standard error through a pipe.
    Running running;
    running.output = std::tmpfile();
    int errors[2];
    if (running.output == nullptr || ::pipe(errors) != 0) return running;
    running.child = ::fork();
    if (running.child == 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        if (setting.fileSizeLimit != 0) limit.rlim_cur = setting.fileSizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, setting.ignoreFileSizeSignal ? SIG_IGN : SIG_DFL);
        const int output = setting.output.empty() ? ::fileno(running.output)
                                                  : ::open(setting.output.c_str(), O_WRONLY | O_CLOEXEC);
        if (output < 0 || ::dup2(output, STDOUT_FILENO) < 0) ::_exit(126);
        ::dup2(errors[1], STDERR_FILENO);
        ::close(errors[0]);
        ::close(errors[1]);
        if (!setting.folder.empty() && ::chdir(setting.folder.c_str()) != 0) ::_exit(126);
        if (setting.user != 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(setting.user) != 0 || ::setuid(setting.user) != 0))
            ::_exit(126);
        ::execv(TABLEGEN, argv.data());
        ::_exit(127);
    }
    ::close(errors[1]);
    running.errors = errors[0];
    return running;
}

// The next line the child writes on standard error, with its line break; less where the child
// closes it first, or writes nothing for a minute (a run that waits without saying so).
std::string ReadErrorLine(Running& running)
{
    std::string line;
    char byte = 0;
    pollfd ready{running.errors, POLLIN, 0};
    while (::poll(&ready, 1, 60000) == 1 && ::read(running.errors, &byte, 1) == 1) {
        line += byte;
        if (byte == '\n') break;
    }
    running.errorsRead += line;
    return line;
}

// Waits for the child to end; what it wrote and how it ended.
Outcome Finish(Running& running)
{
    Outcome outcome;
    if (running.errors < 0) return outcome;
    outcome.errors = running.errorsRead + ReadAll(running.errors);
    int status = 0;
    if (running.child > 0 && ::waitpid(running.child, &status, 0) == running.child) {
        if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    }
    std::rewind(running.output);
    outcome.output = ReadAll(::dup(::fileno(running.output)));
    std::fclose(running.output);
    return outcome;
}

// Runs tablegen with `args`.
Outcome RunTablegen(const std::vector<std::string>& args, const Setting& setting = {})
{
    Running running = StartTablegen(args, setting);
    return Finish(running);
}

// The names of the files that are not the same in `a` and `b`: missing from one, or different.
std::vector<std::string> Differing(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b)
{
    std::vector<std::string> names;
    for (const auto& [name, contents] : a)
        if (!b.contains(name) || b.at(name) != contents) names.push_back(name);
    for (const auto& [name, contents] : b)
        if (!a.contains(name)) names.push_back(name);
    return names;
}

std::vector<std::string> GenerateArguments(const fs::path& outDir)
{
    return {"generate", outDir.string(), std::string(RUBY_SOURCE_DIR) + "/table"};
}

// A copy of the table's block folders in `table`.
void CopyTable(const fs::path& table)
{
    fs::create_directories(table);
    for (const fs::path& file : TableDataFiles()) {
        const fs::path block = table / file.parent_path().filename();
        fs::create_directories(block);
        fs::copy_file(file, block / file.filename());
    }
}

// Whether `message` names a file of the run's own for `target`, `target`.tablegen-WHAT-XXXXXX,
// and goes on with `rest`.
bool NamesOwnFile(const std::string& message, const fs::path& target, const std::string& what,
                  const std::string& rest)
{
    const std::string prefix = target.string() + ".tablegen-" + what + "-";
    if (message.size() != prefix.size() + 6 + rest.size() || message.rfind(prefix, 0) != 0) return false;
    for (std::size_t i = prefix.size(); i < prefix.size() + 6; ++i)
        if (!std::isalnum(static_cast<unsigned char>(message[i]))) return false;
    return message.compare(prefix.size() + 6, std::string::npos, rest) == 0;
}

TEST(Tablegen, GenerateThatCannotWriteLeavesEverySourceWhole)
{
    // Sources left from other data, so that they must be written again, and a limit on the size
    // of each file written. The new FillAllReadings.cpp (13 kB) fails while it is written, the
    // new FillReadings9FA4.cpp (654 bytes) only when it is flushed and closed. In the last case
    // the copy of the old FillReadings9FA4.cpp (20 kB) fails after the new FillReadings4E00.cpp
    // and both files for FillReadings4E00.cpp are written: those go too.
    const std::string stale = "// stale\n";
    const struct {
        std::map<std::string, std::string> stale;
        rlim_t limit;
        bool ignoreFileSizeSignal;
        std::string failed, what;
    } cases[] = {
        {{{"FillAllReadings.cpp", stale}}, 512, true, "FillAllReadings.cpp", "new"},
        {{{"FillReadings9FA4.cpp", stale}}, 512, true, "FillReadings9FA4.cpp", "new"},
        {{{"FillReadings9FA4.cpp", stale}}, 512, false, "FillReadings9FA4.cpp", "new"},
        {{{"FillReadings4E00.cpp", stale}, {"FillReadings9FA4.cpp", std::string(20000, 'x')}},
         16384, true, "FillReadings9FA4.cpp", "old"},
    };
    const TempFolder out("tablegen");
    const std::vector<std::string> args = GenerateArguments(out.path);
    ASSERT_EQ(RunTablegen(args).status, 0);
    const auto generated = FolderEntries(out.path);
    ASSERT_EQ(generated.size(), 211u);  // 210 routines and the list that calls them
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failed + " " + c.what + (c.ignoreFileSizeSignal ? ", SIGXFSZ ignored" : ""));
        auto before = generated;
        for (const auto& [name, contents] : c.stale) {
            before[name] = contents;
            std::ofstream(out.path / name, std::ios::binary) << contents;
        }
        Setting limited;
        limited.fileSizeLimit = c.limit;
        limited.ignoreFileSizeSignal = c.ignoreFileSizeSignal;
        const Outcome failed = RunTablegen(args, limited);
        EXPECT_EQ(failed.status, 1);
        EXPECT_TRUE(NamesOwnFile(failed.errors, out.path / c.failed, c.what,
                                 ":0: cannot be written (File too large); no file was changed\n"))
            << failed.errors;
        EXPECT_EQ(Differing(FolderEntries(out.path), before), std::vector<std::string>{})
            << "the old sources whole, no file of the run's own left";
        for (const auto& [name, contents] : c.stale)
            std::ofstream(out.path / name, std::ios::binary) << generated.at(name);
    }
    EXPECT_EQ(RunTablegen(args).status, 0);
    EXPECT_EQ(Differing(FolderEntries(out.path), generated), std::vector<std::string>{});
}

// Files of the user's beside the sources, under the names a run might have taken for its own,
// and a link to a file outside the folder: generate leaves them all as they are, and writes
// through no link. A source that is a link is replaced by a file.
TEST(Tablegen, GenerateTouchesNoFileOfTheUsers)
{
    const TempFolder temp("tablegen");
    const fs::path out = temp.path / "out";
    fs::create_directories(out);
    const std::vector<std::string> args = GenerateArguments(out);
    ASSERT_EQ(RunTablegen(args).status, 0);
    const auto generated = FolderEntries(out);
    const fs::path outside = temp.path / "outside";
    std::ofstream(outside, std::ios::binary) << "outside\n";
    // FillReadings4E64.cpp must be written again; FillReadings4EC8.cpp is a link to `outside`.
    std::ofstream(out / "FillReadings4E64.cpp", std::ios::binary) << "// stale\n";
    std::ofstream(out / "FillReadings4E64.cpp.old", std::ios::binary) << "the user's .old\n";
    std::ofstream(out / "FillReadings4E64.cpp.tmp", std::ios::binary) << "the user's .tmp\n";
    fs::create_symlink(outside, out / "FillReadings4E64.cpp.tablegen-new-");
    fs::remove(out / "FillReadings4EC8.cpp");
    fs::create_symlink(outside, out / "FillReadings4EC8.cpp");
    auto users = FolderEntries(out);
    for (const auto& [name, contents] : generated) users.erase(name);

    EXPECT_EQ(RunTablegen(args).status, 0);
    auto after = FolderEntries(out);
    for (const auto& [name, contents] : users) EXPECT_EQ(after[name], contents) << name;
    EXPECT_TRUE(fs::is_symlink(out / "FillReadings4E64.cpp.tablegen-new-"));
    for (const auto& [name, contents] : generated) {
        EXPECT_EQ(after[name], contents) << name;
        EXPECT_FALSE(fs::is_symlink(out / name)) << name;
    }
    EXPECT_EQ(after.size(), generated.size() + users.size()) << "nothing of the run's own left";
    std::string outsideNow;
    std::ifstream(outside, std::ios::binary) >> outsideNow;
    EXPECT_EQ(outsideNow, "outside");
}

// A folder of the user's that holds data files of another owner: the user cannot make a hard
// link to them, but can rename files in the folder, and that is all canon needs.
TEST(Tablegen, CanonReplacesFilesOfAnotherOwnerInTheUsersFolder)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give the folder to another user";
    constexpr uid_t kUser = 65534;
    const TempFolder temp("tablegen");
    const fs::path block = temp.path / "9A90-9FA5";
    fs::copy(fs::path(RUBY_SOURCE_DIR) / "table" / "9A90-9FA5", block);
    ASSERT_EQ(::chown(block.c_str(), kUser, kUser), 0);
    fs::permissions(temp.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    // Whole rows of the block with a Zhuyin of its own for U+9A90: 9A90.tsv changes.
    std::vector<std::string> rows = WholeRows("9A90-9FA5");
    const std::vector<std::string> fields = tablegen::SplitTabs(rows[0]);
    rows[0] = WithZhuyin(rows[0], "ㄅ");
    std::ofstream(temp.path / "FULL", std::ios::binary) << Joined(rows);
    auto expected = FolderEntries(block);
    expected["9A90.tsv"].replace(0, expected["9A90.tsv"].find('\n'),
                                 fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t" + fields[3] + "\tㄅ");

    Setting asUser;
    asUser.user = kUser;
    const Outcome outcome = RunTablegen({"canon", (temp.path / "FULL").string(), block.string()}, asUser);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(Differing(FolderEntries(block), expected), std::vector<std::string>{});
}

// The sources of the generated folder `out` with FillReadings4E00.cpp stale, of mode 0600 and
// dated 2001, and FillReadings4E64.cpp gone: a run writes both.
void MakeTwoSourcesOld(const fs::path& out)
{
    const fs::path first = out / "FillReadings4E00.cpp";
    std::ofstream(first, std::ios::binary) << "// stale\n";
    MakeOld(first, 0600);
    fs::remove(out / "FillReadings4E64.cpp");
}

// A folder at a later source's place stops generate before it replaces anything: the earlier
// source is the very same file as before. Without the folder, the run replaces the source and
// keeps its mode.
TEST(Tablegen, GenerateRefusesAFolderAtASourcesPlaceAndKeepsTheModeOfWhatItReplaces)
{
    const TempFolder out("tablegen");
    const std::vector<std::string> args = GenerateArguments(out.path);
    ASSERT_EQ(RunTablegen(args).status, 0);
    const auto generated = FolderEntries(out.path);
    MakeTwoSourcesOld(out.path);
    fs::remove(out.path / "FillReadings4EC8.cpp");
    fs::create_directories(out.path / "FillReadings4EC8.cpp");
    const auto before = FolderEntries(out.path);
    const FileState was(out.path / "FillReadings4E00.cpp");

    const Outcome refused = RunTablegen(args);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.errors, (out.path / "FillReadings4EC8.cpp").string() +
                                  ":0: cannot be replaced (it is a folder); no file was changed\n");
    EXPECT_EQ(Differing(FolderEntries(out.path), before), std::vector<std::string>{});
    const FileState is(out.path / "FillReadings4E00.cpp");
    EXPECT_EQ(is.inode, was.inode);
    EXPECT_EQ(is.mode, was.mode);
    EXPECT_EQ(is.modified.tv_sec, was.modified.tv_sec);
    EXPECT_EQ(is.changed.tv_sec, was.changed.tv_sec);
    EXPECT_EQ(is.changed.tv_nsec, was.changed.tv_nsec) << "renamed or changed";

    fs::remove(out.path / "FillReadings4EC8.cpp");
    EXPECT_EQ(RunTablegen(args).status, 0);
    EXPECT_EQ(Differing(FolderEntries(out.path), generated), std::vector<std::string>{});
    EXPECT_EQ(FileState(out.path / "FillReadings4E00.cpp").mode, S_IFREG | 0600);
}

// In a folder where anyone may create files but only an owner may replace them (mode 1777),
// run as one user over another owner's later source: that source cannot be replaced, and the
// earlier ones are taken back: the user's source is the very same file with its contents, mode
// and time, and the source the run created is gone.
TEST(Tablegen, GenerateTakesBackWhatItReplacedWhenALaterSourceIsAnotherOwners)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run as another user";
    constexpr uid_t kUser = 65534;
    const TempFolder temp("tablegen");
    if (!SwapsFiles(temp.path)) GTEST_SKIP() << "the file system cannot swap two files";
    const fs::path out = temp.path / "out";
    fs::create_directories(out);
    const std::vector<std::string> args = GenerateArguments(out);
    ASSERT_EQ(RunTablegen(args).status, 0);
    MakeTwoSourcesOld(out);
    ASSERT_EQ(::chown((out / "FillReadings4E00.cpp").c_str(), kUser, kUser), 0);
    std::ofstream(out / "FillReadings4EC8.cpp", std::ios::binary) << "// stale, root's\n";
    ASSERT_EQ(::chmod(out.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(temp.path.c_str(), 0755), 0);
    const auto before = FolderEntries(out);
    const FileState was(out / "FillReadings4E00.cpp");

    Setting asUser;
    asUser.user = kUser;
    const Outcome refused = RunTablegen(args, asUser);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.errors, (out / "FillReadings4EC8.cpp").string() +
                                  ":0: cannot be replaced (Operation not permitted); no file was changed\n");
    EXPECT_EQ(Differing(FolderEntries(out), before), std::vector<std::string>{})
        << "FillReadings4E64.cpp gone, nothing of the run's own left";
    const FileState is(out / "FillReadings4E00.cpp");
    EXPECT_EQ(is.inode, was.inode) << "the very same file";
    EXPECT_EQ(is.mode, was.mode);
    EXPECT_EQ(is.modified.tv_sec, was.modified.tv_sec);
}

// Runs over one folder take turns, as two builds in one build tree or two canon runs over one
// block folder would start them. While another holds the folder's lock, a run says so in one
// line and changes nothing; a signal ends it then as it ends other programs. Two runs started
// together end, once the lock is free, with status 0 and every file new: the second sees what
// the first left and has nothing more to change. The block folder lacks 9FA4.tsv, and FULL
// changes the first row of every routine; the generated folder has one source stale and
// another gone.
TEST(Tablegen, RunsOverOneFolderTakeTurns)
{
    const TempFolder temp("tablegen");
    const fs::path block = temp.path / "9A90-9FA5";
    fs::copy(fs::path(RUBY_SOURCE_DIR) / "table" / "9A90-9FA5", block);
    fs::remove(block / "9FA4.tsv");
    std::vector<std::string> rows = WholeRows("9A90-9FA5");
    for (std::size_t i = 0; i < rows.size(); i += 100) rows[i] = WithZhuyin(rows[i], "ㄅ");
    const std::string full = Joined(rows);
    const fs::path fullPath = temp.path / "FULL";
    std::ofstream(fullPath, std::ios::binary) << full;
    std::map<std::string, std::string> canonical;
    for (const auto& [path, contents] : tablegen::CanonFiles(fullPath.string(), full, block.string()))
        canonical[fs::path(path).filename().string()] = contents;
    ASSERT_EQ(Differing(FolderEntries(block), canonical).size(), 14u) << "every one of the 14 files changes";

    const fs::path out = temp.path / "out";
    fs::create_directories(out);
    const std::vector<std::string> generate = GenerateArguments(out);
    ASSERT_EQ(RunTablegen(generate).status, 0);
    const auto generated = FolderEntries(out);
    MakeTwoSourcesOld(out);

    const struct {
        fs::path folder;
        std::string argument;
        std::vector<std::string> args;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {block, "BLOCKDIR", {"canon", fullPath.string(), block.string()}, canonical},
        {out, "OUTDIR", generate, generated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const std::string waiting =
            "tablegen: waiting for another run over " + c.argument + " \"" + c.folder.string() + "\" to finish\n";
        const auto before = FolderEntries(c.folder);
        const int lock = ::open(c.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(::flock(lock, LOCK_EX), 0);

        Running interrupted = StartTablegen(c.args);
        EXPECT_EQ(ReadErrorLine(interrupted), waiting);
        ::kill(interrupted.child, SIGINT);
        const Outcome ended = Finish(interrupted);
        EXPECT_EQ(ended.signal, SIGINT);
        EXPECT_EQ(ended.errors, waiting);

        Running first = StartTablegen(c.args), second = StartTablegen(c.args);
        EXPECT_EQ(ReadErrorLine(first), waiting);
        EXPECT_EQ(ReadErrorLine(second), waiting);
        EXPECT_EQ(Differing(FolderEntries(c.folder), before), std::vector<std::string>{})
            << "changed while another run holds the folder";
        ::close(lock);
        for (Running* run : {&first, &second}) {
            const Outcome outcome = Finish(*run);
            EXPECT_EQ(outcome.status, 0);
            EXPECT_EQ(outcome.errors, waiting);
        }
        EXPECT_EQ(Differing(FolderEntries(c.folder), c.expected), std::vector<std::string>{})
            << "every file new, nothing of the runs' own left";
    }
}

// Run in a folder of its own, with an empty block folder and a data file in it: a file that cannot
// be read, or is missing from the block folder, stops it with status 1, a bad or empty argument or
// an unknown option with status 2, before anything is written (an empty OUTDIR would be the
// working folder). --help prints the usage, after a command too.
TEST(Tablegen, RefusesWhatItCannotReadAndBadArgumentsInOneLine)
{
    const TempFolder temp("tablegen");
    const std::string folder = temp.path.string();
    const std::string block = (temp.path / "9A90-9FA5").string();
    fs::create_directories(block);
    const std::string data = (temp.path / "9FA4.tsv").string();
    fs::copy_file(fs::path(RUBY_SOURCE_DIR) / "table" / "9A90-9FA5" / "9FA4.tsv", data);
    const auto before = FolderEntries(temp.path);
    const std::string emptyBlock = block + ":0: missing: the block folder of the rows U+9A90 to U+9FA5; restore it, as "
                                           "git checkout HEAD -- " + block + " does\n";
    const std::string usage = "usage: tablegen generate OUTDIR TABLEDIR | tablegen check TABLEDIR | "
                              "tablegen full BLOCKDIR | tablegen canon FULL BLOCKDIR | tablegen --help\n";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string output, errors;
    } cases[] = {
        {{"canon", folder, block}, 1, "", folder + ":0: cannot be read (Is a directory)\n"},
        {{"canon", folder + "/\x1B[31mFULL\n", block}, 1, "",
         folder + "/\\x1B[31mFULL\\x0A:0: cannot be read (No such file or directory)\n"},
        {{"canon", folder, folder}, 2, "",
         "tablegen: BLOCKDIR \"" + folder + "\" is not named after a block's range, as 4E00-5377\n"},
        {{"canon", "", block}, 2, "", "tablegen: FULL \"\" is empty\n"},
        {{"canon", data, ""}, 2, "", "tablegen: BLOCKDIR \"\" is empty\n"},
        {{"generate", "", folder}, 2, "", "tablegen: OUTDIR \"\" is empty\n"},
        {{"generate", block, ""}, 2, "", "tablegen: TABLEDIR \"\" is empty\n"},
        {{"generate", block, data}, 2, "", "tablegen: TABLEDIR \"" + data + "\" is not a folder\n"},
        {{"generate", block, folder, data}, 2, "", usage},
        {{"generate", data, data}, 2, "", "tablegen: OUTDIR \"" + data + "\" is not a folder\n"},
        {{"generate", folder + "/none", data}, 2, "", "tablegen: OUTDIR \"" + folder + "/none\" does not exist\n"},
        {{"full", ""}, 2, "", "tablegen: BLOCKDIR \"\" is empty\n"},
        {{"full", data}, 2, "",
         "tablegen: BLOCKDIR \"" + data + "\" is not named after a block's range, as 4E00-5377\n"},
        {{"full", folder + "/none/9A90-9FA5/"}, 2, "",
         "tablegen: BLOCKDIR \"" + folder + "/none/9A90-9FA5/\" does not exist\n"},
        {{"full", block + "/"}, 1, "", emptyBlock},
        {{"full", block, block}, 2, "", usage},
        {{"check", ""}, 2, "", "tablegen: TABLEDIR \"\" is empty\n"},
        {{"check", data}, 2, "", "tablegen: TABLEDIR \"" + data + "\" is not a folder\n"},
        {{"check", folder}, 1, "", "tablegen: no data files; the table needs the routines of U+4E00 to U+9FA5\n"},
        {{"canon", data}, 2, "", usage},
        {{"check"}, 2, "", usage},
        {{"check", folder, folder}, 2, "", usage},
        {{"frobnicate"}, 2, "", usage},
        {{}, 2, "", usage},
        {{"generate", "--frobnicate", data}, 2, "", "tablegen: unknown option \"--frobnicate\"; " + usage},
        {{"canon", data, "-x\x1B"}, 2, "", "tablegen: unknown option \"-x\\x1B\"; " + usage},
        {{"--help"}, 0, "usage: tablegen generate OUTDIR TABLEDIR", ""},
        {{"-h"}, 0, "usage: tablegen generate OUTDIR TABLEDIR", ""},
        {{"generate", "--help"}, 0, "usage: tablegen generate OUTDIR TABLEDIR", ""},
        {{"generate", block, data, "--help"}, 0, "usage: tablegen generate OUTDIR TABLEDIR", ""},
        {{"canon", data, "-h"}, 0, "usage: tablegen generate OUTDIR TABLEDIR", ""},
        {{"check", "--frobnicate", "--help"}, 0, "usage: tablegen generate OUTDIR TABLEDIR", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errors + c.output);
        Setting inFolder;
        inFolder.folder = folder;
        const Outcome outcome = RunTablegen(c.args, inFolder);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.errors, c.errors);
        EXPECT_EQ(outcome.output.rfind(c.output, 0), 0u) << outcome.output;
        EXPECT_EQ(outcome.output.empty(), c.output.empty()) << outcome.output;
        EXPECT_EQ(FolderEntries(temp.path), before);
        EXPECT_TRUE(fs::is_empty(block));
    }
}

// A run of tablegen's own code (generate or canon, as main runs them) in a child process, that
// stops after each file of its own is written and before each rename, and says so, until the
// test lets it go on. What it writes on standard error is read through a pipe.
class SteppedRun {
public:
    using Seams = std::function<void(const tablegen::RenameCall&, const tablegen::WrittenCall&)>;

    explicit SteppedRun(const Seams& run)
    {
        int steps[2], go[2], errors[2];
        if (::pipe(steps) != 0 || ::pipe(go) != 0 || ::pipe(errors) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(steps[0]);
            ::close(go[1]);
            ::dup2(errors[1], STDERR_FILENO);
            const auto step = [&](const std::string& what) {
                const std::string line = what + "\n";
                if (::write(steps[1], line.data(), line.size()) < 0) ::_exit(125);
                char byte = 0;
                if (::read(go[0], &byte, 1) < 0) ::_exit(125);
            };
            try {
                run([&](const std::string& from, const std::string& to, unsigned flags) {
                    step("rename " + from);
                    return tablegen::SystemRename(from, to, flags);
                },
                    [&](const std::string& own) { step("written " + own); });
            } catch (const tablegen::DataError& error) {
                std::cerr << error.message << std::endl;
                ::_exit(error.status);
            }
            ::_exit(0);
        }
        ::close(steps[1]);
        ::close(go[0]);
        ::close(errors[1]);
        steps_ = steps[0];
        go_ = go[1];
        errors_ = errors[0];
    }
    ~SteppedRun()
    {
        for (const int fd : {steps_, go_, errors_})
            if (fd >= 0) ::close(fd);
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }
    SteppedRun(const SteppedRun&) = delete;
    SteppedRun& operator=(const SteppedRun&) = delete;

    pid_t Child() const { return child_; }

    // What comes first: the child's next step ("written NAME", "rename NAME"), or a line on its
    // standard error ("error: LINE"); "ended" when it has ended, "silent" when it says nothing
    // for a minute (it waits without saying so).
    std::string Next()
    {
        pollfd ready[] = {{steps_, POLLIN, 0}, {errors_, POLLIN, 0}};
        if (::poll(ready, 2, 60000) <= 0) return "silent";
        if (ready[1].revents != 0) {
            const std::string line = ReadLine(errors_);
            if (!line.empty()) return "error: " + line;
        }
        const std::string line = ReadLine(steps_);
        return line.empty() ? "ended" : line;
    }

    // Lets the child go on from the step it stopped at.
    void GoOn()
    {
        if (::write(go_, "g", 1) != 1) ADD_FAILURE() << "the child cannot be let go on";
    }

    // Lets the child go on from every step to its end; how it ended (0: exit status 0).
    int Finish()
    {
        ::close(go_);
        go_ = -1;
        int status = 0;
        const pid_t ended = ::waitpid(child_, &status, 0);
        child_ = -1;
        return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // One line from `fd` without its line break; empty at its end.
    static std::string ReadLine(int fd)
    {
        std::string line;
        char byte = 0;
        while (::read(fd, &byte, 1) == 1 && byte != '\n') line += byte;
        return line;
    }

    pid_t child_ = -1;
    int steps_ = -1, go_ = -1, errors_ = -1;
};

// The processes that hold the flock(2) lock on `folder`, and those that wait for it, as
// /proc/locks lists them.
struct FolderLocks {
    std::set<pid_t> holders, waiters;
};
FolderLocks LocksOn(const fs::path& folder)
{
    struct stat status{};
    ::stat(folder.c_str(), &status);
    char device[64];
    std::snprintf(device, sizeof device, "%02x:%02x:%lu", major(status.st_dev), minor(status.st_dev),
                  static_cast<unsigned long>(status.st_ino));
    FolderLocks locks;
    std::ifstream list("/proc/locks");
    for (std::string line; std::getline(list, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, file;
        pid_t pid = 0;
        fields >> number >> kind;
        const bool waits = kind == "->";
        if (waits) fields >> kind;
        fields >> mode >> access >> pid >> file;
        if (kind == "FLOCK" && access == "WRITE" && file == device) (waits ? locks.waiters : locks.holders).insert(pid);
    }
    return locks;
}

// The entries of `folder` that are files of a run's own (NAME.tablegen-…).
std::set<std::string> OwnFiles(const fs::path& folder)
{
    std::set<std::string> own;
    for (const auto& [name, contents] : FolderEntries(folder))
        if (name.find(".tablegen-") != std::string::npos) own.insert((folder / name).string());
    return own;
}

// A data file of the table written at `to` (in a folder named after its block), with the stroke
// count of its first row `strokes`.
void WithFirstStrokes(const fs::path& file, const fs::path& to, const std::string& strokes)
{
    std::string text;
    tablegen::ReadWholeFile(file.string(), text);
    const std::size_t end = text.find('\n');
    std::vector<std::string> fields = tablegen::SplitTabs(text.substr(0, end));
    fields[3] = strokes;
    fs::create_directories(to.parent_path());
    std::ofstream(to, std::ios::binary) << JoinTabs(fields) + text.substr(end);
}

// Two runs of tablegen's own over one folder, for generate and for canon: the first (A) is
// stopped at each step while it has files of its own (each written, each rename), and the second
// (B) is started at A's first step. At every step of A, A holds the folder's lock and B waits for
// it, having said so; B writes nothing until A has ended; when B goes on, nothing of A's own is
// left; and B, which read what stands in the folder only once it held the lock, leaves every file
// as its data make it. A changes two files; B puts the first back as it was before A, and changes
// the second and a third, so that a run that read the folder before it waited would keep A's
// first file.
TEST(Tablegen, TwoRunsOverOneFolderKeepApartForTheWholeOfEach)
{
    if (!std::ifstream("/proc/locks")) GTEST_SKIP() << "/proc/locks cannot be read";
    const TempFolder temp("tablegen");
    // generate: A with the routines of U+4E00 and U+4E64 changed, B with those of U+4E64 and U+4EC8:
    // their first rows with stroke counts no row of the table has. Each runs as the build runs it,
    // over "table" in a folder of its own, so that the other sources are the same for both.
    const fs::path inA = temp.path / "a", inB = temp.path / "b";
    CopyTable(inA / "table");
    CopyTable(inB / "table");
    const fs::path block = fs::path(RUBY_SOURCE_DIR) / "table" / "4E00-5377";
    WithFirstStrokes(block / "4E00.tsv", inA / "table" / "4E00-5377" / "4E00.tsv", "98");
    WithFirstStrokes(block / "4E64.tsv", inA / "table" / "4E00-5377" / "4E64.tsv", "98");
    WithFirstStrokes(block / "4E64.tsv", inB / "table" / "4E00-5377" / "4E64.tsv", "99");
    WithFirstStrokes(block / "4EC8.tsv", inB / "table" / "4E00-5377" / "4EC8.tsv", "99");
    const fs::path out = temp.path / "out", outB = temp.path / "outB";
    fs::create_directories(out);
    fs::create_directories(outB);
    Setting inSource, inFolderB;
    inSource.folder = RUBY_SOURCE_DIR;
    inFolderB.folder = inB.string();
    ASSERT_EQ(RunTablegen({"generate", out.string(), "table"}, inSource).status, 0);
    ASSERT_EQ(RunTablegen({"generate", outB.string(), "table"}, inFolderB).status, 0);

    // canon: A with its own Zhuyin for the first rows of the first two routines, B for those of
    // the second and third.
    const fs::path blockDir = temp.path / "9A90-9FA5", blockB = temp.path / "b" / "9A90-9FA5";
    fs::copy(fs::path(RUBY_SOURCE_DIR) / "table" / "9A90-9FA5", blockDir);
    fs::copy(fs::path(RUBY_SOURCE_DIR) / "table" / "9A90-9FA5", blockB);
    std::vector<std::string> rowsA = WholeRows("9A90-9FA5"), rowsB = rowsA;
    rowsA[0] = WithZhuyin(rowsA[0], "ㄅ");
    rowsA[100] = WithZhuyin(rowsA[100], "ㄅ");
    rowsB[100] = WithZhuyin(rowsB[100], "ㄆ");
    rowsB[200] = WithZhuyin(rowsB[200], "ㄆ");
    const fs::path fullA = temp.path / "FULL-A", fullB = temp.path / "FULL-B";
    std::ofstream(fullA, std::ios::binary) << Joined(rowsA);
    std::ofstream(fullB, std::ios::binary) << Joined(rowsB);
    tablegen::Canonicalize(fullB.string(), blockB.string());

    using Seams = SteppedRun::Seams;
    const struct {
        std::string command;
        fs::path folder;
        std::string argument;
        Seams a, b;
        fs::path expected;  // a folder that holds what B alone writes
    } cases[] = {
        {"generate", out, "OUTDIR",
         [&](const auto& rename, const auto& written) {
             fs::current_path(inA);  // in the child that runs it
             tablegen::Generate(out.string(), "table", rename, written);
         },
         [&](const auto& rename, const auto& written) {
             fs::current_path(inB);
             tablegen::Generate(out.string(), "table", rename, written);
         },
         outB},
        {"canon", blockDir, "BLOCKDIR",
         [&](const auto& rename, const auto& written) {
             tablegen::Canonicalize(fullA.string(), blockDir.string(), rename, written);
         },
         [&](const auto& rename, const auto& written) {
             tablegen::Canonicalize(fullB.string(), blockDir.string(), rename, written);
         },
         blockB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string waiting = "error: tablegen: waiting for another run over " + c.argument + " \"" +
                                    c.folder.string() + "\" to finish";
        SteppedRun a(c.a);
        std::string step = a.Next();
        ASSERT_EQ(step.rfind("written ", 0), 0u) << step;
        SteppedRun b(c.b);
        const std::string first = b.Next();
        EXPECT_EQ(first, waiting) << "B went on while A held the folder";
        // B says so before it calls flock(2): a minute at the most for it to get there.
        for (int wait = 0; first == waiting && wait < 60000 && LocksOn(c.folder).waiters.count(b.Child()) == 0;
             ++wait)
            ::usleep(1000);
        int steps = 0;
        for (; step != "ended"; step = a.Next()) {
            ASSERT_TRUE(step.rfind("written ", 0) == 0 || step.rfind("rename ", 0) == 0) << step;
            ++steps;
            const FolderLocks locks = LocksOn(c.folder);
            EXPECT_EQ(locks.holders, std::set<pid_t>{a.Child()}) << "at A's " << step;
            EXPECT_EQ(locks.waiters, std::set<pid_t>{b.Child()}) << "at A's " << step;
            a.GoOn();
        }
        EXPECT_EQ(steps, 6) << "A writes two new files and two copies, and puts two in place";
        EXPECT_EQ(a.Finish(), 0);

        step = b.Next();
        ASSERT_EQ(step.rfind("written ", 0), 0u) << step;
        EXPECT_EQ(OwnFiles(c.folder), std::set<std::string>{step.substr(8)}) << "A's own files left";
        EXPECT_EQ(b.Finish(), 0);
        EXPECT_EQ(Differing(FolderEntries(c.folder), FolderEntries(c.expected)), std::vector<std::string>{})
            << "every file as B's data make it, nothing of the runs' own left";
    }
}

// full prints a block's rows from its data files, written out whole as canon takes them, so that
// full then canon goes from the data files to the data files: an edit to a data file that no build
// has read is kept, and with nothing edited no file is written, not even one of the run's own.
// Output that cannot be written ends full with one line and status 1.
TEST(Tablegen, FullThenCanonKeepsTheDataFilesAsTheyAre)
{
    const TempFolder temp("tablegen");
    const fs::path block = temp.path / "9A90-9FA5", full = temp.path / "FULL";
    fs::copy(fs::path(RUBY_SOURCE_DIR) / "table" / "9A90-9FA5", block);
    const auto canon = [&](const std::string& rows) {
        std::ofstream(full, std::ios::binary) << rows;
        return RunTablegen({"canon", full.string(), block.string()}).status;
    };

    std::map<std::string, FileState> before;
    for (const auto& [name, contents] : FolderEntries(block)) before.emplace(name, FileState(block / name));
    struct stat folderBefore{}, folderAfter{};
    ::stat(block.c_str(), &folderBefore);
    const Outcome unedited = RunTablegen({"full", block.string() + "/"});
    EXPECT_EQ(unedited.status, 0);
    EXPECT_EQ(unedited.errors, "");
    EXPECT_EQ(unedited.output, Joined(WholeRows("9A90-9FA5")));
    EXPECT_EQ(canon(unedited.output), 0);
    for (const auto& [name, was] : before) {
        const FileState is(block / name);
        EXPECT_EQ(is.inode, was.inode) << name;
        EXPECT_EQ(is.changed.tv_sec, was.changed.tv_sec) << name;
        EXPECT_EQ(is.changed.tv_nsec, was.changed.tv_nsec) << name << " written";
    }
    ::stat(block.c_str(), &folderAfter);
    EXPECT_EQ(folderAfter.st_mtim.tv_sec, folderBefore.st_mtim.tv_sec);
    EXPECT_EQ(folderAfter.st_mtim.tv_nsec, folderBefore.st_mtim.tv_nsec) << "a file made or removed in the block";

    // The first row of 9A90.tsv edited in its data file; in the rows full then prints, the first
    // row of the next routine, U+9AF4, given a Zhuyin of its own.
    WithFirstStrokes(block / "9A90.tsv", block / "9A90.tsv", "98");
    auto expected = FolderEntries(block);
    expected["9AF4.tsv"].insert(expected["9AF4.tsv"].find('\n'), "\tㄅ");
    const Outcome edited = RunTablegen({"full", block.string()});
    EXPECT_EQ(edited.status, 0);
    std::vector<std::string> rows;
    std::istringstream lines(edited.output);
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 1302u);
    rows[100] = WithZhuyin(rows[100], "ㄅ");
    EXPECT_EQ(canon(Joined(rows)), 0);
    EXPECT_EQ(Differing(FolderEntries(block), expected), std::vector<std::string>{});

    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Setting toFull;
    toFull.output = "/dev/full";
    const Outcome noSpace = RunTablegen({"full", block.string()}, toFull);
    EXPECT_EQ(noSpace.status, 1);
    EXPECT_EQ(noSpace.errors, "tablegen: the rows cannot be written to standard output (No space left on device)\n");
}

// check reads the table's data files, TABLEDIR/*-*/*.tsv, as generate reads them, and writes
// nothing: it passes the table, and names the line of a bad row, a data file missing from its
// block's folder, and the block folder missing at the end of the table. Files whose names do not
// end in .tsv, and folders without "-" in their names, are no concern of it.
TEST(Tablegen, CheckNamesTheFaultOfTheTableInOneLine)
{
    const TempFolder temp("tablegen");
    const fs::path table = temp.path / "table";
    CopyTable(table);
    fs::create_directories(table / "gen");
    std::ofstream(table / "README.md") << "notes\n";
    std::ofstream(table / "gen" / "4E00.tsv") << "not a data file\n";
    std::ofstream(table / "6958-6ECF" / "6C14.tsv.orig") << "not a data file\n";
    Setting inFolder;
    inFolder.folder = temp.path.string();
    const auto Run = [&] {
        const auto before = FolderEntries(table / "6958-6ECF");
        const Outcome outcome = RunTablegen({"check", "table"}, inFolder);
        EXPECT_EQ(FolderEntries(table / "6958-6ECF"), before) << "written by check";
        EXPECT_EQ(outcome.output, "");
        return outcome;
    };
    const Outcome passed = Run();
    EXPECT_EQ(passed.status, 0);
    EXPECT_EQ(passed.errors, "");

    // Line 54 of 6C14.tsv, 汉 U+6C49, with its stroke count written with a leading zero.
    const fs::path routine = table / "6958-6ECF" / "6C14.tsv";
    std::string text;
    ASSERT_TRUE(tablegen::ReadWholeFile(routine.string(), text));
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size(); start = text.find('\n', start) + 1)
        lines.push_back(text.substr(start, text.find('\n', start) - start));
    ASSERT_EQ(lines.size(), 100u);
    std::vector<std::string> fields = tablegen::SplitTabs(lines[53]);
    ASSERT_EQ(fields[0], "U+6C49");
    const std::string strokes = fields[3];
    fields[3] = "0" + strokes;
    lines[53] = JoinTabs(fields);
    std::ofstream(routine, std::ios::binary) << Joined(lines);
    const Outcome bad = Run();
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.errors, "table/6958-6ECF/6C14.tsv:54: stroke count \"0" + strokes +
                              "\" has a leading zero; write " + strokes + "\n");
    std::ofstream(routine, std::ios::binary) << text;

    fs::rename(routine, temp.path / "6C14.tsv");
    const Outcome missing = Run();
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.errors, "table/6958-6ECF/6C14.tsv:0: missing: the data file of the rows U+6C14 to U+6C77; "
                              "restore it, as git checkout HEAD -- table/6958-6ECF/6C14.tsv does\n");
    fs::rename(temp.path / "6C14.tsv", routine);

    fs::rename(table / "9A90-9FA5", temp.path / "9A90-9FA5");
    const Outcome noLastBlock = Run();
    EXPECT_EQ(noLastBlock.status, 1);
    EXPECT_EQ(noLastBlock.errors, "table/9A90-9FA5:0: missing: the block folder of the rows U+9A90 to U+9FA5; "
                                  "restore it, as git checkout HEAD -- table/9A90-9FA5 does\n");
}

// Runs `command` with sh in `folder`, with git's variables that name a repository cleared, so
// that git works on the repository in `folder`; its exit status, and what it printed in `output`.
int Shell(const fs::path& folder, const std::string& command, std::string* output = nullptr)
{
    const std::string line = "unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE GIT_OBJECT_DIRECTORY GIT_COMMON_DIR; cd '" +
                             folder.string() + "' && " + command + " 2>&1";
    std::FILE* const pipe = ::popen(line.c_str(), "r");
    if (pipe == nullptr) return -1;
    std::string printed;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) printed.append(buffer, got);
    const int status = ::pclose(pipe);
    if (output) *output = printed;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Data files and block folders missing from a table under git, removed by rm alone or by git rm,
// are named with the command that restores them: run as written, it puts back what the last
// commit holds, so that the same run then passes and git sees nothing changed.
TEST(Tablegen, TheCommandForWhatIsMissingRestoresItFromGit)
{
    const TempFolder temp("restore");
    CopyTable(temp.path / "table");
    if (Shell(temp.path, "git init -q && git add table && git -c user.name=tablegen -c user.email=tablegen@localhost "
                         "-c commit.gpgsign=false commit -qm table") != 0)
        GTEST_SKIP() << "git cannot make a repository here";
    const std::vector<std::string> check = {"check", "table"};
    const struct {
        std::string remove;
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {"rm table/6958-6ECF/6C14.tsv", check,
         "table/6958-6ECF/6C14.tsv:0: missing: the data file of the rows U+6C14 to U+6C77; restore it, as git checkout "
         "HEAD -- table/6958-6ECF/6C14.tsv does"},
        {"git rm -q table/6958-6ECF/6C14.tsv", check,
         "table/6958-6ECF/6C14.tsv:0: missing: the data file of the rows U+6C14 to U+6C77; restore it, as git checkout "
         "HEAD -- table/6958-6ECF/6C14.tsv does"},
        {"rm -r table/6958-6ECF", check,
         "table/6958-6ECF:0: missing: the block folder of the rows U+6958 to U+6ECF; restore it, as git checkout HEAD "
         "-- table/6958-6ECF does"},
        {"git rm -rq table/6958-6ECF", check,
         "table/6958-6ECF:0: missing: the block folder of the rows U+6958 to U+6ECF; restore it, as git checkout HEAD "
         "-- table/6958-6ECF does"},
        {"rm table/6958-6ECF/*.tsv", check,
         "table/6958-6ECF:0: missing: the block folder of the rows U+6958 to U+6ECF; restore it, as git checkout HEAD "
         "-- table/6958-6ECF does"},
        {"git rm -q table/4E00-5377/*.tsv", check,
         "table/4E00-5377:0: missing: the block folder of the rows U+4E00 to U+5377; restore it, as git checkout HEAD "
         "-- table/4E00-5377 does"},
        {"rm -r table/9A90-9FA5", check,
         "table/9A90-9FA5:0: missing: the block folder of the rows U+9A90 to U+9FA5; restore it, as git checkout HEAD "
         "-- table/9A90-9FA5 does"},
        {"git rm -rq table/6958-6ECF table/6ED0-7447", check,
         "table/6958-6ECF:0: missing, with 1 more after it: the block folders of the rows U+6958 to U+7447; restore "
         "them, as git checkout HEAD -- table/6958-6ECF table/6ED0-7447 does"},
        {"rm -r table/6958-6ECF && git rm -q table/6ED0-7447/6ED0.tsv", check,
         "table/6958-6ECF:0: missing, with 1 more after it: the block folder and data file of the rows U+6958 to "
         "U+6F33; restore them, as git checkout HEAD -- table/6958-6ECF table/6ED0-7447/6ED0.tsv does"},
        {"git rm -q table/6958-6ECF/6C14.tsv && rm table/6958-6ECF/6C78.tsv", {"full", "table/6958-6ECF"},
         "table/6958-6ECF/6C14.tsv:0: missing, with 1 more after it: the data files of the rows U+6C14 to U+6CDB; "
         "restore them, as git checkout HEAD -- table/6958-6ECF/6C14.tsv table/6958-6ECF/6C78.tsv does"},
        {"rm table/6958-6ECF/*.tsv", {"full", "table/6958-6ECF/"},
         "table/6958-6ECF:0: missing: the block folder of the rows U+6958 to U+6ECF; restore it, as git checkout HEAD "
         "-- table/6958-6ECF does"},
    };
    Setting inFolder;
    inFolder.folder = temp.path.string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remove + " then tablegen " + c.args[0]);
        ASSERT_EQ(Shell(temp.path, c.remove), 0);
        const Outcome refused = RunTablegen(c.args, inFolder);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.errors, c.error + "\n");
        const std::string& error = refused.errors;  // the command as tablegen gives it, run as written
        const std::size_t as = error.rfind(", as ");
        ASSERT_NE(as, std::string::npos);
        ASSERT_EQ(error.compare(error.size() - 6, 6, " does\n"), 0);
        const std::string command = error.substr(as + 5, error.size() - as - 11);
        std::string said;
        EXPECT_EQ(Shell(temp.path, command, &said), 0) << command << ": " << said;
        const Outcome restored = RunTablegen(c.args, inFolder);
        EXPECT_EQ(restored.status, 0) << restored.errors;
        std::string changed;
        Shell(temp.path, "git status --porcelain", &changed);
        EXPECT_EQ(changed, "") << "after " << command;
        ASSERT_EQ(Shell(temp.path, "git reset -q --hard && git clean -qfd table"), 0);
    }
}

// Any .tsv file in the table's folders that is no data file of the table, as a copy left beside
// the data leaves it, stops check and generate alike with one line that names it and says what to
// do with it; nothing is written. A block's folder under another name, whose files no block's
// folder has, is told the name to take, and a file whose block's folder lacks it is told to go
// there, by name. Names that begin with "." are no data files and are left alone, as the shell's
// * leaves them out.
TEST(Tablegen, RefusesEveryOtherTsvFileInTheTablesFoldersByName)
{
    const TempFolder temp("tablegen");
    const fs::path table = temp.path / "table", out = temp.path / "out";
    CopyTable(table);
    fs::create_directories(out);
    const fs::path routine = table / "6958-6ECF" / "6C14.tsv";
    const std::string moveOut = "move it out of table/ or remove it";
    const struct {
        std::string what;
        std::function<void()> make;
        std::string error;
    } cases[] = {
        {"a copy beside the file", [&] { fs::copy_file(routine, table / "6958-6ECF" / "6C14.orig.tsv"); },
         "table/6958-6ECF/6C14.orig.tsv:0: no data file: the table reads only files named after their routine's "
         "first code point, as 6958.tsv; " + moveOut},
        {"a copy of the block's folder", [&] { fs::copy(table / "6958-6ECF", table / "6958-6ECF.bak"); },
         "table/6958-6ECF.bak:0: a folder of .tsv files that is no block of the table (a block's folder is named "
         "after its range, as 4E00-5377); " + moveOut},
        {"a copy in another block's folder", [&] { fs::copy_file(routine, table / "4E00-5377" / "6C14.tsv"); },
         "table/4E00-5377/6C14.tsv:0: the routine of U+6C14 lies outside the block 4E00-5377; its file is "
         "table/6958-6ECF/6C14.tsv: remove this copy"},
        {"the file moved to another block's folder", [&] { fs::rename(routine, table / "4E00-5377" / "6C14.tsv"); },
         "table/4E00-5377/6C14.tsv:0: the routine of U+6C14 lies outside the block 4E00-5377; move it into "
         "table/6958-6ECF"},
        {"the block's folder renamed", [&] { fs::rename(table / "6958-6ECF", table / "6958-6ECF.old"); },
         "table/6958-6ECF.old:0: the only data files of the block U+6958 to U+6ECF, in a folder not named after its "
         "range; rename it to table/6958-6ECF, as mv table/6958-6ECF.old table/6958-6ECF does"},
        {"the block's folder renamed to a range short of its files",
         [&] { fs::rename(table / "6958-6ECF", table / "6958-6ECE"); },
         "table/6958-6ECE:0: the only data files of the block U+6958 to U+6ECF, in a folder not named after its "
         "range; rename it to table/6958-6ECF, as mv table/6958-6ECE table/6958-6ECF does"},
        {"the file moved into a folder that is no block's",
         [&] {
             fs::create_directories(table / "6958-6ECF.bak");
             fs::rename(routine, table / "6958-6ECF.bak" / "6C14.tsv");
         },
         "table/6958-6ECF.bak/6C14.tsv:0: the data file of the routine of U+6C14, which table/6958-6ECF lacks; move "
         "it into table/6958-6ECF"},
        {"a copy in another block's folder, its own block's folder gone",
         [&] {
             fs::copy_file(routine, table / "4E00-5377" / "6C14.tsv");
             fs::remove_all(table / "6958-6ECF");
         },
         "table/4E00-5377/6C14.tsv:0: the routine of U+6C14 lies outside the block 4E00-5377, and the folder of its "
         "block, table/6958-6ECF, is missing; make it and move this file into it"},
        {"a name where no routine starts", [&] { fs::copy_file(routine, table / "6958-6ECF" / "6C15.tsv"); },
         "table/6958-6ECF/6C15.tsv:0: no data file: no filler routine starts at U+6C15; its row is in the file of "
         "the routine of U+6C14, 6C14.tsv; " + moveOut},
        {"a name outside the table", [&] { fs::copy_file(routine, table / "6958-6ECF" / "0000.tsv"); },
         "table/6958-6ECF/0000.tsv:0: no data file: U+0000 lies outside the table, U+4E00 to U+9FA5; " + moveOut},
        {"two copies",
         [&] {
             fs::copy_file(routine, table / "6958-6ECF" / "6C14.orig.tsv");
             fs::copy_file(routine, table / "9A90-9FA5" / "6C14.tsv");
         },
         "table/6958-6ECF/6C14.orig.tsv:0: no data file: the table reads only files named after their routine's "
         "first code point, as 6958.tsv; " + moveOut + " (and table/9A90-9FA5/6C14.tsv likewise)"},
        {"names that begin with \".\"",
         [&] {
             fs::copy(table / "6958-6ECF", table / ".6958-6ECF");
             fs::create_symlink("user@host.4242:1765600000", table / "6958-6ECF" / ".#6C14.tsv");
             std::ofstream(table / "6958-6ECF" / "._6C14.tsv") << "\0\5\26\7";
         },
         ""},
        {"files of other kinds", [&] { std::ofstream(table / "6958-6ECF" / "6C14.tsv~") << "backup\n"; }, ""},
    };
    Setting inFolder;
    inFolder.folder = temp.path.string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const auto before = FolderEntries(out);
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"check", "table"}, {"generate", out.string(), "table"}}) {
            const Outcome outcome = RunTablegen(args, inFolder);
            EXPECT_EQ(outcome.status, c.error.empty() ? 0 : 1) << args[0];
            EXPECT_EQ(outcome.errors, c.error.empty() ? "" : c.error + "\n") << args[0];
            if (!c.error.empty()) {
                EXPECT_EQ(FolderEntries(out), before) << "written by " << args[0];
            }
        }
        fs::remove_all(table);  // the table as it was, for the next case
        CopyTable(table);
    }
}

}  // namespace
