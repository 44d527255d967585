// The long runs' command line (mutation/long_run_options.h), which
// mutate_inputs and reference_run share: what it takes and what it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mutation/long_run_options.h"

namespace {

bool Read(long_run::Options* options, std::vector<const char*> words) {
    words.insert(words.begin(), "tool");
    return options->Read(static_cast<int>(words.size()), words.data());
}

TEST(LongRunOptions, TakesTheNamedOptionsAndTheThreeFolders) {
    long_run::Options options({"--cases", "--limit"}, "usage: tool");
    ASSERT_TRUE(Read(&options, {"--build", "b", "--cases", "12", "--source", "s", "--out", "o", "--limit", "2.5"}));
    EXPECT_EQ(options.Text("--build"), "b");
    EXPECT_EQ(options.Text("--source"), "s");
    EXPECT_EQ(options.Text("--out"), "o");
    EXPECT_EQ(options.Count("--cases", 7), 12u);
    EXPECT_EQ(options.Real("--limit", 1.0), 2.5);
    // An option not given keeps the tool's default.
    ASSERT_TRUE(Read(&options, {"--build", "b", "--source", "s", "--out", "o"}));
    EXPECT_EQ(options.Count("--cases", 7), 7u);
    EXPECT_EQ(options.Integer("--cases", -1), -1);
    EXPECT_EQ(options.Real("--limit", 1.0), 1.0);
}

TEST(LongRunOptions, RefusesWithTheUsageLine) {
    struct Case {
        const char* what;
        std::vector<const char*> words;
    };
    const Case cases[] = {
        {"an option the tool does not take", {"--build", "b", "--source", "s", "--out", "o", "--seed", "1"}},
        {"an option without its value", {"--build", "b", "--source", "s", "--out", "o", "--cases"}},
        {"a word that is no option", {"--build", "b", "--source", "s", "--out", "o", "cases", "1"}},
        {"no build folder", {"--source", "s", "--out", "o"}},
        {"no source folder", {"--build", "b", "--out", "o"}},
        {"no output folder", {"--build", "b", "--source", "s"}},
        {"an empty output folder's name", {"--build", "b", "--source", "s", "--out", ""}},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        long_run::Options options({"--cases"}, "usage: tool --build DIR --source DIR --out DIR [--cases N]");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Read(&options, c.words));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "usage: tool --build DIR --source DIR --out DIR [--cases N]\n");
    }
}

}  // namespace
