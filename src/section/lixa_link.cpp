// The link switch of the cross-section program (contract in lixa_link.h).

#include "section/lixa_link.h"

#include "thinwall/dwqb_model.h"

namespace {
int link_on = 0;
}  // namespace

void Enable_Lixa_Link() {
    link_on = 1;
    Set_DWQB_Outline_Switch(1);
}

int Lixa_Link_Enabled() { return link_on; }

// The cross-section program is not probed yet: the extended part stays unread.
int Lixa_Link_Available() { return 0; }

void Reset_Lixa_Link() { link_on = 0; }
