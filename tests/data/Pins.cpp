/*
 * Builds and checks the pinned figure files: one per block of the table, named after the block's
 * folder, and one for the whole table. The rows all come from a RowSource. TableBlocks reads the
 * block ranges and routine starts from the table's file paths. BlockPinsText and TablePinsText
 * turn Compute's figures, the departures from the rules and the samples into lines. AnsweredPins
 * gathers those texts for every file, reading each file's current text so the sample lines it
 * lists are kept. MissingPins, StrayPins and RequirePins check the pins folder, WritePins rewrites
 * only the files that changed, and PinsDifference reports, line by line, where a pinned text and
 * an answered one differ.
 */
#include "data/Pins.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "DataFile.h"
#include "Files.h"
#include "Generate.h"
#include "Utf8.h"
#include "table/TableShape.h"

namespace rubytest {
namespace {

using table_shape::kCellsPerRow;
using table_shape::kFirstCodePoint;
using table_shape::kLastCodePoint;

using tablegen::Hex4;

// The six cells joined by single spaces, so an empty cell shows as two spaces in a row.
std::string Cells(const RowCells& row)
{
    return row.pinyin + " " + row.capitalized + " " + row.upper + " " + row.zhuyin + " " + row.strokes + " " +
           row.key;
}

// Code points ascending, runs of three or more written as their ends: "4E00-4E05 4E07".
std::string Rows(const std::vector<std::uint32_t>& rows)
{
    // The count comes before the colon, so an empty list reads "0:". For example, 4E00 4E01 4E02
    // 4E05 gives "4: 4E00-4E02 4E05".
    std::string text = std::to_string(rows.size()) + ":";
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
        // Only a run of three or more is shortened; two neighbours such as 4E03 4E04 stay written
        // as two code points.
        if (j >= i + 2) {
            text.append(1, ' ').append(Hex4(rows[i])).append(1, '-').append(Hex4(rows[j]));
            i = j + 1;
        } else {
            text.append(1, ' ').append(Hex4(rows[i]));
            ++i;
        }
    }
    return text;
}

template <class Key>
std::string KeyText(const Key& key)
{
    // An empty string key, such as the Pinyin of a row without one, shows as "none"; a number key
    // is written in decimal.
    if constexpr (std::is_same_v<Key, std::string>) return key.empty() ? "none" : key;
    else return std::to_string(key);
}

template <class Map>
std::string Counts(const Map& counts)
{
    // The map is ordered by key, so the text is always in ascending key order: tones {1:3, 5:2}
    // give "1:3 5:2".
    std::string text;
    for (const auto& [key, rows] : counts) {
        if (!text.empty()) text += ' ';
        text.append(KeyText(key)).append(1, ':').append(std::to_string(rows));
    }
    return text;
}

// In the set's sorted order; an empty set gives "", and AddFigures then writes the figure's name
// alone.
std::string Values(const std::set<std::string>& values)
{
    std::string text;
    for (const std::string& value : values) {
        if (!text.empty()) text += ' ';
        text += value;
    }
    return text;
}

std::string Groups(const std::vector<std::vector<std::uint32_t>>& groups)
{
    // Each group opens with a space and joins its members with '+', as in "2: 4E00+4E10
    // 5000+5001".
    std::string text = std::to_string(groups.size()) + ":";
    for (const std::vector<std::uint32_t>& group : groups) {
        for (std::size_t i = 0; i < group.size(); ++i) text.append(1, i == 0 ? ' ' : '+').append(Hex4(group[i]));
    }
    return text;
}

// The figures of the rows from first to last, one line each, after `prefix`. The whole table
// leaves out the lists of rows that only its blocks' files hold.
void AddFigures(std::vector<std::string>& lines, const std::string& prefix, std::uint32_t first,
                std::uint32_t last, const RowSource& row, bool wholeTable)
{
    // Compute is given the same row source, so the figures and the first, last and strokeFalls
    // cells read below all come from one set of rows.
    const Figures f = Compute(first, last, row);
    const auto add = [&](const std::string& name, const std::string& value) {
        // With an empty value the line ends at the name, with no trailing space.
        lines.push_back(prefix + " " + name + (value.empty() ? "" : " " + value));
    };
    const auto addRows = [&](const std::string& name, const std::vector<std::uint32_t>& rows) {
        // Only the lists that go through addRows are left out for the whole table; the lists
        // written with add appear in every file.
        if (!wholeTable) add(name, Rows(rows));
    };
    add("rows", std::to_string(f.rows));
    add("first", "U+" + Hex4(first) + " " + Cells(row(first)));
    add("last", "U+" + Hex4(last) + " " + Cells(row(last)));
    add("tones", Counts(f.tones));
    add("ordinary", std::to_string(f.ordinary));
    add("neutralTone", std::to_string(f.neutralTone));
    add("placeholder", std::to_string(f.placeholder));
    add("ownZhuyin", std::to_string(f.ownZhuyin));
    add("placeholders", Rows(f.placeholders));
    addRows("neutralRows", f.neutralRows);
    addRows("irregularRows", f.irregularRows);
    addRows("zhuyinDepartures", f.zhuyinDepartures);
    add("otherTone", std::to_string(f.zhuyinOtherTone));
    add("otherSyllable", std::to_string(f.zhuyinOtherSyllable));
    add("severalSyllables", std::to_string(f.zhuyinSeveralSyllables));
    add("severalSyllableRows", Rows(f.severalSyllableRows));
    addRows("longZhuyinRows", f.longZhuyinRows);
    addRows("leadingDotRows", f.leadingDotRows);
    addRows("leadingDotNeutralRows", f.leadingDotNeutralRows);
    add("dotAndSignRows", Rows(f.dotAndSignRows));
    add("nonBopomofoRows", Rows(f.nonBopomofo));
    add("derivedDepartures", Rows(f.derivedDepartures));
    add("ownKeyRows", Rows(f.ownKeyRows));
    addRows("umlautRows", f.umlautRows);
    add("umlautPinyin", Values(f.umlautPinyin));
    addRows("vKeyRows", f.vKeyRows);
    addRows("noInitialRows", f.noInitialRows);
    add("zhuyinWithIu", std::to_string(f.zhuyinWithIu));
    add("zhuyinTones", Counts(f.zhuyinTones));
    add("markedLetters", Values(f.markedLetters));
    add("plainLetters", Values(f.plainLetters));
    add("markedCapitals", Values(f.markedCapitals));
    add("upperMarked", Values(f.upperMarked));
    add("zhuyinLetters", Values(f.zhuyinLetters));
    add("bopomofoMin", std::to_string(f.bopomofoMin));
    add("bopomofoMax", std::to_string(f.bopomofoMax));
    add("distinctPinyin", std::to_string(f.DistinctPinyinWithoutPlaceholder()));
    add("distinctPinyinAll", std::to_string(f.pinyin.size()));
    add("syllables", std::to_string(f.syllables.size()));
    add("distinctZhuyin", std::to_string(f.zhuyinValues.size()));
    add("distinctKeys", std::to_string(f.keys.size()));
    if (!wholeTable) add("identicalRows", Groups(f.identicalRows));
    addRows("repeatRows", f.repeatRows);
    add("strokes", Counts(f.strokes));
    addRows("strokeMinRows", f.strokeMinRows);
    addRows("strokeMaxRows", f.strokeMaxRows);
    addRows("singleDigitStrokeRows", f.singleDigitStrokeRows);
    addRows("heavyStrokeRows", f.heavyStrokeRows);
    if (!wholeTable) {
        // Each fall shows the strokes of the row before and of the row itself, read again from the
        // source: "4E05:7>3".
        std::string falls = std::to_string(f.strokeFalls.size()) + ":";
        for (const std::uint32_t c : f.strokeFalls)
            falls += " " + Hex4(c) + ":" + row(c - 1).strokes + ">" + row(c).strokes;
        add("strokeFalls", falls);
    }
    add("pinyinLengths", Counts(f.pinyinLengths));
    add("zhuyinLengths", Counts(f.zhuyinLengths));
    add("keyLengths", Counts(f.keyLengths));
}

// The rows from first to last whose Zhuyin or key is not the one the rules give, and how.
void AddDepartures(std::vector<std::string>& lines, std::uint32_t first, std::uint32_t last, const RowSource& rowOf)
{
    // Names every ZhuyinKind but Rule; at() is only reached once the kind is not Rule, so it
    // always finds its name.
    static const std::map<ZhuyinKind, std::string> kKinds = {{ZhuyinKind::OtherTone, "otherTone"},
                                                             {ZhuyinKind::OtherSyllable, "otherSyllable"},
                                                             {ZhuyinKind::SeveralSyllables, "severalSyllables"},
                                                             {ZhuyinKind::NotBopomofo, "notBopomofo"}};
    for (std::uint32_t c = first; c <= last; ++c) {
        const RowCells& row = rowOf(c);
        const ZhuyinKind kind = ZhuyinKindOf(row);
        if (kind != ZhuyinKind::Rule)
            lines.push_back("departure U+" + Hex4(c) + " zhuyin " + kKinds.at(kind) + " " + row.zhuyin + " rule " +
                            RuleZhuyin(row.pinyin));
        // The key is checked on every row apart from the Zhuyin, so one code point can give two
        // departure lines with the same first two words.
        const std::string key = RuleKey(row.pinyin, row.strokes);
        if (row.key != key) lines.push_back("departure U+" + Hex4(c) + " key " + row.key + " rule " + key);
    }
}

// What a file lists to be pinned one by one: rows by code point, cells by position, syllables.
struct Samples {
    // Code points of "row" lines and positions of "cell" lines, both within the range asked for;
    // sets, so duplicates collapse and output is ascending.
    std::set<std::uint32_t> rows, cells;
    std::set<std::string> syllables;
};

// Only lines starting with "row", "cell" or "syllable" are samples; every figure and departure
// line begins with another word and is passed over, so the whole pinned file can be read as is.
Samples SamplesOf(const std::string& text, std::uint32_t first, std::uint32_t last)
{
    Samples samples;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, what;
        if (!(words >> kind >> what)) continue;
        std::uint32_t value = 0;
        if (kind == "row" && tablegen::ParseCodePoint(what, value) && value >= first && value <= last)
            samples.rows.insert(value);
        else if (kind == "cell" && what.find_first_not_of("0123456789") == std::string::npos && what.size() < 9) {
            value = static_cast<std::uint32_t>(std::stoul(what));
            if (value / kCellsPerRow + kFirstCodePoint >= first && value / kCellsPerRow + kFirstCodePoint <= last)
                samples.cells.insert(value);
        } else if (kind == "syllable") {
            // Any word is accepted; a syllable that no row in the range has is still listed, with
            // "0:".
            samples.syllables.insert(what);
        }
    }
    return samples;
}

void AddSamples(std::vector<std::string>& lines, const Samples& samples, std::uint32_t first, std::uint32_t last,
                const RowSource& rowOf)
{
    // In the order of RowCells' columns, so position % 6 indexes both this array and the row.
    static const char* const kColumns[] = {"Pinyin", "PinyinCapitalized", "PinyinUpper",
                                           "Zhuyin", "StrokeCount",       "ReadingKey"};
    for (const std::uint32_t c : samples.rows) lines.push_back("row U+" + Hex4(c) + " " + Cells(rowOf(c)));
    for (const std::uint32_t position : samples.cells) {
        const std::uint32_t c = kFirstCodePoint + position / kCellsPerRow;
        const RowCells& row = rowOf(c);
        lines.push_back("cell " + std::to_string(position) + " U+" + Hex4(c) + " " + kColumns[position % kCellsPerRow] +
                        " " + row[position % kCellsPerRow]);
    }
    for (const std::string& syllable : samples.syllables) {
        std::vector<std::uint32_t> rows;
        // Every row in the range is scanned again for each listed syllable.
        for (std::uint32_t c = first; c <= last; ++c)
            if (Syllable(rowOf(c).pinyin) == syllable) rows.push_back(c);
        lines.push_back("syllable " + syllable + " " + Rows(rows));
    }
}

// Every header line begins with '#', so PinsDifference passes over the header when it matches
// lines by key.
std::string Header(const std::string& what)
{
    return std::string("# The pinned figures of ") + what +
           ", computed from what the built library answers.\n"
           "# After a meant change to the table, rewrite them with the command below and review git diff tests/.\n"
           "# The rows, cells and syllables listed at the end stay listed; add or remove such lines by hand.\n"
           "#     " + kRewriteCommand + "\n";
}

std::string Text(const std::string& header, const std::vector<std::string>& lines)
{
    std::string text = header;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace

// The parent folder's name gives the block's first and last code points, and the file's stem, read
// as a code point, gives the start of one routine. Paths whose names do not parse are skipped.
// Files are grouped into one block only while they follow each other in TableFiles' order.
std::vector<TableBlock> TableBlocks(const std::string& tableDir)
{
    std::vector<TableBlock> blocks;
    for (const std::string& path : tablegen::TableFiles(tableDir)) {
        const std::filesystem::path file(path);
        const std::string name = file.parent_path().filename().string();
        std::uint32_t first = 0, last = 0, routine = 0;
        if (!tablegen::ParseBlockName(name, first, last) || !tablegen::ParseCodePoint("U+" + file.stem().string(), routine))
            continue;
        if (blocks.empty() || blocks.back().name != name) blocks.push_back({name, first, last, {}});
        blocks.back().routines.push_back(routine);
    }
    return blocks;
}

std::uint64_t TableDigest(const RowSource& row)
{
    // A 64-bit FNV-1a hash, byte by byte, of every cell of the table in row and column order.
    std::uint64_t value = 0xCBF29CE484222325u;
    const auto add = [&value](const std::string& bytes) {
        for (const char c : bytes) {
            value ^= static_cast<unsigned char>(c);
            value *= 0x100000001B3u;
        }
    };
    for (std::uint32_t c = kFirstCodePoint; c <= kLastCodePoint; ++c) {
        for (std::uint32_t column = 0; column < kCellsPerRow; ++column) {
            // each cell after its length, so that a character moved from one cell to the next
            // changes the digest
            const std::string& cell = row(c)[column];
            const auto length = static_cast<std::uint32_t>(cell.size());
            // The length as four bytes, low byte first. With it, cells "ab","c" and "a","bc" hash
            // differently, though their bytes run the same.
            add(std::string{static_cast<char>(length & 0xFF), static_cast<char>(length >> 8 & 0xFF),
                            static_cast<char>(length >> 16 & 0xFF), static_cast<char>(length >> 24)});
            add(cell);
        }
    }
    return value;
}

std::string DigestText(std::uint64_t digest)
{
    char text[32];
    // Always 18 characters: "0x" and 16 upper-case hex digits, zero-padded; the buffer of 32 holds
    // them with the terminator.
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(digest));
    return text;
}

std::string BlockPinsPath(const TableBlock& block) { return std::string(kPinsFolder) + "/" + block.name + ".txt"; }

std::string BlockPinsText(const TableBlock& block, const RowSource& row, const std::string& pinned)
{
    std::vector<std::string> lines;
    AddFigures(lines, block.name, block.first, block.last, row, false);
    for (std::size_t i = 0; i < block.routines.size(); ++i) {
        const std::uint32_t first = block.routines[i];
        // A routine runs up to one before the next routine's start, the last one to the block's
        // end. Routines 4E00 and 4F00 in block 4E00-4FFF cover 4E00-4EFF and 4F00-4FFF, so they
        // must be listed ascending.
        const std::uint32_t last = i + 1 < block.routines.size() ? block.routines[i + 1] - 1 : block.last;
        AddFigures(lines, Hex4(first), first, last, row, false);
    }
    AddDepartures(lines, block.first, block.last, row);
    // The samples are read from the text pinned so far, so the rows, cells and syllables it lists
    // are written again after a rewrite.
    AddSamples(lines, SamplesOf(pinned, block.first, block.last), block.first, block.last, row);
    return Text(Header("U+" + Hex4(block.first) + " to U+" + Hex4(block.last) + " and of each of their routines"), lines);
}

std::string TablePinsText(const RowSource& row, const std::string& pinned)
{
    std::vector<std::string> lines;
    // The lists of rows are left out here; the digest below still pins every cell of the table.
    AddFigures(lines, "table", kFirstCodePoint, kLastCodePoint, row, true);
    lines.push_back("table digest " + DigestText(TableDigest(row)));
    AddSamples(lines, SamplesOf(pinned, kFirstCodePoint, kLastCodePoint), kFirstCodePoint, kLastCodePoint, row);
    return Text(Header("the whole table, U+" + Hex4(kFirstCodePoint) + " to U+" + Hex4(kLastCodePoint)), lines);
}

// Read in binary, so line endings stay as they are; a file that cannot be opened reads as an empty
// string.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The block files in TableBlocks' order, then the whole-table file last.
std::vector<std::string> PinnedPaths(const std::string& sourceDir)
{
    std::vector<std::string> paths;
    for (const TableBlock& block : TableBlocks(sourceDir + "/table")) paths.push_back(BlockPinsPath(block));
    paths.push_back(kTablePinsPath);
    return paths;
}

// Each block's text is computed against the text its file holds now; a missing file yields empty
// text and so no samples.
std::vector<PinFile> AnsweredPins(const std::string& sourceDir, const RowSource& row)
{
    std::vector<PinFile> files;
    for (const TableBlock& block : TableBlocks(sourceDir + "/table")) {
        const std::string path = BlockPinsPath(block);
        files.push_back({path, BlockPinsText(block, row, ReadText(sourceDir + "/" + path))});
    }
    files.push_back({kTablePinsPath, TablePinsText(row, ReadText(sourceDir + "/" + kTablePinsPath))});
    return files;
}

// A missing pins folder gets one message for all files. Otherwise each path is tested with
// symlink_status, so a link counts as present even if it leads nowhere. An empty result means
// nothing is missing.
std::string MissingPins(const std::string& sourceDir, const std::vector<std::string>& paths)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::exists(fs::path(sourceDir) / kPinsFolder, error))
        return std::string(kPinsFolder) + " is missing, and with it every pinned file and the rows, cells and "
               "syllables they list; restore it, as git checkout HEAD -- " + kPinsFolder + " does";
    std::vector<std::string> missing;
    for (const std::string& path : paths)
        if (!fs::exists(fs::symlink_status(fs::path(sourceDir) / path, error))) missing.push_back(path);
    if (missing.empty()) return "";
    std::string restore;
    for (const std::string& path : missing) restore += " " + tablegen::ShellWord(path);
    if (missing.size() == 1)
        return missing.front() + " is missing, and with it the rows, cells and syllables it lists; restore it, as "
               "git checkout HEAD --" + restore + " does";
    // One missing file is named, with the others counted: three missing give "with 2 more pinned
    // files".
    const std::string more = std::to_string(missing.size() - 1) + " more pinned file" + (missing.size() > 2 ? "s" : "");
    return missing.front() + " is missing, with " + more +
           ", and with them the rows, cells and syllables they list; restore them, as git checkout HEAD --" + restore +
           " does";
}

// Names hidden entries (leading dot) pass. Folders, and files that are not the pinned file of any
// block or of the table, each give one message. If the folder cannot be read, the loop stops at
// the error and returns what it has.
std::vector<std::string> StrayPins(const std::string& sourceDir)
{
    namespace fs = std::filesystem;
    const std::vector<std::string> pinned = PinnedPaths(sourceDir);
    std::vector<std::string> strays;
    std::error_code error;
    for (fs::directory_iterator it(fs::path(sourceDir) / kPinsFolder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind('.', 0) == 0) continue;
        const std::string path = std::string(kPinsFolder) + "/" + name;
        std::error_code kind;
        if (it->is_directory(kind))
            strays.push_back(path + " is a folder, and tests/pins/ holds only the pinned files; move it out of "
                             "tests/pins/ or remove it, as rm -r " + tablegen::ShellWord(path) + " does");
        else if (std::find(pinned.begin(), pinned.end(), path) == pinned.end())
            strays.push_back(path + " is the pinned file of no block of the table; move it out of tests/pins/ or "
                             "remove it, as rm " + tablegen::ShellWord(path) + " does");
    }
    // Sorted so the messages come in the same order whatever the directory listing's order.
    std::sort(strays.begin(), strays.end());
    return strays;
}

void RequirePins(const std::string& sourceDir)
{
    // Checked before anything is written, so a missing file stops the whole rewrite rather than
    // being recreated without its sample lines.
    if (const std::string missing = MissingPins(sourceDir, PinnedPaths(sourceDir)); !missing.empty()) {
        const std::string what = missing + ", then run the command again; no file was rewritten";
        throw tablegen::DataError{"update-pins: " + what, 0, what};
    }
}

std::vector<std::string> WritePins(const std::string& sourceDir, const std::vector<PinFile>& files)
{
    RequirePins(sourceDir);
    std::vector<std::string> written;
    std::map<std::string, std::string> changed;
    for (const PinFile& file : files) {
        const std::string path = sourceDir + "/" + file.path;
        // A file that exists with exactly this text is left untouched; a missing path or a
        // non-regular file is always written.
        if (std::filesystem::is_regular_file(path) && ReadText(path) == file.text) continue;
        changed[path] = file.text;
        written.push_back(file.path);
    }
    // All changed files go to WriteAll in one call; the returned paths are relative, in the order
    // of files.
    tablegen::WriteAll(changed);
    return written;
}

// The first two words: "4E00-4FFF rows 1234" gives "4E00-4FFF rows". A line with one space or none
// is its own key.
std::string KeyOf(const std::string& line)
{
    const std::size_t first = line.find(' ');
    if (first == std::string::npos) return line;
    const std::size_t second = line.find(' ', first + 1);
    return line.substr(0, second);
}

// Lines are matched by key, not by position, so a moved line is not a difference. When compared is
// set, only the keys it accepts are checked and the whole-text check at the end is skipped.
std::string PinsDifference(const std::string& path, const std::string& pinned, const std::string& answered,
                           const std::function<bool(const std::string& key)>& compared)
{
    struct Line {
        std::size_t number;
        std::string text;
    };
    // the lines of a text by key, a key that repeats numbered from its second line on
    const auto byKey = [&compared](const std::string& text, std::vector<std::string>& order) {
        std::map<std::string, Line> lines;
        std::istringstream in(text);
        std::string line;
        for (std::size_t number = 1; std::getline(in, line); ++number) {
            if (line.empty() || line[0] == '#') continue;
            std::string key = KeyOf(line);
            if (compared && !compared(key)) continue;
            // A key seen again gets " #2", " #3"…: the zhuyin and key departures of one code point
            // both start "departure U+4E01", so the second becomes "departure U+4E01 #2".
            for (int repeat = 2; lines.count(key) != 0; ++repeat) key = KeyOf(line) + " #" + std::to_string(repeat);
            lines[key] = {number, line};
            order.push_back(key);
        }
        return lines;
    };
    std::vector<std::string> pinnedOrder, answeredOrder;
    const std::map<std::string, Line> was = byKey(pinned, pinnedOrder);
    const std::map<std::string, Line> is = byKey(answered, answeredOrder);
    // each difference with the place it has in the file: its line, or just after the line of the
    // figure before it
    std::vector<std::pair<double, std::string>> found;
    const auto report = [&found](double place, const std::string& where, const std::string& before,
                                 const std::string& after) {
        found.emplace_back(place, "  " + where + "\n    pinned:   " + before + "\n    answered: " + after + "\n");
    };
    // A line missing from the file is placed just after the last matched pinned line, at half a
    // step, so sorting puts it between that line and the next; before any match it sorts at 0.5.
    double place = 0;
    for (const std::string& key : answeredOrder) {
        const auto old = was.find(key);
        if (old == was.end()) {
            report(place + 0.5, "not in the file:", "(none)", is.at(key).text);
            continue;
        }
        place = static_cast<double>(old->second.number);
        if (old->second.text != is.at(key).text)
            report(place, "line " + std::to_string(old->second.number) + ":", old->second.text, is.at(key).text);
    }
    // Pinned lines whose key the answer no longer has are reported at their own line number.
    for (const std::string& key : pinnedOrder) {
        const Line& line = was.at(key);
        if (is.count(key) == 0)
            report(static_cast<double>(line.number), "line " + std::to_string(line.number) + ":", line.text, "(none)");
    }
    // When every keyed line matches but the texts still differ, only comments, blank lines or
    // order can differ; this is reported once, and only when all keys were compared.
    if (found.empty() && pinned != answered && !compared)
        report(0, "elsewhere:", "the file's comments or the order of its lines", "the text the command writes");
    // Stable, so differences at the same place keep the order in which they were found.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t count = found.size();
    std::string differences;
    for (std::size_t i = 0; i < count && i < kShownDifferences; ++i) differences += found[i].second;
    // An empty string means the pinned and answered texts agree.
    if (count == 0) return "";
    if (count > kShownDifferences)
        differences += "  and " + std::to_string(count - kShownDifferences) + " more lines that differ\n";
    return path + " does not hold what the built library answers:\n" + differences + kRewriteAdvice + "\n    " +
           kRewriteCommand;
}

}  // namespace rubytest
