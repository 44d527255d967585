// The calculation copy (see calc_connection_record.h).

#include "report/calc_connection_record.h"

#include "joint/joint_loads.h"

// Holds the calculation copy as one global record, picks the load table in force, and answers the
// lateral-shear question either afresh from that record or from the value a living hold keeps.
ConnectionRecord CalcConnectionRecord;

namespace {

// The held lateral-shear answer: -1 while no hold lives, else 0 or 1.
int held_lateral_shear = -1;

}  // namespace

const JointLoadCase* Active_Load_Table(const JointLoadSet* loads) {
    if (loads == nullptr) return nullptr;
    if (loads->active == kLoadTableFirst) return loads->cases_a;
    if (loads->active == kLoadTableSecond) return loads->cases_b;
    return nullptr;
}

void Reset_Calc_Connection_Record() {
    ConnectionRecord_Release(&CalcConnectionRecord);
    ConnectionRecord_Init(&CalcConnectionRecord);
}

bool Calc_Has_Lateral_Shear() {
    if (held_lateral_shear >= 0) return held_lateral_shear != 0;
    return JointLoads_HasLateralShear(&CalcConnectionRecord) != 0;
}

// previous_ takes the old value before the body overwrites it, so an inner hold that ends first
// gives the outer hold its answer back.
LateralShearHold::LateralShearHold() : previous_(held_lateral_shear) {
    held_lateral_shear = JointLoads_HasLateralShear(&CalcConnectionRecord) != 0 ? 1 : 0;
}

LateralShearHold::~LateralShearHold() { held_lateral_shear = previous_; }
