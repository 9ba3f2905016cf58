/*
 * Converts player names between profile bytes, the UTF-8 the windows show, and the UTF-16 of edit
 * boxes. Bytes failing a strict UTF-8 check are decoded byte by byte as Windows-1252. The default
 * name stays in its English source form in storage and is translated only for display, and
 * StoredName undoes ShownName. KeepNameInBounds rewrites typed text and its cursor together.
 */
#include "frontend/PlayerNames.h"

#include "frontend/Arguments.h"
#include "frontend/WindowTexts.h"
#include "store/HighScoreTable.h"

#include <array>

namespace {

// The high-score table's default name (store/HighScoreTable.cpp).
constexpr TText DefaultName{"NameText", QT_TRANSLATE_NOOP("NameText", "Nobody")};

// Bytes 0x80..0x9F of Windows-1252. The five bytes the code page leaves
// undefined keep their own value, as Windows itself decodes them.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Encodes one code point as one to four UTF-8 bytes, chosen by its magnitude.
void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t length = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, c = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, c = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, c = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (i + length > bytes.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            c = (c << 6) | (next & 0x3F);
        }
        // Catches what the lead byte alone cannot: E0 80 80 decodes to 0, below the 0x800 a
        // three-byte form needs, and ED A0 80 decodes to the surrogate D800.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string FromWindows1252(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        // Bytes below 0x80 and from 0xA0 up keep their value as the code point; only the 32 in
        // between go through the table.
        AppendUtf8(text, byte >= 0x80 && byte < 0xA0 ? Cp1252High[byte - 0x80] : byte);
    }
    return text;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Characters as the player sees them: a pair of UTF-16 surrogates is one.
size_t Characters(const std::u16string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A low surrogate right after a high one is the second half of a pair and is not counted
        // again, so a letter plus one pair counts 2.
        if (!(IsLowSurrogate(text[i]) && i > 0 && IsHighSurrogate(text[i - 1]))) {
            ++count;
        }
    }
    return count;
}

} // namespace

std::string NameAsText(const std::string& name) {
    if (!IsUtf8(name)) {
        return FromWindows1252(name);
    }
    // A byte-order mark at the start is a file's, not the player's.
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    return name.starts_with(Bom) ? name.substr(Bom.size()) : name;
}

std::string ShownName(const std::string& name, const TTranslate& translate) {
    // Only the exact English source is translated; any other stored bytes, a translated word
    // included, are shown as they decode.
    return name == DefaultName.Source ? Translated(translate, DefaultName) : NameAsText(name);
}

std::string StoredName(const std::string& text, const TTranslate& translate) {
    // The inverse of ShownName for the default: the player's translated word is stored as the
    // source, so it shows translated in any later language.
    return text == Translated(translate, DefaultName) ? std::string(DefaultName.Source) : text;
}

void KeepNameInBounds(std::u16string& text, int& cursor) {
    std::u16string line;
    line.reserve(text.size());
    int moved = -1;
    bool inRun = false;
    for (size_t i = 0; i < text.size(); ++i) {
        // The cursor is remapped to the line's length at the unit it pointed to: a, newline,
        // newline, b with cursor 2 becomes "a b" with cursor 2, after the one space.
        if (static_cast<int>(i) == cursor) {
            moved = static_cast<int>(line.size());
        }
        // Every name break lies in the Basic Multilingual Plane: one unit.
        if (!IsNameBreak(text[i])) {
            line += text[i];
            inRun = false;
        } else if (!inRun) {
            line += u' ';
            inRun = true;
        }
    }
    // A cursor at the end, past it or negative matches no unit and goes to the line's end.
    if (moved < 0) {
        moved = static_cast<int>(line.size());
    }
    size_t characters = Characters(line);
    while (characters > MaxNameLength) {
        // What went in last ends at the cursor; without one, the end goes.
        const size_t end = moved > 0 ? static_cast<size_t>(moved) : line.size();
        // A surrogate pair before end is removed whole, so no half pair is left and the count
        // stays exact.
        const size_t width =
            end >= 2 && IsLowSurrogate(line[end - 1]) && IsHighSurrogate(line[end - 2]) ? 2 : 1;
        line.erase(end - width, width);
        if (static_cast<int>(end) == moved) {
            moved -= static_cast<int>(width);
        }
        --characters;
    }
    text = std::move(line);
    cursor = moved;
}

std::string HighScoreCaption(const TTranslate& translate) {
    return Translated(translate, NamePromptTexts::Caption);
}

std::string HighScorePrompt(int place, uint32_t score, const TTranslate& translate) {
    // Plain digits, as the counters show them: no group separators.
    return WithArguments(Translated(translate, NamePromptTexts::Placed),
                         {std::to_string(place), std::to_string(score)}) +
           "\r\n" + Translated(translate, NamePromptTexts::EnterName);
}
