// Every cell of the table pinned: one digest over all answers, each row against its data file,
// and the row rules able to spell every syllable they accept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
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
    EXPECT_EQ(digest.Value(), kTableDigest)
        << "The answers of the reading service changed. If the change is meant, check it with "
           "`rubyhost --dump` and set kTableDigest in tests/data/EveryRowTest.cpp to "
        << actual << " in the same commit.";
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

}  // namespace
}  // namespace rubytest
