// The two cleats at the secondary beam that the plate-check and bolt-group
// tests start from: legs 10 thick, 200 long, projecting 100 from the
// support, of S235, with a gap of 10 to the support; bolts M20.

#ifndef GK_TESTS_JOINT_NT_CLEATS_SUPPORT_H
#define GK_TESTS_JOINT_NT_CLEATS_SUPPORT_H

#include "side_check_support.h"

inline constexpr int kSizeM20 = 6;

inline void Nt_Two_Cleats(ConnectionRecord* r, int side) {
    r->type = kTypeCleatsBolted;
    ConnectionSide* s = &r->side[side];
    s->cleat.type = 6;
    s->cleat.h = 100.0;
    s->cleat.t_w = 10.0;
    Steel(&s->cleat.material, 10.0);
    s->b_a = 200.0;
    s->s = 10.0;
}

#endif
