// Player names as text, as typed, and the name prompt's words.
#include "frontend/PlayerNames.h"
#include "frontend/Arguments.h"
#include "store/HighScoreTable.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// A translator of a few texts, as a language with its own words would be.
std::string German(const char* context, const char* source) {
    // Keyed by context and source text, the way the code under test asks for a word.
    static const std::map<std::pair<std::string, std::string>, std::string> words = {
        {{"NameText", "Nobody"}, "Niemand"},
        {{"TNamePrompt", "You placed #%1 with your score of %2."},
         "Mit %2 Punkten bist du auf Platz %1."},
        {{"TNamePrompt", "Enter your name:"}, "Dein Name:"},
    };
    // Any pair not in the map comes back as its source text unchanged.
    const auto word = words.find({context, source});
    return word == words.end() ? source : word->second;
}

// Valid UTF-8 is kept as it is; a string that fails as UTF-8 anywhere is read byte by byte
// instead, so in the overlong and surrogate cases every byte, even the ones that would pass alone,
// becomes its own Windows-1252 character.
TEST(PlayerNames, BytesAreUtf8WhenTheyCanBeOtherwiseWindows1252) {
    struct Case {
        std::string bytes, text;
    } cases[] = {
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},                     // UTF-8 as it is
        {"Zo\xEB", "Zo\xC3\xAB"},                         // Latin-1's e with diaeresis
        {"\x80 \x9F", "\xE2\x82\xAC \xC5\xB8"},           // euro sign, Y with diaeresis
        {"\x81\x8D", "\xC2\x81\xC2\x8D"},                 // undefined bytes keep their value
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                 // an overlong form is no UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, // nor a surrogate
        {"\xEF\xBB\xBF"
         "Ann",
         "Ann"}, // a file's byte-order mark goes
        {"", ""},
    };
    for (const Case& c : cases) {
        // The raw bytes are printed on failure, so an unreadable case still names itself.
        EXPECT_EQ(NameAsText(c.bytes), c.text) << c.bytes;
    }
}

// Only the English word "Nobody" is translated for display, through the NameText context; a stored
// real name passes through.
TEST(PlayerNames, NobodyIsShownInThePlayersLanguageAndKeptInEnglish) {
    EXPECT_EQ(ShownName("Nobody", German), "Niemand");
    EXPECT_EQ(ShownName("Ann", German), "Ann");
    // Storing maps the translated word back to English, and the English word typed by a German
    // player stays English too.
    EXPECT_EQ(StoredName("Niemand", German), "Nobody");
    EXPECT_EQ(StoredName("Nobody", German), "Nobody"); // the English word, typed
    EXPECT_EQ(StoredName("Ann", German), "Ann");
}

// KeepNameInBounds edits text and cursor in place: "A\r\n\tB\x85C" with the cursor at 6, just
// before C, becomes "A B C" with the cursor at 4, still before C.
TEST(PlayerNames, TheNameBeingTypedStaysOneLineOfAtMost255Characters) {
    struct Case {
        const char* what;
        std::u16string text;
        // A cursor of -1 means none, and then the surplus is cut from the end.
        int cursor;
        std::u16string expected;
        int expectedCursor;
    } cases[] = {
        {"a plain name", u"Ann", 3, u"Ann", 3},
        {"each run of breaks is one space",
         u"A\r\n\tB\x85"
         u"C",
         6, u"A B C", 4},
        {"the cursor moves with what it follows", u"A\n\nB", 3, u"A B", 2},
        {"the line separator breaks too", u"A\u2028B", 1, u"A B", 1},
        {"256 characters lose the one typed last, at the cursor",
         std::u16string(128, u'a') + u"X" + std::u16string(127, u'b'), 129,
         std::u16string(128, u'a') + std::u16string(127, u'b'), 128},
        {"without a cursor the end goes", std::u16string(256, u'a'), -1, std::u16string(255, u'a'),
         255},
        {"a character beyond the BMP counts once and goes whole",
         std::u16string(254, u'a') + u"\U0001F48E\U0001F48E", 258,
         std::u16string(254, u'a') + u"\U0001F48E", 256},
    };
    // Text and cursor are copied because KeepNameInBounds changes both.
    for (const Case& c : cases) {
        std::u16string text = c.text;
        int cursor = c.cursor;
        KeepNameInBounds(text, cursor);
        EXPECT_EQ(text, c.expected) << c.what;
        EXPECT_EQ(cursor, c.expectedCursor) << c.what;
    }
}

// Both texts go through the translator, so German puts the score (%2) before the place (%1); the
// score prints unsigned up to 4294967295, and the two lines are joined by \r\n.
TEST(PlayerNames, ThePromptNamesThePlaceAndTheScoreInTheOrderOfTheLanguage) {
    EXPECT_EQ(HighScoreCaption(Untranslated), "You're Winner!");
    EXPECT_EQ(HighScorePrompt(1, 4294967295u, Untranslated),
              "You placed #1 with your score of 4294967295.\r\nEnter your name:");
    EXPECT_EQ(HighScorePrompt(7, 1234, German),
              "Mit 1234 Punkten bist du auf Platz 7.\r\nDein Name:");
}

// Arguments are put in once and not searched again, so an argument's own "%2" survives; a lone %
// and a %3 with no argument stay as written.
TEST(Arguments, AreFilledInOnePass) {
    EXPECT_EQ(WithArguments("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(WithArguments("%1", {"%2", "x"}), "%2"); // an argument's own %2 stays
    EXPECT_EQ(WithArguments("100% of %1, %3", {"it"}), "100% of it, %3");
}

} // namespace
