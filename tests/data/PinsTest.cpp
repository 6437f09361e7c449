// The pinned files under tests/pins/ against what the built library answers: the figures of each
// block and of each of its routines, the rows that depart from the rules and how, the rows, cells
// and syllables each file lists, and the whole table's figures and digest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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

TEST_P(BlockPins, HoldWhatTheLibraryAnswers)
{
    const TableBlock& block = GetParam();
    const std::string path = BlockPinsPath(block);
    const std::string pinned = ReadText(kSource + "/" + path);
    const std::string failure = PinsDifference(path, pinned, BlockPinsText(block, Row, pinned));
    if (!failure.empty()) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Pins, BlockPins, testing::ValuesIn(Blocks()),
                         [](const testing::TestParamInfo<TableBlock>& block) {
                             return "Block" + block.param.name.substr(0, 4);
                         });

// The digest's line of the whole table's file, or "".
std::string DigestLine(const std::string& text)
{
    const std::size_t at = text.find("\ntable digest ");
    if (at == std::string::npos) return "";
    return text.substr(at + 1, text.find('\n', at + 1) - at);
}

TEST(Pins, WholeTableHoldsWhatTheLibraryAnswers)
{
    ASSERT_FALSE(Blocks().empty()) << "the table's folders list no block";
    const std::string pinned = ReadText(kSource + "/" + kTablePinsPath);
    const std::string failure =
        PinsDifference(kTablePinsPath, pinned, TablePinsText(Row, pinned), {"table digest"});
    if (!failure.empty()) ADD_FAILURE() << failure;
    // Every file in tests/pins/ is one that the command writes.
    std::vector<std::string> written;
    for (const PinFile& file : AnsweredPins(kSource, [](std::uint32_t) -> const RowCells& {
             static const RowCells none;
             return none;
         }))
        written.push_back(file.path);
    for (const fs::directory_entry& entry : fs::directory_iterator(kSource + "/tests/pins")) {
        const std::string path = "tests/pins/" + entry.path().filename().string();
        EXPECT_NE(std::find(written.begin(), written.end(), path), written.end())
            << path << " is the pinned file of no block of the table; remove it";
    }
}

TEST(EveryRow, AllAnswersMatchThePinnedDigest)
{
    const std::string pinned = ReadText(kSource + "/" + kTablePinsPath);
    const std::string failure =
        PinsDifference(kTablePinsPath, DigestLine(pinned), DigestLine(TablePinsText(Row, pinned)));
    if (!failure.empty())
        ADD_FAILURE() << "The digest of all 125,412 answers changed: any change to a row or a rule changes it. "
                         "Check first that the change is the one meant: git diff table/, and rubyhost --dump "
                         "before and after.\n"
                      << failure;
}

// Rows made up for a test: those the service answers, with some cells changed.
class ChangedRows {
public:
    ChangedRows(std::uint32_t codePoint, std::size_t column, std::string cell) : row_(Row(codePoint))
    {
        std::string* cells[] = {&row_.pinyin, &row_.capitalized, &row_.upper, &row_.zhuyin, &row_.strokes, &row_.key};
        *cells[column] = std::move(cell);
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
// which the failure names with the line that changed; the failure ends with the command.
TEST(Pins, AChangedCellFailsTheFileOfItsBlock)
{
    const struct {
        std::uint32_t codePoint;
        std::size_t column;
        const char* cell;
    } cases[] = {
        {0x6C4A, 0, "chā"},  {0x6C4A, 1, "CHà"},  {0x6C4A, 2, "CHÁ"},      {0x6C4A, 3, "ㄔㄚˊ"},
        {0x6C4A, 4, "8"},    {0x6C4A, 5, "CHA4,08;"}, {0x4E00, 0, "yí"},  {0x9FA5, 4, "27"},
        {0x5462, 5, "NE5,08;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.codePoint << " column " << c.column);
        const ChangedRows rows(c.codePoint, c.column, c.cell);
        const TableBlock block = BlockOf(c.codePoint);
        const std::string path = BlockPinsPath(block);
        const std::string pinned = ReadText(kSource + "/" + path);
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
                       "  line 4:\n    pinned:   row U+4E00 a\n    answered: (none)\n"
                       "If the change is meant (check it first: git diff table/), rewrite every pinned file from "
                       "what the built library answers, then review git diff tests/ and commit it with the data:\n"
                       "    " +
                           std::string(kRewriteCommand));
    EXPECT_EQ(PinsDifference("f", answered, answered), "");
    EXPECT_NE(PinsDifference("f", "# other\n" + answered.substr(9), answered), "") << "a comment that differs";
    EXPECT_NE(PinsDifference("f", "", answered), "") << "a file that is missing";
}

// The command over an altered table: it rewrites the files of the blocks the change touched and
// the whole table's, leaves every other file as it was, byte for byte, keeps the rows a file
// lists, and the comparison then passes; run again, it writes nothing.
TEST(Pins, TheCommandRewritesTheFilesOfTheBlocksAChangeTouches)
{
    const TempFolder folder("pins-command");
    const fs::path& source = folder.path;
    fs::create_directories(source / "tests");
    fs::copy(kSource + "/table", source / "table", fs::copy_options::recursive);
    fs::copy(kSource + "/tests/pins", source / "tests/pins", fs::copy_options::recursive);
    // 汉 U+6C49 hàn made hán in its data file, and 一 U+4E00 given 2 strokes.
    const auto edit = [&](const std::string& file, const std::string& from, const std::string& to) {
        std::string text = ReadText((source / file).string());
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " holds " << from;
        text.replace(at, from.size(), to);
        std::ofstream(source / file, std::ios::binary | std::ios::trunc) << text;
    };
    edit("table/6958-6ECF/6C14.tsv", "U+6C49\t汉\thàn\t5", "U+6C49\t汉\thán\t5");
    edit("table/4E00-5377/4E00.tsv", "U+4E00\t一\tyī\t1", "U+4E00\t一\tyī\t2");
    const std::vector<RowCells> altered = DataFileRows((source / "table").string());
    const RowSource rows = [&altered](std::uint32_t c) -> const RowCells& {
        return altered.at(c - table_shape::kFirstCodePoint);
    };
    ASSERT_EQ(rows(0x6C49).pinyin, "hán");

    const std::vector<std::string> written = WritePins(source.string(), AnsweredPins(source.string(), rows));
    EXPECT_EQ(written, (std::vector<std::string>{"tests/pins/4E00-5377.txt", "tests/pins/6958-6ECF.txt",
                                                 "tests/pins/table.txt"}));
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "tests/pins")) {
        const std::string path = "tests/pins/" + entry.path().filename().string();
        if (std::find(written.begin(), written.end(), path) != written.end()) continue;
        EXPECT_EQ(ReadText(entry.path().string()), ReadText(kSource + "/" + path)) << path << " is left as it was";
    }
    const std::string block = ReadText((source / "tests/pins/6958-6ECF.txt").string());
    EXPECT_NE(block.find("\nrow U+6C49 hán Hán HÁN ㄏㄢˊ 5 HAN2,05;\n"), std::string::npos)
        << "the row the file lists, with what the rows give";
    for (const PinFile& file : AnsweredPins(source.string(), rows))
        EXPECT_EQ(PinsDifference(file.path, ReadText((source / file.path).string()), file.text), "");
    EXPECT_TRUE(WritePins(source.string(), AnsweredPins(source.string(), rows)).empty());
}

}  // namespace
}  // namespace rubytest
