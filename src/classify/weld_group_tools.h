// Tools around the weld group (weld_group.h): the weld lines along the
// outline of a member's section with their greatest lengths and numbers, the
// clamping of given lengths to them, the design of one weld of a group
// through a weld joint, and a complete example group.

#ifndef GK_CLASSIFY_WELD_GROUP_TOOLS_H
#define GK_CLASSIFY_WELD_GROUP_TOOLS_H

#include <cstdio>

#include "classify/weld_group.h"
#include "material/material_record.h"
#include "section/section_record.h"

inline constexpr int kSectionWeldSlots = 20;

// Fills lengths (mm) and numbers (may be null) of the 20 slots for the
// section's type (unused slots 0) and returns the count of leading slots the
// type uses; 0 for null lengths, -1 for a type without outline welds (0,
// 16, 17 and above; the table is cleared all the same).
int Section_Weld_Lines(const SectionRecord* section, double lengths[kSectionWeldSlots],
                       int numbers[kSectionWeldSlots]);

// Shortens each slot the type lists to its greatest length; never
// lengthens. Round sections, tubes and types without outline welds are left.
void Clamp_Section_Weld_Lines(const SectionRecord* section, double lengths[kSectionWeldSlots]);

// Designs one weld of the group, throat a on a plate of thickness t and the
// given material, with the group's forces over the weld length value
// (forces_input set) or with the weld stress value (N/mm²). The group's U
// takes a larger utilisation. 1 when the design failed, else 0 (also for a
// null group).
int Design_Weld_Group_Weld(WeldGroup* group, double a, double t, double value, const MaterialRecord* material,
                           FILE* list, int level);

// The example group: an HE400A welded to a 24 mm plate, the shear by the
// lines' own inertia, throats 10, 10, 5, 10, 10 mm, γM2 of the active annex,
// the internal forces N -1190 kN, M_y 225 kNm, M_z -26 kNm, V_y -180 kN,
// V_z 370 kN.
void Set_Weld_Group_Defaults(WeldGroup* group);

#endif
