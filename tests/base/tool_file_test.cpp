// Tool-file services: console output, bounded copies, German
// number words, the number list, versions, text replacement in a file, the
// periodic-callback stack and table interpolation.

#include <gtest/gtest.h>

#include <regex>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "base/cp850.h"
#include "base/memory.h"
#include "base/tool_file.h"
#include "platform/window/prop_sheets.h"
#include "support/list_capture.h"
#include "support/platform_fixtures.h"

namespace {

class ToolFile : public ::testing::Test {
protected:
    void SetUp() override { Reset_Tool_File_State(); }
    void TearDown() override { Reset_Tool_File_State(); }
};

std::string Read_All(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A file name in a scratch folder of this test program (below TMPDIR, made
// unique by mkdtemp and removed at exit).
std::string Temp_Path(const char* name) {
    static const platform_test::TempFolder folder;
    return folder.file(std::string("gk_tool_") + name);
}

TEST_F(ToolFile, ConsoleOutputCanBeSwitchedOff) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Console_Printf("a%d\n", 1), 3);
    Set_Console_Output(0);
    EXPECT_EQ(Console_Printf("b\n"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a1\n");
}

TEST_F(ToolFile, BoundedCopyTerminatesAndZeroFills) {
    char small[5];
    std::memset(small, 'x', sizeof small);
    Str_Copy_Bounded(small, "abcdefgh", 5);
    EXPECT_EQ(std::string(small, 5), std::string("abcd\0", 5));

    char big[20];
    std::memset(big, 'x', sizeof big);
    Str_Copy_Bounded(big, "abcdefgh", 20);
    EXPECT_EQ(std::string(big, 20), std::string("abcdefgh") + std::string(12, '\0'));

    char untouched[4] = {'k', 'k', 'k', 'k'};
    Str_Copy_Bounded(untouched, nullptr, 4);
    Str_Copy_Bounded(untouched, "ab", 0);
    EXPECT_EQ(std::string(untouched, 4), "kkkk");
}

TEST_F(ToolFile, PaddedCopyWritesExactWidth) {
    char out[5];
    std::memset(out, 'x', sizeof out);
    Str_Copy_Padded(out, "ab", 4);
    EXPECT_EQ(std::string(out, 5), std::string("ab  \0", 5));
    Str_Copy_Padded(out, "abcdef", 4);
    EXPECT_EQ(std::string(out), "abcd");
}

TEST_F(ToolFile, TrimTrailingBlanksStopsAtOtherCharacters) {
    struct Case { const char* in; const char* want; };
    const Case cases[] = {
        {"ab   ", "ab"}, {"ab \n", "ab"}, {"ab\n", "ab\n"}, {"ab\n ", "ab\n"},
        {"a b", "a b"}, {"   ", ""}, {"", ""},
    };
    for (const Case& c : cases) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%s", c.in);
        Trim_Trailing_Blanks(buffer);
        EXPECT_EQ(std::string(buffer), c.want) << "input \"" << c.in << "\"";
    }
    Trim_Trailing_Blanks(nullptr);
}

TEST_F(ToolFile, IntListTextJoinsRunsAndLastNumber) {
    struct Case { std::initializer_list<int> values; const char* want; };
    const Case cases[] = {
        {{1, 2, 3, 4, 7}, "1 bis 4 und 7"},
        {{1, 2, 3, 4, 5}, "1 bis 4 und 5"},  // the last number never joins a run
        {{7}, "7"},
        {{1, 2}, "1 und 2"},
        {{3, 5, 9}, "3, 5 und 9"},
        {{1, 2, 5, 6, 7, 9}, "1 bis 2, 5 bis 7 und 9"},
        {{-2147483647 - 1, 2147483647}, "-2147483648 und 2147483647"},
    };
    for (const Case& c : cases) {
        const std::vector<int> v(c.values);
        EXPECT_EQ(std::string(Int_List_Text(static_cast<int>(v.size()), v.data())), c.want);
    }
    EXPECT_EQ(std::string(Int_List_Text(0, nullptr)), "");
}

TEST_F(ToolFile, GermanNumberWords) {
    struct Case { unsigned n; const char* want; };
    const Case cases[] = {
        {0, "Null"}, {1, "Eins"}, {16, "Sechszehn"}, {21, "Einundzwanzig"},
        {30, "Dreissig"}, {55, cp850("Fünfundfünfzig")}, {101, "Einhunderteins"},
        {1001, "Eintausendeins"}, {12345, cp850("Zwölftausenddreihundertfünfundvierzig")},
        {1000000, "Einemillion"}, {2000000, "Zweimillionen"},
        {1000000001, "Einemilliardeeins"},
        {4294967285u, cp850("Viermilliardenzweihundertvierundneunzigmillionenneunhundert"
                            "siebenundsechzigtausendzweihundertfünfundachtzig")},
        {4294967286u, "Zahl zu gross"},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(Num_ToGermanWords(c.n)), c.want) << c.n;
    EXPECT_EQ(std::string(German_Unit_Word(20, 0)), "-Fehler-");
    EXPECT_EQ(std::string(German_Tens_Word(19)), "-Fehler-");
}

TEST_F(ToolFile, GermanPronouns) {
    EXPECT_EQ(std::string(Num_To_German_Pronoun(0)), "keiner");
    EXPECT_EQ(std::string(Num_To_German_Pronoun(1)), "einer");
    EXPECT_EQ(std::string(Num_To_German_Pronoun(5)), cp850("fünf"));
    EXPECT_EQ(std::string(Num_To_German_Pronoun(12)), "12");
    EXPECT_EQ(std::string(Num_To_German_Pronoun(-1)), "-1");
}

TEST_F(ToolFile, VersionTextsParseAndCompare) {
    int first = -1, second = -1;
    char suffix[4];
    Version_Parse("Gelenkanschluss Version 03/2021/beta", &first, &second, suffix);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 2021);
    EXPECT_EQ(std::string(suffix, 4), std::string("bet", 3) + '\0');

    Version_Parse("Version 7", &first, &second, suffix);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(std::string(suffix), "???");

    EXPECT_EQ(Version_Compare("V 03/2021", "V 11/2020"), 1);
    EXPECT_EQ(Version_Compare("V 11/2020", "V 03/2021"), -1);
    EXPECT_EQ(Version_Compare("V 04/2021", "V 03/2021"), 1);
    EXPECT_EQ(Version_Compare("V 03/2021/a", "V 03/2021/a"), 0);
    EXPECT_LT(Version_Compare("V 03/2021/a", "V 03/2021/b"), 0);
}

TEST_F(ToolFile, VersionNumberRemembersLastReadableText) {
    ScratchFolder exec;
    ScopedEnv env{"EXEC", exec.path().c_str()};
    EXPECT_EQ(Read_Version_Number("missing"), 0);  // nothing read yet
    ASSERT_TRUE(exec.write("prog/VERSION", "Programm 05/2023\n"));
    ASSERT_TRUE(exec.write("plain/VERSION", "12/2024\n"));
    EXPECT_EQ(Read_Version_Number("prog"), 2023);
    EXPECT_EQ(Read_Version_Number("missing"), 2023);
    EXPECT_EQ(Read_Version_Number("plain"), 0);  // no blank in the text
}

TEST_F(ToolFile, ReplaceTextRewritesEveryOccurrence) {
    const std::string path = Temp_Path("replace.txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << "aa a\nbab\n" << std::string(5000, 'x') << "a\n";
    }
    // "a" -> "aa" must not rescan inside a replacement; the long line stays whole.
    EXPECT_EQ(File_ReplaceText(path.c_str(), "a", "aa"), 5);
    EXPECT_EQ(Read_All(path), "aaaa aa\nbaab\n" + std::string(5000, 'x') + "aa\n");
    EXPECT_EQ(File_ReplaceText(path.c_str(), "zz", "y"), 0);
    EXPECT_EQ(File_ReplaceText(path.c_str(), nullptr, "y"), -1);
    EXPECT_EQ(File_ReplaceText((path + ".none").c_str(), "a", "b"), -1);
    std::remove(path.c_str());
}

TEST_F(ToolFile, FileProbes) {
    const std::string path = Temp_Path("probe.txt");
    EXPECT_EQ(File_Mod_Time(path.c_str()), -1);
    EXPECT_EQ(File_Stat_Probe(path.c_str()), 1);
    { std::ofstream out(path); out << "x"; }
    EXPECT_GT(File_Mod_Time(path.c_str()), 0);
    std::remove(path.c_str());
}

TEST_F(ToolFile, TimingPrintsOnlyWhileOn) {
    testing::internal::CaptureStdout();
    Timing_Start(3);
    Timing_Stop(3, "x");
    Timing_Enable(1);
    Timing_Start(100);  // ignored
    Timing_Start(2);
    Timing_Stop(2, "Lauf");
    Timing_Stop(2, nullptr);
    Timing_Enable(0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("\n>> Rechenzeitmessung aktiviert\n"), 0u);
    // The measured seconds depend on the machine; the line's form does not.
    EXPECT_TRUE(std::regex_search(out, std::regex(">> Rechenzeit  2: +[0-9]+\\.[0-9]{2} sec \\(Lauf\\)\n")))
        << out;
    EXPECT_TRUE(std::regex_search(out, std::regex(">> Rechenzeit  2: +[0-9]+\\.[0-9]{2} sec\n"))) << out;
    EXPECT_NE(out.find("\n>> Rechenzeitmessung deaktiviert\n"), std::string::npos);
    EXPECT_EQ(out.find("Rechenzeit  3"), std::string::npos);
}

void Tick_A() {}
void Tick_B() {}

// The stack's top is the window library's periodic callback after every step.
TEST_F(ToolFile, SheetCallbackStackInstallsTop) {
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(Sheet_Callback_Pop(), 0) << "empty stack: no callback, none before";
    EXPECT_EQ(CallSometimesFunc_of_PS(), nullptr);
    EXPECT_EQ(Sheet_Callback_Depth(), 0);
    for (int i = 0; i < 11; ++i) Sheet_Callback_Push(i % 2 ? Tick_B : Tick_A);
    EXPECT_EQ(Sheet_Callback_Depth(), 11);
    EXPECT_EQ(CallSometimesFunc_of_PS(), Tick_A) << "the 11th push (i = 10)";
    EXPECT_EQ(Sheet_Callback_Suspend(), 1);
    EXPECT_EQ(CallSometimesFunc_of_PS(), nullptr) << "suspended";
    EXPECT_EQ(Sheet_Callback_Resume(), 0);
    EXPECT_EQ(CallSometimesFunc_of_PS(), Tick_A) << "resumed with the top";
    Sheet_Callback_Pop();
    EXPECT_EQ(CallSometimesFunc_of_PS(), Tick_B) << "popped to i = 9";
    EXPECT_EQ(Sheet_Callback_Clear(), 1);
    EXPECT_EQ(CallSometimesFunc_of_PS(), nullptr) << "cleared";
    EXPECT_EQ(Sheet_Callback_Depth(), 0);
}

TEST_F(ToolFile, TableInterpolation) {
    struct Case { const char* what; std::vector<double> x, y; double at; double want; };
    const Case cases[] = {
        {"extrapolates beyond the last point", {0, 10}, {0, 100}, 15, 150},
        {"points in any order", {10, 0, 5}, {100, 0, 20}, 2.5, 10},
        {"below the first point", {0, 10}, {0, 100}, -5, -50},
        {"vertical step, positive x", {0, 0}, {0, 5}, 1, 1e100},
        {"vertical step, negative x", {-1, -1}, {0, 5}, -2, -1e100},
        {"one point", {3}, {4}, 9, 4},
        {"no point", {}, {}, 9, 0},
    };
    const int live = Mem_Live_Count();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(Table_Interpolate(static_cast<int>(c.x.size()), c.x.data(), c.y.data(), c.at),
                         c.want);
    }
    EXPECT_EQ(Mem_Live_Count(), live);  // the index table is freed again
}

}  // namespace

namespace {

TEST_F(ToolFile, LixaInstallationIsTestedOnce) {
    const platform_test::TempFolder folder;
    const std::string exec = folder.path();
    const char* saved = std::getenv("EXEC");
    const std::string saved_value = saved ? saved : "";
    unsetenv("EXEC");
    EXPECT_EQ(Lixa_Program_Installed(), 0);
    Reset_Tool_File_State();
    setenv("EXEC", exec.c_str(), 1);
    ASSERT_EQ(mkdir((exec + "/Q8-LIXA").c_str(), 0700), 0);
    { std::ofstream out(exec + "/Q8-LIXA/Q.exe"); }
    EXPECT_EQ(Lixa_Program_Installed(), 1);
    std::remove((exec + "/Q8-LIXA/Q.exe").c_str());
    EXPECT_EQ(Lixa_Program_Installed(), 1);  // remembered
    if (saved) {
        setenv("EXEC", saved_value.c_str(), 1);
    } else {
        unsetenv("EXEC");
    }
}

}  // namespace
