// The link to the 3D viewer (see viewer_link.h).

#include "app/viewer_link.h"

#include <cstdio>

#include "app/program_entry.h"
#include "base/cp850.h"
#include "base/work_path.h"
#include "dialog/position_info.h"

namespace {
int viewer_pid = 0;
int scenes_sent = 0;
char last_title[200] = "";
}  // namespace

void Reset_Viewer_Link() {
    viewer_pid = 0;
    scenes_sent = 0;
    last_title[0] = '\0';
}

void Viewer_Set_Process_Id(int pid) { viewer_pid = pid > 0 ? pid : 0; }
int Viewer_Is_Running() { return viewer_pid > 0 ? 1 : 0; }
void Viewer_Stop() { viewer_pid = 0; }
void Viewer_Send_Type_Change() {}
int Viewer_Scenes_Sent() { return scenes_sent; }

void Send_3D_Model() {
    char archive[kWorkPathMax + 16];
    Make_3D_Archive_Name(archive);
    std::snprintf(last_title, sizeof last_title, cp850("Q8-DI3 - Gelenkiger Trägeranschluss [Position %s: %s]"),
                  Position_Number(), Position_Title());
    // The scene would go to the viewer here; without a viewer program on
    // this machine it does not start.
    ++scenes_sent;
}
