#include "Canon.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "DataFile.h"
#include "Rules.h"
#include "Utf8.h"

namespace tablegen {
namespace {

constexpr std::size_t kFields = 6;  // code point, character, Pinyin, StrokeCount, Zhuyin, key

// The rows of one routine file, with the input line of each.
struct RoutineText {
    std::string text;
    std::vector<std::size_t> lines;
};

}  // namespace

std::map<std::string, std::string> CanonFiles(const std::string& fullPath, const std::string& text,
                                              const std::string& blockDir)
{
    std::map<std::uint32_t, RoutineText> routines;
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

    std::map<std::string, std::string> files;
    for (const auto& [first, routine] : routines) {
        const std::string path = blockDir + "/" + Hex4(first) + ".tsv";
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
    std::vector<std::string> changed;
    for (const auto& [path, contents] : files) {
        std::string old;
        if (!ReadWholeFile(path, old) || old != contents) changed.push_back(path);
    }
    const auto removeTemporaries = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) std::remove((changed[i] + ".tmp").c_str());
    };
    for (std::size_t i = 0; i < changed.size(); ++i) {
        std::ofstream out(changed[i] + ".tmp", std::ios::binary | std::ios::trunc);
        out << files.at(changed[i]);
        out.close();
        if (!out) {
            removeTemporaries(i + 1);
            throw ErrorAt(changed[i] + ".tmp", 0, "cannot be written; no file was changed");
        }
    }
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (std::rename((changed[i] + ".tmp").c_str(), changed[i].c_str()) != 0) {
            removeTemporaries(changed.size());
            throw ErrorAt(changed[i], 0, "cannot be replaced");
        }
    }
}

void Canonicalize(const std::string& fullPath, const std::string& blockDir)
{
    std::string text;
    if (!ReadWholeFile(fullPath, text)) throw ErrorAt(fullPath, 0, "cannot be read");
    WriteAll(CanonFiles(fullPath, text, blockDir));
}

}  // namespace tablegen
