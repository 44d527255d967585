// The checks at the secondary beam (see bolt_group_check.h).

#include "joint/bolt_group_check.h"

int Check_BoltGroup(ConnectionRecord* record, CombinationResult*, int side, FILE*, int, int, int) {
    if (record == nullptr || side < 0 || side > 1) return 0;
    ConnectionSide& s = record->side[side];
    s.V_Rd_NT = 0.0;
    s.N_Rd_NT = 0.0;
    return 0;
}
