// A failed write in words: every failure the store can report has its own
// sentence, and the message keeps the path and the system's words as they are.
#include "frontend/FailureText.h"
#include "store/IniFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(FailureText, EveryFailureHasASentenceOfItsOwn) {
    std::set<std::string> sentences;
    // Walks every enumerator below Count, so a failure added to TWriteFailure is checked here
    // without any change to the test.
    for (int code = 0; code < static_cast<int>(TWriteFailure::Count); ++code) {
        const auto failure = static_cast<TWriteFailure>(code);
        SCOPED_TRACE(code);
        // The detail stands for the system's words. Only System speaks with them, and it lowers
        // their first letter, as "some words" shows.
        const std::string reason = FailureReason(failure, "Some words", Untranslated);
        if (failure == TWriteFailure::System) {
            EXPECT_EQ(reason, "some words") << "the system's words speak";
            continue;
        }
        EXPECT_NE(reason, "") << "a failure without words";
        EXPECT_NE(reason, "some words") << "the store's own failures have their own words";
        // insert returns false for a sentence already seen, which catches two failures that read
        // alike.
        EXPECT_TRUE(sentences.insert(reason).second) << "two failures read alike: " << reason;
    }
}

TEST(FailureText, TheMessageTakesThePathAndTheReason) {
    const struct {
        TWriteFailure failure;
        const char* detail;
        const char* text;
    } cases[] = {
        {TWriteFailure::DiskFull, "No space left on device",
         "Unable to write to /p: 100%2/Brindlex.ini: the disk is full"},
        {TWriteFailure::System, "Input/output error",
         "Unable to write to /p: 100%2/Brindlex.ini: input/output error"},
        // An abbreviation keeps its capitals.
        {TWriteFailure::System, "EOF reached",
         "Unable to write to /p: 100%2/Brindlex.ini: EOF reached"},
        // No words at all: the message alone.
        {TWriteFailure::System, "", "Unable to write to /p: 100%2/Brindlex.ini"},
    };
    for (const auto& c : cases) {
        // what() carries only the message and never the reason, which EnglishFailureText adds
        // after ": ". The path holds ": " and "%2", so a path that parsed or substituted would
        // change the expected text. An abbreviation keeps its capitals, and an empty detail drops
        // the colon.
        const EIniFileException error("/p: 100%2/Brindlex.ini", c.failure, c.detail);
        EXPECT_EQ(std::string(error.what()), "Unable to write to /p: 100%2/Brindlex.ini");
        EXPECT_EQ(EnglishFailureText(error), c.text);
    }
}

TEST(FailureText, ATranslationPlacesThePathAndTheReasonWhereItWants) {
    // Checks that the translator is asked in the "ErrorText" context. It reorders the message
    // template to "%2 (%1)" and wraps every other source in angle brackets, so the expected text
    // shows that the reason was translated and that the "%1" inside the path was not substituted
    // again.
    const TTranslate backwards = [](const char* context, const char* source) -> std::string {
        EXPECT_STREQ(context, "ErrorText");
        const std::string text = source;
        if (text == "Unable to write to %1: %2") {
            return "%2 (%1)";
        }
        return "<" + text + ">";
    };
    const EIniFileException error("/p/%1.ini", TWriteFailure::FileReadOnly, "Permission denied");
    EXPECT_EQ(FailureText(error, backwards), "<the file is read-only> (/p/%1.ini)");
}

} // namespace
