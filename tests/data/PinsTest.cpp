// The pinned files under tests/pins/ against what the built library answers: the figures of each
// block and of each of its routines, the rows that depart from the rules and how, the rows, cells
// and syllables each file lists, and the whole table's figures and digest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DataFile.h"
#include "TempFolder.h"
#include "data/Figures.h"
#include "data/Pins.h"

namespace rubytest {
namespace {

namespace fs = std::filesystem;

const std::string kSource = RUBY_SOURCE_DIR;

// The blocks of the table; none where the table's folders cannot be listed (the check of the
// whole table then fails on it).
std::vector<TableBlock> Blocks()
{
    try {
        return TableBlocks(kSource + "/table");
    } catch (const std::exception&) {
        return {};
    }
}

class BlockPins : public testing::TestWithParam<TableBlock> {};

}  // namespace

// A block in a test's name, as its folder is named.
void PrintTo(const TableBlock& block, std::ostream* out) { *out << block.name; }

namespace {

// What the test of a pinned file of the project under `source` reports: "" where it holds what
// the rows give; a file that is missing is named, with the command that restores it. Where
// another pinned file is missing, the command would refuse to run: the lines that differ end
// with what restores that file instead.
std::string PinsFailure(const std::string& source, const std::string& path, const std::string& answered,
                        const std::function<bool(const std::string& key)>& compared = {})
{
    if (const std::string missing = MissingPins(source, {path}); !missing.empty())
        return missing + ", then run the tests again";
    std::string failure = PinsDifference(path, ReadText(source + "/" + path), answered, compared);
    if (failure.empty()) return "";
    if (const std::string missing = MissingPins(source, PinnedPaths(source)); !missing.empty())
        failure.replace(failure.rfind(kRewriteAdvice), std::string::npos, missing + ", then run the tests again");
    return failure;
}

std::string BlockFailure(const std::string& source, const TableBlock& block, const RowSource& row)
{
    const std::string path = BlockPinsPath(block);
    return PinsFailure(source, path, BlockPinsText(block, row, ReadText(source + "/" + path)));
}

TEST_P(BlockPins, HoldWhatTheLibraryAnswers)
{
    const std::string failure = BlockFailure(kSource, GetParam(), Row);
    if (!failure.empty()) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Pins, BlockPins, testing::ValuesIn(Blocks()),
                         [](const testing::TestParamInfo<TableBlock>& block) {
                             return "Block" + block.param.name.substr(0, 4);
                         });

TEST(Pins, WholeTableHoldsWhatTheLibraryAnswers)
{
    ASSERT_FALSE(Blocks().empty()) << "the table's folders list no block";
    const std::string pinned = ReadText(kSource + "/" + kTablePinsPath);
    const std::string failure = PinsFailure(kSource, kTablePinsPath, TablePinsText(Row, pinned),
                                            [](const std::string& key) { return key != "table digest"; });
    if (!failure.empty()) ADD_FAILURE() << failure;
    // Every file in tests/pins/ is one that the command writes.
    for (const std::string& stray : StrayPins(kSource)) ADD_FAILURE() << stray;
}

TEST(EveryRow, AllAnswersMatchThePinnedDigest)
{
    const std::string pinned = ReadText(kSource + "/" + kTablePinsPath);
    const std::string failure = PinsFailure(kSource, kTablePinsPath, TablePinsText(Row, pinned),
                                            [](const std::string& key) { return key == "table digest"; });
    const bool missing = !MissingPins(kSource, {kTablePinsPath}).empty();
    if (!failure.empty())
        ADD_FAILURE() << (missing ? ""
                                  : "The digest of all 125,412 answers changed: any change to a row or a rule changes "
                                    "it. Check first that the change is the one meant: git diff table/, and rubyhost "
                                    "--dump before and after.\n")
                      << failure;
}

// Rows made up for a test: those the service answers, with some cells changed.
class ChangedRows {
public:
    ChangedRows(std::uint32_t codePoint, std::size_t column, std::string cell) : row_(Row(codePoint))
    {
        row_[static_cast<std::uint32_t>(column)] = std::move(cell);
        codePoint_ = codePoint;
    }
    const RowCells& operator()(std::uint32_t c) const { return c == codePoint_ ? row_ : Row(c); }

private:
    std::uint32_t codePoint_ = 0;
    RowCells row_;
};

TableBlock BlockOf(std::uint32_t codePoint)
{
    for (const TableBlock& block : Blocks())
        if (codePoint >= block.first && codePoint <= block.last) return block;
    return {};
}

// A cell changed in any column, in a row the file lists or not, fails the file of its block,
// which the failure names with the line that changed; the failure ends with the command. Each
// case changes the cell to the first of its two texts that is not the one answered now, against
// a file written from what the library answers, listing what the case lists.
TEST(Pins, AChangedCellFailsTheFileOfItsBlock)
{
    const struct {
        std::uint32_t codePoint;
        std::size_t column;
        const char* cells[2];
        const char* listed;
    } cases[] = {
        {0x6C4A, 0, {"chā", "chá"}, ""},         {0x6C4A, 1, {"CHà", "CHá"}, "row U+6C4A\n"},
        {0x6C4A, 2, {"CHÁ", "CHÀ"}, ""},         {0x6C4A, 3, {"ㄔㄚˊ", "ㄔㄚˋ"}, "row U+6C4A\n"},
        {0x6C4A, 4, {"8", "9"}, ""},             {0x6C4A, 5, {"CHA4,08;", "CHA4,09;"}, "row U+6C4A\n"},
        {0x4E00, 0, {"yí", "yī"}, "cell 0\n"},   {0x9FA5, 4, {"27", "28"}, ""},
        {0x5462, 5, {"NE5,08;", "NE5,09;"}, "row U+5462\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.codePoint << " column " << c.column);
        const RowCells& now = Row(c.codePoint);
        const std::string& cell = now[static_cast<std::uint32_t>(c.column)];
        const ChangedRows rows(c.codePoint, c.column, cell != c.cells[0] ? c.cells[0] : c.cells[1]);
        const TableBlock block = BlockOf(c.codePoint);
        const std::string path = BlockPinsPath(block);
        const std::string pinned = BlockPinsText(block, Row, c.listed);
        const std::string failure = PinsDifference(path, pinned, BlockPinsText(block, std::cref(rows), pinned));
        EXPECT_EQ(failure.rfind(path + " does not hold what the built library answers:\n", 0), 0u) << failure;
        EXPECT_NE(failure.find("    answered: "), std::string::npos) << failure;
        EXPECT_TRUE(failure.ends_with(std::string("\n    ") + kRewriteCommand)) << failure;
    }
}

TEST(Pins, AFailureShowsEachLineThatDiffersPinnedAndAnswered)
{
    const std::string pinned = "# header\nA x 1\nA y 2\nrow U+4E00 a\n";
    const std::string answered = "# header\nA x 1\nA y 3\nA z 4\n";
    const std::string failure = PinsDifference("tests/pins/f.txt", pinned, answered);
    EXPECT_EQ(failure, "tests/pins/f.txt does not hold what the built library answers:\n"
                       "  line 3:\n    pinned:   A y 2\n    answered: A y 3\n"
                       "  not in the file:\n    pinned:   (none)\n    answered: A z 4\n"
                       "  line 4:\n    pinned:   row U+4E00 a\n    answered: (none)\n" +
                           std::string(kRewriteAdvice) + "\n    " + kRewriteCommand);
    EXPECT_EQ(PinsDifference("f", answered, answered), "");
    EXPECT_NE(PinsDifference("f", "# other\n" + answered.substr(9), answered), "") << "a comment that differs";
    EXPECT_NE(PinsDifference("f", "", answered), "") << "a file that is missing";
}

// Past the first lines that differ, a failure counts the rest, in the order of the file.
TEST(Pins, AFailureShowsTheFirstLinesThatDifferAndCountsTheRest)
{
    for (const std::size_t differing : {kShownDifferences, kShownDifferences + 5}) {
        std::string pinned, answered;
        for (std::size_t i = 0; i < differing; ++i) {
            pinned += "A " + std::to_string(i) + " was\n";
            answered += "A " + std::to_string(i) + " is\n";
        }
        const std::string failure = PinsDifference("f", pinned, answered);
        EXPECT_NE(failure.find("  line " + std::to_string(kShownDifferences) + ":\n"), std::string::npos);
        EXPECT_EQ(failure.find("  line " + std::to_string(kShownDifferences + 1) + ":\n"), std::string::npos);
        const std::string rest = "  and " + std::to_string(differing - kShownDifferences) + " more lines that differ\n";
        EXPECT_EQ(failure.find(rest) != std::string::npos, differing > kShownDifferences) << failure;
    }
}

// A copy of the table, and pinned files of its own written from what the library answers, to
// change and take things away from; whatever the project's own tests/pins/ holds or lacks.
struct CopiedProject {
    TempFolder folder{"pins-copy"};
    const std::string source = folder.path.string();
    CopiedProject()
    {
        fs::create_directories(folder.path / kPinsFolder);
        fs::copy(kSource + "/table", folder.path / "table", fs::copy_options::recursive);
        for (const PinFile& file : AnsweredPins(source, Row))
            std::ofstream(folder.path / file.path, std::ios::binary) << file.text;
    }
};

// A pinned file that is missing fails its test with one line that names it and the command that
// restores it, rather than a list of every line it held; the command writing the pinned files
// stops with that line before it writes anything, so that the rows, cells and syllables the file
// listed are never lost to a file written anew.
TEST(Pins, AMissingFileIsRestoredNeverWrittenAnew)
{
    const CopiedProject copy;
    const TableBlock block = BlockOf(0x6C49);
    fs::remove(copy.folder.path / BlockPinsPath(block));
    EXPECT_EQ(BlockFailure(copy.source, block, Row),
              "tests/pins/6958-6ECF.txt is missing, and with it the rows, cells and syllables it lists; restore "
              "it, as git checkout HEAD -- tests/pins/6958-6ECF.txt does, then run the tests again");
    EXPECT_EQ(BlockFailure(copy.source, BlockOf(0x4E00), Row), "") << "the other blocks' files pass";
    // Another block's file that differs shows its lines, and ends with the restore rather than the
    // command, which would refuse.
    const std::string strokes = Row(0x4E00).strokes == "2" ? "3" : "2";
    const std::string changed = BlockFailure(copy.source, BlockOf(0x4E00), ChangedRows(0x4E00, 4, strokes));
    EXPECT_EQ(changed.rfind("tests/pins/4E00-5377.txt does not hold what the built library answers:\n", 0), 0u)
        << changed;
    EXPECT_TRUE(changed.ends_with("\ntests/pins/6958-6ECF.txt is missing, and with it the rows, cells and "
                                  "syllables it lists; restore it, as git checkout HEAD -- tests/pins/6958-6ECF.txt "
                                  "does, then run the tests again"))
        << changed;
    EXPECT_EQ(changed.find(kRewriteCommand), std::string::npos) << changed;

    const std::string table = copy.source + "/" + kTablePinsPath;
    const std::string held = ReadText(table);
    try {
        WritePins(copy.source, {{kTablePinsPath, held + "row U+4E00\n"}});
        ADD_FAILURE() << "the command wrote its files with a pinned file missing";
    } catch (const tablegen::DataError& error) {
        EXPECT_EQ(error.message, "update-pins: tests/pins/6958-6ECF.txt is missing, and with it the rows, cells "
                                 "and syllables it lists; restore it, as git checkout HEAD -- "
                                 "tests/pins/6958-6ECF.txt does, then run the command again; no file was rewritten");
    }
    EXPECT_EQ(ReadText(table), held);
    EXPECT_FALSE(fs::exists(copy.folder.path / BlockPinsPath(block)));

    // Every pinned file gone: the folder is named.
    fs::remove_all(copy.folder.path / kPinsFolder);
    EXPECT_EQ(BlockFailure(copy.source, block, Row),
              "tests/pins is missing, and with it every pinned file and the rows, cells and syllables they list; "
              "restore it, as git checkout HEAD -- tests/pins does, then run the tests again");
    EXPECT_THROW(WritePins(copy.source, {}), tablegen::DataError);
    EXPECT_FALSE(fs::exists(copy.folder.path / kPinsFolder));
}

// tests/pins/ holds the pinned files alone, but for names that begin with "." as editors leave
// them; anything else there is named, a folder as a folder, with what to do with it.
TEST(Pins, AnythingElseInTheFolderIsNamed)
{
    const CopiedProject copy;
    const fs::path pins = copy.folder.path / kPinsFolder;
    for (const char* name : {".6958-6ECF.txt.swp", ".#table.txt", "6958-6ECF.txt.orig"})
        std::ofstream(pins / name) << "x\n";
    fs::create_directories(pins / "old");
    fs::create_directories(pins / ".git-rewrite");
    EXPECT_EQ(StrayPins(copy.source),
              (std::vector<std::string>{
                  "tests/pins/6958-6ECF.txt.orig is the pinned file of no block of the table; move it out of "
                  "tests/pins/ or remove it, as rm tests/pins/6958-6ECF.txt.orig does",
                  "tests/pins/old is a folder, and tests/pins/ holds only the pinned files; move it out of "
                  "tests/pins/ or remove it, as rm -r tests/pins/old does"}));
    fs::remove(pins / "6958-6ECF.txt.orig");
    fs::remove(pins / "old");
    EXPECT_EQ(StrayPins(copy.source), std::vector<std::string>{});
}

// The command over an altered table: it rewrites the files of the blocks the change touched and
// the whole table's, leaves every other file as it was, byte for byte, keeps the rows a file
// lists, and the comparison then passes; run again, it writes nothing.
TEST(Pins, TheCommandRewritesTheFilesOfTheBlocksAChangeTouches)
{
    const CopiedProject copy;
    const fs::path& source = copy.folder.path;
    // The rows of 汉 U+6C49 and 一 U+4E00 given another stroke count in their data files, whatever
    // they hold now, and 汉 listed in its block's file.
    const auto restroke = [&](const std::string& file, const std::string& codePoint) {
        std::string text = ReadText((source / file).string());
        const std::size_t at = text.find(codePoint + "\t");
        ASSERT_NE(at, std::string::npos) << file << " holds " << codePoint;
        const std::size_t end = text.find('\n', at);
        std::vector<std::string> fields = tablegen::SplitTabs(text.substr(at, end - at));
        ASSERT_GE(fields.size(), 4u);
        fields[3] = fields[3] == "1" ? "2" : "1";
        text.replace(at, end - at, fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t" + fields[3]);
        std::ofstream(source / file, std::ios::binary | std::ios::trunc) << text;
    };
    // First the pinned files are brought up to date with the copied table, so that only the
    // change below moves them.
    const std::vector<RowCells> before = DataFileRows((source / "table").string());
    const RowSource rowsBefore = [&before](std::uint32_t c) -> const RowCells& {
        return before.at(c - table_shape::kFirstCodePoint);
    };
    WritePins(source.string(), AnsweredPins(source.string(), rowsBefore));
    std::map<std::string, std::string> held;
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "tests/pins"))
        held["tests/pins/" + entry.path().filename().string()] = ReadText(entry.path().string());
    restroke("table/6958-6ECF/6C14.tsv", "U+6C49");
    restroke("table/4E00-5377/4E00.tsv", "U+4E00");
    std::ofstream(source / "tests/pins/6958-6ECF.txt", std::ios::binary | std::ios::app) << "row U+6C49\n";
    const std::vector<RowCells> altered = DataFileRows((source / "table").string());
    const RowSource rows = [&altered](std::uint32_t c) -> const RowCells& {
        return altered.at(c - table_shape::kFirstCodePoint);
    };
    ASSERT_NE(rows(0x6C49), rowsBefore(0x6C49));
    ASSERT_NE(rows(0x4E00), rowsBefore(0x4E00));

    const std::vector<PinFile> answered = AnsweredPins(source.string(), rows);
    const std::vector<std::string> written = WritePins(source.string(), answered);
    EXPECT_EQ(written, (std::vector<std::string>{"tests/pins/4E00-5377.txt", "tests/pins/6958-6ECF.txt",
                                                 "tests/pins/table.txt"}));
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "tests/pins")) {
        const std::string path = "tests/pins/" + entry.path().filename().string();
        if (std::find(written.begin(), written.end(), path) != written.end()) continue;
        EXPECT_EQ(ReadText(entry.path().string()), held[path]) << path << " is left as it was";
    }
    const std::string block = ReadText((source / "tests/pins/6958-6ECF.txt").string());
    std::ostringstream listed;
    listed << "\nrow U+6C49 " << rows(0x6C49).pinyin << " " << rows(0x6C49).capitalized << " "
           << rows(0x6C49).upper << " " << rows(0x6C49).zhuyin << " " << rows(0x6C49).strokes << " "
           << rows(0x6C49).key << "\n";
    EXPECT_NE(block.find(listed.str()), std::string::npos) << "the row the file lists, with what the rows give";
    for (const PinFile& file : answered)
        EXPECT_EQ(PinsDifference(file.path, ReadText((source / file.path).string()), file.text), "");
    EXPECT_EQ(PinsDifference("6958-6ECF", block, BlockPinsText(BlockOf(0x6C49), rows, block)), "")
        << "the comparison of the file as written passes";
    EXPECT_TRUE(WritePins(source.string(), answered).empty()) << "run again, it writes nothing";
}

}  // namespace
}  // namespace rubytest
