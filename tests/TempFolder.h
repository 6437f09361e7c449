// Folders for the tests that run the generator on files: one of this test process's own, what a
// folder holds, and what a test compares of one file.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

// `name`-PID under the test temporary folder: empty when made, removed with all it holds at the end.
struct TempFolder {
    explicit TempFolder(const std::string& name)
        : path(std::filesystem::path(testing::TempDir()) / (name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path path;
};

// Every entry of `folder`: its name and contents ("folder" for a folder).
inline std::map<std::string, std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string& contents = entries[entry.path().filename().string()];
        if (entry.is_directory()) {
            contents = "folder";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            contents.assign(std::istreambuf_iterator<char>(in), {});
        }
    }
    return entries;
}

// Whether the file system of `folder` swaps two files in one rename (RENAME_EXCHANGE): where it
// cannot, tablegen puts a file back from its copy instead of as the very same file.
inline bool SwapsFiles(const std::filesystem::path& folder)
{
    const std::filesystem::path a = folder / ".swap-a", b = folder / ".swap-b";
    std::ofstream(a) << "a";
    std::ofstream(b) << "b";
    const bool swaps = ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
    std::filesystem::remove(a);
    std::filesystem::remove(b);
    return swaps;
}

// What a test compares of a file: which file it is, its mode, its modification time, the time of
// its last change (a rename changes it), and its contents (a link's target for a link;
// "(missing)" where nothing stands).
struct FileState {
    explicit FileState(const std::filesystem::path& path)
    {
        struct stat status{};
        if (::lstat(path.c_str(), &status) != 0) {
            contents = "(missing)";
            return;
        }
        device = status.st_dev;
        inode = status.st_ino;
        mode = status.st_mode;
        modified = status.st_mtim;
        changed = status.st_ctim;
        if (S_ISLNK(status.st_mode)) {
            contents = "-> " + std::filesystem::read_symlink(path).string();
        } else {
            std::ifstream in(path, std::ios::binary);
            contents.assign(std::istreambuf_iterator<char>(in), {});
        }
    }

    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    timespec modified{}, changed{};
    std::string contents;
};

// Gives the file at `path` the mode `mode` and times of 2001-01-01, down to the nanosecond, as a
// file a user has kept a long time. A link gets the times itself, and keeps its mode.
inline void MakeOld(const std::filesystem::path& path, mode_t mode)
{
    if (!std::filesystem::is_symlink(path)) ::chmod(path.c_str(), mode);
    const timespec times[2] = {{978307200, 123456789}, {978307200, 987654321}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}
