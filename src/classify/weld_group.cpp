// WeldGroup: its initialisation. The check lives in weld_group_check.cpp and
// its phases in the weld_group_*.cpp files beside it.

#include "classify/weld_group.h"

int Init_Weld_Group(WeldGroup* group) {
    if (group == nullptr) return 0;
    *group = WeldGroup{};
    Init_Section_Record(&group->section);
    Init_Plate(&group->plate);
    group->weld_angle = 90.0;
    return 0;
}
