// The places of the plate checks in the two halves at the secondary beam
// (see bolt_group_context.h). They make no check yet: the conventional
// numbering runs on without them and their fixed ECCS numbers stay absent.

#include "joint/bolt_group_context.h"

void Check_Group_Plate_Shear(BoltGroupCheck*, GroupPart) {}
void Check_Group_Plate_Block_Tearing(BoltGroupCheck*, GroupPart) {}
void Check_Group_Plate_Bending(BoltGroupCheck*) {}
void Check_Group_Plate_Buckling(BoltGroupCheck*) {}
void Check_Group_Hollow_Connection(BoltGroupCheck*) {}
void Check_Group_Plate_Normal(BoltGroupCheck*, GroupPart) {}
void Check_Group_Plate_Normal_Bending(BoltGroupCheck*, GroupPart) {}
