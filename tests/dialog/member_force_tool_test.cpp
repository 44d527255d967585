// The member-force selection tool and its result file: both forms of the
// file as the tests write them, the bounds a file may not pass, and the
// import road with a stand-in tool in a program folder of the test, whose
// TEMP folder shows that only the tool's own result of this run is read.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "base/export_object.h"
#include "base/param_object.h"
#include "dialog/member_force_tool.h"
#include "dialog/tool_launchers.h"
#include "dialog_fixture.h"
#include "support/platform_fixtures.h"
#include "support/scripted_messages.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::TempFolder;

// Tests how result files of the member-force selection tool are read and how an import runs the
// tool. Small builders compose the text of a file in its one-cut or multi-cut form, Read_One and
// Read_Multi pass it through a temporary file to the reader, and the accessors then return what
// was kept. The results outlive the file and the call, so the fixture resets them around each
// test. The import tests put a shell script in the tool's place, with EXEC and TEMP pointing to
// folders of the test.
const std::string kOpen = "\xAE", kClose = "\xAF";

std::string Named(const std::string& text) { return kOpen + text + kClose; }

// A cut object as the selection tool writes it: header type 3, its control
// point as the header name, no values, no typed data.
std::string Cut_Object(const std::string& point) { return "\n0x3 1 " + Named(point) + " 5 0\n0\n0 0 0\n"; }

// One result of the values given, repeated to make `values` of them.
std::string Result(int values, double first, const std::string& name = "Lk", const std::string& text = "t") {
    // The first value is the one given and the others are k + 0.5, so value 11 is 11.5 and a
    // mixed-up index shows. The number 7 and the real 0.25 follow, then the two marked texts.
    std::string line;
    for (int k = 0; k < values; ++k) line += " " + std::to_string(k == 0 ? first : k + 0.5);
    return line + " 7 0.25 " + Named(name) + " " + Named(text) + "\n";
}

// The announced number of cuts, the counts and the objects written are independent of each other,
// so that a test can build a file that contradicts itself.
std::string Multi_File(int announced, const std::string& counts, const std::string& results, int objects = 2) {
    std::string s = "MULTICUT 4\n" + std::to_string(announced) + "\n";
    for (int c = 0; c < objects; ++c) s += Cut_Object(c == 0 ? "Knoten 3" : "Knoten 4");
    return s + "\nRESULTS\n" + counts + "\n" + results;
}

FILE* Text(const std::string& content) {
    FILE* f = std::tmpfile();
    std::fwrite(content.data(), 1, content.size(), f);
    // Without this the reader would start at the end of what was just written. The file made by
    // tmpfile vanishes when it is closed.
    std::rewind(f);
    return f;
}

int Read_Multi(const std::string& content, int cuts) {
    FILE* f = Text(content);
    // The file is closed before a test looks at the results, so the accessors must work from
    // copies.
    const int n = Read_Cut_Multi_Results(f, cuts);
    std::fclose(f);
    return n;
}

int Read_One(const std::string& content) {
    FILE* f = Text(content);
    const int n = Read_Cut_Results(f);
    std::fclose(f);
    return n;
}

class CutResults : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Clears what an earlier test in the same process may have left in the tool's stored
        // results.
        Reset_Member_Force_Tool();
    }
    void TearDown() override {
        Reset_Member_Force_Tool();
        DialogTest::TearDown();
    }
    ScriptedMessages messages;
};

TEST_F(CutResults, AMultiCutFileGivesItsResultsCutObjectsAndTexts) {
    // The counts "1 1" give one result to each of the two cuts. Results are then numbered through
    // the whole file, so index 1 belongs to the second cut.
    const std::string file = Multi_File(2, "1 1", Result(12, -3.5, "Lk 1", "") + Result(12, 4, "", "zweite"));
    ASSERT_EQ(Read_Multi(file, 2), 2);
    float v[12] = {};
    ASSERT_EQ(Cut_Result_Values(0, v, 12), 1);
    EXPECT_FLOAT_EQ(v[0], -3.5f);
    EXPECT_FLOAT_EQ(v[11], 11.5f);
    EXPECT_EQ(Cut_Result_Number(1), 7);
    EXPECT_FLOAT_EQ(Cut_Result_Real(1), 0.25f);
    EXPECT_STREQ(Cut_Result_Name(0), "Lk 1");
    EXPECT_EQ(Cut_Result_Text(0), nullptr) << "an empty text is none";
    EXPECT_EQ(Cut_Result_Name(1), nullptr) << "an empty name is none";
    EXPECT_STREQ(Cut_Result_Text(1), "zweite");
    ASSERT_NE(Cut_Header_Object(1), nullptr);
    EXPECT_STREQ(Cut_Header_Object(1)->header.name, "Knoten 4");
    EXPECT_EQ(Cut_Result_Count(0), 1);
    // The multi-cut file written here has no Info block, so its info texts are null.
    EXPECT_EQ(Cut_Result_Info1(0), nullptr);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(CutResults, FilesThatFailYieldNothing) {
    struct Case {
        const char* what;
        std::string file;
    };
    const std::string two = Result(12, 1) + Result(12, 2);
    // Several cases begin with a complete first result, so a reader that kept what it had parsed
    // before the fault would be noticed. The counts -1 and 3 add up to the expected 2, so checking
    // the sum alone would not refuse them.
    const Case cases[] = {
        {"one cut announced, two asked", Multi_File(1, "1 1", two, 1)},
        {"no MULTICUT line", Multi_File(2, "1 1", two).substr(10)},
        {"a result short of its values", Multi_File(2, "1 1", Result(12, 1) + " 1 2 3")},
        {"a result without its name", Multi_File(2, "1 1", Result(12, 1) + " 1 2 3 4 5 6 7 8 9 10 11 12 7 0.5 x")},
        {"a value that is not finite", Multi_File(2, "1 1", Result(12, 1) + " inf" + Result(11, 2).substr(0))},
        {"a negative count", Multi_File(2, "-1 3", two)},
        {"no results at all", Multi_File(2, "0 0", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read_Multi(c.file, 2), 0);
        float v[12] = {9};
        EXPECT_EQ(Cut_Result_Values(0, v, 12), 0) << "no valid results are left";
        EXPECT_EQ(Cut_Header_Object(0), nullptr);
    }
}

TEST_F(CutResults, AOneCutFileWithoutInfoBlockStillYieldsItsResults) {
    // The second line gives the number of results and the values in each, here 2 results of 6.
    ASSERT_EQ(Read_One("V:2\n2 6\n" + Result(6, 10) + Result(6, 20)), 2);
    float v[12] = {};
    ASSERT_EQ(Cut_Result_Values(1, v, 12), 1);
    EXPECT_FLOAT_EQ(v[0], 20.0f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Cut_Result_Info1(i), nullptr);
        EXPECT_EQ(Cut_Result_Info5(i), nullptr);
    }
    // With its Info block the five texts of each result are kept.
    std::string info = "2 Info\n";
    for (int i = 0; i < 2; ++i)
        for (int k = 1; k <= 5; ++k) info += Named("P" + std::to_string(i) + std::to_string(k)) + " ";
    ASSERT_EQ(Read_One("V:2\n2 6\n" + Result(6, 10) + Result(6, 20) + info), 2);
    EXPECT_STREQ(Cut_Result_Info1(0), "P01");
    EXPECT_STREQ(Cut_Result_Info5(1), "P15");
    // A count that is not positive, or a missing version, fails.
    EXPECT_EQ(Read_One("V:2\n0 6\n"), 0);
    EXPECT_EQ(Read_One("V:2\n1 0\n" + Result(1, 1)), 0);
    EXPECT_EQ(Read_One("2\n1 6\n" + Result(6, 1)), 0);
}

TEST_F(CutResults, AccessorsAreNeutralOutsideTheResults) {
    ASSERT_EQ(Read_One("V:1\n1 3\n" + Result(3, 1)), 1);
    float v[12] = {};
    EXPECT_EQ(Cut_Result_Values(1, v, 12), 0);
    EXPECT_EQ(Cut_Result_Values(-1, v, 12), 0);
    EXPECT_EQ(Cut_Result_Number(5), 0);
    EXPECT_EQ(Cut_Result_Name(-1), nullptr);
    EXPECT_EQ(Cut_Header_Object(0), nullptr) << "a one-cut file has no cut objects";
    // The copy is bounded by the room given.
    float two[2] = {};
    float guard = 42.0f;
    // The result has 3 values but there is room for 2, so 1 and 1.5 are copied and the call still
    // succeeds.
    ASSERT_EQ(Cut_Result_Values(0, two, 2), 1);
    EXPECT_FLOAT_EQ(two[1], 1.5f);
    EXPECT_FLOAT_EQ(guard, 42.0f);
    // After freeing, an index that was valid a moment ago gives the neutral value.
    Free_Cut_Import();
    EXPECT_EQ(Cut_Result_Number(0), 0);
}

// A file that passes a bound is refused with a message and nothing is
// imported; a file at the bound is read.
TEST_F(CutResults, BoundsOfTheResultFile) {
    std::string at_bound = "V:1\n10000 1\n", past_bound = "V:1\n10001 1\n";
    for (int i = 0; i < 10000; ++i) at_bound += Result(1, i);
    // The extra result is really present, so this file is complete and is refused for its number
    // of results, not for being too short.
    past_bound += at_bound.substr(std::string("V:1\n10000 1\n").size()) + Result(1, 1);
    EXPECT_EQ(Read_One(at_bound), 10000);
    EXPECT_TRUE(messages.messages().empty());

    struct Case {
        const char* what;
        std::string file;
        int cuts;  // 0: the one-cut form
        const char* line;
    };
    std::string multi_results;
    for (int i = 0; i < 10001; ++i) multi_results += Result(12, i);
    // The literals are split after \xE1 because the e that follows is a hex digit and would be
    // read as part of the escape. In the two-cut case each cut stays near half the limit, and it
    // is the sum 5000 + 5001 that passes it.
    const Case cases[] = {
        {"10001 results of one cut", past_bound, 0, "Die Schnittgr\x94\xE1" "enauswahl liefert 10001 Ergebnisse."},
        {"13 values a result", "V:1\n1 13\n" + Result(13, 1), 0,
         "Die Schnittgr\x94\xE1" "enauswahl liefert 13 Werte je Ergebnis."},
        {"10001 results over two cuts", Multi_File(2, "5000 5001", multi_results), 2,
         "Die Schnittgr\x94\xE1" "enauswahl liefert 10001 Ergebnisse."},
        {"11 cuts", Multi_File(11, "1", ""), 11, "Es wurden 11 Schnitte angefragt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case expects exactly one message, so those of the case before are dropped.
        messages.Clear();
        EXPECT_EQ(c.cuts ? Read_Multi(c.file, c.cuts) : Read_One(c.file), 0);
        float v[12];
        EXPECT_EQ(Cut_Result_Values(0, v, 12), 0);
        ASSERT_EQ(messages.messages().size(), 1u);
        const std::vector<std::string> lines = messages.messages()[0].lines;
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], c.line);
        EXPECT_EQ(lines[2], "Es wird nichts importiert.");
    }
}

// --- the import road with a stand-in tool ---

class MemberForceImport : public CutResults {
protected:
    void Tool(const std::string& body) {
        // The script first records its arguments in the TEMP folder. The file "args" therefore
        // serves both to compare them and to show whether the tool was started.
        ASSERT_TRUE(exec.write("Kavodrem.exe", "#!/bin/sh\necho \"$@\" > \"$TEMP/args\"\n" + body));
        chmod(exec.file("Kavodrem.exe").c_str(), 0755);
    }
    bool Exists(const std::string& path) {
        struct stat st {};
        // lstat looks at the entry itself, so a link counts as existing even when its target is
        // gone.
        return lstat(path.c_str(), &st) == 0;
    }
    ComponentChoice component;
    TempFolder exec, temp;
    // The folders are declared before the overrides that use their paths. Members are destroyed in
    // reverse order, so the overrides end before the folders do.
    EnvironmentOverride exec_variable{"EXEC", exec.path().c_str()};
    EnvironmentOverride temp_variable{"TEMP", temp.path().c_str()};
};

TEST_F(MemberForceImport, TheToolIsFoundOnlyInTheProgramFolder) {
    EXPECT_EQ(Member_Force_Tool_Exists(), 0);
    Tool("exit 0\n");
    EXPECT_EQ(Member_Force_Tool_Exists(), 1);
    // The tool is still in its folder, so the 0 that follows comes from the variable alone.
    EnvironmentOverride no_exec("EXEC", nullptr);
    EXPECT_EQ(Member_Force_Tool_Exists(), 0);
}

TEST_F(MemberForceImport, TheToolGetsItsArgumentsAndItsResultIsRead) {
    std::snprintf(component.name1, sizeof component.name1, "Rahmen");
    std::snprintf(component.name4, sizeof component.name4, "/w/B001");
    // The result is prepared under another name and copied by the tool during its run. Written
    // directly as Kavodrem.res it would be removed before the tool starts.
    ASSERT_TRUE(temp.write("next", Multi_File(2, "1 1", Result(12, 5) + Result(12, 6))));
    Tool("cp \"$TEMP/next\" \"$TEMP/Kavodrem.res\"\n");
    const char* names[2] = {"rechts", "links"};
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 10000, 28735, 0, 58, 2, names), 2);
    // The component's path gets the ending .EX2, and the four numbers follow as given. The
    // multi-cut form adds the number of cuts and then their names, while the stored path stays
    // without the ending.
    EXPECT_EQ(File_Content(temp.file("args")), "/w/B001.EX2 10000 28735 0 58 2 rechts links\n");
    EXPECT_STREQ(Selected_Component_Path(), "/w/B001");
    // The one-cut form passes no cut names.
    ASSERT_TRUE(temp.write("next", "V:1\n1 6\n" + Result(6, 1)));
    EXPECT_EQ(Import_BeamCutResults0(&component, 10000, 4159, 1, 58), 1);
    EXPECT_EQ(File_Content(temp.file("args")), "/w/B001.EX2 10000 4159 1 58\n");
}

TEST_F(MemberForceImport, AResultLeftFromAnEarlierSelectionIsNeverRead) {
    std::snprintf(component.name4, sizeof component.name4, "/w/B001");
    Tool("exit 0\n");  // writes no result
    // This is a readable file with one result. A return of 0 therefore means that it was not read,
    // and not that its content was refused.
    const std::string stale = "V:1\n1 6\n" + Result(6, 99);
    // The second pass can create its link only if the first pass removed the file, since symlink
    // fails on an existing name.
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a planted link" : "a planted file");
        ASSERT_TRUE(temp.write("target", stale));
        if (link) ASSERT_EQ(symlink(temp.file("target").c_str(), temp.file("Kavodrem.res").c_str()), 0);
        else ASSERT_TRUE(temp.write("Kavodrem.res", stale));
        EXPECT_EQ(Import_BeamCutResults0(&component, 10000, 4159, 1, 58), 0);
        EXPECT_FALSE(Exists(temp.file("Kavodrem.res")));
        // Removing the leftover must take away the link and not the file it points to.
        EXPECT_EQ(File_Content(temp.file("target")), stale) << "a link's target stays";
    }
}

TEST_F(MemberForceImport, AResultBehindALinkIsRefused) {
    std::snprintf(component.name4, sizeof component.name4, "/w/B001");
    ASSERT_TRUE(temp.write("elsewhere", "V:1\n1 6\n" + Result(6, 1)));
    // The tool makes the link during its own run, after any leftover has been cleared, so the
    // refusal has to come when the result is opened. The file behind the link is well formed.
    Tool("ln -s \"$TEMP/elsewhere\" \"$TEMP/Kavodrem.res\"\n");
    EXPECT_EQ(Import_BeamCutResults0(&component, 10000, 4159, 1, 58), 0);
}

TEST_F(MemberForceImport, MoreThanTenCutsAreRefusedBeforeAnythingStarts) {
    std::snprintf(component.name4, sizeof component.name4, "/w/B001");
    Tool("exit 0\n");
    // The refusal is printed to standard output as well as shown as a message, so the output is
    // captured to compare it.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 10000, 1, 0, 58, 11, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_FALSE(Exists(temp.file("args"))) << "the tool was not started";
    ASSERT_EQ(messages.messages().size(), 1u);
}

TEST_F(MemberForceImport, WithoutTempOrToolNothingIsImported) {
    std::snprintf(component.name4, sizeof component.name4, "/w/B001");
    // TEMP is set at this point and only the tool is absent; below it is the other way round, so
    // each condition is tested alone.
    EXPECT_EQ(Import_BeamCutResults0(&component, 10000, 4159, 1, 58), 0) << "no tool";
    Tool("exit 0\n");
    EnvironmentOverride no_temp("TEMP", nullptr);
    EXPECT_EQ(Import_BeamCutResults0(&component, 10000, 4159, 1, 58), 0);
    EXPECT_FALSE(Exists(temp.file("args")));
}

}  // namespace
