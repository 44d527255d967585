// The viewer's process control and settings file: the file's lines and their
// escaping, the bounded paths, the viewer's path, and the life of a viewer
// process (a small script stands in for the viewer program).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "base/work_path.h"
#include "platform/os/os.h"
#include "platform/os/shared_memory.h"
#include "scene3d/viewer_command_buffer.h"
#include "scene3d/viewer_process.h"
#include "scene3d/viewer_settings.h"
#include "support/platform_fixtures.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::Path_Exists;
using platform_test::TempFolder;

std::string Hex_Pid() {
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%x", static_cast<unsigned>(getpid()));
    return hex;
}

// The environment of a run: program folder <tmp>/bin, user folder <tmp>/dram.
class ViewerProcess : public ::testing::Test {
protected:
    TempFolder folder;
    EnvironmentOverride program_path{"KSV_PROGRAMPATH", nullptr};
    EnvironmentOverride exec{"EXEC", nullptr};
    EnvironmentOverride dram{"DRAM", nullptr};
    EnvironmentOverride basic_name{"KSV_BASICNAME", nullptr};
    EnvironmentOverride program_string{"KSV_PROGRAMSTRING", nullptr};

    void SetUp() override {
        Reset_Viewer_Process();
        Set_Work_Path((folder.path() + "/B001").c_str());
    }
    void TearDown() override {
        Viewer_Close();
        Reset_Viewer_Process();
        Viewer_Command_Set_Wait(nullptr);
    }
    std::string Scene() const { return folder.file("B001_07.json"); }
    std::string Expected_Name(const std::string& scene) const {
        std::string text = scene;
        for (char& c : text) {
            if (c == '/') c = '_';
        }
        return "KSVDraw3dViewer-" + text + "-" + Hex_Pid();
    }
    // A viewer stand-in beside the program folder: it keeps running until
    // it is ended.
    void Install_Viewer(const char* body = "exec sleep 60\n") {
        ASSERT_TRUE(folder.write("_QT_2/Lumagram", std::string("#!/bin/sh\n") + body));
        ASSERT_EQ(chmod(folder.file("_QT_2/Lumagram").c_str(), 0755), 0);
        ASSERT_TRUE(folder.write("bin/.keep", ""));
        setenv("KSV_PROGRAMPATH", folder.file("bin").c_str(), 1);
    }
};

TEST_F(ViewerProcess, SettingsFileOfAFullEnvironment) {
    setenv("KSV_PROGRAMPATH", "/p/DI3", 1);
    setenv("DRAM", "/home/u", 1);
    setenv("KSV_PROGRAMSTRING", "Q8-DI3", 1);
    char settings[kViewerFilePathMax + 1];
    // The title comes in code page 850 (ä = 0x84) and goes out in 1252 (0xE4).
    ASSERT_EQ(Viewer_Write_Settings_File(Scene().c_str(), settings, "Position 1: Tr\x84ger"), 1);
    EXPECT_EQ(std::string(settings), Scene() + ".jsjb");
    EXPECT_EQ(File_Content(settings), "[INI]\n"
                                      "Path=\"/p/DI3/Lumagram.ini\"\n"
                                      "[JSON]\n"
                                      "0=\"" + Scene() + "|System\"\n"
                                      "[APP]\n"
                                      "Title=\"Position 1: Tr\xE4ger\"\n"
                                      "Command_Buffer=\"" + Expected_Name(Scene()) + "\"\n"
                                      "Settings_Path=\"/home/u/Q8-DI3#Lumagram.ini\"\n");
    ASSERT_NE(Viewer_Command_Buffer(), nullptr);
    EXPECT_EQ(std::string(Viewer_Command_Buffer()->name), Expected_Name(Scene()));
}

TEST_F(ViewerProcess, SettingsFileLeavesOutWhatIsUnknown) {
    // No program folder, no user folder, no title: only the scene and the
    // buffer. No scene name: the work prefix with ".jsjb" and ".json".
    char settings[kViewerFilePathMax + 1];
    ASSERT_EQ(Viewer_Write_Settings_File(nullptr, settings, nullptr), 1);
    const std::string prefix = folder.file("B001");
    EXPECT_EQ(std::string(settings), prefix + ".jsjb");
    EXPECT_EQ(File_Content(settings), "[JSON]\n0=\"" + prefix + ".json|System\"\n[APP]\nCommand_Buffer=\"" +
                                          Expected_Name(prefix + ".json") + "\"\n");
    // The current object's name stands in for a missing title; backslashes
    // of the values are doubled.
    setenv("KSV_BASICNAME", "Pos\\7", 1);
    ASSERT_EQ(Viewer_Write_Settings_File(Scene().c_str(), settings, nullptr), 1);
    EXPECT_NE(File_Content(settings).find("\nTitle=\"Pos\\\\7\"\n"), std::string::npos);
    ViewerSettings read;
    ASSERT_TRUE(Viewer_Read_Settings_File(settings, &read));
    EXPECT_EQ(read.title, "Pos\\7");
}

// The title is the user's text: a double quote and a line break in it must
// not end the value or start a line of their own (here a Settings_Path and
// a "0=" line that would redirect the viewer's files).
TEST_F(ViewerProcess, ATitleCannotInjectLines) {
    char settings[kViewerFilePathMax + 1];
    const char* title = "A\"\r\n0=\"/tmp/evil.json|System\"\nSettings_Path=\"/tmp/x";
    ASSERT_EQ(Viewer_Write_Settings_File(Scene().c_str(), settings, title), 1);
    const std::string text = File_Content(settings);
    EXPECT_EQ(text, "[JSON]\n0=\"" + Scene() + "|System\"\n[APP]\n"
                    "Title=\"A\\\"  0=\\\"/tmp/evil.json|System\\\" Settings_Path=\\\"/tmp/x\"\n"
                    "Command_Buffer=\"" + Expected_Name(Scene()) + "\"\n");
    // The viewer reads back the scene the program named and the title as
    // one line of text.
    ViewerSettings read;
    ASSERT_TRUE(Viewer_Read_Settings_File(settings, &read));
    EXPECT_EQ(read.scene_path, Scene());
    EXPECT_EQ(read.title, "A\"  0=\"/tmp/evil.json|System\" Settings_Path=\"/tmp/x");
    EXPECT_EQ(read.settings_path, "");
    EXPECT_EQ(read.command_buffer, Expected_Name(Scene()));
    // Cut to 199 bytes.
    ASSERT_EQ(Viewer_Write_Settings_File(Scene().c_str(), settings, std::string(300, 't').c_str()), 1);
    EXPECT_NE(File_Content(settings).find("Title=\"" + std::string(199, 't') + "\"\n"), std::string::npos);
}

TEST_F(ViewerProcess, PathsThatDoNotFitAreRefused) {
    char settings[kViewerFilePathMax + 1] = "untouched";
    // 255 + ".jsjb" is 260 characters: one too many.
    const std::string long_scene = folder.path() + "/" + std::string(255 - folder.path().size() - 1, 's');
    ASSERT_EQ(long_scene.size(), 255u);
    EXPECT_EQ(Viewer_Write_Settings_File(long_scene.c_str(), settings, "T"), 0);
    EXPECT_STREQ(settings, "untouched");
    EXPECT_EQ(Viewer_Command_Buffer(), nullptr);
    // A scene path with a line end is refused: it would make lines of its own.
    EXPECT_EQ(Viewer_Write_Settings_File((Scene() + "\n[INI]").c_str(), settings, "T"), 0);
    EXPECT_FALSE(Path_Exists(Scene() + "\n[INI].jsjb"));
    // A scene path that fits whose buffer name does not: the file is written
    // without the Command_Buffer line, and the viewer would run without
    // commands.
    const std::string deep = folder.path() + "/" + std::string(250 - folder.path().size() - 1, 'd');
    testing::internal::CaptureStdout();
    ASSERT_EQ(Viewer_Write_Settings_File(deep.c_str(), settings, nullptr), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(File_Content(settings).find("Command_Buffer"), std::string::npos);
    EXPECT_EQ(Viewer_Command_Buffer(), nullptr);

    // The viewer's path: at most 199 characters.
    char path[kViewerPathMax + 1];
    setenv("KSV_PROGRAMPATH", "/p/DI3", 1);
    ASSERT_EQ(Viewer_Program_Path(path, sizeof path), 1);
    EXPECT_STREQ(path, "/p/DI3/../_QT_2/Lumagram");
    // "/../_QT_2/Lumagram" is 18 characters: a folder of 181 gives 199.
    setenv("KSV_PROGRAMPATH", ("/" + std::string(180, 'p')).c_str(), 1);
    EXPECT_EQ(Viewer_Program_Path(path, sizeof path), 1);
    setenv("KSV_PROGRAMPATH", ("/" + std::string(181, 'p')).c_str(), 1);
    EXPECT_EQ(Viewer_Program_Path(path, sizeof path), 0);
    unsetenv("KSV_PROGRAMPATH");
    EXPECT_EQ(Viewer_Program_Path(path, sizeof path), 0);
}

TEST_F(ViewerProcess, AnUpdateKeepsTheOneBuffer) {
    char settings[kViewerFilePathMax + 1];
    ASSERT_EQ(Viewer_Write_Settings_File(Scene().c_str(), settings, "T"), 1);
    ViewerCommandBuffer* first = Viewer_Command_Buffer();
    ASSERT_NE(first, nullptr);
    // Creating it again would be refused (the name exists): the current
    // handle goes on serving the same block.
    ASSERT_EQ(Viewer_Write_Settings_File(Scene().c_str(), settings, "T2"), 1);
    EXPECT_EQ(Viewer_Command_Buffer(), first);
    EXPECT_NE(File_Content(settings).find("Command_Buffer=\"" + Expected_Name(Scene()) + "\""), std::string::npos);
    // Another scene: another buffer, the old handle closed.
    ASSERT_EQ(Viewer_Write_Settings_File(folder.file("B001_08.json").c_str(), settings, "T"), 1);
    ASSERT_NE(Viewer_Command_Buffer(), nullptr);
    EXPECT_EQ(std::string(Viewer_Command_Buffer()->name), Expected_Name(folder.file("B001_08.json")));
}

TEST_F(ViewerProcess, AFileThatCannotBeWrittenStartsNothing) {
    Install_Viewer();
    EnvironmentOverride display("DISPLAY", ":0");
    const std::string missing = folder.file("no/such/B001_07.json");
    EXPECT_EQ(Viewer_Start(missing.c_str(), "T"), 0);
    EXPECT_EQ(Viewer_Process_Id(), 0);
    EXPECT_EQ(Viewer_Command_Buffer(), nullptr);
}

TEST_F(ViewerProcess, WithoutADisplayNoViewerIsStarted) {
    Install_Viewer();
    EnvironmentOverride display("DISPLAY", nullptr);
    EXPECT_EQ(Viewer_Start(Scene().c_str(), "T"), -1);
    EXPECT_EQ(Viewer_Process_Id(), -1);
    // The buffer made for it is closed again.
    EXPECT_EQ(Viewer_Command_Buffer(), nullptr);
    Viewer_Close();
    EXPECT_EQ(Viewer_Process_Id(), 0);
}

TEST_F(ViewerProcess, AViewerRunsUntilItIsClosedOrEnds) {
    Install_Viewer();
    EnvironmentOverride display("DISPLAY", ":0");
    const int id = Viewer_Start(Scene().c_str(), "T");
    ASSERT_GT(id, 0);
    EXPECT_EQ(Viewer_Process_Id(), id);
    ASSERT_NE(Viewer_Command_Buffer(), nullptr);
    // A running viewer gets command 1 (the stand-in never answers: the wait
    // is replaced by an immediate timeout).
    Viewer_Command_Set_Wait([](NamedEvent*, unsigned) { return kEventTimeout; });
    testing::internal::CaptureStdout();
    EXPECT_EQ(Viewer_Start(Scene().c_str(), "T"), 0);
    EXPECT_EQ(Viewer_Send_Command4(), kViewerSendTimeout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "_Send_KSVDraw3dViewerCommand(1): timeout 10000ms\n_Send_KSVDraw3dViewerCommand(4): timeout 10000ms\n");
    EXPECT_EQ(Viewer_Last_Send_Result(), kViewerSendTimeout);
    // Closing posts quit and ends the process.
    Viewer_Close();
    EXPECT_EQ(Viewer_Process_Id(), 0);
    EXPECT_EQ(Viewer_Command_Buffer(), nullptr);
    EXPECT_EQ(CheckKSVProcess(id, 0), 1);
    Viewer_Close();  // no viewer: nothing happens
    EXPECT_EQ(Viewer_Send_Command4(), kViewerSendNotSent);
}

TEST_F(ViewerProcess, AViewerThatEndedIsForgottenAndReplaced) {
    Install_Viewer("exit 0\n");
    EnvironmentOverride display("DISPLAY", ":0");
    const int id = Viewer_Start(Scene().c_str(), "T");
    ASSERT_GT(id, 0);
    for (int i = 0; i < 500 && Viewer_Process_Id() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Viewer_Process_Id(), 0);
    // The old buffer stays until the next start, which closes it and makes
    // the block anew under the same name.
    ASSERT_NE(Viewer_Command_Buffer(), nullptr);
    const int again = Viewer_Start(Scene().c_str(), "T");
    EXPECT_GT(again, 0);
    ASSERT_NE(Viewer_Command_Buffer(), nullptr);
    EXPECT_EQ(Get_KSVDraw3dViewerCommand(Viewer_Command_Buffer()), 0);
}

}  // namespace
