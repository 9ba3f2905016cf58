/*
 * Splits a profile's text into classified lines and answers lookups and edits from them.
 * SplitLines cuts the content at each line end, and ClassifyLine marks every line as blank,
 * comment, section, entry or other. A Line keeps offsets and views into the content, not copies,
 * so it is valid only while that content is. Locate walks those lines to find where a key stands.
 * FindValue reads the value from there, and SetValue splices new bytes in at those offsets while
 * copying every other byte unchanged.
 */
#include "store/IniFormat.h"

#include <tuple>
#include <utility>
#include <vector>

namespace IniFormat {
enum class LineKind { Blank, Comment, Section, Entry, Other };

// Offsets into the content. `name` is the section's or the key's trimmed
// name; `valueBegin` is where the value starts after '=' and the white space
// behind it, `valueEnd` where its trailing white space begins.
struct Line {
    std::size_t begin = 0;
    std::size_t contentEnd = 0; // before "\n" or "\r\n"
    std::size_t end = 0;        // after the line end
    LineKind kind = LineKind::Blank;
    std::string_view name;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The white space the reading rules ignore. '\n' is left out because no line's content up to
// contentEnd can hold one.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters fold, so bytes from 0x80 up must match exactly: "É" and "é" are different
// names.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// textBegin is past the byte-order mark on the first line. Example: "[ a]b ]x" gives the section
// "a]b", because the name runs to the last ']'.
void ClassifyLine(std::string_view content, Line& line, std::size_t textBegin) {
    std::size_t b = textBegin;
    std::size_t e = line.contentEnd;
    while (b < e && IsSpace(content[b])) {
        ++b;
    }
    while (e > b && IsSpace(content[e - 1])) {
        --e;
    }
    if (b == e) {
        line.kind = LineKind::Blank;
        return;
    }
    const std::string_view text = content.substr(b, e - b);
    if (text.front() == ';') {
        line.kind = LineKind::Comment;
        return;
    }
    if (text.front() == '[') {
        const std::size_t close = text.rfind(']');
        if (close != std::string_view::npos) {
            std::size_t nb = 1;
            std::size_t ne = close;
            while (nb < ne && IsSpace(text[nb])) {
                ++nb;
            }
            while (ne > nb && IsSpace(text[ne - 1])) {
                --ne;
            }
            line.kind = LineKind::Section;
            line.name = text.substr(nb, ne - nb);
            return;
        }
    }
    // Reached also by a '[' line with no ']', which is then read as an entry or as other text.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        line.kind = LineKind::Other;
        return;
    }
    std::size_t ke = equals;
    while (ke > 0 && IsSpace(text[ke - 1])) {
        --ke;
    }
    line.kind = LineKind::Entry;
    line.name = text.substr(0, ke);
    // equals counts from b, the start of the trimmed text, so adding b turns it into an offset
    // into the content. valueEnd is e, so trailing white space is already outside the value.
    std::size_t vb = b + equals + 1;
    while (vb < e && IsSpace(content[vb])) {
        ++vb;
    }
    line.valueBegin = vb;
    line.valueEnd = e;
}

// Where the line that starts at pos ends: LF, CRLF or a lone CR, as Windows
// reads them. Gives the end of the line's text and the start of the next line.
std::pair<std::size_t, std::size_t> LineBounds(std::string_view content, std::size_t pos) {
    // Example: "a\r\nb" at 0 gives {1, 3}, and "a\rb" gives {1, 2}. A last line with no break
    // gives contentEnd == end, which SetValue uses to detect a missing line end.
    const std::size_t brk = content.find_first_of("\r\n", pos);
    if (brk == std::string_view::npos) {
        return {content.size(), content.size()};
    }
    if (content[brk] == '\r' && brk + 1 < content.size() && content[brk + 1] == '\n') {
        return {brk, brk + 2};
    }
    return {brk, brk + 1};
}

std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    // The mark is skipped only for classifying; line.begin stays 0, so a rewrite keeps the mark in
    // the file. Empty content yields no lines.
    const std::size_t start = content.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    std::size_t pos = 0;
    while (pos < content.size()) {
        Line line;
        line.begin = pos;
        std::tie(line.contentEnd, line.end) = LineBounds(content, pos);
        ClassifyLine(content, line, pos == 0 ? start : pos);
        lines.push_back(line);
        pos = line.end;
    }
    return lines;
}

// Where a key stands: the line of the first section of that name, the line
// of the key's first entry in it, and the last line of the section that is
// neither blank nor a comment (where a new key goes).
struct Location {
    std::optional<std::size_t> section;
    std::optional<std::size_t> entry;
    std::size_t lastContent = 0;
};

// Only Section lines are compared, so entries before the first section never match, and later
// sections of the same name are never reached.
Location Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Location where;
    std::size_t i = 0;
    while (i < lines.size() &&
           !(lines[i].kind == LineKind::Section && SameName(lines[i].name, section))) {
        ++i;
    }
    if (i == lines.size()) {
        return where;
    }
    where.section = i;
    where.lastContent = i;
    // lastContent starts at the header, so a new key in an empty section goes directly below the
    // header.
    for (++i; i < lines.size() && lines[i].kind != LineKind::Section; ++i) {
        const Line& line = lines[i];
        if (line.kind == LineKind::Blank || line.kind == LineKind::Comment) {
            continue;
        }
        where.lastContent = i;
        if (line.kind == LineKind::Entry && !where.entry && SameName(line.name, key)) {
            where.entry = i;
        }
    }
    return where;
}

// Example: "a=1\r\nb" gives "\r\n". A file with no line break at all gets newLineEnd.
std::string_view LineEnd(std::string_view content, std::string_view newLineEnd) {
    const auto [textEnd, next] = LineBounds(content, 0);
    return next == textEnd ? newLineEnd : content.substr(textEnd, next - textEnd);
}

bool HoldsBreak(std::string_view text) {
    // The view has length 3 so that the NUL is searched for too; a NUL would end the value on
    // read.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            low = c == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
            high = c == 0xED ? 0x9F : 0xBF; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
        } else {
            return false;
        }
        // A sequence cut short by the end of the text makes the whole text invalid.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            const unsigned char lo = k == 1 ? low : 0x80;
            const unsigned char hi = k == 1 ? high : 0xBF;
            if (next < lo || next > hi) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

TReader::TReader(std::string_view content) : FContent(content), FLines(SplitLines(content)) {}

TReader::~TReader() = default;

std::optional<std::string> TReader::FindValue(std::string_view section,
                                              std::string_view key) const {
    const Location where = Locate(FLines, section, key);
    if (!where.entry) {
        return std::nullopt;
    }
    const Line& line = FLines[*where.entry];
    std::string_view value = FContent.substr(line.valueBegin, line.valueEnd - line.valueBegin);
    // The Windows call hands back a C string: a NUL ends the value.
    value = value.substr(0, value.find('\0'));
    while (!value.empty() && IsSpace(value.back())) {
        value.remove_suffix(1);
    }
    // Example: "\"x\"" reads as x, while "'x\"" and a lone "\"" are kept as they are.
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

std::optional<std::string> FindValue(std::string_view content, std::string_view section,
                                     std::string_view key) {
    return TReader(content).FindValue(section, key);
}

std::string CutText(std::string text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    std::size_t cut = limit;
    if (IsValidUtf8(text)) {
        // text[cut] is in range because size > limit. Example: limit 3 on "ab\xC3\xA9" steps back
        // over 0xA9 to cut 2, giving "ab". Invalid text is cut at the limit byte itself.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
    }
    text.resize(cut);
    return text;
}

std::optional<TWriteFailure> WriteProblem(std::string_view section, std::string_view key,
                                          std::string_view value) {
    const struct {
        std::string_view text;
        TWriteFailure holdsBreak, empty, spaced;
    } names[] = {
        {section, TWriteFailure::SectionHoldsBreak, TWriteFailure::SectionEmpty,
         TWriteFailure::SectionSpaced},
        {key, TWriteFailure::KeyHoldsBreak, TWriteFailure::KeyEmpty, TWriteFailure::KeySpaced},
    };
    // The section is checked before the key, and the first check that fails gives the code.
    for (const auto& name : names) {
        if (HoldsBreak(name.text)) {
            return name.holdsBreak;
        }
        if (name.text.empty()) {
            return name.empty;
        }
        if (IsSpace(name.text.front()) || IsSpace(name.text.back())) {
            return name.spaced;
        }
    }
    if (key.find('=') != std::string_view::npos) {
        return TWriteFailure::KeyHoldsEquals;
    }
    // key is not empty here, because the loop has already returned KeyEmpty.
    if (key.front() == ';' || key.front() == '[') {
        return TWriteFailure::KeyBeginsWithMark;
    }
    if (HoldsBreak(value)) {
        return TWriteFailure::ValueHoldsBreak;
    }
    return std::nullopt;
}

std::string EncodeValue(std::string_view value) {
    // Example: "'a'" becomes "\"'a'\"", and a read strips only the outer pair, giving back 'a'. An
    // empty value is written bare.
    if (!value.empty() && (IsSpace(value.front()) || IsSpace(value.back()) ||
                           IsQuote(value.front()) || IsQuote(value.back()))) {
        std::string quoted;
        quoted.reserve(value.size() + 2);
        quoted.append(1, '"').append(value).append(1, '"');
        return quoted;
    }
    return std::string(value);
}

std::string SetValue(std::string_view content, std::string_view section, std::string_view key,
                     std::string_view value, std::string_view newLineEnd) {
    const std::vector<Line> lines = SplitLines(content);
    const Location where = Locate(lines, section, key);
    const std::string_view eol = LineEnd(content, newLineEnd);
    const std::string entry = std::string(key) + "=" + EncodeValue(value);
    std::string result;
    result.reserve(content.size() + entry.size() + section.size() + 8);

    if (where.entry) {
        const Line& line = lines[*where.entry];
        // Everything before valueBegin is kept, so the key's spelling and the spaces around '='
        // stay. The old value and its trailing white space up to contentEnd are dropped, but the
        // line end is kept.
        result.append(content.substr(0, line.valueBegin));
        result.append(EncodeValue(value));
        result.append(content.substr(line.contentEnd));
        return result;
    }
    if (where.section) {
        // Inserting after the anchor's line end leaves any blank lines and comments that followed
        // it below the new entry.
        const Line& anchor = lines[where.lastContent];
        result.append(content.substr(0, anchor.end));
        if (anchor.end == anchor.contentEnd) {
            result.append(eol); // the last line had no line end
        }
        result.append(entry).append(eol);
        result.append(content.substr(anchor.end));
        return result;
    }
    result.append(content);
    // A break is added before the new section only when the file has text and does not already end
    // in one. An empty file, or one holding only the mark, gets none.
    if (!result.empty() && result != ByteOrderMark && result.back() != '\n' &&
        result.back() != '\r') {
        result.append(eol);
    }
    result.append("[").append(section).append("]").append(eol);
    result.append(entry).append(eol);
    return result;
}

} // namespace IniFormat
