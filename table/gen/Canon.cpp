#include "Canon.h"

#include <filesystem>
#include <vector>

#include "DataFile.h"
#include "Files.h"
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

    // The data file of the routine that starts at `routine`.
    std::string File(std::uint32_t routine) const { return (folder / (Hex4(routine) + ".tsv")).string(); }
};

// The block of the folder `blockDir` ("9A90-9FA5" and "9A90-9FA5/" alike), from its name alone:
// a range of whole routines of the table. Throws the ArgumentError naming it.
Block BlockOf(const std::string& blockDir)
{
    const std::string argument = Argument("BLOCKDIR", blockDir);
    if (blockDir.empty()) throw ArgumentError(argument + " is empty");
    Block block;
    block.folder = FolderPath(blockDir);
    block.name = block.folder.filename().string();
    if (!ParseBlockName(block.name, block.first, block.last))
        throw ArgumentError(argument + " is not named after a block's range, as 4E00-5377");
    if (!IsBlockRange(block.first, block.last))
        throw ArgumentError(argument + ": U+" + Hex4(block.first) + " to U+" + Hex4(block.last) +
                            " is not a run of whole routines of U+" + Hex4(kTableFirst) + " to U+" +
                            Hex4(kTableLast));
    return block;
}

// The routine files of `block` for the whole rows of `text`, the contents of `fullPath`.
std::map<std::string, std::string> FilesOfBlock(const std::string& fullPath, const std::string& text,
                                                const Block& block)
{
    std::map<std::uint32_t, RoutineText> routines;
    std::uint32_t expected = block.first;  // the code point of the next row
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        ++number;
        const auto fail = [&](const std::string& what) { return ErrorAt(fullPath, number, what); };
        if (const std::string fault = InvisibleFault(fullPath, text, start, end); !fault.empty())
            throw fail(fault);
        if (const std::string fault = NotARowFault(line); !fault.empty()) throw fail(fault);
        start = end + 1;

        std::vector<std::string> fields = SplitTabs(line);
        if (const std::string fault = TrailingTabs(fields, kFields, kFields); !fault.empty()) throw fail(fault);
        if (fields.size() != kFields)
            throw fail("a whole row has 6 tab-separated fields (code point, character, Pinyin, "
                       "StrokeCount, Zhuyin, ReadingKey); this one has " +
                       std::to_string(fields.size()) + SpacesForTabs(fields, kFields));
        if (fields[4].empty() || fields[5].empty())
            throw fail(std::string(fields[4].empty() ? "Zhuyin" : "ReadingKey") +
                       " is empty; a whole row writes it out even where it follows the rules");
        std::uint32_t codePoint = 0;
        if (fields[0].empty() && expected <= block.last)
            throw fail("the code point field is empty; U+" + Hex4(expected) + " belongs here");
        if (!ParseCodePoint(fields[0], codePoint))
            throw fail("code point " + Quoted(fields[0]) + " is not written U+XXXX");
        if (codePoint < kTableFirst || codePoint > kTableLast)
            throw fail("U+" + Hex4(codePoint) + " lies outside the table, U+" + Hex4(kTableFirst) +
                       " to U+" + Hex4(kTableLast));
        if (codePoint < block.first || codePoint > block.last)
            throw fail("U+" + Hex4(codePoint) + " lies outside the block " + block.name);
        if (expected > block.last)
            throw fail("U+" + Hex4(codePoint) + " comes after the block's last row, U+" +
                       Hex4(block.last) + "; it is repeated or out of order");
        if (const std::string fault = SequenceFault(codePoint, expected); !fault.empty())
            throw fail(fault);
        ++expected;
        const auto pinyin = DecodeUtf8(fields[2]);
        if (!pinyin) throw fail("Pinyin is not UTF-8");
        int strokes = 0;
        if (const std::string fault = StrokeCountFault(fields[3], strokes); !fault.empty()) throw fail(fault);
        const auto zhuyin = DecodeUtf8(fields[4]);
        if (!zhuyin) throw fail("Zhuyin is not UTF-8");
        if (*zhuyin == RuleZhuyin(*pinyin)) fields[4].clear();
        if (fields[5] == RuleKey(*pinyin, strokes)) fields[5].clear();

        std::string out = fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t" + fields[3];
        if (!fields[4].empty() || !fields[5].empty()) out += "\t" + fields[4];
        if (!fields[5].empty()) out += "\t" + fields[5];
        RoutineText& routine = routines[RoutineFirst(codePoint)];
        routine.text += out + "\n";
        routine.lines.push_back(number);
    }
    if (routines.empty()) throw ErrorAt(fullPath, 0, "no rows");
    if (expected <= block.last)
        throw ErrorAt(fullPath, 0, "rows end at U+" + Hex4(expected - 1) + "; the block runs to U+" +
                                       Hex4(block.last));

    std::map<std::string, std::string> files;
    for (const auto& [first, routine] : routines) {
        const std::string path = block.File(first);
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

}  // namespace

std::string FullRows(const std::string& blockDir)
{
    const Block block = BlockOf(blockDir);
    CheckFolder("BLOCKDIR", blockDir);
    std::string rows;
    std::vector<MissingPath> missing;  // data files missing one after another, from `missingFrom`
    std::uint32_t missingFrom = 0;
    std::uint32_t missingTo = 0;  // their last row
    for (std::uint32_t first = block.first; first <= block.last; first += RoutineRows(first)) {
        const std::string path = block.File(first);
        std::error_code error;
        if (fs::symlink_status(path, error).type() == fs::file_type::not_found) {
            if (missing.empty()) missingFrom = first;
            missing.push_back({path, false});
            missingTo = first + RoutineRows(first) - 1;
            continue;
        }
        if (!missing.empty()) break;
        for (const Row& row : ReadDataFile(path).rows) rows += FormatWholeRow(row) + "\n";
    }
    if (!missing.empty()) {
        // A folder that holds none of its data files is named as the folder.
        if (missingFrom == block.first && missingTo == block.last) missing = {{block.folder.string(), true}};
        throw MissingPaths(missing, missingFrom, missingTo);
    }
    return rows;
}

std::map<std::string, std::string> CanonFiles(const std::string& fullPath, const std::string& text,
                                              const std::string& blockDir)
{
    return FilesOfBlock(fullPath, text, BlockOf(blockDir));
}

void Canonicalize(const std::string& fullPath, const std::string& blockDir, const RenameCall& rename,
                  const WrittenCall& written)
{
    if (fullPath.empty()) throw ArgumentError(Argument("FULL", fullPath) + " is empty");
    const Block block = BlockOf(blockDir);
    CheckFolder("BLOCKDIR", blockDir);
    const std::map<std::string, std::string> files = FilesOfBlock(fullPath, ReadInputFile(fullPath), block);
    const FolderLock lock("BLOCKDIR", blockDir);
    WriteAll(files, rename, written);
}

}  // namespace tablegen
