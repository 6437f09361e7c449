// Folders for the tests that run the generator on files: one of this test process's own, and
// what a folder holds.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <fcntl.h>
#include <stdio.h>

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
