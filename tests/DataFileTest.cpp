#include <gtest/gtest.h>

#include "DataFile.h"
#include "Utf8.h"

namespace {

using namespace tablegen;

const std::string kPath = "table/9A90-9FA5/9FA4.tsv";
const std::string kGood = "U+9FA4\t龤\txié\t29\nU+9FA5\t龥\tyù\t26\n";

std::string Error(const std::string& path, const std::string& text)
{
    try {
        ParseDataFile(path, text);
    } catch (const DataError& error) {
        return error.message;
    }
    return "accepted";
}

TEST(DataFile, ReadsRowsAndCompletesThemByTheRules)
{
    const RoutineData data = ParseDataFile(kPath, kGood);
    EXPECT_EQ(data.first, 0x9FA4u);
    ASSERT_EQ(data.rows.size(), 2u);
    EXPECT_EQ(EncodeUtf8(data.rows[1].zhuyin), "ㄩˋ");
    EXPECT_EQ(data.rows[1].key, "YU4,26;");
    EXPECT_FALSE(data.rows[1].ownZhuyin);
    EXPECT_EQ(ParseDataFile(kPath, "U+9FA4\t龤\txié\t29\nU+9FA5\t龥\tyù\t26").rows.size(), 2u)
        << "the last line may lack its newline";
}

TEST(DataFile, KeepsTheDeparturesItIsGiven)
{
    const RoutineData data =
        ParseDataFile(kPath, "U+9FA4\t龤\tne\t8\tㄋㄜ\tNI2,08;\nU+9FA5\t龥\tyù\t26\t\tYV4,26;\n");
    EXPECT_TRUE(data.rows[0].ownZhuyin);
    EXPECT_EQ(EncodeUtf8(data.rows[0].zhuyin), "ㄋㄜ");
    EXPECT_EQ(data.rows[0].key, "NI2,08;");
    EXPECT_FALSE(data.rows[1].ownZhuyin);
    EXPECT_EQ(data.rows[1].key, "YV4,26;");
    EXPECT_EQ(FormatRow(data.rows[0]), "U+9FA4\t龤\tne\t8\tㄋㄜ\tNI2,08;");
    EXPECT_EQ(FormatRow(data.rows[1]), "U+9FA5\t龥\tyù\t26\t\tYV4,26;");
}

TEST(DataFile, RefusesBadDataWithFileAndLine)
{
    const struct {
        std::string text, error;
    } cases[] = {
        {"U+9FA5\t龥\tyù\t26\n", ":1: U+9FA4 missing"},
        {"U+9FA4\t龤\txié\t29\nU+9FA4\t龤\txié\t29\n", ":2: U+9FA4 repeated or out of order"},
        {"U+9FA4\t龤\txié\t29\n", ":2: rows end before U+9FA5"},
        {kGood + "U+9FA6\t龦\tyù\t26\n", ":3: more rows than the routine's 2"},
        {"U+9FA4\t一\txié\t29\n", ":1: the character is not that of U+9FA4"},
        {"u+9fa4\t龤\txié\t29\n", ":1: code point \"u+9fa4\" is not written U+XXXX"},
        {"U+9FA4\t龤\txie2\t29\n", ":1: Pinyin \"xie2\" holds a character"},
        {"U+9FA4\t龤\txíe\t29\n", ":1: Pinyin \"xíe\" has its tone mark on the wrong letter"},
        {"U+9FA4\t龤\txié\t0\n", ":1: stroke count \"0\" is not a number from 1 to 99"},
        {"U+9FA4\t龤\txié\t07\n", ":1: stroke count \"07\""},
        {"U+9FA4\t龤\txié\t100\n", ":1: stroke count \"100\""},
        {"U+9FA4\t龤\txié\t\n", ":1: stroke count \"\""},
        {"U+9FA4\t龤\txié\t29\txié\n", ":1: Zhuyin \"xié\" holds a character that is no Bopomofo"},
        {"U+9FA4\t龤\txié\t29\t丨ㄝˊ\n", ":1: Zhuyin \"丨ㄝˊ\" holds a character"},
        {"U+9FA4\t龤\txié\t29\tㄒㄧㄝˊ\n", ":1: Zhuyin \"ㄒㄧㄝˊ\" is the one the rule gives"},
        {"U+9FA4\t龤\txié\t29\t\tXIE2,29;\n", ":1: ReadingKey \"XIE2,29;\" is the one the rule gives"},
        {"U+9FA4\t龤\txié\t29\t\txie2,29;\n", ":1: ReadingKey \"xie2,29;\" is not of the form"},
        {"U+9FA4\t龤\txié\t29\t\tXI2,29;\n", ":1: ReadingKey \"XI2,29;\" is not 5 characters longer"},
        {"U+9FA4\t龤\txié\t29\t\tXIE2,28;\n", ":1: ReadingKey \"XIE2,28;\" does not end with"},
        {"U+9FA4\t龤\txié\n", ":1: a row has 4 to 6 tab-separated fields"},
        {"U+9FA4\t龤\txié\t29\t\t\t\n", ":1: a row has 4 to 6"},
        {"U+9FA4\t龤\txié\t29\r\n", ":1: carriage return"},
        {"U+9FA4\t龤\tx\xC3\t29\n", ":1: Pinyin is not UTF-8"},
        {"\n", ":1: a row has 4 to 6"},
        {"", ":1: rows end before U+9FA4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string error = Error(kPath, c.text);
        EXPECT_EQ(error.rfind(kPath + c.error, 0), 0u) << error;
    }
}

TEST(DataFile, RefusesFilesNamedForNoRoutine)
{
    const struct {
        std::string path, error;
    } cases[] = {
        {"table/9A90-9FA5/9FA5.tsv", "no filler routine starts at U+9FA5"},
        {"table/9A90-9FA5/4D00.tsv", "no filler routine starts at U+4D00"},
        {"table/9A90-9FA5/9fa4.tsv", "a data file is named after"},
        {"table/9A90-9FA5/9FA4.txt", "a data file is named after"},
        {"table/misc/9FA4.tsv", "a data file lies in a folder named after"},
        {"table/4E00-5377/9FA4.tsv", "the routine of U+9FA4 lies outside the block 4E00-5377"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string error = Error(c.path, kGood);
        EXPECT_NE(error.find(c.path + ":0: " + c.error), std::string::npos) << error;
    }
}

TEST(DataFile, RoutinesRunWithoutAGapFromTheFirst)
{
    EXPECT_NO_THROW(CheckNoGap({}, {}));
    EXPECT_NO_THROW(CheckNoGap({0x4E00, 0x4E64, 0x4EC8}, {"a", "b", "c"}));
    const struct {
        std::vector<std::uint32_t> firsts;
        std::string error;
    } cases[] = {
        {{0x4E64}, "a:1: the routine of U+4E00 is missing"},
        {{0x4E00, 0x4EC8}, "b:1: the routine of U+4E64 is missing"},
        {{0x4E00, 0x4E00}, "b:1: the routine of U+4E64 is missing"},
    };
    for (const auto& c : cases) {
        try {
            CheckNoGap(c.firsts, {"a", "b"});
            ADD_FAILURE() << c.error;
        } catch (const DataError& error) {
            EXPECT_EQ(error.message.rfind(c.error, 0), 0u) << error.message;
        }
    }
}

TEST(DataFile, RoutinesCoverTheTableInHundreds)
{
    EXPECT_EQ(RoutineRows(0x4E00), 100u);
    EXPECT_EQ(RoutineRows(0x9F40), 100u);
    EXPECT_EQ(RoutineRows(0x9FA4), 2u);
}

}  // namespace
