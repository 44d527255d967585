// The link to the 3D viewer (see viewer_link.h).

#include "app/viewer_link.h"

#include <cstdio>

#include "app/program_entry.h"
#include "base/cp850.h"
#include "base/work_path.h"
#include "base/position_info.h"
#include "scene3d/joint_model.h"
#include "scene3d/viewer_process.h"

namespace {
int stand_in_pid = 0;
int scenes_sent = 0;
}  // namespace

void Reset_Viewer_Link() {
    Viewer_Close();
    stand_in_pid = 0;
    scenes_sent = 0;
}

void Viewer_Set_Process_Id(int pid) { stand_in_pid = pid > 0 ? pid : 0; }

int Viewer_Is_Running() {
    if (stand_in_pid > 0) return 1;
    return Viewer_Process_Id() > 0 ? 1 : 0;
}

void Viewer_Stop() {
    stand_in_pid = 0;
    Viewer_Close();
}

void Viewer_Send_Type_Change() {
    if (stand_in_pid > 0) return;
    Viewer_Send_Command4();
}

int Viewer_Scenes_Sent() { return scenes_sent; }

int Send_3D_Model(const ConnectionRecord* record) {
    char archive[kWorkPathMax + 16];
    Make_3D_Archive_Name(archive);
    // A scene that was not written would leave the viewer showing the old
    // one as if it were new: nothing is sent for it.
    if (!Build_Joint_3D_Model(record, archive)) return 0;
    ++scenes_sent;
    if (stand_in_pid > 0) return 1;
    char title[200];
    const char* position_title = Position_Title();
    while (*position_title == ' ') ++position_title;
    std::snprintf(title, sizeof title, cp850("Q8-DI3 - Gelenkiger Trägeranschluss [Position %s: %s]"),
                  Position_Number(), position_title);
    Viewer_Start(archive, title);
    return 1;
}
