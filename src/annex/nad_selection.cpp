// The selection sheet stand-in and the annex editor tool (see nad_selection.h).

#include "annex/nad_selection.h"

#include <string>

#include "annex/active_nad.h"
#include "annex/nad_file_cache.h"
#include "base/run_switches.h"
#include "platform/os/os.h"
#include "platform/window/environment.h"

void NAD_Selection_Sheet() {
    if (Batch_Mode) return;
    // The sheet shows the sets as they are on disk now.
    Forget_Annex_Files();
    Build_NAD_List();
    const std::string opened_with = Get_Active_NAD_Name();
    Set_Active_NAD_Name(opened_with.c_str());
    // Closing the sheet reads the active set's file again.
    Forget_Annex_Files();
    Load_Active_NAD();
}

int Start_NAD_Editor_Tool() {
    const char* exec = KSVGetEnv("EXEC");
    if (!exec) return -1;
    const std::string tool = std::string(exec) + "/Vendrimo";
    const std::string name = Get_Active_NAD_Name();
    const char* const argv[] = {tool.c_str(), name.c_str(), nullptr};
    const int result = KSVSpawnv(0, tool.c_str(), argv);
    // The editor may have changed, added or removed any set.
    Forget_Annex_Files();
    Build_NAD_List();
    return result;
}
