// The plate and member checks of the connecting element at the main beam:
// gross and net shear, block tearing of the end plate, bending and shear,
// the secondary-beam web beside the weld, the element and the column flange
// in bending as equivalent T-stubs, the secondary-beam web in tension and the
// element in compression. They stand in the flow of Check_SideComponents in
// their order; until they are built they yield no resistance, so the side's
// resistances come from its bolts alone.

#include "joint/side_check_context.h"

void Check_Element_Gross_Net_Shear(SideCheck*) {}
void Check_EndPlate_Block_Tearing(SideCheck*) {}
void Check_Element_Bending_Shear(SideCheck*) {}
void Check_Beam_Web_Shear_At_Weld(SideCheck*) {}
void Check_Element_Bending_Tension(SideCheck*) {}
void Check_Column_Flange_Bending(SideCheck*) {}
void Check_Beam_Web_Tension(SideCheck*) {}
void Check_Element_Compression(SideCheck*) {}
