// Every cell of the table pinned: one digest over all answers, each row against its data file,
// and the row rules able to spell every syllable they accept; and the failure of a pinned figure
// that the answers no longer hold.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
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

// The digest of the answers of every row in table order, each row as `row` gives it, each cell
// as the UTF-8 of its characters.
std::uint64_t TableDigest(const std::function<const RowCells&(std::uint32_t)>& row)
{
    Digest digest;
    for (std::uint32_t c = table_shape::kFirstCodePoint; c <= table_shape::kLastCodePoint; ++c) {
        const RowCells& cells = row(c);
        for (const std::string* cell :
             {&cells.pinyin, &cells.capitalized, &cells.upper, &cells.zhuyin, &cells.strokes, &cells.key}) {
            digest.AddCell(*cell);
        }
    }
    return digest.Value();
}

std::string DigestLiteral(std::uint64_t digest)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%016llXu", static_cast<unsigned long long>(digest));
    return text;
}

// The digest of the answers against the pinned one; a failure gives the text to write there.
void ExpectDigest(const Pinned<std::uint64_t>& pinned, std::uint64_t answered)
{
    if (*pinned == answered) return;
    ReportPin(PinPlace::Value(pinned.Where()),
              "the digest of all answers (check the change first: `rubyhost --dump` before and after)",
              DigestLiteral(*pinned), DigestLiteral(answered), DigestLiteral(answered));
}

// The digest of all 125,412 answers. A change to any row or to a row rule changes it. When a
// change is meant, run this test, check that the change is the one intended, and put the value
// the failure gives here in the same commit as the change.
const Pinned<std::uint64_t> kTableDigest = 0x3B948134AB6378EAu;

TEST(EveryRow, AllAnswersMatchThePinnedDigest)
{
    ExpectDigest(kTableDigest, TableDigest(Row));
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

// The failures that `check` adds, caught.
std::vector<testing::TestPartResult> Failures(const std::function<void()>& check)
{
    testing::TestPartResultArray caught;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &caught);
        check();
    }
    std::vector<testing::TestPartResult> failures;
    for (int i = 0; i < caught.size(); ++i) failures.push_back(caught.GetTestPartResult(i));
    return failures;
}

// The text of a file below the source folder.
std::string SourceText(const std::string& file)
{
    std::ifstream in(std::string(RUBY_SOURCE_DIR) + "/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The edit a failure asks for, read from its message as a maintainer reads it: the file, the
// place by line and column (characters, from 1), the text that stands there now and the text to
// write. `begin` and `end` are bytes of the file; `line` is the first line of the edit.
struct AskedEdit {
    std::string file;
    unsigned line = 0;
    std::size_t begin = 0, end = 0;
    std::string old, text;
};

// The offset of a line and column of `text`, or npos where there is none.
std::size_t OffsetOf(const std::string& text, unsigned line, unsigned column)
{
    std::size_t at = 0;
    for (unsigned l = 1; l < line; ++l) {
        at = text.find('\n', at);
        if (at == std::string::npos) return at;
        ++at;
    }
    for (unsigned c = 1; c < column; ++c) {
        if (at >= text.size() || text[at] == '\n') return std::string::npos;
        do ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    }
    return at;
}

// The lines quoted after `at` in a message (each after four spaces), joined; `at` moves past them.
std::string QuotedLines(const std::string& message, std::size_t& at)
{
    std::string lines;
    bool first = true;
    while (message.compare(at, 5, "\n    ") == 0) {
        const std::size_t end = std::min(message.find('\n', at + 1), message.size());
        if (!first) lines += '\n';
        lines.append(message, at + 5, end - at - 5);
        first = false;
        at = end;
    }
    return lines;
}

// The edit the message asks for, checked against the file it names: the text it quotes stands
// where it says. Fails and gives nothing where the message asks for no edit.
std::optional<AskedEdit> EditOf(const std::string& message)
{
    static const std::regex kReplace(
        R"((replace|remove) the text of (\S+) from line (\d+), column (\d+), to line (\d+), column (\d+):)");
    static const std::regex kRemoveLines(R"(remove lines? (\d+)(?: to (\d+))? of (\S+):)");
    static const std::regex kInsertLines(R"(insert these lines (before|after) line (\d+) of ([^\s,]+), where .*:)");
    static const std::regex kInsert(R"(insert this in (\S+) at line (\d+), column (\d+), right .*:)");
    const auto number = [](const std::ssub_match& digits) { return static_cast<unsigned>(std::stoul(digits)); };
    std::smatch m;
    AskedEdit edit;
    std::size_t after = 0;
    if (std::regex_search(message, m, kReplace)) {
        edit.file = m[2];
        edit.line = number(m[3]);
        const std::string text = SourceText(edit.file);
        edit.begin = OffsetOf(text, edit.line, number(m[4]));
        after = static_cast<std::size_t>(m.position(0) + m.length(0));
        edit.old = QuotedLines(message, after);
        edit.end = edit.begin + edit.old.size();
        if (m[1] == "replace") {
            EXPECT_EQ(message.substr(after, 11), "\nwith this:");
            after += 11;
            edit.text = QuotedLines(message, after);
        }
        EXPECT_NE(edit.begin, std::string::npos);
        EXPECT_EQ(OffsetOf(text, number(m[5]), number(m[6]) + 1), edit.end) << "the text ends where it says";
        EXPECT_EQ(text.substr(std::min(edit.begin, text.size()), edit.old.size()), edit.old)
            << "the quoted text stands there";
    } else if (std::regex_search(message, m, kRemoveLines)) {
        edit.file = m[3];
        edit.line = number(m[1]);
        const std::string text = SourceText(edit.file);
        edit.begin = OffsetOf(text, edit.line, 1);
        edit.end = OffsetOf(text, (m[2].matched ? number(m[2]) : edit.line) + 1, 1);
        after = static_cast<std::size_t>(m.position(0) + m.length(0));
        edit.old = QuotedLines(message, after) + "\n";
        EXPECT_EQ(text.substr(edit.begin, edit.end - edit.begin), edit.old) << "the quoted lines stand there";
    } else if (std::regex_search(message, m, kInsertLines)) {
        edit.file = m[3];
        edit.line = number(m[2]) + (m[1] == "after" ? 1 : 0);
        edit.begin = edit.end = OffsetOf(SourceText(edit.file), edit.line, 1);
        after = static_cast<std::size_t>(m.position(0) + m.length(0));
        edit.text = QuotedLines(message, after) + "\n";
    } else if (std::regex_search(message, m, kInsert)) {
        edit.file = m[1];
        edit.line = number(m[2]);
        edit.begin = edit.end = OffsetOf(SourceText(edit.file), edit.line, number(m[3]));
        after = static_cast<std::size_t>(m.position(0) + m.length(0));
        edit.text = QuotedLines(message, after);
    } else {
        ADD_FAILURE() << "no edit asked for: " << message;
        return std::nullopt;
    }
    if (edit.begin == std::string::npos || edit.end == std::string::npos) {
        ADD_FAILURE() << "no such place: " << message;
        return std::nullopt;
    }
    return edit;
}

// The text with the edits made, each at its place in the text as it was: removals before
// insertions at one place, so that what is inserted there stands before what follows.
std::string Edited(std::string text, std::vector<AskedEdit> edits)
{
    std::sort(edits.begin(), edits.end(), [](const AskedEdit& a, const AskedEdit& b) {
        return a.begin != b.begin ? a.begin > b.begin : a.end > b.end;
    });
    for (const AskedEdit& e : edits) text.replace(e.begin, e.end - e.begin, e.text);
    return text;
}

// The text with comments gone and each run of white space one space, as the preprocessor reads it.
std::string Tokens(const std::string& text)
{
    const std::string bare = std::regex_replace(text, std::regex(R"(//[^\n]*)"), " ");
    const std::string spaced = std::regex_replace(bare, std::regex(R"(\s+)"), " ");
    const std::size_t begin = spaced.find_first_not_of(' '), end = spaced.find_last_not_of(' ');
    return begin == std::string::npos ? std::string() : spaced.substr(begin, end - begin + 1);
}

#define AS_TEXT(...) AS_TEXT_OF(__VA_ARGS__)
#define AS_TEXT_OF(...) #__VA_ARGS__

// A pinned figure that no answers can hold fails once, at the first line of its text, and asks to
// replace exactly that text, on one line or over several, with the text that holds what the
// service answers.
TEST(PinnedFigures, AFailurePointsAtTheFigureAndGivesTheTextToWriteThere)
{
    const std::uint32_t first = 0x4E00, last = 0x4E63;
    const Figures f = Compute(first, last);
    const int blockLine = __LINE__ + 1;
    const BlockFigures block = {.first = first, .last = last, .strokeMin = -1};
    const int tonesLine = __LINE__ + 2;
    const BlockFigures blockOverLines = {.first = first, .last = last,
                                         .tones = Counts{{1, -1},
                                                         {2, -2}}};  // a figure over two lines
    const int routineLine = __LINE__ + 1;
    const RoutineFigures routines[] = {{.first = first, .tones = Counts{}}};
    const int groupsLine = __LINE__ + 3;
    const RoutineFigures routinesOverLines[] = {
        {.first = first,
         .identicalRows = std::vector<Cells>{Cells{0x4E00, 0x4E01},  // groups, one a line
                                             Cells{0x4E02, 0x4E03}}}};
    const int rowLine = __LINE__ + 1;
    const RowCase rows[] = {{first, {}}};
    const int rowOverLinesLine = __LINE__ + 2;
    const RowCase rowsOverLines[] = {
        {first,
         {"", "", "", "", "", ""}}};
    const int positionLine = __LINE__ + 1;
    const PositionCase positions[] = {{0, ""}};
    const int positionOverLinesLine = __LINE__ + 2;
    const PositionCase positionsOverLines[] = {
        {0,
         ""}};
    const int figureLine = __LINE__ + 1;
    const auto figure = [] { ExpectFigure("the stroke counts", Compute(0x4E00, 0x4E63).strokes, Counts{}); };
    const int argumentLine = __LINE__ + 3;
    const auto argument = [] {
        ExpectFigure("the stroke counts", Compute(0x4E00, 0x4E63).strokes,
                     Counts{{1, -1},
                            {2, -2}});
    };
    const int tonesArgumentLine = __LINE__ + 3;
    const auto tonesArgument = [] {
        ExpectFigure("the tone notations, a comma among them", Compute(0x4E00, 0x4E63).zhuyinTones,
                     std::map<std::string, int>{{",", -1}, {"", -2}} /* , */);
    };
    const int qualifiedLine = __LINE__ + 2;
    const auto qualified = [] {
        rubytest::ExpectFigure("the stroke counts", Compute(0x4E00, 0x4E63).strokes, Counts{});
    };
    const int variableLine = __LINE__ + 1;
    const Pinned<Cells> variable = Cells{0x4E00,
                                         0x4E01};
    const struct {
        const char* what;
        std::function<void()> check;
        int line;
        std::string pinned;  // the text of the pinned figure, comments gone, white space one space
        std::string write;
    } cases[] = {
        {"a field of kBlock", [&] { ExpectBlock(block, "block"); }, blockLine, ".strokeMin = -1",
         ".strokeMin = " + Literal(f.StrokeMin())},
        {"a field of kBlock over two lines", [&] { ExpectBlock(blockOverLines, "block"); }, tonesLine,
         ".tones = Counts{{1, -1}, {2, -2}}", ".tones = " + Literal(f.tones)},
        {"a field of a routine", [&] { ExpectRoutines(routines, "routines"); }, routineLine, ".tones = Counts{}",
         ".tones = " + Literal(f.tones)},
        {"a field of a routine over two lines", [&] { ExpectRoutines(routinesOverLines, "routines"); }, groupsLine,
         ".identicalRows = std::vector<Cells>{Cells{0x4E00, 0x4E01}, Cells{0x4E02, 0x4E03}}",
         ".identicalRows = " + Literal(f.identicalRows)},
        {"an entry of kRows", [&] { ExpectRows(rows, "rows"); }, rowLine, "{first, {}}",
         "{0x4E00, " + Literal(Row(first)).substr(std::string("RowCells").size()) + "}"},
        {"an entry of kRows over two lines", [&] { ExpectRows(rowsOverLines, "rows"); }, rowOverLinesLine,
         R"({first, {"", "", "", "", "", ""}})",
         "{0x4E00, " + Literal(Row(first)).substr(std::string("RowCells").size()) + "}"},
        {"an entry of kPositions", [&] { ExpectPositions(positions, "positions"); }, positionLine, R"({0, ""})",
         "{0, " + Literal(CellAt(0)) + "}"},
        {"an entry of kPositions over two lines", [&] { ExpectPositions(positionsOverLines, "positions"); },
         positionOverLinesLine, R"({0, ""})", "{0, " + Literal(CellAt(0)) + "}"},
        {"a figure written in the call", figure, figureLine, "Counts{}", Literal(f.strokes)},
        {"a figure written in the call over two lines", argument, argumentLine, "Counts{{1, -1}, {2, -2}}",
         Literal(f.strokes)},
        {"a figure in the call with commas in its type and strings", tonesArgument, tonesArgumentLine,
         R"(std::map<std::string, int>{{",", -1}, {"", -2}})", Literal(f.zhuyinTones)},
        {"a figure in a call by its qualified name", qualified, qualifiedLine, "Counts{}", Literal(f.strokes)},
        {"a pinned variable over two lines", [&] { ExpectPinned("the rows", variable, Cells{0x4E00}); },
         variableLine, "Cells{0x4E00, 0x4E01}", Literal(Cells{0x4E00})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<testing::TestPartResult> failures = Failures(c.check);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_STREQ(failures[0].file_name(), __FILE__);
        EXPECT_EQ(failures[0].line_number(), c.line);
        const std::optional<AskedEdit> edit = EditOf(failures[0].message());
        ASSERT_TRUE(edit.has_value());
        EXPECT_EQ(edit->file, "tests/data/EveryRowTest.cpp");
        EXPECT_EQ(edit->line, static_cast<unsigned>(c.line));
        EXPECT_EQ(Tokens(edit->old), c.pinned) << "the text replaced is the whole pinned figure";
        EXPECT_EQ(edit->text, c.write);
    }
}

// The edits that one run's failures ask for, made together on the file, give a list that the
// check then takes: here the entries of a list of departures to change, to remove and to add.
TEST(PinnedFigures, TheEditsOfOneRunGiveAListTheCheckTakes)
{
    const std::map<std::uint32_t, ZhuyinKind> kinds = {{0x4E00, kOtherTone}, {0x4E01, kOtherSyllable},
                                                         {0x4E03, kOtherTone}, {0x4E05, kOtherSyllable},
                                                         {0x4E06, kSeveralSyllables}, {0x4E07, kOtherTone},
                                                         {0x4E08, kOtherSyllable}};
    const auto kindOf = [&](std::uint32_t c) {
        const auto found = kinds.find(c);
        return found == kinds.end() ? ZhuyinKind::Rule : found->second;
    };
    const Departure listed[] = {
        {0x4E01, kOtherTone},  // its kind to change
        {0x4E02, kOtherTone},  // no longer departs
        {0x4E05,
         kOtherSyllable},
        {0x4E04, kOtherTone}, {0x4E07, kOtherTone},  // out of order, and one beside it
        {0x9FA6, kOtherTone},  // not a row of the block
    };
#define ANSWERED                                                                                          \
    {0x4E00, kOtherTone}, {0x4E01, kOtherSyllable}, {0x4E03, kOtherTone}, {0x4E05, kOtherSyllable},     \
        {0x4E06, kSeveralSyllables}, {0x4E07, kOtherTone}, {0x4E08, kOtherSyllable},
    const Departure answered[] = {ANSWERED};
    const std::vector<testing::TestPartResult> failures =
        Failures([&] { ExpectDeparturesOf(0x4E00, 0x4E08, listed, "listed", kindOf); });
    std::vector<AskedEdit> edits;
    for (const testing::TestPartResult& failure : failures) {
        SCOPED_TRACE(failure.message());
        const std::optional<AskedEdit> edit = EditOf(failure.message());
        ASSERT_TRUE(edit.has_value());
        EXPECT_EQ(edit->file, "tests/data/EveryRowTest.cpp");
        edits.push_back(*edit);
    }
    EXPECT_EQ(failures.size(), 8u) << "one to change, three to remove, four places to add at";
    const std::string edited = Edited(SourceText("tests/data/EveryRowTest.cpp"), edits);
    const std::string opening = "const Departure listed[] = {";
    const std::size_t begin = edited.find(opening) + opening.size();
    EXPECT_EQ(Tokens(edited.substr(begin, edited.find("\n    };", begin) - begin)), AS_TEXT(ANSWERED));
#undef ANSWERED
    EXPECT_TRUE(Failures([&] { ExpectDeparturesOf(0x4E00, 0x4E08, answered, "answered", kindOf); }).empty());
}

// The value the digest's failure gives is the digest of the answers: written in place of the pinned
// one, the check takes it.
TEST(PinnedFigures, TheDigestAFailureGivesIsTheOneTheCheckThenTakes)
{
    RowCells changed = Row(0x6C49);
    changed.pinyin += "n";
    const std::uint64_t answered =
        TableDigest([&](std::uint32_t c) -> const RowCells& { return c == 0x6C49 ? changed : Row(c); });
    const std::vector<testing::TestPartResult> failures = Failures([&] { ExpectDigest(kTableDigest, answered); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(static_cast<unsigned>(failures[0].line_number()), kTableDigest.Where().line());
    const std::optional<AskedEdit> edit = EditOf(failures[0].message());
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->old, DigestLiteral(*kTableDigest)) << "the text replaced is the pinned digest";
    const Pinned<std::uint64_t> written = std::stoull(edit->text, nullptr, 0);
    EXPECT_EQ(*written, answered);
    EXPECT_TRUE(Failures([&] { ExpectDigest(written, answered); }).empty());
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
