// The selection sheet stand-in and the annex editor tool (see nad_selection.h).

#include "annex/nad_selection.h"

#include <string>

#include "annex/active_nad.h"
#include "base/run_switches.h"
#include "platform/os/os.h"
#include "platform/window/environment.h"

void NAD_Selection_Sheet() {
    if (Batch_Mode) return;
    Build_NAD_List();
    const std::string opened_with = Get_Active_NAD_Name();
    Set_Active_NAD_Name(opened_with.c_str());
    Load_Active_NAD();
}

int Start_NAD_Editor_Tool() {
    const char* exec = KSVGetEnv("EXEC");
    if (!exec) return -1;
    const std::string tool = std::string(exec) + "/Vendrimo";
    const std::string name = Get_Active_NAD_Name();
    const char* const argv[] = {tool.c_str(), name.c_str(), nullptr};
    const int result = KSVSpawnv(0, tool.c_str(), argv);
    Build_NAD_List();
    return result;
}
