/*
 * Tests of tablegen's reading of the per-routine data files, its check that the routines cover the
 * table, and canon, which splits a block's whole rows into its routine files. Most tests hand text
 * or lists to ParseDataFile, ReadDataFile, CheckCoverage, CanonFiles or Canonicalize, catch the
 * message through ErrorOf, and compare a prefix of it with the expected one; "accepted" is what
 * ErrorOf answers when nothing is thrown. The helpers Routines, RoutinesBut, RoutinesOutside,
 * BlocksOf and BlocksBut build lists of routine first code points and block folders by stepping
 * with RoutineRows from kTableFirst to kTableLast. The canon tests run on BlockCopy, a copy of the
 * last block's folder in a temporary folder, and check that a run writes all of its files or none
 * and leaves other files and links as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <sys/stat.h>

#include "Canon.h"
#include "DataFile.h"
#include "Rules.h"
#include "TableFiles.h"
#include "TempFolder.h"
#include "Utf8.h"

namespace {

using namespace tablegen;

// The routine that starts at U+9FA4 is the table's last and holds only two rows, U+9FA4 and U+9FA5
// (RoutineRows(0x9FA4) is 2, as the last test checks), so a whole file fits in one short literal.
const std::string kPath = "table/9A90-9FA5/9FA4.tsv";
// Both rows give just the four required fields, with no Zhuyin or key, so the parser must fill
// those two from the rules; this text is the baseline that other cases extend or break.
const std::string kGood = "U+9FA4\t龤\txié\t29\nU+9FA5\t龥\tyù\t26\n";

// Runs the parser on `text` as if it were read from `path` and answers ErrorOf's text: the message
// of what ParseDataFile throws, or "accepted" when it throws nothing.
std::string Error(const std::string& path, const std::string& text)
{
    // The parsed data is dropped; only whether and what the parse throws matters here.
    return ErrorOf([&] { ParseDataFile(path, text); });
}

// `utf8` (characters below U+10000) in UTF-16, little- or big-endian, without a byte-order mark.
std::string Utf16(const std::string& utf8, bool littleEndian)
{
    // Each code point c becomes one 16-bit code unit split into low = c & 0xFF and high = c >> 8,
    // in the order the endianness asks; for 龤 (U+9FA4) that gives the bytes A4 9F little-endian
    // and 9F A4 big-endian, and a tab gives 09 00 little-endian.
    std::string bytes;
    // value() throws when decoding fails, so the helper is only for well-formed UTF-8 literals
    // such as kGood.
    const std::u32string text = DecodeUtf8(utf8).value();
    for (const char32_t c : text) {
        const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

// A good file yields its routine's first code point and one row per line, with Zhuyin and key
// derived where the file gives none.
TEST(DataFile, ReadsRowsAndCompletesThemByTheRules)
{
    // data.first is the first code point of the routine, the one the file is named after, 9FA4.
    const RoutineData data = ParseDataFile(kPath, kGood);
    EXPECT_EQ(data.first, 0x9FA4u);
    ASSERT_EQ(data.rows.size(), 2u);
    // For yù the rules give Zhuyin ㄩˋ and key YU4,26;: the Pinyin letters in capitals, 4 for the
    // falling mark on ù, a comma, the 26 strokes in two digits and a semicolon.
    EXPECT_EQ(EncodeUtf8(data.rows[1].zhuyin), "ㄩˋ");
    EXPECT_EQ(data.rows[1].key, "YU4,26;");
    // ownZhuyin is false because the Zhuyin came from the rules, not from a field of the line.
    EXPECT_FALSE(data.rows[1].ownZhuyin);
    // Without the final newline the second row still counts; a missing newline is no fault.
    EXPECT_EQ(ParseDataFile(kPath, "U+9FA4\t龤\txié\t29\nU+9FA5\t龥\tyù\t26").rows.size(), 2u)
        << "the last line may lack its newline";
}

// Zhuyin and key given in a row are kept as they stand, even where the rules would give others,
// and FormatRow writes them back in the same places.
TEST(DataFile, KeepsTheDeparturesItIsGiven)
{
    // The first row gives its own Zhuyin ㄋㄜ and key NI2,08;; the second leaves the Zhuyin field
    // empty and gives only a key, YV4,26;, which differs from the rule's YU4,26;.
    const RoutineData data =
        ParseDataFile(kPath, "U+9FA4\t龤\tne\t8\tㄋㄜ\tNI2,08;\nU+9FA5\t龥\tyù\t26\t\tYV4,26;\n");
    EXPECT_TRUE(data.rows[0].ownZhuyin);
    EXPECT_EQ(EncodeUtf8(data.rows[0].zhuyin), "ㄋㄜ");
    EXPECT_EQ(data.rows[0].key, "NI2,08;");
    // An empty Zhuyin field counts as no Zhuyin of the row's own, yet the key after it is still
    // kept as written.
    EXPECT_FALSE(data.rows[1].ownZhuyin);
    EXPECT_EQ(data.rows[1].key, "YV4,26;");
    // FormatRow reproduces each line: the own Zhuyin in the fifth field, and for the second row an
    // empty fifth field, so that the key stays in the sixth.
    EXPECT_EQ(FormatRow(data.rows[0]), "U+9FA4\t龤\tne\t8\tㄋㄜ\tNI2,08;");
    EXPECT_EQ(FormatRow(data.rows[1]), "U+9FA5\t龥\tyù\t26\t\tYV4,26;");
}

// Each case is a whole file text and the message that must follow the path; the messages name the
// line, say what is wrong and, for many faults, how to put it right.
TEST(DataFile, RefusesBadDataWithFileAndLine)
{
    // `text` is the file's contents; `error` is the expected message after the path, often cut
    // short, since only a prefix is compared.
    const struct {
        std::string text, error;
    } cases[] = {
        {"U+9FA5\t龥\tyù\t26\n", ":1: U+9FA5 where U+9FA4 belongs"},
        {"U+9FA5\t龥\tyù\t26\nU+9FA4\t龤\txié\t29\n", ":1: U+9FA5 where U+9FA4 belongs"},
        {"U+9FA4\t龤\txié\t29\nU+9FA4\t龤\txié\t29\n",
         ":2: U+9FA4 where U+9FA5 belongs; it is repeated or out of order"},
        {"U+9FA4\t龤\txié\t29\n", ":2: the rows end at U+9FA4; the file holds the 2 rows of U+9FA4 to U+9FA5"},
        {kGood + "U+9FA6\t龦\tyù\t26\n",
         ":3: a line after the last row; the file holds the 2 rows of U+9FA4 to U+9FA5"},
        {"U+9FA4\t一\txié\t29\n", ":1: the character field holds \"一\" (U+4E00); U+9FA4 is 龤"},
        {"U+9FA4\t龤龤\txié\t29\n", ":1: the character field \"龤龤\" holds 2 characters; U+9FA4 is 龤"},
        {"U+9FA4\t\t龤\txié\t29\n",
         ":1: the character field is empty: two tabs stand between U+9FA4 and 龤; remove one"},
        {"U+9FA4\t\txié\t29\n", ":1: the character field is empty; write 龤, the character of U+9FA4"},
        {"U+9FA4\t\xC3\txié\t29\n", ":1: the character field \"\\xC3\" is not UTF-8"},
        {"\t龤\txié\t29\n", ":1: the code point field is empty; U+9FA4 belongs here"},
        {"U+9FA4\t龤\t\t29\n", ":1: the Pinyin field is empty"},
        {"u+9fa4\t龤\txié\t29\n", ":1: code point \"u+9fa4\" is not written U+XXXX"},
        {"U+9FA4\t龤\txie2\t29\n",
         ":1: Pinyin \"xie2\" holds \"2\" (U+0032), which is no Pinyin letter; mark the tone on its letter"},
        {"U+9FA4\t龤\txié \t29\n", ":1: Pinyin \"xié \" holds a space (U+0020), which is no Pinyin letter"},
        {"U+9FA4\t龤\txi\u00A0\t29\n", ":1: Pinyin \"xi\u00A0\" holds a no-break space (U+00A0), which is no"},
        {"U+9FA4\t龤\txi\u200B\t29\n", ":1: Pinyin \"xi\u200B\" holds an invisible character (U+200B), which is no"},
        {"U+9FA4\t龤\txíe\t29\n", ":1: Pinyin \"xíe\" has its tone mark on the wrong letter"},
        {"U+9FA4\t龤\txié\t0\n", ":1: stroke count \"0\" is not a number from 1 to 99"},
        {"U+9FA4\t龤\txié\t07\n", ":1: stroke count \"07\" has a leading zero; write 7"},
        {"U+9FA4\t龤\txié\t029\n", ":1: stroke count \"029\" has a leading zero; write 29"},
        {"U+9FA4\t龤\txié\t00\n", ":1: stroke count \"00\" is not a number from 1 to 99"},
        {"U+9FA4\t龤\txié\t100\n", ":1: stroke count \"100\" is not a number from 1 to 99"},
        {"U+9FA4\t龤\txié\t\n", ":1: the StrokeCount field is empty"},
        {"U+9FA4\t龤\txié\t+9\n", ":1: stroke count \"+9\" holds \"+\" (U+002B), which is no digit"},
        {"U+9FA4\t龤\txié\t-9\n", ":1: stroke count \"-9\" holds \"-\" (U+002D), which is no digit"},
        {"U+9FA4\t龤\txié\t 9\n", ":1: stroke count \" 9\" holds a space (U+0020), which is no digit"},
        {"U+9FA4\t龤\txié\t9 \n", ":1: stroke count \"9 \" holds a space (U+0020), which is no digit"},
        {"U+9FA4\t龤\txié\t2x\n", ":1: stroke count \"2x\" holds \"x\" (U+0078), which is no digit"},
        {"U+9FA4\t龤\txié\t２９\n", ":1: stroke count \"２９\" holds \"２\" (U+FF12), which is no digit"},
        {"U+9FA4\t龤\txié\t99999999999999999999\n",
         ":1: stroke count \"99999999999999999999\" is not a number from 1 to 99"},
        {"U+9FA4\t龤\txié\t29\txié\n",
         ":1: Zhuyin \"xié\" holds \"x\" (U+0078), which is no Bopomofo letter, tone sign or leading mark"},
        {"U+9FA4\t龤\txié\t29\t丨ㄝˊ\n", ":1: Zhuyin \"丨ㄝˊ\" holds \"丨\" (U+4E28), which is no Bopomofo"},
        {"U+9FA4\t龤\txié\t29\tㄒㄧㄝ \n", ":1: Zhuyin \"ㄒㄧㄝ \" holds a space (U+0020), which is no Bopomofo"},
        {"U+9FA4\t龤\txié\t29\tˊㄒㄧㄝ\n",
         ":1: Zhuyin \"ˊㄒㄧㄝ\" has the tone sign \"ˊ\" (U+02CA) before any letter; a tone sign follows"},
        {"U+9FA4\t龤\txié\t29\tㄒㄧㄝˊˊ\n", ":1: Zhuyin \"ㄒㄧㄝˊˊ\" has two tone signs in a row"},
        {"U+9FA4\t龤\txié\t29\tㄒㄧㄝ·\n", ":1: Zhuyin \"ㄒㄧㄝ·\" has the dot \"·\" (U+00B7) after a letter"},
        {"U+9FA4\t龤\txié\t29\t·.ㄒㄧㄝ\n", ":1: Zhuyin \"·.ㄒㄧㄝ\" has more than one dot before its letters"},
        {"U+9FA4\t龤\txié\t29\t·\n", ":1: Zhuyin \"·\" has no Bopomofo letter"},
        {"U+9FA4\t龤\txié\t29\t\txie2,29;\n",
         ":1: ReadingKey \"xie2,29;\" is not written as a key is: the Pinyin's letters in capitals (ü as V), its "
         "tone digit (5 for no mark), a comma, the stroke count in two digits and a semicolon, as XIE2,29; by the "
         "rules for this row"},
        {"U+9FA4\t龤\txié\t29\t\tXIE5,29; \n",
         ":1: ReadingKey \"XIE5,29; \" holds a space (U+0020), which is no capital letter, digit, comma or semicolon"},
        {"U+9FA4\t龤\txié\t29\t\t XIE5,29;\n", ":1: ReadingKey \" XIE5,29;\" holds a space (U+0020), which is no"},
        {"U+9FA4\t龤\txié\t29\t\tXIE5,29;\u200B\n", ":1: ReadingKey \"XIE5,29;\u200B\" holds an invisible character"},
        {"U+9FA4\t龤\txié\t29\t\tXI2,29;\n", ":1: ReadingKey \"XI2,29;\" is not 5 characters longer"},
        {"U+9FA4\t龤\txié\t29\t\tXIE2,28;\n", ":1: ReadingKey \"XIE2,28;\" does not end with"},
        {"U+9FA4\t龤\txié\n", ":1: a row has 4 to 6 tab-separated fields: code point, character, Pinyin, "
                               "StrokeCount, and Zhuyin and ReadingKey where they depart from the rules; "
                               "this one has 3"},
        {"U+9FA4\t龤\txié\t29\t\n", ":1: the row ends in a tab; remove it"},
        {"U+9FA4\t龤\txié\t29\tㄒㄧㄝ\t\n", ":1: the row ends in a tab; remove it"},
        {"U+9FA4\t龤\txié\t29\tㄒㄧㄝ\tXIE5,29;\t\n", ":1: the row ends in a tab; remove it"},
        {"U+9FA4\t龤\txié\t29\t\t\n", ":1: the row ends in 2 tabs; remove them"},
        {"U+9FA4\t龤\txié\t29\t\t\t\n", ":1: the row ends in 3 tabs; remove them"},
        {"U+9FA4\t龤\txié\t29\tㄒㄧㄝ\tXIE5,29;\tx\n", ":1: a row has 4 to 6"},
        {"U+9FA4    龤  xié 29\n", ":1: a row has 4 to 6 tab-separated fields: code point, character, Pinyin, "
                                "StrokeCount, and Zhuyin and ReadingKey where they depart from the rules; "
                                "this one has 1, with spaces where tabs belong"},
        {"U+9FA4\t龤\txié 29\n", ":1: a row has 4 to 6 tab-separated fields: code point, character, Pinyin, "
                                "StrokeCount, and Zhuyin and ReadingKey where they depart from the rules; "
                                "this one has 3, with spaces where tabs belong"},
        {"U+9FA4\t龤\txié\t29\r\nU+9FA5\t龥\tyù\t26\r\n",
         ":1: the file has Windows line breaks (CR LF), on this line and 1 more; save the file with line feeds "
         "alone (LF), as sed -i 's/\\r$//' " + kPath + " does"},
        {"U+9FA4\t龤\txié\t29\r\n\r\n", ":1: the file has Windows line breaks (CR LF), on this line and 1 more;"},
        {"U+9FA4\t龤\txié\t29\nU+9FA5\t龥\tyù\t26\r\n",
         ":2: the line ends in a Windows line break (CR LF); save the file with line feeds alone (LF), as "
         "sed -i 's/\\r$//' " + kPath + " does"},
        {"U+9FA4\t龤\txié\t29\nU+9FA5\t龥\tyù\t26\r",
         ":2: the line holds a carriage return (U+000D), which no field has; remove it"},
        {"U+9FA4\t龤\txi\ré\t29\n", ":1: the line holds a carriage return (U+000D), which no field has"},
        {"U+9FA4\t龤\tx\xC3\t29\n", ":1: Pinyin is not UTF-8"},
        {"\n", ":1: a blank line at the end of the file"},
        {kGood + "\n", ":3: a blank line at the end of the file; remove it"},
        {"U+9FA4\t龤\txié\t29\n\nU+9FA5\t龥\tyù\t26\n", ":2: a blank line; every line is a row"},
        {"U+9FA4\t龤\txié\t29\n<<<<<<< HEAD\nU+9FA5\t龥\tyù\t26\n=======\nU+9FA5\t龥\tyú\t26\n>>>>>>> new\n",
         ":2: a merge-conflict marker, \"<<<<<<< HEAD\"; resolve the conflict: of the rows between the markers keep "
         "one per code point, and delete the others and the marker lines"},
        {"U+9FA4\t龤\txié\t29\n=======\nU+9FA5\t龥\tyú\t26\n", ":2: a merge-conflict marker, \"=======\"; resolve"},
        {kGood + ">>>>>>> new\n", ":3: a merge-conflict marker, \">>>>>>> new\"; resolve"},
        {"# checked by hand\n" + kGood, ":1: a comment line, \"# checked by hand\"; every line is a row: delete it"},
        {"U+9FA4\t龤\txié\t29\n\t# yù\n", ":2: a comment line, \"\\x09# yù\"; every line is a row: delete it"},
        {"\xEF\xBB\xBF" + kGood, ":1: the file begins with an invisible byte-order mark (U+FEFF); save it as UTF-8 "
                                 "without one, as sed -i '1s/^\\xEF\\xBB\\xBF//' " + kPath + " does"},
        {"\xFF\xFE" + Utf16(kGood, true),
         ":1: the file is saved as UTF-16 (little-endian, with a byte-order mark), not UTF-8; save it as UTF-8, as "
         "iconv -f UTF-16 -t UTF-8 " + kPath + " > " + kPath + ".utf8 && mv " + kPath + ".utf8 " + kPath + " does"},
        {"\xFE\xFF" + Utf16(kGood, false),
         ":1: the file is saved as UTF-16 (big-endian, with a byte-order mark), not UTF-8; save it as UTF-8, as "
         "iconv -f UTF-16 -t UTF-8 "},
        {Utf16(kGood, true), ":1: the file is saved as UTF-16 (little-endian), not UTF-8; save it as UTF-8, as "
                             "iconv -f UTF-16LE -t UTF-8 "},
        {Utf16(kGood, false), ":1: the file is saved as UTF-16 (big-endian), not UTF-8; save it as UTF-8, as "
                              "iconv -f UTF-16BE -t UTF-8 "},
        {"U+9FA4\t龤\tx" + std::string(5000, 'i') + "\t29\n",
         ":1: Pinyin \"xiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii…\" (5001 bytes) is not one syllable"},
        {"U+9FA4\t龤\txié\t29\t" + std::string(9000, 'x') + "\n",
         ":1: Zhuyin \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\" (9000 bytes) is longer than 7"},
        {"U+9FA4\t龤\txie\u0301\t29\n", ":1: Pinyin \"xie\u0301\" is decomposed: its mark is the combining character U+0301"},
        {"U+9FA4\t龤\txi\u00E9\u0301\t29\n", ":1: Pinyin \"xi\u00E9\u0301\" is doubly marked: the combining mark U+0301"},
        {"U+9FA4\t龤\t\u0301\t29\n", ":1: Pinyin \"\u0301\" has no letter"},
        {"U+9FA4\t龤\t29\t29\n", ":1: Pinyin \"29\" has no letter"},
        {"", ":1: the file is empty; it holds the 2 rows of U+9FA4 to U+9FA5, one line each"},
    };
    // Each case is checked apart, so one failure does not hide the others.
    for (const auto& c : cases) {
        // SCOPED_TRACE adds the offending text to any failure report, since many cases differ by
        // one invisible byte.
        SCOPED_TRACE(c.text);
        const std::string error = Error(kPath, c.text);
        // rfind with position 0 finds the string only at the start, so this checks that the
        // message begins with the path and the expected text; cases such as "which is no" end
        // early and leave the rest of the message free.
        EXPECT_EQ(error.rfind(kPath + c.error, 0), 0u) << error;
    }
}

// A Zhuyin or key written out where the rules give it is refused with what to remove; removed as
// said, the row passes.
TEST(DataFile, SaysWhatToRemoveOfAFieldTheRulesGive)
{
    // The second row is appended to each case, so the file is otherwise complete and the only
    // fault reported is the one in the first row.
    const std::string next = "\nU+9FA5\t龥\tyù\t26\n";
    // `row` writes a Zhuyin or key that equals what the rules give, `error` is the full message,
    // and `fixed` is the row after removing exactly what the message says.
    const struct {
        std::string row, error, fixed;
    } cases[] = {
        {"U+9FA4\t龤\txié\t29\tㄒㄧㄝˊ",
         ":1: Zhuyin \"ㄒㄧㄝˊ\" is the one the rule gives; remove it with the tab before it",
         "U+9FA4\t龤\txié\t29"},
        {"U+9FA4\t龤\txié\t29\tㄒㄧㄝˊ\tXIE5,29;",
         ":1: Zhuyin \"ㄒㄧㄝˊ\" is the one the rule gives; remove it but keep the tabs on both sides of it, so "
         "that the Zhuyin field stays empty before the ReadingKey",
         "U+9FA4\t龤\txié\t29\t\tXIE5,29;"},
        {"U+9FA4\t龤\txié\t29\tㄒㄧㄝˊ\tXIE2,29;",
         ":1: Zhuyin \"ㄒㄧㄝˊ\" and ReadingKey \"XIE2,29;\" are the ones the rules give; remove both, each with "
         "the tab before it, so that the row ends at the stroke count",
         "U+9FA4\t龤\txié\t29"},
        {"U+9FA4\t龤\txié\t29\t\tXIE2,29;",
         ":1: ReadingKey \"XIE2,29;\" is the one the rule gives; remove it together with the empty Zhuyin field "
         "before it: both tabs after the stroke count",
         "U+9FA4\t龤\txié\t29"},
        {"U+9FA4\t龤\txié\t29\tㄒㄧㄝ\tXIE2,29;",
         ":1: ReadingKey \"XIE2,29;\" is the one the rule gives; remove it with the tab before it",
         "U+9FA4\t龤\txié\t29\tㄒㄧㄝ"},
    };
    // Each case checks both the advice and its result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Unlike the prefix checks above, the whole message must match, since the test is about
        // its exact wording of what to remove.
        EXPECT_EQ(Error(kPath, c.row + next), kPath + c.error);
        // The row edited as told passes, which shows that following the message leaves a row the
        // parser accepts.
        EXPECT_EQ(Error(kPath, c.fixed + next), "accepted");
    }
}

// A fault of the whole file whose message gives a command: run as written, the command puts the
// file right and leaves nothing beside it.
TEST(DataFile, TheCommandAMessageGivesPutsTheFileRight)
{
    // A temporary folder holds a block folder 9A90-9FA5 with 9FA4.tsv inside, the same layout as
    // in the table, so that the name checks on the path pass and only the file's encoding or line
    // breaks are at fault.
    const TempFolder folder("commands");
    const std::filesystem::path block = folder.path / "9A90-9FA5";
    std::filesystem::create_directories(block);
    const std::string path = (block / "9FA4.tsv").string();
    std::string crlf = kGood;
    // Each '\n' found at `at` gets "\r" inserted before it, which moves the '\n' to at + 1;
    // starting the next search at at + 2 passes over that same newline, which would otherwise be
    // found again without end.
    for (std::size_t at = 0; (at = crlf.find('\n', at)) != std::string::npos; at += 2) crlf.insert(at, "\r");
    // `what` labels the fault in traces; `text` is the file's bytes, each case a fault whose
    // message ends in a shell command.
    const struct {
        std::string what, text;
    } cases[] = {
        {"UTF-16, little-endian, with a byte-order mark", "\xFF\xFE" + Utf16(kGood, true)},
        {"UTF-16, big-endian, with a byte-order mark", "\xFE\xFF" + Utf16(kGood, false)},
        {"UTF-16, little-endian", Utf16(kGood, true)},
        {"UTF-16, big-endian", Utf16(kGood, false)},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + kGood},
        {"Windows line breaks", crlf},
    };
    // Each case overwrites the same file, so the command of one case works on that case's bytes
    // only.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary stream writes the bytes unchanged in binary mode and is closed at the end
        // of the statement, before the file is read back.
        std::ofstream(path, std::ios::binary) << c.text;
        // ReadDataFile reads from disk, so the message names the real path that the command will
        // act on.
        const std::string error = ErrorOf([&] { ReadDataFile(path); });
        // The command stands between the last ", as " and the message's final " does".
        const std::size_t as = error.rfind(", as ");
        ASSERT_NE(as, std::string::npos) << error;
        ASSERT_EQ(error.compare(error.size() - 5, 5, " does"), 0) << error;
        // It starts five characters after ", as " and runs up to the five characters of " does":
        // for "x, as cmd does", as is 1, the start is 6 and the length 14 - 1 - 10 = 3, giving
        // "cmd".
        const std::string command = error.substr(as + 5, error.size() - as - 10);
        // std::system runs the command through the shell; an exit status of 0 means it ran without
        // error.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        // After the command the same file reads without error.
        EXPECT_EQ(ErrorOf([&] { ReadDataFile(path); }), "accepted") << command;
        // The block folder holds one entry, the data file itself, so the command leaves no
        // temporary or backup file, such as the .utf8 file of the iconv command, beside it.
        EXPECT_EQ(FolderEntries(block).size(), 1u) << command << " leaves a file beside it";
    }
}

// A file whose name or folder fits no routine of the table is refused before its contents are
// judged.
TEST(DataFile, RefusesFilesNamedForNoRoutine)
{
    // `path` is where the good contents are said to lie; `error` is the part of the message after
    // ":0: ".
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
    // kGood is valid for U+9FA4, so the path alone causes each refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string error = Error(c.path, kGood);
        EXPECT_NE(error.find(c.path + ":0: " + c.error), std::string::npos) << error;
    }
}

// No byte in `message` moves a terminal: no C0 or C1 control character, no DEL, no byte outside
// well-formed UTF-8.
bool PrintsAsOneCleanLine(const std::string& message)
{
    // Malformed UTF-8 fails to decode, and such a message is refused.
    const auto decoded = DecodeUtf8(message);
    if (!decoded) return false;
    for (const char32_t c : *decoded)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    return true;
}

// Control bytes and malformed bytes in fields and paths appear in messages as \xNN escapes, so
// that printing a message cannot move or recolour a terminal.
TEST(DataFile, MessagesShowControlBytesEscaped)
{
    // The path holds ESC ] 0;x BEL, a terminal sequence, to show that paths too are escaped in
    // messages.
    const std::string path = "table/\x1B]0;x\a/9A90-9FA5/9FA4.tsv";
    // Each case gives the path, the file text and the message that must follow the escaped path.
    const struct {
        std::string path, text, error;
    } cases[] = {
        {kPath, "U+9FA4\t龤\tx\x1B[31m\t29\n", ":1: Pinyin \"x\\x1B[31m\" holds the control character U+001B"},
        {kPath, "U+\x1B[2J\t龤\txié\t29\n", ":1: code point \"U+\\x1B[2J\" is not written"},
        {kPath, "U+9FA4\t龤\txié\t2\x7F\n", ":1: stroke count \"2\\x7F\" holds the control character U+007F"},
        {kPath, "U+9FA4\t龤\txié\t\x1B\n", ":1: stroke count \"\\x1B\" holds the control character U+001B"},
        {kPath, "U+9FA4\t\x1B\txié\t29\n", ":1: the character field holds the control character U+001B; U+9FA4 is 龤"},
        {kPath, "U+9FA4\t龤\txié\t29\tㄅ\xC2\x9B\n",
         ":1: Zhuyin \"ㄅ\\xC2\\x9B\" holds the control character U+009B"},
        {kPath, "U+9FA4\t龤\txié\t29\t\t\xFFX\n", ":1: ReadingKey \"\\xFFX\" is not written as a key is"},
        {kPath, "U+9FA4\t龤\tx\x1B" + std::string(5000, 'i') + "\t29\n",
         ":1: Pinyin \"x\\x1Biiiiiiiiiiiiiiiiiiiiiiiiiiiiii…\" (5002 bytes)"},
        {path, "U+9FA5\t龥\tyù\t26\n", ":1: U+9FA5 where U+9FA4 belongs"},
    };
    // Each case runs apart, traced by its expected message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const std::string error = Error(c.path, c.text);
        // The expected prefix is the path as Printable writes it, so for the path with ESC and BEL
        // it holds the escaped form.
        EXPECT_EQ(error.rfind(Printable(c.path) + c.error, 0), 0u) << error;
        // Beyond the prefix, the whole message must decode and hold no control character.
        EXPECT_TRUE(PrintsAsOneCleanLine(error)) << error;
    }
    // Printable writes ESC as \x1B and BEL as \x07 and leaves the rest of the path as it was.
    EXPECT_EQ(Printable(path), "table/\\x1B]0;x\\x07/9A90-9FA5/9FA4.tsv");
    std::string pinyinError;  // the rules' messages quote fields too, outside any DataError
    // ParsePinyin answers false and writes its message into pinyinError, with the field quoted in
    // escaped form.
    EXPECT_FALSE(ParsePinyin(U"x\x1B[31m", pinyinError));
    EXPECT_EQ(pinyinError, "Pinyin \"x\\x1B[31m\" holds the control character U+001B, which is no Pinyin letter");
}

// The first code points of every routine from `from` up to but not including `to`.
std::vector<std::uint32_t> Routines(std::uint32_t from, std::uint32_t to)
{
    // Steps by the row count of each routine, so from a routine's first code point each value is
    // the next routine's first; from 0x4E00 with 100-row routines it gives 0x4E00, 0x4E64, 0x4EC8
    // and so on.
    std::vector<std::uint32_t> firsts;
    // The loop also stops past kTableLast, so a `to` beyond the table, such as 0xA000, gives all
    // routines to the end.
    for (std::uint32_t first = from; first < to && first <= kTableLast; first += RoutineRows(first))
        firsts.push_back(first);
    return firsts;
}

// The message for the data files of the routines `firsts`, named as in no folder.
std::string CoverageError(const std::vector<std::uint32_t>& firsts)
{
    std::vector<std::string> paths;
    // The paths are bare file names with no folder, so messages begin with names such as
    // "4E64.tsv:1:".
    for (const std::uint32_t first : firsts) paths.push_back(Hex4(first) + ".tsv");
    // The two lists run in parallel: paths[i] is the data file of the routine starting at
    // firsts[i].
    return ErrorOf([&] { CheckCoverage(firsts, paths); });
}

// The first code points of every routine of the table but those of `missing`.
std::vector<std::uint32_t> RoutinesBut(const std::vector<std::uint32_t>& missing)
{
    std::vector<std::uint32_t> firsts;
    // Keeps the routines in table order, leaving out each first that `missing` holds.
    for (const std::uint32_t first : Routines(kTableFirst, kTableLast + 1))
        if (std::find(missing.begin(), missing.end(), first) == missing.end()) firsts.push_back(first);
    return firsts;
}

// Coverage is checked on lists of routine first code points: the full list passes, gaps and
// repeats are named.
TEST(DataFile, RoutinesCoverTheWholeTableExactly)
{
    // 0xA000 lies past the table's end, so this is the whole table, which is accepted.
    EXPECT_EQ(CoverageError(Routines(0x4E00, 0xA000)), "accepted");
    // Routines up to U+5377 and from U+58F0 on: the block of rows U+5378 to U+58EF is left out.
    std::vector<std::uint32_t> middleBlockMissing = Routines(0x4E00, 0x5378);
    for (const std::uint32_t first : Routines(0x58F0, 0xA000)) middleBlockMissing.push_back(first);
    std::vector<std::uint32_t> repeated = Routines(0x4E00, 0xA000);
    // 4E00 is given twice in a row, so the second entry is read as a file where the routine of
    // U+4E64 should come.
    repeated.insert(repeated.begin() + 1, 0x4E00);
    // `firsts` is the list given to CheckCoverage; `error` is the start of the message it must
    // give.
    const struct {
        std::vector<std::uint32_t> firsts;
        std::string error;
    } cases[] = {
        {{}, "tablegen: no data files; the table needs the routines of U+4E00 to U+9FA5"},
        {Routines(0x4E00, 0x9A90),
         "tablegen: the table ends at U+9A8F; the routines of U+9A90 to U+9FA4 (rows U+9A90 to "
         "U+9FA5) are missing; it must reach U+9FA5"},
        {Routines(0x4E00, 0x9FA4),
         "tablegen: the table ends at U+9FA3; the routine of U+9FA4 is missing; it must reach U+9FA5"},
        {Routines(0x4E64, 0xA000), "4E64.tsv:1: the routine of U+4E00 is missing before it"},
        {middleBlockMissing,
         "58F0.tsv:1: the routines of U+5378 to U+588C (rows U+5378 to U+58EF) are missing before it"},
        {repeated, "4E00.tsv:1: the routine of U+4E64 is missing before it"},
    };
    // Each case runs apart, traced by its expected message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const std::string error = CoverageError(c.firsts);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        // Whatever is missing, the message stays on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

// The block folders of table/ from U+4E00 on, `rows` rows each but the last, which ends the
// table.
std::vector<BlockFolder> BlocksOf(std::uint32_t rows)
{
    // Builds folders of `rows` rows from kTableFirst; with 1400 rows (0x578) the first is
    // table/4E00-5377 and the sixth starts at 0x4E00 + 5 × 0x578 = 0x6958.
    std::vector<BlockFolder> blocks;
    for (std::uint32_t first = kTableFirst; first <= kTableLast; first += rows) {
        // The last block is cut at kTableLast; with 1400 rows it becomes 9A90-9FA5, 1302 rows
        // instead of 1400.
        const std::uint32_t last = std::min(first + rows - 1, kTableLast);
        // Folder names are the block's first and last code points in four hex digits, as in
        // table/4E00-5377.
        blocks.push_back({"table/" + Hex4(first) + "-" + Hex4(last), first, last});
    }
    return blocks;
}

// `blocks` but those that begin at `gone`.
std::vector<BlockFolder> BlocksBut(std::vector<BlockFolder> blocks, const std::vector<std::uint32_t>& gone)
{
    // Erase and remove_if drop every block whose first code point `gone` lists, keeping the others
    // in order.
    blocks.erase(std::remove_if(blocks.begin(), blocks.end(),
                                [&](const BlockFolder& block) {
                                    return std::find(gone.begin(), gone.end(), block.first) != gone.end();
                                }),
                 blocks.end());
    return blocks;
}

// The routines of the table but those of the rows `from` to `to`, and those of `more`.
std::vector<std::uint32_t> RoutinesOutside(std::uint32_t from, std::uint32_t to, std::vector<std::uint32_t> more = {})
{
    // Adds the routines of rows `from` to `to` to `more`, then drops all of them; `more` is taken
    // by value so that the default empty list can be extended.
    for (std::uint32_t first = from; first <= to; first += RoutineRows(first)) more.push_back(first);
    return RoutinesBut(more);
}

// The message for the table in table/ whose block folders `blocks` stand, each holding the data
// files of the routines of `firsts` that lie in it.
std::string LayoutError(const std::vector<BlockFolder>& blocks, const std::vector<std::uint32_t>& firsts)
{
    std::vector<std::string> paths;
    for (const std::uint32_t first : firsts) {
        // Finds the block folder whose range holds the routine's first code point.
        const auto block = std::find_if(blocks.begin(), blocks.end(),
                                        [&](const BlockFolder& b) { return b.first <= first && first <= b.last; });
        // A routine outside every given folder gets a bare file name.
        paths.push_back((block == blocks.end() ? "" : block->path + "/") + Hex4(first) + ".tsv");
    }
    // The third argument hands CheckCoverage the table folder's name and the block folders
    // present, from which it names missing files and folders.
    return ErrorOf([&] { CheckCoverage(firsts, paths, {"table", blocks}); });
}

// What is missing is named by the paths of its own data files and block folders, with the command
// that restores them all; a block folder that is gone, or that holds none of its data files, by
// its own path. The names of block folders that are gone are told by the gaps between those that
// stand, where these have one size; where they have not, or where the last block stands alone,
// the message names the rows whose block folders are missing, and no folder.
TEST(DataFile, NamesTheFilesAndBlockFoldersMissingWithTheCommandThatRestoresThem)
{
    // Fifteen folders of 1400 rows, the last ending at U+9FA5.
    const std::vector<BlockFolder> blocks = BlocksOf(1400);
    // The expected messages below rest on this folder's name.
    ASSERT_EQ(blocks[5].path, "table/6958-6ECF");
    // Blocks of 700 rows up to U+6957, then of 1400: no one size.
    std::vector<BlockFolder> uneven = BlocksBut(BlocksOf(700), Routines(0x6958, 0xA000));
    // The 1400-row blocks from U+6958 on are added after them.
    for (const BlockFolder& block : BlocksBut(blocks, Routines(0x4E00, 0x6958))) uneven.push_back(block);
    // 6958-7447 beside 6958-6ECF and 6ED0-7447: the routines of both overlap in it.
    std::vector<BlockFolder> overlapping = blocks;
    // This folder's range, U+6958 to U+7447, covers both 6958-6ECF and 6ED0-7447, so two folders
    // hold each routine in it.
    overlapping.push_back({"table/6958-7447", 0x6958, 0x7447});
    // The ending of messages where the names of missing folders cannot be worked out from the
    // sizes of those left.
    const std::string cannotTell = ", whose names cannot be told from the block folders left; restore each "
                                   "folder whose files git status table shows as deleted, as git checkout HEAD "
                                   "-- FOLDER does";
    // `what` labels the case in traces; `blocks` are the folders present, `firsts` the routines
    // whose files exist, and `error` is the start of the message.
    const struct {
        std::string what;
        std::vector<BlockFolder> blocks;
        std::vector<std::uint32_t> firsts;
        std::string error;
    } cases[] = {
        {"a data file", blocks, RoutinesBut({0x6C14}),
         "table/6958-6ECF/6C14.tsv:0: missing: the data file of the rows U+6C14 to U+6C77; restore it, as git "
         "checkout HEAD -- table/6958-6ECF/6C14.tsv does"},
        {"the last data file", blocks, RoutinesBut({0x9FA4}),
         "table/9A90-9FA5/9FA4.tsv:0: missing: the data file of the rows U+9FA4 to U+9FA5; restore it, as git "
         "checkout HEAD -- table/9A90-9FA5/9FA4.tsv does"},
        {"data files of two blocks", blocks, RoutinesBut({0x6E6C, 0x6ED0}),
         "table/6958-6ECF/6E6C.tsv:0: missing, with 1 more after it: the data files of the rows U+6E6C to U+6F33; "
         "restore them, as git checkout HEAD -- table/6958-6ECF/6E6C.tsv table/6ED0-7447/6ED0.tsv does"},
        {"a block folder", BlocksBut(blocks, {0x6958}), RoutinesOutside(0x6958, 0x6ECF),
         "table/6958-6ECF:0: missing: the block folder of the rows U+6958 to U+6ECF; restore it, as git checkout "
         "HEAD -- table/6958-6ECF does"},
        {"a block folder that holds no data file", blocks, RoutinesOutside(0x6958, 0x6ECF),
         "table/6958-6ECF:0: missing: the block folder of the rows U+6958 to U+6ECF; restore it, as git checkout "
         "HEAD -- table/6958-6ECF does"},
        {"the first block folder", BlocksBut(blocks, {0x4E00}), RoutinesOutside(0x4E00, 0x5377),
         "table/4E00-5377:0: missing: the block folder of the rows U+4E00 to U+5377; restore it, as git checkout "
         "HEAD -- table/4E00-5377 does"},
        {"the last block folder, shorter than the others", BlocksBut(blocks, {0x9A90}), RoutinesOutside(0x9A90, 0x9FA5),
         "table/9A90-9FA5:0: missing: the block folder of the rows U+9A90 to U+9FA5; restore it, as git checkout "
         "HEAD -- table/9A90-9FA5 does"},
        {"three block folders", BlocksBut(blocks, {0x6958, 0x6ED0, 0x7448}), RoutinesOutside(0x6958, 0x79BF),
         "table/6958-6ECF:0: missing, with 2 more after it: the block folders of the rows U+6958 to U+79BF; restore "
         "them, as git checkout HEAD -- table/6958-6ECF table/6ED0-7447 table/7448-79BF does"},
        {"all but the first and last block folders", BlocksBut(blocks, Routines(0x5378, 0x9A90)),
         RoutinesOutside(0x5378, 0x9A8F),
         "table/5378-58EF:0: missing, with 12 more after it: the block folders of the rows U+5378 to U+9A8F"},
        {"a data file and the block folder after it", BlocksBut(blocks, {0x6ED0}), RoutinesOutside(0x6E6C, 0x7447),
         "table/6958-6ECF/6E6C.tsv:0: missing, with 1 more after it: the data file and block folder of the rows "
         "U+6E6C to U+7447; restore them, as git checkout HEAD -- table/6958-6ECF/6E6C.tsv table/6ED0-7447 does"},
        {"a block folder, one holding no data file and data files after them", BlocksBut(blocks, {0x6958}),
         RoutinesOutside(0x6958, 0x7447, {0x7448, 0x74AC}),
         "table/6958-6ECF:0: missing, with 3 more after it: the block folders and data files of the rows U+6958 to "
         "U+750F; restore them, as git checkout HEAD -- table/6958-6ECF table/6ED0-7447 table/7448-79BF/7448.tsv "
         "table/7448-79BF/74AC.tsv does"},
        {"a block folder among folders of two sizes", BlocksBut(uneven, {0x6958}), RoutinesOutside(0x6958, 0x6ECF),
         "table:0: missing: the block folders of the rows U+6958 to U+6ECF" + cannotTell},
        {"the last block folder alone left", BlocksBut(blocks, Routines(0x4E00, 0x9A90)),
         RoutinesOutside(0x4E00, 0x9A8F),
         "table:0: missing: the block folders of the rows U+4E00 to U+9A8F" + cannotTell},
        {"a data file where block folders overlap", overlapping, RoutinesBut({0x6C14}),
         "table/6958-6ECF/6C78.tsv:1: the routine of U+6C14 is missing before it; the table is filled without gaps"},
    };
    // Each case runs apart, traced by its label.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = LayoutError(c.blocks, c.firsts);
        // A prefix match, since long lists of paths are only partly written out in some cases.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

// WideLiteral writes text as a wide C++ string literal ending in an explicit \0, with characters
// outside plain ASCII, and the quote, question mark and backslash, as escapes.
TEST(DataFile, WideLiteralsHoldTheirCharacters)
{
    const struct {
        std::u32string text;
        std::string literal;
    } cases[] = {
        {U"yī", "L\"y\\u012B\\0\""},
        {U"ㄅㄨˋ", "L\"\\u3105\\u3128\\u02CB\\0\""},
        {U"\U00020000", "L\"\\U00020000\\0\""},  // not \u2000 followed by "0"
        {U"a\U0010FFFFb", "L\"a\\U0010FFFFb\\0\""},
        {U"\"?\\", "L\"\\u0022\\u003F\\u005C\\0\""},
    };
    // Each case compares the whole literal.
    for (const auto& c : cases) EXPECT_EQ(WideLiteral(c.text), c.literal);
}

// canon, on the rows of the last block written out whole, Zhuyin and key included.
const std::string kBlock = std::string(RUBY_SOURCE_DIR) + "/table/9A90-9FA5";

// The rows of block 9A90-9FA5 in their whole form, one string per line.
std::vector<std::string> FullLines() { return WholeRows("9A90-9FA5"); }

// The input is named FULL, which is what the messages quote as the file.
std::string CanonError(const std::string& text)
{
    return ErrorOf([&] { CanonFiles("FULL", text, kBlock); });
}

// Canon on the block's own whole rows must give back the files on disk byte for byte.
TEST(Canon, SplitsWholeRowsIntoTheRoutineFilesOfTheBlock)
{
    // 1302 rows, 0x9A90 to 0x9FA5, split into 13 routines of 100 and one of 2, make 14 files.
    const auto files = CanonFiles("FULL", Joined(FullLines()), kBlock);
    EXPECT_EQ(files.size(), 14u);
    for (const auto& [path, contents] : files) {
        std::string onDisk;
        // Each file canon would write is read from disk and compared, so the block's files on disk
        // are already in canon's form.
        ASSERT_TRUE(ReadWholeFile(path, onDisk)) << path;
        EXPECT_EQ(contents, onDisk) << path;
    }
}

TEST(Canon, RefusesABadRowNamingTheInputFileAndLine)
{
    // Line 151 is U+9B26, the 51st row of the block's second routine, FillReadings9AF4.
    const std::vector<std::string> lines = FullLines();
    // Builds the input with the 151st line, index 150, replaced by `line`.
    const auto with151 = [&](const std::string& line) {
        std::vector<std::string> changed = lines;
        changed[150] = line;
        return Joined(changed);
    };
    std::vector<std::string> without151 = lines;
    // Drops U+9B26, so the 151st line holds U+9B27.
    without151.erase(without151.begin() + 150);
    std::vector<std::string> firstRoutineAfterSecond = lines;
    std::rotate(firstRoutineAfterSecond.begin(), firstRoutineAfterSecond.begin() + 100,
                firstRoutineAfterSecond.begin() + 200);
    // Only the first routine, so the rows end at U+9AF3 and the block is incomplete.
    const std::vector<std::string> first100(lines.begin(), lines.begin() + 100);
    std::vector<std::string> swapped = lines;  // U+9B27 before U+9B26
    std::swap(swapped[150], swapped[151]);
    std::string crlf;  // as saved on Windows
    // 1302 lines each ending in CR LF.
    for (const std::string& line : lines) crlf += line + "\r\n";
    // The first fields of every row, as `cut -f1-N` leaves them.
    const auto cut = [&](std::size_t count) {
        std::vector<std::string> shortRows;
        for (const std::string& line : lines) {
            const std::vector<std::string> fields = SplitTabs(line);
            // The first field starts the row; the others follow, each after a tab, up to `count`
            // fields.
            std::string row = fields[0];
            for (std::size_t i = 1; i < count; ++i) row += "\t" + fields[i];
            shortRows.push_back(row);
        }
        return Joined(shortRows);
    };
    // The six fields of the 151st line, which withField changes one at a time.
    std::vector<std::string> field = SplitTabs(lines[150]);
    const auto withField = [&](std::size_t at, const std::string& value) {
        std::vector<std::string> fields = field;
        // Only field `at` is changed; the rest of the row stays as it was.
        fields[at] = value;
        return with151(JoinTabs(fields));
    };
    // `text` is the whole input; `error` is the start of the message, with FULL and the line
    // number.
    const struct {
        std::string text, error;
    } cases[] = {
        {with151(lines[150] + "\tmore"), "FULL:151: a whole row has 6 tab-separated fields (code point, "
                                         "character, Pinyin, StrokeCount, Zhuyin, ReadingKey); this one has 7"},
        {cut(4), "FULL:1: a whole row has 6 tab-separated fields (code point, character, Pinyin, "
                 "StrokeCount, Zhuyin, ReadingKey); this one has 4"},
        {cut(5), "FULL:1: a whole row has 6 tab-separated fields"},
        {with151("U+9B26 " + lines[150].substr(7)), "FULL:151: a whole row has 6 tab-separated fields (code point, "
                                                    "character, Pinyin, StrokeCount, Zhuyin, ReadingKey); this one "
                                                    "has 5, with spaces where tabs belong"},
        {withField(4, ""), "FULL:151: Zhuyin is empty; a whole row writes it out even where it follows"},
        {withField(5, ""), "FULL:151: ReadingKey is empty; a whole row writes it out"},
        {withField(0, "U+ZZZZ"), "FULL:151: code point \"U+ZZZZ\" is not written U+XXXX"},
        {withField(0, "U+4DFF"), "FULL:151: U+4DFF lies outside the table, U+4E00 to U+9FA5"},
        {withField(2, "xx"), "FULL:151: Pinyin \"xx\" is not one syllable"},
        {withField(3, "0"), "FULL:151: stroke count \"0\""},
        {withField(4, "ㄅx"), "FULL:151: Zhuyin \"ㄅx\" holds \"x\" (U+0078), which is no Bopomofo letter"},
        {withField(3, "05"), "FULL:151: stroke count \"05\" has a leading zero; write 5"},
        {withField(3, ""), "FULL:151: the StrokeCount field is empty"},
        {withField(0, ""), "FULL:151: the code point field is empty; U+9B26 belongs here"},
        {withField(1, ""), "FULL:151: the character field is empty; write " + field[1] + ", the character of U+9B26"},
        {withField(2, ""), "FULL:151: the Pinyin field is empty"},
        {withField(2, "x\xC3"), "FULL:151: Pinyin is not UTF-8"},
        {with151(lines[150] + "\r"), "FULL:151: the line ends in a Windows line break (CR LF); save the file "
                                      "with line feeds alone (LF), as sed -i 's/\\r$//' FULL does"},
        {crlf, "FULL:1: the file has Windows line breaks (CR LF), on this line and 1301 more after it; save the "
               "file with line feeds alone (LF), as sed -i 's/\\r$//' FULL does"},
        {with151(lines[150] + "\t"), "FULL:151: the row ends in a tab; remove it"},
        {Joined(without151), "FULL:151: U+9B27 where U+9B26 belongs"},
        {Joined(swapped), "FULL:151: U+9B27 where U+9B26 belongs"},
        {with151("U+4E00\t一\tyī\t1\tㄧ\tYI1,01;"), "FULL:151: U+4E00 lies outside the block 9A90-9FA5"},
        {withField(3, "99999999999999999999"), "FULL:151: stroke count \"99999999999999999999\" is not"},
        {Joined(firstRoutineAfterSecond), "FULL:1: U+9AF4 where U+9A90 belongs"},
        {Joined(lines) + lines[0] + "\n",
         "FULL:1303: U+9A90 comes after the block's last row, U+9FA5; it is repeated or out of order"},
        {Joined(first100), "FULL:0: rows end at U+9AF3; the block runs to U+9FA5"},
        {"\xEF\xBB\xBF" + Joined(lines), "FULL:1: the file begins with an invisible byte-order mark"},
        {"\xFF\xFE" + Utf16(Joined(lines), true),
         "FULL:1: the file is saved as UTF-16 (little-endian, with a byte-order mark), not UTF-8"},
        {Joined(lines) + "\n", "FULL:1303: a blank line at the end of the file"},
        {with151("<<<<<<< HEAD"), "FULL:151: a merge-conflict marker, \"<<<<<<< HEAD\"; resolve the conflict"},
        {with151("# " + lines[150]), "FULL:151: a comment line, \"# U+9B26"},
        {"", "FULL:0: no rows"},
    };
    // Each case runs apart, traced by its expected message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const std::string error = CanonError(c.text);
        // Only the start of the message is compared.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

namespace fs = std::filesystem;

// A copy of the block's folder in a folder of this process's own, removed at the end.
class BlockCopy {
public:
    // The block's files are copied into `block`, which is ready because the members are
    // initialised before this body runs.
    BlockCopy() { fs::copy(kBlock, block); }

    // The text of one file of the copied block.
    std::string Contents(const std::string& name) const
    {
        std::string text;
        ReadWholeFile((block / name).string(), text);
        return text;
    }
    // Maps each entry's name to its contents, as the tests compare and index it.
    std::map<std::string, std::string> Entries() const { return FolderEntries(block); }
    // FULL, beside the block's folder, holding `text`.
    std::string Full(const std::string& text) const
    {
        // FULL is written in binary mode, so CR or BOM bytes in the text reach the file unchanged.
        std::ofstream(root / "FULL", std::ios::binary) << text;
        return (root / "FULL").string();
    }

private:
    // Declared before root and block, and members are initialised in declaration order, so the
    // folder exists when root is taken from its path.
    const TempFolder folder_{"canon"};

public:
    const fs::path root = folder_.path;
    // The copy has the same folder name as the block, which canon's checks on BLOCKDIR rely on.
    const fs::path block = root / "9A90-9FA5";
};

// The whole rows of the block with a Zhuyin of its own for U+9A94, in the first routine.
std::string FullWithZhuyinOf9A94()
{
    // lines[4] is U+9A94, 0x9A90 + 4; giving it the Zhuyin ㄅㄅ means canon's output differs from
    // the files on disk, in 9A90.tsv alone.
    std::vector<std::string> lines = FullLines();
    lines[4] = WithZhuyin(lines[4], "ㄅㄅ");
    return Joined(lines);
}

// A row that skips one says which belongs there; a row that goes back, or comes again after
// the last row of a routine or a block, says that it is repeated or out of order, and names no
// code point outside the block.
TEST(Canon, SaysWhetherARowIsSkippedOrRepeated)
{
    // The whole rows of the first block, U+4E00 to U+5377, 1400 lines.
    const std::vector<std::string> first = WholeRows("4E00-5377");
    const std::vector<std::string> last = FullLines();
    std::vector<std::string> skipped = first;  // U+4E65 left out
    // Index 0x65 is U+4E65, the 102nd line, which now holds U+4E66.
    skipped.erase(skipped.begin() + 0x65);
    std::vector<std::string> repeated = first;  // U+4E64 twice
    // A copy of U+4E64 goes in at index 0x65, so the 102nd line repeats it.
    repeated.insert(repeated.begin() + 0x65, first[0x64]);
    const std::string firstBlock = std::string(RUBY_SOURCE_DIR) + "/table/4E00-5377";
    // Each case gives the input, the block folder and the exact message.
    const struct {
        std::string text, blockDir, error;
    } cases[] = {
        {Joined(skipped), firstBlock, "FULL:102: U+4E66 where U+4E65 belongs"},
        {Joined(repeated), firstBlock, "FULL:102: U+4E64 where U+4E65 belongs; it is repeated or out of order"},
        {Joined(first) + first.back() + "\n", firstBlock,
         "FULL:1401: U+5377 comes after the block's last row, U+5377; it is repeated or out of order"},
        {Joined(last) + last.back() + "\n", kBlock,
         "FULL:1303: U+9FA5 comes after the block's last row, U+9FA5; it is repeated or out of order"},
    };
    // Each case runs apart, traced by its expected message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // The whole message is compared here, so no code point outside the block can follow it.
        EXPECT_EQ(ErrorOf([&] { CanonFiles("FULL", c.text, c.blockDir); }), c.error);
    }
    // ParseDataFile uses the same wording for a single routine file.
    EXPECT_EQ(Error(kPath, "U+9FA5\t龥\tyù\t26\n"), kPath + ":1: U+9FA5 where U+9FA4 belongs");
    EXPECT_EQ(Error(kPath, "U+9FA4\t龤\txié\t29\nU+9FA4\t龤\txié\t29\n"),
              kPath + ":2: U+9FA4 where U+9FA5 belongs; it is repeated or out of order");
}

TEST(Canon, WritesEveryRoutineFileOrNone)
{
    const BlockCopy copy;
    // 9A90.tsv before the run, to compare with after the failed run.
    const std::string before = copy.Contents("9A90.tsv");

    // A seventh field in the second routine.
    const std::string goodFull = FullWithZhuyinOf9A94();
    std::vector<std::string> lines = FullLines();
    lines[150] += "\tmore";

    // The bad row lies in the second routine, yet the first routine's file comes before it in the
    // block.
    EXPECT_THROW(Canonicalize(copy.Full(Joined(lines)), copy.block.string()), DataError);
    // The whole input is checked before any file is written, so the failure leaves the first file
    // too as it was.
    EXPECT_EQ(copy.Contents("9A90.tsv"), before) << "the first routine's file is left as it was";

    // A trailing slash on the block folder is accepted.
    Canonicalize(copy.Full(goodFull), copy.block.string() + "/");  // the folder as completion gives it
    // The own Zhuyin of U+9A94 reaches 9A90.tsv, ending its line, so the rule-given key is left
    // out.
    EXPECT_NE(copy.Contents("9A90.tsv").find("\tㄅㄅ\n"), std::string::npos);
    std::size_t files = 0;
    // Any entry without .tsv would be a temporary file of the run left behind.
    for (const auto& entry : fs::directory_iterator(copy.block)) {
        EXPECT_EQ(entry.path().extension(), ".tsv") << entry.path() << " left behind";
        ++files;
    }
    // Thirteen files of 100 rows and one of 2, the same count as before.
    EXPECT_EQ(files, 14u);
}

TEST(Canon, RefusesWrongArgumentsAsArgumentsAndChangesNothing)
{
    // FULL holds good rows for the block 9A90-9FA5, so only the arguments are at fault in each
    // case.
    const BlockCopy copy;
    const std::string full = copy.Full(FullWithZhuyinOf9A94());
    // A folder not named after a block.
    fs::create_directories(copy.root / "misc");
    // An empty block folder of another block, to be given as the wrong BLOCKDIR.
    fs::create_directories(copy.root / "4E00-5377");
    // A plain file with a block's name, where a folder is expected.
    std::ofstream(copy.root / "5378-58EF") << "a file\n";
    // Paths built from root contain "//" when joined, and the messages must quote them as given.
    const std::string root = copy.root.string() + "/";
    const std::string block = copy.block.string();
    // Entries before any run, compared after each case.
    const auto before = copy.Entries();
    // `full` is the input path, `blockDir` the block folder argument, and `error` the start of the
    // message.
    const struct {
        std::string full, blockDir, error;
    } cases[] = {
        {root, block, root + ":0: cannot be read (Is a directory)"},
        {root + "none", block, root + "none:0: cannot be read (No such file or directory)"},
        {root + "\x1B[2Jnone", block, root + "\\x1B[2Jnone:0: cannot be read"},
        {full, root + "misc", "tablegen: BLOCKDIR \"" + root + "misc\" is not named after a block's range, as 4E00-5377"},
        {full, root + "misc/9A90-9FA5x", "tablegen: BLOCKDIR \"" + root + "misc/9A90-9FA5x\" is not named after"},
        {full, ".", "tablegen: BLOCKDIR \".\" is not named after"},
        {full, root + "9A91-9FA5", "tablegen: BLOCKDIR \"" + root + "9A91-9FA5\": U+9A91 to U+9FA5 is not a run of "
                                   "whole routines of U+4E00 to U+9FA5"},
        {full, root + "9A90-9FA6", "tablegen: BLOCKDIR \"" + root + "9A90-9FA6\": U+9A90 to U+9FA6 is not a run"},
        {full, root + "9A90-9AF2", "tablegen: BLOCKDIR \"" + root + "9A90-9AF2\": U+9A90 to U+9AF2 is not a run"},
        {full, root + "9FA5-9A90", "tablegen: BLOCKDIR \"" + root + "9FA5-9A90\": U+9FA5 to U+9A90 is not a run"},
        {full, root + "9A90-9FA5\x1B/", "tablegen: BLOCKDIR \"" + root + "9A90-9FA5\\x1B/\" is not named after"},
        {full, root + "none/9A90-9FA5", "tablegen: BLOCKDIR \"" + root + "none/9A90-9FA5\" does not exist"},
        {full, root + "5378-58EF/", "tablegen: BLOCKDIR \"" + root + "5378-58EF/\" is not a folder"},
        {full, root + "4E00-5377", full + ":1: U+9A90 lies outside the block 4E00-5377"},
    };
    // Each case runs apart, traced by its expected message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const std::string error = ErrorOf([&] { Canonicalize(c.full, c.blockDir); });
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        // Paths with ESC in them are escaped in messages too.
        EXPECT_TRUE(PrintsAsOneCleanLine(error)) << error;
        // No case changes, adds or removes any entry in the block's copy.
        EXPECT_EQ(copy.Entries(), before);
    }
    // The wrong block's folder, given as BLOCKDIR, receives no file.
    EXPECT_TRUE(fs::is_empty(copy.root / "4E00-5377"));
}

// A folder at a later file's place stops canon before it replaces anything: the earlier file
// that would change is the very same file, with its mode and time.
TEST(Canon, RefusesAFolderAtAFilesPlaceBeforeItReplacesAny)
{
    // The file that canon would replace first is a plain file in one pass and a link in the other.
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "9A90.tsv a link" : "9A90.tsv a file");
        const BlockCopy copy;
        // The last routine's file is a folder that holds a file: no file can be renamed over it.
        fs::remove(copy.block / "9FA4.tsv");
        fs::create_directories(copy.block / "9FA4.tsv");
        std::ofstream(copy.block / "9FA4.tsv" / "kept") << "kept\n";
        if (link) {
            // 9A90.tsv moves to root and a link to it takes its place.
            fs::rename(copy.block / "9A90.tsv", copy.root / "9A90.tsv");
            fs::create_symlink(copy.root / "9A90.tsv", copy.block / "9A90.tsv");
        } else {
            // In the plain-file pass, MakeOld sets 9A90.tsv's state, against which its mode and
            // times are compared below.
            MakeOld(copy.block / "9A90.tsv", 0600);
        }
        const auto before = copy.Entries();
        // The inode, mode and times of 9A90.tsv before the run.
        const FileState was(copy.block / "9A90.tsv");

        const std::string error =
            ErrorOf([&] { Canonicalize(copy.Full(FullWithZhuyinOf9A94()), copy.block.string()); });
        // The message names the folder and says no file changed.
        EXPECT_EQ(error, (copy.block / "9FA4.tsv").string() +
                             ":0: cannot be replaced (it is a folder); no file was changed");
        // Entries are read again and match, so no temporary file is left.
        EXPECT_EQ(copy.Entries(), before) << "nothing of the run's own left";
        // The folder in the way keeps its contents.
        EXPECT_TRUE(fs::exists(copy.block / "9FA4.tsv" / "kept"));
        const FileState is(copy.block / "9A90.tsv");
        // The same inode shows that 9A90.tsv was not replaced by a new file.
        EXPECT_EQ(is.inode, was.inode) << "9A90.tsv is another file than before";
        EXPECT_EQ(is.mode, was.mode);
        EXPECT_EQ(is.modified.tv_sec, was.modified.tv_sec);
        EXPECT_EQ(is.changed.tv_sec, was.changed.tv_sec);
        // The status-change time, compared to the nanosecond, moves on a rename or a mode change
        // even where the contents and modified second stay the same.
        EXPECT_EQ(is.changed.tv_nsec, was.changed.tv_nsec) << "9A90.tsv was renamed or changed";
    }
}

// Files of the user's beside the block's files, under the names a run might have taken for its
// own, one of them a link to a file outside the block: canon leaves them as they are and writes
// through no link. A data file that is a link is replaced by a file, its target left alone.
TEST(Canon, TouchesNoFileOfTheUsersAndWritesThroughNoLink)
{
    const BlockCopy copy;
    // A file outside the block, target of the links below.
    std::ofstream(copy.root / "outside", std::ios::binary) << "outside\n";
    // User files named as a run might name a backup or temporary file of its own.
    std::ofstream(copy.block / "9A90.tsv.old", std::ios::binary) << "the user's .old\n";
    std::ofstream(copy.block / "9A90.tsv.tmp", std::ios::binary) << "the user's .tmp\n";
    // A link under a name that a run might take for its new file, pointing outside the block.
    fs::create_symlink(copy.root / "outside", copy.block / "9A90.tsv.tablegen-new-");
    fs::create_symlink(copy.root / "outside", copy.block / "9FA4.tsv.tmp");
    // 9A90.tsv becomes a link to the file moved to root.
    fs::rename(copy.block / "9A90.tsv", copy.root / "9A90.tsv");
    fs::create_symlink(copy.root / "9A90.tsv", copy.block / "9A90.tsv");
    const auto before = copy.Entries();
    // The contents under the link's name are those of its target, so after the run they can be
    // compared with the target read directly.
    const std::string old9A90 = before.at("9A90.tsv");

    Canonicalize(copy.Full(FullWithZhuyinOf9A94()), copy.block.string());
    auto after = copy.Entries();
    // The link was replaced by a plain file.
    EXPECT_FALSE(fs::is_symlink(copy.block / "9A90.tsv"));
    // The new file holds U+9A94's own Zhuyin.
    EXPECT_NE(after.at("9A90.tsv").find("\tㄅㄅ\n"), std::string::npos);
    // With 9A90.tsv's old contents put back in the map, the two maps can be compared whole.
    after["9A90.tsv"] = old9A90;
    // Only 9A90.tsv's contents changed; no entry was added or removed.
    EXPECT_EQ(after, before) << "every other entry as it was, nothing of the run's own left";
    EXPECT_TRUE(fs::is_symlink(copy.block / "9A90.tsv.tablegen-new-"));
    EXPECT_TRUE(fs::is_symlink(copy.block / "9FA4.tsv.tmp"));
    std::string text;
    ReadWholeFile((copy.root / "outside").string(), text);
    // Nothing was written through either link to the outside file.
    EXPECT_EQ(text, "outside\n");
    ReadWholeFile((copy.root / "9A90.tsv").string(), text);
    // The link's old target keeps its old contents.
    EXPECT_EQ(text, old9A90);
}

// What stands at a file's place and could not be put back stops canon before it writes.
TEST(Canon, RefusesToReplaceWhatIsNeitherFileNorLink)
{
    const BlockCopy copy;
    fs::remove(copy.block / "9A90.tsv");
    // A named pipe takes the place of 9A90.tsv.
    ASSERT_EQ(::mkfifo((copy.block / "9A90.tsv").c_str(), 0644), 0);
    const std::string error =
        ErrorOf([&] { Canonicalize(copy.Full(FullWithZhuyinOf9A94()), copy.block.string()); });
    // The run stops with a message naming the pipe.
    EXPECT_EQ(error, (copy.block / "9A90.tsv").string() +
                         ":0: cannot be replaced (it is not a file); no file was changed");
    // symlink_status does not follow links, so this checks the entry itself is still a pipe.
    EXPECT_EQ(fs::symlink_status(copy.block / "9A90.tsv").type(), fs::file_type::fifo);
    // 13 routine files and the pipe; the run added nothing.
    EXPECT_EQ(std::distance(fs::directory_iterator(copy.block), fs::directory_iterator()), 14)
        << "nothing of the run's own left";
}

// Routines hold 100 rows each but the last, which holds what is left of the table.
TEST(DataFile, RoutinesCoverTheTableInHundreds)
{
    EXPECT_EQ(RoutineRows(0x4E00), 100u);
    // 0x9F40 + 100 is 0x9FA4, so the routine of U+9F40 is the last full one.
    EXPECT_EQ(RoutineRows(0x9F40), 100u);
    // U+9FA4 and U+9FA5 are the table's last two rows.
    EXPECT_EQ(RoutineRows(0x9FA4), 2u);
}

}  // namespace
