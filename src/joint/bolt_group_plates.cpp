// The plate checks of both halves at the secondary beam, at their places in
// the lists (see bolt_group_context.h): each asks the plate check of
// nt_plate_checks.h for its resistance under the number its place takes and
// stores what it gives. A check that is not made takes no number
// (conventional) and leaves its fixed number absent (ECCS); a plate whose
// data check fails stores nothing and fails the side.

#include "joint/bolt_group_context.h"

namespace {

// Runs one plate check under the number of its place; check(number, &value)
// is false when the check is not made.
template <class Check>
void Place(BoltGroupCheck* c, int eccs_number, Check check) {
    double value = 0.0;
    c->plates.failed = 0;
    const bool made = check(Group_Next_Number(c, eccs_number), &value);
    if (c->plates.failed) {
        c->failed = true;
        return;
    }
    if (made) Group_Add_Resistance(c, eccs_number, value);
}

NtPart Nt(GroupPart part) { return part == GroupPart::Element ? NtPart::Element : NtPart::Web; }

// The ECCS places of part 1 in bending and buckling: at a hollow beam they
// open the list.
int Bending_Number(const BoltGroupCheck* c) { return c->hollow ? 1 : kEccsBendingElement; }
int Buckling_Number(const BoltGroupCheck* c) { return c->hollow ? 2 : kEccsBucklingElement; }

}  // namespace

void Check_Group_Plate_Shear(BoltGroupCheck* c, GroupPart part) {
    NtPlateCheck* p = &c->plates;
    if (part == GroupPart::Element) {
        Place(c, kEccsGrossElement, [p](int n, double* v) { return NT_Gross_Shear_Element(p, n, v); });
        Place(c, kEccsNetElement, [p](int n, double* v) { return NT_Net_Shear_Element(p, n, v); });
    } else {
        Place(c, kEccsGrossWeb, [p](int n, double* v) { return NT_Gross_Shear_Web(p, n, v); });
        Place(c, kEccsNetWeb, [p](int n, double* v) { return NT_Net_Shear_Web(p, n, v); });
    }
}

void Check_Group_Plate_Block_Tearing(BoltGroupCheck* c, GroupPart part) {
    NtPlateCheck* p = &c->plates;
    const NtPart nt = Nt(part);
    if (c->half == GroupHalf::Normal) {
        Place(c, 0, [p, nt](int n, double* v) { return NT_Block_Tearing_Normal(p, nt, n, v); });
        return;
    }
    // Unloaded bolts tear nothing out of the element.
    if (part == GroupPart::Element && !c->loaded) return;
    const int number = part == GroupPart::Element ? kEccsBlockElement : kEccsBlockWeb;
    Place(c, number, [p, nt](int n, double* v) { return NT_Block_Tearing_Shear(p, nt, n, v); });
}

void Check_Group_Plate_Bending(BoltGroupCheck* c) {
    NtPlateCheck* p = &c->plates;
    Place(c, Bending_Number(c), [p](int n, double* v) { return NT_Element_Bending(p, n, v); });
}

void Check_Group_Plate_Buckling(BoltGroupCheck* c) {
    NtPlateCheck* p = &c->plates;
    const int bending = Bending_Number(c);
    const double V_bending = c->V_Rd[bending - 1];
    Place(c, Buckling_Number(c),
          [p, bending, V_bending](int n, double* v) { return NT_Element_Buckling(p, n, bending, V_bending, v); });
}

void Check_Group_Hollow_Connection(BoltGroupCheck* c) { NT_Hollow_Connection(&c->plates); }

void Check_Group_Plate_Normal(BoltGroupCheck* c, GroupPart part) {
    NtPlateCheck* p = &c->plates;
    const NtPart nt = Nt(part);
    Place(c, 0, [p, nt](int n, double* v) { return NT_Normal_Force(p, nt, n, v); });
}

void Check_Group_Plate_Normal_Bending(BoltGroupCheck* c, GroupPart part) {
    NtPlateCheck* p = &c->plates;
    const NtPart nt = Nt(part);
    Place(c, 0, [p, nt](int n, double* v) { return NT_Normal_Bending(p, nt, n, v); });
}
