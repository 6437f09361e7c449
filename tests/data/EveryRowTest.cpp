// Every cell of the table pinned: one digest over all answers, each row against its data file,
// and the row rules able to spell every syllable they accept; and the failure of a pinned figure
// that the answers no longer hold.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DataFile.h"
#include "TableFiles.h"
#include "Rules.h"
#include "Utf8.h"
#include "data/Figures.h"
#include "data/RowChecks.h"
#include "table/TableShape.h"

namespace rubytest {
namespace {

namespace fs = std::filesystem;

// 64-bit FNV-1a.
class Digest {
public:
    void Add(const std::string& bytes)
    {
        for (const char c : bytes) {
            value_ ^= static_cast<unsigned char>(c);
            value_ *= 0x100000001B3u;
        }
    }
    // Each cell is preceded by its length, so that a character moved from one cell to the next
    // changes the digest.
    void AddCell(const std::string& cell)
    {
        const auto length = static_cast<std::uint32_t>(cell.size());
        Add(std::string{static_cast<char>(length & 0xFF), static_cast<char>(length >> 8 & 0xFF),
                        static_cast<char>(length >> 16 & 0xFF), static_cast<char>(length >> 24)});
        Add(cell);
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325u;
};

// The digest of all 125,412 answers in table order, each cell as the UTF-8 of its characters.
// A change to any row or to a row rule changes it. When a change is meant, run this test, check
// that the change is the one intended (`rubyhost --dump` before and after), and put the new
// value here in the same commit as the change.
constexpr std::uint64_t kTableDigest = 0x3B948134AB6378EAu;
constexpr int kTableDigestLine = __LINE__ - 1;  // where a failure points

TEST(EveryRow, AllAnswersMatchThePinnedDigest)
{
    Digest digest;
    for (std::uint32_t c = table_shape::kFirstCodePoint; c <= table_shape::kLastCodePoint; ++c) {
        const RowCells& row = Row(c);
        for (const std::string* cell :
             {&row.pinyin, &row.capitalized, &row.upper, &row.zhuyin, &row.strokes, &row.key}) {
            digest.AddCell(*cell);
        }
    }
    char actual[32];
    std::snprintf(actual, sizeof actual, "0x%016llXu", static_cast<unsigned long long>(digest.Value()));
    if (digest.Value() != kTableDigest) {
        ADD_FAILURE_AT(__FILE__, kTableDigestLine)
            << "The answers of the reading service changed. If the change is meant, check it with "
               "`rubyhost --dump` and set kTableDigest in tests/data/EveryRowTest.cpp:"
            << kTableDigestLine << " to " << actual << " in the same commit.";
    }
}

TEST(EveryRow, EachRowAnswersWhatItsDataFileAndTheRulesGive)
{
    static const char* const kColumns[] = {"Pinyin", "PinyinCapitalized", "PinyinUpper",
                                           "Zhuyin", "StrokeCount",       "ReadingKey"};
    std::uint32_t next = table_shape::kFirstCodePoint;
    int mismatches = 0;
    for (const fs::path& path : TableDataFiles()) {
        tablegen::RoutineData data;
        try {
            data = tablegen::ReadDataFile(path.string());
        } catch (const tablegen::DataError& error) {
            ADD_FAILURE() << error.message;
            continue;
        }
        ASSERT_EQ(data.first, next) << path << ": the data files run without a gap";
        for (const tablegen::Row& fileRow : data.rows) {
            const std::string expected[] = {
                tablegen::EncodeUtf8(fileRow.pinyin),
                tablegen::EncodeUtf8(tablegen::Capitalized(fileRow.pinyin)),
                tablegen::EncodeUtf8(tablegen::Upper(fileRow.pinyin)),
                tablegen::EncodeUtf8(fileRow.zhuyin),
                std::to_string(fileRow.strokes),
                fileRow.key};
            const RowCells& row = Row(fileRow.codePoint);
            const std::string* answered[] = {&row.pinyin, &row.capitalized, &row.upper,
                                             &row.zhuyin, &row.strokes,     &row.key};
            for (std::uint32_t column = 0; column < table_shape::kCellsPerRow; ++column) {
                if (*answered[column] == expected[column]) continue;
                if (++mismatches > 20) continue;  // the first twenty are enough to go on
                ADD_FAILURE() << CodePointName(fileRow.codePoint) << " " << kColumns[column]
                              << " (cell " << PositionOf(fileRow.codePoint, column)
                              << ") answers \"" << *answered[column] << "\"; " << path.string()
                              << " and the row rules give \"" << expected[column] << "\"";
            }
        }
        next += static_cast<std::uint32_t>(data.rows.size());
    }
    EXPECT_EQ(next, table_shape::kLastCodePoint + 1) << "the data files cover every row";
    EXPECT_EQ(mismatches, 0);
}

TEST(EveryRow, EverySyllableOfTheRulesHasAZhuyinSpelling)
{
    const std::vector<std::u32string> syllables = tablegen::SyllableInventory();
    ASSERT_FALSE(syllables.empty());
    for (const std::u32string& syllable : syllables) {
        // Without a mark the syllable is in the neutral tone: the dot, then its letters.
        const std::u32string zhuyin = tablegen::RuleZhuyin(syllable);
        EXPECT_TRUE(zhuyin.size() >= 2 && zhuyin[0] == U'\u00B7' &&
                    std::all_of(zhuyin.begin() + 1, zhuyin.end(),
                                [](char32_t c) { return c >= 0x3105 && c <= 0x312B; }))
            << "\"" << tablegen::EncodeUtf8(syllable) << "\" is spelled \""
            << tablegen::EncodeUtf8(zhuyin) << "\"";
    }
}

// A pinned figure that no answers can hold fails once, where the figure is written, with the text
// that holds what the service answers.
TEST(PinnedFigures, AFailurePointsAtTheFigureAndGivesTheTextToWriteThere)
{
    const std::uint32_t first = 0x4E00, last = 0x4E63;
    const Figures f = Compute(first, last);
    const int blockLine = __LINE__ + 1;
    const BlockFigures block = {.first = first, .last = last, .strokeMin = -1};
    const int routineLine = __LINE__ + 1;
    const RoutineFigures routines[] = {{.first = first, .tones = Counts{}}};
    const int rowLine = __LINE__ + 1;
    const RowCase rows[] = {{first, {}}};
    const int positionLine = __LINE__ + 1;
    const PositionCase positions[] = {{0, ""}};
    const int figureLine = __LINE__ + 1;
    const auto figure = [] { ExpectFigure("the stroke counts", Compute(0x4E00, 0x4E63).strokes, Counts{}); };
    const struct {
        const char* what;
        std::function<void()> check;
        int line;
        std::string write;
    } cases[] = {
        {"a field of kBlock", [&] { ExpectBlock(block, "block"); }, blockLine,
         ".strokeMin = " + Literal(f.StrokeMin())},
        {"a field of a routine", [&] { ExpectRoutines(routines, "routines"); }, routineLine,
         ".tones = " + Literal(f.tones)},
        {"an entry of kRows", [&] { ExpectRows(rows, "rows"); }, rowLine,
         "{0x4E00, " + Literal(Row(first)).substr(std::string("RowCells").size()) + "}"},
        {"an entry of kPositions", [&] { ExpectPositions(positions, "positions"); }, positionLine,
         "{0, " + Literal(CellAt(0)) + "}"},
        {"a figure written in the call", figure, figureLine, Literal(f.strokes)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            c.check();
        }
        ASSERT_EQ(failures.size(), 1);
        const testing::TestPartResult& failure = failures.GetTestPartResult(0);
        EXPECT_STREQ(failure.file_name(), __FILE__);
        EXPECT_EQ(failure.line_number(), c.line);
        EXPECT_NE(std::string(failure.message()).find("\n    " + c.write), std::string::npos) << failure.message();
    }
}

// The text a failure gives for a figure is the C++ that writes that figure.
#define WRITTEN(...) std::pair<std::string, std::string>(#__VA_ARGS__, Literal(__VA_ARGS__))
TEST(PinnedFigures, TheTextOfAFigureIsTheCodeThatWritesIt)
{
    const std::pair<std::string, std::string> cases[] = {
        WRITTEN(350),
        WRITTEN(Cells{}),
        WRITTEN(Cells{0x6988, 0x6AD6}),
        WRITTEN(Counts{{1, 350}, {2, 390}, {5, 1}}),
        WRITTEN(std::map<std::string, int>{{"", 346}, {"·", 17}, {"ˊ", 388}}),
        WRITTEN(std::set<std::string>{"\033", "\"", "\\", "à"}),
        WRITTEN(std::set<int>{1, 39, 51}),
        WRITTEN(std::vector<Cells>{Cells{0x58FD, 0x5900}, Cells{0x5C12, 0x5C13, 0x5C14}}),
        WRITTEN(RowCells{"hán", "Hán", "HÁN", "ㄏㄢˊ", "5", "HAN2,05;"}),
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(text, code);
    EXPECT_EQ(Literal(std::string("hán")), "\"hán\"");
    EXPECT_EQ(Literal(std::size_t{4}), "4u") << "what a Pinned<std::size_t> takes";
}
#undef WRITTEN

}  // namespace
}  // namespace rubytest
