// The live link to the viewer without a window: a small script stands in
// for the viewer program beside the program folder, and a test thread takes
// the viewer's side of the command buffer. The link starts the viewer on the
// first scene, sends "new scene" for a changed one, sends nothing when the
// model wrote nothing, and ends the viewer when it is stopped.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/program_entry.h"
#include "app/viewer_link.h"
#include "base/work_path.h"
#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "platform/os/os.h"
#include "scene3d/viewer_command_buffer.h"
#include "scene3d/viewer_process.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::TempFolder;

class ViewerLink : public JointTest {
protected:
    TempFolder work;
    TempFolder programs;
    EnvironmentOverride program_path{"KSV_PROGRAMPATH", nullptr};
    EnvironmentOverride display{"DISPLAY", ":0"};  // only asked, never opened: the viewer is a script

    void SetUp() override {
        JointTest::SetUp();
        Reset_Viewer_Link();
        Reset_Program_Entry();
        Set_Work_Path(work.file("POS").c_str());
        Form_Component_File_Names(work.file("POS").c_str(), 7, 1);
        ASSERT_TRUE(programs.write("_QT_2/Lumagram", "#!/bin/sh\nexec sleep 60\n"));
        ASSERT_EQ(chmod(programs.file("_QT_2/Lumagram").c_str(), 0755), 0);
        ASSERT_TRUE(programs.write("bin/.keep", ""));
        setenv("KSV_PROGRAMPATH", programs.file("bin").c_str(), 1);
    }
    void TearDown() override {
        Reset_Viewer_Link();
        Reset_Program_Entry();
        Reset_Work_Path_State();
        JointTest::TearDown();
    }
    void Load(const char* folder, ConnectionRecord* r) {
        const std::string path = std::string(GK_SOURCE_DIR) + "/examples/" + folder + "/POS1_01.INP";
        FILE* in = std::fopen(path.c_str(), "r");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(ConnectionRecord_Read(in, r), 0);
        std::fclose(in);
        Check_Connection_Data(r->code, r, nullptr, 0, 0);
    }
};

// The viewer's side: takes every command and acknowledges it.
struct ViewerSide {
    ViewerCommandBuffer* buffer = nullptr;
    std::vector<int> taken;
    std::atomic<bool> stop{false};
    std::thread thread;

    explicit ViewerSide(const char* name) {
        buffer = Open_KSVDraw3dViewerCommandBuffer(name, kViewerAccessAll);
        thread = std::thread([this] {
            while (!stop) {
                const int command = Get_KSVDraw3dViewerCommand(buffer);
                if (command != 0) {
                    taken.push_back(command);
                    Clear_KSVDraw3dViewerCommand(buffer);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    // Stops taking commands; afterwards `taken` is complete.
    void Finish() {
        stop = true;
        if (thread.joinable()) thread.join();
    }
    ~ViewerSide() {
        Finish();
        Close_KSVDraw3dViewerCommandBuffer(buffer);
    }
};

TEST_F(ViewerLink, StartsTheViewerAndSendsEachNewScene) {
    OwnedRecord record;
    Load("fin_plate", record.get());
    char archive[kWorkPathMax + 16];
    Make_3D_Archive_Name(archive);
    ASSERT_EQ(Send_3D_Model(record.get()), 1);
    ASSERT_EQ(Viewer_Is_Running(), 1);
    const int pid = Viewer_Process_Id();
    EXPECT_EQ(Viewer_Scenes_Sent(), 1);
    const std::string first = File_Content(archive);
    ASSERT_FALSE(first.empty());
    // The settings file beside the scene names it and the buffer.
    const std::string settings = File_Content(std::string(archive) + ".jsjb");
    EXPECT_NE(settings.find("0=\"" + std::string(archive) + "|System\""), std::string::npos) << settings;
    EXPECT_NE(settings.find("Title=\"Q8-DI3 - Gelenkiger Tr\xE4ger"), std::string::npos) << settings;
    ASSERT_NE(Viewer_Command_Buffer(), nullptr);

    ViewerSide viewer(Viewer_Command_Buffer()->name);
    ASSERT_NE(viewer.buffer, nullptr);
    // A thicker plate: a new scene, announced with command 1; a type change
    // first sends command 4.
    record->side[0].plates[kFinPlate].t += 5.0;
    Viewer_Send_Type_Change();
    ASSERT_EQ(Send_3D_Model(record.get()), 1);
    EXPECT_EQ(Viewer_Last_Send_Result(), kViewerSendAcknowledged);
    EXPECT_EQ(Viewer_Process_Id(), pid);
    EXPECT_NE(File_Content(archive), first);
    viewer.Finish();
    EXPECT_EQ(viewer.taken, (std::vector<int>{4, 1}));
}

TEST_F(ViewerLink, AModelThatWroteNothingSendsNothing) {
    OwnedRecord record;
    Load("end_plate", record.get());
    char archive[kWorkPathMax + 16];
    Make_3D_Archive_Name(archive);
    ASSERT_EQ(Send_3D_Model(record.get()), 1);
    ASSERT_EQ(Viewer_Is_Running(), 1);
    const std::string shown = File_Content(archive);
    // A record too small to draw: no scene, no command, the old file stays.
    OwnedRecord empty;
    ConnectionRecord_Init(empty.get());
    testing::internal::CaptureStdout();
    EXPECT_EQ(Send_3D_Model(empty.get()), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Get_KSVDraw3dViewerCommand(Viewer_Command_Buffer()), 0);
    EXPECT_EQ(Viewer_Scenes_Sent(), 1);
    EXPECT_EQ(File_Content(archive), shown);
    // Stopping ends the viewer process.
    const int pid = Viewer_Process_Id();
    Viewer_Stop();
    EXPECT_EQ(Viewer_Is_Running(), 0);
    EXPECT_EQ(CheckKSVProcess(pid, 0), 1);
}

}  // namespace
