// The table's data files as the build takes them, a block's rows written out whole, and what
// tablegen says when it refuses.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "DataFile.h"
#include "Generate.h"
#include "Utf8.h"

// The data files the build turns into filler routines, as tablegen lists them, in path order.
inline std::vector<std::filesystem::path> TableDataFiles()
{
    const std::vector<std::string> files = tablegen::TableFiles(std::string(RUBY_SOURCE_DIR) + "/table");
    return {files.begin(), files.end()};
}

// The fields of a row, joined by tabs.
inline std::string JoinTabs(const std::vector<std::string>& fields)
{
    std::string row = fields.empty() ? std::string() : fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) row += "\t" + fields[i];
    return row;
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
    std::vector<std::string> fields = tablegen::SplitTabs(row);
    fields[4] = zhuyin;
    return JoinTabs(fields);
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
