// Every row against its data file, and the row rules able to spell every syllable they accept.
// (The digest over all answers is pinned with the whole table's figures.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DataFile.h"
#include "TableFiles.h"
#include "Rules.h"
#include "Utf8.h"
#include "data/Figures.h"
#include "table/TableShape.h"

namespace rubytest {
namespace {

namespace fs = std::filesystem;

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
                ADD_FAILURE() << "U+" << tablegen::Hex4(fileRow.codePoint) << " " << kColumns[column]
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
