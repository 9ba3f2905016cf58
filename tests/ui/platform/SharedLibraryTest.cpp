// A library loaded while the program runs: its functions taken by name, and
// a function it lacks told in one line that names the file and the function.
#include "ui/platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using TStrlen = std::size_t (*)(const char*);

TEST(SharedLibrary, TakesAFunctionAndTellsOfOneItLacks) {
    std::string reason;
    const std::unique_ptr<TSharedLibrary> library = TSharedLibrary::Open("libc.so.6", reason);
    ASSERT_TRUE(library) << reason;

    TStrlen length = nullptr;
    EXPECT_TRUE(library->Take("strlen", length, reason));
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("jewel"), 5u);

    TStrlen missing = nullptr;
    EXPECT_FALSE(library->Take("brindlex_no_such_function", missing, reason));
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(reason, "libc.so.6 has no brindlex_no_such_function");
}

TEST(SharedLibrary, ALibraryThatIsNotThereIsToldInTheSystemsWords) {
    std::string reason;
    EXPECT_FALSE(TSharedLibrary::Open("libbrindlex-no-such-library.so.0", reason));
    EXPECT_NE(reason.find("libbrindlex-no-such-library.so.0"), std::string::npos) << reason;
}

} // namespace
