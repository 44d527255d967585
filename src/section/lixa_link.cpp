// The link switch of the cross-section program (contract in lixa_link.h).

#include "section/lixa_link.h"

namespace {
int link_on = 0;
}  // namespace

void Enable_Lixa_Link() { link_on = 1; }

int Lixa_Link_Enabled() { return link_on; }

void Reset_Lixa_Link() { link_on = 0; }
