// tablegen run as the build runs it, in a child process: what it leaves on disk, its exit
// status and what it says on standard error when a file cannot be written or read.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;  // the exit status; -1 when it did not exit
    std::string errors;
};

// Runs tablegen with `args`; `fileSizeLimit` bytes at the most per file written, when not 0, and
// SIGXFSZ ignored or not, as a shell's `ulimit -f` and `trap '' XFSZ` leave it.
Outcome RunTablegen(const std::vector<std::string>& args, rlim_t fileSizeLimit = 0,
                    bool ignoreFileSizeSignal = false)
{
    std::vector<char*> argv{const_cast<char*>(TABLEGEN)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int errors[2];
    if (::pipe(errors) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        if (fileSizeLimit != 0) limit.rlim_cur = fileSizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, ignoreFileSizeSignal ? SIG_IGN : SIG_DFL);
        ::dup2(errors[1], STDERR_FILENO);
        ::close(errors[0]);
        ::close(errors[1]);
        ::execv(TABLEGEN, argv.data());
        ::_exit(127);
    }
    ::close(errors[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t got; (got = ::read(errors[0], buffer, sizeof buffer)) > 0;)
        outcome.errors.append(buffer, static_cast<std::size_t>(got));
    ::close(errors[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        outcome.status = WEXITSTATUS(status);
    return outcome;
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
    std::vector<std::string> args{"generate", outDir.string()};
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(RUBY_SOURCE_DIR) / "table"))
        if (entry.path().extension() == ".tsv") args.push_back(entry.path().string());
    std::sort(args.begin() + 2, args.end());
    return args;
}

TEST(Tablegen, GenerateThatCannotWriteLeavesEverySourceWhole)
{
    // Files at most 512 bytes long: FillAllReadings.cpp (13 kB) fails while it is written,
    // FillReadings9FA4.cpp (654 bytes) only when it is flushed and closed.
    const struct {
        std::string stale;
        bool ignoreFileSizeSignal;
    } cases[] = {
        {"FillAllReadings.cpp", true},
        {"FillReadings9FA4.cpp", true},
        {"FillReadings9FA4.cpp", false},
    };
    const TempFolder out("tablegen");
    const std::vector<std::string> args = GenerateArguments(out.path);
    ASSERT_EQ(RunTablegen(args).status, 0);
    const auto generated = FolderEntries(out.path);
    ASSERT_EQ(generated.size(), 211u);  // 210 routines and the list that calls them
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stale + (c.ignoreFileSizeSignal ? ", SIGXFSZ ignored" : ""));
        // A source left from other data, so that it must be written again.
        auto before = generated;
        before[c.stale] = "// stale\n";
        std::ofstream(out.path / c.stale, std::ios::binary) << before[c.stale];
        const Outcome failed = RunTablegen(args, 512, c.ignoreFileSizeSignal);
        EXPECT_EQ(failed.status, 1);
        EXPECT_EQ(failed.errors, (out.path / c.stale).string() +
                                     ":0: cannot be written (File too large); no file was changed\n");
        EXPECT_EQ(Differing(FolderEntries(out.path), before), std::vector<std::string>{})
            << "the old source whole, no temporary left";
        std::ofstream(out.path / c.stale, std::ios::binary) << generated.at(c.stale);
    }
    EXPECT_EQ(RunTablegen(args).status, 0);
    EXPECT_EQ(Differing(FolderEntries(out.path), generated), std::vector<std::string>{});
}

TEST(Tablegen, CanonThatCannotReadSaysSoInOneLine)
{
    const TempFolder temp("tablegen");
    const std::string folder = temp.path.string();
    const std::string block = (temp.path / "9A90-9FA5").string();
    fs::create_directories(block);
    const struct {
        std::vector<std::string> args;
        std::string errors;
    } cases[] = {
        {{"canon", folder, block}, folder + ":0: cannot be read (Is a directory)\n"},
        {{"canon", folder + "/\x1B[31mFULL\n", block},
         folder + "/\\x1B[31mFULL\\x0A:0: cannot be read (No such file or directory)\n"},
        {{"canon", folder, folder}, "tablegen: BLOCKDIR \"" + folder + "\" is not named after a block's "
                                    "range, as 4E00-5377\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errors);
        const Outcome outcome = RunTablegen(c.args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.errors, c.errors);
        EXPECT_TRUE(fs::is_empty(block));
    }
}

}  // namespace
