// The outside-tool launchers, the file-name check and the component
// selection's answer file. The tools are stand-in scripts in a program
// folder that the test makes; the answer file lives in a TEMP folder of the
// test, where planted files and links show that only the tool's own answer
// is ever read.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "dialog/file_name_check.h"
#include "dialog/tool_launchers.h"
#include "dialog_fixture.h"
#include "platform/os/os.h"
#include "support/platform_fixtures.h"
#include "support/recording_screen.h"
#include "support/scripted_messages.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::TempFolder;

// A file that cannot be opened gives an empty string, so comparing with an expected text also
// fails when the file is missing.
std::string Read_All(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Uses lstat, which looks at the link itself: a link whose target is gone still counts as
// existing, so the tests notice one that was left behind.
bool Exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// Each test gets its own program folder and TEMP folder. The launchers are reset before and after
// it, because tests here install a window finder or a list of archivers that must not reach the
// next test.
class ToolLaunchers : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Tool_Launchers();
    }
    void TearDown() override {
        Reset_Tool_Launchers();
        DialogTest::TearDown();
    }
    // A script as a tool of the program folder.
    void Tool(const std::string& name, const std::string& body) {
        // The "#!" line lets the system start the script directly as a program, and the mode set
        // below is needed because a newly written file is normally not executable.
        ASSERT_TRUE(exec.write(name, "#!/bin/sh\n" + body));
        chmod(exec.file(name).c_str(), 0755);
    }
    std::vector<std::string> Lines(const MessageWindow& m) { return m.lines; }

    // The order matters: the overrides take their values from the folders' paths, so the folders
    // must be constructed first. They are also destroyed last, after the variables no longer point
    // to them.
    TempFolder exec, temp;
    EnvironmentOverride exec_variable{"EXEC", exec.path().c_str()};
    EnvironmentOverride temp_variable{"TEMP", temp.path().c_str()};
};

// These bytes enclose each name in an answer. Shell scripts below write the same bytes in octal,
// as \256 and \257.
const std::string kOpen = "\xAE", kClose = "\xAF";

// --- the file-name check ---

TEST_F(ToolLaunchers, FileNamesWithDotsOrForbiddenCharactersAreRefused) {
    // Only the exact names "." and ".." are refused for their dots; "..." and ".a" pass. Empty and
    // null names pass too, so a caller that needs a name has to check for that itself.
    struct Case { const char* name; int ok; };
    const Case cases[] = {{".", 0},     {"..", 0},    {"...", 1},  {"a.b", 1},  {"", 1},     {"a:b", 0},
                          {"a\\b", 0},  {"a/b", 0},   {"a*", 0},   {"?", 0},    {"a\"b", 0}, {"<a", 0},
                          {"a>", 0},    {"a|b", 0},   {".a", 1},   {"Pos 12", 1}};
    for (const Case& c : cases) EXPECT_EQ(Check_File_Name(c.name, 0), c.ok) << c.name;
    EXPECT_EQ(Check_File_Name(nullptr, 0), 1);
}

TEST_F(ToolLaunchers, TheFileNameCheckExplainsARefusalOnlyWhenAsked) {
    ScriptedMessages messages;
    EXPECT_EQ(Check_File_Name("a:b", 0), 0);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(Check_File_Name("a:b", 1), 0);
    EXPECT_EQ(Check_File_Name("..", 1), 0);
    EXPECT_EQ(Check_File_Name("a.b", 1), 1);
    // Four checks give two messages: the quiet refusal and the accepted name add none.
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_EQ(messages.messages()[0].lines,
              (std::vector<std::string>{cp850("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!")}));
    EXPECT_EQ(messages.messages()[1].lines,
              (std::vector<std::string>{cp850("Eine Datei darf weder '.' noch '..' heißen!")}));
}

// --- the answer file ---

TEST_F(ToolLaunchers, AnAnswerFileIsReadNameByName) {
    struct Case {
        const char* what;
        std::string text;
        int result, archive_flag;
        std::string name1, name4, name7;
    };
    // The six names are separated by a newline, a blank, a tab and, between the last two, nothing
    // at all, so the reader may not depend on one separator.
    const std::string six = kOpen + "Träger" + kClose + "\n" + kOpen + "b" + kClose + " " + kOpen + "c" + kClose +
                            "\t" + kOpen + "/w/POS1_07" + kClose + "\n" + kOpen + "e" + kClose + kOpen + "f" +
                            kClose + "\n";
    // The name behind the flag is taken only when the flag is 1: with flag 0 the same "/a.7z" is
    // in the file but name7 ends up empty. In the row that fails with 1, the remaining columns are
    // not compared.
    const Case cases[] = {
        {"archive flag 0", "3 7\n" + six + "0\n" + kOpen + "/a.7z" + kClose, 0, 0, "Träger", "/w/POS1_07", ""},
        {"archive flag 1", "3 7\n" + six + "1\n" + kOpen + "/a.7z" + kClose, 0, 1, "Träger", "/w/POS1_07", "/a.7z"},
        {"no archive flag", "3 7\n" + six, 0, 0, "Träger", "/w/POS1_07", ""},
        {"a name without its opening byte keeps the field", "3 7\nX", 0, 0, "old", "", ""},
        {"no numbers", "x 7\n" + six, 1, 0, "old", "", ""},
        {"a long name is cut to 39 characters", "1 2 " + kOpen + std::string(60, 'n') + kClose, 0, 0,
         std::string(39, 'n'), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(temp.write("answer", c.text));
        ComponentChoice choice;
        // The fields start with recognisable values to show which ones the reader overwrites. A
        // missing name1 keeps "old", whereas "stale" and the flag 5 must be replaced even if the
        // file holds neither.
        std::snprintf(choice.name1, sizeof choice.name1, "old");
        std::snprintf(choice.name7, sizeof choice.name7, "stale");
        choice.archive_flag = 5;
        EXPECT_EQ(Read_Component_Choice(temp.file("answer").c_str(), &choice), c.result);
        if (c.result != 0) continue;
        // Derives the expected number from the first character of the text: '3' gives 3 * 1 + 1 *
        // 0 = 3, and '1' gives 3 * 0 + 1 * 1 = 1.
        EXPECT_EQ(choice.first_number, 3 * (c.text[0] == '3') + 1 * (c.text[0] == '1'));
        EXPECT_EQ(choice.archive_flag, c.archive_flag);
        EXPECT_EQ(choice.name1, c.name1);
        EXPECT_EQ(choice.name4, c.name4);
        EXPECT_EQ(choice.name7, c.name7);
    }
}

TEST_F(ToolLaunchers, AnAnswerFileBehindALinkIsNeverRead) {
    // The target is a well-formed answer; two numbers and one name are enough for a result of 0,
    // as the row with the long name shows. The refusal can therefore come only from the link.
    ASSERT_TRUE(temp.write("elsewhere", "1 2 " + kOpen + "planted" + kClose));
    ASSERT_EQ(symlink(temp.file("elsewhere").c_str(), temp.file("answer").c_str()), 0);
    ComponentChoice choice;
    EXPECT_EQ(Read_Component_Choice(temp.file("answer").c_str(), &choice), 1);
    EXPECT_STREQ(choice.name1, "");
    mkdir(temp.file("folder").c_str(), 0755);
    EXPECT_EQ(Read_Component_Choice(temp.file("folder").c_str(), &choice), 1) << "a folder";
}

// --- component selection ---

// The stand-in selection tool: writes its answer into TEMP, as the real one does.
std::string Selection_Tool(const std::string& name) {
    // Writes two numbers, six names and archive flag 0, then records its own arguments in "args".
    // The name becomes part of printf's format inside single quotes, so it must contain neither a
    // percent sign, a backslash nor a quote.
    return "printf '4 9 \\256" + name + "\\257 \\256b\\257 \\256c\\257 \\256/w/B001\\257 \\256e\\257 \\256f\\257 0\\n' "
           "> \"$TEMP/Quenabor.tmp\"\necho \"$@\" > \"$TEMP/args\"\n";
}

TEST_F(ToolLaunchers, TheComponentSelectionReadsTheToolsAnswerAndRemovesIt) {
    Tool("Quenabor.exe", Selection_Tool(cp850("Stütze")));
    ComponentChoice* choice = Run_Component_Selection(3);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->first_number, 4);
    EXPECT_EQ(choice->second_number, 9);
    // The name is compared in code page 850, where ü is the single byte 0x81: the answer's bytes
    // reach the caller unconverted.
    EXPECT_STREQ(choice->name1, "St\x81tze");
    EXPECT_STREQ(choice->name4, "/w/B001");
    EXPECT_EQ(Read_All(temp.file("args")), "3\n") << "the mode is the one argument";
    EXPECT_FALSE(Exists(temp.file("Quenabor.tmp")));
}

// While the tool runs, its wait box shows the request once, in the bold face
// of the sheets' font.
TEST_F(ToolLaunchers, TheWaitBoxShowsItsRequestOnceInBold) {
    Tool("Quenabor.exe", Selection_Tool("B"));
    RecordingScreen screen;
    ASSERT_NE(Run_Component_Selection(3), nullptr);
    const std::vector<PxCall> texts = screen.Of("pxText");
    // Exactly one text call is expected, so drawing the request again while the tool runs would
    // fail here.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, cp850("Bitte wählen Sie ein Bauteil aus"));
    EXPECT_EQ(texts[0].font, 4096 | 0x10000);
}

TEST_F(ToolLaunchers, APlantedAnswerFileIsRemovedBeforeTheToolStarts) {
    // The tool writes nothing: the planted answer must not be taken.
    Tool("quenabor", "exit 0\n");
    // The second round can create its link only because the first run removed Quenabor.tmp;
    // symlink fails if the name is still taken.
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a planted link" : "a planted file");
        ASSERT_TRUE(temp.write("target", "1 2 " + kOpen + "planted" + kClose));
        if (link) ASSERT_EQ(symlink(temp.file("target").c_str(), temp.file("Quenabor.tmp").c_str()), 0);
        else ASSERT_TRUE(temp.write("Quenabor.tmp", "1 2 " + kOpen + "planted" + kClose));
        EXPECT_EQ(Run_Component_Selection(1), nullptr);
        EXPECT_FALSE(Exists(temp.file("Quenabor.tmp")));
        // Removing a link must take away the link alone. The target keeps its contents, which
        // would be lost if the file were emptied or rewritten through the link.
        EXPECT_EQ(Read_All(temp.file("target")), "1 2 " + kOpen + "planted" + kClose) << "a link's target stays";
    }
}

TEST_F(ToolLaunchers, ALinkThatTheToolLeavesIsNotFollowed) {
    ASSERT_TRUE(temp.write("secret", "1 2 " + kOpen + "secret" + kClose));
    // This link appears while the tool runs, after the removal that precedes the start, so only a
    // check made when the answer is read can reject it. Its target holds a well-formed answer that
    // would otherwise be accepted.
    Tool("Quenabor.exe", "ln -s \"$TEMP/secret\" \"$TEMP/Quenabor.tmp\"\n");
    EXPECT_EQ(Run_Component_Selection(1), nullptr);
    EXPECT_TRUE(Exists(temp.file("secret")));
}

TEST_F(ToolLaunchers, TheComponentSelectionIsRefusedWithoutItsToolOrFolders) {
    ScriptedMessages messages;
    EXPECT_EQ(Run_Component_Selection(1), nullptr) << "not installed";
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, "Installationsproblem");
    EXPECT_EQ(messages.messages()[0].lines,
              (std::vector<std::string>{"Das KSV-Werkzeug", "- QUENABOR -", "ist nicht installiert!"}));
    EXPECT_EQ(temp.names(), std::vector<std::string>{}) << "no temporary file is left";

    // With the tool installed, each of the two calls below lacks just one folder. The overrides
    // last until their block ends, after which the fixture's values apply again.
    Tool("Quenabor.exe", Selection_Tool("x"));
    {
        EnvironmentOverride no_temp("TEMP", nullptr);
        EXPECT_EQ(Run_Component_Selection(1), nullptr);
    }
    {
        EnvironmentOverride no_exec("EXEC", nullptr);
        EXPECT_EQ(Run_Component_Selection(1), nullptr);
    }
    EXPECT_EQ(messages.messages().size(), 1u) << "a missing folder is quiet";
    EXPECT_EQ(temp.names(), std::vector<std::string>{});
}

// The finder is a plain function and cannot capture anything, so the title it was asked for is
// handed to the test through this variable. The title comes as a pointer with a length, and the
// string is built from both without relying on a terminator. Returning 1 reports the window as
// open.
std::string looked_for;
int Window_Open(const char* title, int length) {
    looked_for.assign(title, static_cast<size_t>(length));
    return 1;
}

TEST_F(ToolLaunchers, AToolWhoseWindowIsOpenIsRefusedWithoutStartingAnything) {
    ScriptedMessages messages;
    // Either script would leave the file "started" in TEMP, so its absence below proves that
    // neither was run.
    Tool("Mirastel.exe", "touch \"$TEMP/started\"\n");
    Tool("Quenabor.exe", "touch \"$TEMP/started\"\n");
    Set_Tool_Window_Finder(Window_Open);
    EXPECT_EQ(Run_Plan_Editing("/w/B001", nullptr), 0);
    EXPECT_EQ(looked_for, "KSV - Planbearbeitung");
    EXPECT_EQ(Run_Component_Selection(1), nullptr);
    EXPECT_EQ(looked_for, "KSV - Bauteilauswahl");
    EXPECT_FALSE(Exists(temp.file("started")));
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_EQ(messages.messages()[0].lines,
              (std::vector<std::string>{"Das KSV-Werkzeug zur Planbearbeitung", cp850("ist bereits aktiv. Bitte schließen Sie"),
                                        "das Fenster und versuchen es erneut."}));
    EXPECT_EQ(messages.messages()[1].lines[0], "Das KSV-Werkzeug zur Auswahl von Bauteilen");
}

// --- plan editing and the photo viewer ---

TEST_F(ToolLaunchers, ThePlanEditorGetsItsArgumentsAndTheCallWaitsForItsEnd) {
    // The script waits before it writes. A call that returned at once would find no "args" file,
    // and Read_All would give an empty string instead of the expected line.
    Tool("MIRASTEL.EXE", "sleep 0.3\necho \"$#:$1:$2\" > \"$TEMP/args\"\n");
    EXPECT_EQ(Start_Plan_Editing("/w/B001 x"), 1);
    EXPECT_EQ(Read_All(temp.file("args")), "1:/w/B001 x:\n") << "one argument, blanks kept";
    // The semicolon arrives as part of the second argument; a shell between the launcher and the
    // tool would have ended the command there.
    EXPECT_EQ(Run_Plan_Editing("a", "b;c"), 1);
    EXPECT_EQ(Read_All(temp.file("args")), "2:a:b;c\n");
}

TEST_F(ToolLaunchers, PlanEditingWithoutItsToolOrExecReturnsZero) {
    ScriptedMessages messages;
    EXPECT_EQ(Start_Plan_Editing("/w/B001"), 0);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[1], "- MIRASTEL -");
    // From here to the end of the test EXEC is missing. The result is 0 as before, but no message
    // is added, so the count stays at 1.
    EnvironmentOverride no_exec("EXEC", nullptr);
    EXPECT_EQ(Start_Plan_Editing("/w/B001"), 0);
    EXPECT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(temp.names(), std::vector<std::string>{});
}

TEST_F(ToolLaunchers, ThePhotoViewerSaysWhatIsMissing) {
    ScriptedMessages messages;
    Show_Photo("/w/a.jpg");
    {
        EnvironmentOverride no_exec("EXEC", nullptr);
        Show_Photo("/w/a.jpg");
    }
    // Unlike plan editing and the component selection, the photo viewer also reports a missing
    // EXEC folder, under a title of its own.
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_EQ(messages.messages()[0].title, "Installationsproblem");
    EXPECT_EQ(messages.messages()[0].lines,
              (std::vector<std::string>{"Das KSV-Werkzeug", "- PIXOLENS -", "ist nicht installiert!"}));
    EXPECT_EQ(messages.messages()[1].title, "Installationsfehler");
    EXPECT_EQ(messages.messages()[1].lines,
              (std::vector<std::string>{"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"}));
    // The handle is -1 when no viewer has been started.
    EXPECT_EQ(Photo_Viewer_Handle(), -1);
}

TEST_F(ToolLaunchers, ARunningPhotoViewerIsNotStartedTwice) {
    // Each start appends a line, so a second one would show up in "pictures". The long sleep keeps
    // the first viewer running during the second call.
    Tool("pixolens.exe", "echo \"$1\" >> \"$TEMP/pictures\"\nsleep 5\n");
    Show_Photo("/w/a.jpg");
    const int handle = Photo_Viewer_Handle();
    EXPECT_GT(handle, 0);
    // Show_Photo does not wait for the viewer, so the script needs a moment to write its line
    // before the file is read.
    usleep(300 * 1000);
    Show_Photo("/w/b.jpg");
    EXPECT_EQ(Photo_Viewer_Handle(), handle);
    EXPECT_EQ(Read_All(temp.file("pictures")), "/w/a.jpg\n");
}

// --- the archive ---

// A stand-in archiver: records its arguments and, as 7-Zip does, reads
// switches up to "--" only; writes the named files into the -o folder, or
// fails on demand.
const char* kFakeArchiver =
    "out=''\nfor a in \"$@\"; do case \"$a\" in --) break;; -o*) out=${a#-o};; esac; done\n"
    "printf '%s\\n' \"$@\" > \"$TEMP/args\"\necho 'Everything is Ok'\n"
    "[ -f \"$TEMP/fail\" ] && exit 2\nseen=0\n"
    "for a in \"$@\"; do if [ $seen = 2 ]; then echo x > \"$out/$a\"; fi;"
    " if [ \"$a\" = -- ]; then seen=1; elif [ $seen = 1 ]; then seen=2; fi; done\nexit 0\n";

TEST_F(ToolLaunchers, TheArchiveIsExtractedWithSeparateArguments) {
    // An empty list, closed by nullptr, takes the system's archivers out of the search, so the
    // script in the program folder is the one that runs.
    const char* const none[] = {nullptr};
    Set_System_Archivers(none);
    // In the script, seen goes from 0 to 1 at "--" and to 2 at the archive's name; each argument
    // after that is written as a file. The search for the -o folder stops at "--", so the later
    // "-oz.txt" is a file name and not a new target folder.
    Tool("7za", kFakeArchiver);
    TempFolder target;
    ASSERT_TRUE(temp.write("a b.7z", "7z"));
    // The list is split at its blanks, and the double blank yields no empty argument. The blank in
    // the archive's own path must not split it.
    EXPECT_EQ(Extract_From_Archive(temp.file("a b.7z").c_str(), "x.EX2  -oz.txt", target.path().c_str()), 0);
    EXPECT_EQ(Read_All(temp.file("args")),
              "e\n-y\n-o" + target.path() + "\n--\n" + temp.file("a b.7z") + "\nx.EX2\n-oz.txt\n");
    EXPECT_EQ(target.names(), (std::vector<std::string>{"-oz.txt", "x.EX2"}));
    // What the archiver prints is kept in this file in TEMP.
    EXPECT_EQ(Read_All(temp.file("7zprot.txt")), "Everything is Ok\n");

    // The file "fail" makes the script exit with 2, which the launcher reports as its own code 5.
    ASSERT_TRUE(temp.write("fail", ""));
    EXPECT_EQ(Extract_From_Archive(temp.file("a b.7z").c_str(), "x.EX2", target.path().c_str()), 5);
}

TEST_F(ToolLaunchers, TheArchiveExtractionChecksItsInputsInOrder) {
    Tool("7za", kFakeArchiver);
    TempFolder target;
    ASSERT_TRUE(temp.write("a.7z", "7z"));
    const std::string archive = temp.file("a.7z");
    // Each call has a single wrong input and the result tells which: 1 for the archive, 2 for the
    // target folder, 3 for EXEC and 4 for TEMP.
    EXPECT_EQ(Extract_From_Archive(temp.file("none.7z").c_str(), "x", target.path().c_str()), 1);
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "x", temp.file("none").c_str()), 2);
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "x", archive.c_str()), 2) << "a file is no folder";
    {
        EnvironmentOverride no_exec("EXEC", nullptr);
        EXPECT_EQ(Extract_From_Archive(archive.c_str(), "x", target.path().c_str()), 3);
    }
    EnvironmentOverride no_temp("TEMP", nullptr);
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "x", target.path().c_str()), 4);
}

TEST_F(ToolLaunchers, WithoutAnArchiverTheExtractionFailsAndSaysSo) {
    ScriptedMessages messages;
    const char* const none[] = {nullptr};
    Set_System_Archivers(none);
    TempFolder target;
    ASSERT_TRUE(temp.write("a.7z", "7z"));
    // Code 5 stands for a missing archiver as well as for one that fails; only the missing one is
    // checked for a message here.
    EXPECT_EQ(Extract_From_Archive(temp.file("a.7z").c_str(), "x", target.path().c_str()), 5);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[1], "- 7za -");
    EXPECT_FALSE(Exists(temp.file("7zprot.txt"))) << "no temporary file is left";
}

TEST_F(ToolLaunchers, TheSystemsSevenZipExtractsARealArchive) {
    const char* system_7z = nullptr;
    // The loop does not stop at a hit, so the last program in the list that can be executed is
    // used.
    for (const char* p : {"/usr/bin/7za", "/usr/bin/7z", "/usr/bin/7zz"})
        if (access(p, X_OK) == 0) system_7z = p;
    if (system_7z == nullptr) GTEST_SKIP() << "no 7-Zip on this machine";
    TempFolder source, target;
    ASSERT_TRUE(source.write("B001.EX2", "exported\n"));
    ASSERT_TRUE(source.write("other.EX2", "other\n"));
    const std::string archive = source.file("a.7z"), one = source.file("B001.EX2"), two = source.file("other.EX2");
    // The files are given by full path, but 7-Zip stores them under their bare names, which is why
    // the list below can ask for "B001.EX2". The second file is there to show that the list really
    // selects.
    const char* create[] = {system_7z, "a", "-bd", archive.c_str(), one.c_str(), two.c_str(), nullptr};
    ASSERT_EQ(KSVSpawnv(0, system_7z, create), 0);
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "B001.EX2", target.path().c_str()), 0);
    EXPECT_EQ(Read_All(target.file("B001.EX2")), "exported\n");
    EXPECT_EQ(target.names(), std::vector<std::string>{"B001.EX2"}) << "only the file of the list";
}

}  // namespace
