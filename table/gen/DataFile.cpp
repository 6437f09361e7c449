/*
 * Reads and checks one data file of the reading table into a RoutineData, and holds the helpers
 * DataFile.h declares: building errors, hexadecimal code points, line and field faults, routine
 * arithmetic, the coverage check over all data files, and writing rows back. ParseDataFile hands
 * the text to a Reader. The Reader checks the file's name and folder first, then walks the text
 * line by line. Each line passes InvisibleFault and NotARowFault before ReadRow splits it with
 * SplitTabs and checks its fields in a fixed order. Every fault throws a DataError at once, so a
 * file reports only its first fault; Zhuyin and key start as the rules give them and are replaced
 * only where a field departs from them.
 */
#include "DataFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "Rules.h"
#include "Utf8.h"

namespace tablegen {
DataError ErrorAt(const std::string& path, std::size_t line, const std::string& what)
{
    const std::string printable = Printable(what);
    return DataError{Printable(path) + ":" + std::to_string(line) + ": " + printable, line, printable};
}

DataError ToolError(const std::string& what)
{
    const std::string printable = Printable(what);
    return DataError{"tablegen: " + printable, 0, printable};
}

// Differs from ToolError only in the exit status, 2, the one used for bad usage.
DataError ArgumentError(const std::string& what)
{
    DataError error = ToolError(what);
    error.status = 2;
    return error;
}

// Only the value goes through Printable; the name is written as given.
std::string Argument(const std::string& name, const std::string& value)
{
    return name + " \"" + Printable(value) + "\"";
}

// %04X pads to at least four upper-case digits: 0x4E00 gives 4E00 and 0x41 gives 0041. A value
// above 0xFFFF gives more digits, and the 16-byte buffer holds any 32-bit value.
std::string Hex4(std::uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(value));
    return buffer;
}

namespace {

// Takes exactly four characters, upper-case only, so lower-case a to f fail and names and fields
// keep one spelling. `value` is written even when false is returned.
bool ParseHex4(const std::string& text, std::uint32_t& value)
{
    if (text.size() != 4) return false;
    value = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return false;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}

// What is wrong with the character field, fields[1], of a row of `codePoint` with 4 fields or
// more: empty when it holds that character alone.
std::string CharacterFault(const std::vector<std::string>& fields, std::uint32_t codePoint)
{
    // The UTF-8 of the row's own code point, which the field must hold alone; the messages below
    // quote it too.
    const std::string own = EncodeUtf8(std::u32string(1, static_cast<char32_t>(codePoint)));
    const std::string& field = fields[1];
    // Suppose the field is empty and the next field, fields[2], holds the row's own character. The
    // message then names two tabs after the code point rather than a missing character.
    if (field.empty()) {
        return fields[2] == own
                   ? "the character field is empty: two tabs stand between U+" + Hex4(codePoint) +
                         " and " + own + "; remove one"
                   : "the character field is empty; write " + own + ", the character of U+" +
                         Hex4(codePoint);
    }
    // Bytes that do not decode are reported before any count, since nothing can be said of their
    // characters.
    const auto decoded = DecodeUtf8(field);
    if (!decoded) return "the character field " + Quoted(field) + " is not UTF-8";
    if (decoded->size() == 1 && (*decoded)[0] == codePoint) return {};
    const std::string is = "U+" + Hex4(codePoint) + " is " + own;
    // Several characters are reported by their count. A single wrong character is named by
    // NamedCharacter, so an invisible or look-alike one shows as what it is.
    if (decoded->size() != 1)
        return "the character field " + Quoted(field) + " holds " + std::to_string(decoded->size()) +
               " characters; " + is;
    return "the character field holds " + NamedCharacter((*decoded)[0]) + "; " + is;
}

// What is wrong with `text`, the contents of the file at `path`, where it is saved as UTF-16, by
// its byte-order mark or by the NUL beside the first character, as the ASCII of the first row
// leaves it; with the command that saves it as UTF-8. Empty where it is not.
std::string Utf16Fault(const std::string& path, const std::string& text)
{
    std::string encoding;  // as iconv names it
    std::string kind;
    if (text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0) {
        encoding = "UTF-16";  // iconv reads the order from the mark, and drops it
        kind = text[0] == '\xFF' ? "little-endian, with a byte-order mark" : "big-endian, with a byte-order mark";
    } else if (text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0')) {
        encoding = text[1] == '\0' ? "UTF-16LE" : "UTF-16BE";
        kind = text[1] == '\0' ? "little-endian" : "big-endian";
    } else {
        return {};
    }
    const std::string file = ShellWord(path);
    const std::string converted = ShellWord(path + ".utf8");
    return "the file is saved as UTF-16 (" + kind + "), not UTF-8; save it as UTF-8, as iconv -f " + encoding +
           " -t UTF-8 " + file + " > " + converted + " && mv " + converted + " " + file + " does";
}

// What to remove of a row whose Zhuyin, fields[4], or key, fields[5], is the one the rules give
// (`zhuyinAsRule`, `keyAsRule`): once it is removed as said, the row is right.
std::string AsRuleFault(const std::vector<std::string>& fields, bool zhuyinAsRule, bool keyAsRule)
{
    // Each message says how many tabs go with the value, so the fields left keep their places.
    // Zhuyin removed from a six-field row keeps both its tabs, because the key still needs an
    // empty Zhuyin field before it. A key that follows an empty Zhuyin takes that empty field with
    // it, leaving the four first fields.
    if (zhuyinAsRule && keyAsRule)
        return "Zhuyin " + Quoted(fields[4]) + " and ReadingKey " + Quoted(fields[5]) +
               " are the ones the rules give; remove both, each with the tab before it, so that the row "
               "ends at the stroke count";
    if (zhuyinAsRule)
        return "Zhuyin " + Quoted(fields[4]) + " is the one the rule gives; " +
               (fields.size() == 6 ? "remove it but keep the tabs on both sides of it, so that the Zhuyin "
                                     "field stays empty before the ReadingKey"
                                   : "remove it with the tab before it");
    return "ReadingKey " + Quoted(fields[5]) + " is the one the rule gives; " +
           (fields[4].empty() ? "remove it together with the empty Zhuyin field before it: both tabs after "
                                "the stroke count"
                              : "remove it with the tab before it");
}

// Parses one data file's text, used once through ParseDataFile. `text_` is only a reference and
// must outlive the Reader; `line_` is the line that Fail names.
class Reader {
public:
    Reader(const std::string& path, const std::string& text) : path_(path), text_(text) {}

    RoutineData Read()
    {
        ReadName();
        RoutineData data;
        data.first = first_;
        // `rows` names the range for messages: for a routine of 100 rows from U+4E00 it reads "the
        // 100 rows of U+4E00 to U+4E63".
        const std::uint32_t count = RoutineRows(first_);
        const std::string rows = "the " + std::to_string(count) + " rows of U+" + Hex4(first_) + " to U+" +
                                 Hex4(first_ + count - 1);
        if (text_.empty()) {
            line_ = 1;
            Fail("the file is empty; it holds " + rows + ", one line each");
        }
        std::size_t start = 0;
        // Each pass takes one line without its line feed. Text ending in a single "\n" reads no
        // empty line after it. Text ending in "\n\n" leaves an empty line, which InvisibleFault
        // calls a blank line at the end.
        while (start < text_.size()) {
            std::size_t end = text_.find('\n', start);
            if (end == std::string::npos) end = text_.size();
            // `line_` is counted before any check, so every Fail below names this line.
            ++line_;
            if (const std::string fault = InvisibleFault(path_, text_, start, end); !fault.empty())
                Fail(fault);
            const std::string line = text_.substr(start, end - start);
            if (const std::string fault = NotARowFault(line); !fault.empty()) Fail(fault);
            // This is checked only after the line proves to be a row. A comment or merge marker
            // past the last row is therefore named as such, not as an extra row.
            if (data.rows.size() == count) Fail("a line after the last row; the file holds " + rows);
            // The code point each row must carry comes from its position: the n-th row (counting
            // from 0) of a routine starting at `first_` must be `first_` + n.
            data.rows.push_back(ReadRow(line, first_ + static_cast<std::uint32_t>(data.rows.size())));
            start = end + 1;
        }
        // With too few rows, the fault goes on the line after the last one read, where the next
        // row was due. For example, after 98 rows from U+4E00 the message says the rows end at
        // U+4E61.
        if (data.rows.size() != count) {
            ++line_;
            Fail("the rows end at U+" + Hex4(first_ + static_cast<std::uint32_t>(data.rows.size()) - 1) +
                 "; the file holds " + rows);
        }
        return data;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw ErrorAt(path_, line_, what);
    }

    // Runs before any line is read, with `line_` still 0, so its faults name the file as a whole.
    // lexically_normal removes "." and ".." parts, so `block` is the name of the folder that
    // directly holds the file.
    void ReadName()
    {
        const std::filesystem::path path = std::filesystem::path(path_).lexically_normal();
        const std::string name = path.filename().string();
        const std::string block = path.parent_path().filename().string();
        std::uint32_t blockFirst = 0;
        std::uint32_t blockLast = 0;
        // The name must be four hex digits and ".tsv", eight characters in all. The digits must
        // start a routine of the table, not just be any code point.
        if (name.size() != 8 || name.compare(4, 4, ".tsv") != 0 ||
            !ParseHex4(name.substr(0, 4), first_))
            Fail("a data file is named after its routine's first code point, as 4E00.tsv");
        if (!StartsRoutine(first_))
            Fail("no filler routine starts at U+" + Hex4(first_));
        if (!ParseBlockName(block, blockFirst, blockLast))
            Fail("a data file lies in a folder named after its block's range, as 4E00-5377");
        // The whole routine must fit in the block. In the folder 4E00-5377, the routine of U+5314
        // ends at U+5377, the folder's last code point, so it fits.
        if (first_ < blockFirst || first_ + RoutineRows(first_) - 1 > blockLast)
            Fail("the routine of U+" + Hex4(first_) + " lies outside the block " + block);
    }

    // The fields are checked in an order where each check relies on those before it. The field
    // count comes before any field is indexed. Code point and sequence come before the character,
    // which needs the code point. Pinyin and stroke count come before the rule Zhuyin and key,
    // which are derived from them.
    Row ReadRow(const std::string& line, std::uint32_t expected) const
    {
        // Catches a carriage return that InvisibleFault leaves: one inside a line, or at the end
        // of a last line with no line feed.
        if (line.find('\r') != std::string::npos)
            Fail("the line holds a carriage return (U+000D), which no field has; remove it");
        const std::vector<std::string> fields = SplitTabs(line);
        // Trailing empty fields are reported as stray tabs before the count check, so "…\t1\t"
        // reads as a row ending in a tab, not as a five-field row. If more than six fields remain
        // without them, the count message is given instead.
        if (const std::string fault = TrailingTabs(fields, 4, 6); !fault.empty()) Fail(fault);
        if (fields.size() < 4 || fields.size() > 6)
            Fail("a row has 4 to 6 tab-separated fields: code point, character, Pinyin, "
                 "StrokeCount, and Zhuyin and ReadingKey where they depart from the rules; this "
                 "one has " + std::to_string(fields.size()) + SpacesForTabs(fields, 4));
        Row row;
        // An empty field gets its own message naming the code point due, before the U+XXXX form is
        // checked.
        if (fields[0].empty()) Fail("the code point field is empty; U+" + Hex4(expected) + " belongs here");
        if (!ParseCodePoint(fields[0], row.codePoint))
            Fail("code point " + Quoted(fields[0]) + " is not written U+XXXX");
        if (const std::string fault = SequenceFault(row.codePoint, expected); !fault.empty())
            Fail(fault);
        if (const std::string fault = CharacterFault(fields, row.codePoint); !fault.empty()) Fail(fault);

        const auto pinyin = DecodeUtf8(fields[2]);
        if (!pinyin) Fail("Pinyin is not UTF-8");
        std::string error;
        if (!ParsePinyin(*pinyin, error)) Fail(error);
        row.pinyin = *pinyin;

        if (const std::string fault = StrokeCountFault(fields[3], row.strokes); !fault.empty()) Fail(fault);

        // Zhuyin starts as the rule gives it for this Pinyin. A nonempty fifth field then replaces
        // it, and only a value that differs from the rule sets ownZhuyin.
        row.zhuyin = RuleZhuyin(row.pinyin);
        if (fields.size() >= 5 && !fields[4].empty()) ReadZhuyin(row, fields[4]);
        // This fails only when the rule gives no Zhuyin and the row gives none either. A given
        // field that passes ReadZhuyin is never empty.
        if (row.zhuyin.empty()) Fail("no Zhuyin rule for " + Quoted(fields[2]) + "; give its Zhuyin");

        row.key = RuleKey(row.pinyin, row.strokes);
        if (fields.size() == 6 && !fields[5].empty()) ReadKey(row, fields[5]);
        // A field that equals the rule was written but leaves the own flag false, so FormatRow
        // would drop it on writing back. Such a row is refused, with AsRuleFault saying what to
        // remove.
        const bool zhuyinAsRule = fields.size() >= 5 && !fields[4].empty() && !row.ownZhuyin;
        const bool keyAsRule = fields.size() == 6 && !fields[5].empty() && !row.ownKey;
        if (zhuyinAsRule || keyAsRule) Fail(AsRuleFault(fields, zhuyinAsRule, keyAsRule));
        return row;
    }

    // The length and ZhuyinFault checks apply to a given Zhuyin even when it equals the rule's.
    void ReadZhuyin(Row& row, const std::string& field) const
    {
        const auto zhuyin = DecodeUtf8(field);
        if (!zhuyin) Fail("Zhuyin is not UTF-8");
        if (zhuyin->size() > 7) Fail("Zhuyin " + Quoted(field) + " is longer than 7 characters");
        if (const std::string fault = ZhuyinFault(*zhuyin); !fault.empty())
            Fail("Zhuyin " + Quoted(field) + " " + fault);
        if (*zhuyin == row.zhuyin) return;
        row.zhuyin = *zhuyin;
        row.ownZhuyin = true;
    }

    void ReadKey(Row& row, const std::string& key) const
    {
        // A space, a tab or a character that cannot be seen is named as what it is: the key
        // the rules give would drop the departure the row is written for.
        if (const auto decoded = DecodeUtf8(key)) {
            for (const char32_t c : *decoded)
                if (IsBlankOrInvisible(c))
                    Fail("ReadingKey " + Quoted(key) + " holds " + NamedCharacter(c) +
                         ", which is no capital letter, digit, comma or semicolon");
        }
        // The form is checked after the blank check, so a space or invisible character is named
        // rather than reported as a wrong form. The message shows this row's rule key as a model.
        if (!IsKeyForm(key))
            Fail("ReadingKey " + Quoted(key) + " is not written as a key is: the Pinyin's letters in capitals "
                 "(ü as V), its tone digit (5 for no mark), a comma, the stroke count in two digits and a "
                 "semicolon, as " + row.key + " by the rules for this row");
        // The key's length in bytes must equal the Pinyin's count of characters plus 5. A Pinyin
        // of 2 characters therefore needs a key of 7 bytes.
        if (key.size() != row.pinyin.size() + 5)
            Fail("ReadingKey " + Quoted(key) + " is not 5 characters longer than the Pinyin");
        // The last four bytes (comma, two stroke digits and semicolon) must match the rule key's.
        // A key may depart in its reading, but never in its stroke count.
        if (key.compare(key.size() - 4, 4, row.key.substr(row.key.size() - 4)) != 0)
            Fail("ReadingKey " + Quoted(key) + " does not end with the row's stroke count");
        // A key equal to the rule's is kept without ownKey, and ReadRow then refuses it as written
        // needlessly.
        if (key == row.key) return;
        row.key = key;
        row.ownKey = true;
    }

    std::string path_;
    const std::string& text_;
    std::uint32_t first_ = 0;
    std::size_t line_ = 0;
};

}  // namespace

// `left` counts the rows from `first` to the table's end, so only the last routine is cut short.
// This assumes `first` is at most kTableLast.
std::uint32_t RoutineRows(std::uint32_t first)
{
    const std::uint32_t left = kTableLast - first + 1;
    return left < kRowsPerRoutine ? left : kRowsPerRoutine;
}

// Rounds down to a multiple of kRowsPerRoutine counted from kTableFirst; with 100 rows a routine,
// U+4E65 gives U+4E64. The code point must be no lower than kTableFirst.
std::uint32_t RoutineFirst(std::uint32_t codePoint)
{
    return codePoint - (codePoint - kTableFirst) % kRowsPerRoutine;
}

// The range check comes first, because RoutineFirst assumes a code point of the table.
bool StartsRoutine(std::uint32_t codePoint)
{
    return codePoint >= kTableFirst && codePoint <= kTableLast && RoutineFirst(codePoint) == codePoint;
}

RoutineData ParseDataFile(const std::string& path, const std::string& text)
{
    return Reader(path, text).Read();
}

// Reads 64 KiB chunks until fread returns 0, then asks ferror whether that was the end or a
// failure. `contents` is assigned only on success, so a failed read leaves the caller's string as
// it was.
bool ReadWholeFile(const std::string& path, std::string& contents, std::string* reason)
{
    std::FILE* const file = std::fopen(path.c_str(), "rb");
    int error = file ? 0 : errno;
    std::string text;
    if (file) {
        char buffer[1 << 16];
        while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, got);
        if (std::ferror(file)) error = errno != 0 ? errno : EIO;  // a folder, or a read failed part-way
        std::fclose(file);
    }
    if (error != 0) {
        if (reason) *reason = std::strerror(error);
        return false;
    }
    contents = std::move(text);
    return true;
}

std::string ReadInputFile(const std::string& path)
{
    std::string contents;
    std::string reason;
    if (!ReadWholeFile(path, contents, &reason)) throw ErrorAt(path, 0, "cannot be read (" + reason + ")");
    return contents;
}

RoutineData ReadDataFile(const std::string& path)
{
    return ParseDataFile(path, ReadInputFile(path));
}

// Needs exactly nine characters: four hex digits, a hyphen and four more, as 4E00-5377. Whether
// first is at most last and both lie on routine edges is left to IsBlockRange.
bool ParseBlockName(const std::string& name, std::uint32_t& first, std::uint32_t& last)
{
    return name.size() == 9 && name[4] == '-' && ParseHex4(name.substr(0, 4), first) &&
           ParseHex4(name.substr(5), last);
}

// The checks run in this order so each message is the most telling: an empty field first, then any
// non-digit by name, then the value. Decoding first lets a space or a non-ASCII digit be named as
// what it is.
std::string StrokeCountFault(const std::string& field, int& strokes)
{
    if (field.empty()) return "the StrokeCount field is empty";
    const std::string quoted = "stroke count " + Quoted(field);
    if (const auto decoded = DecodeUtf8(field)) {
        for (const char32_t c : *decoded)
            if (c < U'0' || c > U'9') return quoted + " holds " + NamedCharacter(c) + ", which is no digit";
    }
    // Digits alone from here, or bytes that are not UTF-8.
    int value = 0;
    const char* const end = field.data() + field.size();
    // from_chars must consume the whole field. It fails with result_out_of_range on digits too
    // many for an int, which then gets the range message.
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    const bool number = error == std::errc() && stop == end;
    if (number && value >= 1 && value <= 99) {
        // Range comes before the leading zero, so "07" is told to write 7, while "0" and "00" get
        // the range message.
        if (field[0] == '0') return quoted + " has a leading zero; write " + std::to_string(value);
        strokes = value;
        return {};
    }
    return quoted + " is not a number from 1 to 99";
}

std::string SpacesForTabs(const std::vector<std::string>& fields, std::size_t fewest)
{
    // Spaces are looked for only when the row is short of fields; a row with enough fields gets no
    // hint.
    const bool spaced = fields.size() < fewest && std::any_of(fields.begin(), fields.end(), [](const std::string& field) {
                            return field.find(' ') != std::string::npos;
                        });
    return spaced ? ", with spaces where tabs belong" : "";
}


// n tabs give n + 1 fields, empty ones included. An empty line gives one empty field, and "a\t\tb"
// gives a, an empty field and b. A length of npos makes substr take the rest of the line.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

std::string InvisibleFault(const std::string& path, const std::string& text, std::size_t start, std::size_t end)
{
    // The encoding checks look at the whole text and run only for the first line, so they are
    // reported once, before anything else.
    if (start == 0) {
        if (const std::string fault = Utf16Fault(path, text); !fault.empty()) return fault;
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            return "the file begins with an invisible byte-order mark (U+FEFF); save it as UTF-8 without one, "
                   "as sed -i '1s/^\\xEF\\xBB\\xBF//' " + ShellWord(path) + " does";
    }
    // A CR counts here only before a line feed (end < size). Counting the CR LF pairs after this
    // line lets one message cover the file: with three CR LF lines, the first reports itself and 2
    // more after it.
    if (end > start && end < text.size() && text[end - 1] == '\r') {
        std::size_t more = 0;  // lines after this one that end likewise
        for (std::size_t at = text.find("\r\n", end + 1); at != std::string::npos; at = text.find("\r\n", at + 2))
            ++more;
        const std::string fix = "; save the file with line feeds alone (LF), as sed -i 's/\\r$//' " +
                                ShellWord(path) + " does";
        return more == 0 ? "the line ends in a Windows line break (CR LF)" + fix
                         : "the file has Windows line breaks (CR LF), on this line and " + std::to_string(more) +
                               (more == 1 ? " more" : " more after it") + fix;
    }
    // An empty line is blank at the end when only line feeds follow it, as in a file ending in two
    // line feeds; otherwise it stands between rows.
    if (end == start)
        return text.find_first_not_of('\n', start) == std::string::npos
                   ? "a blank line at the end of the file; remove it"
                   : "a blank line; every line is a row";
    return {};
}

std::string NotARowFault(const std::string& line)
{
    // The markers git writes begin with seven of one of these signs.
    const bool marker = !line.empty() && std::string_view("<|=>").find(line[0]) != std::string_view::npos &&
                        line.find_first_not_of(line[0]) >= 7;
    if (marker)
        return "a merge-conflict marker, " + Quoted(line) +
               "; resolve the conflict: of the rows between the markers keep one per code point, and delete "
               "the others and the marker lines";
    // Leading spaces and tabs are skipped, so an indented "#" line is a comment too. A "#" later
    // in the line is left to the field checks.
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] == '#')
        return "a comment line, " + Quoted(line) + "; every line is a row: delete it";
    return {};
}

// Walks back over empty trailing fields, never below `fewest`, so empty fields a short row needs
// are not counted as tabs. With 4 and 6, six fields ending in two empty ones give kept = 4 and
// "ends in 2 tabs". Eight fields whose last is empty keep 7, more than 6, and give no message.
std::string TrailingTabs(const std::vector<std::string>& fields, std::size_t fewest, std::size_t most)
{
    std::size_t kept = fields.size();
    while (kept > fewest && fields[kept - 1].empty()) --kept;
    const std::size_t tabs = fields.size() - kept;
    if (tabs == 0 || kept > most) return {};
    return tabs == 1 ? "the row ends in a tab; remove it" : "the row ends in " + std::to_string(tabs) + " tabs; remove them";
}

// Only a lower code point, one already passed, is called repeated or out of order. A higher one
// means rows were skipped, and the message names the one due.
std::string SequenceFault(std::uint32_t codePoint, std::uint32_t expected)
{
    if (codePoint == expected) return {};
    return "U+" + Hex4(codePoint) + " where U+" + Hex4(expected) + " belongs" +
           (codePoint < expected ? "; it is repeated or out of order" : "");
}

// Accepts only "U+" and four upper-case hex digits, six characters in all, so U+4e00 and U+04E00
// both fail.
bool ParseCodePoint(const std::string& field, std::uint32_t& codePoint)
{
    return field.size() == 6 && field.compare(0, 2, "U+") == 0 && ParseHex4(field.substr(2), codePoint);
}

// A range is whole routines when it begins a routine and either the next code point begins another
// or the range ends the table. 4E00-5377 passes, since U+5378 starts a routine; 4E00-4E62 does
// not.
bool IsBlockRange(std::uint32_t first, std::uint32_t last)
{
    return first <= last && StartsRoutine(first) && last <= kTableLast &&
           (last == kTableLast || StartsRoutine(last + 1));
}

DataError MissingPaths(const std::vector<MissingPath>& paths, std::uint32_t first, std::uint32_t last)
{
    std::size_t folders = 0;
    std::string restore;
    for (const MissingPath& missing : paths) {
        if (missing.folder) ++folders;
        restore += ' ';
        restore += ShellWord(missing.path);
    }
    // What they are, the kind that comes first first: "the data file and block folders".
    const std::size_t files = paths.size() - folders;
    const std::string folderKind = folders == 1 ? "block folder" : "block folders";
    const std::string fileKind = files == 1 ? "data file" : "data files";
    const std::string what = "the " + (files == 0             ? folderKind
                                       : folders == 0         ? fileKind
                                       : paths.front().folder ? folderKind + " and " + fileKind
                                                              : fileKind + " and " + folderKind);
    const std::string rows = " of the rows U+" + Hex4(first) + " to U+" + Hex4(last);
    const std::string command = "git checkout HEAD --" + restore + " does";
    return ErrorAt(paths.front().path, 0,
                   paths.size() == 1 ? "missing: " + what + rows + "; restore it, as " + command
                                     : "missing, with " + std::to_string(paths.size() - 1) + " more after it: " +
                                           what + rows + "; restore them, as " + command);
}

namespace {

// The rows each block folder of `blocks` holds, where all hold as many but the one that ends the
// table, which holds as many or fewer, and each lies where blocks of that size from U+4E00 on
// lie; 0 where they do not, or where none but the last stands.
std::uint32_t CommonBlockSize(const std::vector<BlockFolder>& blocks)
{
    // The size is taken from the first block that does not end the table, since only that one may
    // be shorter. It must be whole routines.
    std::uint32_t size = 0;
    for (const BlockFolder& block : blocks)
        if (block.last != kTableLast && size == 0) size = block.last - block.first + 1;
    if (size == 0 || size % kRowsPerRoutine != 0) return 0;
    // Every block must then be a block range aligned to that size from kTableFirst, and the one
    // ending the table may be no longer than the rest. Folders 4E00-5377 and 5378-58EF give 1400,
    // but adding 58F0-5BAB (700 rows, not the last) gives 0.
    for (const BlockFolder& block : blocks) {
        const std::uint32_t rows = block.last - block.first + 1;
        if (!IsBlockRange(block.first, block.last) || (block.first - kTableFirst) % size != 0 ||
            (block.last == kTableLast ? rows > size : rows != size))
            return 0;
    }
    return size;
}

// The files and folders missing where the rows `from` to `to` (a gap of whole routines) are,
// as the block folders of `table` tell them: in a block folder that stands, its data files, or
// the folder itself where it holds none of its rows but those of the gap; elsewhere the block
// folders missing, where all that stand have one size (CommonBlockSize): then each missing one
// is the block of that size, from U+4E00 on, that holds its rows, as no folder that stands is.
// Where the names cannot be told, nothing, with the first rows of the gap held by no block
// folder in `unheldFirst` and `unheldLast` (both 0 where block folders overlap instead).
std::vector<MissingPath> MissingInGap(std::uint32_t from, std::uint32_t to, const TableFolders& table,
                                      std::uint32_t& unheldFirst, std::uint32_t& unheldLast)
{
    // Both are reset, so a return with a list, or for overlapping folders, leaves them 0.
    unheldFirst = unheldLast = 0;
    // The block folders whose ranges hold rows of the routine of `routine`.
    const auto claiming = [&](std::uint32_t routine) {
        std::vector<const BlockFolder*> found;
        for (const BlockFolder& block : table.blocks)
            if (block.first <= routine + RoutineRows(routine) - 1 && routine <= block.last) found.push_back(&block);
        return found;
    };
    const std::uint32_t size = CommonBlockSize(table.blocks);
    std::vector<MissingPath> missing;
    // Advances by whole routines, or by a whole block where a block is named at once, so each path
    // is listed once and in row order.
    for (std::uint32_t routine = from; routine <= to;) {
        const std::vector<const BlockFolder*> blocks = claiming(routine);
        if (blocks.empty() && size != 0) {
            // No folder holds this routine, but a common size exists: the missing folder is the
            // aligned block around the routine, cut at the table's end. With size 1400, routine
            // U+5378 gives 5378-58EF.
            const std::uint32_t first = routine - (routine - kTableFirst) % size;
            const std::uint32_t last = std::min(first + size - 1, kTableLast);
            missing.push_back({(std::filesystem::path(table.path) / (Hex4(first) + "-" + Hex4(last))).string(), true});
            routine = last + 1;
        } else if (blocks.empty()) {
            unheldFirst = routine;
            unheldLast = routine + RoutineRows(routine) - 1;
            while (unheldLast < to && claiming(unheldLast + 1).empty()) unheldLast += RoutineRows(unheldLast + 1);
            return {};
        } else if (blocks.size() > 1 || blocks[0]->first > routine ||
                   blocks[0]->last < routine + RoutineRows(routine) - 1) {
            return {};  // block folders overlap on the routine, or one ends inside it
        } else if (blocks[0]->first == routine && blocks[0]->last <= to) {
            missing.push_back({blocks[0]->path, true});
            routine = blocks[0]->last + 1;
        } else {
            missing.push_back({(std::filesystem::path(blocks[0]->path) / (Hex4(routine) + ".tsv")).string(), false});
            routine += RoutineRows(routine);
        }
    }
    return missing;
}

// The error for the gap of the rows `from` to `to`, whole routines: what is missing there, where
// the block folders of `table` tell it, else `otherwise`.
DataError GapError(std::uint32_t from, std::uint32_t to, const TableFolders& table, const DataError& otherwise)
{
    // With no table folder known, nothing can be named by folders, so the routine message stands.
    if (table.path.empty()) return otherwise;
    std::uint32_t unheldFirst = 0;
    std::uint32_t unheldLast = 0;
    const std::vector<MissingPath> missing = MissingInGap(from, to, table, unheldFirst, unheldLast);
    if (!missing.empty()) return MissingPaths(missing, from, to);
    // An empty list with unheldLast 0 comes from overlapping folders or one ending inside a
    // routine, so the fallback is used.
    if (unheldLast == 0) return otherwise;
    return ErrorAt(table.path, 0,
                   "missing: the block folders of the rows U+" + Hex4(unheldFirst) + " to U+" + Hex4(unheldLast) +
                       ", whose names cannot be told from the block folders left; restore each folder whose "
                       "files git status " + ShellWord(table.path) + " shows as deleted, as git checkout HEAD -- FOLDER does");
}

}  // namespace

// Walks `firsts` while `expected` holds the first code point due next. A gap, a first below
// `expected` or a shortfall at the end throws at once, so only the first fault is reported.
void CheckCoverage(const std::vector<std::uint32_t>& firsts, const std::vector<std::string>& paths,
                   const TableFolders& table)
{
    if (firsts.empty())
        throw ToolError("no data files; the table needs the routines of U+" + Hex4(kTableFirst) +
                         " to U+" + Hex4(kTableLast));
    const auto missing = [](std::uint32_t from, std::uint32_t to) {  // routines from..to
        // The routines are named by their firsts, and the rows run to the last row of `to`'s
        // routine: from U+4E00 to U+4E64 the rows are U+4E00 to U+4EC7.
        const std::uint32_t lastRow = to + RoutineRows(to) - 1;
        return from == to ? "the routine of U+" + Hex4(from) + " is missing"
                          : "the routines of U+" + Hex4(from) + " to U+" + Hex4(to) + " (rows U+" +
                                Hex4(from) + " to U+" + Hex4(lastRow) + ") are missing";
    };
    std::uint32_t expected = kTableFirst;
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        // The gap ends just before firsts[i]. Only the table's last routine is short, so the
        // routine before firsts[i] is full and starts kRowsPerRoutine earlier.
        if (firsts[i] > expected)
            throw GapError(expected, firsts[i] - 1, table,
                           ErrorAt(paths[i], 1, missing(expected, firsts[i] - kRowsPerRoutine) +
                                                    " before it; the table is filled without gaps"));
        // A first below `expected`, a duplicate or one out of order, is reported at that file's
        // first line.
        if (firsts[i] != expected)
            throw ErrorAt(paths[i], 1, missing(expected, expected) + " before it; the table is filled without gaps");
        expected += RoutineRows(expected);
    }
    // Rows short of kTableLast at the end. RoutineFirst(kTableLast) is the first code point of the
    // short last routine, which ends the missing run.
    if (expected <= kTableLast)
        throw GapError(expected, kTableLast, table,
                       ToolError("the table ends at U+" + Hex4(expected - 1) + "; " +
                                 missing(expected, RoutineFirst(kTableLast)) + "; it must reach U+" +
                                 Hex4(kTableLast)));
}

namespace {

// Code point, character, Pinyin and StrokeCount, tab-separated: the fields every row writes.
std::string FirstFields(const Row& row)
{
    // The character is rebuilt from the code point, the Pinyin is encoded back to UTF-8, and the
    // stroke count is written without padding.
    std::string fields = "U+";
    fields.append(Hex4(row.codePoint)).append(1, '\t').append(EncodeUtf8(std::u32string(1, row.codePoint)));
    fields.append(1, '\t').append(EncodeUtf8(row.pinyin)).append(1, '\t').append(std::to_string(row.strokes));
    return fields;
}

}  // namespace

std::string FormatRow(const Row& row)
{
    std::string line = FirstFields(row);
    // One tab follows the stroke count when either value is own. With ownKey alone, the Zhuyin
    // stays empty and the key gets its own tab, giving "…\t12\t\tKEY": the empty Zhuyin field
    // between two tabs that the Reader takes as no Zhuyin.
    if (row.ownZhuyin || row.ownKey) line += '\t';
    if (row.ownZhuyin) line += EncodeUtf8(row.zhuyin);
    if (row.ownKey) line += '\t' + row.key;
    return line;
}

std::string FormatWholeRow(const Row& row)
{
    // Always six fields, with Zhuyin and key from the row even where they equal the rules.
    std::string line = FirstFields(row);
    line.append(1, '\t').append(EncodeUtf8(row.zhuyin)).append(1, '\t').append(row.key);
    return line;
}

}  // namespace tablegen
