/*
 * Checks the figures, rows, cell positions and departure lists that the data tests pin in their
 * own sources, and when one no longer matches, says exactly how to edit that source. Each Expect
 * function computes what the rows give (Row, Compute, ZhuyinKindOf) and compares it with the
 * pinned value. On a mismatch, ReportPin or ReportEdit reads the test's file at the
 * std::source_location the pinned value carries. Source tokenizes just enough C++ there to bound
 * the value, entry or argument, and Instruction turns the resulting SourceEdit into a failure at
 * its line with a line and column. If the file cannot be read or the place cannot be bounded, the
 * failure falls back to plain text at the recorded line. The Literal functions render answered
 * values as C++ text that can replace the pinned value.
 */
#include "data/RowChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "Rules.h"
#include "Utf8.h"
#include "table/TableShape.h"

namespace rubytest {
namespace {

// A strokes cell that does not begin with digits reads as 0, so such rows fall among the rows of 0
// strokes and among the single-digit rows below.
int Strokes(std::uint32_t codePoint) { return std::atoi(Row(codePoint).strokes.c_str()); }

// A file below the source folder as the folder names it (tests/data/Block6958Test.cpp).
std::string SourcePath(const char* file)
{
    // The macro and "/" join at compile time. A file outside the source folder keeps its full
    // path.
    const std::string_view root = RUBY_SOURCE_DIR "/";
    std::string_view path = file;
    if (path.starts_with(root)) path.remove_prefix(root.size());
    return std::string(path);
}

// A source file's text, read as C++ tokens as far as finding the text of a pinned figure needs:
// white space and comments are passed over, string and character literals read whole, and
// brackets matched, a `<` after a name as a template's where a `>` closes it over names alone.
class Source {
public:
    // Reads the file in binary, so offsets are bytes, as the compiler's columns are. On failure it
    // returns nothing and leaves the reason in `problem` for ReportEdit's message.
    static std::optional<Source> Read(const char* path, std::string& problem)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            problem = "the file cannot be read";
            return std::nullopt;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return Source(text.str());
    }

    const std::string& Text() const { return text_; }

    // The offset of a place as the compiler records it: a line, and a column counted in bytes.
    std::optional<std::size_t> Offset(unsigned line, unsigned column) const
    {
        if (line == 0 || line > lineStarts_.size() || column == 0) return std::nullopt;
        const std::size_t offset = lineStarts_[line - 1] + column - 1;
        if (offset >= LineEnd(lineStarts_[line - 1])) return std::nullopt;
        return offset;
    }
    unsigned LineOf(std::size_t offset) const
    {
        // upper_bound counts the line starts at or before the offset, and that count is the line
        // number. Example: with starts {0, 10, 25}, offset 10 gives 2 and offset 9 gives 1.
        return static_cast<unsigned>(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) -
                                     lineStarts_.begin());
    }
    std::size_t LineStart(std::size_t offset) const { return lineStarts_[LineOf(offset) - 1]; }
    // The offset of the line break that ends the line of `offset`, or the end of the text.
    std::size_t LineEnd(std::size_t offset) const
    {
        // If `offset` is itself a '\n', that offset is returned, so LineEnd of a line break is the
        // break.
        const std::size_t end = text_.find('\n', offset);
        return end == std::string::npos ? text_.size() : end;
    }
    // The column of `offset` in characters, from 1.
    unsigned ColumnOf(std::size_t offset) const
    {
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a character of
        // several bytes advances the column once. A three-byte character then 'x' puts 'x' at
        // column 2.
        unsigned column = 1;
        for (std::size_t i = LineStart(offset); i < offset; ++i)
            column += (static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80;
        return column;
    }

    // The offset from `at` past white space and comments.
    std::size_t SkipSpace(std::size_t at) const
    {
        // A line comment stops at its '\n', which the next pass then skips as white space. A block
        // comment without its close runs to the end of the text.
        while (at < text_.size()) {
            if (std::isspace(static_cast<unsigned char>(text_[at]))) {
                ++at;
            } else if (text_.compare(at, 2, "//") == 0) {
                at = LineEnd(at);
            } else if (text_.compare(at, 2, "/*") == 0) {
                const std::size_t end = text_.find("*/", at + 2);
                at = end == std::string::npos ? text_.size() : end + 2;
            } else {
                break;
            }
        }
        return at;
    }

    // The offset after the token that begins at `at`.
    std::size_t TokenEnd(std::size_t at) const
    {
        // Requires `at` inside the text. Numbers take letters, dots and digit separators, and a
        // sign only right after e, E, p or P, so 1'000, 1e+5 and 0x1p-3 are each one token.
        const char c = text_[at];
        if (c == '"' || c == '\'') return QuotedEnd(at);
        if (IsDigit(at) || (c == '.' && at + 1 < text_.size() && IsDigit(at + 1))) {
            std::size_t end = at + 1;
            while (end < text_.size()) {
                const char d = text_[end];
                const char before = text_[end - 1];
                if (IsNameChar(d) || d == '.' || (d == '\'' && end + 1 < text_.size() && IsNameChar(text_[end + 1])))
                    ++end;
                else if ((d == '+' || d == '-') && std::strchr("eEpP", before) != nullptr)
                    ++end;
                else
                    break;
            }
            return end;
        }
        // A name directly followed by '"' is a literal prefix: R, u8R, uR, UR and LR open raw
        // strings, and any other prefix is read as an ordinary quoted literal.
        if (IsNameChar(c)) {
            std::size_t end = at;
            while (end < text_.size() && IsNameChar(text_[end])) ++end;
            if (end < text_.size() && text_[end] == '"') {
                const std::string_view prefix(text_.data() + at, end - at);
                if (prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR")
                    return RawEnd(end);
                return QuotedEnd(end);
            }
            return end;
        }
        // Every other character is a token of its own, so "::" is two tokens and ">>" closes two
        // template levels in TemplateEnd.
        return at + 1;
    }

    // The text of the expression that begins at `at`: up to a `,`, `;` or closing bracket outside
    // its own brackets, without the white space and comments before that.
    std::optional<std::pair<std::size_t, std::size_t>> Expression(std::size_t at) const
    {
        // `end` follows the end of the last token taken, so white space and comments before the
        // stopping character are left out of the span. Running off the text, or an empty
        // expression such as one starting right at a ',', gives nothing.
        int depth = 0;
        bool afterName = false;
        std::size_t pos = SkipSpace(at), end = pos;
        const std::size_t begin = pos;
        while (true) {
            pos = SkipSpace(pos);
            if (pos >= text_.size()) return std::nullopt;
            const char c = text_[pos];
            // A ',' or closing bracket stops the expression only at depth 0. At depth 0 a closing
            // bracket belongs to the brackets that enclose the expression.
            if (depth == 0 && std::strchr(",;)}]", c) != nullptr) break;
            // A '<' right after a name is tried as template arguments, so the comma in
            // `std::map<std::string, int>{...}` does not end the expression. Where TemplateEnd
            // refuses, the '<' is read as a comparison.
            if (c == '<' && afterName) {
                if (const std::optional<std::size_t> close = TemplateEnd(pos)) {
                    pos = end = *close;
                    afterName = false;
                    continue;
                }
            }
            if (std::strchr("([{", c) != nullptr) ++depth;
            if (std::strchr(")]}", c) != nullptr) --depth;
            // A token starting with a digit is a number, not a name, so `1 < 2` is never read as a
            // template.
            afterName = IsNameChar(c) && !IsDigit(pos);
            pos = end = TokenEnd(pos);
        }
        if (end == begin) return std::nullopt;
        return std::pair{begin, end};
    }

    // The text of the value the compiler records at `at`: g++ records one where it begins, at its
    // name after any `std::`, or, for a variable's initializer, at the bracket that closes it.
    std::optional<std::pair<std::size_t, std::size_t>> Value(std::size_t at) const
    {
        const char c = text_[at];
        // Enclosing only looks at offsets before `at`, so on the closing bracket it returns the
        // bracket that this one closes. The span then starts at the type written before that
        // bracket, if any.
        if (c == '}' || c == ')') {
            const std::optional<std::size_t> open = Enclosing(at, c == '}' ? '{' : '(', c);
            if (!open) return std::nullopt;
            return std::pair{TypeStart(*open), at + 1};
        }
        // Walks back over each `name::` before the recorded place. Example: at `vector` in
        // `std::vector<Cells>{...}` the start moves back to `std`.
        while (at >= 2 && text_.compare(at - 2, 2, "::") == 0) {
            at -= 2;
            while (at > 0 && IsNameChar(text_[at - 1])) --at;
        }
        return Expression(at);
    }

    // The braced entry that holds `at`: from its `{` to its `}`, both included.
    std::optional<std::pair<std::size_t, std::size_t>> EntryAround(std::size_t at) const
    {
        // Finds the innermost unclosed '{' before `at`, then counts braces token by token up to
        // its match. Braces inside string literals and comments are skipped with the tokens.
        const std::optional<std::size_t> open = Enclosing(at, '{', '}');
        if (!open) return std::nullopt;
        int depth = 0;
        for (std::size_t pos = *open; pos < text_.size(); pos = SkipSpace(TokenEnd(pos))) {
            if (text_[pos] == '{') ++depth;
            if (text_[pos] == '}' && --depth == 0) return std::pair{*open, pos + 1};
        }
        return std::nullopt;
    }

    // The text of argument `index` of the call whose name or opening parenthesis is at `at`.
    std::optional<std::pair<std::size_t, std::size_t>> Argument(std::size_t at, int index) const
    {
        // Only names and colons may stand between `at` and '(', as in `tablegen::Fn (`. Anything
        // else means `at` is not a call, and nothing is returned.
        std::size_t pos = SkipSpace(at);
        while (pos < text_.size() && text_[pos] != '(') {
            if (!IsNameChar(text_[pos]) && text_[pos] != ':') return std::nullopt;
            pos = SkipSpace(TokenEnd(pos));
        }
        // Each argument starts after a ',' or the '('. Expression stops at the next ',' or ')',
        // which the loop then reads. `index` counts from 0, and an index past the last argument
        // gives nothing.
        for (int i = 0; pos < text_.size() && text_[pos] != ')'; ++i) {
            const auto argument = Expression(pos + 1);
            if (!argument) return std::nullopt;
            if (i == index) return argument;
            pos = SkipSpace(argument->second);
        }
        return std::nullopt;
    }

    // Whether only white space stands before `at` on its line.
    bool BeginsLine(std::size_t at) const
    {
        for (std::size_t i = LineStart(at); i < at; ++i)
            if (text_[i] != ' ' && text_[i] != '\t') return false;
        return true;
    }
    // Whether only white space and a line comment stand from `at` to the end of its line.
    bool EndsLine(std::size_t at) const
    {
        while (at < text_.size() && (text_[at] == ' ' || text_[at] == '\t')) ++at;
        // `at == LineEnd(at)` holds when only blanks remain before the '\n' or the end of the
        // text.
        return at == LineEnd(at) || text_.compare(at, 2, "//") == 0;
    }

private:
    explicit Source(std::string text) : text_(std::move(text))
    {
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < text_.size(); ++i)
            if (text_[i] == '\n') lineStarts_.push_back(i + 1);
    }

    static bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
    bool IsDigit(std::size_t at) const { return std::isdigit(static_cast<unsigned char>(text_[at])) != 0; }

    // A backslash skips the byte after it. An unclosed literal ends at its line break. The result
    // lies just past the closing quote or line break, but never past the text.
    std::size_t QuotedEnd(std::size_t at) const
    {
        const char quote = text_[at];
        std::size_t end = at + 1;
        while (end < text_.size() && text_[end] != quote && text_[end] != '\n') end += text_[end] == '\\' ? 2 : 1;
        return std::min(end + 1, text_.size());
    }
    // The delimiter is what stands between the quote and '('. Example: R"x(a)x" closes at `)x"`. A
    // missing '(' or close runs to the end of the text.
    std::size_t RawEnd(std::size_t quote) const
    {
        const std::size_t open = text_.find('(', quote);
        if (open == std::string::npos) return text_.size();
        const std::string close = ")" + text_.substr(quote + 1, open - quote - 1) + "\"";
        const std::size_t end = text_.find(close, open);
        return end == std::string::npos ? text_.size() : end + close.size();
    }
    // The innermost bracket `open` not closed before `at`.
    std::optional<std::size_t> Enclosing(std::size_t at, char open, char close) const
    {
        // Scans from the start of the file token by token, keeping a stack of open brackets of the
        // one kind asked for. A close with nothing open is ignored. Each call walks the file from
        // its beginning up to `at`.
        std::vector<std::size_t> opened;
        for (std::size_t pos = SkipSpace(0); pos < at; pos = SkipSpace(TokenEnd(pos))) {
            if (text_[pos] == open) opened.push_back(pos);
            if (text_[pos] == close && !opened.empty()) opened.pop_back();
        }
        if (opened.empty()) return std::nullopt;
        return opened.back();
    }
    // Where the type before the bracket at `open` begins (`std::vector<Cells>{`), or `open` where no
    // type stands before it.
    std::size_t TypeStart(std::size_t open) const
    {
        // `back` steps over white space before `pos`.
        const auto back = [&](std::size_t pos) {
            while (pos > 0 && std::isspace(static_cast<unsigned char>(text_[pos - 1]))) --pos;
            return pos;
        };
        std::size_t pos = back(open);
        // A '>' before the bracket is template arguments. The walk goes back byte by byte,
        // balancing '<' and '>', until it reaches the '<' that opened them.
        if (pos > 0 && text_[pos - 1] == '>') {
            int depth = 0;
            do {
                --pos;
                if (text_[pos] == '>') ++depth;
                if (text_[pos] == '<') --depth;
            } while (pos > 0 && depth > 0);
            pos = back(pos);
        }
        std::size_t begin = open;
        // Takes name segments joined by `::`. In `std::vector<Cells>{` the result is the offset of
        // `std`. With no name before the bracket, `begin` stays `open`.
        while (pos > 0 && IsNameChar(text_[pos - 1])) {
            while (pos > 0 && IsNameChar(text_[pos - 1])) --pos;
            begin = pos;
            if (pos < 2 || text_.compare(pos - 2, 2, "::") != 0) break;
            pos -= 2;
        }
        return begin;
    }
    // After the `>` that closes the template arguments opened at `at`, where only names, numbers,
    // `::`, `,`, `*`, `&` and brackets `<>` stand between.
    std::optional<std::size_t> TemplateEnd(std::size_t at) const
    {
        // `at` holds the '<', so depth starts at 1 there. Any character other than name
        // characters, ':', ',', '*', '&', '<' and '>' refuses the reading. Example: `a < b)`
        // refuses at ')'.
        int depth = 0;
        for (std::size_t pos = at; pos < text_.size(); pos = SkipSpace(TokenEnd(pos))) {
            const char c = text_[pos];
            if (c == '<') ++depth;
            else if (c == '>' && --depth == 0) return pos + 1;
            else if (!IsNameChar(c) && std::strchr(":,*&", c) == nullptr) return std::nullopt;
        }
        return std::nullopt;
    }

    // The whole file as read.
    std::string text_;
    std::vector<std::size_t> lineStarts_;
};

// An edit of a source file that a failure asks for: its bytes from `begin` to `end` replaced by
// `text`; begin == end inserts, an empty text removes.
// An insertion says what it stands beside (`beside`, "the entry for U+5904"), and whether it goes
// after it (`after`) or before it, so that it is found also once other edits have moved the lines.
struct SourceEdit {
    // Offsets into the text as this run read it. `beside` and `after` only shape the wording of an
    // insertion in Instruction.
    std::size_t begin = 0, end = 0;
    std::string text;
    std::string beside = {};
    bool after = false;
};

// The lines of `text`, each after four spaces, as a message quotes them.
std::string Quoted(std::string_view text)
{
    // Each line gets "\n    " in front, so the result starts with a line break. "a\nb" becomes "\n
    // a\n    b", and an empty text becomes "\n    ".
    std::string quoted;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        quoted += "\n    ";
        quoted += text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos) return quoted;
        start = end + 1;
    }
}

// The edit as a maintainer makes it: the place by line and column (in characters, from 1) of the
// file as this run read it, and the text that stands there now, quoted whole.
std::string Instruction(const Source& source, std::string_view file, const SourceEdit& edit)
{
    // The text the edit replaces or removes, empty for an insertion.
    const std::string_view old(source.Text().data() + edit.begin, edit.end - edit.begin);
    const auto place = [&](std::size_t offset) {
        return "line " + std::to_string(source.LineOf(offset)) + ", column " + std::to_string(source.ColumnOf(offset));
    };
    const auto lines = [&] {
        // Uses end - 1 so that a removal ending in '\n' does not also name the following line. It
        // is only called for removals, where end > begin.
        const unsigned first = source.LineOf(edit.begin), last = source.LineOf(edit.end - 1);
        return first == last ? "line " + std::to_string(first)
                             : "lines " + std::to_string(first) + " to " + std::to_string(last);
    };
    // An edit is of whole lines when it starts at a line's first byte and is an insertion, or
    // removes text that ends with '\n'.
    const bool wholeLines =
        source.LineStart(edit.begin) == edit.begin && (edit.end == edit.begin || old.back() == '\n');
    const std::string_view text = edit.text;
    if (edit.begin == edit.end) {
        if (wholeLines && text.ends_with('\n')) {
            const unsigned line = source.LineOf(edit.begin) - (edit.after ? 1 : 0);
            return "insert these lines " + std::string(edit.after ? "after" : "before") + " line " +
                   std::to_string(line) + " of " + std::string(file) + ", where " + edit.beside +
                   (edit.after ? " ends:" : " begins:") + Quoted(text.substr(0, text.size() - 1));
        }
        // Any other insertion is named by its line and column, right beside the entry it
        // neighbours.
        return "insert this in " + std::string(file) + " at " + place(edit.begin) + ", right " +
               (edit.after ? "after " : "before ") + edit.beside + ":" + Quoted(text);
    }
    // The trailing '\n' is dropped from the quote, since whole lines are named.
    if (text.empty() && wholeLines)
        return "remove " + lines() + " of " + std::string(file) + ":" + Quoted(old.substr(0, old.size() - 1));
    // The span is named by its first and last characters, both included, so the last one is end -
    // 1.
    const std::string span = "the text of " + std::string(file) + " from " + place(edit.begin) + ", to " +
                             place(edit.end - 1) + ":" + Quoted(old);
    if (text.empty()) return "remove " + span;
    return "replace " + span + "\nwith this:" + Quoted(text);
}

// Fails at the line of the edit that `edit` finds in the file that holds `where`, with `what`
// and the edit. Where the file cannot be read, or its text there not told, the failure is at
// `where` and says `otherwise` in place of the edit.
void ReportEdit(const std::source_location& where, const std::string& what,
                const std::function<std::optional<SourceEdit>(const Source&, std::size_t)>& edit,
                const std::string& otherwise)
{
    // Reads the file by the path the compiler recorded, so the sources must still stand there when
    // the tests run. Without them the fallback message names the reason.
    const std::string file = SourcePath(where.file_name());
    std::string problem;
    std::optional<SourceEdit> found;
    const std::optional<Source> source = Source::Read(where.file_name(), problem);
    if (source) {
        if (const std::optional<std::size_t> at = source->Offset(where.line(), where.column()))
            found = edit(*source, *at);
        else
            problem = "it has no column " + std::to_string(where.column()) + " in line " + std::to_string(where.line());
        // Gives a reason only where none has been set yet: the place was found, but the edit could
        // not be bounded there.
        if (!found && problem.empty()) problem = "its text there could not be told from the code around it";
    }
    if (found) {
        // An insertion at the very end of the text would have LineOf name the empty line after the
        // final '\n', so the failure takes the line of the byte before it.
        const std::size_t at = found->begin < source->Text().size() ? found->begin : found->begin - 1;
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(source->LineOf(at)))
            << what << Instruction(*source, file, *found);
    } else {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << what << otherwise << " (" << file << ": " << problem << ")";
    }
}

// From `end`, past a comma that follows after white space and comments.
std::size_t PastComma(const Source& source, std::size_t end)
{
    // Returns `end` unchanged where no comma follows, as for the last entry of a list.
    const std::size_t next = source.SkipSpace(end);
    return next < source.Text().size() && source.Text()[next] == ',' ? next + 1 : end;
}

// The edit that removes the entry at `at` and the comma after it: the whole lines where nothing
// else stands on them but a comment.
std::optional<SourceEdit> RemoveEntry(const Source& source, std::size_t at)
{
    const auto entry = source.EntryAround(at);
    if (!entry) return std::nullopt;
    const std::size_t end = PastComma(source, entry->second);
    // Where the entry and its comma stand alone on their lines, those whole lines go, including
    // any trailing line comment. Otherwise only the entry and its comma are removed, leaving the
    // text around them.
    if (source.BeginsLine(entry->first) && source.EndsLine(end))
        return SourceEdit{source.LineStart(entry->first),
                          std::min(source.LineEnd(end) + 1, source.Text().size()), ""};
    return SourceEdit{entry->first, end, ""};
}

// The edit that adds `entries` after the entry at `at` or before it: on lines of their own where
// the entry stands on its own, else beside it.
std::optional<SourceEdit> AddEntries(const Source& source, std::size_t at, const std::string& beside,
                                     const std::vector<std::string>& entries, bool after)
{
    const auto entry = source.EntryAround(at);
    if (!entry) return std::nullopt;
    const std::size_t end = PastComma(source, entry->second);
    // Own lines are used only where the entry stands alone on its lines. For an insertion after
    // the entry, a comma must also follow it; otherwise the new entries go inline as ", e".
    const bool ownLines = source.BeginsLine(entry->first) && source.EndsLine(end) && (!after || end != entry->second);
    std::string text;
    if (ownLines) {
        // New lines copy the entry's indent and end with ",\n". Example: for an entry indented by
        // eight spaces, each new entry becomes eight spaces, the entry, then ",\n".
        const std::string indent =
            source.Text().substr(source.LineStart(entry->first), entry->first - source.LineStart(entry->first));
        for (const std::string& e : entries) text += indent + e + ",\n";
        const std::size_t place =
            after ? std::min(source.LineEnd(end) + 1, source.Text().size()) : source.LineStart(entry->first);
        return SourceEdit{place, place, text, beside, after};
    }
    // Inline, entries go after the closing brace as ", e", or before the opening brace as "e, ".
    for (const std::string& e : entries) text += after ? ", " + e : e + ", ";
    const std::size_t place = after ? entry->second : entry->first;
    return SourceEdit{place, place, text, beside, after};
}

// The items as the C++ text of a braced list, each item written by `write`.
template <class Items, class Write>
std::string Braced(const Items& items, Write write)
{
    std::string text = "{";
    for (const auto& item : items) {
        // The text holds only "{" until the first item is added, so a size over 1 means a
        // separator is needed. No items give "{}".
        if (text.size() > 1) text += ", ";
        text += write(item);
    }
    return text + "}";
}

// Two items as the C++ text of a braced pair.
std::string PairLiteral(const std::string& first, const std::string& second)
{
    return std::string("{").append(first).append(", ").append(second).append("}");
}

std::string CellsOf(const RowCells& row)
{
    // The six cells in the column order that kColumns in ExpectPositions names them.
    const std::string* cells[] = {&row.pinyin, &row.capitalized, &row.upper, &row.zhuyin, &row.strokes, &row.key};
    return Braced(cells, [](const std::string* cell) { return Literal(*cell); });
}

// The code points from first to last whose row holds the stroke count.
Cells RowsWithStrokes(std::uint32_t first, std::uint32_t last, int strokes)
{
    // Both ends are included.
    Cells rows;
    for (std::uint32_t c = first; c <= last; ++c)
        if (Strokes(c) == strokes) rows.push_back(c);
    return rows;
}

// The pinned figures of one entry, kBlock or one routine of kRoutines, checked field by field: a
// field that the answers no longer give fails where it is written, as `.tones` of its entry.
class Fields {
public:
    explicit Fields(std::string entry) : entry_(std::move(entry)) {}

    template <class T>
    void Expect(const char* field, const Pinned<T>& pinned, const std::type_identity_t<T>& answered) const
    {
        // A field that is not pinned is not checked. The answered literal is passed both as the
        // answer shown and as the text to write.
        if (!pinned || *pinned == answered) return;
        ReportPin(PinPlace::Field(pinned.Where(), field), "`" + std::string(field) + "` of " + entry_,
                  Literal(*pinned), Literal(answered), Literal(answered));
    }

    // The counts of the pinned keys alone, a key that does not occur counting 0.
    template <class Key>
    void ExpectCounts(const char* field, const Pinned<std::map<Key, int>>& pinned,
                      const std::map<Key, int>& answered) const
    {
        // Only the pinned keys are compared, so counts for keys the pin leaves out never fail.
        // Example: pinned {{2, 5}} against answered {{2, 5}, {3, 7}} passes, while a pinned {{4,
        // 1}} where 4 never occurs compares as {{4, 0}} and fails.
        if (!pinned) return;
        std::map<Key, int> counts;
        for (const auto& [key, rows] : *pinned) {
            const auto found = answered.find(key);
            counts[key] = found == answered.end() ? 0 : found->second;
        }
        Expect(field, pinned, counts);
    }

    const std::string& Entry() const { return entry_; }

private:
    std::string entry_;
};

// What both a routine's and a block's figures may pin.
template <class Expected>
void ExpectShared(const Expected& g, const Figures& f, const Fields& check)
{
    // Some pinned names differ from the Figures members they check: otherTone, otherSyllable and
    // severalSyllables against the zhuyin members. The counts compare the sizes of the computed
    // collections.
    check.Expect(".tones", g.tones, f.tones);
    check.Expect(".neutralTone", g.neutralTone, f.neutralTone);
    check.Expect(".ownZhuyin", g.ownZhuyin, f.ownZhuyin);
    check.Expect(".placeholders", g.placeholders, f.placeholders);
    check.Expect(".neutralRows", g.neutralRows, f.neutralRows);
    check.Expect(".otherTone", g.otherTone, f.zhuyinOtherTone);
    check.Expect(".otherSyllable", g.otherSyllable, f.zhuyinOtherSyllable);
    check.Expect(".severalSyllables", g.severalSyllables, f.zhuyinSeveralSyllables);
    check.Expect(".umlautRows", g.umlautRows, f.umlautRows);
    check.Expect(".leadingDotRows", g.leadingDotRows, f.leadingDotRows);
    check.Expect(".leadingDotCount", g.leadingDotCount, static_cast<int>(f.leadingDotRows.size()));
    check.ExpectCounts(".zhuyinToneCounts", g.zhuyinToneCounts, f.zhuyinTones);
    check.Expect(".strokeMin", g.strokeMin, f.StrokeMin());
    check.Expect(".strokeMax", g.strokeMax, f.StrokeMax());
    check.Expect(".strokes", g.strokes, f.strokes);
    check.ExpectCounts(".strokeCounts", g.strokeCounts, f.strokes);
    check.Expect(".distinctKeys", g.distinctKeys, static_cast<int>(f.keys.size()));
    check.Expect(".pinyinMinLength", g.pinyinMinLength, f.pinyinMinLength);
    check.Expect(".pinyinMaxLength", g.pinyinMaxLength, f.pinyinMaxLength);
    check.Expect(".zhuyinMinLength", g.zhuyinMinLength, f.zhuyinMinLength);
    check.Expect(".zhuyinMaxLength", g.zhuyinMaxLength, f.zhuyinMaxLength);
}

std::string Range(std::uint32_t first, std::uint32_t last)
{
    return "(" + CodePointName(first) + " to " + CodePointName(last) + ")";
}

std::string DepartureLiteral(std::uint32_t codePoint, ZhuyinKind kind)
{
    // This is the text an edit writes for each kind. The name set first remains for a value the
    // switch does not name.
    const char* name = "ZhuyinKind::NotBopomofo";
    switch (kind) {
    case ZhuyinKind::Rule: name = "ZhuyinKind::Rule"; break;
    case ZhuyinKind::OtherTone: name = "kOtherTone"; break;
    case ZhuyinKind::OtherSyllable: name = "kOtherSyllable"; break;
    case ZhuyinKind::SeveralSyllables: name = "kSeveralSyllables"; break;
    case ZhuyinKind::NotBopomofo: break;
    }
    return "{" + CodePointLiteral(codePoint) + ", " + name + "}";
}

}  // namespace

std::string Literal(int value) { return std::to_string(value); }

// The "u" suffix keeps the written literal unsigned, like the size_t it came from.
std::string Literal(std::size_t value) { return std::to_string(value) + "u"; }

std::string Literal(const std::string& value)
{
    std::string text = "\"";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        // Quotes and backslashes are escaped. Control bytes and DEL become three-digit octal
        // escapes, a tab becoming "\011", and three digits keep a following digit from joining the
        // escape. Bytes from 0x80 are copied as they are, so UTF-8 text stays readable.
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            text += octal;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

// These overloads put the type before the braces, so the text is a whole expression that can stand
// in place of the pinned value.
std::string Literal(const RowCells& row) { return "RowCells" + CellsOf(row); }

std::string Literal(const Cells& rows) { return "Cells" + Braced(rows, CodePointLiteral); }

std::string Literal(const Counts& counts)
{
    return "Counts" + Braced(counts, [](const auto& count) {
               return PairLiteral(Literal(count.first), Literal(count.second));
           });
}

std::string Literal(const std::map<std::string, int>& counts)
{
    return "std::map<std::string, int>" + Braced(counts, [](const auto& count) {
               return PairLiteral(Literal(count.first), Literal(count.second));
           });
}

std::string Literal(const std::set<std::string>& values)
{
    return "std::set<std::string>" + Braced(values, [](const std::string& value) { return Literal(value); });
}

std::string Literal(const std::set<int>& values)
{
    return "std::set<int>" + Braced(values, [](int value) { return Literal(value); });
}

std::string Literal(const std::vector<Cells>& groups)
{
    return "std::vector<Cells>" + Braced(groups, [](const Cells& group) { return Literal(group); });
}

std::string CodePointLiteral(std::uint32_t codePoint)
{
    char text[16];
    // At least four uppercase hex digits: 0x4E00, or five for a code point beyond 0xFFFF.
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(codePoint));
    return text;
}

void ReportPin(const PinPlace& place, std::string_view figure, std::string_view pinned, std::string_view answered,
               std::string_view write)
{
    // Opens every such failure; the edit, or the fallback, completes the sentence that begins "If
    // the change is meant, ".
    const std::string what = "The answers no longer give " + std::string(figure) + ".\n  pinned:   " +
                             std::string(pinned) + "\n  answered: " + std::string(answered) +
                             "\nIf the change is meant, ";
    const std::string& field = place.FieldName();
    // For a designated field, the text to write starts with the field name as the place gives it,
    // then " = " and the value.
    const std::string written = place.GetForm() == PinPlace::Form::Field ? field + " = " + std::string(write)
                                                                         : std::string(write);
    // Bounds the pinned text by the form of the place: a value, a braced entry, an argument of a
    // call, or a field's value with its designator.
    const auto edit = [&](const Source& source, std::size_t at) -> std::optional<SourceEdit> {
        std::optional<std::pair<std::size_t, std::size_t>> span;
        switch (place.GetForm()) {
        case PinPlace::Form::Value: span = source.Value(at); break;
        case PinPlace::Form::Entry: span = source.EntryAround(at); break;
        case PinPlace::Form::Argument: span = source.Argument(at, place.Index()); break;
        case PinPlace::Form::Field:
            span = source.Value(at);
            if (span) {
                // the designator before the value, `.tones = `, where it stands just before it
                const std::string& text = source.Text();
                std::size_t begin = span->first;
                while (begin > 0 && std::isspace(static_cast<unsigned char>(text[begin - 1]))) --begin;
                // No '=' just before the value, or no field name before the '=', breaks out of the
                // switch. The edit then replaces the value alone with `write`.
                if (begin == 0 || text[begin - 1] != '=') break;
                --begin;
                while (begin > 0 && std::isspace(static_cast<unsigned char>(text[begin - 1]))) --begin;
                if (begin < field.size() || text.compare(begin - field.size(), field.size(), field) != 0) break;
                // Starts the replaced span at the designator, so the edit reads `field = value`
                // whole.
                return SourceEdit{begin - field.size(), span->second, written};
            }
            break;
        }
        if (!span) return std::nullopt;
        return SourceEdit{span->first, span->second, std::string(write)};
    };
    // The fallback names file and line and quotes the text to write.
    ReportEdit(place.Where(), what, edit,
               "write this at " + SourcePath(place.Where().file_name()) + ":" +
                   std::to_string(place.Where().line()) + " in place of the pinned one:" + Quoted(written));
}

std::string CodePointName(std::uint32_t codePoint)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

std::set<std::string> BopomofoLetters()
{
    std::set<std::string> letters;
    // U+3105 to U+3129, 37 letters, each stored as its UTF-8 text.
    for (char32_t c = U'\u3105'; c <= U'\u3129'; ++c) letters.insert(tablegen::EncodeUtf8(std::u32string(1, c)));
    return letters;
}

void ExpectRows(std::span<const RowCase> rows, std::string_view name)
{
    for (const RowCase& c : rows) {
        const RowCells& answered = Row(c.codePoint);
        if (answered == c.cells) continue;
        // Pinned and answered are both shown as whole entries with the code point, so the quoted
        // answer can be pasted over the entry.
        const std::string entry = "{" + CodePointLiteral(c.codePoint) + ", ";
        ReportPin(PinPlace::Entry(c.codePoint.Where()),
                  "the entry of `" + std::string(name) + "` for " + CodePointName(c.codePoint),
                  entry + CellsOf(c.cells) + "}", entry + CellsOf(answered) + "}", entry + CellsOf(answered) + "}");
    }
}

void ExpectPositions(std::span<const PositionCase> cells, std::string_view name)
{
    static const char* const kColumns[] = {"Pinyin", "PinyinCapitalized", "PinyinUpper",
                                           "Zhuyin", "StrokeCount",       "ReadingKey"};
    for (const PositionCase& p : cells) {
        const std::string& answered = CellAt(p.position);
        if (answered == p.cell) continue;
        const std::string entry = "{" + std::to_string(p.position) + ", ";
        // A position counts kCellsPerRow cells per row from kFirstCodePoint. Its quotient gives
        // the row, and its remainder indexes kColumns for the column's name.
        const std::uint32_t codePoint = table_shape::kFirstCodePoint + p.position / table_shape::kCellsPerRow;
        ReportPin(PinPlace::Entry(p.position.Where()),
                  "the entry of `" + std::string(name) + "` for position " + std::to_string(p.position) +
                      " (the " + kColumns[p.position % table_shape::kCellsPerRow] + " of " +
                      CodePointName(codePoint) + ")",
                  entry + Literal(std::string(p.cell)) + "}", entry + Literal(answered) + "}",
                  entry + Literal(answered) + "}");
    }
}

void ExpectRoutines(std::span<const RoutineFigures> routines, std::string_view name)
{
    for (const RoutineFigures& r : routines) {
        // A `.last` of 0 means unset. The routine then spans kRowsPerRoutine rows from `.first`,
        // cut off at the table's last code point.
        const std::uint32_t last =
            r.last != 0 ? r.last
                        : std::min(r.first + table_shape::kRowsPerRoutine - 1, table_shape::kLastCodePoint);
        // An entry that sets `.last` is named by both bounds, one that does not by `.first` alone.
        // Either way the range actually checked is added.
        const Fields check(r.last != 0 ? "the entry with `.first = " + CodePointLiteral(r.first) + ", .last = " +
                                             CodePointLiteral(r.last) + "` in `" + std::string(name) + "` " +
                                             Range(r.first, last)
                                       : "the routine with `.first = " + CodePointLiteral(r.first) + "` in `" +
                                             std::string(name) + "` " + Range(r.first, last));
        const Figures f = Compute(r.first, last);
        ExpectShared(r, f, check);
        check.Expect(".firstRow", r.firstRow, Row(r.first));
        check.Expect(".lastRow", r.lastRow, Row(last));
        Cells irregular, single, two;
        int withIu = 0;
        for (std::uint32_t c = r.first; c <= last; ++c) {
            if (KindOf(Row(c)) != RowKind::Ordinary) irregular.push_back(c);
            // Counts rows whose Zhuyin contains ㄩ. Rows under 10 strokes, including those read as
            // 0, go to `single`, and all others to `two`.
            withIu += Row(c).zhuyin.find("ㄩ") != std::string::npos;
            (Strokes(c) < 10 ? single : two).push_back(c);
        }
        check.Expect(".irregularRows", r.irregularRows, irregular);
        check.Expect(".departures", r.departures, ZhuyinDepartures(r.first, last));
        check.Expect(".umlautCount", r.umlautCount, static_cast<int>(f.umlautRows.size()));
        check.Expect(".zhuyinWithIu", r.zhuyinWithIu, withIu);
        check.Expect(".strokeMinRows", r.strokeMinRows, RowsWithStrokes(r.first, last, f.StrokeMin()));
        check.Expect(".strokeMaxRows", r.strokeMaxRows, RowsWithStrokes(r.first, last, f.StrokeMax()));
        check.Expect(".singleDigitStrokeRows", r.singleDigitStrokeRows, single);
        check.Expect(".twoDigitStrokeRows", r.twoDigitStrokeRows, two);
        check.Expect(".strokeFalls", r.strokeFalls, f.strokeFalls);
        check.Expect(".strokeFallCount", r.strokeFallCount, static_cast<int>(f.strokeFalls.size()));
        check.Expect(".distinctPinyin", r.distinctPinyin, static_cast<int>(f.pinyin.size()));
        check.Expect(".distinctZhuyin", r.distinctZhuyin, static_cast<int>(f.zhuyinValues.size()));
        check.Expect(".identicalRows", r.identicalRows, f.identicalRows);
    }
}

void ExpectBlock(const BlockFigures& b, std::string_view name)
{
    const Fields check("`" + std::string(name) + "` " + Range(b.first, b.last));
    const Figures f = Compute(b.first, b.last);
    ExpectShared(b, f, check);
    check.Expect(".ordinary", b.ordinary, f.ordinary);
    check.Expect(".placeholder", b.placeholder, f.placeholder);
    check.Expect(".severalSyllableRows", b.severalSyllableRows, f.severalSyllableRows);
    // Rows whose Zhuyin is longer than four by Characters.
    Cells longer;
    for (std::uint32_t c = b.first; c <= b.last; ++c)
        if (Characters(Row(c).zhuyin) > 4) longer.push_back(c);
    check.Expect(".longZhuyinRows", b.longZhuyinRows, longer);
    check.Expect(".zhuyinTones", b.zhuyinTones, f.zhuyinTones);
    check.Expect(".markedLetters", b.markedLetters, f.markedLetters);
    check.Expect(".zhuyinLetters", b.zhuyinLetters, f.zhuyinLetters);
    check.Expect(".distinctPinyin", b.distinctPinyin, f.DistinctPinyinWithoutPlaceholder());
    check.Expect(".distinctPinyinAll", b.distinctPinyinAll, static_cast<int>(f.pinyin.size()));
    check.Expect(".syllables", b.syllables, static_cast<int>(f.syllables.size()));
    check.Expect(".distinctZhuyin", b.distinctZhuyin, static_cast<int>(f.zhuyinValues.size()));
    check.Expect(".identicalGroups", b.identicalGroups, static_cast<int>(f.identicalRows.size()));
    check.Expect(".strokeMinRows", b.strokeMinRows, RowsWithStrokes(b.first, b.last, f.StrokeMin()));
    check.Expect(".strokeMaxRows", b.strokeMaxRows, RowsWithStrokes(b.first, b.last, f.StrokeMax()));
    check.Expect(".distinctStrokes", b.distinctStrokes, static_cast<int>(f.strokes.size()));
    int singleDigit = 0;
    // Adds up the rows of each stroke count under 10, giving a number of rows, not of counts.
    for (const auto& [strokes, rows] : f.strokes)
        if (strokes < 10) singleDigit += rows;
    check.Expect(".singleDigitStrokes", b.singleDigitStrokes, singleDigit);
    Counts lengths;
    // Converts the length keys to int so the map has the type of Counts.
    for (const auto& [length, rows] : f.pinyinLengths) lengths[static_cast<int>(length)] = rows;
    check.ExpectCounts(".pinyinLengths", b.pinyinLengths, lengths);
    check.Expect(".keyMinLength", b.keyMinLength, f.keyMinLength);
    check.Expect(".keyMaxLength", b.keyMaxLength, f.keyMaxLength);
    check.Expect(".ownKeyRows", b.ownKeyRows, f.ownKeyRows);

    // What no row departs from: a failure here is a fault of the data or the rules, not a figure
    // to set.
    EXPECT_TRUE(f.derivedDepartures.empty())
        << "PinyinCapitalized or PinyinUpper does not follow the Pinyin in " << Literal(f.derivedDepartures)
        << " of " << check.Entry();
    EXPECT_TRUE(f.nonBopomofo.empty())
        << "Zhuyin of other characters than Bopomofo in " << Literal(f.nonBopomofo) << " of " << check.Entry();
    EXPECT_TRUE(f.dotAndSignRows.empty())
        << "Zhuyin with the dot and a tone sign in " << Literal(f.dotAndSignRows) << " of " << check.Entry();
}

void ExpectDepartures(std::uint32_t first, std::uint32_t last, std::span<const Departure> listed,
                      std::string_view name)
{
    // Takes each row's kind from its served cells. ExpectDeparturesOf accepts another `kindOf`, so
    // a test can check a list against kinds it supplies itself.
    ExpectDeparturesOf(first, last, listed, name, [](std::uint32_t c) { return ZhuyinKindOf(Row(c)); });
}

void ExpectDeparturesOf(std::uint32_t first, std::uint32_t last, std::span<const Departure> listed,
                        std::string_view name, const std::function<ZhuyinKind(std::uint32_t)>& kindOf)
{
    const std::string table = "`" + std::string(name) + "` " + Range(first, last);
    const auto answers = [](std::uint32_t c) {
        const RowCells& row = Row(c);
        return CodePointName(c) + " answers " + Literal(row.pinyin) + " with the Zhuyin " + Literal(row.zhuyin) +
               " (the rule's: " + Literal(RuleZhuyin(row.pinyin)) + ")";
    };
    const auto remove = [](const Departure& d, const std::string& what) {
        ReportEdit(d.codePoint.Where(), what, RemoveEntry,
                   "remove the entry " + DepartureLiteral(d.codePoint, d.kind) + ", which begins at " +
                       SourcePath(d.codePoint.Where().file_name()) + ":" + std::to_string(d.codePoint.Where().line()));
    };
    // Listed rows that are in range, in rising order and still depart. Only they can anchor
    // additions below.
    std::set<std::uint32_t> kept;  // the listed rows that still depart
    const Departure* previous = nullptr;
    for (const Departure& d : listed) {
        const std::string entry = DepartureLiteral(d.codePoint, d.kind);
        // An entry outside the block is removed whatever its kind.
        if (d.codePoint < first || d.codePoint > last) {
            remove(d, "The entry " + entry + " of " + table + " is not a row of the block: ");
        } else if (previous != nullptr && d.codePoint <= previous->codePoint) {
            remove(d, "The entries of " + table + " rise by code point: " + entry + " comes after " +
                          DepartureLiteral(previous->codePoint, previous->kind) +
                          ". Where the row departs, another failure adds it at its place; here, ");
        } else if (const ZhuyinKind kind = kindOf(d.codePoint); kind == ZhuyinKind::Rule) {
            remove(d, "The entry " + entry + " of " + table + " lists a row whose Zhuyin is now the rule's: " +
                          answers(d.codePoint) + ".\nIf the change is meant, ");
        } else {
            kept.insert(d.codePoint);
            // The row still departs, but in another way, so the entry is rewritten with the kind
            // it now has.
            if (kind != d.kind)
                ReportPin(PinPlace::Entry(d.codePoint.Where()), "the entry of " + table + " for " +
                          CodePointName(d.codePoint), entry, DepartureLiteral(d.codePoint, kind),
                          DepartureLiteral(d.codePoint, kind));
        }
        // `previous` only moves upward. With 0x4E05, 0x4E02 and 0x4E03 listed, both later entries
        // compare against 0x4E05 and are removed.
        if (previous == nullptr || d.codePoint > previous->codePoint) previous = &d;
    }
    // The rows to add, each after the listed row that departs before it, or before the first listed
    // row that departs; those that go to one place in one failure, in their order.
    struct Addition {
        const Departure* anchor;
        bool after;
        Cells rows;
    };
    std::vector<Addition> additions;
    // The last kept entry below `c`, after which `c` goes. Failing that, the first kept entry,
    // before which it goes. With nothing kept, the first listed entry, or none for an empty list.
    const auto anchorOf = [&](std::uint32_t c) {
        const Departure* anchor = nullptr;
        for (const Departure& d : listed)
            if (kept.count(d.codePoint) != 0 && d.codePoint < c) anchor = &d;
        if (anchor == nullptr)
            for (const Departure& d : listed)
                if (kept.count(d.codePoint) != 0) return &d;
        return anchor != nullptr || listed.empty() ? anchor : &listed.front();
    };
    // `c >= first` stops the loop if `c` wraps past the top of the 32-bit range when `last` is the
    // largest value.
    for (std::uint32_t c = first; c <= last && c >= first; ++c) {
        if (kindOf(c) == ZhuyinKind::Rule || kept.count(c) != 0) continue;
        const Departure* anchor = anchorOf(c);
        // The addition goes after its anchor only when the anchor is kept and below the row.
        // Otherwise it goes before.
        const bool after = anchor != nullptr && kept.count(anchor->codePoint) != 0 && anchor->codePoint < c;
        // Consecutive missing rows with one anchor and one direction make one failure. Example:
        // with 0x4E10 kept, missing 0x4E12 and 0x4E15 go after it in one edit, while a missing
        // 0x4E20 after a kept 0x4E18 starts another.
        if (additions.empty() || additions.back().anchor != anchor || additions.back().after != after)
            additions.push_back({anchor, after, {}});
        additions.back().rows.push_back(c);
    }
    for (const auto& [anchor, after, rows] : additions) {
        std::string what = table + " does not list ";
        std::vector<std::string> entries;
        for (const std::uint32_t c : rows) {
            what += (entries.empty() ? "" : ", ") + CodePointName(c);
            entries.push_back(DepartureLiteral(c, kindOf(c)));
        }
        what += ", whose Zhuyin is not the rule's:";
        for (const std::uint32_t c : rows) what += "\n  " + answers(c);
        what += "\nIf the change is meant, ";
        std::string all;
        for (const std::string& e : entries) all += (all.empty() ? "" : ", ") + e;
        // An empty list has nothing to stand beside, so the failure names the entries to add
        // without a place in the file.
        if (anchor == nullptr) {
            ADD_FAILURE() << what << "add " << all << " to " << table << ".";
            continue;
        }
        // The edit is reported at the anchor entry's recorded place. `beside` names the anchor so
        // the instruction can be followed after other edits move lines.
        ReportEdit(anchor->codePoint.Where(), what,
                   [&](const Source& source, std::size_t at) {
                       return AddEntries(source, at, "the entry for " + CodePointName(anchor->codePoint), entries,
                                         after);
                   },
                   "add " + all + (after ? " after" : " before") + " the entry for " +
                       CodePointName(anchor->codePoint) + ", which begins at " +
                       SourcePath(anchor->codePoint.Where().file_name()) + ":" +
                       std::to_string(anchor->codePoint.Where().line()));
    }
}

}  // namespace rubytest
