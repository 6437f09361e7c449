// The table's data files as the build takes them, a block's rows written out whole, and what
// tablegen says when it refuses.
#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DataFile.h"
#include "Utf8.h"

// The data files the build turns into filler routines: table/*-*/*.tsv, in path order.
inline std::vector<std::filesystem::path> TableDataFiles()
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& block : fs::directory_iterator(fs::path(RUBY_SOURCE_DIR) / "table")) {
        if (!block.is_directory() || block.path().filename().string().find('-') == std::string::npos)
            continue;
        for (const auto& file : fs::directory_iterator(block.path()))
            if (file.path().extension() == ".tsv") files.push_back(file.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The rows of the block `name` (9A90-9FA5), one line each without its line break, written out
// whole: the Zhuyin and the key even where they follow the rules.
inline std::vector<std::string> WholeRows(const std::string& name)
{
    std::vector<std::string> lines;
    for (const std::filesystem::path& file : TableDataFiles()) {
        if (file.parent_path().filename() != name) continue;
        for (const tablegen::Row& row : tablegen::ReadDataFile(file.string()).rows)
            lines.push_back("U+" + tablegen::Hex4(row.codePoint) + "\t" +
                            tablegen::EncodeUtf8(std::u32string(1, row.codePoint)) + "\t" +
                            tablegen::EncodeUtf8(row.pinyin) + "\t" + std::to_string(row.strokes) +
                            "\t" + tablegen::EncodeUtf8(row.zhuyin) + "\t" + row.key);
    }
    return lines;
}

// The lines as the text of a file, each with its line break.
inline std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A whole row (as WholeRows gives it) with the Zhuyin `zhuyin` in place of its own.
inline std::string WithZhuyin(const std::string& row, const std::string& zhuyin)
{
    const std::vector<std::string> fields = tablegen::SplitTabs(row);
    return fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t" + fields[3] + "\t" + zhuyin + "\t" + fields[5];
}

// The message of the DataError that `run` throws, or "accepted".
template <class Run>
std::string ErrorOf(const Run& run)
{
    try {
        run();
    } catch (const tablegen::DataError& error) {
        return error.message;
    }
    return "accepted";
}
