// The pinned values of the table as data: one text file per block under tests/pins/, and one for
// the whole table, each a figure per line computed from what the built library answers. The
// tests compute the same text and compare; after a meant change, one command rewrites them all
// (write_pins, run by the build target update-pins), and the change is reviewed as a diff.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/Figures.h"

namespace rubytest {

// The command that rewrites every pinned file from what the built library answers, and what a
// failure says before it.
inline constexpr char kRewriteCommand[] = "cmake --build --preset dev --target update-pins";
inline constexpr char kRewriteAdvice[] =
    "If the change is meant (check it first: git diff table/), or a pinned file was edited by hand (git diff "
    "tests/; the command puts its lines back and keeps the rows, cells and syllables it lists), rewrite every "
    "pinned file from what the built library answers, then review git diff tests/ and commit it with the data:";
// How many differing lines a failure shows; it counts the rest.
inline constexpr std::size_t kShownDifferences = 40;

// A block of the table: its folder's name (6958-6ECF), its range and the first code points of
// its routines.
struct TableBlock {
    std::string name;
    std::uint32_t first = 0, last = 0;
    std::vector<std::uint32_t> routines;
};
// The blocks of the table's data files under `tableDir`, in code point order.
std::vector<TableBlock> TableBlocks(const std::string& tableDir);

// The digest of all answers, each cell preceded by its length (64-bit FNV-1a), and as it is written.
std::uint64_t TableDigest(const RowSource& row);
std::string DigestText(std::uint64_t digest);

// A pinned file: its path from the project's root and the text the rows give for it.
struct PinFile {
    std::string path;
    std::string text;
};

// The folder of the pinned files, from the project's root.
inline constexpr char kPinsFolder[] = "tests/pins";
// The file of a block (tests/pins/6958-6ECF.txt) and of the whole table (tests/pins/table.txt).
std::string BlockPinsPath(const TableBlock& block);
inline constexpr char kTablePinsPath[] = "tests/pins/table.txt";

// The text of a block's file from the rows, `pinned` being the file's text now: the rows, cells
// and syllables it lists are listed again, with what the rows give for them.
std::string BlockPinsText(const TableBlock& block, const RowSource& row, const std::string& pinned);
// The same for the whole table, its digest included.
std::string TablePinsText(const RowSource& row, const std::string& pinned);

// The path of every pinned file of the project under `sourceDir`, from the project's root.
std::vector<std::string> PinnedPaths(const std::string& sourceDir);
// Every pinned file of the project under `sourceDir`, with the text the rows give for it.
std::vector<PinFile> AnsweredPins(const std::string& sourceDir, const RowSource& row);

// Where pinned files of `paths` (from the project's root) are missing under `sourceDir`: one line
// that names them, or the folder tests/pins where it is missing, with the command that restores
// them from git; "" where all are there. A pinned file lists rows, cells and syllables that no
// computation gives back, so a missing one is restored, never written anew.
std::string MissingPins(const std::string& sourceDir, const std::vector<std::string>& paths);

// Throws tablegen::DataError, one line, where MissingPins finds a pinned file missing under
// `sourceDir`: nothing is rewritten then.
void RequirePins(const std::string& sourceDir);

// What in tests/pins/ under `sourceDir` is none of the pinned files, one line each, with what to
// do with it: a file the command does not write, or a folder. Names that begin with "." (an
// editor's swap and lock files) are left out, as the table's folders leave them out.
std::vector<std::string> StrayPins(const std::string& sourceDir);

// Writes each file whose text differs from what stands there, all of them or none, as tablegen
// writes its output (WriteAll); returns the paths it wrote. Before anything is written, a pinned
// file that is missing stops it (RequirePins). Throws tablegen::DataError naming the path that
// stops it.
std::vector<std::string> WritePins(const std::string& sourceDir, const std::vector<PinFile>& files);

// The text of a file, or "" where there is none.
std::string ReadText(const std::string& path);

// The figure a line pins: its first two words ("6958-6ECF tones", "row U+6C49").
std::string KeyOf(const std::string& line);

// What a failure says when `pinned`, the text of the file `path`, is not `answered`: the lines
// that differ, by line of the file, each pinned and answered, ending with the command that
// rewrites the files; "" when they are the same. With `compared`, only the lines whose key it
// takes are compared.
std::string PinsDifference(const std::string& path, const std::string& pinned, const std::string& answered,
                           const std::function<bool(const std::string& key)>& compared = {});

}  // namespace rubytest
