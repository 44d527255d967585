// The calculation copy (see calc_connection_record.h).

#include "report/calc_connection_record.h"

ConnectionRecord CalcConnectionRecord;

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
