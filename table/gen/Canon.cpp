#include "Canon.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "DataFile.h"
#include "Rules.h"
#include "Utf8.h"

namespace tablegen {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFields = 6;  // code point, character, Pinyin, StrokeCount, Zhuyin, key

// The rows of one routine file, with the input line of each.
struct RoutineText {
    std::string text;
    std::vector<std::size_t> lines;
};

// A block folder and the code points it holds.
struct Block {
    fs::path folder;  // without a trailing separator
    std::string name;
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};

std::string Argument(const std::string& blockDir)
{
    return "BLOCKDIR \"" + Printable(blockDir) + "\"";
}

// The block of the folder `blockDir` ("9A90-9FA5" and "9A90-9FA5/" alike), from its name alone:
// a range of whole routines of the table. Throws DataError naming the argument.
Block BlockOf(const std::string& blockDir)
{
    Block block;
    block.folder = fs::path(blockDir).lexically_normal();
    if (!block.folder.has_filename()) block.folder = block.folder.parent_path();
    block.name = block.folder.filename().string();
    if (!ParseBlockName(block.name, block.first, block.last))
        throw ToolError(Argument(blockDir) + " is not named after a block's range, as 4E00-5377");
    const auto startsRoutine = [](std::uint32_t codePoint) {
        return codePoint >= kTableFirst && codePoint <= kTableLast &&
               (codePoint - kTableFirst) % kRowsPerRoutine == 0;
    };
    if (block.first > block.last || !startsRoutine(block.first) ||
        (block.last != kTableLast && !startsRoutine(block.last + 1)))
        throw ToolError(Argument(blockDir) + ": U+" + Hex4(block.first) + " to U+" + Hex4(block.last) +
                        " is not a run of whole routines of U+" + Hex4(kTableFirst) + " to U+" +
                        Hex4(kTableLast));
    return block;
}

std::string Temporary(const std::string& path) { return path + ".tmp"; }
std::string Backup(const std::string& path) { return path + ".old"; }

// Writes `contents` into a new file at `path`. Empty when it is written and closed; else the
// system's reason, and no file is left at `path`.
std::string WriteNewFile(const std::string& path, const std::string& contents)
{
    std::FILE* const file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    int error = 0;
    if (std::fwrite(contents.data(), 1, contents.size(), file) != contents.size() || std::fflush(file) != 0)
        error = errno != 0 ? errno : EIO;
    if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
    if (error == 0) return {};
    std::remove(path.c_str());
    return std::strerror(error);
}

}  // namespace

std::map<std::string, std::string> CanonFiles(const std::string& fullPath, const std::string& text,
                                              const std::string& blockDir)
{
    const Block block = BlockOf(blockDir);
    std::map<std::uint32_t, RoutineText> routines;
    std::uint32_t expected = block.first;  // the code point of the next row
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        ++number;
        const auto fail = [&](const std::string& what) { return ErrorAt(fullPath, number, what); };
        if (const std::string fault = InvisibleFault(text, start, end); !fault.empty())
            throw fail(fault);
        start = end + 1;

        std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() < 4 || fields.size() > kFields)
            throw fail("a row has 4 to 6 tab-separated fields (code point, character, Pinyin, "
                       "StrokeCount, Zhuyin, ReadingKey); this one has " +
                       std::to_string(fields.size()));
        fields.resize(kFields);
        std::uint32_t codePoint = 0;
        if (!ParseCodePoint(fields[0], codePoint))
            throw fail("code point " + Quoted(fields[0]) + " is not written U+XXXX");
        if (codePoint < kTableFirst || codePoint > kTableLast)
            throw fail("U+" + Hex4(codePoint) + " lies outside the table, U+" + Hex4(kTableFirst) +
                       " to U+" + Hex4(kTableLast));
        if (codePoint < block.first || codePoint > block.last)
            throw fail("U+" + Hex4(codePoint) + " lies outside the block " + block.name);
        if (const std::string fault = SequenceFault(codePoint, expected); !fault.empty())
            throw fail(fault);
        ++expected;
        const auto pinyin = DecodeUtf8(fields[2]);
        if (!pinyin) throw fail("Pinyin is not UTF-8");
        int strokes = 0;
        if (!ParseStrokeCount(fields[3], strokes))
            throw fail("stroke count " + Quoted(fields[3]) + " is not a number from 1 to 99");
        const auto zhuyin = DecodeUtf8(fields[4]);
        if (!zhuyin) throw fail("Zhuyin is not UTF-8");
        if (*zhuyin == RuleZhuyin(*pinyin)) fields[4].clear();
        if (fields[5] == RuleKey(*pinyin, strokes)) fields[5].clear();

        std::string out = fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t" + fields[3];
        if (!fields[4].empty() || !fields[5].empty()) out += "\t" + fields[4];
        if (!fields[5].empty()) out += "\t" + fields[5];
        RoutineText& routine = routines[codePoint - (codePoint - kTableFirst) % kRowsPerRoutine];
        routine.text += out + "\n";
        routine.lines.push_back(number);
    }
    if (routines.empty()) throw ErrorAt(fullPath, 0, "no rows");
    if (expected <= block.last)
        throw ErrorAt(fullPath, 0, "rows end at U+" + Hex4(expected - 1) + "; the block runs to U+" +
                                       Hex4(block.last));

    std::map<std::string, std::string> files;
    for (const auto& [first, routine] : routines) {
        const std::string path = (block.folder / (Hex4(first) + ".tsv")).string();
        try {
            ParseDataFile(path, routine.text);  // refuse what the build would refuse
        } catch (const DataError& error) {
            // the routine file's line back to the input's: a fault of the file as a whole at its
            // first row, rows that end too early after its last
            const std::size_t line = error.line == 0 ? routine.lines.front()
                                     : error.line <= routine.lines.size()
                                         ? routine.lines[error.line - 1]
                                         : routine.lines.back();
            throw ErrorAt(fullPath, line, error.what);
        }
        files[path] = routine.text;
    }
    return files;
}

void WriteAll(const std::map<std::string, std::string>& files)
{
    std::vector<std::string> changed;  // and those that cannot be read
    for (const auto& [path, contents] : files) {
        std::string old;
        if (!ReadWholeFile(path, old) || old != contents) changed.push_back(path);
    }
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (const std::string reason = WriteNewFile(Temporary(changed[i]), files.at(changed[i]));
            !reason.empty()) {
            for (std::size_t k = 0; k < i; ++k) std::remove(Temporary(changed[k]).c_str());
            throw ErrorAt(changed[i], 0, "cannot be written (" + reason + "); no file was changed");
        }
    }

    // Each old file stays under a second name, a hard link, until every new one is in place.
    std::vector<bool> kept(changed.size(), false);
    const auto putBack = [&](std::size_t failed) {  // the files before `failed` as they were
        std::string lost;
        std::error_code ignored;
        for (std::size_t k = 0; k < failed; ++k) {
            std::error_code error;
            if (kept[k]) fs::rename(Backup(changed[k]), changed[k], error);
            else fs::remove(changed[k], error);
            if (error && lost.empty())
                lost = "; " + changed[k] + " could not be put back" +
                       (kept[k] ? ", its old contents are in " + Backup(changed[k]) : "");
        }
        if (kept[failed]) fs::remove(Backup(changed[failed]), ignored);
        for (std::size_t k = failed; k < changed.size(); ++k) fs::remove(Temporary(changed[k]), ignored);
        return lost.empty() ? "; no file was changed" : lost;
    };
    for (std::size_t i = 0; i < changed.size(); ++i) {
        std::error_code error;
        const fs::file_type type = fs::symlink_status(changed[i], error).type();
        error.clear();
        if (type != fs::file_type::not_found && type != fs::file_type::directory) {
            fs::remove(Backup(changed[i]), error);  // left by a run that was stopped
            if (!error) fs::create_hard_link(changed[i], Backup(changed[i]), error);
            kept[i] = !error;
        }
        if (!error) fs::rename(Temporary(changed[i]), changed[i], error);
        if (error)
            throw ErrorAt(changed[i], 0, "cannot be replaced (" + error.message() + ")" + putBack(i));
    }
    std::error_code ignored;
    for (std::size_t i = 0; i < changed.size(); ++i)
        if (kept[i]) fs::remove(Backup(changed[i]), ignored);
}

void Canonicalize(const std::string& fullPath, const std::string& blockDir)
{
    const Block block = BlockOf(blockDir);
    std::error_code error;
    const fs::file_status status = fs::status(block.folder, error);
    if (status.type() == fs::file_type::not_found)
        throw ToolError(Argument(blockDir) + " does not exist");
    if (error) throw ToolError(Argument(blockDir) + " cannot be reached (" + error.message() + ")");
    if (!fs::is_directory(status)) throw ToolError(Argument(blockDir) + " is not a folder");
    WriteAll(CanonFiles(fullPath, ReadInputFile(fullPath), blockDir));
}

}  // namespace tablegen
